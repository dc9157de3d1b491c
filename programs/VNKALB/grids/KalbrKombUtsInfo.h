#pragma once
// The grid description of the timber choices per combination in the
// printout-contents dialog: one row per combination choice (list 1214);
// grid columns 0 and 1 the combination's name and calculation type (read
// through the choice's combination), 2 to 5 the choice's columns 6 to 9
// (utilisation table, utilisation diagrams, details, design strengths).

#include "framework/data/binding/VnSpreadInfo.h"

class CKalbrKombUtsInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKalbrKombUtsInfo)

 public:
  static constexpr int kFirstChoiceColumn = 2;

  CKalbrKombUtsInfo();
  ~CKalbrKombUtsInfo() override;

  // Binds the combination choices of the root record's printout-contents
  // record.
  void Init(CVnDataSource* owner) override;
  // The combination for grid columns 0 and 1.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
};
