#pragma once
// The data destination of one column of a grid control: a window destination
// that writes its row into a changed cell before passing it on, so the grid
// knows which of its cells to show again. The grid registers one per bound
// column (row -1: the row is found from the record) and passes a temporary
// one, with the row of the cell it stores, as the sender of its edits.

#include "framework/data/binding/VnWndDestination.h"

class CVnSpreadDestination : public CVnWndDestination {
  DECLARE_DYNAMIC(CVnSpreadDestination)

 public:
  // The control column is the destination's key.
  CVnSpreadDestination(CMessageTarget* window, int controlColumn, int row)
      : CVnWndDestination(window, controlColumn), m_nRow(row) {}

  void OnCellChanged(CVnDataCell& cell) override;

  int m_nRow;
};
