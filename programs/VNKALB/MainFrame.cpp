#include "programs/VNKALB/MainFrame.h"

#include "programs/VNKALB/VnKalbroApp.h"

IMPLEMENT_DYNCREATE(CMainFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CBjelkeMainFrame)
END_MESSAGE_MAP()

namespace {

constexpr UINT kToolBarId = 2;
constexpr UINT kToolBarTitleId = 1868;

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateMainBars(kToolBarId, kToolBarTitleId, m_wndHelp)) return -1;
  RestoreMainLayout(CVnKalbroApp::kBarStateNameId);
  return 0;
}
