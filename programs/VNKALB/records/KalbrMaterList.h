#pragma once
// The timber material list of the timber beam (list 114).

#include "timber/material/TreMaterVnList.h"

class CKalbrMaterList : public CTreMaterVnList {
  DECLARE_SERIAL(CKalbrMaterList)

 public:
  CKalbrMaterList();
  ~CKalbrMaterList() override;

  // Link 0: the timber material form with the graphic input below and the
  // material clipboard format.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The silent timber table check of the run record (1 while it passes).
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // The material as a group titled "Materialdata": type, class, climate
  // class, GammaM, the characteristic values and, for sawn and Nordic
  // timber, kls and the mean density (Gamma2 is not printed).
  void Print(CZebPrintFile* file) override;
};
