// The spreadsheet control: the cell store's properties and actions, virtual
// rows, the user's keys and clicks with the events they raise, on the fake
// sheet and on the real control offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/SysColors.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FakeSpreadSheet.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PaintWatch.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"
#include "platform/gui/tests/ViewShots.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

// The owner of a sheet: records the events it is handed and answers as a
// test tells it; fills asked rows with "r<row>c<col>".
class SheetOwner : public CWnd {
 public:
  std::vector<std::string> log;
  CSpreadDispatch* sheet = nullptr;
  bool cancelLeave = false;
  bool fillRows = true;
  std::function<void(CSpreadEvent&)> onEvent;

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* info) override {
    if (nCode != CN_EVENT || !pExtra) return CWnd::OnCmdMsg(nID, nCode, pExtra, info);
    auto& e = *static_cast<CSpreadEvent*>(pExtra);
    std::string line = std::to_string(e.m_nId);
    for (int i = 0; i < 4; ++i) line += " " + std::to_string(e.Arg(static_cast<size_t>(i)));
    if (e.m_nId == CSpreadEvent::kKeyDown || e.m_nId == CSpreadEvent::kKeyPress)
      line = std::to_string(e.m_nId) + " " + std::to_string(e.Arg(0)) + " " + std::to_string(e.Arg(1));
    log.push_back(line);
    if (e.m_nId == CSpreadEvent::kLeaveCell && cancelLeave) e.SetArg(4, 1);
    if (e.m_nId == CSpreadEvent::kQueryData && fillRows && sheet) {
      long first = e.Arg(0), count = e.Arg(1);
      for (long r = first; r < first + count; ++r) {
        for (long c = 1; c <= sheet->GetLong(SSD_MAXCOLS); ++c) {
          sheet->SetLong(SSD_COL, c);
          sheet->SetLong(SSD_ROW, r);
          sheet->SetString(SSD_TEXT, "r" + std::to_string(r) + "c" + std::to_string(c));
        }
      }
      e.SetArg(2, count);
    }
    if (onEvent) onEvent(e);
    return TRUE;
  }
  // Events of one kind, as logged.
  std::vector<std::string> Of(int id) const {
    std::vector<std::string> found;
    std::string prefix = std::to_string(id) + " ";
    for (const std::string& l : log)
      if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
  }
};

class SpreadSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(control.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &owner, 77));
    fake.SetWindow(&control);
    owner.sheet = &fake;
  }
  void Put(long col, long row, const std::string& text) {
    fake.SetLong(SSD_COL, col);
    fake.SetLong(SSD_ROW, row);
    fake.SetString(SSD_TEXT, text);
  }
  std::string Text(long col, long row) {
    fake.SetLong(SSD_COL, col);
    fake.SetLong(SSD_ROW, row);
    return fake.GetString(SSD_TEXT);
  }
  SheetOwner owner;
  CWnd control;
  CFakeSpreadSheet fake;
  CWindowEnd end{&owner};
};

TEST_F(SpreadSheetTest, CellPropertiesActOnTheCellTheColumnOrTheWholeSheetAndTheLatestWins) {
  fake.SetLong(SSD_MAXCOLS, 3);
  fake.SetLong(SSD_MAXROWS, 4);
  // A column's colour, then one cell's own, then the column again: the cell
  // takes the column's value once more.
  fake.SetLong(SSD_COL, 2);
  fake.SetLong(SSD_ROW, -1);
  fake.SetLong(SSD_BACKCOLOR, 0x0000FF);
  fake.SetLong(SSD_ROW, 3);
  fake.SetLong(SSD_BACKCOLOR, 0x00FF00);
  EXPECT_EQ(fake.CellBackColor(2, 3), 0x00FF00u);
  EXPECT_EQ(fake.CellBackColor(2, 1), 0x0000FFu);
  fake.SetLong(SSD_ROW, -1);
  fake.SetLong(SSD_BACKCOLOR, 0xFF0000);
  EXPECT_EQ(fake.CellBackColor(2, 3), 0xFF0000u);
  EXPECT_EQ(fake.CellBackColor(1, 3), GetSysColor(COLOR_WINDOW));

  // Block mode: the font of the whole sheet as one block.
  fake.SetLong(SSD_BLOCKMODE, TRUE);
  for (DISPID id : {SSD_COL, SSD_ROW, SSD_COL2, SSD_ROW2}) fake.SetLong(id, -1);
  fake.SetString(SSD_FONTNAME, "Arial");
  fake.SetDouble(SSD_FONTSIZE, 10.0);
  fake.SetLong(SSD_FONTBOLD, TRUE);
  fake.SetLong(SSD_BLOCKMODE, FALSE);
  EXPECT_EQ(fake.CellFont(3, 4).face, "Arial");
  EXPECT_DOUBLE_EQ(fake.CellFont(1, 1).size, 10.0);
  EXPECT_TRUE(fake.CellFont(2, 2).bold);

  // Property 168 goes with a new cell type; the lock is per cell.
  fake.SetLong(SSD_COL, 1);
  fake.SetLong(SSD_ROW, -1);
  fake.SetLong(SSD_COLUMNTAG, 7);
  EXPECT_EQ(fake.GetLong(SSD_COLUMNTAG), 7);
  fake.SetLong(SSD_CELLTYPE, SSC_STATIC);
  EXPECT_EQ(fake.GetLong(SSD_COLUMNTAG), 0);
  EXPECT_FALSE(fake.CanEditCell(1, 2));
  fake.SetLong(SSD_COL, 2);
  fake.SetLong(SSD_ROW, 2);
  fake.SetLong(SSD_LOCK, TRUE);
  EXPECT_FALSE(fake.CanEditCell(2, 2));
  EXPECT_TRUE(fake.CanEditCell(3, 2));
  // Headers show letters and numbers until given texts; unknown ids are kept.
  EXPECT_EQ(Text(2, 0), "B");
  EXPECT_EQ(Text(0, 4), "4");
  Put(2, 0, "Lengde");
  EXPECT_EQ(Text(2, 0), "Lengde");
  fake.SetLong(SSD_NODEROWS, 12);
  fake.SetLong(280, 5);
  EXPECT_EQ(fake.GetLong(SSD_NODEROWS), 12);
  EXPECT_EQ(fake.GetLong(280), 5);
}

TEST_F(SpreadSheetTest, ListCellsChooseTheirItemsByIndexOrByText) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_MAXROWS, 3);
  fake.SetLong(SSD_COL, 2);
  fake.SetLong(SSD_ROW, -1);
  fake.SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  fake.SetString(SSD_LIST, "Tre\tStål\tBetong");
  fake.SetLong(SSD_ROW, 2);
  EXPECT_EQ(fake.GetLong(SSD_LISTCOUNT), 3);
  fake.SetLong(SSD_LISTINDEX, 1);
  EXPECT_EQ(fake.GetString(SSD_LISTSTRING), "Stål");
  fake.SetLong(SSD_LISTCURSEL, 2);
  EXPECT_EQ(fake.GetString(SSD_TEXT), "Betong");
  fake.SetString(SSD_TEXT, "tre");
  EXPECT_EQ(fake.GetLong(SSD_LISTCURSEL), 0);
  fake.SetString(SSD_TEXT, "Glass");
  EXPECT_EQ(fake.GetLong(SSD_LISTCURSEL), -1);
}

// Two items of one text: the one chosen for the cell is its choice while the
// cell shows that text; another text drops it (the first of a text is
// found by the text).
TEST_F(SpreadSheetTest, OfTwoItemsOfOneTextTheCellHoldsTheOneChosen) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_MAXROWS, 3);
  fake.SetLong(SSD_COL, 2);
  fake.SetLong(SSD_ROW, -1);
  fake.SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  fake.SetString(SSD_LIST, "Tre\tStål\tTre");
  fake.SetLong(SSD_ROW, 2);
  struct Step {
    const char* what;
    std::function<void()> act;
    long choice;
  };
  const Step steps[] = {
      {"the third item chosen", [&] { fake.SetLong(SSD_LISTCURSEL, 2); }, 2},
      {"its text put again", [&] { fake.SetString(SSD_TEXT, "Tre"); }, 2},
      {"another text", [&] { fake.SetString(SSD_TEXT, "Stål"); }, 1},
      {"the text again", [&] { fake.SetString(SSD_TEXT, "Tre"); }, 0},
      {"the third chosen again", [&] { fake.SetLong(SSD_LISTCURSEL, 2); }, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(fake.GetLong(SSD_LISTCURSEL), step.choice);
    EXPECT_EQ(fake.GetString(SSD_TEXT), step.choice == 1 ? "Stål" : "Tre");
  }
  // The other rows of the column have no choice of their own.
  fake.SetLong(SSD_ROW, 3);
  fake.SetString(SSD_TEXT, "Tre");
  EXPECT_EQ(fake.GetLong(SSD_LISTCURSEL), 0);
}

TEST_F(SpreadSheetTest, VirtualRowsAreAskedForOnlyWhenInViewAndAgainAfterARefresh) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_VIRTUALMODE, TRUE);
  fake.SetViewRows(1, 20);
  fake.SetLong(SSD_MAXROWS, 10000);
  EXPECT_EQ(fake.QueryCount(), 1);
  EXPECT_EQ(fake.QueriedRows(), 20);
  EXPECT_EQ(Text(2, 20), "r20c2");
  EXPECT_EQ(Text(1, 21), "");
  // Scrolling by ten rows asks for the ten new ones only.
  fake.SetViewRows(11, 20);
  EXPECT_EQ(fake.QueryCount(), 2);
  EXPECT_EQ(fake.QueriedRows(), 30);
  EXPECT_EQ(owner.Of(CSpreadEvent::kQueryData).back(), "21 21 10 0 1");
  fake.ResetQueryCount();
  fake.SetLong(SSD_ACTION, SSA_REFRESH);
  EXPECT_EQ(fake.QueryCount(), 1);
  EXPECT_EQ(fake.QueriedRows(), 20);
}

TEST_F(SpreadSheetTest, TypingEditsTheActiveCellAndLeavingRaisesChangeEditModeAndLeaveCell) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_MAXROWS, 3);
  Put(1, 1, "old");
  EXPECT_TRUE(fake.TypeChar('4'));
  EXPECT_TRUE(fake.TypeChar('2'));
  EXPECT_TRUE(fake.GetLong(SSD_EDITMODE));
  fake.SetLong(SSD_COL, 1);
  fake.SetLong(SSD_ROW, 1);
  EXPECT_EQ(fake.GetString(SSD_TEXT), "42");  // the typed text is the active text
  EXPECT_EQ(fake.GetLong(SSD_SELSTART), 2);
  owner.log.clear();
  EXPECT_TRUE(fake.PressKey(VK_RETURN, 0));
  std::vector<std::string> expected = {"100 13 0",   "4 1 1 0 0",  "15 1 1 0 1",
                                       "17 1 1 1 2", "18 1 0 2 0", "16 2 0 0 0"};
  EXPECT_EQ(owner.log, expected);
  EXPECT_EQ(fake.ActiveRow(), 2);
  EXPECT_EQ(Text(1, 1), "42");

  // Esc drops what was typed: no Change, EditMode ends without a change.
  fake.TypeChar('9');
  owner.log.clear();
  fake.PressKey(VK_ESCAPE, 0);
  EXPECT_EQ(owner.Of(CSpreadEvent::kChange).size(), 0u);
  EXPECT_EQ(owner.Of(CSpreadEvent::kEditMode), std::vector<std::string>({"15 1 2 0 0"}));
  EXPECT_EQ(Text(1, 2), "");

  // A cancelled leave keeps the cell active.
  owner.cancelLeave = true;
  fake.PressKey(VK_DOWN, 0);
  EXPECT_EQ(fake.ActiveRow(), 2);
  owner.cancelLeave = false;
  // F2 edits the text as it is; Tab runs to the next row's first column.
  fake.PressKey(VK_RIGHT, 0);
  fake.PressKey(VK_F2, 0);
  EXPECT_TRUE(fake.IsEditing());
  fake.TypeChar('x');
  fake.PressKey(VK_TAB, 0);
  EXPECT_EQ(Text(2, 2), "x");
  EXPECT_EQ(fake.ActiveCol(), 1);
  EXPECT_EQ(fake.ActiveRow(), 3);
  // Enter on the last row advances (event 1) and stays.
  owner.log.clear();
  fake.PressKey(VK_RETURN, 0);
  EXPECT_EQ(owner.log.back(), "1 1 0 0 0");
  EXPECT_EQ(fake.ActiveRow(), 3);
}

TEST_F(SpreadSheetTest, KeyEventsMaySwallowOrRewriteAndStaticOrLockedCellsAreNotEdited) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_MAXROWS, 3);
  owner.onEvent = [](CSpreadEvent& e) {
    if (e.m_nId == CSpreadEvent::kKeyPress && e.Arg(0) == ',') e.SetArg(0, '.');
    if (e.m_nId == CSpreadEvent::kKeyPress && e.Arg(0) == 'a') e.SetArg(0, 0);
    if (e.m_nId == CSpreadEvent::kKeyDown && e.Arg(0) == VK_DOWN) e.SetArg(0, 0);
  };
  fake.TypeChar('1');
  EXPECT_FALSE(fake.TypeChar('a'));
  fake.TypeChar(',');
  fake.TypeChar('5');
  EXPECT_EQ(fake.EditText(), "1.5");
  fake.PressKey(VK_DOWN, 0);  // swallowed: still editing the same cell
  EXPECT_TRUE(fake.IsEditing());
  EXPECT_EQ(fake.ActiveRow(), 1);
  // Ctrl as the key-down's second argument is 17.
  fake.PressKey(VK_F1, CSpreadCellStore::kControl);
  EXPECT_EQ(owner.Of(CSpreadEvent::kKeyDown).back(), "100 112 17");

  fake.PressKey(VK_ESCAPE, 0);
  fake.SetLong(SSD_COL, 1);
  fake.SetLong(SSD_ROW, 1);
  fake.SetLong(SSD_CELLTYPE, SSC_STATIC);
  EXPECT_FALSE(fake.TypeChar('7'));
  EXPECT_FALSE(fake.IsEditing());
}

TEST_F(SpreadSheetTest, BlocksFromShiftArrowsAndHeadersAreCountedAndCopiedAsTabbedLines) {
  fake.SetLong(SSD_MAXCOLS, 3);
  fake.SetLong(SSD_MAXROWS, 4);
  for (long r = 1; r <= 4; ++r)
    for (long c = 1; c <= 3; ++c) Put(c, r, std::to_string(r * 10 + c));
  fake.Click(2, 2, 0);
  fake.PressKey(VK_DOWN, CSpreadCellStore::kShift);
  fake.PressKey(VK_RIGHT, CSpreadCellStore::kShift);
  EXPECT_EQ(owner.Of(CSpreadEvent::kBlockSelected).back(), "2 2 2 3 3");
  EXPECT_EQ(fake.ActiveRow(), 2);  // the active cell stays where the block began
  EXPECT_TRUE(fake.GetLong(SSD_ISBLOCKSELECTED));
  fake.SetLong(SSD_ACTION, SSA_CLIPBOARDCOPY);
  EXPECT_EQ(fake.GetLong(SSD_ACTION), 1);
  EXPECT_EQ(fake.CopiedText(), "22\t23\r\n32\t33\r\n");
  EXPECT_EQ(GetClipboardText(), "22\t23\r\n32\t33\r\n");

  // A row header, then Ctrl on another: two whole-row blocks.
  fake.Click(0, 1, 0);
  fake.Click(0, 4, CSpreadCellStore::kControl);
  fake.SetLong(SSD_ACTION, SSA_COLLECTBLOCKS);
  EXPECT_EQ(fake.GetLong(SSD_SELBLOCKCOUNT), 2);
  fake.SetLong(SSD_SELBLOCKINDEX, 1);
  EXPECT_EQ(fake.GetLong(SSD_COL), -1);
  EXPECT_EQ(fake.GetLong(SSD_ROW), 4);
  EXPECT_EQ(fake.GetLong(SSD_ROW2), 4);
  EXPECT_TRUE(fake.IsSelected(3, 4));
  EXPECT_FALSE(fake.IsSelected(3, 3));
  // A refused clipboard makes the copy fail.
  fake.SetClipboardFails(true);
  fake.SetLong(SSD_ACTION, SSA_CLIPBOARDCOPY);
  EXPECT_EQ(fake.GetLong(SSD_ACTION), 0);
  // The program's own block: the current cell range, then cleared.
  fake.SetLong(SSD_COL, 1);
  fake.SetLong(SSD_COL2, 1);
  fake.SetLong(SSD_ROW, 3);
  fake.SetLong(SSD_ROW2, 3);
  fake.SetLong(SSD_ACTION, SSA_SELECTBLOCK);
  fake.SetClipboardFails(false);
  fake.SetLong(SSD_ACTION, SSA_CLIPBOARDCOPY);
  EXPECT_EQ(fake.CopiedText(), "31\r\n");
  fake.SetLong(SSD_ACTION, SSA_CLEARSELECTION);
  EXPECT_FALSE(fake.GetLong(SSD_ISBLOCKSELECTED));
}

TEST_F(SpreadSheetTest, ColumnWidthsInCharactersAndTheWidestText) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_MAXROWS, 3);
  Put(1, 1, "abc");
  Put(1, 3, "abcdefg");
  Put(2, 2, "æøå");
  fake.SetIndexed(SSD_COLWIDTH, 1, 12.5);
  EXPECT_DOUBLE_EQ(fake.ColWidth(1), 12.5);
  EXPECT_DOUBLE_EQ(fake.GetIndexed(SSD_MAXTEXTCOLWIDTH, 1), 7.0);
  EXPECT_DOUBLE_EQ(fake.GetIndexed(SSD_MAXTEXTCOLWIDTH, 2), 3.0);
  fake.SetIndexed(SSD_ROWHEIGHT, 0, 24.0);
  EXPECT_DOUBLE_EQ(fake.RowHeight(0), 24.0);
  // Fewer rows drop the texts of the rows that went.
  fake.SetLong(SSD_MAXROWS, 2);
  EXPECT_EQ(Text(1, 3), "");
  EXPECT_DOUBLE_EQ(fake.GetIndexed(SSD_MAXTEXTCOLWIDTH, 1), 3.0);
}

// A handler may destroy the sheet in any event the user's action raises (a
// double click that opens a form in place of the grid's view): the action
// ends with that event and touches the sheet no more.
TEST_F(SpreadSheetTest, AnActionEndsWithTheEventWhoseHandlerDestroyedTheSheet) {
  struct Case {
    const char* action;
    int destroyingEvent;
    std::function<void(CFakeSpreadSheet&)> act;
  };
  const Case cases[] = {
      {"double click", CSpreadEvent::kDblClick, [](CFakeSpreadSheet& s) { s.DoubleClick(1, 1); }},
      {"click, leaving the cell", CSpreadEvent::kLeaveCell, [](CFakeSpreadSheet& s) { s.Click(2, 2, 0); }},
      {"click, leaving the row", CSpreadEvent::kLeaveRow, [](CFakeSpreadSheet& s) { s.Click(2, 2, 0); }},
      {"click, entering the row", CSpreadEvent::kEnterRow, [](CFakeSpreadSheet& s) { s.Click(2, 2, 0); }},
      {"row header click", CSpreadEvent::kBlockSelected, [](CFakeSpreadSheet& s) { s.Click(0, 2, 0); }},
      {"Shift+Down", CSpreadEvent::kKeyDown,
       [](CFakeSpreadSheet& s) { s.PressKey(VK_DOWN, CSpreadCellStore::kShift); }},
      {"a typed letter", CSpreadEvent::kKeyPress, [](CFakeSpreadSheet& s) { s.TypeChar('a'); }},
      {"editing started by a letter", CSpreadEvent::kEditMode, [](CFakeSpreadSheet& s) { s.TypeChar('a'); }},
      {"Enter after typing", CSpreadEvent::kChange,
       [](CFakeSpreadSheet& s) {
         s.TypeChar('a');
         s.PressKey(VK_RETURN, 0);
       }},
      {"rows coming into view", CSpreadEvent::kQueryData,
       [](CFakeSpreadSheet& s) {
         s.SetLong(SSD_VIRTUALMODE, TRUE);
         s.SetViewRows(1, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    auto sheet = std::make_unique<CFakeSpreadSheet>();
    CFakeSpreadSheet* raw = sheet.get();
    sheet->SetWindow(&control);
    sheet->SetLong(SSD_MAXCOLS, 3);
    sheet->SetLong(SSD_MAXROWS, 3);
    owner.sheet = raw;
    owner.log.clear();
    owner.onEvent = [&](CSpreadEvent& e) {
      if (e.m_nId != c.destroyingEvent || !sheet) return;
      owner.sheet = nullptr;
      sheet.reset();
    };
    c.act(*raw);
    owner.onEvent = nullptr;
    ASSERT_EQ(sheet, nullptr) << "the event came";
    ASSERT_FALSE(owner.log.empty());
    EXPECT_EQ(owner.log.back().substr(0, owner.log.back().find(' ')), std::to_string(c.destroyingEvent))
        << "no event after it";
  }
  owner.sheet = &fake;
}

// A double click whose handler closes the grid's window starts no editing.
TEST_F(SpreadSheetTest, ADoubleClickThatClosedTheWindowStartsNoEditing) {
  fake.SetLong(SSD_MAXCOLS, 2);
  fake.SetLong(SSD_MAXROWS, 2);
  owner.onEvent = [&](CSpreadEvent& e) {
    if (e.m_nId == CSpreadEvent::kDblClick) control.DestroyWindow();
  };
  fake.DoubleClick(1, 1);
  owner.onEvent = nullptr;
  EXPECT_FALSE(fake.IsEditing());
}

// --- The real control ----------------------------------------------------------------

class RealSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(
        owner.Create(nullptr, "owner", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 420, 320), nullptr, 0));
    std::vector<CDialogTemplate> templates;
    std::string error;
    ASSERT_TRUE(CDialogTemplate::ParseAll(
        "DIALOG 1 \"t\"\n FONT 8 \"MS Sans Serif\"\n RECT 0 0 200 160\n"
        " CONTROL SPR32X30_SpreadSheet 23235 \"\" 4 4 190 140 TABSTOP BORDER COLS=3 ROWS=5 WIDTHS=10,6,8"
        " HEADERS \"Navn|Verdi|Enhet\"\nEND\n",
        templates, &error))
        << error;
    controls = BuildDialogControls(&owner, templates[0]);
    ASSERT_EQ(controls.size(), 1u);
    grid = controls[0].get();
    sheet = GetSpreadDispatch(grid);
    ASSERT_NE(sheet, nullptr);
    owner.sheet = sheet;
    owner.GetWidget()->activateWindow();
    QApplication::setActiveWindow(owner.GetWidget());
    grid->SetFocus();
    ProcessPendingEvents();
  }
  std::string Text(long col, long row) {
    sheet->SetLong(SSD_COL, col);
    sheet->SetLong(SSD_ROW, row);
    return sheet->GetString(SSD_TEXT);
  }
  SheetOwner owner;
  std::vector<std::unique_ptr<CWnd>> controls;
  CWnd* grid = nullptr;
  CSpreadDispatch* sheet = nullptr;
  CWindowEnd end{&owner};
};

TEST_F(RealSheetTest, TheTemplateWordsSetColumnsRowsWidthsAndHeaders) {
  EXPECT_EQ(sheet->GetLong(SSD_MAXCOLS), 3);
  EXPECT_EQ(sheet->GetLong(SSD_MAXROWS), 5);
  EXPECT_EQ(Text(2, 0), "Verdi");
  EXPECT_DOUBLE_EQ(sheet->GetIndexed(SSD_COLWIDTH, 1), 10.0);
  RECT a, b;
  ASSERT_TRUE(GetSpreadCellRect(grid, 1, 1, &a));
  ASSERT_TRUE(GetSpreadCellRect(grid, 2, 1, &b));
  // Ten characters are wider than six.
  EXPECT_GT(a.right - a.left, b.right - b.left);
  EXPECT_LE(b.left - a.right, 1);
}

TEST_F(RealSheetTest, KeysTypedIntoTheWidgetEditTheCellAndKeepTheFocusInTheControl) {
  EXPECT_EQ(CWnd::GetFocus(), grid);
  ASSERT_TRUE(SimulateText("12"));
  EXPECT_TRUE(sheet->GetLong(SSD_EDITMODE));
  EXPECT_EQ(CWnd::GetFocus(), grid);  // the in-cell editor is part of the control
  ASSERT_TRUE(SimulateKey(VK_TAB));
  EXPECT_FALSE(sheet->GetLong(SSD_EDITMODE));
  EXPECT_EQ(Text(1, 1), "12");
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), 2);
  EXPECT_EQ(owner.Of(CSpreadEvent::kLeaveCell), std::vector<std::string>({"17 1 1 2 1"}));
  // F2, Backspace, a character, Esc: the text stays as it was.
  SimulateKey(VK_LEFT);
  SimulateKey(VK_F2);
  SimulateKey(VK_BACK);
  SimulateText("9");
  SimulateKey(VK_ESCAPE);
  EXPECT_EQ(Text(1, 1), "12");
  // F2 and Enter keep the edit and go down.
  SimulateKey(VK_F2);
  SimulateKey(VK_BACK);
  SimulateKey(VK_RETURN);
  EXPECT_EQ(Text(1, 1), "1");
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 2);
  // Ctrl+End, Ctrl+Home.
  SimulateKey(VK_END, kSimControl);
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), 3);
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 5);
  SimulateKey(VK_HOME, kSimControl);
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 1);
}

TEST_F(RealSheetTest, AWindowThatTakesTheControlsPlaceGetsItsEventsAndKeysSentAsMessagesStillMove) {
  SheetOwner replacement;
  ASSERT_TRUE(replacement.SubclassWindow(grid->m_hWnd));
  EXPECT_EQ(grid->m_hWnd, nullptr);
  EXPECT_EQ(owner.GetDlgItem(23235), &replacement);
  EXPECT_EQ(GetSpreadDispatch(&replacement), sheet);
  owner.log.clear();
  replacement.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 2);
  // The parent first, and it took the events.
  EXPECT_FALSE(owner.Of(CSpreadEvent::kLeaveCell).empty());
  EXPECT_TRUE(replacement.log.empty());
  replacement.DestroyWindow();
}

TEST_F(RealSheetTest, ATenThousandRowVirtualSheetAsksOnlyForTheRowsInView) {
  sheet->SetLong(SSD_VIRTUALMODE, TRUE);
  sheet->SetLong(SSD_MAXROWS, 10000);
  auto* store = static_cast<CSpreadCellStore*>(sheet);
  store->ResetQueryCount();
  grid->GetWidget()->repaint();
  ProcessPendingEvents();
  int asked = store->QueriedRows();
  EXPECT_GT(asked, 3);
  EXPECT_LT(asked, 30);
  EXPECT_EQ(Text(1, 1), "r1c1");
  EXPECT_EQ(Text(1, asked + 1), "");
  // Ctrl+End brings the last rows into view: only those are asked for.
  store->ResetQueryCount();
  SimulateKey(VK_END, kSimControl);
  grid->GetWidget()->repaint();
  ProcessPendingEvents();
  EXPECT_LT(store->QueriedRows(), 30);
  EXPECT_EQ(Text(3, 10000), "r10000c3");
}

// A virtual sheet left alone paints no more once its page is shown: neither
// loading the rows in view nor the owner colouring a cell while it fills
// them asks for another paint. Shown at the top and scrolled to the middle.
TEST_F(RealSheetTest, AVirtualSheetLeftAloneStaysStill) {
  sheet->SetLong(SSD_VIRTUALMODE, TRUE);
  sheet->SetLong(SSD_MAXROWS, 10000);
  owner.onEvent = [&](CSpreadEvent& e) {
    if (e.m_nId != CSpreadEvent::kQueryData) return;
    sheet->SetLong(SSD_COL, 1);
    sheet->SetLong(SSD_ROW, e.Arg(0));
    sheet->SetLong(SSD_BACKCOLOR, 0xC0C0C0);
  };
  auto* store = static_cast<CSpreadCellStore*>(sheet);
  CPaintWatch watch;
  for (const char* where : {"top", "middle"}) {
    SCOPED_TRACE(where);
    if (std::string(where) == "middle") {
      ASSERT_TRUE(SimulateThumbDrag(grid, 0.5));
    }
    store->ResetQueryCount();
    watch.Reset();
    ASSERT_TRUE(ProcessEventsUntil([&] { return watch.PaintsOf(grid) > 0; }));
    ProcessEvents(50);
    EXPECT_GT(store->QueriedRows(), 3) << "the rows in view were asked for";
    store->ResetQueryCount();
    watch.Reset();
    ProcessEvents(500);
    EXPECT_EQ(watch.Paints(), 0) << watch.Describe();
    EXPECT_EQ(store->QueryCount(), 0);
  }
}

}  // namespace

namespace {

POINT Centre(CWnd* grid, int col, int row) {
  RECT r{};
  EXPECT_TRUE(GetSpreadCellRect(grid, col, row, &r));
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(RealSheetTest, ClicksMoveTheActiveCellSelectBlocksAndADoubleClickEdits) {
  POINT p = Centre(grid, 2, 3);
  SimulateClick(grid, CPoint(p.x, p.y));
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), 2);
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 3);
  EXPECT_EQ(owner.Of(CSpreadEvent::kClick).back(), "5 2 3 0 0");
  p = Centre(grid, 3, 4);
  SimulateClick(grid, CPoint(p.x, p.y), kSimShift);
  EXPECT_EQ(owner.Of(CSpreadEvent::kBlockSelected).back(), "2 2 3 3 4");
  // A row header selects the whole row.
  p = Centre(grid, 0, 2);
  SimulateClick(grid, CPoint(p.x, p.y));
  EXPECT_EQ(owner.Of(CSpreadEvent::kBlockSelected).back(), "2 -1 2 -1 2");
  p = Centre(grid, 1, 1);
  SimulateDoubleClick(grid, CPoint(p.x, p.y));
  EXPECT_EQ(owner.Of(CSpreadEvent::kDblClick).back(), "11 1 1 0 0");
  EXPECT_TRUE(sheet->GetLong(SSD_EDITMODE));
}

// Widths are counted in characters of another font: a column is never
// narrower than its title or, for a list column, its widest choice with the
// button beside it, whenever the title or the list comes; a column given no
// width stays hidden. What is still cut off is found by the clipped-text
// check.
// A grid filled again with what it shows (a view refreshed after a
// calculation that left its rows alone) is not painted again; a cell whose
// text changes is. Single cells, a whole column and a title.
TEST_F(RealSheetTest, AGridFilledAgainWithWhatItShowsIsNotPaintedAgain) {
  struct Put {
    long col, row;
    const char* text;
  };
  const Put puts[] = {{1, 1, "Bjelke"}, {2, 1, "4,50"}, {3, -1, "m"}, {2, 0, "Lengde"}};
  auto putAll = [&] {
    for (const Put& p : puts) {
      sheet->SetLong(SSD_COL, p.col);
      sheet->SetLong(SSD_ROW, p.row);
      sheet->SetString(SSD_TEXT, p.text);
    }
  };
  putAll();
  ProcessPendingEvents();
  CPaintWatch watch;
  putAll();
  ProcessEvents(50);
  EXPECT_EQ(watch.PaintsOf(grid), 0) << watch.Describe();
  EXPECT_EQ(Text(3, 4), "m");
  EXPECT_EQ(Text(2, 0), "Lengde");

  sheet->SetLong(SSD_COL, 2);
  sheet->SetLong(SSD_ROW, 1);
  sheet->SetString(SSD_TEXT, "5,00");
  ASSERT_TRUE(ProcessEventsUntil([&] { return watch.PaintsOf(grid) > 0; }));
  EXPECT_EQ(Text(2, 1), "5,00");
}

TEST_F(RealSheetTest, AColumnShowsItsTitleAndItsListsChoicesWhole) {
  auto cellWidth = [&](long col) {
    RECT r;
    EXPECT_TRUE(GetSpreadCellRect(grid, col, 1, &r));
    return r.right - r.left;
  };
  const int unitWidth = cellWidth(2);  // six characters
  sheet->SetIndexed(SSD_COLWIDTH, 2, 2.0);
  const int narrow = cellWidth(2);
  EXPECT_LT(narrow, unitWidth);
  sheet->SetLong(SSD_COL, 2);
  sheet->SetLong(SSD_ROW, 0);
  sheet->SetString(SSD_TEXT, "Dominerende lastvarighet");
  ProcessPendingEvents();
  EXPECT_GT(cellWidth(2), 3 * unitWidth) << "the long title widens the narrow column";
  // A list column: its longest choice and the button.
  sheet->SetIndexed(SSD_COLWIDTH, 3, 2.0);
  sheet->SetLong(SSD_COL, 3);
  sheet->SetLong(SSD_ROW, -1);
  sheet->SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  sheet->SetString(SSD_LIST, "Ja\tIkke med i genereringen");
  ProcessPendingEvents();
  EXPECT_GT(cellWidth(3), 3 * unitWidth);
  sheet->SetLong(SSD_COL, 3);
  sheet->SetLong(SSD_ROW, 1);
  sheet->SetString(SSD_TEXT, "Ikke med i genereringen");
  EXPECT_EQ(GetClippedTexts(&owner), std::vector<std::string>{}) << "titles, choices and the cell show whole";
  // A text longer than its column is found.
  sheet->SetLong(SSD_COL, 1);
  sheet->SetLong(SSD_ROW, 1);
  sheet->SetString(SSD_TEXT, "En altfor lang tekst for ti tegn");
  ProcessPendingEvents();
  EXPECT_EQ(GetClippedTexts(&owner), std::vector<std::string>{"En altfor lang tekst for ti tegn [celle]"});
  // No width: hidden.
  sheet->SetIndexed(SSD_COLWIDTH, 2, 0.0);
  EXPECT_LE(cellWidth(2), 6);
}

// While a list cell is edited its own list box shows the choice beside
// the box's arrow, in the field the style leaves: the column has room for
// the longest choice there too.
TEST_F(RealSheetTest, AnEditedListCellShowsItsLongestChoiceWhole) {
  sheet->SetIndexed(SSD_COLWIDTH, 3, 2.0);
  sheet->SetLong(SSD_COL, 3);
  sheet->SetLong(SSD_ROW, -1);
  sheet->SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  sheet->SetString(SSD_LIST, "P Permanent\tB Halvårs");
  sheet->SetLong(SSD_ROW, 1);
  sheet->SetString(SSD_TEXT, "P Permanent");
  ProcessPendingEvents();
  SimulateKey(VK_END);  // to column 3
  SimulateKey(VK_F2);
  ProcessPendingEvents();
  ASSERT_TRUE(sheet->GetLong(SSD_EDITMODE));
  EXPECT_EQ(GetClippedTexts(&owner), std::vector<std::string>{});
}

// One click on the arrow of a list cell opens its list, also where the
// cell is cut off at the bottom of the view and the move to it scrolls it
// up; a choice made in the open list ends the cell's editing with it.
TEST_F(RealSheetTest, OneClickOnAListCellsArrowOpensItsListAndAChoiceEndsTheEditing) {
  owner.fillRows = false;
  sheet->SetLong(SSD_MAXROWS, 40);
  sheet->SetLong(SSD_COL, 3);
  sheet->SetLong(SSD_ROW, -1);
  sheet->SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  sheet->SetString(SSD_LIST, "Tre\tStål\tBetong");
  ProcessPendingEvents();
  // The table as high as to show half of row 6.
  CRect five, window;
  ASSERT_TRUE(GetSpreadCellRect(grid, 3, 5, &five));
  grid->GetWindowRect(&window);
  owner.ScreenToClient(&window);
  grid->MoveWindow(window.left, window.top, window.Width(), five.bottom + five.Height() / 2 + 2);
  ProcessPendingEvents();
  CRect cell, client;
  grid->GetClientRect(&client);
  ASSERT_TRUE(GetSpreadCellRect(grid, 3, 6, &cell));
  ASSERT_GT(cell.bottom, client.bottom) << "row 6 is cut off";
  SimulateClick(grid, CPoint(cell.right - 4, cell.top + 3));
  ProcessPendingEvents();
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 6);
  EXPECT_EQ(GetOpenPopupItems(), (std::vector<std::string>{"Tre", "Stål", "Betong"}));
  owner.log.clear();
  // "Stål", the item below the first, chosen in the open list with the keys.
  SimulateKey(VK_DOWN);
  SimulateKey(VK_RETURN);
  ProcessPendingEvents();
  EXPECT_TRUE(GetOpenPopupItems().empty());
  EXPECT_FALSE(sheet->GetLong(SSD_EDITMODE)) << "the choice ends the editing";
  EXPECT_EQ(Text(3, 6), "Stål");
  EXPECT_EQ(owner.Of(CSpreadEvent::kChange), std::vector<std::string>{"4 3 6 0 0"});
  EXPECT_EQ(owner.Of(CSpreadEvent::kEditMode), std::vector<std::string>{"15 3 6 0 1"});
  // The owner is told of the choice after the editing ended with it.
  ASSERT_FALSE(owner.log.empty());
  EXPECT_EQ(owner.log.back(), "9 3 6 0 0");
  // The keys step through the closed list and leave the editing going.
  SimulateKey(VK_F2);
  SimulateKey(VK_DOWN);
  EXPECT_TRUE(sheet->GetLong(SSD_EDITMODE));
  EXPECT_EQ(Text(3, 6), "Betong");
}

// An editable list whose items share a text: the cell holds the item put as
// its choice (the first of the text is not taken for it), and another item
// of that text chosen in the open list, by a click or with the keys, is a
// change of the cell (Change, EditMode with a change, ComboSelChange) and
// becomes its choice.
TEST_F(RealSheetTest, AnotherItemOfTheCellsTextChosenInTheListIsAChange) {
  sheet->SetLong(SSD_COL, 2);
  sheet->SetLong(SSD_ROW, -1);
  sheet->SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  sheet->SetString(SSD_LIST, "115x450\t115x270\t115x450");
  sheet->SetLong(SSD_LISTEDITABLE, TRUE);
  sheet->SetLong(SSD_ROW, 2);
  sheet->SetLong(SSD_LISTCURSEL, 2);
  ProcessPendingEvents();
  for (const bool byKeys : {false, true}) {
    SCOPED_TRACE(byKeys ? "keys" : "click");
    const long from = byKeys ? 0 : 2, to = byKeys ? 2 : 0;
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, 2, 2, &cell));
    SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
    ProcessPendingEvents();
    ASSERT_EQ(GetOpenPopupItems().size(), 3u);
    owner.log.clear();
    if (byKeys) {
      SimulateKey(VK_DOWN);
      SimulateKey(VK_DOWN);
      SimulateKey(VK_RETURN);
      ProcessPendingEvents();
    } else {
      ASSERT_TRUE(ClickOpenPopupItemAt(static_cast<int>(to)));
    }
    EXPECT_TRUE(GetOpenPopupItems().empty());
    EXPECT_EQ(Text(2, 2), "115x450");
    sheet->SetLong(SSD_COL, 2);
    sheet->SetLong(SSD_ROW, 2);
    EXPECT_EQ(sheet->GetLong(SSD_LISTCURSEL), to) << "was " << from;
    EXPECT_EQ(owner.Of(CSpreadEvent::kChange), std::vector<std::string>{"4 2 2 0 0"});
    EXPECT_EQ(owner.Of(CSpreadEvent::kEditMode), std::vector<std::string>{"15 2 2 0 1"});
    EXPECT_EQ(owner.Of(CSpreadEvent::kComboSelChange), std::vector<std::string>{"9 2 2 0 0"});
  }
}

TEST_F(RealSheetTest, AListCellIsChosenFromItsItemsWithTheKeyboard) {
  sheet->SetLong(SSD_COL, 3);
  sheet->SetLong(SSD_ROW, -1);
  sheet->SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
  sheet->SetString(SSD_LIST, "Tre\tStål\tBetong");
  SimulateKey(VK_END);  // to column 3
  SimulateKey(VK_F2);
  SimulateKey(VK_DOWN);
  SimulateKey(VK_RETURN);
  EXPECT_EQ(Text(3, 1), "Tre");
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 2);
  // A letter typed on a list that cannot be written in chooses the first
  // item it begins.
  SimulateText("b");
  SimulateKey(VK_TAB);
  EXPECT_EQ(Text(3, 2), "Betong");
}

}  // namespace

namespace {

TEST_F(RealSheetTest, CtrlTabLeavesTheTableForTheNextControl) {
  CWnd next;
  ASSERT_TRUE(
      next.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 300, 50, 310), &owner, 5));
  grid->SetFocus();
  SimulateKey(VK_TAB);
  EXPECT_EQ(CWnd::GetFocus(), grid);  // Tab moves between cells
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), 2);
  SimulateKey(VK_TAB, kSimControl);
  EXPECT_EQ(CWnd::GetFocus(), &next);
}

}  // namespace

namespace {

// Dark (text) pixels of a picture inside a rectangle.
int DarkPixels(const CWindowImage& picture, const RECT& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      COLORREF c = picture.GetPixel(x, y);
      if (GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110) ++n;
    }
  }
  return n;
}

TEST_F(RealSheetTest, TheTopLeftHeaderCellShowsItsTextAsTheOtherHeadersDo) {
  // The corner and the first column's header get the same text: the corner
  // must show as many text pixels as that header does.
  sheet->SetLong(SSD_COL, 0);
  sheet->SetLong(SSD_ROW, 0);
  sheet->SetString(SSD_TEXT, "Felt");
  sheet->SetLong(SSD_COL, 1);
  sheet->SetString(SSD_TEXT, "Felt");
  sheet->SetIndexed(SSD_COLWIDTH, 0, 6.0);
  ProcessPendingEvents();
  RECT corner{}, header{};
  ASSERT_TRUE(GetSpreadCellRect(grid, 0, 0, &corner));
  ASSERT_TRUE(GetSpreadCellRect(grid, 1, 0, &header));
  // The corner lies left of the first column's header, at the same height.
  EXPECT_EQ(corner.top, header.top);
  EXPECT_EQ(corner.bottom, header.bottom);
  EXPECT_LE(corner.right, header.left + 1);
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(grid));
  CViewShots().Save(picture, "corner_header.png");
  // The frame lines of the cells are left out of the count.
  auto inner = [](RECT r) { return RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}; };
  int headerText = DarkPixels(picture, inner(header));
  int cornerText = DarkPixels(picture, inner(corner));
  ASSERT_GT(headerText, 10);
  EXPECT_GT(cornerText, headerText * 8 / 10);
  EXPECT_LT(cornerText, headerText * 12 / 10);
  // Without a text the corner stays empty.
  sheet->SetLong(SSD_COL, 0);
  sheet->SetString(SSD_TEXT, "");
  ProcessPendingEvents();
  ASSERT_TRUE(picture.Grab(grid));
  EXPECT_EQ(DarkPixels(picture, inner(corner)), 0);
}

TEST_F(RealSheetTest, ShiftClickOnARowHeaderExtendsFromTheAnchorAndCtrlClickTogglesARow) {
  auto clickHeader = [&](int row, UINT modifiers) {
    POINT p = Centre(grid, 0, row);
    SimulateClick(grid, CPoint(p.x, p.y), modifiers);
    ProcessPendingEvents();
  };
  auto selectedRows = [&] {
    std::string rows;
    for (int r = 1; r <= 5; ++r)
      if (static_cast<CSpreadCellStore*>(sheet)->IsSelected(2, r)) rows += std::to_string(r);
    return rows;
  };
  struct Step {
    int row;
    UINT modifiers;
    const char* rows;       // the rows selected afterwards
    const char* lastBlock;  // event 2 raised by the click
    int active;             // the active row afterwards
  } steps[] = {
      {2, 0, "2", "2 -1 2 -1 2", 2},
      {4, kSimShift, "234", "2 -1 2 -1 4", 2},
      {1, kSimShift, "12", "2 -1 1 -1 2", 2},  // from the anchor, not from the last row
      {5, kSimControl, "125", "2 -1 5 -1 5", 5},
      {1, kSimControl, "25", "2 -1 5 -1 5", 5},  // a selected row goes
      {3, kSimControl, "235", "2 -1 3 -1 3", 3},
      {4, kSimShift, "34", "2 -1 3 -1 4", 3},  // the anchor is the row last clicked
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.row) + " " + std::to_string(s.modifiers));
    owner.log.clear();
    clickHeader(s.row, s.modifiers);
    EXPECT_EQ(selectedRows(), s.rows);
    ASSERT_FALSE(owner.Of(CSpreadEvent::kBlockSelected).empty());
    EXPECT_EQ(owner.Of(CSpreadEvent::kBlockSelected).back(), s.lastBlock);
    // A row clicked alone or added with Ctrl is the current row, in the
    // column that was active.
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), s.active);
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), 1);
  }
}

// A right click makes the place clicked current before the menu's event
// (22) is raised, as a click does: a cell, or a row header's row (in the
// active column, the row selected). A selection that covers the place
// stays. A cell left that refuses to be left (its text refused) cancels
// the event; so does a place outside the rows.
TEST_F(RealSheetTest, ARightClickMakesTheRowClickedCurrentBeforeItsEvent) {
  auto rightClick = [&](int col, int row) {
    POINT p = Centre(grid, col, row);
    SimulateRightClick(grid, CPoint(p.x, p.y));
    ProcessPendingEvents();
  };
  auto selectedRows = [&] {
    std::string rows;
    for (int r = 1; r <= 5; ++r)
      if (static_cast<CSpreadCellStore*>(sheet)->IsSelected(2, r)) rows += std::to_string(r);
    return rows;
  };
  struct Case {
    const char* name;
    std::function<void()> before;  // from the active cell (1, 1), nothing selected
    int col, row;                  // the place right-clicked
    bool cancel;                   // the cell left refuses to be left
    int activeCol, activeRow;      // the active cell afterwards
    const char* rows;              // the rows selected afterwards
    const char* event;             // event 22, or none
  } cases[] = {
      {"a cell of another row", [] {}, 2, 4, false, 2, 4, "", "22 1 2 4"},
      {"the active cell", [] {}, 1, 1, false, 1, 1, "", "22 1 1 1"},
      {"a row header", [] {}, 0, 3, false, 1, 3, "3", "22 1 0 3"},
      {"a cell of a row selected",
       [&] {
         SimulateClick(grid, CPoint(Centre(grid, 0, 2).x, Centre(grid, 0, 2).y));
         SimulateClick(grid, CPoint(Centre(grid, 0, 4).x, Centre(grid, 0, 4).y), kSimShift);
       },
       3, 3, false, 3, 3, "234", "22 1 3 3"},
      {"a row header of a row selected",
       [&] {
         SimulateClick(grid, CPoint(Centre(grid, 0, 2).x, Centre(grid, 0, 2).y));
         SimulateClick(grid, CPoint(Centre(grid, 0, 4).x, Centre(grid, 0, 4).y), kSimShift);
       },
       0, 4, false, 1, 4, "234", "22 1 0 4"},
      {"a cell outside the selection",
       [&] { SimulateClick(grid, CPoint(Centre(grid, 0, 2).x, Centre(grid, 0, 2).y)); }, 2, 5, false, 2, 5,
       "", "22 1 2 5"},
      {"a cell, the cell left refusing", [] {}, 2, 4, true, 1, 1, "", nullptr},
      {"a row header, the cell left refusing", [] {}, 0, 4, true, 1, 1, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sheet->SetLong(SSD_COL, 1);
    sheet->SetLong(SSD_ROW, 1);
    sheet->SetLong(SSD_ACTION, SSA_ACTIVECELL);
    sheet->SetLong(SSD_ACTION, SSA_CLEARSELECTION);
    c.before();
    ProcessPendingEvents();
    owner.log.clear();
    owner.cancelLeave = c.cancel;
    rightClick(c.col, c.row);
    owner.cancelLeave = false;
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), c.activeCol);
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), c.activeRow);
    EXPECT_EQ(selectedRows(), c.rows);
    const std::vector<std::string> events = owner.Of(CSpreadEvent::kRightClick);
    if (!c.event) {
      EXPECT_TRUE(events.empty());
      continue;
    }
    ASSERT_EQ(events.size(), 1u);
    // The kind of click, the column and the row (then the point).
    EXPECT_EQ(events.front().rfind(std::string(c.event) + " ", 0), 0u) << events.front();
    // The event comes after the move: the cell was left first.
    if (c.activeRow != 1 || c.activeCol != 1) {
      const auto leave = std::find_if(owner.log.begin(), owner.log.end(),
                                      [](const std::string& l) { return l.rfind("17 ", 0) == 0; });
      const auto menu = std::find(owner.log.begin(), owner.log.end(), events.front());
      EXPECT_LT(leave, menu) << "the cell was left before the menu's event";
    }
  }
  // Below the last row nothing is right-clicked.
  owner.log.clear();
  RECT last;
  ASSERT_TRUE(GetSpreadCellRect(grid, 1, 5, &last));
  CRect client;
  grid->GetClientRect(&client);
  ASSERT_GT(client.bottom - 6, last.bottom) << "room below the rows";
  SimulateRightClick(grid, CPoint(Centre(grid, 1, 5).x, client.bottom - 6));
  ProcessPendingEvents();
  EXPECT_TRUE(owner.Of(CSpreadEvent::kRightClick).empty());
  EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 1);
}

// The second of two quick clicks at one place, as the toolkit gives it: a
// double click alone, no press before it. Where the first click went to
// another window (one that closed after it, over the grid), the cell
// clicked becomes the current one, and a double click is raised only for a
// first click on the grid. Two quick right clicks open the menu twice.
TEST_F(RealSheetTest, TheSecondOfTwoQuickClicksActsOnTheCellItLandsOn) {
  auto send = [&](QEvent::Type type, QWidget* target, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  };
  const POINT p = Centre(grid, 2, 3);
  QWidget* part = grid->GetWidget()->childAt(p.x, p.y);
  ASSERT_NE(part, nullptr);
  const QPoint at = part->mapFrom(grid->GetWidget(), QPoint(p.x, p.y));
  const struct {
    const char* firstClick;
    Qt::MouseButton button;
    bool doubleClick;  // a double click raised
  } cases[] = {
      {"on another window", Qt::LeftButton, false},
      {"on the same cell", Qt::LeftButton, true},
      {"a right click on the same cell", Qt::RightButton, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstClick);
    sheet->SetLong(SSD_COL, 1);
    sheet->SetLong(SSD_ROW, 1);
    sheet->SetLong(SSD_ACTION, SSA_ACTIVECELL);
    owner.log.clear();
    QWidget other;
    other.resize(50, 50);
    other.show();
    QWidget* first = std::string(c.firstClick) == "on another window" ? &other : part;
    send(QEvent::MouseButtonPress, first, at, c.button);
    send(QEvent::MouseButtonRelease, first, at, c.button);
    other.hide();
    send(QEvent::MouseButtonDblClick, part, at, c.button);
    send(QEvent::MouseButtonRelease, part, at, c.button);
    ProcessPendingEvents();
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVECOL), 2);
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), 3);
    EXPECT_EQ(owner.Of(CSpreadEvent::kDblClick).size(), c.doubleClick ? 1u : 0u);
    if (c.button == Qt::RightButton) {
      EXPECT_EQ(owner.Of(CSpreadEvent::kRightClick).size(), 2u) << "a menu for each click";
    }
    if (sheet->GetLong(SSD_EDITMODE)) {
      sheet->SetLong(SSD_EDITMODE, 0);
      ProcessPendingEvents();
    }
  }
}

}  // namespace
