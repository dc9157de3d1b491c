#pragma once
// The utilisation diagram of tension and bending (Utntm) along the beam.

#include "beam/ui/results/MinMaxFigure.h"

class CMaxStrekkBoyningFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMaxStrekkBoyningFigure)

 public:
  static constexpr int kColumn = 6;
  static constexpr UINT kTitleId = 3304;

  // On a section point's result list (792 per ultimate combination, 1314
  // the maxima) at the row.
  CMaxStrekkBoyningFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row);
  ~CMaxStrekkBoyningFigure() override;
};
