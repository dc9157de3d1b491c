#pragma once
// The utilisation diagram of compression and bending (Utncm) along the beam.

#include "beam/ui/results/MinMaxFigure.h"

class CMaxTrykkBoyningFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMaxTrykkBoyningFigure)

 public:
  static constexpr int kColumn = 8;
  static constexpr UINT kTitleId = 3312;

  // On a section point's result list (792 per ultimate combination, 1314
  // the maxima) at the row.
  CMaxTrykkBoyningFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row);
  ~CMaxTrykkBoyningFigure() override;
};
