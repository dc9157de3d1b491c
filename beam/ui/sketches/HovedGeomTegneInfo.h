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
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
