#pragma once
// The grid description of the combination generation: the load-case list,
// column 0 the name, 1 the load category, 2 the dominant flag.

#include "framework/data/binding/VnSpreadInfo.h"

class CKombGenererInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKombGenererInfo)

 public:
  CKombGenererInfo();
  ~CKombGenererInfo() override;

  // Binds the root record's load-case list.
  void Init(CVnDataSource* owner) override;
};
