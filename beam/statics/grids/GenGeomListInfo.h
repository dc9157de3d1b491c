#pragma once
// The grid description of the cross-section geometry list: grid column 0 the
// name, grid column 1 the kind (locked). A row inserted through it gets the
// kind the beam offers (the generic beam: kind 0 without asking).

#include "framework/data/binding/VnSpreadInfo.h"

class CGenGeomListInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CGenGeomListInfo)

 public:
  CGenGeomListInfo();
  ~CGenGeomListInfo() override;

  // Binds the geometry list of the root record.
  void Init(CVnDataSource* owner) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
  // Chooses the kind of the new geometry first; FALSE (nothing inserted)
  // when the user cancels the choice.
  BOOL InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) override;
  // TRUE while the first row's name is still the default name (string 1871).
  BOOL IsNameUnchanged();
};
