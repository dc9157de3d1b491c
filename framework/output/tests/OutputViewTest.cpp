// The output view: the document's update hints that name a framework message
// arrive at the view window as that message (wParam 1, lParam the hint
// object); every other hint leaves the view as it is; the data-change
// messages repaint the whole view; the view reaches its document's run
// record and owns its grid description.

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/output/VnOutputView.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/tests/TestPlatform.h"

namespace {

// An output view that notes every framework message its window receives and
// every time it is drawn.
class COutputProbeView : public CVnOutputView {
 public:
  struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
  };
  std::vector<Received> received;
  int draws = 0;

  void OnDraw(CDC*) override { ++draws; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = CVnOutputView::WindowProc(message, wParam, lParam);
    if (message >= 0x8000 && message <= 0x8037) received.push_back({message, wParam, lParam, result});
    return result;
  }
};

// A document of the family with a run record of its own.
class COutputViewDocument : public CZebDocument {
 public:
  COutputViewDocument() {
    m_bAutoDelete = FALSE;
    auto* root = new CKjoringRecord;
    SetRunRecord(root);
    root->AttachToList(nullptr);
  }
};

class OutputViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(EnsureTestPlatform("qv_framework_output_tests"));
  }
  void SetUp() override {
    ASSERT_TRUE(
        view.Create(nullptr, "Resultat", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 320, 240), nullptr, 0));
    document.AddView(&view);
    Settle();
  }
  void TearDown() override { view.DestroyWindow(); }
  // Paints what is pending, so that the view starts with nothing to repaint.
  void Settle() {
    view.UpdateWindow();
    view.received.clear();
  }
  // TRUE when the whole client area waits to be repainted.
  bool WholeViewInvalid() {
    CRect update, client;
    if (!view.GetUpdateRect(&update)) return false;
    view.GetClientRect(&client);
    return update == client;
  }

  COutputViewDocument document;
  COutputProbeView view;
};

struct HintCase {
  const char* what;
  LPARAM hint;
  bool arrivesAsMessage;
  bool repaints;
};

TEST_F(OutputViewTest, HintsNamingFrameworkMessagesArriveAsThoseMessagesAndOthersChangeNothing) {
  const HintCase cases[] = {
      {"data changed (32785)", 0x8011, true, false},
      {"data replaced (32809) also repaints", 0x8029, true, true},
      {"hint 32810", 0x802A, true, false},
      {"undone (32817)", 0x8031, true, false},
      {"tree changed (32818)", 0x8032, true, false},
      {"hint 0", 0, false, false},
      {"a record-updated number given as a hint", 0x8004, false, false},
      {"hint 32816", 0x8030, false, false},
      {"hint 32819", 0x8033, false, false},
  };
  CKjoringRecord named;
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.what);
    Settle();
    document.UpdateAllViews(nullptr, c.hint, &named);
    if (c.arrivesAsMessage) {
      ASSERT_EQ(view.received.size(), 1u);
      EXPECT_EQ(view.received[0].message, static_cast<UINT>(c.hint));
      EXPECT_EQ(view.received[0].wParam, 1u);
      EXPECT_EQ(view.received[0].lParam, reinterpret_cast<LPARAM>(&named));
    } else {
      EXPECT_TRUE(view.received.empty());
    }
    EXPECT_EQ(WholeViewInvalid(), c.repaints);
    EXPECT_EQ(view.GetUpdateRect(nullptr) != FALSE, c.repaints) << "nothing else is invalidated";
  }
  // The view sending the hint is told as well (the platform skips only the
  // sender, and here there is none).
  Settle();
  view.OnUpdate(nullptr, VNM_UNDONE, nullptr);
  ASSERT_EQ(view.received.size(), 1u);
  EXPECT_EQ(view.received[0].lParam, 0);
}

TEST_F(OutputViewTest, DataChangeMessagesRepaintTheWholeView) {
  struct Case {
    UINT message;
    bool repaints;
  };
  const Case cases[] = {{VNM_RECORDUPDATED, true}, {VNM_RECORDCHANGED, true}, {VNM_ROWSCHANGED, true},
                        {VNM_DATAREPLACED, true},  {VNM_SETMODIFIED, false},  {VNM_UNDONE, false},
                        {VNM_REFRESH, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Settle();
    const int drawn = view.draws;
    EXPECT_EQ(view.SendMessage(c.message, 0, 0), 0);
    EXPECT_EQ(WholeViewInvalid(), c.repaints);
    view.UpdateWindow();
    EXPECT_EQ(view.draws - drawn, c.repaints ? 1 : 0);
    EXPECT_FALSE(view.GetUpdateRect(nullptr)) << "painted";
  }
}

TEST_F(OutputViewTest, TheViewReachesItsDocumentsRunRecordAndOwnsItsGridDescription) {
  EXPECT_EQ(GetViewRunRecord(&view), document.GetKjoringRecord());
  ASSERT_NE(GetViewRunRecord(&view), nullptr);
  EXPECT_EQ(GetViewRunRecord(nullptr), nullptr);
  COutputProbeView alone;
  EXPECT_EQ(GetViewRunRecord(&alone), nullptr) << "a view without a document";

  EXPECT_EQ(view.GetSpreadInfo(), nullptr);
  view.DefineSpreadColumn(CKjoringRecord::kTopMargin, 1);  // no grid description yet: nothing
  CKjoringRecord* root = document.GetKjoringRecord();
  view.CreateSpreadInfo(root, root);
  ASSERT_NE(view.GetSpreadInfo(), nullptr);
  EXPECT_EQ(view.GetSpreadInfo()->GetOwner(), root);
  EXPECT_EQ(view.GetSpreadInfo()->GetSource(), root);
  view.DefineSpreadColumn(CKjoringRecord::kPageNoStart, 2);
  int recordColumn = -1;
  EXPECT_EQ(view.GetSpreadInfo()->GetRecord(2, 0, recordColumn), root);
  EXPECT_EQ(recordColumn, CKjoringRecord::kPageNoStart);
  EXPECT_EQ(view.GetSpreadInfo()->GetRecord(1, 0, recordColumn), nullptr)
      << "the column defined before the grid description existed is not there";
}

}  // namespace
