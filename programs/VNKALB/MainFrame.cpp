/*
 * Builds the main window's bars as the window is created: the base frame first, then the main bars
 * with the help pane, then the graphic input's bar. The layout is restored last, when the bars it
 * places exist. A step that fails returns -1, which makes the creation of the window fail.
 */
#include "programs/VNKALB/MainFrame.h"

#include "beam/statics/BeamStrings.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "programs/VNKALB/VnKalbroApp.h"

IMPLEMENT_DYNCREATE(CMainFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CBjelkeMainFrame)
END_MESSAGE_MAP()

namespace {

constexpr UINT kToolBarId = 2;
constexpr DWORD kGraphicBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateMainBars(kToolBarId, BeamStrings::kContinuousBeam, m_wndHelp)) return -1;
  // The drawing tools of the graphic input, docked beside the main bar.
  if (!m_wndGraphicBar.Create(this, kGraphicBarStyle, kGraphicBarId) ||
      !m_wndGraphicBar.LoadToolBar(kGraphicBarResource))
    return -1;
  m_wndGraphicBar.SetWindowText(LoadString(kGraphicBarTitleId));
  // Docking must be enabled on the bar before the frame can dock it.
  m_wndGraphicBar.EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndGraphicBar, AFX_IDW_DOCKBAR_TOP);
  RestoreMainLayout(BeamStrings::kBarStateName);
  return 0;
}
