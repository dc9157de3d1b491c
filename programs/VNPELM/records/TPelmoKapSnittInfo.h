#pragma once
// The load cases as a grid: rows = the section point's list 135; info 0..4 = N, Mz, My, Vz, Vy; info 5..7 =
// the capacity record's load-duration class, Leff/L and zg.

#include "framework/data/binding/VnSpreadInfo.h"

class CTPelmoKapSnittInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTPelmoKapSnittInfo)

 public:
  CTPelmoKapSnittInfo();
  ~CTPelmoKapSnittInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
