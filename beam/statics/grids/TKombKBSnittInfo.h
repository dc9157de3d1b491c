#pragma once
// The section results of one span for one combination (or the extremes at
// an index): one row per section point; grid column 0 the position, grid
// columns 1 to 8 the groups of the section's result record in pairs of
// shear and moment (largest moment: 2, 1; smallest moment: 5, 4; largest
// shear: 7, 8; smallest shear: 10, 11). Points whose shown flag is cleared
// are left out of printed tables by their list.

#include "beam/statics/grids/CombinationResultInfo.h"

class CTKombKBSnittInfo : public CCombinationResultInfo {
  DECLARE_DYNCREATE(CTKombKBSnittInfo)

 public:
  CTKombKBSnittInfo();
  ~CTKombKBSnittInfo() override;

  // Binds the section points of the span at the index.
  void SetSpan(CVnDataSource* root, int spanIndex, CVnRecord* combination, int extremesIndex);
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
};
