#pragma once
// The grid description of one timber column support: grid columns 0-5 are
// its columns 0-5 (id, column type, Ls, Is, ks, Es).

#include "beam/statics/grids/SoylOpplVnInfo.h"

class CSoylOpplKlbInfo : public CSoylOpplVnInfo {
  DECLARE_DYNCREATE(CSoylOpplKlbInfo)

 public:
  CSoylOpplKlbInfo();
  ~CSoylOpplKlbInfo() override;

  // Binds the column record; the first time, grid columns 0 to 5.
  void BindColumns(CVnDataSource* root, CVnRecord* column) override;
};
