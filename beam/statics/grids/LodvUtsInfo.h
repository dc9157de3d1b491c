#pragma once
// The grid description of the print-contents dialog's report choices: the
// print-contents record (the first record of list 1212), grid columns 0 to
// 17 its columns 0 to 17, grid column 18 + i the selection of span i's
// section table under the ultimate extremes (column 0 of its span row).

#include "framework/data/binding/VnSpreadInfo.h"

class CLodvUtsInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CLodvUtsInfo)

 public:
  static constexpr int kFirstSpanColumn = 18;

  CLodvUtsInfo();
  ~CLodvUtsInfo() override;

  // Binds the print-contents record of the root record.
  void Init(CVnDataSource* owner) override;
};
