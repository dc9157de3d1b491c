/*
 * Draws the fixed end as a wall line with hatching whose side depends on the support's index in
 * the beam figure; without a figure or support it goes to the left.
 */
#include "beam/ui/figures/FixedSupportDrawObject.h"

#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CFixedSupportDrawObject, CSupportDrawObject)

CFixedSupportDrawObject::CFixedSupportDrawObject(const CVnPoint& anchor, float scale)
    : CSupportDrawObject(anchor, CVnSize(100.0f * scale, 150.0f), kSupportColor) {}

void CFixedSupportDrawObject::DrawShape(CVnDrawing* pDrawing) {
  const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
  const float bottom = y - h, top = y + h + kBeamDepth;
  // Five strokes one step apart, each rising one step towards the wall, fill the height with half
  // a step free at both ends: the last runs from bottom + t / 2.
  const float t = (top - bottom) / 6.0f;
  auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
  CSupportFigObj* support = GetSupport();
  const BOOL first = figure && support ? figure->IndexOfSupport(support) == 0 : TRUE;
  const float e = first ? x - w : x + w;
  pDrawing->MoveTo(x, bottom);
  pDrawing->LineTo(x, top);
  float end = top - t / 2;
  for (int stroke = 0; stroke < 5; ++stroke, end -= t) {
    pDrawing->MoveTo(e, end - t);
    pDrawing->LineTo(x, end);
  }
}
