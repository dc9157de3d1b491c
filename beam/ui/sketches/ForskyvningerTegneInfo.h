#pragma once
// The sketch of the deflections: a span and its deflected line, with the largest and smallest deflection.

#include "beam/ui/sketches/HovedTegneInfo.h"

class CForskyvningerTegneInfo : public CHovedTegneInfo {
  DECLARE_DYNCREATE(CForskyvningerTegneInfo)

 public:
  CForskyvningerTegneInfo();
  ~CForskyvningerTegneInfo() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
  // The deflected beam and its two deflections.
  CVnRect GetExtent() const override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
