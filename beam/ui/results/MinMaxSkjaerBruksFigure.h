#pragma once
// The shear diagram with the title "Skjær fra bruksgrensekombinasjoner": the serviceability
// extremes.

#include "beam/ui/results/MinMaxSkjaerFigure.h"

class CMinMaxSkjaerBruksFigure : public CMinMaxSkjaerFigure {
  DECLARE_DYNAMIC(CMinMaxSkjaerBruksFigure)

 public:
  static constexpr UINT kTitleId = 1844;

  CMinMaxSkjaerBruksFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row);
  ~CMinMaxSkjaerBruksFigure() override;
};
