#include "beam/ui/graphinput/BeamTvsnTool.h"

#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/BeamFigure.h"
#include "framework/output/VnDrawView.h"

IMPLEMENT_DYNAMIC(CBeamTvsnTool, CVnDrawTool)

CBeamTvsnTool::CBeamTvsnTool(int sectionKind) : m_nSectionKind(sectionKind) {}
CBeamTvsnTool::~CBeamTvsnTool() = default;

void CBeamTvsnTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnDrawTool::OnLButtonDown(nFlags, point);
  auto* beam = m_pView ? dynamic_cast<CBeamFigure*>(m_pView->GetCurrentFigure()) : nullptr;
  if (!beam || !beam->IsEditable()) return;
  auto* band = dynamic_cast<CBeamDrawObject*>(beam->HitTest(point));
  if (!band) return;
  for (int i = 0; i < beam->GetSpanCount(); ++i) {
    if (beam->GetSpan(i)->GetBand() == band) {
      beam->ApplyStandardGeometry(i);
      return;
    }
  }
}

BOOL CBeamTvsnTool::OnSetCursor(CPoint point) {
  if (!m_pView) return FALSE;
  if (dynamic_cast<CBeamFigure*>(m_pView->FigureAt(point))) {
    if (m_nSectionKind != 0) return FALSE;
    static HCURSOR cursor = LoadAppCursor(kStandardCursor);
    SetCursor(cursor);
    return TRUE;
  }
  SetCursor(GetToolCursor());
  return TRUE;
}
