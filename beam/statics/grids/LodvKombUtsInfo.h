#pragma once
// The grid description of the print-contents dialog's combination choices:
// the combination selections (list 1214), one row each; grid column 0 the
// combination's name and 1 its calculation type (read through the
// selection's combination), 2 to 6 the selection's columns 1 to 5, 7 + i
// the selection of span i for that combination.

#include "framework/data/binding/VnSpreadInfo.h"

class CLodvKombUtsInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CLodvKombUtsInfo)

 public:
  static constexpr int kFirstSpanColumn = 7;

  CLodvKombUtsInfo();
  ~CLodvKombUtsInfo() override;

  // Binds the combination selections of the root record's print-contents
  // record.
  void Init(CVnDataSource* owner) override;
  // The combination for grid columns 0 and 1, the span row for 7 + i.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
};
