#pragma once
// The load cases as a grid: rows = the section point's list 135; info 0..4 = N, Mz, My, Vz, Vy; info 5..7 =
// the capacity record's load-duration class, Leff/L and zg (through the case's column 8; the member's
// capacity list is their other source, so that a change of them is told to every grid that shows them).

#include "framework/data/binding/VnSpreadInfo.h"

class CTPelmoKapSnittInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CTPelmoKapSnittInfo)

 public:
  CTPelmoKapSnittInfo();
  ~CTPelmoKapSnittInfo() override;

  // Binds the description to the document of the owner (the root record).
  void Init(CVnDataSource* owner) override;
};
