#pragma once
// The grid description of the beam material: the first record of the
// material list, grid column 0 = modulus of elasticity (column 1), grid
// column 1 = density (column 2).

#include "framework/data/binding/VnSpreadInfo.h"

class CGenMatKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CGenMatKBInfo)

 public:
  CGenMatKBInfo();
  ~CGenMatKBInfo() override;

  // Binds the first material of the root record (none when there is none).
  void Init(CVnDataSource* owner) override;
};
