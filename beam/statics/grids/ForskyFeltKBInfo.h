#pragma once
// The span displacements of the report and the displacement view: one row
// per span; grid columns 0, 1, 2 show columns 2, 3, 1 of the span's
// displacement summary of the combination (loads in full, smallest,
// largest), or of the summary over all serviceability combinations.

#include "framework/data/binding/VnSpreadInfo.h"

class CForskyFeltKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CForskyFeltKBInfo)

 public:
  CForskyFeltKBInfo();
  ~CForskyFeltKBInfo() override;

  // Binds the span list of the root record to the combination's summaries
  // (none: the summary over all; the extremes index is not needed).
  void SetCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex);
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;

 private:
  CVnRecord* m_pCombination = nullptr;
};
