#pragma once
// The calculation settings as a one-row grid: info column 0 = automatic sizing.

#include "framework/data/binding/VnSpreadInfo.h"

class CPelmoBerInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CPelmoBerInfo)

 public:
  CPelmoBerInfo();
  ~CPelmoBerInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
