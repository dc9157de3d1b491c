#pragma once
// A point load: an arrow down onto the point-load row (upwards for a
// negative load), at least 150 high, with its value above it.

#include "beam/ui/figures/LoadDrawObject.h"

class CPunktLastDrawObject : public CLoadDrawObject {
  DECLARE_DYNAMIC(CPunktLastDrawObject)

 public:
  static constexpr int kColor = 11;

  CPunktLastDrawObject();
  void DrawShape(CVnDrawing* pDrawing) override;
};
