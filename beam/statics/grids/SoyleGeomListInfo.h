#pragma once
// The grid description of the column list: one grid column, the name.

#include "framework/data/binding/VnSpreadInfo.h"

class CSoyleGeomListInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CSoyleGeomListInfo)

 public:
  CSoyleGeomListInfo();
  ~CSoyleGeomListInfo() override;

  // Binds the column list of the root record.
  void Init(CVnDataSource* owner) override;
  // TRUE while the name of the first row is still the default name (string
  // 1870): a new column has not been named yet.
  BOOL IsNameUnchanged();
};
