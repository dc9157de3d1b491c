#pragma once
// The common base of the column supports (types 3 to 5): width 150 x s,
// height 400, and the two column shapes. The lower column stands below the
// support point, the upper one on the beam; where the beam has no span on
// one side, the column closes the beam end as its type asks.

#include "beam/ui/figures/SupportDrawObject.h"

class CColumnSupportDrawObject : public CSupportDrawObject {
  DECLARE_DYNAMIC(CColumnSupportDrawObject)

 public:
  CColumnSupportDrawObject(const CVnPoint& anchor, float scale, int supportType);

 protected:
  // The filled 7-point polygon of the lower column.
  void DrawLowerColumn(CVnDrawing* pDrawing);
  // The filled 6-point polygon of the upper column.
  void DrawUpperColumn(CVnDrawing* pDrawing);
  BOOL HasLeftSpan() const;
  BOOL HasRightSpan() const;

  int m_nSupportType;
};
