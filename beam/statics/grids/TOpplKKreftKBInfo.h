#pragma once
// The support forces of the report and the support-force view: one row per
// support; grid columns 0 to 11 show fields 11, 14, 15, 16, 19, 20, 2, 4, 5,
// 7, 9 and 10 of the support's force record of the combination, or of its
// extremes record at the index (largest and smallest force, then the groups
// of the smallest and largest shown moment, each with the column moments
// below and above).

#include "beam/statics/grids/CombinationResultInfo.h"

class CTOpplKKreftKBInfo : public CCombinationResultInfo {
  DECLARE_DYNCREATE(CTOpplKKreftKBInfo)

 public:
  CTOpplKKreftKBInfo();
  ~CTOpplKKreftKBInfo() override;

  // Binds the support list of the root record; the combination's records
  // for the index -1, else the extremes records at the index.
  void SetCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex);
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
};
