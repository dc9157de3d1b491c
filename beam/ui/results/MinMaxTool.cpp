/*
 * Turns a left press into a section query: the base tool handles the press first, then the current
 * figure, if it is a CMinMaxFigure, receives its world x.
 */
#include "beam/ui/results/MinMaxTool.h"

#include "beam/ui/results/MinMaxFigure.h"
#include "framework/output/VnDrawView.h"

IMPLEMENT_DYNAMIC(CMinMaxTool, CVnDrawTool)

CMinMaxTool::CMinMaxTool() = default;
CMinMaxTool::~CMinMaxTool() = default;

void CMinMaxTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnDrawTool::OnLButtonDown(nFlags, point);
  auto* figure = m_pView ? dynamic_cast<CMinMaxFigure*>(m_pView->GetCurrentFigure()) : nullptr;
  if (figure) figure->ShowSectionValues(figure->ViewToWorld(point).x);
}
