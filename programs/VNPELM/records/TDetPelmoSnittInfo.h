#pragma once
// The result details as a grid: rows = list 791; info 1..4 = UtnNy, UtnNz, UtnMy, UtnMz; 5, 7, 9 = the
// slendernesses about y, z and of lateral-torsional buckling; 6, 8, 10 = ky, kz, kLT.

#include "framework/data/binding/VnSpreadInfo.h"

class CTDetPelmoSnittInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTDetPelmoSnittInfo)

 public:
  CTDetPelmoSnittInfo();
  ~CTDetPelmoSnittInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
