/*
 * Traces a box below the support's anchor: nothing shows, yet the output covers an area.
 */
#include "beam/ui/figures/NoSupportDrawObject.h"

#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CNoSupportDrawObject, CSupportDrawObject)

CNoSupportDrawObject::CNoSupportDrawObject(const CVnPoint& anchor, float scale)
    : CSupportDrawObject(anchor, CVnSize(200.0f * scale, 200.0f), kFreeEndColor) {}

void CNoSupportDrawObject::DrawShape(CVnDrawing* pDrawing) {
  const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
  const CVnPoint outline[4] = {CVnPoint(x - w / 2, y), CVnPoint(x + w / 2, y), CVnPoint(x + w / 2, y - h),
                               CVnPoint(x - w / 2, y - h)};
  // The pen is pushed for this outline alone and must be popped again, or later shapes would be
  // drawn without lines.
  pDrawing->PushPen(PS_NULL, 0, RGB(255, 255, 255), TRUE);
  pDrawing->Polyline(outline, 4);
  pDrawing->PopPen();
}
