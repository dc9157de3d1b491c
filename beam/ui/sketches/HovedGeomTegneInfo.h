#pragma once
// The sketch of the main geometry: two supports with columns, a stepped beam, and the labels of the supports
// and spans grids.

#include "beam/ui/sketches/HovedTegneInfo.h"

class CHovedGeomTegneInfo : public CHovedTegneInfo {
  DECLARE_DYNCREATE(CHovedGeomTegneInfo)

 public:
  CHovedGeomTegneInfo();
  ~CHovedGeomTegneInfo() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
  // The beam and its columns, the support distance below and the width above.
  CVnRect GetExtent() const override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
