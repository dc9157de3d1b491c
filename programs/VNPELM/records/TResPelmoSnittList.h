#pragma once
// The member's results of a cross-section document (list 793): its view
// links open the utilisation summary (0), the details (1) and the design
// strengths (2); it prints the three result tables.

#include "framework/data/VnRecordList.h"

class CZebPrintFile;

class CTResPelmoSnittList : public CVnRecordList {
  DECLARE_SERIAL(CTResPelmoSnittList)

 public:
  CTResPelmoSnittList();
  ~CTResPelmoSnittList() override;

  // The results check (CheckInput mode 29): FALSE, with 1652, while the
  // document's results are not valid.
  BOOL CheckValid();

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The three result tables; the details and strengths print the heading
  // "Resultater" first while the heading is pending, and clear it.
  void PrintSummary(CZebPrintFile* file, BOOL& headingPending);
  void PrintDetails(CZebPrintFile* file, BOOL& headingPending);
  void PrintStrengths(CZebPrintFile* file, BOOL& headingPending);
  // In place of the tables while the results are not valid: the title
  // "Resultater" as the utilisation table writes it, and below it, on a line
  // of its own, 1652 "Resultatene er ugyldige.", so that no table of stale or
  // cleared values stands in the report.
  void PrintInvalid(CZebPrintFile* file);
};
