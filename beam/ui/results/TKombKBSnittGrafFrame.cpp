/*
 * Sets up the window of the section diagrams: its view class, status bar, ruler and single tool.
 * While the cursor moves, the topmost figure translates its place into positions along the beam
 * and within the span, which go to the status bar.
 */
#include "beam/ui/results/TKombKBSnittGrafFrame.h"

#include <cstdio>
#include <iterator>

#include "beam/ui/results/BjelkeFigure.h"
#include "beam/ui/results/MinMaxTool.h"
#include "beam/ui/results/TKombKBSnittGrafView.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/graphics/VnRuler.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CreateContext.h"

IMPLEMENT_DYNCREATE(CTKombKBSnittGrafFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CTKombKBSnittGrafFrame, CBjelkeGraphicsFrame)
ON_COMMAND(CTKombKBSnittGrafFrame::kCmdSectionTool, OnSectionTool)
ON_UPDATE_COMMAND_UI(CTKombKBSnittGrafFrame::kCmdSectionTool, OnUpdateSectionTool)
ON_UPDATE_COMMAND_UI_RANGE(CTKombKBSnittGrafFrame::kPaneSpanLabel, CTKombKBSnittGrafFrame::kPaneBeamValue,
                           OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// The order fixes the pane indexes used below: 0 and 2 are labels, 1 is the place on the beam and
// 3 the place within the span.
constexpr UINT kIndicators[] = {
    CTKombKBSnittGrafFrame::kPaneBeamLabel, CTKombKBSnittGrafFrame::kPaneBeamValue,
    CTKombKBSnittGrafFrame::kPaneSpanLabel, CTKombKBSnittGrafFrame::kPaneSpanValue};

}  // namespace

CTKombKBSnittGrafFrame::CTKombKBSnittGrafFrame() { m_nToolMode = 0; }
CTKombKBSnittGrafFrame::~CTKombKBSnittGrafFrame() = default;

BOOL CTKombKBSnittGrafFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  // Must precede the base call, which receives the context. A view class that the caller has
  // already chosen is kept.
  if (pContext && !pContext->m_pNewViewClass)
    pContext->m_pNewViewClass = RUNTIME_CLASS(CTKombKBSnittGrafView);
  return CBjelkeGraphicsFrame::OnCreateClient(lpcs, pContext);
}

int CTKombKBSnittGrafFrame::OnCreate(CREATESTRUCT* lpcs) {
  if (CBjelkeGraphicsFrame::OnCreate(lpcs) == -1) return -1;
  if (!CreateStatusBar()) return -1;
  CVnStatusBar* bar = GetStatusBar();
  if (!bar->SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) return -1;
  // The labels without borders; the value panes take their width from
  // their strings and start empty.
  bar->SetPaneStyle(0, SBPS_NOBORDERS);
  bar->SetPaneStyle(2, SBPS_NOBORDERS);
  bar->SetPaneText(1, "", FALSE);
  bar->SetPaneText(3, "", FALSE);
  if (!CreateHorzRuler()) return -1;
  // Comes after the base OnCreate because SetToolMode needs the view; without one the mode would
  // stay 0 and the command unchecked.
  OnSectionTool();
  return 0;
}

void CTKombKBSnittGrafFrame::OnSectionTool() {
  SetToolMode(std::make_unique<CMinMaxTool>(), kSectionToolMode);
}

void CTKombKBSnittGrafFrame::OnUpdateSectionTool(CCmdUI* pCmdUI) {
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(m_nToolMode == kSectionToolMode ? 1 : 0);
}

// As in MFC, a disabled pane does not show its text, so the panes are kept enabled.
void CTKombKBSnittGrafFrame::OnUpdatePane(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// Rounds to whole units: 1234.6 gives "1235". A value such as -0.3 prints as "-0", which is why
// the text goes through FixNegativeZero. Even the largest float needs only 39 digits, so the
// buffer suffices.
std::string CTKombKBSnittGrafFrame::FormatPlace(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  std::string result = text;
  FixNegativeZero(result);
  return result;
}

void CTKombKBSnittGrafFrame::ShowCursorPosition(UINT nFlags, int x, int y) {
  CBjelkeGraphicsFrame::ShowCursorPosition(nFlags, x, y);
  CVnStatusBar* bar = GetStatusBar();
  CVnDrawView* view = GetDrawView();
  // Nothing is computed when there is no visible status bar to show it.
  if (!bar || !bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE) || !view) return;
  // All diagrams share the mapping along the beam: the topmost answers.
  auto* figure = dynamic_cast<CBjelkeFigure*>(view->GetFigure(0));
  if (!figure) return;
  float beamX = 0.0f, localX = 0.0f;
  figure->LocateOnBeam(CPoint(x, y), beamX, localX);
  bar->SetPaneText(1, FormatPlace(beamX));
  bar->SetPaneText(3, FormatPlace(localX));
}
