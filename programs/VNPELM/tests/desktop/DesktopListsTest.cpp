// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server, as a user's hand gives them): in a
// document with one load case, every list cell of every grid opens its list
// on one click on its arrow, in the load case's row and in the empty row
// below it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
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
    CVnRecordList* cases = m_document->GetPelmoRoot()->GetLoadCaseList();
    auto* forces = dynamic_cast<CTreKapTverrRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    ASSERT_NE(forces, nullptr);
    forces->SetForces(-20, 0, 5, 5, 0);
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    if (m_document) m_document->SetModifiedFlag(FALSE);
    PelmoAppTest::TearDown();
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
