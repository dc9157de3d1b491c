#pragma once
// A free support (type 1): a filled triangle with its tip at the support.

#include "beam/ui/figures/SupportDrawObject.h"

class CSimpleSupportDrawObject : public CSupportDrawObject {
  DECLARE_DYNAMIC(CSimpleSupportDrawObject)

 public:
  // Width 200 x s, height 200.
  CSimpleSupportDrawObject(const CVnPoint& anchor, float scale);
  void DrawShape(CVnDrawing* pDrawing) override;
};
