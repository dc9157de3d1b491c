#pragma once
// What the tests of the right-click menus of a document window do, as a
// user does it: go to a place (a grid's cell, the data tree's selected
// item), open its menu with a right click, and choose each of its items in
// turn. An item must be enabled exactly where it acts: an enabled one,
// chosen, changes something the user sees (the clipboard, a message, the
// document's undo steps: its rows and values), and a grey one is grey.
// What an item changed is taken back with Angre before the next one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/SpreadDispatch.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"

namespace context_menu_test {

// The clipboard text a case puts there before each right click that names
// another item of the cell's own list (a choice the cell takes).
inline constexpr char kOtherListItem[] = "<another item of the cell's list>";
// The clipboard text put there otherwise before each right click where the
// case wants no text of its own: no cell takes it, and no copy gives it.
inline constexpr char kMarker[] = "<ingenting kopiert>";

// What a user sees of a command's work.
struct Observed {
  std::string clipboard;
  bool clipboardHasText = false;
  size_t messages = 0;
  int undoSteps = 0;
  int redoSteps = 0;
  bool operator==(const Observed&) const = default;
};

inline Observed Observe(CZebDocument* document, size_t messages) {
  Observed seen;
  seen.clipboard = GetClipboardText();
  seen.clipboardHasText = IsClipboardFormatAvailable(CF_TEXT) != FALSE;
  seen.messages = messages;
  if (CVnUndoList* undo = document ? document->GetUndoList() : nullptr) {
    seen.undoSteps = undo->GetUndoCount();
    seen.redoSteps = undo->GetRedoCount();
  }
  return seen;
}

// Where a menu is opened: the window, the point in it, and for a grid the
// cell right-clicked (its text is what Kopier puts on the clipboard; its row
// is the one the menu acts on, wherever the active cell was).
struct Place {
  CWnd* window = nullptr;
  CPoint at;
  CSpreadControl* grid = nullptr;
  int col = 0;
  int row = 0;
};

// A menu item's text without its shortcut ("Klipp ut\tCtrl+X").
inline std::string ItemName(const std::string& shown) { return shown.substr(0, shown.find('\t')); }

// A menu item's text as shown, without the "&" of its mnemonic.
inline std::string WithoutMnemonic(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// A right click at the place; the items of the menu it opened (empty when
// none opened). With an item named, that item is clicked in the open menu:
// chosen tells whether it was there enabled (and so chosen).
inline std::vector<std::string> RightClick(const Place& place, const std::string& item = std::string(),
                                           bool* chosen = nullptr) {
  std::vector<std::string> items;
  bool opened = false;
  bool clicked = false;
  OnNextPopup([&] {
    opened = true;
    for (const std::string& shown : GetOpenPopupItems()) items.push_back(ItemName(shown));
    clicked = !item.empty() && ClickOpenPopupItem(item);
  });
  SimulateRightClick(place.window, place.at);
  ProcessEventsUntil([&] { return opened; }, 2000);
  ProcessPendingEvents();
  CancelModalWindowSteps();
  if (chosen) *chosen = clicked;
  return items;
}

// The items a test's responder sees enabled in the menu a right click at
// the place opens (it chooses none): the same a user sees.
inline std::set<std::string> EnabledForResponder(const Place& place) {
  std::set<std::string> enabled;
  CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
      if (!(state & (MF_SEPARATOR | MF_GRAYED)))
        enabled.insert(ItemName(WithoutMnemonic(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION))));
    }
    return 0u;
  });
  SimulateRightClick(place.window, place.at);
  ProcessPendingEvents();
  CMenu::SetPopupResponder(nullptr);
  return enabled;
}

// The grid's column whose heading is the text; 0 when none.
inline int ColumnHeaded(CSpreadControl* grid, const std::string& heading) {
  for (int col = 1; col <= grid->GetMaxCols(); ++col)
    if (grid->GetCellText(col, 0) == heading) return col;
  return 0;
}

// A case's column that stands for the row headers.
inline constexpr char kRowHeader[] = "<the row header>";

// The column a case names: its heading, the row headers (0), or none: the
// first column; -1 when the grid has no column of the heading.
inline int ColumnOf(CSpreadControl* grid, const char* column) {
  if (!column) return 1;
  if (std::string(column) == kRowHeader) return 0;
  const int col = ColumnHeaded(grid, column);
  return col > 0 ? col : -1;
}

// The place of a right click on the cell, away from a list cell's arrow.
inline Place CellPlace(CSpreadControl* grid, int col, int row) {
  Place place;
  CRect cell;
  EXPECT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << "cell " << col << "," << row << " in view";
  place.window = grid;
  place.at = CPoint(cell.left + 4, cell.CenterPoint().y);
  place.grid = grid;
  place.col = col;
  place.row = row;
  return place;
}

// A click on the cell away from a list cell's arrow, which makes it the
// active cell; the place of a right click on it.
inline Place ClickCell(CSpreadControl* grid, int col, int row) {
  const Place place = CellPlace(grid, col, row);
  SimulateClick(grid, place.at);
  ProcessPendingEvents();
  EXPECT_EQ(grid->GetActiveCol(), col);
  EXPECT_EQ(grid->GetActiveRow(), row);
  return place;
}

// The place of a right click on the cell (column 0: the row's header)
// while the active cell is the one of another row of its column (of the
// first column for a header), clicked first; fromRow 0: the cell of its own
// row is clicked first.
inline Place ClickCellFrom(CSpreadControl* grid, int col, int row, int fromRow) {
  if (col > 0 && (fromRow <= 0 || fromRow == row)) return ClickCell(grid, col, row);
  ClickCell(grid, std::max(col, 1), fromRow > 0 ? fromRow : row);
  return CellPlace(grid, col, row);
}

// The texts of the grid's rows, a row's cells joined by tabs.
inline std::vector<std::string> RowTexts(CSpreadControl* grid) {
  std::vector<std::string> rows;
  for (int row = 1; row <= grid->GetMaxRows(); ++row) {
    std::string text;
    for (int col = 1; col <= grid->GetMaxCols(); ++col)
      text += (col > 1 ? "\t" : "") + grid->GetCellText(col, row);
    rows.push_back(text);
  }
  return rows;
}

// The rows without the row (1-based).
inline std::vector<std::string> Without(std::vector<std::string> rows, int row) {
  if (row >= 1 && row <= static_cast<int>(rows.size())) rows.erase(rows.begin() + (row - 1));
  return rows;
}

// What an item chosen at a grid's place (a cell, or a row header: header
// set) did to the rows (before and after): Slett takes the row clicked
// away, and so does Klipp ut of a row header's row, Sett inn puts a new row
// in its place, Lim inn leaves the other rows alone; the rows are the texts
// the grid shows.
inline void ExpectItemActedOnTheRowClicked(const std::string& item, int row, bool header,
                                           const std::vector<std::string>& before,
                                           const std::vector<std::string>& after) {
  if (item == "Slett" || (item == "Klipp ut" && header)) {
    EXPECT_EQ(after, Without(before, row)) << "the row clicked, " << row << ", went";
  } else if (item == "Sett inn") {
    EXPECT_EQ(Without(after, row), before) << "a new row took the place of the row clicked, " << row;
  } else if (item == "Lim inn") {
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
      if (static_cast<int>(i) + 1 != row) {
        EXPECT_EQ(after[i], before[i]) << "row " << i + 1 << " was not the row clicked, " << row;
      }
    }
  }
}

// The place of a right click on the tree's selected item.
inline Place SelectedTreeItem(CTreeViewEx* tree) {
  Place place;
  CRect rect;
  EXPECT_TRUE(tree->GetItemRect(tree->GetSelectedItemRef().GetHandle(), &rect, TRUE));
  place.window = tree;
  place.at = rect.CenterPoint();
  return place;
}

// Another item of the cell's list than the one it shows.
inline std::string OtherListItem(CSpreadControl* grid, int col, int row) {
  const long oldCol = grid->GetCol(), oldRow = grid->GetRow();
  grid->SetCol(col);
  grid->SetRow(row);
  const std::string shown = grid->GetText();
  std::string other;
  for (short i = 0; i < grid->GetListCount() && other.empty(); ++i) {
    grid->SetListIndex(i);
    if (grid->GetListString() != shown) other = grid->GetListString();
  }
  grid->SetCol(oldCol);
  grid->SetRow(oldRow);
  EXPECT_FALSE(other.empty()) << "cell " << col << "," << row << " is a list of two items or more";
  return other;
}

// What a case gives the check: the way to its place (from any state the
// items before left), the clipboard text it wants there, the document and
// the messages the program showed so far, and Angre.
struct Driver {
  std::function<Place()> goTo;
  std::string clipboard = kMarker;
  std::function<CZebDocument*()> document;
  std::function<size_t()> messages;
  std::function<void()> undo;
};

// Each item of the menu at the case's place, chosen in turn from a fresh
// right click: the enabled ones are exactly those expected, and each
// enabled one changes what the user sees (Kopier in a grid puts the cell's
// text on the clipboard). The document is brought back after each item.
inline void ExpectEachItemActsExactlyWhenEnabled(const Driver& driver,
                                                 const std::set<std::string>& expected) {
  CZebDocument* document = driver.document();
  ASSERT_NE(document, nullptr);
  const int baseline = document->GetUndoList()->GetUndoCount();
  Place place = driver.goTo();
  ASSERT_NE(place.window, nullptr);
  const std::vector<std::string> items = RightClick(place);
  ASSERT_FALSE(items.empty()) << "a right click opens a menu";
  if (place.grid) {
    // A row header's row becomes current in the column that was active.
    if (place.col > 0) {
      EXPECT_EQ(place.grid->GetActiveCol(), place.col) << "the cell right-clicked became the active cell";
    }
    EXPECT_EQ(place.grid->GetActiveRow(), place.row) << "the row right-clicked became the active row";
  }
  EXPECT_EQ(EnabledForResponder(driver.goTo()), expected) << "the items a test's responder sees enabled";
  for (const std::string& want : expected)
    EXPECT_NE(std::find(items.begin(), items.end(), want), items.end()) << want << " is in the menu";
  for (const std::string& item : items) {
    SCOPED_TRACE(item);
    place = driver.goTo();
    ASSERT_NE(place.window, nullptr);
    std::string clipboard = driver.clipboard;
    if (clipboard == kOtherListItem) clipboard = OtherListItem(place.grid, place.col, place.row);
    SetClipboardText(clipboard);
    const std::vector<std::string> rowsBefore =
        place.grid ? RowTexts(place.grid) : std::vector<std::string>();
    // What Kopier copies there: the cell, or the row of a row header.
    std::string cellText;
    if (place.grid)
      cellText = place.col > 0 ? place.grid->GetCellText(place.col, place.row)
                               : rowsBefore.at(static_cast<size_t>(place.row - 1));
    const Observed before = Observe(document, driver.messages());
    bool chosen = false;
    RightClick(place, item, &chosen);
    const Observed after = Observe(document, driver.messages());
    const bool enabled = expected.count(item) != 0;
    EXPECT_EQ(chosen, enabled) << (enabled ? "enabled where it acts" : "grey where it cannot act");
    if (chosen) {
      EXPECT_NE(after, before) << "the item changed nothing a user sees";
      if (place.grid && (item == "Kopier" || item == "Klipp ut")) {
        EXPECT_EQ(after.clipboard, cellText + "\r\n") << "the text of the place clicked was copied";
      }
      if (place.grid)
        ExpectItemActedOnTheRowClicked(item, place.row, place.col == 0, rowsBefore, RowTexts(place.grid));
    } else {
      EXPECT_EQ(after, before) << "a grey item changed something";
    }
    // A label or a cell being edited ends; what the item changed goes.
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
    for (int i = 0; i < 20 && document->GetUndoList()->GetUndoCount() > baseline; ++i) driver.undo();
    ASSERT_EQ(document->GetUndoList()->GetUndoCount(), baseline) << "Angre took back what the item did";
  }
}

}  // namespace context_menu_test
