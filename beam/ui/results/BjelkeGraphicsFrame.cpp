/*
 * Hands a new tool to the frame's draw view and records its mode alongside.
 */
#include "beam/ui/results/BjelkeGraphicsFrame.h"

#include "framework/output/VnDrawTool.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnFigure.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/graphics/VnRuler.h"

IMPLEMENT_DYNAMIC(CBjelkeGraphicsFrame, CDrawMDIChildWnd)

CBjelkeGraphicsFrame::CBjelkeGraphicsFrame() = default;
CBjelkeGraphicsFrame::~CBjelkeGraphicsFrame() = default;

void CBjelkeGraphicsFrame::SetToolMode(std::unique_ptr<CVnDrawTool> tool, int mode) {
  CVnDrawView* view = GetDrawView();
  // Without a view the tool is destroyed with the parameter and the old mode stays, so a mode is
  // stored only for a tool that was handed over.
  if (!view) return;
  view->SetTool(std::move(tool));
  m_nToolMode = mode;
  if (mode != 1) {
    if (CVnFigure* figure = view->GetCurrentFigure()) figure->ClearSelection(FALSE);
  }
}

void CBjelkeGraphicsFrame::OnViewActivated(CBjelkeGraphicsView*) {}
