#pragma once
// A beam section with a sloped side beside the beam's side view.

#include "beam/ui/sketches/SarnvTegneInfoDB.h"

class CSarnvTegneInfoVB : public CSarnvTegneInfoDB {
  DECLARE_DYNCREATE(CSarnvTegneInfoVB)

 public:
  CSarnvTegneInfoVB();
  ~CSarnvTegneInfoVB() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
};
