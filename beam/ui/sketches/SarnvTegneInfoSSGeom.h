#pragma once
// The circular column section with its diameters dy and di labelled.

#include "beam/ui/sketches/SarnvTegneInfoSS.h"

class CSarnvTegneInfoSSGeom : public CSarnvTegneInfoSS {
  DECLARE_DYNCREATE(CSarnvTegneInfoSSGeom)

 public:
  CSarnvTegneInfoSSGeom();
  ~CSarnvTegneInfoSSGeom() override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
