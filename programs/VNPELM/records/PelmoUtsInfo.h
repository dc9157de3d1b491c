#pragma once
// The printout contents as a one-row grid: info columns 0..6 = the seven switches.

#include "framework/data/binding/VnSpreadInfo.h"

class CPelmoUtsInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CPelmoUtsInfo)

 public:
  CPelmoUtsInfo();
  ~CPelmoUtsInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
