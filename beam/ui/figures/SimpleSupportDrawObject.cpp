/*
 * Draws the support as a triangle hanging from its anchor, with the brush that
 * CSupportDrawObject::Draw has pushed.
 */
#include "beam/ui/figures/SimpleSupportDrawObject.h"

#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CSimpleSupportDrawObject, CSupportDrawObject)

CSimpleSupportDrawObject::CSimpleSupportDrawObject(const CVnPoint& anchor, float scale)
    : CSupportDrawObject(anchor, CVnSize(200.0f * scale, 200.0f), kSupportColor) {}

void CSimpleSupportDrawObject::DrawShape(CVnDrawing* pDrawing) {
  const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
  // With w and h of 200 the lower corners are (x + 100, y - 200) and (x - 100, y - 200).
  const CVnPoint triangle[3] = {CVnPoint(x, y), CVnPoint(x + w / 2, y - h), CVnPoint(x - w / 2, y - h)};
  pDrawing->Polygon(triangle, 3);
}
