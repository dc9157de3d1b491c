// The right-click menus of a calculated cross-section document's window,
// tried as a user tries them: a right click on a cell of the forces table
// (a force, the load-duration class, the empty row where a new load case
// begins, a row header) and of the result tables, and on items of the data
// tree, then each item of the menu in turn. An item is enabled exactly
// where it acts: the result tables take no cut, paste, delete or insert;
// the class (a fixed list) takes a paste of one of its items; the empty row
// has nothing to cut or delete. The menu is the row's that was clicked,
// wherever the active cell was: its items' states are that row's and they
// act on it. The data tree has its menu of Klipp ut, Kopier and Lim inn.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

namespace menu_test = context_menu_test;
using menu_test::kMarker;
using menu_test::kOtherListItem;


struct PelmoMenuCase {
  const char* name;
  const char* treeItem;  // the data tree's item clicked first
  bool tree;             // the menu of the tree's item, else of the item's grid
  const char* column;    // the grid's column heading
  int row;               // 0: the grid's last row (the empty row of the forces)
  const char* clipboard;
  std::set<std::string> enabled;
  int from = 0;  // the row whose cell is active before the right click; 0: the row clicked
};

void PrintTo(const PelmoMenuCase& c, std::ostream* os) { *os << c.name; }

class ContextMenuWindowTest : public PelmoAppTest {
 protected:
  // A sawn member with one load case, calculated through its window.
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, 0));
    {
      CScopedHook hook(&CDialog::SetModalHook,
                       [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
      Command(m_document, CZebDocument::kCalculateCommand);
    }
    ASSERT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "calculated";
    m_frame = FrameOf(m_document);
    ASSERT_NE(m_frame, nullptr);
    SetClipboardText(kMarker);
  }
  void TearDown() override {
    CancelModalWindowSteps();
    if (m_document) m_document->SetModifiedFlag(FALSE);
    PelmoAppTest::TearDown();
  }

  menu_test::Place GoTo(const PelmoMenuCase& c) {
    EXPECT_TRUE(desktop_test::ClickTreeItem(m_frame, c.treeItem)) << c.treeItem;
    if (c.tree) return menu_test::SelectedTreeItem(m_frame->GetTreeView());
    const std::vector<CSpreadControl*> grids = desktop_test::GridsIn(m_frame->GetTopView());
    EXPECT_EQ(grids.size(), 1u) << "the grid of " << c.treeItem;
    if (grids.empty()) return menu_test::Place();
    CSpreadControl* grid = grids.front();
    const int col = menu_test::ColumnOf(grid, c.column);
    EXPECT_GE(col, 0) << c.column;
    const int row = c.row > 0 ? c.row : static_cast<int>(grid->GetMaxRows());
    return menu_test::ClickCellFrom(grid, std::max(col, 0), row, c.from);
  }

  CVnPelmoDoc* m_document = nullptr;
  CPelmo3WaySplitter* m_frame = nullptr;
};

class ContextMenuTest : public ContextMenuWindowTest, public ::testing::WithParamInterface<PelmoMenuCase> {};

TEST_P(ContextMenuTest, EachItemActsExactlyWhenEnabled) {
  const PelmoMenuCase& c = GetParam();
  menu_test::Driver driver;
  driver.goTo = [&] { return GoTo(c); };
  driver.clipboard = c.clipboard;
  driver.document = [&] { return m_document; };
  driver.messages = [&] { return m_app->messages.size(); };
  driver.undo = [&] { Command(m_document, ID_EDIT_UNDO); };
  menu_test::ExpectEachItemActsExactlyWhenEnabled(driver, c.enabled);
}

// The material copied from the tree's menu is what the menu's Lim inn then
// takes: enabled, it writes the copy back over a change made since, as a
// step of its own.
TEST_F(ContextMenuWindowTest, TheMaterialCopiedFromTheTreeIsPastedFromItsMenu) {
  using M = CTreMaterVnRec;
  const PelmoMenuCase c{"Material", "Materialdata", true, nullptr, 0, kMarker, {}};
  CTreMaterVnRec* material = m_document->GetPelmoRoot()->GetMaterial();
  const int strengthClass = material->GetInt(M::kColStrengthClass);
  bool chosen = false;
  menu_test::RightClick(GoTo(c), "Kopier", &chosen);
  ASSERT_TRUE(chosen);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << "the data group replaced the text";
  material->EditIntOrBool(strengthClass + 1, VNCF_USER_EDIT, nullptr, M::kColStrengthClass);
  const int steps = m_document->GetUndoList()->GetUndoCount();
  menu_test::RightClick(GoTo(c), "Lim inn", &chosen);
  EXPECT_TRUE(chosen) << "Lim inn is enabled";
  EXPECT_EQ(material->GetInt(M::kColStrengthClass), strengthClass) << "the copied material is back";
  EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1);
  EXPECT_EQ(m_document->GetUndoList()->GetUndoNameId(), CUserAction::kPasteName);
}

// What is typed into a load case's cell is stored before the menu of the
// row right-clicked opens, as a click there stores it; a value refused
// (the other decimal sign) is told, and no menu opens: the cell keeps the
// active cell for a correction.
TEST_F(ContextMenuWindowTest, ACellsTypedValueIsStoredOrRefusedBeforeTheMenuOfAnotherRowOpens) {
  const PelmoMenuCase c{"Force", "Lastvirkninger", false, "My (kNm)", 1, kMarker, {}};
  CTreKapTverrRec* forces = nullptr;
  for (const char* typed : {"7", "1.5"}) {
    SCOPED_TRACE(typed);
    const menu_test::Place place = GoTo(c);
    ASSERT_NE(place.grid, nullptr);
    forces = dynamic_cast<CTreKapTverrRec*>(m_document->GetPelmoRoot()->GetLoadCaseList()->GetRecordAt(0));
    ASSERT_NE(forces, nullptr);
    SimulateText(typed);
    const size_t messages = m_app->messages.size();
    const std::vector<std::string> items =
        menu_test::RightClick(menu_test::CellPlace(place.grid, place.col, 2));
    if (std::string(typed) == "7") {
      EXPECT_FALSE(items.empty()) << "row 2's menu";
      EXPECT_FLOAT_EQ(forces->GetMy(), 7.0f) << "stored first";
      EXPECT_EQ(place.grid->GetActiveRow(), 2);
      EXPECT_EQ(m_app->messages.size(), messages);
    } else {
      EXPECT_TRUE(items.empty()) << "no menu over a refusal";
      EXPECT_FLOAT_EQ(forces->GetMy(), 7.0f) << "nothing stored";
      EXPECT_EQ(place.grid->GetActiveRow(), 1) << "the refused cell stays active";
      EXPECT_EQ(m_app->messages.size(), messages + 1) << "the refusal told";
    }
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, ContextMenuTest,
    ::testing::Values(
        PelmoMenuCase{"Force",
                      "Lastvirkninger",
                      false,
                      "My (kNm)",
                      1,
                      "7",
                      {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"}},
        PelmoMenuCase{"DurationClass",
                      "Lastvirkninger",
                      false,
                      "LV",
                      1,
                      kOtherListItem,
                      {"Kopier", "Lim inn", "Slett", "Sett inn"}},
        PelmoMenuCase{
            "EmptyRow", "Lastvirkninger", false, "N (kN)", 0, "7", {"Kopier", "Lim inn", "Sett inn"}},
        // The row clicked while the active cell is on another row: the
        // load case from the empty row, the empty row from the load case.
        PelmoMenuCase{"ForceFromEmptyRow",
                      "Lastvirkninger",
                      false,
                      "My (kNm)",
                      1,
                      "7",
                      {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"},
                      2},
        PelmoMenuCase{"DurationClassFromEmptyRow",
                      "Lastvirkninger",
                      false,
                      "LV",
                      1,
                      kOtherListItem,
                      {"Kopier", "Lim inn", "Slett", "Sett inn"},
                      2},
        PelmoMenuCase{"EmptyRowFromLoadCase",
                      "Lastvirkninger",
                      false,
                      "N (kN)",
                      0,
                      "7",
                      {"Kopier", "Lim inn", "Sett inn"},
                      1},
        // The load case's row header (the row selected) from the empty row.
        PelmoMenuCase{"RowHeaderFromEmptyRow",
                      "Lastvirkninger",
                      false,
                      menu_test::kRowHeader,
                      1,
                      "7",
                      {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"},
                      2},
        PelmoMenuCase{"Utilisations", "Resultater", false, nullptr, 1, "7", {"Kopier"}},
        PelmoMenuCase{"Details", "Detaljer", false, nullptr, 1, "7", {"Kopier"}},
        PelmoMenuCase{"Strengths", "Dimensjonerende fastheter", false, nullptr, 1, "7", {"Kopier"}},
        PelmoMenuCase{"TreeMaterial", "Materialdata", true, nullptr, 0, kMarker, {"Kopier"}},
        PelmoMenuCase{"TreeForces", "Lastvirkninger", true, nullptr, 0, kMarker, {"Kopier"}},
        PelmoMenuCase{"TreeResults", "Resultater", true, nullptr, 0, kMarker, {}}),
    [](const ::testing::TestParamInfo<PelmoMenuCase>& info) { return std::string(info.param.name); });

}  // namespace
