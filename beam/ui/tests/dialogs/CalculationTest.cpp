// The calculation from the beam document: dialog 220 with its check boxes,
// the run, its messages and the results branch that follows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/LodvBerRec.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/dialogs/LodvBerDial.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

class CalculationTest : public BeamUiTest {
 protected:
  // Runs the calculation command from the menu; the hook sees dialog 220
  // and answers it (OK unless it says otherwise).
  void Calculate(const std::function<int(CLodvBerDial&)>& dialog = {}) {
    CDialog::SetModalHook([&](CDialog& d) {
      auto* calculation = dynamic_cast<CLodvBerDial*>(&d);
      ASSERT_NE(calculation, nullptr) << d.GetTemplateId();
      const int answer = dialog ? dialog(*calculation) : IDOK;
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(answer), 0);
    });
    m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
  }
  static void Click(CLodvBerDial& d, int id) {
    auto* box = dynamic_cast<CButton*>(d.GetDlgItem(id));
    ASSERT_NE(box, nullptr);
    SimulateClick(box, CPoint(3, 4));
    ProcessPendingEvents();
  }
  static BOOL Switch(CBjelkeDocument* document, int column) {
    return document->GetBeamRoot()->GetChildList(BeamListIds::kCalculation)->GetRecordAt(0)->GetInt(column);
  }
};

}  // namespace

// The end-to-end case: two spans of 6 m, 10 kN/m, one ultimate and
// one serviceability combination, calculated from the menu.
TEST_F(CalculationTest, ACalculationFromTheMenuShowsTheSpanForcesAndAnEditTakesTheResultsAway) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  Calculate();
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  EXPECT_EQ(document->GetCalcFlags(), 6u);
  CLodvieTreeControlView* tree = TreeOf(document);
  CTreeItemRef selected = tree->GetSelectedItemRef();
  EXPECT_EQ(selected.GetText(), "Snittkrefter");
  EXPECT_EQ(selected.GetObject(), document->GetBeamRoot()->GetBars()->GetChangeView(1, TRUE))
      << "the span-force summary";
  EXPECT_EQ(selected.GetParent().GetText(), "Ekstremverdier");
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 0) << "the history was emptied";
  // A span length edit (as a grid makes it, the views told before and
  // after) makes the results invalid: the branch goes.
  CKnuteOpplKBInfo grid;
  grid.Init(document->GetBeamRoot());
  document->SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
  ASSERT_TRUE(document->GetUndoList()->BeginAction(27446));
  grid.SetCellFloat(5000.0f, VNCF_USER_TYPED, nullptr, 0, 0);
  document->GetUndoList()->EndAction();
  document->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  EXPECT_EQ(document->GetCalcFlags(), 0u);
  EXPECT_TRUE(Find(tree->GetRootItemRef(), "Statikkresultater").IsNull());
  EXPECT_EQ(document->GetResultLink(), nullptr);
}

// With valid statics and deflections the dialog, as the user sees it,
// shows its check boxes and nothing beside them: no tick that reads as a
// stray mark beside a ticked box; and every text whole.
TEST_F(CalculationTest, TheDialogShowsNoMarksBesideItsBoxes) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  Calculate();
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  ActivateWindow(m_app->Main());
  CWindowImage picture;
  std::vector<CRect> beside;
  std::vector<std::string> clipped = {"not shown"};
  OnNextModalWindow([&] {
    ProcessEvents(100);
    auto* dialog = dynamic_cast<CLodvBerDial*>(CWnd::GetActiveWindow());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(picture.GrabActiveWindow());
    clipped = GetActiveWindowClippedTexts();
    // The room right of each box's label, up to the dialog's edge.
    for (int box : {CLodvBerDial::kStaticsBox, CLodvBerDial::kDeflectionsBox}) {
      CRect r;
      dialog->GetDlgItem(box)->GetWindowRect(&r);
      dialog->ScreenToClient(&r);
      beside.emplace_back(r.right + 1, r.top, picture.GetWidth() - 1, r.bottom);
    }
    ClickActiveWindowButton("Avbryt");
  });
  m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  ProcessPendingEvents();
  CViewShots().Save(picture, "dialog-220-computed.png");
  EXPECT_EQ(clipped, std::vector<std::string>{});
  ASSERT_EQ(beside.size(), 2u);
  // No ink there: a mark is drawn dark.
  for (const CRect& room : beside) {
    EXPECT_EQ(DarkPixelsIn(picture, room), 0) << "a mark beside the box at " << room.left << "," << room.top;
  }
}

TEST_F(CalculationTest, MissingCombinationsAndStaleStaticsAreToldAndCancelKeepsTheSwitches) {
  // Statics and deflections with only an ultimate combination: 1855, and
  // the statics are valid.
  CBjelkeDocument* uls = Open();
  MakeModel(uls, {6000, 6000}, 10, {0});
  Calculate();
  EXPECT_EQ(m_app->messages, std::vector<std::string>{LoadString(1855)});
  EXPECT_EQ(uls->GetCalcFlags(), 2u);
  uls->OnCloseDocument();
  // Deflections alone, without valid statics: 1858, then 5173.
  m_app->messages.clear();
  CBjelkeDocument* sls = Open();
  MakeModel(sls, {6000, 6000}, 10, {1});
  Calculate([&](CLodvBerDial& d) {
    Click(d, CLodvBerDial::kStaticsBox);
    return IDOK;
  });
  EXPECT_FALSE(Switch(sls, CLodvBerRec::kColStatics)) << "OK keeps the switch";
  EXPECT_EQ(m_app->messages, (std::vector<std::string>{LoadString(1858), LoadString(5173)}));
  EXPECT_EQ(sls->GetCalcFlags(), 0u);
  // Avbryt puts a switch back.
  Calculate([&](CLodvBerDial& d) {
    Click(d, CLodvBerDial::kDeflectionsBox);
    return IDCANCEL;
  });
  EXPECT_TRUE(Switch(sls, CLodvBerRec::kColDeflections));
  EXPECT_FALSE(Switch(sls, CLodvBerRec::kColStatics));
}

TEST_F(CalculationTest, WithoutACombinationTheCalculationDoesNotRun) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {});
  EXPECT_FALSE(document->CheckInput());
  EXPECT_EQ(document->RunCalculation(), 0u);
  document->OnCalculated(0);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Kunne ikke utføre beregning."});
  EXPECT_EQ(document->GetCalcFlags(), 0u);
}
