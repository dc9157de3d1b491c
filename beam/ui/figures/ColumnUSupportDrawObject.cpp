/*
 * Draws a support of type 3 with the base's lower column shape alone, hanging below the support
 * point.
 */
#include "beam/ui/figures/ColumnUSupportDrawObject.h"

IMPLEMENT_DYNAMIC(CColumnUSupportDrawObject, CColumnSupportDrawObject)

CColumnUSupportDrawObject::CColumnUSupportDrawObject(const CVnPoint& anchor, float scale)
    : CColumnSupportDrawObject(anchor, scale, 3) {}

void CColumnUSupportDrawObject::DrawShape(CVnDrawing* pDrawing) { DrawLowerColumn(pDrawing); }
