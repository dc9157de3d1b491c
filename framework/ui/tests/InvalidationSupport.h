#pragma once
// What the programs' invalidation tests share: the ways the windows write a
// value (with the change flags each gives the edit), the result values a
// document holds, read before and after an edit, and the cells a window
// shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlColData.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/VnEdit.h"
#include "platform/gui/WindowImage.h"

namespace invalidation {

inline constexpr UINT kWriteData = 27446;  // the undo action "Skrive data"

// How the windows write a value: the grid's cells, the form's edits, check
// boxes and list combo boxes.
enum class Path { grid, edit, check, combo };

inline DWORD FlagsOf(Path path) {
  switch (path) {
    case Path::grid:
      return CSpreadControl::kStoreFlags;
    case Path::edit:
      return CVnEdit::kWriteFlags;
    case Path::check:
      return CCheckBox::kWriteFlags;
    case Path::combo:
      return CListComboBox::kWriteFlags;
  }
  return 0;
}

// What the result records hold: every result column's stored value, its
// text and its validity, in a fixed order.
struct Results {
  std::vector<double> stored;
  std::vector<std::string> shown;
  std::vector<bool> valid;

  void Add(CVnRecord* record, int column) {
    std::string text;
    record->GetColumnText(text, column, 0, 0);
    stored.push_back(record->GetFloat(column));
    shown.push_back(text);
    valid.push_back(record->IsColumnValid(column) != FALSE);
  }
};

// No edit zeroes a stored result or makes one non-finite: the same result
// records, each stored value as it was.
inline void ExpectStoredAsBefore(const Results& before, const Results& after) {
  ASSERT_EQ(after.stored.size(), before.stored.size()) << "the edit changed the result records";
  for (size_t i = 0; i < after.stored.size(); ++i) {
    EXPECT_TRUE(std::isfinite(after.stored[i])) << "result " << i;
    EXPECT_EQ(after.stored[i], before.stored[i]) << "result " << i << " changed by the edit";
  }
}

// One cell a window shows: where it is (the grid's or edit's id, column and
// row), the text on the screen, and whether a result stands behind it (its
// column has calculation flags, the flags it needs).
struct ShownCell {
  std::string where;
  std::string text;
  bool result = false;
  DWORD flags = 0;
};

// Every cell of the window's grids (header row and row-number column left
// out) and every bound edit, in the order of the window's children. A grid
// fills its rows as they come into sight: each one is scrolled through,
// row by row as the arrow keys go, and painted on the way.
inline void CollectShownCells(CWnd* window, std::vector<ShownCell>& cells) {
  for (CWnd* child = window ? window->GetWindow(GW_CHILD) : nullptr; child;
       child = child->GetWindow(GW_HWNDNEXT)) {
    const std::string id = std::to_string(child->GetDlgCtrlID());
    if (auto* grid = dynamic_cast<CSpreadControl*>(child)) {
      CVnSpreadInfo* info = grid->GetSpreadInfo();
      const int rows = grid->GetRowCount();
      const int cols = static_cast<int>(grid->GetMaxCols());
      for (int row = 1; info && row <= rows; ++row) {
        grid->GoToCell(1, row);
        CWindowImage painted;
        painted.Grab(grid);
        for (int col = 1; col <= cols; ++col) {
          CSpreadControlColData* data = grid->GetColumnData(col);
          if (!data) continue;
          const CVnDataCell cell = info->GetCell(data->m_nInfoColumn, row - 1);
          const DWORD flags = cell.GetRecord() ? cell.GetCalcFlags() : 0;
          cells.push_back({"grid " + id + " (" + std::to_string(col) + ", " + std::to_string(row) + ")",
                           grid->GetCellText(col, row), flags != 0, flags});
        }
      }
      if (rows > 0) grid->GoToCell(1, 1);
      continue;
    }
    if (auto* edit = dynamic_cast<CVnEdit*>(child)) {
      CVnControlSource* source = edit->GetControlSource();
      const CVnDataCell cell = source ? source->GetCell() : CVnDataCell();
      if (cell.GetRecord())
        cells.push_back({"edit " + id, edit->GetWindowText(), cell.GetCalcFlags() != 0, cell.GetCalcFlags()});
    }
    CollectShownCells(child, cells);
  }
}

inline std::vector<ShownCell> ShownCells(CWnd* window) {
  std::vector<ShownCell> cells;
  CollectShownCells(window, cells);
  return cells;
}

}  // namespace invalidation
