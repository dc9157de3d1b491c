#pragma once
// The grid description of the combination list: one row per combination,
// grid column 0 its name.

#include "framework/data/binding/VnSpreadInfo.h"

class CKombinasjonerKBListInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKombinasjonerKBListInfo)

 public:
  CKombinasjonerKBListInfo();
  ~CKombinasjonerKBListInfo() override;

  // Binds the combination list of the root record.
  void Init(CVnDataSource* owner) override;
};
