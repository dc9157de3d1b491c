#pragma once
// The utilisation diagram of bending less any tension (Utntm2) along the beam.

#include "beam/ui/results/MinMaxFigure.h"

class CMaxBoyningFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMaxBoyningFigure)

 public:
  static constexpr int kColumn = 7;
  static constexpr UINT kTitleId = 3308;

  // On a section point's result list (792 per ultimate combination, 1314
  // the maxima) at the row.
  CMaxBoyningFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row);
  ~CMaxBoyningFigure() override;
};
