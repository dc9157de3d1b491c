#pragma once
// The sketch of a support: the beam on a column with the support force N and the column moment M.

#include "beam/ui/sketches/HovedTegneInfo.h"

class COpplKrefterTegneInfo : public CHovedTegneInfo {
  DECLARE_DYNCREATE(COpplKrefterTegneInfo)

 public:
  COpplKrefterTegneInfo();
  ~COpplKrefterTegneInfo() override;

  void DrawSketch(CVnDrawing* pDrawing, float x0, float y0) override;
  // The column, the beam on it and the force symbols.
  CVnRect GetExtent() const override;
  void DrawLabels(CVnDrawing* pDrawing, float x0, float y0) override;
};
