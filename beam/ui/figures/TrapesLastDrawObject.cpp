/*
 * Turns two end intensities into a base line, a top line, arrows and labels. DrawShape scales the
 * intensities to heights, settles the base level and, for a load that changes sign, splits the
 * arrows at the zero point. Length, start, end intensity, row level and labels come from virtual
 * methods, so a derived load can change them and keep this drawing.
 */
#include "beam/ui/figures/TrapesLastDrawObject.h"

#include <algorithm>
#include <cmath>

#include "beam/ui/figures/LoadFigure.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CTrapesLastDrawObject, CLoadDrawObject)

CTrapesLastDrawObject::CTrapesLastDrawObject() : CLoadDrawObject(3, kColor, kLoadFlags | kResizeFlags) {}

CTrapesLastDrawObject::CTrapesLastDrawObject(int type, int colorIndex, int flags)
    : CLoadDrawObject(type, colorIndex, flags) {}

float CTrapesLastDrawObject::GetDrawnLength() { return m_fExtent; }
float CTrapesLastDrawObject::GetDrawnStart() { return GetBeamX(); }
void CTrapesLastDrawObject::OnHandleDragStart() {}

float CTrapesLastDrawObject::GetRowLevel() {
  CLoadFigure* figure = GetLoadFigure();
  return figure ? figure->GetTrapezoidLevel() : 0.0f;
}

void CTrapesLastDrawObject::DrawShape(CVnDrawing* pDrawing) {
  CLoadFigure* figure = GetLoadFigure();
  const float q1 = m_fIntensity1, q2 = GetEndIntensity();
  if (!figure || (q1 == 0.0f && q2 == 0.0f) || !figure->GetSpanRecord(GetRow())) return;
  const float minimum = CLoadFigure::GetMinSymbolHeight();
  const float scale = figure->GetLoadScale();
  const float x1 = GetDrawnStart(), length = GetDrawnLength();
  float b = q1 * scale, h = q2 * scale, base = GetRowLevel();
  // -1 means no change of sign. With q1 = 10, q2 = -30 and a length of 4000 the zero point is 4000
  // x 10 / 40 = 1000 from the start.
  float zero = -1.0f;
  if (q1 != 0.0f && q2 != 0.0f && (q1 > 0.0f) != (q2 > 0.0f)) {
    // The load changes sign: its zero point, and the two heights together
    // at least the smallest symbol.
    zero = length * std::fabs(q1 / (q2 - q1));
    const float d = std::fabs(b - h), g = std::max(d, minimum);
    b = b * g / d;
    h = h * g / std::fabs(b - h);
    // Lifts the base so that the lower end of the top line lands on the row level: b = 100 and h =
    // -60 raise the base by 60, and the line falls from level + 160 to level.
    base += -std::min(b, h);
  } else {
    // An end of exactly zero stays zero, so a triangular load keeps its point.
    auto atLeast = [minimum](float& value) {
      if (value > 0.0f && value < minimum) value = minimum;
      if (value < 0.0f && value > -minimum) value = -minimum;
    };
    atLeast(b);
    atLeast(h);
    if (b < 0.0f && h < 0.0f) base += -std::min(b, h);
  }
  pDrawing->MoveTo(x1, base);
  pDrawing->LineTo(x1 + length, base);
  pDrawing->MoveTo(x1, base + b);
  pDrawing->LineTo(x1 + length, base + h);
  if (zero >= 0.0f) {
    DrawArrows(pDrawing, x1, zero, base, b, 0.0f);
    DrawArrows(pDrawing, x1 + zero, length - zero, base, 0.0f, h);
  } else {
    DrawArrows(pDrawing, x1, length, base, b, h);
  }
  DrawLabels(pDrawing, x1, length, base, b, h);
}

void CTrapesLastDrawObject::DrawArrows(CVnDrawing* pDrawing, float x1, float length, float base, float hb,
                                       float he) {
  if (hb != 0.0f) pDrawing->Arrow(x1, base + hb, x1, base, 0);
  if (he != 0.0f) pDrawing->Arrow(x1 + length, base + he, x1 + length, base, 0);
  if (length <= 500.0f) return;
  // A length of 1100 gives floor(4.4) = 4 parts, so three inner arrows 275 apart.
  const int parts = static_cast<int>(std::floor(length * 0.004f));
  for (int k = 1; k < parts; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(parts);
    const float height = hb + (he - hb) * t;
    if (height != 0.0f) pDrawing->Arrow(x1 + length * t, base + height, x1 + length * t, base, 0);
  }
}

void CTrapesLastDrawObject::DrawLabels(CVnDrawing* pDrawing, float x1, float length, float base, float b,
                                       float h) {
  DrawLabel(pDrawing, x1, base + b, m_fIntensity1);
  DrawLabel(pDrawing, x1 + length, base + h, m_fIntensity2);
}

void CTrapesLastDrawObject::ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight) {
  CLoadFigure* figure = GetLoadFigure();
  if (!figure) return;
  // The offsets are measured from the edges as the load was last drawn.
  const float start = GetDrawnStart(), end = start + GetDrawnLength();
  // The end was taken before the start moves, so a drag of both edges works from the same drawn
  // load.
  if (topLeft.cx != 0.0f) figure->MoveLoadStart(this, figure->SnapX(start + topLeft.cx));
  if (bottomRight.cx != 0.0f) figure->MoveLoadEnd(this, end + bottomRight.cx);
}
