#pragma once
// The material as a one-row grid: info 0..15 = material columns 3..18, and for sawn and Nordic timber 16 =
// kls and 17 = mean density.

#include "framework/data/binding/VnSpreadInfo.h"

class CPelmoMatInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CPelmoMatInfo)

 public:
  CPelmoMatInfo();
  ~CPelmoMatInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
