#pragma once
// A column above the beam (type 4), standing on the beam.

#include "beam/ui/figures/ColumnSupportDrawObject.h"

class CColumnOSupportDrawObject : public CColumnSupportDrawObject {
  DECLARE_DYNAMIC(CColumnOSupportDrawObject)

 public:
  CColumnOSupportDrawObject(const CVnPoint& anchor, float scale);
  void DrawShape(CVnDrawing* pDrawing) override;
};
