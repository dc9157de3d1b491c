#pragma once
// The grid description of the calculation record (the first record of list
// 1211): grid column 0 = calculate the statics (column 0), grid column 1 =
// calculate the deflections (column 1). The calculation dialog binds its two
// check boxes through it.

#include "framework/data/binding/VnSpreadInfo.h"

class CLodvBerInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CLodvBerInfo)

 public:
  CLodvBerInfo();
  ~CLodvBerInfo() override;

  // Binds the calculation record of the root record (none when there is
  // none).
  void Init(CVnDataSource* owner) override;
};
