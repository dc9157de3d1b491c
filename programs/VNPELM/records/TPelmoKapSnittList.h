#pragma once
// The load cases of a cross-section document (list 135 of the member's
// section point). They copy and paste under "ZEBW Tamvolde Snittkrefter",
// name the load-case view and print the table "Lastvirkninger".

#include "framework/data/VnRecordList.h"

class CZebPrintFile;

class CTPelmoKapSnittList : public CVnRecordList {
  DECLARE_SERIAL(CTPelmoKapSnittList)

 public:
  static constexpr UINT kNoLoadCases = 1651;

  CTPelmoKapSnittList();
  ~CTPelmoKapSnittList() override;

  // 1651 when the list has no record, else 0.
  UINT CheckEmpty() const;
  // The input check of the load cases (CheckInput mode 26).
  BOOL CheckValid();

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  virtual void Print(CZebPrintFile* file);
};
