/*
 * Connects the tool commands, the edit permissions and the status panes of the graphic input. A
 * command becomes a tool object and a mode number, and the mode is what the buttons compare
 * themselves with. Permissions come from the beam and load figures; the update of the edit button
 * doubles as the regular check that removes the tool or brings it back. The panes are fed by mouse
 * moves and by the selection tool, and they are written only while the status bar is visible.
 */
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/graphinput/BeamDrawTool.h"
#include "beam/ui/graphinput/BeamSelectTool.h"
#include "beam/ui/graphinput/BeamTvsnTool.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/graphinput/LoadDrawTool.h"
#include "beam/ui/graphinput/TrapLoadDrawTool.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/graphics/VnRuler.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CreateContext.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CKnuteOpplKBGrafFrame, CBjelkeGraphicsFrame)
ON_COMMAND_RANGE(CKnuteOpplKBGrafFrame::kCmdEdit, CKnuteOpplKBGrafFrame::kCmdStandardSection, OnTool)
ON_UPDATE_COMMAND_UI_RANGE(CKnuteOpplKBGrafFrame::kCmdEdit, CKnuteOpplKBGrafFrame::kCmdStandardSection,
                           OnUpdateTool)
ON_COMMAND_RANGE(CKnuteOpplKBGrafFrame::kCmdPointLoad, CKnuteOpplKBGrafFrame::kCmdTrapezoidLoad, OnTool)
ON_UPDATE_COMMAND_UI_RANGE(CKnuteOpplKBGrafFrame::kCmdPointLoad, CKnuteOpplKBGrafFrame::kCmdTrapezoidLoad,
                           OnUpdateTool)
ON_UPDATE_COMMAND_UI_RANGE(CKnuteOpplKBGrafFrame::kPaneSpanLabel, CKnuteOpplKBGrafFrame::kPaneExtentValue,
                           OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// The place in this array is the pane index: labels at 0, 2 and 4, values at 1, 3 and 5. OnCreate
// and the pane index constants rely on this order.
constexpr UINT kIndicators[] = {
    CKnuteOpplKBGrafFrame::kPaneBeamLabel,   CKnuteOpplKBGrafFrame::kPaneBeamValue,
    CKnuteOpplKBGrafFrame::kPaneSpanLabel,   CKnuteOpplKBGrafFrame::kPaneSpanValue,
    CKnuteOpplKBGrafFrame::kPaneExtentLabel, CKnuteOpplKBGrafFrame::kPaneExtentValue};

// The support types of the support tools 2017-2022.
constexpr int kSupportTypes[] = {0, 1, 6, 3, 4, 5};

}  // namespace

// Mode 0 means that no tool is set; OnCreate then selects the edit tool.
CKnuteOpplKBGrafFrame::CKnuteOpplKBGrafFrame() { m_nToolMode = 0; }
CKnuteOpplKBGrafFrame::~CKnuteOpplKBGrafFrame() = default;

// The first range counts from 1 and the second from 9, so the modes stay distinct as long as the
// first range has at most eight commands. An unknown command gives 0, the mode without a tool.
int CKnuteOpplKBGrafFrame::ModeOfCommand(UINT nID) {
  if (nID >= kCmdEdit && nID <= kCmdStandardSection) return static_cast<int>(nID - kCmdEdit) + 1;
  if (nID >= kCmdPointLoad && nID <= kCmdTrapezoidLoad) return static_cast<int>(nID - kCmdPointLoad) + 9;
  return 0;
}

BOOL CKnuteOpplKBGrafFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  // A view class already chosen by the caller is kept.
  if (pContext && !pContext->m_pNewViewClass) pContext->m_pNewViewClass = RUNTIME_CLASS(CKnuteOpplKBGrafView);
  return CBjelkeGraphicsFrame::OnCreateClient(lpcs, pContext);
}

// The order matters: the bar must exist before its indicators, and the indicators before styles
// and texts are set by index. A step that fails returns -1, which makes the creation of the window
// fail.
int CKnuteOpplKBGrafFrame::OnCreate(CREATESTRUCT* lpcs) {
  if (CBjelkeGraphicsFrame::OnCreate(lpcs) == -1) return -1;
  if (!CreateStatusBar()) return -1;
  CVnStatusBar* bar = GetStatusBar();
  if (!bar->SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) return -1;
  if (!CreateHorzRuler()) return -1;
  // The labels without borders; the value panes take their width from
  // their strings and start empty.
  for (int label : {0, 2, 4}) bar->SetPaneStyle(label, SBPS_NOBORDERS);
  for (int value : {kBeamValueIndex, kSpanValueIndex, kExtentValueIndex}) bar->SetPaneText(value, "", FALSE);
  OnTool(kCmdEdit);
  return 0;
}

// --- Permissions and tools -------------------------------------------------------------------

BOOL CKnuteOpplKBGrafFrame::CanEditGeometry() const {
  // Once there is a beam figure, it alone decides. Until then the flags of the view's link stand
  // in for it, so the tools can be enabled before the figure exists.
  if (m_pBeamFigure) return m_pBeamFigure->IsEditable() ? TRUE : FALSE;
  CVnDrawView* view = GetDrawView();
  return view && (view->GetLinkFlags() & BeamFrameFlags::kGeometryEditable) ? TRUE : FALSE;
}

BOOL CKnuteOpplKBGrafFrame::CanEditLoads() const {
  // Loads have no such substitute: without a load figure they cannot be edited.
  return m_pLoadFigure && m_pLoadFigure->IsEditable() ? TRUE : FALSE;
}

void CKnuteOpplKBGrafFrame::OnEditPermissionChanged(BOOL selectTool) {
  // One editable kind is enough to keep the current tool. The tool is removed only when neither
  // kind can be edited, and a missing tool is replaced only when the caller asks for it.
  const BOOL allowed = CanEditGeometry() || CanEditLoads();
  if (allowed && m_nToolMode == 0) {
    if (selectTool) OnTool(kCmdEdit);
  } else if (!allowed && m_nToolMode != 0) {
    SetToolMode(nullptr, 0);
  }
}

// Activation can take the tool away but does not select one; that is left to the next update of
// the edit button.
void CKnuteOpplKBGrafFrame::OnViewActivated(CBjelkeGraphicsView*) { OnEditPermissionChanged(FALSE); }

void CKnuteOpplKBGrafFrame::OnTool(UINT nID) {
  std::unique_ptr<CVnDrawTool> tool;
  if (nID == kCmdEdit) {
    tool = std::make_unique<CBeamSelectTool>();
  } else if (nID >= kCmdCantilever && nID <= kCmdColumnBoth) {
    // The distance from the first support command is the index in the table. Command 2019 gives
    // 2019 - 2017 = 2, thus type 6 and cursor 152.
    tool = std::make_unique<CBeamDrawTool>(kSupportTypes[nID - kCmdCantilever]);
  } else if (nID == kCmdStandardSection) {
    tool = std::make_unique<CBeamTvsnTool>(0);
  } else if (nID == kCmdPointLoad) {
    tool = std::make_unique<CLoadDrawTool>(CEnkLastVnRec::kPoint);
  } else if (nID == kCmdMomentLoad) {
    tool = std::make_unique<CLoadDrawTool>(CEnkLastVnRec::kMoment);
  } else if (nID == kCmdUniformLoad) {
    tool = std::make_unique<CLoadDrawTool>(CEnkLastVnRec::kUniform);
  } else if (nID == kCmdTrapezoidLoad) {
    tool = std::make_unique<CTrapLoadDrawTool>();
  } else {
    // An unknown command leaves the current tool and mode untouched.
    return;
  }
  // The frame's SetToolMode takes over the tool, and the mode comes from the same command, so the
  // checked button matches the tool in use.
  SetToolMode(std::move(tool), ModeOfCommand(nID));
}

void CKnuteOpplKBGrafFrame::OnUpdateTool(CCmdUI* pCmdUI) {
  const UINT id = pCmdUI->m_nID;
  const BOOL geometry = CanEditGeometry();
  const BOOL loads = CanEditLoads();
  BOOL enable = FALSE;
  if (id == kCmdEdit) {
    enable = geometry || loads;
    // Editing became impossible: the tool goes; possible again: the edit
    // tool comes back.
    OnEditPermissionChanged(TRUE);
  } else if (id <= kCmdStandardSection) {
    // This comparison needs the load commands to have higher numbers than the standard section
    // command.
    enable = geometry;
  } else {
    enable = loads;
  }
  pCmdUI->Enable(enable);
  // The mode is read after the permission check above, so the edit button shows a tool change in
  // the same update.
  pCmdUI->SetCheck(m_nToolMode == ModeOfCommand(id) ? 1 : 0);
}

void CKnuteOpplKBGrafFrame::OnUpdatePane(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// --- Status panes ----------------------------------------------------------------------------

std::string CKnuteOpplKBGrafFrame::FormatPlace(float value) {
  // The largest float has 39 digits before the point, so with sign and terminator it still fits.
  char text[64];
  // Values are rounded to whole numbers: 2499.6 gives "2500". A small negative such as -0.3 prints
  // as "-0", which is why the next step looks for a negative zero.
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  std::string result = text;
  FixNegativeZero(result);
  return result;
}

BOOL CKnuteOpplKBGrafFrame::IsStatusBarShown() const {
  CVnStatusBar* bar = GetStatusBar();
  // The window handle is tested before the style, since a bar object may exist without a window. A
  // hidden bar counts as not shown.
  return bar && bar->m_hWnd && (bar->GetStyle() & WS_VISIBLE) ? TRUE : FALSE;
}

std::string CKnuteOpplKBGrafFrame::GetPaneText(int index) const {
  CVnStatusBar* bar = GetStatusBar();
  return bar ? bar->GetPaneText(index) : std::string();
}

void CKnuteOpplKBGrafFrame::ShowCursorPosition(UINT nFlags, int x, int y) {
  CBjelkeGraphicsFrame::ShowCursorPosition(nFlags, x, y);
  // With the bar hidden or no beam figure the panes keep their last texts.
  if (!IsStatusBarShown() || !m_pBeamFigure) return;
  float beamX = 0.0f, localX = 0.0f;
  // One call fills both values: the place along the whole beam and the place within the span.
  m_pBeamFigure->LocateOnBeam(CPoint(x, y), beamX, localX);
  CVnStatusBar* bar = GetStatusBar();
  bar->SetPaneText(kBeamValueIndex, FormatPlace(beamX));
  bar->SetPaneText(kSpanValueIndex, FormatPlace(localX));
}

void CKnuteOpplKBGrafFrame::SetExtent(float value) {
  // A value that arrives while the bar is hidden is dropped, not kept for later.
  if (IsStatusBarShown()) GetStatusBar()->SetPaneText(kExtentValueIndex, FormatPlace(value));
}

void CKnuteOpplKBGrafFrame::ClearExtent() {
  // The selection tool calls this at each release and cancel, also when no extent was shown, so
  // clearing an empty pane must stay harmless.
  if (IsStatusBarShown()) GetStatusBar()->SetPaneText(kExtentValueIndex, "");
}
