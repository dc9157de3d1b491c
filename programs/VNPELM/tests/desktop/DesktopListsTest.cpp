// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server, as a user's hand gives them): in a
// document with one load case, every list cell of every grid opens its list
// on one click on its arrow, in the load case's row and in the empty row
// below it; a right click in the load cases opens the menu of the row
// clicked, whatever row the active cell was on; and a copied empty row
// pasted into any grid is nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/DesktopPasteSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {

using namespace desktop_test;

class DesktopListsTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, 0));
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    if (m_document) m_document->SetModifiedFlag(FALSE);
    PelmoAppTest::TearDown();
  }

  // Beregning from the tool bar, its dialog answered with OK.
  // The run ends when its progress window has gone, as a user waits for it.
  void Calculate() {
    ASSERT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame())) << "the calculation dialog";
    ProcessEventsUntil([this] { return (m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) != 0; },
                       20000);
  }

  // What a right click showed and did: whether a menu opened, the row
  // current while it was open, and whether the item named was chosen there
  // (it was enabled).
  struct MenuSeen {
    bool opened = false;
    long currentRow = 0;
    bool chosen = false;
  };
  // A right click at the point of the grid; the item named is clicked in
  // the menu it opens (none: the menu is closed with Escape).
  static MenuSeen RightClickAt(CSpreadControl* grid, const CPoint& at, const std::string& item) {
    MenuSeen seen;
    OnNextPopup([&] {
      seen.opened = !GetOpenPopupItems().empty();
      seen.currentRow = grid->GetActiveRow();
      seen.chosen = !item.empty() && ClickOpenPopupItem(item);
      if (!seen.chosen) SimulateKey(VK_ESCAPE);
    });
    SimulateRightClick(grid, at);
    ProcessEventsUntil([&] { return seen.opened; }, 3000);
    ProcessPendingEvents();
    CancelModalWindowSteps();
    CloseOpenPopups();
    return seen;
  }
  // A click on the cell, then Escape: the active cell is there, nothing
  // typed.
  static void ClickThenEscape(CSpreadControl* grid, int col, int row) {
    EXPECT_TRUE(ClickCellText(grid, col, row)) << "cell " << col << "," << row;
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
  }

  CVnPelmoDoc* m_document = nullptr;
};

}  // namespace

TEST_F(DesktopListsTest, EveryListCellOpensOnOneClickOnItsArrow) {
  std::vector<std::string> tried;
  const std::vector<std::string> faults = ListCellsNotOpeningOnOneClick(FrameOf(m_document), tried);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  // The load-duration class of the load case, and of the empty row where a
  // new one begins.
  for (const char* cell : {"Lastvirkninger: LV row 1", "Lastvirkninger: LV row 2"})
    EXPECT_NE(std::find(tried.begin(), tried.end(), cell), tried.end()) << cell << " was tried";
}

// A double click on a row of every list that opens its rows' records (the
// row's cell and its row header), Enter on the row, and a right click on a
// row of every grid, input and results of a calculated member.
TEST_F(DesktopListsTest, EveryListRowOpensItsRecordAndEveryGridItsMenu) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "calculated";
  std::vector<std::string> tried;
  const std::vector<std::string> faults = ListRowsNotActing(FrameOf(m_document), tried);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  for (const char* what : {"Lastvirkninger: right click on row 1 of grid 1",
                           "Lastvirkninger: right click on row 2 from row 1 of grid 1",
                           "Resultater: right click on row 1 of grid 1"})
    EXPECT_NE(std::find(tried.begin(), tried.end(), what), tried.end()) << what << " was tried";
}

// The same in the standard profile table's window (Vis -> Tverrsnittstabeller),
// over the first few items of each of its lists: its list of profiles opens
// a profile's form, the second row's from its header and Enter while the
// first is active, and a right click on the second row opens its menu.
TEST_F(DesktopListsTest, EveryRowOfAProfileTableOpensItsProfile) {
  m_app->Frame()->SendMessage(WM_COMMAND, 26208, 0);
  ProcessPendingEvents();
  C3WaySplitterFrame* table = nullptr;
  for (CMDIChildWnd* child : m_app->Frame()->GetChildFrames()) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
    if (frame && frame->GetWindowNumber() == 2 && frame->IsWindowVisible()) table = frame;
  }
  ASSERT_NE(table, nullptr);
  m_app->Frame()->MDIActivate(table);
  ProcessPendingEvents();
  std::vector<std::string> tried;
  const std::vector<std::string> faults = ListRowsNotActing(table, tried, 3);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  for (const char* what : {"Tverrsnitt av skurlast: double click on row 1 of grid 1",
                           "Tverrsnitt av skurlast: double click on the header of row 1 of grid 1",
                           "Standard tverrsnitt av limtre: Enter on row 1 of grid 1",
                           "Tverrsnitt av skurlast: right click on row 2 from row 1 of grid 1",
                           "Tverrsnitt av skurlast: click on the header of row 2, then Enter, of grid 1"})
    EXPECT_NE(std::find(tried.begin(), tried.end(), what), tried.end()) << what << " was tried";
}

// The user's way: N typed into the empty row 2 and Enter (a second load
// case), a click on My of row 1 and Escape, then a right click on My of row
// 2. The menu is row 2's: row 2 is the current row while it is open, Kopier
// copies row 2's My and Slett deletes row 2, not row 1. On the empty row,
// clicked from row 1, Slett is grey and Sett inn adds the new load case in
// the row clicked. A right click below the rows opens no menu.
TEST_F(DesktopListsTest, ARightClickInTheLoadCasesActsOnTheRowClicked) {
  C3WaySplitterFrame* frame = FrameOf(m_document);
  ASSERT_TRUE(ClickTreeItem(frame, "Lastvirkninger"));
  const std::vector<CSpreadControl*> grids = GridsIn(frame->GetTopView());
  ASSERT_EQ(grids.size(), 1u);
  CSpreadControl* grid = grids.front();
  const int n = context_menu_test::ColumnHeaded(grid, "N (kN)");
  const int my = context_menu_test::ColumnHeaded(grid, "My (kNm)");
  ASSERT_GT(n, 0);
  ASSERT_GT(my, 0);
  CVnRecordList* cases = m_document->GetPelmoRoot()->GetLoadCaseList();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  CVnRecord* first = cases->GetRecordAt(0);

  ASSERT_TRUE(ClickCellText(grid, n, 2));
  SimulateText("5");
  SimulateKey(VK_RETURN);
  ProcessPendingEvents();
  ASSERT_EQ(cases->GetRecordCount(), 2) << "the second load case";
  auto* second = dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(1));
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->GetN(), 5.0f);
  const std::string firstMy = grid->GetCellText(my, 1);
  const std::string secondMy = grid->GetCellText(my, 2);
  ASSERT_NE(firstMy, secondMy) << "the rows' My tell them apart";

  // Kopier from row 2's menu.
  ClickThenEscape(grid, my, 1);
  SetClipboardText("<ingenting kopiert>");
  MenuSeen seen = RightClickAt(grid, context_menu_test::CellPlace(grid, my, 2).at, "Kopier");
  ASSERT_TRUE(seen.opened) << "a menu";
  EXPECT_EQ(seen.currentRow, 2) << "row 2 is current while its menu is open";
  EXPECT_TRUE(seen.chosen);
  EXPECT_EQ(GetClipboardText(), secondMy + "\r\n") << "row 2's My copied, not row 1's " << firstMy;
  EXPECT_EQ(grid->GetActiveCol(), my);
  EXPECT_EQ(grid->GetActiveRow(), 2);

  // Slett from row 2's menu.
  ClickThenEscape(grid, my, 1);
  seen = RightClickAt(grid, context_menu_test::CellPlace(grid, my, 2).at, "Slett");
  EXPECT_TRUE(seen.chosen) << "Slett is enabled on a load case";
  ASSERT_EQ(cases->GetRecordCount(), 1) << "one load case deleted";
  EXPECT_EQ(cases->GetRecordAt(0), first) << "row 2 deleted; row 1 stays";
  EXPECT_EQ(grid->GetMaxRows(), 2) << "the load case and the empty row";

  // The empty row (now row 2) from row 1: nothing there to delete; Sett inn
  // makes the new load case there.
  ClickThenEscape(grid, my, 1);
  seen = RightClickAt(grid, context_menu_test::CellPlace(grid, n, 2).at, "Slett");
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.currentRow, 2);
  EXPECT_FALSE(seen.chosen) << "Slett is grey on the empty row";
  ASSERT_EQ(cases->GetRecordCount(), 1) << "the load case of row 1 stays";
  ClickThenEscape(grid, my, 1);
  seen = RightClickAt(grid, context_menu_test::CellPlace(grid, n, 2).at, "Sett inn");
  EXPECT_TRUE(seen.chosen) << "Sett inn makes a load case in the empty row";
  ASSERT_EQ(cases->GetRecordCount(), 2);
  EXPECT_EQ(cases->GetRecordAt(0), first) << "the new load case came after row 1";

  // Below the rows: no menu, nothing current but what was.
  ClickThenEscape(grid, my, 1);
  CRect last;
  ASSERT_TRUE(GetSpreadCellRect(grid, my, static_cast<int>(grid->GetMaxRows()), &last));
  CRect client;
  grid->GetClientRect(&client);
  ASSERT_GT(client.bottom - 8, last.bottom) << "room below the rows";
  seen = RightClickAt(grid, CPoint(last.CenterPoint().x, client.bottom - 8), "Slett");
  EXPECT_FALSE(seen.opened) << "no menu below the rows";
  EXPECT_EQ(grid->GetActiveRow(), 1);
  EXPECT_EQ(cases->GetRecordCount(), 2);
}

// An empty row copied (the one below the load case) and pasted into the
// first row of every grid of the document.
TEST_F(DesktopListsTest, AnEmptyRowPastedIntoAnyGridIsNothing) {
  std::vector<std::string> tried;
  const std::vector<std::string> faults =
      EmptyRowPastesActing(*m_app, m_app->Frame(), FrameOf(m_document), m_app->messages, tried);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_NE(std::find(tried.begin(), tried.end(), "Lastvirkninger: grid 1"), tried.end())
      << ::testing::PrintToString(tried);
}
