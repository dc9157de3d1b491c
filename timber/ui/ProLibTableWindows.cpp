#include "timber/ui/ProLibTableWindows.h"

#include <algorithm>

#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/View.h"

std::vector<CMDIChildWnd*> CProLibTableWindows::GetDocumentWindows(CDocument* document) {
  std::vector<CMDIChildWnd*> windows;
  if (!document) return windows;
  for (CView* view : document->GetViews()) {
    // A view may sit in a frame inside a pane: the document window is the
    // MDI child around it.
    CWnd* window = view->GetParent();
    while (window && !dynamic_cast<CMDIChildWnd*>(window)) window = window->GetParent();
    auto* child = dynamic_cast<CMDIChildWnd*>(window);
    if (child && std::find(windows.begin(), windows.end(), child) == windows.end()) windows.push_back(child);
  }
  return windows;
}

void CProLibTableWindows::SetFramesVisible(CDocument* document, BOOL hide) {
  for (CMDIChildWnd* window : GetDocumentWindows(document)) {
    const BOOL visible = window->IsWindowVisible();
    if (visible && hide) {
      window->ShowWindow(SW_HIDE);
      window->EnableWindow(FALSE);
    } else if (!visible && !hide) {
      window->EnableWindow(TRUE);
      window->ShowWindow(SW_SHOW);
    }
  }
}

void CProLibTableWindows::RestoreMainDocFrame(CMDIFrameWnd* mainFrame, CDocument* design) {
  if (!mainFrame || !design) return;
  CMDIChildWnd* active = mainFrame->MDIGetActive();
  if (active && active->IsWindowVisible()) return;
  for (CMDIChildWnd* window : GetDocumentWindows(design)) {
    if (window->IsWindowVisible()) {
      mainFrame->MDIActivate(window);
      return;
    }
  }
}
