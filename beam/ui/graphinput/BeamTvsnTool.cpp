/*
 * Gives the span under a press the standard cross-section. The hit test yields a drawn band, which
 * is traced back to its span by comparing pointers, because the beam wants a span index.
 */
#include "beam/ui/graphinput/BeamTvsnTool.h"

#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/BeamFigure.h"

IMPLEMENT_DYNAMIC(CBeamTvsnTool, CBeamInputTool)

CBeamTvsnTool::CBeamTvsnTool(int sectionKind) : m_nSectionKind(sectionKind) {}
CBeamTvsnTool::~CBeamTvsnTool() = default;

void CBeamTvsnTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnDrawTool::OnLButtonDown(nFlags, point);
  CBeamFigure* beam = GetPressedFigure<CBeamFigure>();
  if (!beam) return;
  auto* band = dynamic_cast<CBeamDrawObject*>(beam->HitTest(point));
  // Supports and empty space fail the cast and are ignored.
  if (!band) return;
  for (int i = 0; i < beam->GetSpanCount(); ++i) {
    if (beam->GetSpan(i)->GetBand() == band) {
      beam->ApplyStandardGeometry(i);
      return;
    }
  }
}

// Another kind passes id 0, which leaves the view's own cursor over the beam.
BOOL CBeamTvsnTool::OnSetCursor(CPoint point) {
  // Only the standard section has a cursor of its own.
  return SetCursorOverFigure<CBeamFigure>(point, m_nSectionKind == 0 ? kStandardCursor : 0);
}
