#pragma once
// The material list of a cross-section document (list 114, one record). It
// copies and pastes its material under "ZEBW Tamvolde Materialdata", names
// the material's view and prints the material's table.

#include "timber/material/TreMaterVnList.h"

class CPelmMaterList : public CTreMaterVnList {
  DECLARE_SERIAL(CPelmMaterList)

 public:
  CPelmMaterList();
  ~CPelmMaterList() override;

  // The input check of the material (CheckInput mode 11).
  BOOL CheckValid();

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The label-and-value table "Materialdata".
  void Print(CZebPrintFile* file) override;
};
