// The grid on the fake sheet: typing, storing, inserting, deleting, copy,
// cut and paste as one undo step each, the enable answers, the row count,
// colours, the keyboard filter, two grids on one list and the node list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/ListSpreadControl.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/forms/EndreGrenserDialog.h"
#include "framework/ui/tests/GridTestSupport.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

constexpr UINT kWrite = 27446, kDelete = 27441;
constexpr COLORREF kReadOnly = 0x93FFFF, kMarked = 0xFF7FFF;

class GridTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGridPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr, "form", WS_OVERLAPPED, CRect(0, 0, 420, 260), nullptr, 0));
  }
  // A two-column grid (name, value) over the items.
  void Build(const std::vector<int>& columns = {kGridName, kGridValue},
             const std::vector<long>& types = {SSC_EDIT, SSC_INTEGER}) {
    rig.Build(form, doc, columns, types);
  }
  CFakeSpreadSheet& Fake() { return *rig.sheet; }
  CSpreadControl& Grid() { return *rig.grid; }
  CVnUndoList& Undo() { return *doc.GetUndoList(); }
  // Types the characters of a UTF-8 text one by one.
  void Type(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      UINT code = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
      for (size_t k = 1; k < n && i + k < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      Fake().TypeChar(code);
      i += n;
    }
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < doc.Items()->GetRecordCount(); ++i) names.push_back(doc.Item(i)->m_name);
    return names;
  }

  CGridSink sink;
  CGridDocument doc;
  CGridForm form;
  GridRig rig;
  CWindowEnd end{&form};
};

TEST_F(GridTest, TypingIntoTheInputRowAddsARecordAndStoresTheValueAsOneUndoStep) {
  doc.Add("a", 1);
  Build();
  ASSERT_EQ(Fake().MaxRows(), 2);  // the record and the input row
  Fake().Click(1, 2, 0);
  Type("ny");
  Fake().PressKey(VK_TAB, 0);
  ASSERT_EQ(doc.Items()->GetRecordCount(), 2);
  EXPECT_EQ(doc.Item(1)->m_name, "ny");
  EXPECT_EQ(doc.Items()->m_insertFlags.back(), 0x82000u);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), kWrite);
  EXPECT_EQ(Fake().MaxRows(), 3);  // a new input row below
  EXPECT_EQ(rig.Text(1, 2), "ny");
  EXPECT_EQ(rig.Text(1, 3), "");
  // The store is bracketed for the views and tells them the data changed.
  EXPECT_EQ(doc.Count(VNM_BEGINCHANGE), doc.Count(VNM_ENDCHANGE));
  EXPECT_NE(std::find(doc.m_hints.begin(), doc.m_hints.end(), 0x8011), doc.m_hints.end());
  EXPECT_EQ(Grid().GetUpdateLevel(), 0);
  // The value column of the new row, then undo: both gone in one step each.
  Type("42");
  Fake().PressKey(VK_RETURN, 0);
  EXPECT_EQ(doc.Item(1)->m_value, 42);
  EXPECT_EQ(Undo().GetUndoCount(), 2);
  Undo().Undo();
  Undo().Undo();
  EXPECT_EQ(doc.Items()->GetRecordCount(), 1);
}

TEST_F(GridTest, LeavingACellWhoseTextWasNotChangedStoresNothing) {
  doc.Add("a", 5);
  Build();
  doc.SetModifiedFlag(FALSE);
  Fake().Click(2, 1, 0);
  Fake().PressKey(VK_F2, 0);
  Fake().PressKey(VK_TAB, 0);
  // Editing and the focus going back to the form: the text is as stored.
  Fake().Click(2, 1, 0);
  Fake().PressKey(VK_F2, 0);
  Grid().SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(form.m_hWnd), 0);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.m_hints.empty());
}

TEST_F(GridTest, AnInvalidValueKeepsTheFocusInTheCellAndStoresNothing) {
  doc.Add("a", 5);
  Build();
  Fake().Click(2, 1, 0);
  Type("250");  // above the limit of 100; the question is answered No
  Fake().PressKey(VK_RETURN, 0);
  EXPECT_EQ(Fake().ActiveRow(), 1);
  EXPECT_EQ(doc.Item(0)->m_value, 5);
  ASSERT_EQ(sink.m_texts.size(), 1u);
  EXPECT_EQ(sink.m_texts[0], "Grensene for gyldige verdier er 0 og 100.\nØnsker du å endre grensene?");
  EXPECT_EQ(Undo().GetUndoCount(), 0);
}

TEST_F(GridTest, APasteFillsTheCellsFromTheActiveCellAsOneUndoStepOrIsRefusedWhole) {
  // Each case: the items (and the list's largest count), the active cell
  // and the row then selected by a click on its header (0: none), the
  // clipboard text, then the names and values expected, the one message of
  // a refused paste (none when it lands) and whether the paste changes
  // anything.
  struct Case {
    const char* name;
    int rows;
    int maxCount;
    int col, row;
    const char* text;
    std::vector<std::string> names;
    std::vector<int> values;
    const char* message;
    int header = 0;
    bool changes = true;
  } cases[] = {
      {"two lines of two values at row 2",
       3,
       0,
       1,
       2,
       "x\t10\r\nz\t20\r\n",
       {"r0", "x", "z"},
       {0, 10, 20},
       nullptr},
      {"lines ending in LF only, the last without an end",
       3,
       0,
       1,
       2,
       "x\t10\nz\t20",
       {"r0", "x", "z"},
       {0, 10, 20},
       nullptr},
      {"past the end rows are added",
       2,
       0,
       1,
       2,
       "x\t10\r\nz\t20\r\n",
       {"r0", "x", "z"},
       {0, 10, 20},
       nullptr},
      {"an empty piece between tabs takes no column",
       3,
       0,
       1,
       1,
       "\t\t7\r\n",
       {"7", "r1", "r2"},
       {0, 1, 2},
       nullptr},
      {"a third value beyond the last column",
       3,
       0,
       1,
       2,
       "x\t10\ty\r\nz\t20\r\n",
       {"r0", "r1", "r2"},
       {0, 1, 2},
       "Ingenting ble limt inn: rad 2, kolonne 3 tar ikke imot «y».\nTabellen har ikke så mange kolonner."},
      {"a value that does not read, the lines after it good",
       3,
       0,
       1,
       2,
       "x\tabc\r\nz\t20\r\n",
       {"r0", "r1", "r2"},
       {0, 1, 2},
       "Ingenting ble limt inn: rad 2, kolonne «B» tar ikke imot «abc».\n"
       "Kan ikke konvertere \"abc\" til heltall.\nUlovlig tegn."},
      {"more lines than the list may take",
       2,
       3,
       1,
       2,
       "x\t10\r\nz\t20\r\nw\t30\r\n",
       {"r0", "r1"},
       {0, 1},
       "Ingenting ble limt inn: rad 4, kolonne «A» tar ikke imot «w».\nTabellen kan ikke få så mange rader."},
      {"a refused value past the end adds no row",
       2,
       0,
       2,
       3,
       "abc\r\n",
       {"r0", "r1"},
       {0, 1},
       "Ingenting ble limt inn: rad 3, kolonne «B» tar ikke imot «abc».\n"
       "Kan ikke konvertere \"abc\" til heltall.\nUlovlig tegn."},
      {"a row selected by its header takes a whole row from its first column",
       3,
       0,
       2,
       1,
       "x\t10\r\n",
       {"r0", "r1", "x"},
       {0, 1, 10},
       nullptr,
       3},
      {"the input row selected by its header becomes a new row",
       2,
       0,
       2,
       1,
       "x\t10\r\n",
       {"r0", "r1", "x"},
       {0, 1, 10},
       nullptr,
       3},
      {"the texts the cells show already change nothing",
       3,
       0,
       1,
       2,
       "r1\t1\r\nr2\t2\r\n",
       {"r0", "r1", "r2"},
       {0, 1, 2},
       nullptr,
       0,
       false},
      {"a number that reads as the one stored changes nothing",
       3,
       0,
       1,
       2,
       "r1\t01\r\n",
       {"r0", "r1", "r2"},
       {0, 1, 2},
       nullptr,
       0,
       false},
      {"a row pasted onto its own header changes nothing",
       3,
       0,
       2,
       3,
       "r1\t1\r\n",
       {"r0", "r1", "r2"},
       {0, 1, 2},
       nullptr,
       2,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGridDocument document;
    CGridForm owner;
    ASSERT_TRUE(owner.Create(nullptr, "form", WS_OVERLAPPED, CRect(0, 0, 420, 260), nullptr, 0));
    for (int i = 0; i < c.rows; ++i) document.Add("r" + std::to_string(i), i);
    if (c.maxCount) document.Items()->SetMaxCount(c.maxCount);
    document.SetModifiedFlag(FALSE);
    document.SetCalcFlags(0x0E);
    GridRig r;
    CWindowEnd ownerEnd{&owner};
    r.Build(owner, document, {kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER});
    const long rows = r.sheet->MaxRows();
    CGridSink messages;
    SetClipboardText(c.text);
    r.sheet->Click(c.col, c.row, 0);
    if (c.header) r.sheet->Click(0, c.header, 0);
    ASSERT_TRUE(r.grid->SendMessage(VNM_CANPASTE));
    r.grid->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    std::vector<std::string> names;
    std::vector<int> values;
    for (int i = 0; i < document.Items()->GetRecordCount(); ++i) {
      names.push_back(document.Item(i)->m_name);
      values.push_back(document.Item(i)->m_value);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(document.GetUndoList()->GetCurrentAction(), nullptr);
    EXPECT_EQ(document.Count(VNM_BEGINCHANGE), document.Count(VNM_ENDCHANGE));
    EXPECT_EQ(r.grid->GetUpdateLevel(), 0);
    const bool hinted =
        std::find(document.m_hints.begin(), document.m_hints.end(), 0x8029) != document.m_hints.end();
    if (c.message || !c.changes) {
      // Refused (one message), or nothing to change: the document as it
      // was, no undo step.
      EXPECT_EQ(messages.m_texts,
                c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
      EXPECT_TRUE(document.m_hints.empty());
      EXPECT_EQ(document.GetUndoList()->GetUndoCount(), 0);
      EXPECT_FALSE(document.IsModified());
      EXPECT_EQ(document.GetCalcFlags(), 0x0Eu);
      EXPECT_FALSE(hinted);
      EXPECT_EQ(r.sheet->MaxRows(), rows);
    } else {
      // One step; the document modified and its results gone, as typing
      // would leave it.
      EXPECT_TRUE(messages.m_texts.empty());
      EXPECT_EQ(document.GetUndoList()->GetUndoCount(), 1);
      EXPECT_TRUE(document.IsModified());
      EXPECT_EQ(document.GetCalcFlags(), 0u);
      EXPECT_TRUE(hinted);
    }
    // The cells show what the records hold.
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
      EXPECT_EQ(r.Text(2, i + 1), std::to_string(values[static_cast<size_t>(i)]));
  }
}

TEST_F(GridTest, DeletingBlocksTakesTheRecordsFirstShownThereInWhateverOrderTheyWereSelected) {
  for (bool laterFirst : {false, true}) {
    SCOPED_TRACE(laterFirst ? "rows 6-7 selected first" : "rows 2-3 selected first");
    CGridDocument document;
    CGridForm owner;
    ASSERT_TRUE(owner.Create(nullptr, "form", WS_OVERLAPPED, CRect(0, 0, 420, 260), nullptr, 0));
    for (int i = 1; i <= 8; ++i) document.Add("n" + std::to_string(i), i);
    GridRig r;
    CWindowEnd ownerEnd{&owner};
    r.Build(owner, document, {kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER});
    auto select = [&](int first, int last, bool add) {
      r.sheet->Click(0, first, add ? CSpreadCellStore::kControl : 0);
      r.sheet->Click(0, last, CSpreadCellStore::kShift | (add ? CSpreadCellStore::kControl : 0));
    };
    if (laterFirst) {
      select(6, 7, false);
      select(2, 3, true);
    } else {
      select(2, 3, false);
      select(6, 7, true);
    }
    ASSERT_TRUE(r.grid->SendMessage(VNM_CANDELETELINE));
    r.grid->SendMessage(WM_COMMAND, CSpreadControl::kCmdDeleteRows);
    std::vector<std::string> names;
    for (int i = 0; i < document.Items()->GetRecordCount(); ++i) names.push_back(document.Item(i)->m_name);
    EXPECT_EQ(names, std::vector<std::string>({"n1", "n4", "n5", "n8"}));
    EXPECT_EQ(document.GetUndoList()->GetUndoCount(), 1);
    EXPECT_EQ(document.GetUndoList()->GetUndoNameId(), kDelete);
    EXPECT_EQ(r.sheet->MaxRows(), 5);
    document.GetUndoList()->Undo();
    EXPECT_EQ(document.Items()->GetRecordCount(), 8);
  }
}

TEST_F(GridTest, ACutDeletesOnlyAfterTheCopyReachedTheClipboard) {
  for (int i = 1; i <= 3; ++i) doc.Add("n" + std::to_string(i), i);
  Build();
  Fake().Click(0, 2, 0);
  Fake().SetClipboardFails(true);
  Grid().SendMessage(WM_COMMAND, ID_EDIT_CUT);
  EXPECT_EQ(Names(), std::vector<std::string>({"n1", "n2", "n3"}));
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  Fake().SetClipboardFails(false);
  Fake().Click(0, 2, 0);
  Grid().SendMessage(WM_COMMAND, ID_EDIT_CUT);
  EXPECT_EQ(Names(), std::vector<std::string>({"n1", "n3"}));
  EXPECT_EQ(GetClipboardText(), "n2\t2\r\n");
}

TEST_F(GridTest, CopyTakesTheActiveCellOrTheSelectedBlock) {
  for (int i = 1; i <= 3; ++i) doc.Add("n" + std::to_string(i), i * 10);
  Build();
  Fake().Click(2, 3, 0);
  Grid().SendMessage(WM_COMMAND, ID_EDIT_COPY);
  EXPECT_EQ(GetClipboardText(), "30\r\n");
  Fake().Click(1, 1, 0);
  Fake().Click(2, 2, CSpreadCellStore::kShift);
  Grid().SendMessage(WM_COMMAND, ID_EDIT_COPY);
  EXPECT_EQ(GetClipboardText(), "n1\t10\r\nn2\t20\r\n");
  EXPECT_FALSE(Fake().GetLong(SSD_ISBLOCKSELECTED));
}

TEST_F(GridTest, TheEnableAnswersFollowReadOnlyLockedListAndBlockShapes) {
  doc.Add("a", 1);
  doc.Add("låst", 2);
  doc.Add("c", 3);
  SetClipboardText("5");
  struct Case {
    const char* name;
    std::function<void(GridRig&)> prepare;
    int cut, copy, paste, insert, del, limits;
  } cases[] = {
      {"a value cell", [](GridRig& r) { r.sheet->Click(2, 1, 0); }, 1, 1, 1, 1, 1, 1},
      {"a text cell", [](GridRig& r) { r.sheet->Click(1, 1, 0); }, 1, 1, 1, 1, 1, 0},
      // No record there to cut or delete.
      {"the input row", [](GridRig& r) { r.sheet->Click(2, 4, 0); }, 0, 1, 1, 1, 0, 0},
      {"a locked cell", [](GridRig& r) { r.sheet->Click(2, 2, 0); }, 0, 1, 0, 1, 1, 1},
      {"a read-only grid",
       [](GridRig& r) {
         r.grid->SetReadOnly(TRUE);
         r.sheet->Click(2, 1, 0);
       },
       0, 1, 0, 0, 0, 1},
      {"a list column",
       [](GridRig& r) {
         r.grid->SetColumnFlag1(2);
         r.sheet->Click(2, 1, 0);
       },
       1, 1, 1, 1, 1, 0},
      {"a whole-row block", [](GridRig& r) { r.sheet->Click(0, 1, 0); }, 1, 1, 1, 1, 1, 0},
      // A paste goes to the row's first cell, whatever cell is active (the
      // row header's click made the row's cell of the active column
      // current: the locked value).
      {"a whole-row block, a locked cell active",
       [](GridRig& r) {
         r.sheet->Click(2, 1, 0);
         r.sheet->Click(0, 2, 0);
       },
       0, 1, 1, 1, 1, 1},
      {"a block of cells in one column",
       [](GridRig& r) {
         r.sheet->Click(1, 1, 0);
         r.sheet->Click(1, 3, CSpreadCellStore::kShift);
       },
       0, 1, 1, 1, 0, 0},
      {"two blocks",
       [](GridRig& r) {
         r.sheet->Click(0, 1, 0);
         r.sheet->Click(0, 3, CSpreadCellStore::kControl);
       },
       0, 0, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridRig r;
    r.Build(form, doc, {kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER});
    c.prepare(r);
    EXPECT_EQ(r.grid->SendMessage(VNM_CANCUT) != 0, c.cut != 0);
    EXPECT_EQ(r.grid->SendMessage(VNM_CANCOPY) != 0, c.copy != 0);
    EXPECT_EQ(r.grid->SendMessage(VNM_CANPASTE) != 0, c.paste != 0);
    EXPECT_EQ(r.grid->SendMessage(VNM_CANINSERTLINE) != 0, c.insert != 0);
    EXPECT_EQ(r.grid->SendMessage(VNM_CANDELETELINE) != 0, c.del != 0);
    EXPECT_EQ(r.grid->SendMessage(VNM_CANEDITLIMITS) != 0, c.limits != 0);
    doc.m_controls.clear();
  }
}

TEST_F(GridTest, InitGridSetsTheControlsDefaultsInTheirOrder) {
  Build();
  Fake().ClearPutLog();
  Grid().InitGrid();
  std::vector<DISPID> expected = {199, 198, 201, 200, 202, 205, 111, 108, 109,
                                  277, 49,  46,  96,  116, 6,   55,  215};
  EXPECT_EQ(Fake().PutLog(), expected);
  EXPECT_EQ(Fake().GetLong(116), 14);
  EXPECT_EQ(Fake().GetLong(55), static_cast<long>(GetSysColor(COLOR_BTNFACE)));
  // The list grid then sets 116 to 0 and switches the grid lines off.
  CListSpreadControl list;
  CFakeSpreadSheet sheet;
  list.AttachSheet(&sheet);
  list.InitGrid();
  EXPECT_EQ(sheet.GetLong(116), 0);
  EXPECT_EQ(sheet.GetLong(SSD_GRIDLINES), 0);
  EXPECT_EQ(sheet.PutLog().back(), SSD_GRIDLINES);
}

TEST_F(GridTest, TheRowCountHasAnInputRowOnlyWhereARecordMayBeAdded) {
  for (int i = 0; i < 3; ++i) doc.Add("r", i);
  Build();
  EXPECT_EQ(Grid().GetRowCount(), 4);
  Grid().SetReadOnly(TRUE);
  EXPECT_EQ(Grid().GetRowCount(), 3);
  Grid().SetReadOnly(FALSE);
  Grid().SetAllowInsertDelete(FALSE);
  EXPECT_EQ(Grid().GetRowCount(), 3);
  Grid().SetAllowInsertDelete(TRUE);
  // A list at its maximum count: no input row, and no insert.
  doc.Items()->SetMaxCount(3);
  EXPECT_EQ(Grid().GetRowCount(), 3);
  EXPECT_FALSE(Grid().SendMessage(VNM_CANINSERTLINE));
  EXPECT_FALSE(Grid().InsertRow(1, -1));
  EXPECT_EQ(doc.Items()->GetRecordCount(), 3);
  CSpreadControl unbound;
  EXPECT_EQ(unbound.GetRowCount(), -1);
}

TEST_F(GridTest, LockedReadOnlyAndOverLimitCellsHaveTheirColours) {
  doc.Add("a", 1, 1.0f, 0.5f);
  doc.Add("låst", 2, 2.0f, 1.25f);
  rig.Build(form, doc, {kGridName, kGridValue, kGridUse}, {SSC_EDIT, SSC_INTEGER, SSC_STATIC});
  COLORREF window = GetSysColor(COLOR_WINDOW);
  EXPECT_EQ(Fake().CellBackColor(1, 1), window);
  EXPECT_EQ(Fake().CellBackColor(3, 1), kReadOnly);  // a static column
  EXPECT_EQ(Fake().CellBackColor(3, 2), kMarked);    // a utilisation above 1
  // The locked cell, once it is the active cell.
  Fake().Click(2, 2, 0);
  EXPECT_EQ(Fake().CellBackColor(2, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(Fake().CellLocked(2, 2));
  EXPECT_FALSE(Fake().TypeChar('7'));
  Fake().Click(2, 1, 0);
  EXPECT_FALSE(Fake().CellLocked(2, 2));
  EXPECT_EQ(Fake().CellBackColor(2, 2), window);
  // A read-only grid.
  Grid().SetReadOnly(TRUE);
  Grid().Reload();
  EXPECT_EQ(Fake().CellBackColor(1, 1), kReadOnly);
}

TEST_F(GridTest, TheKeyboardFilterPassesControlCharactersAndBeepsOnARefusedOne) {
  doc.Add("a", 1);
  doc.Add("b", 2);
  Build({kGridName, kGridValue, kGridLength}, {SSC_EDIT, SSC_INTEGER, SSC_FLOAT});
  struct Case {
    int col;
    const char* typed;
    const char* shown;
    int refused;
  } cases[] = {
      {2, "-12", "-12", 0},    {2, "1-2", "12", 1},    {2, "+x5", "+5", 1},    {3, "1,5", "1,5", 0},
      {3, "1,5,2", "1,52", 1}, {3, "2e-3", "2e-3", 0}, {1, "a-b!", "a-b!", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form.m_nRejected = 0;
    Fake().Click(c.col, 1, 0);
    Type(c.typed);
    EXPECT_EQ(Fake().EditText(), c.shown);
    EXPECT_EQ(form.m_nRejected, c.refused);
    Fake().PressKey(VK_ESCAPE, 0);
  }
  // Characters below 32 pass; a read-only grid swallows every other one.
  Fake().Click(2, 1, 0);
  EXPECT_EQ(Fake().RaiseKeyPress(8), 8u);
  Grid().SetReadOnly(TRUE);
  EXPECT_EQ(Fake().RaiseKeyPress('1'), 0u);
  Fake().PressKey(VK_F2, 0);
  Fake().DoubleClick(2, 1);
  EXPECT_FALSE(Fake().IsEditing());
}

TEST_F(GridTest, CtrlF1OnATextColumnSaysTheLimitsCannotBeChanged) {
  doc.Add("a", 1);
  Build();
  Fake().Click(1, 1, 0);
  Fake().PressKey(VK_F1, CSpreadCellStore::kControl);
  ASSERT_EQ(sink.m_texts.size(), 1u);
  EXPECT_EQ(sink.m_texts[0], "Kan ikke endre grensene for dette feltet.");
  // A value column opens the limits dialog.
  int opened = 0;
  CDialog::SetModalHook([&](CDialog& dialog) {
    ++opened;
    auto* limits = dynamic_cast<CEndreGrenserDialog*>(&dialog);
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->GetCell().GetRecord(), doc.Item(0));
    EXPECT_EQ(limits->GetCell().GetColumn(), kGridValue);
    dialog.EndDialog(IDCANCEL);
  });
  Fake().Click(2, 1, 0);
  Fake().PressKey(VK_F1, CSpreadCellStore::kControl);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(sink.m_texts.size(), 1u);
}

TEST_F(GridTest, UndoWhileEditingDropsTheTypedTextAndAnswersOne) {
  doc.Add("a", 1);
  Build();
  Fake().Click(1, 1, 0);
  Type("xyz");
  EXPECT_EQ(Grid().SendMessage(VNM_UNDO), 1);
  EXPECT_FALSE(Fake().IsEditing());
  EXPECT_EQ(rig.Text(1, 1), "a");
  EXPECT_EQ(doc.Item(0)->m_name, "a");
  Fake().PressKey(VK_DOWN, 0);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  // Not editing: the form's undo goes on to the document.
  EXPECT_EQ(Grid().SendMessage(VNM_UNDO), 0);
  EXPECT_EQ(Grid().SendMessage(VNM_REDO), 0);
}

TEST_F(GridTest, TwoGridsOnOneListFollowEachOther) {
  doc.Add("a", 1);
  doc.Add("b", 2);
  CGridForm other;
  ASSERT_TRUE(other.Create(nullptr, "other", WS_OVERLAPPED, CRect(0, 0, 420, 260), nullptr, 0));
  rig.Build(form, doc, {kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER}, std::make_unique<CCountingGrid>());
  GridRig second;
  CWindowEnd otherEnd{&other};
  second.Build(other, doc, {kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER},
               std::make_unique<CCountingGrid>());
  auto& first = static_cast<CCountingGrid&>(*rig.grid);
  auto& next = static_cast<CCountingGrid&>(*second.grid);
  // A text in the other grid's row 1 that only a refresh of that row changes.
  second.sheet->SetLong(SSD_COL, 1);
  second.sheet->SetLong(SSD_ROW, 1);
  second.sheet->SetString(SSD_TEXT, "gammel");
  Fake().Click(2, 2, 0);
  Type("9");
  Fake().PressKey(VK_UP, 0);
  EXPECT_EQ(doc.Item(1)->m_value, 9);
  EXPECT_EQ(second.Text(2, 2), "9");
  EXPECT_EQ(second.Text(1, 1), "gammel");
  EXPECT_EQ(next.m_nUpdates, 1);
  EXPECT_EQ(first.m_nUpdates, 1);  // only as the sender, not through its own column
  // Whole rows selected in one grid are told to the other.
  Fake().Click(0, 1, 0);
  EXPECT_EQ(next.m_nSelections, 1);
  EXPECT_EQ(first.m_nSelections, 0);
  // An insert through one grid changes both row counts.
  Grid().OnInsertRow();
  EXPECT_EQ(doc.Items()->GetRecordCount(), 3);
  EXPECT_EQ(Fake().MaxRows(), 4);
  EXPECT_EQ(second.sheet->MaxRows(), 4);
  doc.m_controls.clear();
}

TEST_F(GridTest, TheNodeListOpensTheRecordOfADoubleClickedRowOrOfEnter) {
  for (int i = 0; i < 3; ++i) doc.Add("n" + std::to_string(i), i);
  rig.Build(form, doc, {kGridName, kGridValue}, {SSC_STATIC, SSC_STATIC},
            std::make_unique<CNodeListControlStatic>(2));
  EXPECT_EQ(Fake().CellType(1, 1), SSC_STATIC);
  EXPECT_EQ(Fake().MaxRows(), 3);  // read-only: no input row
  Fake().DoubleClick(1, 0);
  EXPECT_TRUE(form.m_shown.empty());
  Fake().DoubleClick(1, 2);
  ASSERT_EQ(form.m_shown.size(), 1u);
  EXPECT_EQ(form.m_shown[0], doc.Item(1));
  EXPECT_EQ(form.m_shownIndexes[0], 2);
  Fake().Click(1, 3, 0);
  Fake().PressKey(VK_RETURN, 0);
  ASSERT_EQ(form.m_shown.size(), 2u);
  EXPECT_EQ(form.m_shown[1], doc.Item(2));
  // A record added elsewhere: the row count follows.
  doc.Add("n3", 3);
  EXPECT_EQ(Fake().GetLong(SSD_NODEROWS), 4);
  EXPECT_EQ(Fake().MaxRows(), 4);
}

}  // namespace

namespace {

TEST_F(GridTest, TipsFocusAndResizingFollowTheColumnsAndTheView) {
  doc.Add("a", 1);
  Build();
  Grid().SetColumnBinding(2, 27446, kGridValue);
  EXPECT_EQ(Fake().FetchTip(2, 1), "Skrive data");
  EXPECT_EQ(Fake().FetchTip(1, 1), "");  // no help string
  EXPECT_EQ(Fake().FetchTip(0, 1), "");  // the row headers have none
  // The focus tells the form the active column's help string.
  Fake().Click(2, 1, 0);
  form.m_received.clear();
  Grid().SendMessage(WM_SETFOCUS, 0, 0);
  ASSERT_FALSE(form.m_received.empty());
  EXPECT_EQ(form.m_received.back(), VNM_CONTROLFOCUS);
  // 0x800A: with automatic sizing the grid fills the view; without, it keeps
  // its corner and takes the new right and bottom edges.
  CRect r;
  Grid().SendMessage(VNM_PARENTSIZE, 0, MAKELPARAM(300, 200));
  Grid().GetClientRect(&r);
  EXPECT_EQ(r.Width(), 300 - 4);
  EXPECT_EQ(r.Height(), 200 - 4);
  Grid().SendMessage(VNM_PARENTSIZE, 0, MAKELPARAM(0, 150));
  Grid().GetClientRect(&r);
  EXPECT_EQ(r.Width(), 300 - 4);
  EXPECT_EQ(r.Height(), 150 - 4);
  Grid().SetAutoSize(TRUE);
  EXPECT_EQ(Grid().SendMessage(VNM_PARENTSIZE, 0, MAKELPARAM(320, 210)), 1);
  Grid().GetClientRect(&r);
  EXPECT_EQ(r.Width(), 320);
  EXPECT_EQ(r.Height(), 210);
}

}  // namespace

namespace {

TEST_F(GridTest, AnEmptyListShowsOnlyTheInputRowAndTypingThereAddsTheFirstRecord) {
  Build();
  EXPECT_EQ(doc.Items()->GetRecordCount(), 0);  // the set-up's own record is gone again
  EXPECT_EQ(Fake().MaxRows(), 1);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  Type("første");
  Fake().PressKey(VK_TAB, 0);
  ASSERT_EQ(doc.Items()->GetRecordCount(), 1);
  EXPECT_EQ(doc.Item(0)->m_name, "første");
  EXPECT_EQ(Fake().MaxRows(), 2);
}

TEST_F(GridTest, AGridThatGoesAwayIsToldOfNothingAfterwards) {
  doc.Add("a", 1);
  Build();
  rig.grid.reset();
  doc.m_controls.clear();
  // Changes and new records reach no window that is gone.
  doc.Item(0)->EditIntOrBool(7, 0x3800, nullptr, kGridValue);
  doc.Add("b", 2);
  EXPECT_EQ(rig.info->GetWindow(), nullptr);
  EXPECT_EQ(rig.info->GetWindowDestination(), nullptr);
}

}  // namespace

namespace {

TEST_F(GridTest, WithSelectionFollowingTheRowsRecordIsSentToTheOtherPanes) {
  doc.Add("a", 1);
  doc.Add("b", 2);
  Build();
  form.m_received.clear();
  Fake().Click(1, 2, 0);
  EXPECT_EQ(std::count(form.m_received.begin(), form.m_received.end(), VNM_SELECTOBJECT), 0);
  Grid().SetSelectionFollows(TRUE);
  Fake().Click(1, 1, 0);
  EXPECT_GE(std::count(form.m_received.begin(), form.m_received.end(), VNM_SELECTOBJECT), 1);
  // SelectRecord goes the other way: the record's row becomes active.
  EXPECT_TRUE(Grid().SelectRecord(doc.Item(1)));
  EXPECT_EQ(Fake().ActiveRow(), 2);
}

}  // namespace

// A length of 0.84 shows as "0,8": the shown text typed over it is the
// user's 0.8 and is stored (one step), however the cell is left or the
// text comes (typed, after F2 with the whole text selected, pasted); a
// cell only entered and left stores nothing.
TEST_F(GridTest, TheShownTextTypedOverARoundedValueIsStored) {
  struct Case {
    const char* name;
    std::function<void(const std::string& shown)> input;
    bool stores;
  };
  const Case cases[] = {
      {"typed, Enter",
       [this](const std::string& shown) {
         Fake().Click(3, 1, 0);
         Type(shown);
         Fake().PressKey(VK_RETURN, 0);
       },
       true},
      {"typed, Tab",
       [this](const std::string& shown) {
         Fake().Click(3, 1, 0);
         Type(shown);
         Fake().PressKey(VK_TAB, 0);
       },
       true},
      {"F2, the text selected and typed over, Enter",
       [this](const std::string& shown) {
         Fake().Click(3, 1, 0);
         Fake().PressKey(VK_F2, 0);
         Fake().SetEditState(shown, 0, static_cast<int>(shown.size()));
         Type(shown);
         Fake().PressKey(VK_RETURN, 0);
       },
       true},
      {"typed, the focus gone",
       [this](const std::string& shown) {
         Fake().Click(3, 1, 0);
         Type(shown);
         Grid().SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(form.m_hWnd), 0);
       },
       true},
      {"pasted",
       [this](const std::string& shown) {
         ASSERT_TRUE(SetClipboardText(shown));
         Fake().Click(3, 1, 0);
         Grid().OnEditPaste();
       },
       true},
      {"F2, Enter",
       [this](const std::string&) {
         Fake().Click(3, 1, 0);
         Fake().PressKey(VK_F2, 0);
         Fake().PressKey(VK_RETURN, 0);
       },
       false},
      {"F2, the focus gone",
       [this](const std::string&) {
         Fake().Click(3, 1, 0);
         Fake().PressKey(VK_F2, 0);
         Grid().SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(form.m_hWnd), 0);
       },
       false},
  };
  doc.Add("a", 5, 0.84f);
  doc.Add("b", 6, 2.0f);
  Build({kGridName, kGridValue, kGridLength}, {SSC_EDIT, SSC_INTEGER, SSC_FLOAT});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.m_bDeferred = FALSE;
    doc.Item(0)->m_length = 0.84f;
    Grid().Reload();
    Undo().Clear();
    Fake().Click(1, 2, 0);
    const std::string shown = rig.Text(3, 1);
    ASSERT_EQ(shown.size(), 3u) << shown;
    ASSERT_EQ(shown.substr(0, 1) + shown.substr(2), "08") << shown;
    c.input(shown);
    EXPECT_EQ(doc.Item(0)->m_length, c.stores ? 0.8f : 0.84f);
    EXPECT_EQ(Undo().GetUndoCount(), c.stores ? 1 : 0);
    EXPECT_EQ(rig.Text(3, 1), shown);
    EXPECT_TRUE(sink.m_texts.empty()) << sink.m_texts.front();
  }
}

// Rows that come into view, or are asked for again, while a cell is being
// edited are not filled then; they are asked for again when next in view
// after the editing, and show their records, also a record that changed
// meanwhile.
TEST_F(GridTest, RowsAskedForWhileACellIsEditedAreFilledWhenNextInView) {
  struct Case {
    const char* name;
    int first, count;  // the rows in view afterwards
    std::function<void()> whileEditing;
  };
  const Case cases[] = {
      {"scrolled down", 25, 10, [this] { Fake().SetViewRows(25, 10); }},
      {"the rows asked for again after a record changed", 1, 20,
       [this] {
         doc.Item(4)->m_name = "endret";
         Grid().SetAction(SSA_REFRESH);
       }},
  };
  for (int i = 0; i < 40; ++i) doc.Add("r" + std::to_string(i), i);
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fake().SetViewRows(1, 20);
    Fake().Click(1, 1, 0);
    Fake().PressKey(VK_F2, 0);
    ASSERT_TRUE(Fake().IsEditing());
    c.whileEditing();
    Fake().PressKey(VK_ESCAPE, 0);
    ASSERT_FALSE(Fake().IsEditing());
    Fake().SetViewRows(c.first, c.count);
    for (int row = c.first; row < c.first + c.count; ++row)
      EXPECT_EQ(rig.Text(1, row), doc.Item(row - 1)->m_name) << "row " << row;
  }
}

// In a form that holds its values back, a value typed with more decimals
// than its column shows ("%.1f") and committed (OK, or a command) is
// checked with the texts rewritten in their form, and written as typed.
TEST_F(GridTest, AValueWithMoreDecimalsThanShownIsCommittedAsTyped) {
  doc.Add("a", 5, 2.0f);
  Build({kGridName, kGridValue, kGridLength}, {SSC_EDIT, SSC_INTEGER, SSC_FLOAT});
  form.m_bDeferred = TRUE;
  Fake().Click(3, 1, 0);
  const std::string shown = rig.Text(3, 1);
  ASSERT_EQ(shown.size(), 3u) << shown;
  const std::string typed = "0" + shown.substr(1, 1) + "84";
  Type(typed);
  EXPECT_EQ(Grid().SendMessage(VNM_COMMIT), 0);
  EXPECT_EQ(doc.Item(0)->m_length, 0.84f);
  EXPECT_TRUE(sink.m_texts.empty()) << sink.m_texts.front();
}
