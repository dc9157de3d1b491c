#pragma once
// The moment diagram with the title "Moment fra bruksgrensekombinasjoner": the serviceability
// extremes.

#include "beam/ui/results/MinMaxMomentFigure.h"

class CMinMaxMomentBruksFigure : public CMinMaxMomentFigure {
  DECLARE_DYNAMIC(CMinMaxMomentBruksFigure)

 public:
  static constexpr UINT kTitleId = 1843;

  CMinMaxMomentBruksFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row);
  ~CMinMaxMomentBruksFigure() override;
};
