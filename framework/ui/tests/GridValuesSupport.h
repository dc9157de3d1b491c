#pragma once
// What the records behind a grid's rows hold, read from the records, not
// from the screen, in a form that tells a value whole (a float or double
// with the fewest digits that read back as that same value: 2.04f prints
// "2.04", and two values print alike only when they are the same); and a grid's rows copied and pasted as a
// user does it: a row chosen by its row header or a cell by a click, Ctrl+C or Kopier from the grid's menu,
// the target chosen, Ctrl+V; and a cell's input given with the user's keys,
// and the edit a form field's input is typed into.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/controls/ComboEdit.h"
#include "framework/ui/controls/EditComboBox.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/forms/VnFormData.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"

namespace grid_values {

// What the record behind the cell (control column and row, 1-based) holds
// in its column; "-" without a record.
inline std::string Stored(CSpreadControl* grid, int col, int row) {
  CSpreadControlColData* data = grid->GetColumnData(col);
  CVnSpreadInfo* info = grid->GetSpreadInfo();
  if (!data || !info || data->m_nInfoColumn < 0) return "-";
  int column = -1;
  CVnRecord* record = info->GetRecord(data->m_nInfoColumn, row - 1, column);
  if (!record) return "-";
  char text[64];
  switch (record->GetColumnType(column)) {
    case CVnColInfo::kFloat:
      return std::string(text, std::to_chars(text, text + sizeof text, record->GetFloat(column)).ptr);
    case CVnColInfo::kDouble:
      return std::string(text, std::to_chars(text, text + sizeof text, record->GetDouble(column)).ptr);
    case CVnColInfo::kString:
      return record->GetString(column);
    case CVnColInfo::kPointer: {
      CVnRecord* target = record->GetPointer(column);
      CVnRecordList* list = target ? target->GetOwnerList() : nullptr;
      return "#" + std::to_string(list ? list->IndexOf(target) : -1);
    }
    default:
      return std::to_string(record->GetInt(column));
  }
}

// What the records behind a row hold, column by column.
inline std::vector<std::string> StoredRow(CSpreadControl* grid, int row) {
  std::vector<std::string> values;
  for (int col = 1; col <= static_cast<int>(grid->GetMaxCols()); ++col)
    values.push_back(Stored(grid, col, row));
  return values;
}

// What the records behind every row with a record hold.
inline std::vector<std::vector<std::string>> StoredRows(CSpreadControl* grid) {
  std::vector<std::vector<std::string>> rows;
  CVnSpreadInfo* info = grid->GetSpreadInfo();
  const int count = info && info->GetSource() ? info->GetSource()->GetRecordCount() : 0;
  for (int row = 1; row <= count; ++row) rows.push_back(StoredRow(grid, row));
  return rows;
}

// The texts the row shows.
inline std::vector<std::string> ShownRow(CSpreadControl* grid, int row) {
  std::vector<std::string> texts;
  for (int col = 1; col <= static_cast<int>(grid->GetMaxCols()); ++col)
    texts.push_back(grid->GetCellText(col, row));
  return texts;
}

// The cell (of the row's first column for its header) brought into view
// with the keys when the grid is scrolled away from it.
inline void BringIntoView(CSpreadControl* grid, int col, int row) {
  if (!IsSpreadCellWhollyInView(grid, std::max(col, 1), row))
    desktop_test::MoveWithKeys(grid, std::max(col, 1), row);
}

// A click on the cell away from a list's arrow; column 0 is the row's
// header, which selects the row.
inline void Click(CSpreadControl* grid, int col, int row) {
  BringIntoView(grid, col, row);
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
  SimulateClick(grid, col == 0 ? cell.CenterPoint() : CPoint(cell.left + 4, cell.CenterPoint().y));
  ProcessPendingEvents();
}

inline void Ctrl(UINT key) {
  SimulateKey(key, kSimControl);
  ProcessPendingEvents();
}

// The row chosen by its header and copied with Ctrl+C.
inline void CopyRow(CSpreadControl* grid, int row) {
  Click(grid, 0, row);
  Ctrl('C');
}

// The cell copied with Kopier from its right-click menu.
inline void CopyCellFromMenu(CSpreadControl* grid, int col, int row) {
  bool chosen = false;
  BringIntoView(grid, col, row);
  context_menu_test::RightClick(context_menu_test::ClickCell(grid, col, row), "Kopier", &chosen);
  EXPECT_TRUE(chosen) << "Kopier in the menu of cell " << col << "," << row;
}

// Ctrl+V with the target chosen: a row's header (column 0) or a cell.
inline void PasteAt(CSpreadControl* grid, int col, int row) {
  Click(grid, col, row);
  Ctrl('V');
}

// How the user ends (or makes) his input in a cell.
enum class Keyed {
  kEnter,          // the cell clicked, the text typed, Enter
  kTab,            // the same, ended with Tab
  kF2SelectAll,    // the cell clicked, F2, Ctrl+A, the text typed, Enter
  kPaste,          // the text on the clipboard, the cell clicked, Ctrl+V
  kEnteredOnly,    // the cell clicked, F2, Enter: nothing typed
  kClickedAndLeft  // the cell clicked, then Tab: nothing typed
};

inline void Press(UINT key, UINT modifiers = 0) {
  SimulateKey(key, modifiers);
  ProcessPendingEvents();
}

// The text given to the cell (control column and row, 1-based) by the
// user's keys, as the way says.
inline void Input(CSpreadControl* grid, int col, int row, const std::string& text, Keyed by) {
  if (by == Keyed::kPaste) {
    ASSERT_TRUE(SetClipboardText(text));
  }
  Click(grid, col, row);
  ASSERT_EQ(grid->GetActiveCol(), col);
  ASSERT_EQ(grid->GetActiveRow(), row);
  switch (by) {
    case Keyed::kEnter:
    case Keyed::kTab:
      SimulateText(text);
      Press(by == Keyed::kEnter ? VK_RETURN : VK_TAB);
      break;
    case Keyed::kF2SelectAll:
      Press(VK_F2);
      Press('A', kSimControl);
      SimulateText(text);
      Press(VK_RETURN);
      break;
    case Keyed::kPaste:
      Ctrl('V');
      break;
    case Keyed::kEnteredOnly:
      Press(VK_F2);
      Press(VK_RETURN);
      break;
    case Keyed::kClickedAndLeft:
      Press(VK_TAB);
      break;
  }
}

// The edit the user types the form's field into: the field, or the edit of
// an editable list; none for another control.
inline CVnEdit* FormEdit(const CVnFormData& form, int field) {
  CWnd* control = form.FindControl(field);
  if (auto* combo = dynamic_cast<CEditComboBox*>(control)) return combo->GetComboEdit();
  return dynamic_cast<CVnEdit*>(control);
}

}  // namespace grid_values
