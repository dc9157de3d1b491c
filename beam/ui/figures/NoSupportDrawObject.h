#pragma once
// The free end of a cantilever (support type 0): an open outline drawn with
// a null pen, invisible, that gives the free end its hit area.

#include "beam/ui/figures/SupportDrawObject.h"

class CNoSupportDrawObject : public CSupportDrawObject {
  DECLARE_DYNAMIC(CNoSupportDrawObject)

 public:
  // Width 200 x s, height 200, the colour of the free end.
  CNoSupportDrawObject(const CVnPoint& anchor, float scale);
  void DrawShape(CVnDrawing* pDrawing) override;
};
