#pragma once
// The section points of one span (data id 113 of the span), by position.
// Grids and printed tables over it leave out the points whose shown flag is
// cleared; the points keep their results.

#include "framework/data/VnRecordList.h"

class CZebPrintFile;

class CTverrKBList : public CVnRecordList {
  DECLARE_SERIAL(CTverrKBList)

 public:
  CTverrKBList();
  ~CTverrKBList() override;

  BOOL IncludeTableRow(int row, CVnSpreadInfo* info) override;
};
