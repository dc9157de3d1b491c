#pragma once
// The timber choices per combination of the printout-contents dialog: the
// combination selections (list 1214), one row each; grid columns 0 and 1
// the combination's name and calculation type, 2 to 5 the selection's
// timber columns 6 to 9 (utilisation table, utilisation diagrams,
// lateral-torsional details, design strengths).

#include "framework/data/binding/VnSpreadInfo.h"

class CKalbrKombUtsInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKalbrKombUtsInfo)

 public:
  CKalbrKombUtsInfo();
  ~CKalbrKombUtsInfo() override;

  // Binds the combination selections of the root record's printout-contents
  // record.
  void Init(CVnDataSource* owner) override;
  // The combination for grid columns 0 and 1.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
};
