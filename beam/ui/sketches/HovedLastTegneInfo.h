#pragma once
// The sketch of the loads: a span on two supports with a trapezoidal and a point load, and the labels of the
// single-load grid.

#include "beam/ui/sketches/HovedTegneInfo.h"

class CHovedLastTegneInfo : public CHovedTegneInfo {
  DECLARE_DYNCREATE(CHovedLastTegneInfo)

 public:
  CHovedLastTegneInfo();
  ~CHovedLastTegneInfo() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
  // The loaded beam and its load, with the load arrow on top.
  CVnRect GetExtent() const override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
