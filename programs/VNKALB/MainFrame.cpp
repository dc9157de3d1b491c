#include "programs/VNKALB/MainFrame.h"

#include "platform/base/StringTable.h"
#include "programs/VNKALB/VnKalbroApp.h"

IMPLEMENT_DYNCREATE(CMainFrame, CVnMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CVnMDIFrameWnd)
END_MESSAGE_MAP()

namespace {

constexpr UINT kToolBarTitleId = 1868;
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

CControlBar* CMainFrame::GetToolBar(int nBar) { return nBar == 0 ? &m_wndToolBar : nullptr; }

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CVnMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  if (!m_wndToolBar.Create(this, kBarStyle, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadToolBar(2)) return -1;
  m_wndToolBar.SetWindowText(LoadString(kToolBarTitleId));
  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar, AFX_IDW_DOCKBAR_TOP);
  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(kIndicators, 4))
    return -1;
  if (!m_wndHelp.Create(this, "Hjelpeinfo", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE8F0)) return -1;
  m_wndHelp.EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndHelp, AFX_IDW_DOCKBAR_BOTTOM);
  SetMessageText(AFX_IDS_IDLEMESSAGE);
  RestoreWindowPlacement();
  LoadBarState(LoadString(CVnKalbroApp::kBarStateNameId));
  m_wndHelp.RestoreSplit();
  return 0;
}

void CMainFrame::OnClose() {
  SaveBarState(LoadString(CVnKalbroApp::kBarStateNameId));
  SaveWindowPlacement();
  CVnMDIFrameWnd::OnClose();
}
