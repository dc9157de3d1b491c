#pragma once
// The grid description of one combination: one row; grid column 0 the
// calculation type (column 0), grid column 1 the name (column 1).

#include "framework/data/binding/VnSpreadInfo.h"

class CKombKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKombKBInfo)

 public:
  CKombKBInfo();
  ~CKombKBInfo() override;

  // Binds the first combination of the root record.
  void Init(CVnDataSource* owner) override;

  // Binds the combination; the first time, the two grid columns.
  virtual void BindCombination(CVnRecord* combination);
  // Binds the combination at the index of the combination list.
  virtual void BindCombinationAt(CVnDataSource* root, int index);
  // TRUE when the bound combination still has the name's default text.
  virtual BOOL IsNameUnchanged();
};
