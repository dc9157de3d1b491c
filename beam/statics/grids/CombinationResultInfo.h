#pragma once
// The base of the read-only result tables of one combination, or of the
// extremes records at an index: the row objects are the records the rows'
// elements keep for the combination (index -1) or the extremes records at
// the index.

#include "framework/data/binding/VnSpreadInfo.h"

class CCombinationResultInfo : public CVnSpreadInfo {
  DECLARE_DYNAMIC(CCombinationResultInfo)

 public:
  ~CCombinationResultInfo() override;

  // Every cell is read-only.
  BOOL IsCellLocked(int gridColumn, int row) override;

 protected:
  CCombinationResultInfo();

  // Binds the root record and keeps the combination and the extremes index.
  void BindCombination(CVnDataSource* root, CVnRecord* combination, int extremesIndex);

  CVnRecord* m_pCombination = nullptr;
  int m_nIndex = -1;
};
