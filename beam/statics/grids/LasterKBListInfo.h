#pragma once
// The grid description of the load-case list: one row per load case, grid
// column 0 its name.

#include "framework/data/binding/VnSpreadInfo.h"

class CLasterKBListInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CLasterKBListInfo)

 public:
  CLasterKBListInfo();
  ~CLasterKBListInfo() override;

  // Binds the load-case list of the root record.
  void Init(CVnDataSource* owner) override;
};
