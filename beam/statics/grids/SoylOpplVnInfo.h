#pragma once
// The grid description of one column record: grid columns 0 to 9 show
// record columns 0 to 9.

#include "framework/data/binding/VnSpreadInfo.h"

class CSoylOpplVnInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CSoylOpplVnInfo)

 public:
  CSoylOpplVnInfo();
  ~CSoylOpplVnInfo() override;

  // Binds the column record; the first time, grid columns 0 to 9.
  virtual void BindColumns(CVnDataSource* root, CVnRecord* column);
  // Binds the column at the index of the column list.
  virtual void BindColumnAt(CVnDataSource* root, int index);
};
