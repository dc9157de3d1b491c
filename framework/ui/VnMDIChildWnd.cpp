#include "framework/ui/VnMDIChildWnd.h"

#include <algorithm>

#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/VnWinApp.h"
#include "platform/base/Rect.h"
#include "platform/gui/MDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CVnMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CVnMDIChildWnd, CMDIChildWnd)
ON_MESSAGE(WM_WINDOWPOSCHANGING, OnWindowPosChanging)
END_MESSAGE_MAP()

CVnMDIChildWnd::CVnMDIChildWnd() = default;

CVnMDIChildWnd::~CVnMDIChildWnd() = default;

void CVnMDIChildWnd::ActivateFrame(int nCmdShow) {
  if (CVnWinApp* app = GetVnApp()) app->OnActivateChildFrame(this, &nCmdShow);
  CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CVnMDIChildWnd::PostNcDestroy() {
  CMDIFrameWnd* frame = GetMDIFrame();
  HWND frameHandle = frame ? frame->m_hWnd : nullptr;
  CMDIChildWnd::PostNcDestroy();  // this object may be gone now
  if (frameHandle && CWnd::FromHandle(frameHandle) == frame) frame->OnChildActivated(frame->MDIGetActive());
}

LRESULT CVnMDIChildWnd::OnWindowPosChanging(WPARAM wParam, LPARAM lParam) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
  auto* main = dynamic_cast<CVnMDIFrameWnd*>(GetMDIFrame());
  // Cascading moves the document windows and keeps their sizes, except
  // where a window would reach past the client area from its new place:
  // there it takes the cascade's size, which fits.
  if (pos && main && main->GetRunningWindowCommand() == ID_WINDOW_CASCADE) {
    WINDOWPLACEMENT placement;
    if (GetWindowPlacement(&placement)) {
      const CRect own(placement.rcNormalPosition);
      pos->cx = std::min(pos->cx, own.Width());
      pos->cy = std::min(pos->cy, own.Height());
      pos->flags &= ~SWP_NOSIZE;
    } else {
      pos->flags |= SWP_NOSIZE;
    }
  }
  return DefWindowProc(WM_WINDOWPOSCHANGING, wParam, lParam);
}
