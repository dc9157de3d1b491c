#pragma once
// A column below the beam (type 3): a rectangle below the support point.

#include "beam/ui/figures/ColumnSupportDrawObject.h"

class CColumnUSupportDrawObject : public CColumnSupportDrawObject {
  DECLARE_DYNAMIC(CColumnUSupportDrawObject)

 public:
  CColumnUSupportDrawObject(const CVnPoint& anchor, float scale);
  void DrawShape(CVnDrawing* pDrawing) override;
};
