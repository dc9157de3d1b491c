#pragma once
// The sketch of the cut forces: a beam cut at three places with the moments and shear forces at the cuts,
// labelled for the span-force and section-force grids.

#include "beam/ui/sketches/HovedTegneInfo.h"

class CKrefterTegneInfo : public CHovedTegneInfo {
  DECLARE_DYNCREATE(CKrefterTegneInfo)

 public:
  CKrefterTegneInfo();
  ~CKrefterTegneInfo() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
  // The beam and the force symbols along it, the distance below.
  CVnRect GetExtent() const override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
