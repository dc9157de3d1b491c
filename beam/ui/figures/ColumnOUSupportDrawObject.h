#pragma once
// Columns below and above the beam (type 5).

#include "beam/ui/figures/ColumnSupportDrawObject.h"

class CColumnOUSupportDrawObject : public CColumnSupportDrawObject {
  DECLARE_DYNAMIC(CColumnOUSupportDrawObject)

 public:
  CColumnOUSupportDrawObject(const CVnPoint& anchor, float scale);
  void DrawShape(CVnDrawing* pDrawing) override;
};
