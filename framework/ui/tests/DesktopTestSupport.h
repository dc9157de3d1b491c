#pragma once
// What the tests that try a program on a real desktop (suites named
// "Desktop...", run by scripts/tests/with-desktop: an X server with a window
// manager, every click and key sent through the server) do in a document
// window: walk its data tree item by item as a user clicks it, find the
// grids the item shows, and try every list cell's arrow and every row of a
// list that opens its record.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadDispatch.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/View.h"

namespace desktop_test {

// A desktop suite runs only where its input goes through a real desktop; it
// fails where that input was asked for (QV_DESKTOP_INPUT=1) and cannot be
// given, and is skipped where it was not asked for (offscreen).
#define QV_REQUIRE_DESKTOP()                                                                            \
  do {                                                                                                  \
    if (!SimulatesDesktopInput()) {                                                                     \
      if (const std::string missing = MissingDesktopInput(); !missing.empty()) GTEST_FAIL() << missing; \
      GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop, QV_DESKTOP_INPUT=1)";   \
    }                                                                                                   \
  } while (false)

// Every item of the window's data tree, depth first (the tree's own order);
// of a long list (a profile table's), its first few.
inline std::vector<CTreeItemRef> TreeItems(C3WaySplitterFrame* frame, int listed = 1000) {
  std::vector<CTreeItemRef> items;
  CTreeViewEx* tree = frame ? frame->GetTreeView() : nullptr;
  if (!tree) return items;
  for (CTreeItemRef root = tree->GetRootItemRef(); !root.IsNull(); root = root.GetNextSibling()) {
    items.push_back(root);
    AppendItemsBelow(root, listed, items);
  }
  return items;
}

// The texts of the items, for finding an item again after the tree was
// built anew.
inline std::vector<std::string> TreeItemTexts(C3WaySplitterFrame* frame, int listed = 1000) {
  std::vector<std::string> texts;
  for (const CTreeItemRef& item : TreeItems(frame, listed)) texts.push_back(item.GetText());
  return texts;
}

// A click on the label of the first item of the tree with the text (its
// nth, counted from 0, when several have it); false when there is none.
inline bool ClickTreeItem(C3WaySplitterFrame* frame, const std::string& text, int nth = 0) {
  CTreeViewEx* tree = frame ? frame->GetTreeView() : nullptr;
  if (!tree) return false;
  for (const CTreeItemRef& item : TreeItems(frame)) {
    if (item.GetText() != text || nth-- > 0) continue;
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    if (!tree->GetItemRect(item.GetHandle(), &rect, TRUE)) return false;
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
    return true;
  }
  return false;
}

// The grids shown in the window, its children's included.
inline std::vector<CSpreadControl*> GridsIn(CWnd* window) {
  std::vector<CSpreadControl*> grids;
  if (!window) return grids;
  for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    if (!child->IsWindowVisible()) continue;
    if (auto* grid = dynamic_cast<CSpreadControl*>(child)) grids.push_back(grid);
    for (CSpreadControl* inner : GridsIn(child)) grids.push_back(inner);
  }
  return grids;
}

// The grid's active cell moved to the cell with the keys (from its first
// cell), which scrolls it into view.
inline void MoveWithKeys(CSpreadControl* grid, int col, int row) {
  grid->SetFocus();
  SimulateKey(VK_HOME, kSimControl);
  for (int c = 1; c < col; ++c) SimulateKey(VK_RIGHT);
  for (int r = 1; r < row; ++r) SimulateKey(VK_DOWN);
  ProcessPendingEvents();
}

// A click on the cell away from its arrow, the cell brought into view with
// the keys when it is scrolled out of sight; whether it became the active
// cell.
inline bool ClickCellText(CSpreadControl* grid, int col, int row) {
  CRect cell;
  if (!GetSpreadCellRect(grid, col, row, &cell)) {
    MoveWithKeys(grid, col, row);
    if (!GetSpreadCellRect(grid, col, row, &cell)) return false;
  }
  SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
  ProcessPendingEvents();
  return grid->GetActiveCol() == col && grid->GetActiveRow() == row;
}

// Closes what a try left open: the open list or menu, then the cell's
// editor.
inline void CloseOpenPopups() {
  for (int i = 0; i < 3 && !GetOpenPopupItems().empty(); ++i) {
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
  }
}

// Whether the record locks the cell: the grid locks a cell the record
// refuses input in when the cell becomes the active one (and shows it grey).
inline bool LockedWhenActive(CSpreadControl* grid, int col, int row) {
  if (!ClickCellText(grid, col, row)) return false;
  const long oldCol = grid->GetCol(), oldRow = grid->GetRow();
  grid->SetCol(col);
  grid->SetRow(row);
  const bool locked = grid->GetLock();
  grid->SetCol(oldCol);
  grid->SetRow(oldRow);
  SimulateKey(VK_ESCAPE);
  ProcessPendingEvents();
  return locked;
}

// One click on the arrow of a list cell, clicked from another cell of the
// grid (a cell that shows only in part is first scrolled into view with the
// keys, which makes it the active cell): an empty text when its list opened
// with items, else what went wrong.
inline std::string TryListArrow(CSpreadControl* grid, int col, int row) {
  const int fromCol = col == 1 ? 2 : 1;
  if (fromCol <= grid->GetMaxCols()) ClickCellText(grid, fromCol, row);
  if (!IsSpreadCellWhollyInView(grid, col, row)) MoveWithKeys(grid, col, row);
  CRect cell;
  if (!IsSpreadCellWhollyInView(grid, col, row) || !GetSpreadCellRect(grid, col, row, &cell))
    return "the cell cannot be brought into view";
  SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
  const bool opened = ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 3000);
  CloseOpenPopups();
  SimulateKey(VK_ESCAPE);
  ProcessPendingEvents();
  return opened ? std::string() : "one click on its arrow opened no list";
}

// Whether the cell is a list cell the user can open: a list with items, not
// locked.
inline bool IsOpenListCell(CSpreadControl* grid, int col, int row) {
  const long oldCol = grid->GetCol(), oldRow = grid->GetRow();
  grid->SetCol(col);
  grid->SetRow(row);
  const bool list = grid->GetCellType() == SSC_COMBOBOX && !grid->GetLock() && grid->GetListCount() > 0;
  grid->SetCol(oldCol);
  grid->SetRow(oldRow);
  return list;
}

// Every list cell of every grid the window shows for each item of its data
// tree, in the first row and in the grid's last row (the empty row where a
// new record begins, where the grid has one), tried with one click on its
// arrow: a line for each that did not open ("<tree item>: <column> row
// <n>: <what went wrong>"); the cells tried in tried ("<tree item>: <column>
// row <n>").
inline std::vector<std::string> ListCellsNotOpeningOnOneClick(C3WaySplitterFrame* frame,
                                                              std::vector<std::string>& tried) {
  std::vector<std::string> faults;
  tried.clear();
  const std::vector<std::string> texts = TreeItemTexts(frame);
  std::vector<std::string> seen;
  for (const std::string& text : texts) {
    const int nth = static_cast<int>(std::count(seen.begin(), seen.end(), text));
    seen.push_back(text);
    if (!ClickTreeItem(frame, text, nth)) continue;
    for (CSpreadControl* grid : GridsIn(frame->GetTopView())) {
      const int rows = static_cast<int>(grid->GetMaxRows());
      const int cols = static_cast<int>(grid->GetMaxCols());
      std::vector<int> tryRows = {1};
      if (rows > 1) tryRows.push_back(rows);
      for (int row : tryRows) {
        for (int col = 1; col <= cols; ++col) {
          if (row > rows || !IsOpenListCell(grid, col, row) || LockedWhenActive(grid, col, row)) continue;
          const std::string cell = text + ": " + grid->GetCellText(col, 0) + " row " + std::to_string(row);
          tried.push_back(cell);
          const std::string fault = TryListArrow(grid, col, row);
          if (!fault.empty()) faults.push_back(cell + ": " + fault);
        }
      }
    }
  }
  return faults;
}

// The text of the data tree's selected item.
inline std::string SelectedTreeItem(C3WaySplitterFrame* frame) {
  CTreeViewEx* tree = frame ? frame->GetTreeView() : nullptr;
  CTreeItemRef selected = tree ? tree->GetSelectedItemRef() : CTreeItemRef();
  return selected.GetText();
}

// The names of the items enabled in a grid's menu, for a message.
inline std::string ItemList(const std::set<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
  return "{" + list + "}";
}

// A right click on a row's first cell while another row's is active (the
// grid found anew by grid()): the menu opens with the row clicked current
// and its items in the states they have when the row's own cell was active
// (a test's responder reads them). An empty text when so, else what went
// wrong.
inline std::string RowMenuFromAnotherRow(const std::function<CSpreadControl*()>& grid, int row, int fromRow) {
  namespace menu_test = context_menu_test;
  if (!ClickCellText(grid(), 1, row)) return "its first cell cannot be made active";
  const std::set<std::string> own = menu_test::EnabledForResponder(menu_test::CellPlace(grid(), 1, row));
  if (!grid() || !ClickCellText(grid(), 1, fromRow)) return "the other row's cell cannot be made active";
  // The menu's own loop runs until it closes: it is looked at from within.
  bool menu = false;
  long current = 0;
  OnNextPopup([&] {
    menu = !GetOpenPopupItems().empty();
    current = grid() ? grid()->GetActiveRow() : 0;
    SimulateKey(VK_ESCAPE);
  });
  SimulateRightClick(grid(), menu_test::CellPlace(grid(), 1, row).at);
  ProcessEventsUntil([&menu] { return menu; }, 3000);
  CancelModalWindowSteps();
  CloseOpenPopups();
  if (!menu) return "no menu";
  if (current != row) return "the menu opened with row " + std::to_string(current) + " current";
  if (!grid() || !ClickCellText(grid(), 1, fromRow)) return "the other row's cell cannot be made active";
  const std::set<std::string> fromOther =
      menu_test::EnabledForResponder(menu_test::CellPlace(grid(), 1, row));
  if (fromOther != own) return "the menu enabled " + ItemList(fromOther) + ", the row's own " + ItemList(own);
  return std::string();
}

// Every list of the window that opens a row's record (a double click on the
// row's first cell or on its row header, or Enter on the row, shows the
// record's own item of the data tree) and every grid's menu (a right click
// on a row), tried on the first row of each; and, where there is a second
// row, on that row while the first is active: a right click opens the
// second row's menu, and a click on its row header, then Enter, shows its
// record. A line for each that did not act ("<tree item>: <what was done>:
// <what went wrong>"); the tries in tried ("<tree item>: <what was
// done>"). Of a long list of the tree, its first few items are tried.
inline std::vector<std::string> ListRowsNotActing(C3WaySplitterFrame* frame, std::vector<std::string>& tried,
                                                  int listed = 1000) {
  std::vector<std::string> faults;
  tried.clear();
  const std::vector<std::string> texts = TreeItemTexts(frame, listed);
  std::vector<std::string> seen;
  for (const std::string& text : texts) {
    const int nth = static_cast<int>(std::count(seen.begin(), seen.end(), text));
    seen.push_back(text);
    if (!ClickTreeItem(frame, text, nth)) continue;
    const size_t grids = GridsIn(frame->GetTopView()).size();
    for (size_t g = 0; g < grids; ++g) {
      // The grids are found again after every try: an opened record shows
      // other views.
      auto grid = [&]() -> CSpreadControl* {
        std::vector<CSpreadControl*> now = GridsIn(frame->GetTopView());
        return g < now.size() ? now[g] : nullptr;
      };
      auto back = [&] { return ClickTreeItem(frame, text, nth) && grid(); };
      if (!grid() || grid()->GetMaxRows() < 1) continue;
      // A list's rows are its records (an empty list shows an empty row).
      const bool opensRows = dynamic_cast<CNodeListControlStatic*>(grid()) != nullptr;
      if (opensRows && grid()->GetCellText(1, 1).empty()) continue;
      // A right click on the first row: the grid's menu.
      {
        const std::string what = text + ": right click on row 1 of grid " + std::to_string(g + 1);
        tried.push_back(what);
        CRect cell;
        if (!GetSpreadCellRect(grid(), 1, 1, &cell)) {
          faults.push_back(what + ": the row is not in view");
        } else {
          // The menu's own loop runs until it closes: it is looked at from
          // within.
          bool menu = false;
          OnNextPopup([&menu] {
            menu = !GetOpenPopupItems().empty();
            SimulateKey(VK_ESCAPE);
          });
          SimulateRightClick(grid(), cell.CenterPoint());
          ProcessEventsUntil([&menu] { return menu; }, 3000);
          CancelModalWindowSteps();
          CloseOpenPopups();
          if (!menu) faults.push_back(what + ": no menu");
        }
        if (!back()) continue;
      }
      // A right click on the second row while the first is active: the
      // second row's menu.
      if (grid()->GetMaxRows() >= 2) {
        const std::string what = text + ": right click on row 2 from row 1 of grid " + std::to_string(g + 1);
        tried.push_back(what);
        const std::string fault = RowMenuFromAnotherRow(grid, 2, 1);
        if (!fault.empty()) faults.push_back(what + ": " + fault);
        if (!back()) continue;
      }
      if (!opensRows) continue;
      // A click on the second row's header while the first is active, then
      // Enter: the second row's record is shown, as a double click on that
      // row shows it.
      if (grid()->GetMaxRows() >= 2 && !grid()->GetCellText(1, 2).empty()) {
        const std::string what =
            text + ": click on the header of row 2, then Enter, of grid " + std::to_string(g + 1);
        tried.push_back(what);
        CRect second;
        if (GetSpreadCellRect(grid(), 1, 2, &second)) {
          SimulateDoubleClick(grid(), second.CenterPoint());
          ProcessPendingEvents();
        }
        const std::string own = SelectedTreeItem(frame);
        if (!back()) continue;
        CRect header;
        if (!ClickCellText(grid(), 1, 1) || !GetSpreadCellRect(grid(), 0, 2, &header)) {
          faults.push_back(what + ": the rows are not in view");
        } else {
          SimulateClick(grid(), header.CenterPoint());
          ProcessPendingEvents();
          SimulateKey(VK_RETURN);
          ProcessPendingEvents();
          const std::string shown = SelectedTreeItem(frame);
          if (shown != own) faults.push_back(what + ": showed «" + shown + "», row 2 shows «" + own + "»");
        }
        if (!back()) continue;
      }
      // A double click on the first cell, one on the row header, and Enter.
      enum class Way { cell, header, enter };
      const std::pair<Way, const char*> ways[] = {{Way::cell, "double click on row 1"},
                                                  {Way::header, "double click on the header of row 1"},
                                                  {Way::enter, "Enter on row 1"}};
      for (const auto& [way, name] : ways) {
        const std::string what = text + ": " + name + " of grid " + std::to_string(g + 1);
        tried.push_back(what);
        CRect cell;
        if (!grid() || !GetSpreadCellRect(grid(), way == Way::header ? 0 : 1, 1, &cell)) {
          faults.push_back(what + ": the row is not in view");
          continue;
        }
        if (way == Way::enter) {
          SimulateClick(grid(), cell.CenterPoint());
          SimulateKey(VK_RETURN);
        } else {
          SimulateDoubleClick(grid(), cell.CenterPoint());
        }
        ProcessPendingEvents();
        const std::string shown = SelectedTreeItem(frame);
        if (shown == text) faults.push_back(what + ": the row's record was not shown");
        if (!back()) break;
      }
    }
  }
  return faults;
}

}  // namespace desktop_test
