#pragma once
// The grid description of the timber part of the printout-contents dialog:
// grid column 0 is column 18 of the document's printout-contents record
// (the first record of list 1212), whether the largest utilisations are
// printed.

#include "framework/data/binding/VnSpreadInfo.h"

class CKalbrUtsInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKalbrUtsInfo)

 public:
  CKalbrUtsInfo();
  ~CKalbrUtsInfo() override;

  // Binds the printout-contents record of the root record.
  void Init(CVnDataSource* owner) override;
};
