// The windows of a design document after the records they show went by
// undo, redo or a deletion: the drawing of the graphic input no longer
// shows a load case that undo took away and the next edit let go, and paints
// without it; after a span cut from the drawing and undone and redone, two
// windows on the document show the same results in their trees, whichever
// was opened first.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class RemovedRecordViewsUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    OpenDesignWindow();
  }
  void MenuCommand(UINT id) {
    m_app->Frame()->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
};

// A load case made with the list's "+" shows in the drawing below its form;
// Angre takes it away, and an edit after it lets it go for good: the
// drawing paints without it.
TEST_F(RemovedRecordViewsUserTest, TheDrawingPaintsWithoutALoadCaseThatUndoTookAway) {
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam({6000.0, 4000.0}, m_model.AddSection(30, Glulam()));
  ProcessPendingEvents();
  ClickTreeItem("Lasttilfelle");
  ASSERT_NE(m_frame->GetTopView(), nullptr);
  m_frame->GetTopView()->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
  ProcessPendingEvents();
  SimulateKey(VK_ESCAPE);
  ProcessPendingEvents();
  CVnRecordList* cases = m_model.Root()->GetLoadCases();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  auto* drawing = dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->GetLoadFigure()->GetLoadCase(), cases->GetRecordAt(0))
      << "the drawing shows the new case";

  MenuCommand(ID_EDIT_UNDO);
  ASSERT_EQ(cases->GetRecordCount(), 0);
  // The next edit drops the redo, and with it the case.
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 5, 0, 1.25f);
  ProcessPendingEvents();
  EXPECT_EQ(m_document->GetUndoList()->GetRedoCount(), 0);
  drawing = dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->GetLoadFigure()->GetLoadCase(), nullptr);
  drawing->RedrawWindow();
  ProcessPendingEvents();
  EXPECT_EQ(drawing->GetLoadFigure()->GetLoadCase(), nullptr);
}

// The texts of the tree's "Statikkresultater" branch, one line per item,
// indented by depth.
std::string ResultBranch(CLodvieTreeControlView* tree) {
  std::string out;
  std::function<void(const CTreeItemRef&, int)> walk = [&](const CTreeItemRef& item, int depth) {
    for (CTreeItemRef child = item; !child.IsNull(); child = child.GetNextSibling()) {
      out += std::string(static_cast<size_t>(depth) * 2, ' ') + child.GetText() + "\n";
      walk(child.GetChild(), depth + 1);
    }
  };
  for (CTreeItemRef item = tree->GetRootItemRef().GetChild(); !item.IsNull(); item = item.GetNextSibling()) {
    if (item.GetText() != "Statikkresultater") continue;
    out += item.GetText() + "\n";
    walk(item.GetChild(), 1);
  }
  return out;
}

class TwoWindowsUserTest : public RemovedRecordViewsUserTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Three spans of 6 m, 10 kN/m of class C in an ultimate and a
  // serviceability combination, computed with the design.
  void BuildAndCalculate() {
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
    CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
    m_model.AddCombination(0, snow, 1.0, 1.0);
    m_model.AddCombination(1, snow, 1.0, 1.0);
    kalbro_user::CalculateWithDesign(m_app->Frame());
  }
  std::vector<CLodvieTreeControlView*> Trees() {
    std::vector<CLodvieTreeControlView*> trees;
    for (CView* view : m_document->GetViews())
      if (auto* tree = dynamic_cast<CLodvieTreeControlView*>(view)) trees.push_back(tree);
    return trees;
  }
};

// Span 2 is cut from the drawing of the main geometry (Rediger, Klipp ut,
// "Ja" to its loads going), then Angre six times, Gjenta six times and Angre
// six times; "Nytt vindu" opens the second window before (true) or after
// (false) that. Both trees show the results whole, alike.
TEST_P(TwoWindowsUserTest, BothTreesShowTheSameResultsAfterACutSpanIsUndoneAndRedone) {
  BuildAndCalculate();
  const std::string computed = ResultBranch(TreeViewOf(m_document));
  ASSERT_NE(computed.find("Feltnummer: 3"), std::string::npos) << computed;
  if (GetParam()) {
    MenuCommand(ID_WINDOW_NEW);
    // The user goes back to the first window.
    m_app->Frame()->MDIActivate(m_frame);
    ProcessPendingEvents();
  }
  ClickTreeItem("Hovedgeometri");
  CVnRecord* span = m_model.Root()->GetBars()->GetRecordAt(1);
  m_frame->SendToPanes(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(span)),
                       CKnuteOpplKBGrafView::kSpanGridId, m_frame->GetTopView());
  ASSERT_NE(dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView()), nullptr);
  m_frame->SetActiveView(m_frame->GetBottomView());
  m_app->messages.clear();
  MenuCommand(ID_EDIT_CUT);
  ASSERT_EQ(m_app->messages.size(), 1u) << "the question about the span's loads";
  ASSERT_EQ(m_model.Root()->GetBars()->GetRecordCount(), 2);
  for (UINT command : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_UNDO})
    for (int i = 0; i < 6; ++i) MenuCommand(command);
  ASSERT_EQ(m_model.Root()->GetBars()->GetRecordCount(), 3);
  if (!GetParam()) MenuCommand(ID_WINDOW_NEW);
  const std::vector<CLodvieTreeControlView*> trees = Trees();
  ASSERT_EQ(trees.size(), 2u);
  for (CLodvieTreeControlView* tree : trees) EXPECT_EQ(ResultBranch(tree), computed);
}

INSTANTIATE_TEST_SUITE_P(SecondWindow, TwoWindowsUserTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("OpenedBefore") : std::string("OpenedAfter");
                         });

}  // namespace
