#pragma once
// A rectangular beam section beside the beam's side view.

#include "beam/ui/sketches/SarnvTegneInfoDB.h"

class CSarnvTegneInfoRB : public CSarnvTegneInfoDB {
  DECLARE_DYNCREATE(CSarnvTegneInfoRB)

 public:
  CSarnvTegneInfoRB();
  ~CSarnvTegneInfoRB() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
};
