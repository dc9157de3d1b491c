#pragma once
// The geometry as a one-row grid: the chosen section's name (info 0), and the member's L (3), buckling about
// y with Lky (4, 5), about z with Lkz (6, 7) and the lateral-torsional check with Llt (8, 9).

#include "framework/data/binding/VnSpreadInfo.h"

class CTreGeomVnInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTreGeomVnInfo)

 public:
  CTreGeomVnInfo();
  ~CTreGeomVnInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
