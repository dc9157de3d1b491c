#pragma once
// The utilisation diagram of shear (Utnv) along the beam.

#include "beam/ui/results/MinMaxFigure.h"

class CMaxSkjaerFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMaxSkjaerFigure)

 public:
  static constexpr int kColumn = 9;
  static constexpr UINT kTitleId = 3316;

  // On a section point's result list (792 per ultimate combination, 1314
  // the maxima) at the row.
  CMaxSkjaerFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row);
  ~CMaxSkjaerFigure() override;
};
