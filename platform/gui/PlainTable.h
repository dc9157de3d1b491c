#pragma once
// A plain table of texts on the toolkit's own table view and item model, with
// nothing of the spreadsheet control: no cell store, no attributes, no rows
// asked of an owner. Benchmarks hold the spreadsheet control's painting and
// scrolling against it, over the same rows in the same place.

#include <functional>
#include <string>

#include "platform/gui/Wnd.h"

class CPlainTable : public CWnd {
 public:
  // The text of a cell, 1-based.
  using CellText = std::function<std::string(int col, int row)>;

  // A table like a spreadsheet control, in the rectangle of the control's
  // parent: the same size, row and column counts, column widths, row height,
  // header sizes and font, showing the texts. FALSE when the window is no
  // spreadsheet control.
  BOOL CreateLike(CWnd* pSpreadSheet, const RECT& rect, UINT nID, CellText text);
  // The first row in view (1-based).
  int GetTopRow() const;
};
