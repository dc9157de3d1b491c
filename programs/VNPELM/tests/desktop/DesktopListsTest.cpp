// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server, as a user's hand gives them): in a
// document with one load case, every list cell of every grid opens its list
// on one click on its arrow, in the load case's row and in the empty row
// below it; and a copied empty row pasted into any grid is nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DesktopPasteSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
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
  void Calculate() { ASSERT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame())) << "the calculation dialog"; }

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
  for (const char* what :
       {"Lastvirkninger: right click on row 1 of grid 1", "Resultater: right click on row 1 of grid 1"})
    EXPECT_NE(std::find(tried.begin(), tried.end(), what), tried.end()) << what << " was tried";
}

// The same in the standard profile table's window (Vis -> Tverrsnittstabeller),
// over the first few items of each of its lists: its list of profiles opens
// a profile's form.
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
                           "Standard tverrsnitt av limtre: Enter on row 1 of grid 1"})
    EXPECT_NE(std::find(tried.begin(), tried.end(), what), tried.end()) << what << " was tried";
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
