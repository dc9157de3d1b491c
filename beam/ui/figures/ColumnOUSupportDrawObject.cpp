/*
 * Draws a support of type 5 from both base shapes, which the type makes meet at a beam end.
 */
#include "beam/ui/figures/ColumnOUSupportDrawObject.h"

IMPLEMENT_DYNAMIC(CColumnOUSupportDrawObject, CColumnSupportDrawObject)

CColumnOUSupportDrawObject::CColumnOUSupportDrawObject(const CVnPoint& anchor, float scale)
    : CColumnSupportDrawObject(anchor, scale, 5) {}

void CColumnOUSupportDrawObject::DrawShape(CVnDrawing* pDrawing) {
  DrawLowerColumn(pDrawing);
  DrawUpperColumn(pDrawing);
}
