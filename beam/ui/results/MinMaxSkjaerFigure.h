#pragma once
// The diagram of the smallest and the largest shear force (kN), labelled as stored.

#include "beam/ui/results/MinMaxFigure.h"

class CMinMaxSkjaerFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMinMaxSkjaerFigure)

 public:
  CMinMaxSkjaerFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row,
                      UINT titleId);
  ~CMinMaxSkjaerFigure() override;
};
