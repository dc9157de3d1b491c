// VNKALB tried on a real desktop (an X server with a window manager, every
// click and key sent through the server, as a user's hand gives them): in a
// timber beam of three spans with two sections, a load case and two
// combinations, every list cell of every grid opens its list on one click
// on its arrow, in a record's row and in the empty row below them; and a
// copied empty row pasted into any grid is nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/ui/tests/DesktopPasteSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

using namespace desktop_test;

class DesktopListsTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    DesignDocumentWindowTest::TearDown();
  }

  // Beregning from the tool bar, its dialog answered with OK.
  // The run ends when its progress window has gone, as a user waits for it.
  void Calculate() {
    ASSERT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame())) << "the calculation dialog";
    ProcessEventsUntil([this] { return (m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) != 0; },
                       20000);
  }
};

}  // namespace

TEST_F(DesktopListsTest, EveryListCellOpensOnOneClickOnItsArrow) {
  std::vector<std::string> tried;
  const std::vector<std::string> faults = ListCellsNotOpeningOnOneClick(m_frame, tried);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  // The list cells of the support, span, load and combination grids, in a
  // record's row and in the empty row where a new one begins.
  const char* expected[] = {"Hovedgeometri: Oppl.type row 1",
                            "Hovedgeometri: Oppl.type row 4",
                            "Hovedgeometri: id row 1",
                            "Hovedgeometri: id row 3",
                            "Snø: Felt row 1",
                            "Snø: Felt row 4",
                            "Snø: Ltype row 1",
                            "Brudd 1: LTnavn row 1",
                            "Brudd 1: LTnavn row 2",
                            "Brudd 1: Max gamma row 1"};
  for (const char* cell : expected)
    EXPECT_NE(std::find(tried.begin(), tried.end(), cell), tried.end()) << cell << " was tried";
}

// A double click on a row of every list that opens its rows' records (the
// row's cell and its row header), Enter on the row, and a right click on a
// row of every grid, input and results of a calculated design.
TEST_F(DesktopListsTest, EveryListRowOpensItsRecordAndEveryGridItsMenu) {
  ASSERT_NO_FATAL_FAILURE(Calculate());
  ASSERT_TRUE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) << "calculated";
  std::vector<std::string> tried;
  const std::vector<std::string> faults = ListRowsNotActing(m_frame, tried);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  // The input lists of sections, load cases and combinations, and the
  // result lists of the statics and the design, were among them.
  const char* expected[] = {
      "Tverrsnittsgeometrier: double click on row 1 of grid 1",
      "Tverrsnittsgeometrier: double click on the header of row 1 of grid 1",
      "Lasttilfelle: Enter on row 1 of grid 1", "Lastkombinasjon: double click on row 1 of grid 1",
      "Statikkresultater: double click on row 1 of grid 1", "Enkeltkombinasjoner: Enter on row 1 of grid 1",
      "Hovedgeometri: right click on row 1 of grid 2", "Snø: right click on row 1 of grid 1",
      // The second row while the first is active.
      "Snø: right click on row 2 from row 1 of grid 1",
      "Lastkombinasjon: right click on row 2 from row 1 of grid 1",
      "Lastkombinasjon: click on the header of row 2, then Enter, of grid 1",
      "Tverrsnittsgeometrier: click on the header of row 2, then Enter, of grid 1"};
  for (const char* what : expected)
    EXPECT_NE(std::find(tried.begin(), tried.end(), what), tried.end()) << what << " was tried";
}

// An empty row copied (the one below a list's records) and pasted into the
// first row of every grid of the document.
TEST_F(DesktopListsTest, AnEmptyRowPastedIntoAnyGridIsNothing) {
  std::vector<std::string> tried;
  const std::vector<std::string> faults =
      EmptyRowPastesActing(*m_app, m_app->Frame(), m_frame, m_app->messages, tried);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_GE(tried.size(), 3u) << ::testing::PrintToString(tried);
}
