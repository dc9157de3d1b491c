#pragma once
// A rectangular column section beside the column's side view.

#include "beam/ui/sketches/SarnvTegneInfoS.h"

class CSarnvTegneInfoRS : public CSarnvTegneInfoS {
  DECLARE_DYNCREATE(CSarnvTegneInfoRS)

 public:
  CSarnvTegneInfoRS();
  ~CSarnvTegneInfoRS() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
};
