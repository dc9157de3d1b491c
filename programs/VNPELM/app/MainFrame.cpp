#include "programs/VNPELM/app/MainFrame.h"

#include "programs/VNPELM/app/VnPelmoApp.h"

IMPLEMENT_DYNCREATE(CMainFrame, CVnMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CVnMDIFrameWnd)
END_MESSAGE_MAP()

namespace {

constexpr UINT kToolBarId = 2;
constexpr UINT kToolBarTitleId = 1902;

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

CControlBar* CMainFrame::GetToolBar(int nBar) { return nBar == 0 ? &m_wndToolBar : nullptr; }

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CVnMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateMainBars(kToolBarId, kToolBarTitleId, m_wndHelp)) return -1;
  RestoreMainLayout(CVnPelmoApp::kBarStateNameId);
  return 0;
}

void CMainFrame::OnClose() {
  SaveMainLayout(CVnPelmoApp::kBarStateNameId);
  CVnMDIFrameWnd::OnClose();
}
