#pragma once
// A fixed end (type 6): a wall line across the beam with five hatch strokes,
// outside the beam at the first support (to the left) and to the right at
// any other support.

#include "beam/ui/figures/SupportDrawObject.h"

class CFixedSupportDrawObject : public CSupportDrawObject {
  DECLARE_DYNAMIC(CFixedSupportDrawObject)

 public:
  // Width 100 x s, height 150.
  CFixedSupportDrawObject(const CVnPoint& anchor, float scale);
  void DrawShape(CVnDrawing* pDrawing) override;
};
