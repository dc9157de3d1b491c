#pragma once
// The diagram of the largest and the smallest displacement (mm), labelled with the opposite sign.

#include "beam/ui/results/MinMaxFigure.h"

class CMinMaxForskyFigure : public CMinMaxFigure {
  DECLARE_DYNAMIC(CMinMaxForskyFigure)

 public:
  CMinMaxForskyFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row,
                      UINT titleId);
  ~CMinMaxForskyFigure() override;
};
