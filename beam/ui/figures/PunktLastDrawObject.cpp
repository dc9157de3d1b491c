/*
 * Draws a point load as one vertical arrow standing on the figure's point-load level, with the
 * label at its upper end. Both signs use the same stretch of height.
 */
#include "beam/ui/figures/PunktLastDrawObject.h"

#include <algorithm>
#include <cmath>

#include "beam/ui/figures/LoadFigure.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CPunktLastDrawObject, CLoadDrawObject)

CPunktLastDrawObject::CPunktLastDrawObject() : CLoadDrawObject(1, kColor, kLoadFlags) {}

void CPunktLastDrawObject::DrawShape(CVnDrawing* pDrawing) {
  CLoadFigure* figure = GetLoadFigure();
  if (!figure || m_fIntensity1 == 0.0f || !figure->GetSpanRecord(GetRow())) return;
  const float x = GetBeamX(), level = figure->GetPointLevel();
  // The sign is dropped here, so c is a plain length and the sign only decides which end gets the
  // head.
  const float c =
      std::max(std::fabs(m_fIntensity1) * figure->GetLoadScale(), CLoadFigure::GetMinSymbolHeight());
  if (m_fIntensity1 > 0.0f) {
    pDrawing->Arrow(x, level + c, x, level, 0);
  } else {
    pDrawing->Arrow(x, level, x, level + c, 0);
  }
  DrawLabel(pDrawing, x, level + c, m_fIntensity1);
}
