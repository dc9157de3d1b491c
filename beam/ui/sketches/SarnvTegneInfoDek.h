#pragma once
// A slab strip section beside the slab's side view.

#include "beam/ui/sketches/SarnvTegneInfoDB.h"

class CSarnvTegneInfoDek : public CSarnvTegneInfoDB {
  DECLARE_DYNCREATE(CSarnvTegneInfoDek)

 public:
  CSarnvTegneInfoDek();
  ~CSarnvTegneInfoDek() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
};
