#pragma once
// A moment load: the right half of an ellipse on the moment row with an
// arrowhead showing the sense of rotation, and its value above it. Only
// the lower half of what it draws answers a click.

#include "beam/ui/figures/LoadDrawObject.h"

class CMomentLastDrawObject : public CLoadDrawObject {
  DECLARE_DYNAMIC(CMomentLastDrawObject)

 public:
  static constexpr int kColor = 12;

  CMomentLastDrawObject();
  void Draw(CVnDrawing* pDrawing) override;
  void DrawShape(CVnDrawing* pDrawing) override;
};
