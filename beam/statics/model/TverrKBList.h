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

  // The table of the section results of the span at the index for the
  // combination (index -1) or the extremes at the index, under the span's
  // heading; every table after the first leaves out the explanations. The
  // first-table flag is cleared.
  virtual void PrintSectionResults(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                   int spanIndex, BOOL& firstTable);
};
