// The right-click menus of a calculated timber beam design's window, tried
// as a user tries them: a right click on a cell of each kind of grid (the
// input tables, the lists of sections, columns, load cases and
// combinations, the result tables) and on items of the data tree, then each
// item of the menu in turn. An item is enabled exactly where it acts: the
// lists and result tables take no cut, paste, delete or insert; a fixed
// list cell takes a paste of one of its items; a grid that has the focus
// from a command (Nytt felt gives it the new span's length) while the tree
// is the window's active pane answers for itself, not the tree. The menu is
// the row's that was clicked (a cell's or a row header's), wherever the
// active cell was: its items' states are that row's and they act on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

namespace menu_test = context_menu_test;
using menu_test::kMarker;
using menu_test::kOtherListItem;

// Where the menu is opened.
enum class At {
  kTree,  // the data tree's item
  kGrid,  // a cell of a grid of the item's view
  // the spans' grid, its focus given by Nytt felt from the tree's menu
  kGridAfterNewSpan,
};

struct MenuCase {
  const char* name;
  const char* treeItem;  // the data tree's item clicked first
  At at;
  int grid;               // the grid of the upper pane, counted from 0
  const char* column;     // its heading; null: the first column
  int row;                // 0: the grid's last row (an input grid's empty row)
  const char* clipboard;  // put there before each right click
  std::set<std::string> enabled;
  int from = 0;  // the row whose cell is active before the right click; 0: the row clicked
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

const std::set<std::string> kNewCommands = {"Nytt felt", "Nytt tverrsnitt", "Ny søyle", "Nytt lasttilfelle",
                                            "Ny kombinasjon"};

std::set<std::string> With(std::set<std::string> items, const std::set<std::string>& more) {
  items.insert(more.begin(), more.end());
  return items;
}

class ContextMenuWindowTest : public DesignWindowTest {
 protected:
  // Two spans of glulam 115x450, the load case "Snø" and the combinations
  // "Brudd 1" and "Bruks 1", designed by Beregning.
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    m_document = NewDesignDocument();
    ASSERT_NE(m_document, nullptr);
    m_model.SetDocument(m_document);
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
    CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
    m_model.Act([&] { snow->EditString("Snø", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName); });
    CKombKalbrRec* uls = m_model.AddCombination(0, snow, 1.5, 1.0);
    CKombKalbrRec* sls = m_model.AddCombination(1, snow, 1.0, 1.0);
    m_model.Act([&] { uls->EditString("Brudd 1", VNCF_USER_EDIT, nullptr, CKombVnRec::kColName); });
    m_model.Act([&] { sls->EditString("Bruks 1", VNCF_USER_EDIT, nullptr, CKombVnRec::kColName); });
    m_model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
    m_frame = FrameOf(m_document);
    ASSERT_NE(m_frame, nullptr);
    ProcessPendingEvents();
    bool asked = false;
    OnNextModalWindow([&] {
      asked = true;
      EXPECT_TRUE(ClickActiveWindowButton("OK"));
    });
    auto* bar = dynamic_cast<CToolBar*>(m_app->Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(bar, nullptr);
    kalbro_user::ClickToolButton(*m_app, bar, CZebDocument::kCalculateCommand);
    ASSERT_TRUE(asked) << "the calculation dialog";
    ASSERT_TRUE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) << "calculated";
    SetClipboardText(kMarker);
  }
  void TearDown() override {
    CancelModalWindowSteps();
    if (m_document) m_document->SetModifiedFlag(FALSE);
    DesignWindowTest::TearDown();
  }

  menu_test::Place GoTo(const MenuCase& c) {
    if (c.at == At::kGridAfterNewSpan) {
      // Nytt felt from the tree's menu on the main geometry, the new span's
      // length typed into the cell it is given: the spans' grid has the
      // focus, the tree stays the window's active pane.
      EXPECT_TRUE(desktop_test::ClickTreeItem(m_frame, c.treeItem));
      bool chosen = false;
      menu_test::RightClick(menu_test::SelectedTreeItem(m_frame->GetTreeView()), "Nytt felt", &chosen);
      EXPECT_TRUE(chosen) << "Nytt felt";
      SimulateText("4000");
      kalbro_user::Key(VK_RETURN);
    } else {
      EXPECT_TRUE(desktop_test::ClickTreeItem(m_frame, c.treeItem)) << c.treeItem;
    }
    if (c.at == At::kTree) return menu_test::SelectedTreeItem(m_frame->GetTreeView());
    const std::vector<CSpreadControl*> grids = desktop_test::GridsIn(m_frame->GetTopView());
    EXPECT_LT(c.grid, static_cast<int>(grids.size())) << "the grids of " << c.treeItem;
    if (c.grid >= static_cast<int>(grids.size())) return menu_test::Place();
    CSpreadControl* grid = grids[static_cast<size_t>(c.grid)];
    const int col = menu_test::ColumnOf(grid, c.column);
    EXPECT_GE(col, 0) << c.column;
    const int row = c.row > 0 ? c.row : static_cast<int>(grid->GetMaxRows());
    return menu_test::ClickCellFrom(grid, std::max(col, 0), row, c.from);
  }

  CVnKalbroDoc* m_document = nullptr;
  CLodvi3WaySplitter* m_frame = nullptr;
  CKalbroModelBuilder m_model;
};

class ContextMenuUserTest : public ContextMenuWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ContextMenuUserTest, EachItemActsExactlyWhenEnabled) {
  const MenuCase& c = GetParam();
  menu_test::Driver driver;
  driver.goTo = [&] { return GoTo(c); };
  driver.clipboard = c.clipboard;
  driver.document = [&] { return m_document; };
  driver.messages = [&] { return m_app->messages.size(); };
  driver.undo = [&] { kalbro_user::Command(m_frame, ID_EDIT_UNDO); };
  menu_test::ExpectEachItemActsExactlyWhenEnabled(driver, c.enabled);
}

// A data group copied from the tree's menu is what the menu's Lim inn then
// takes: enabled, it adds the copy as a step of its own.
TEST_F(ContextMenuWindowTest, ADataGroupCopiedFromTheTreeIsPastedFromItsMenu) {
  for (const char* item : {"115x450", "Snø"}) {
    SCOPED_TRACE(item);
    const MenuCase c{item, item, At::kTree, 0, nullptr, 0, kMarker, {}};
    bool chosen = false;
    menu_test::RightClick(GoTo(c), "Kopier", &chosen);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << "the data group replaced the text";
    const int steps = m_document->GetUndoList()->GetUndoCount();
    menu_test::RightClick(GoTo(c), "Lim inn", &chosen);
    EXPECT_TRUE(chosen) << "Lim inn is enabled";
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoNameId(), CUserAction::kPasteName);
  }
}

// Nytt felt leaves the new span's length in the spans' grid, ready for
// typing: the grid is then where the Rediger menu's commands act, as the
// focus shows it (not the tree the command was given in).
TEST_F(ContextMenuWindowTest, AfterNyttFeltRedigerKopierCopiesTheCellBeingTyped) {
  const MenuCase c{
      "SpanLengthAfterNewSpan", "Hovedgeometri", At::kGridAfterNewSpan, 1, "L(mm)", 0, kMarker, {}};
  GoTo(c);
  ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), "Rediger"));
  ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 2000));
  std::string copy;
  for (const std::string& item : GetOpenPopupItems())
    if (item.rfind("Kopier", 0) == 0) copy = item.substr(0, item.find('\t'));
  ASSERT_TRUE(ClickOpenPopupItem(copy)) << "Kopier is enabled";
  ProcessPendingEvents();
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "the cell's text, not the tree's data group";
  EXPECT_EQ(GetClipboardText(), "4000\r\n") << "the cell as a block of one";
}

// A click into a grid makes its view the window's active pane, also when
// the grid had the focus while another pane was the active one (as a
// command from the tree's menu leaves it): the Rediger menu's Kopier then
// copies the cell clicked, not the tree's data group.
TEST_F(ContextMenuWindowTest, AClickInAGridWithTheFocusMakesItsViewTheActivePane) {
  ASSERT_TRUE(desktop_test::ClickTreeItem(m_frame, "Hovedgeometri"));
  const std::vector<CSpreadControl*> grids = desktop_test::GridsIn(m_frame->GetTopView());
  ASSERT_GE(grids.size(), 2u) << "the supports' and the spans' grids";
  CSpreadControl* spans = grids[1];
  const int col = menu_test::ColumnHeaded(spans, "L(mm)");
  ASSERT_GT(col, 0);
  menu_test::ClickCell(spans, col, 1);
  ASSERT_EQ(CWnd::GetFocus(), spans);
  m_frame->SetActiveView(m_frame->GetTreeView(), FALSE);
  menu_test::ClickCell(spans, col, 2);
  EXPECT_EQ(m_frame->GetActiveView(), m_frame->GetTopView()) << "the grid's view is the active pane";
  ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), "Rediger"));
  ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 2000));
  std::string copy;
  for (const std::string& item : GetOpenPopupItems())
    if (item.rfind("Kopier", 0) == 0) copy = item.substr(0, item.find('\t'));
  ASSERT_TRUE(ClickOpenPopupItem(copy)) << "Kopier is enabled";
  ProcessPendingEvents();
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "the cell's text, not the tree's data group";
  EXPECT_EQ(GetClipboardText(), spans->GetCellText(col, 2) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Places, ContextMenuUserTest,
    ::testing::Values(
        // Input tables: what the cell, its row and the clipboard allow.
        MenuCase{"SpanLength", "Hovedgeometri", At::kGrid, 1, "L(mm)", 1, "7000", {"Kopier", "Lim inn"}},
        MenuCase{
            "SpanLengthNoText", "Hovedgeometri", At::kGrid, 1, "L(mm)", 1, kMarker, {"Kopier", "Lim inn"}},
        MenuCase{"SupportType",
                 "Hovedgeometri",
                 At::kGrid,
                 0,
                 "Oppl.type",
                 1,
                 kOtherListItem,
                 {"Kopier", "Lim inn"}},
        MenuCase{"LoadValue",
                 "Snø",
                 At::kGrid,
                 0,
                 "q1/P/M",
                 1,
                 "7",
                 {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"}},
        MenuCase{"LoadSpan",
                 "Snø",
                 At::kGrid,
                 0,
                 "Felt",
                 1,
                 kOtherListItem,
                 {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"}},
        // The empty row where a new load begins: only its span is open;
        // nothing there to cut or delete.
        MenuCase{"LoadInputRowSpan", "Snø", At::kGrid, 0, "Felt", 0, "2", {"Kopier", "Lim inn", "Sett inn"}},
        MenuCase{"LoadInputRowValue", "Snø", At::kGrid, 0, "q1/P/M", 0, "7", {"Kopier", "Sett inn"}},
        // The row clicked while the active cell is on another row: the
        // load from the empty row, the empty row from the load, another
        // support, the load's row header.
        MenuCase{"LoadValueFromInputRow",
                 "Snø",
                 At::kGrid,
                 0,
                 "q1/P/M",
                 1,
                 "7",
                 {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"},
                 2},
        MenuCase{"LoadInputRowSpanFromLoad",
                 "Snø",
                 At::kGrid,
                 0,
                 "Felt",
                 0,
                 "2",
                 {"Kopier", "Lim inn", "Sett inn"},
                 1},
        MenuCase{"LoadRowHeaderFromInputRow",
                 "Snø",
                 At::kGrid,
                 0,
                 menu_test::kRowHeader,
                 1,
                 "7",
                 {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"},
                 2},
        MenuCase{"SupportTypeFromAnotherSupport",
                 "Hovedgeometri",
                 At::kGrid,
                 0,
                 "Oppl.type",
                 2,
                 kOtherListItem,
                 {"Kopier", "Lim inn"},
                 1},
        MenuCase{"CombinationFactor",
                 "Brudd 1",
                 At::kGrid,
                 0,
                 "Max gamma",
                 1,
                 "2",
                 {"Klipp ut", "Kopier", "Lim inn", "Slett", "Sett inn"}},
        MenuCase{"CombinationLength", "Brudd 1", At::kGrid, 1, "Leff/L", 1, "2", {"Kopier", "Lim inn"}},
        MenuCase{"SpanLengthAfterNewSpan",
                 "Hovedgeometri",
                 At::kGridAfterNewSpan,
                 1,
                 "L(mm)",
                 1,
                 "7000",
                 {"Kopier", "Lim inn"}},
        // Lists: read only, an empty one too.
        MenuCase{"SectionList", "Tverrsnittsgeometrier", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{"EmptyColumnList", "Søylegeometrier", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{"LoadCaseList", "Lasttilfelle", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{"CombinationList", "Lastkombinasjon", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{
            "CombinationListFromAnotherRow", "Lastkombinasjon", At::kGrid, 0, nullptr, 2, "7", {"Kopier"}, 1},
        MenuCase{"CombinationListRowHeader",
                 "Lastkombinasjon",
                 At::kGrid,
                 0,
                 menu_test::kRowHeader,
                 2,
                 "7",
                 {"Kopier"},
                 1},
        MenuCase{"ResultCombinationList", "Enkeltkombinasjoner", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        // Result tables.
        MenuCase{"SpanForceSummary", "Statikkresultater", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{"SectionForces", "Feltnummer: 1", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{"Utilisations", "Utnyttelser", At::kGrid, 0, nullptr, 1, "7", {"Kopier"}},
        MenuCase{"UtilisationsFromAnotherRow", "Utnyttelser", At::kGrid, 0, nullptr, 2, "7", {"Kopier"}, 1},
        // The data tree: a list, a section and a load case (no data group
        // on the clipboard: Lim inn is grey).
        MenuCase{"TreeSectionList", "Tverrsnittsgeometrier", At::kTree, 0, nullptr, 0, kMarker,
                 With(kNewCommands, {"Kopier"})},
        MenuCase{"TreeSection", "115x450", At::kTree, 0, nullptr, 0, kMarker,
                 With(kNewCommands, {"Slett datagruppe", "Kopier"})},
        MenuCase{"TreeLoadCase", "Snø", At::kTree, 0, nullptr, 0, kMarker,
                 With(kNewCommands, {"Slett datagruppe", "Kopier"})}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

}  // namespace
