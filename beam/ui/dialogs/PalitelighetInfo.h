#pragma once
// The grid description of the model's reliability class: the root record,
// column 0 its int field 15.

#include "framework/data/binding/VnSpreadInfo.h"

class CPalitelighetInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CPalitelighetInfo)

 public:
  CPalitelighetInfo();
  ~CPalitelighetInfo() override;

  // Binds the root record itself.
  void Init(CVnDataSource* owner) override;
};
