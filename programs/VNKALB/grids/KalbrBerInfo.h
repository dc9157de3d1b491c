#pragma once
// The grid description of the timber beam's calculation record: the beam's
// two switches, then grid column 2 = the timber design (column 2) and grid
// column 3 = automatic sizing (column 3).

#include "beam/statics/grids/LodvBerInfo.h"

class CKalbrBerInfo : public CLodvBerInfo {
  DECLARE_DYNCREATE(CKalbrBerInfo)

 public:
  CKalbrBerInfo();
  ~CKalbrBerInfo() override;

  void Init(CVnDataSource* owner) override;
};
