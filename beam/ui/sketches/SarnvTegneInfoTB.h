#pragma once
// A T-beam section beside the beam's side view.

#include "beam/ui/sketches/SarnvTegneInfoDB.h"

class CSarnvTegneInfoTB : public CSarnvTegneInfoDB {
  DECLARE_DYNCREATE(CSarnvTegneInfoTB)

 public:
  CSarnvTegneInfoTB();
  ~CSarnvTegneInfoTB() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
};
