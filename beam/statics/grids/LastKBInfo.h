#pragma once
// The grid description of one load case: one row; grid column 0 the name
// (column 2), grid column 1 the load-duration class (column 3).

#include "framework/data/binding/VnSpreadInfo.h"

class CLastKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CLastKBInfo)

 public:
  CLastKBInfo();
  ~CLastKBInfo() override;

  // Binds the first load case of the root record.
  void Init(CVnDataSource* owner) override;

  // Binds the load case; the first time, the two grid columns.
  virtual void BindLoadCase(CVnRecord* loadCase);
  // Binds the load case at the index of the load-case list.
  virtual void BindLoadCaseAt(CVnDataSource* root, int index);
  // TRUE when the bound case still has the name's default text: the view
  // then selects the whole name for typing.
  virtual BOOL IsNameUnchanged();
};
