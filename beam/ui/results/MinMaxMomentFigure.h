#pragma once
// The diagram of the largest and the smallest moment (kNm), labelled with the opposite sign.

#include "beam/ui/results/MinMaxFigure.h"

class CMinMaxMomentFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMinMaxMomentFigure)

 public:
  CMinMaxMomentFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row,
                      UINT titleId);
  ~CMinMaxMomentFigure() override;
};
