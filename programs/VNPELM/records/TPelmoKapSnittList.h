#pragma once
// The load cases of a cross-section document (list 135 of the member's
// section point). They copy and paste under "ZEBW Tamvolde Snittkrefter",
// name the load-case view and print the table "Lastvirkninger".

#include "framework/data/VnRecordList.h"

class CZebPrintFile;

class CTPelmoKapSnittList : public CVnRecordList {
  DECLARE_SERIAL(CTPelmoKapSnittList)

 public:
  // The most cases a paste takes.
  static constexpr int kMaxPastedCases = 10000;

  CTPelmoKapSnittList();
  ~CTPelmoKapSnittList() override;

  // 1651 when the list has no record, else 0.
  UINT CheckEmpty() const;
  // The input check of the load cases (CheckInput mode 26).
  BOOL CheckValid();

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // The record stream of the load cases' grid description.
  CVnClipDataPtr CreateCopyData() override;
  // The cases of the stream in place of the list's, as one undo step; a
  // damaged stream shows the paste failure and changes nothing.
  void PasteData(COleDataObject* data) override;
  virtual void Print(CZebPrintFile* file);
};
