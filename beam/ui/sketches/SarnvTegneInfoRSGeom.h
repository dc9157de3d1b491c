#pragma once
// The rectangular column section with its sides h and b labelled.

#include "beam/ui/sketches/SarnvTegneInfoRS.h"

class CSarnvTegneInfoRSGeom : public CSarnvTegneInfoRS {
  DECLARE_DYNCREATE(CSarnvTegneInfoRSGeom)

 public:
  CSarnvTegneInfoRSGeom();
  ~CSarnvTegneInfoRSGeom() override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
