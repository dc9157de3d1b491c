// The grid on the real spreadsheet control, offscreen, driven as a user
// would: the keyboard alone against a list of items, ten thousand records
// in virtual mode, and a picture of locked, read-only and over-limit cells.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/GridTestSupport.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

class GridOffscreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGridPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(
        form.Create(nullptr, "Tabell", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 420, 260), nullptr, 0));
  }
  void BuildReal(const std::vector<int>& columns, const std::vector<long>& types) {
    rig.Build(form, doc, columns, types, nullptr, true);
    rig.grid->SetFocus();
    ProcessPendingEvents();
  }
  CSpreadCellStore& Store() { return *dynamic_cast<CSpreadCellStore*>(rig.grid->GetSheet()); }
  std::string State() {
    std::string s;
    for (int i = 0; i < doc.Items()->GetRecordCount(); ++i)
      s += doc.Item(i)->m_name + "=" + std::to_string(doc.Item(i)->m_value) + " ";
    return s;
  }

  CGridSink sink;
  CGridDocument doc;
  CGridForm form;
  GridRig rig;
  CWindowEnd end{&form};
};

TEST_F(GridOffscreenTest, EditingWithTheKeyboardAloneChangesTheRecordsAndEveryStepUndoes) {
  doc.Add("a", 1);
  doc.Add("b", 2);
  BuildReal({kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER});
  CVnUndoList& undo = *doc.GetUndoList();
  std::vector<std::string> states{State()};
  auto step = [&](const std::string& expected, UINT action) {
    EXPECT_EQ(State(), expected);
    EXPECT_EQ(undo.GetUndoCount(), static_cast<int>(states.size()));
    EXPECT_EQ(undo.GetUndoNameId(), action);
    states.push_back(State());
  };
  // Down twice to the input row, a name, Tab: a new record.
  SimulateKey(VK_DOWN);
  SimulateKey(VK_DOWN);
  SimulateText("ny");
  SimulateKey(VK_TAB);
  step("a=1 b=2 ny=0 ", 27446);
  // Its value, Enter.
  SimulateText("7");
  SimulateKey(VK_RETURN);
  step("a=1 b=2 ny=7 ", 27446);
  // Up, a value, Esc: nothing changes.
  SimulateKey(VK_UP);
  SimulateText("99");
  SimulateKey(VK_ESCAPE);
  SimulateKey(VK_DOWN);
  EXPECT_EQ(State(), "a=1 b=2 ny=7 ");
  EXPECT_EQ(undo.GetUndoCount(), 2);
  // F2 edits the text in place.
  SimulateKey(VK_UP);
  SimulateKey(VK_F2);
  SimulateKey(VK_BACK);
  SimulateText("8");
  SimulateKey(VK_RETURN);
  step("a=1 b=2 ny=8 ", 27446);
  // Alt+Ins before the first row, Alt+Del takes it away again.
  SimulateKey(VK_HOME, kSimControl);
  SimulateKey(VK_INSERT, kSimAlt);
  step("=0 a=1 b=2 ny=8 ", 27440);
  SimulateKey(VK_DELETE, kSimAlt);
  step("a=1 b=2 ny=8 ", 27441);
  // Ctrl+C on a name, Ctrl+V on another.
  SimulateKey('C', kSimControl);
  EXPECT_EQ(GetClipboardText(), "a\r\n");
  SimulateKey(VK_DOWN);
  SimulateKey('V', kSimControl);
  step("a=1 a=2 ny=8 ", 27446);
  EXPECT_EQ(rig.Text(1, 2), "a");
  // Every step undoes, newest first.
  for (size_t i = states.size() - 1; i > 0; --i) {
    undo.Undo();
    EXPECT_EQ(State(), states[i - 1]);
  }
  // And redoes, oldest first.
  for (size_t i = 1; i < states.size(); ++i) {
    undo.Redo();
    EXPECT_EQ(State(), states[i]);
  }
  // The grid shows the records as they are now.
  EXPECT_EQ(rig.Text(1, 2), "a");
  EXPECT_EQ(rig.Text(2, 3), "8");
}

TEST_F(GridOffscreenTest, TenThousandRecordsAskOnlyForTheRowsInView) {
  for (int i = 0; i < 10000; ++i) doc.Add("r" + std::to_string(i), i % 100);
  BuildReal({kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER});
  Store().ResetQueryCount();
  Store().SetLong(SSD_ACTION, SSA_REFRESH);
  ProcessPendingEvents();
  EXPECT_GT(Store().QueriedRows(), 3);
  EXPECT_LT(Store().QueriedRows(), 40);
  EXPECT_EQ(rig.Text(1, 1), "r0");
  Store().ResetQueryCount();
  SimulateKey(VK_END, kSimControl);
  ProcessPendingEvents();
  EXPECT_LT(Store().QueriedRows(), 40);
  EXPECT_EQ(rig.Text(1, 10000), "r9999");
  EXPECT_EQ(Store().ActiveRow(), 10001);  // the input row
}

TEST_F(GridOffscreenTest, LockedReadOnlyAndOverLimitCellsLookAsTheReferenceShows) {
  doc.Add("bjelke", 12, 3.6f, 0.45f);
  doc.Add("låst", 40, 4.8f, 1.35f);
  doc.Add("søyle", 7, 2.4f, 0.98f);
  BuildReal({kGridName, kGridValue, kGridLength, kGridUse}, {SSC_EDIT, SSC_INTEGER, SSC_FLOAT, SSC_STATIC});
  rig.grid->SetColumnWidth(1, 10);
  // The locked cell shows as locked once it is the active cell.
  SimulateKey(VK_DOWN);
  SimulateKey(VK_RIGHT);
  ProcessPendingEvents();
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(rig.grid.get()));
  const std::string reference = std::string(QV_TEST_DATA_DIR) + "/grid_cells.png";
  if (std::getenv("QV_WRITE_REFERENCE")) picture.SaveAs(reference);
  CWindowImage expected;
  ASSERT_TRUE(expected.Load(reference)) << reference;
  ASSERT_EQ(picture.GetWidth(), expected.GetWidth());
  ASSERT_EQ(picture.GetHeight(), expected.GetHeight());
  int pixels = picture.GetWidth() * picture.GetHeight();
  int differences = picture.CountDifferences(expected, 24);
  CViewShots shots;
  EXPECT_LE(differences, pixels / 200)
      << "this run's picture: " << shots.Path("grid_cells_now.png") << " (kept where QV_VIEW_SHOTS names)";
  if (differences > pixels / 200) shots.Save(picture, "grid_cells_now.png");
  // The colours themselves, away from the text: marked, read-only, locked.
  RECT use, locked;
  ASSERT_TRUE(GetSpreadCellRect(rig.grid.get(), 4, 2, &use));
  ASSERT_TRUE(GetSpreadCellRect(rig.grid.get(), 2, 2, &locked));
  EXPECT_EQ(picture.GetPixel(use.right - 4, use.top + 3), RGB(0xFF, 0x7F, 0xFF));
  RECT plain;
  ASSERT_TRUE(GetSpreadCellRect(rig.grid.get(), 4, 1, &plain));
  EXPECT_EQ(picture.GetPixel(plain.right - 4, plain.top + 3), RGB(0xFF, 0xFF, 0x93));
  EXPECT_EQ(picture.GetPixel(locked.left + 5, locked.bottom - 5), GetSysColor(COLOR_BTNFACE));
}

}  // namespace

namespace {

// Enter (or Tab) in the last row where no row follows: the typed value is
// validated and stored at once, one undo step, and the cell stays active.
TEST_F(GridOffscreenTest, EnterInTheLastRowStoresTheTypedValueWithNoRowToMoveTo) {
  struct Case {
    const char* name;
    bool inputRow;  // rows may be added: the last row is the input row
    int row;        // the row typed into
    UINT key;
    const char* typed;
    const char* state;  // the records afterwards
    int steps;          // undo steps recorded
    size_t messages;    // messages shown to the user
  } cases[] = {
      {"Enter in the last record, no input row", false, 2, VK_RETURN, "42", "a=1 b=42 ", 1, 0},
      {"Tab past the last column of the last record", false, 2, VK_TAB, "42", "a=1 b=42 ", 1, 0},
      {"Enter in the input row adds the record", true, 3, VK_RETURN, "42", "a=1 b=2 =42 ", 1, 0},
      {"a value over the limit is refused", false, 2, VK_RETURN, "420", "a=1 b=2 ", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGridDocument document;
    CGridForm owner;
    ASSERT_TRUE(
        owner.Create(nullptr, "Tabell", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 420, 260), nullptr, 0));
    document.Add("a", 1);
    document.Add("b", 2);
    GridRig grid;
    CWindowEnd ownerEnd{&owner};
    grid.Build(owner, document, {kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER}, nullptr, true);
    grid.grid->SetAllowInsertDelete(c.inputRow);
    grid.grid->Reload();
    ASSERT_EQ(grid.grid->GetMaxRows(), c.inputRow ? 3 : 2);
    grid.grid->SetFocus();
    ProcessPendingEvents();
    sink.m_texts.clear();
    for (int r = 1; r < c.row; ++r) SimulateKey(VK_DOWN);
    SimulateKey(VK_RIGHT);
    SimulateText(c.typed);
    SimulateKey(c.key);
    ProcessPendingEvents();
    std::string state;
    for (int i = 0; i < document.Items()->GetRecordCount(); ++i)
      state += document.Item(i)->m_name + "=" + std::to_string(document.Item(i)->m_value) + " ";
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(sink.m_texts.size(), c.messages);
    CVnUndoList& undo = *document.GetUndoList();
    EXPECT_EQ(undo.GetUndoCount(), c.steps);
    if (c.steps) {
      EXPECT_EQ(undo.GetUndoNameId(), 27446u);
    }
    // Nothing waits any more: leaving the cell adds no step.
    EXPECT_EQ(grid.grid->HasPendingInput(), c.steps == 0);
    if (c.steps) {
      SimulateKey(VK_UP);
      ProcessPendingEvents();
      EXPECT_EQ(undo.GetUndoCount(), c.steps);
      undo.Undo();
      EXPECT_EQ(document.Items()->GetRecordCount(), 2);
      EXPECT_EQ(document.Item(1)->m_value, 2);
    }
  }
}

}  // namespace

namespace {

// Rows chosen by their headers with the mouse, Shift extending from the
// anchor and Ctrl adding or taking out a row, go together with Alt+Del.
TEST_F(GridOffscreenTest, RowsChosenByHeaderClicksAreDeletedTogether) {
  for (const char* name : {"a", "b", "c", "d", "e"}) doc.Add(name, 1);
  BuildReal({kGridName, kGridValue}, {SSC_EDIT, SSC_INTEGER});
  auto header = [&](int row, UINT modifiers) {
    RECT r{};
    ASSERT_TRUE(GetSpreadCellRect(rig.grid.get(), 0, row, &r));
    SimulateClick(rig.grid.get(), CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), modifiers);
    ProcessPendingEvents();
  };
  header(2, 0);
  header(4, kSimShift);    // b, c, d
  header(5, kSimControl);  // and e
  header(3, kSimControl);  // c goes out again
  SimulateKey(VK_DELETE, kSimAlt);
  ProcessPendingEvents();
  EXPECT_EQ(State(), "a=1 c=1 ");
  CVnUndoList& undo = *doc.GetUndoList();
  EXPECT_EQ(undo.GetUndoCount(), 1);
  EXPECT_EQ(undo.GetUndoNameId(), 27441u);
  undo.Undo();
  EXPECT_EQ(State(), "a=1 b=1 c=1 d=1 e=1 ");
}

}  // namespace
