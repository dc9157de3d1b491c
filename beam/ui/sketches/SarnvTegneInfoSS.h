#pragma once
// A circular (hollow) column section beside the column's side view.

#include "beam/ui/sketches/SarnvTegneInfoS.h"

class CSarnvTegneInfoSS : public CSarnvTegneInfoS {
  DECLARE_DYNCREATE(CSarnvTegneInfoSS)

 public:
  CSarnvTegneInfoSS();
  ~CSarnvTegneInfoSS() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
};
