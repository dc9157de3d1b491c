#pragma once
// The list variant of the grid, for pick lists: it tells its owner of the
// rows entered and left (0x8020, 0x8021) and of every cell it shows (0x8036).

#include "framework/ui/SpreadControl.h"

class CListSpreadControl : public CSpreadControl {
  DECLARE_DYNCREATE(CListSpreadControl)

 public:
  CListSpreadControl();

  // The grid's defaults, then 116 = 0 and no grid lines.
  void InitGrid() override;
  void OnCellShown(int col, int row, CVnDataCell& cell) override;

 protected:
  BOOL OnLeaveCell(int col, int row, int newCol, int newRow) override;
  void OnEnterRowEvent(int row) override;
  void OnLeaveRowEvent(int row) override;
};
