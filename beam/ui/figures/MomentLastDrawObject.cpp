/*
 * Draws a moment load from the load figure's row level and scale, then halves the hit rectangle
 * that the base class leaves. DrawShape supplies the arc, the arrowhead and the label, or nothing
 * when there is no figure, span record or intensity.
 */
#include "beam/ui/figures/MomentLastDrawObject.h"

#include <algorithm>
#include <cmath>

#include "beam/ui/figures/LoadFigure.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CMomentLastDrawObject, CLoadDrawObject)

namespace {

constexpr int kHeadOnly = 0x800;

}  // namespace

CMomentLastDrawObject::CMomentLastDrawObject() : CLoadDrawObject(2, kColor, kLoadFlags) {}

void CMomentLastDrawObject::Draw(CVnDrawing* pDrawing) {
  CLoadDrawObject::Draw(pDrawing);
  // The upper half of the arc lies in the row above: only the lower half
  // is this load's.
  m_rect.top = (m_rect.top + m_rect.bottom) / 2;
}

void CMomentLastDrawObject::DrawShape(CVnDrawing* pDrawing) {
  CLoadFigure* figure = GetLoadFigure();
  if (!figure || m_fIntensity1 == 0.0f || !figure->GetSpanRecord(GetRow())) return;
  const float x = GetBeamX(), level = figure->GetMomentLevel();
  const float scaled = std::fabs(m_fIntensity1) * figure->GetLoadScale();
  // A scaled value of 40 under a minimum of 150 gives h = 150 but f = 20: the minimum holds for
  // the height, not for the width.
  const float h = std::max(scaled, CLoadFigure::GetMinSymbolHeight());
  const float f = scaled / 2;
  pDrawing->Arc(x - f, level + h, x + f, level, x, level, x, level + h);
  if (m_fIntensity1 > 0.0f) {
    pDrawing->Arrow(x + f, level + 0.875f * h, x, level + h, kHeadOnly);
  } else {
    pDrawing->Arrow(x + f, level + 0.125f * h, x, level, kHeadOnly);
  }
  DrawLabel(pDrawing, x, level + h, m_fIntensity1);
}
