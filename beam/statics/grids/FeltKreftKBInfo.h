#pragma once
// The span section-force summaries of the report and the span-force view:
// one row per span; grid column 0 the span length (read-only), grid columns
// 1 to 7 columns 1 to 7 of the span's summary record of the combination, or
// of its extremes record at the index.

#include "beam/statics/grids/CombinationResultInfo.h"

class CFeltKreftKBInfo : public CCombinationResultInfo {
  DECLARE_DYNCREATE(CFeltKreftKBInfo)

 public:
  CFeltKreftKBInfo();
  ~CFeltKreftKBInfo() override;

  // Binds the span list of the root record; the combination's records for
  // the index -1, else the extremes records at the index.
  void SetCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex);
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
};
