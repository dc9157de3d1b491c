/*
 * Draws a support of type 4 with the base's upper column shape alone, standing on the beam.
 */
#include "beam/ui/figures/ColumnOSupportDrawObject.h"

IMPLEMENT_DYNAMIC(CColumnOSupportDrawObject, CColumnSupportDrawObject)

CColumnOSupportDrawObject::CColumnOSupportDrawObject(const CVnPoint& anchor, float scale)
    : CColumnSupportDrawObject(anchor, scale, 4) {}

void CColumnOSupportDrawObject::DrawShape(CVnDrawing* pDrawing) { DrawUpperColumn(pDrawing); }
