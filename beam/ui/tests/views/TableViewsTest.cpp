// The table views of the document window: every item of the data tree
// opens its view with its table and sketch; the results shown match closed
// forms, appear only while they are valid, and the result views navigate
// over spans and combinations.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/BeamViewClassList.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/ForskyFeltKBAlfaView.h"
#include "beam/ui/views/NodeListControlFeltKreft.h"
#include "beam/ui/views/OpplKKreftKBAlfaView.h"
#include "beam/ui/views/TKombKBSnittAlfaView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowImage.h"

namespace {

// The enabling an update gives a navigation command.
class CNavStateCmdUI : public CCmdUI {
 public:
  // Keeps the state for the test to read, with no menu or button behind the command. The flag is
  // set by hand because the base Enable is not called.
  void Enable(BOOL on) override {
    enabled = on != FALSE;
    m_bEnableChanged = TRUE;
  }
  bool enabled = false;
};

// Shared steps of the tests: calculate without a user, select a tree item by its texts, and read
// back what its view shows.
class TableViewsTest : public BeamUiTest {
 protected:
  void Calculate() {
    // A dialog that goes modal during the command is answered with OK at once, so the calculation
    // cannot wait for a user. The hook is taken off again before the pending events run.
    CDialog::SetModalHook([&](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); });
    m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
  }
  // Selects the item found by the texts, each below the one before.
  CView* Show(CBjelkeDocument* document, const std::vector<std::string>& path) {
    CTreeItemRef item = TreeOf(document)->GetRootItemRef();
    for (const std::string& text : path) {
      item = Find(item, text);
      if (item.IsNull()) {
        // ADD_FAILURE is used since the fatal ASSERT macros need a function that returns void. The
        // null result lets the caller's own ASSERT_NE end the test.
        ADD_FAILURE() << "no item " << text;
        return nullptr;
      }
    }
    // The pending events must run before the top view is read, or the view of the earlier
    // selection could be returned.
    item.Select();
    ProcessPendingEvents();
    return FrameOf(document)->GetTopView();
  }
  // The number a grid cell shows (the decimal comma read as a point).
  static double Number(CSpreadControl* grid, int col, int row) {
    std::string text = grid->GetCellText(col, row);
    for (char& c : text)
      if (c == ',') c = '.';
    // An empty cell reads as 0, so a match with a non-zero number also proves that the cell is
    // filled.
    return std::strtod(text.c_str(), nullptr);
  }
  // Asks the view's update handler directly. A view that is no CListOrItemView leaves the command
  // disabled.
  static bool NavEnabled(CVnFormView* view, UINT id) {
    CNavStateCmdUI ui;
    ui.m_nID = id;
    if (auto* list = dynamic_cast<CListOrItemView*>(view)) list->OnUpdateNavigate(&ui);
    return ui.enabled;
  }
  // The question mark stands for a missing caption edit, which keeps that case apart from a
  // caption that is empty.
  static std::string Caption(CWnd* view) {
    CWnd* edit = view->GetDlgItem(1141);
    return edit ? edit->GetWindowText() : std::string("?");
  }
};

TEST_F(TableViewsTest, EveryItemOpensItsViewWithItsSketch) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  Calculate();
  // The checks of 6 in the loop below mean something only if the calculation has given 6 first.
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  std::vector<CTreeItemRef> items;
  // Collects the items depth first, each parent before its children, and selects none until the
  // list is complete. A std::function is needed because the lambda calls itself.
  std::function<void(const CTreeItemRef&)> walk = [&](const CTreeItemRef& item) {
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
      items.push_back(child);
      walk(child);
    }
  };
  walk(TreeOf(document)->GetRootItemRef());
  std::set<const CRuntimeClass*> opened;
  for (const CTreeItemRef& item : items) {
    CVnChangeView* link = item.GetObject();
    // Items with no link or no view class have no view of their own to compare with.
    if (!link || !link->GetViewClass()) continue;
    item.Select();
    ProcessPendingEvents();
    auto* view = dynamic_cast<CVnFormView*>(FrameOf(document)->GetTopView());
    ASSERT_NE(view, nullptr) << item.GetText();
    EXPECT_EQ(view->GetRuntimeClass(), link->GetViewClass()) << item.GetText();
    EXPECT_NE(view->GetHelpSource(), nullptr) << item.GetText() << ": the help pane's sketch";
    EXPECT_EQ(document->GetCalcFlags(), 6u) << item.GetText() << ": showing a view changes nothing";
    // The insert comes first in the condition, so the class is recorded even when QV_VIEW_SHOTS is
    // not set. When it is set, each class gives one picture, taken at the first item that opens
    // it.
    if (opened.insert(view->GetRuntimeClass()).second && std::getenv("QV_VIEW_SHOTS")) {
      CWindowImage image;
      if (image.Grab(FrameOf(document)))
        image.SaveAs(std::string(std::getenv("QV_VIEW_SHOTS")) + "/" +
                     view->GetRuntimeClass()->m_lpszClassName + ".png");
    }
  }
  // The column list is empty here, so it has no column item.
  std::set<const CRuntimeClass*> expected(BeamViews::ViewClasses().begin(), BeamViews::ViewClasses().end());
  expected.erase(CRuntimeClass::FromName("CSoylOpplVnView"));
  // Comparing whole sets fails both for a listed class that no item opened and for an opened class
  // that is not listed.
  EXPECT_EQ(opened, expected);
}

TEST_F(TableViewsTest, ResultsOfTwoSpansMatchTheClosedForms) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0});
  Calculate();
  // Supports of a two-span beam under q: 3qL/8, 10qL/8, 3qL/8.
  auto* forces = dynamic_cast<COpplKKreftKBAlfaView*>(Show(document, {"Oppleggskrefter Bruddkombinasjoner"}));
  ASSERT_NE(forces, nullptr);
  // With q = 10 and L = 6 m, 3qL/8 is 22.5 and 10qL/8 is 75. Together they carry 120, the whole
  // load on 12 m.
  const double reactions[] = {22.5, 75.0, 22.5};
  for (int row = 1; row <= 3; ++row)
    EXPECT_NEAR(Number(forces->GetGrid(), 1, row), reactions[row - 1], 0.05) << row;
  EXPECT_EQ(Caption(forces), "Ekstremverdier fra alle bruddkombinasjoner");
  // The moment over the middle support: qL²/8 = 45 kNm, at the right end of
  // span 1 (column Mh) and at the left end of span 2 (column Mv).
  auto* summary = dynamic_cast<CFeltKreftKBAlfaView*>(Show(document, {"Ekstremverdier", "Snittkrefter"}));
  ASSERT_NE(summary, nullptr);
  // 10 x 6² / 8 = 45. Row 0 holds the headers, so row 1 is span 1 and row 2 is span 2. The size is
  // compared, not the sign.
  EXPECT_NEAR(std::fabs(Number(summary->GetGrid(), 6, 1)), 45.0, 0.05);
  EXPECT_NEAR(std::fabs(Number(summary->GetGrid(), 4, 2)), 45.0, 0.05);
  EXPECT_EQ(Caption(summary), "Ekstremverdier fra alle bruddkombinasjoner");
}

TEST_F(TableViewsTest, ResultsOfOneServiceabilitySpanMatchTheClosedForms) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {1});
  Calculate();
  // fmax = 5 q L^4 / (384 E I) = 5 x 10 x 6000^4 / (384 x 10000 x 5.4e9).
  auto* deflections = dynamic_cast<CForskyFeltKBAlfaView*>(Show(document, {"Ekstremverdier", "Forskyvning"}));
  ASSERT_NE(deflections, nullptr);
  float fmax = 0;
  // Reads the value through the grid description, whose rows count from 0 without a header row,
  // instead of the rounded text of a cell.
  ASSERT_TRUE(deflections->GetSpreadInfo()->GetCellFloat(fmax, 1, 0));
  // 6000^4 is 1.296e15, so the formula gives 6.48e16 / 2.0736e16 = 3.125. The tolerance is one
  // percent of that.
  EXPECT_NEAR(std::fabs(fmax), 3.125, 0.03125);
  EXPECT_EQ(Caption(deflections), "Ekstremverdier fra alle brukskombinasjoner");
  // The section results: M = qL²/8 at midspan with V = 0; V = qL/2 at the
  // support.
  auto* sections = dynamic_cast<CTKombKBSnittAlfaView*>(
      Show(document, {"Ekstremverdier", "Snittkrefter", "Feltnummer: 1"}));
  ASSERT_NE(sections, nullptr);
  EXPECT_EQ(Caption(sections), "Ekstremverdier fra alle brukskombinasjoner");
  CVnSpreadInfo* info = sections->GetSpreadInfo();
  // With no source there are no rows, midspan stays -1 and the assertion after the loop stops the
  // test before a row is read.
  const int rows = info->GetSource() ? info->GetSource()->GetRecordCount() : 0;
  int midspan = -1;
  for (int row = 0; row < rows; ++row) {
    float x = 0;
    // The row is found by its position, 3000 of 6000, so the test does not depend on how many
    // section points a span has.
    if (info->GetCellFloat(x, 0, row) && std::fabs(x - 3000.0f) < 1.0f) midspan = row;
  }
  ASSERT_GE(midspan, 0) << "a section point at midspan";
  float m = 0, v = 0, v0 = 0;
  // Description column 0 is the position, column 1 the shear force and column 2 the moment. Row 0
  // is the section at the left support.
  ASSERT_TRUE(info->GetCellFloat(m, 2, midspan));
  ASSERT_TRUE(info->GetCellFloat(v, 1, midspan));
  ASSERT_TRUE(info->GetCellFloat(v0, 1, 0));
  EXPECT_NEAR(std::fabs(m), 45.0, 0.05);
  EXPECT_NEAR(v, 0.0, 0.05);
  // Half the load of the span: 10 x 6 / 2 = 30.
  EXPECT_NEAR(std::fabs(v0), 30.0, 0.05);
  EXPECT_EQ(sections->GetDlgItem(CTKombKBSnittAlfaView::kSpanNumber)->GetWindowText(), "1");
}

TEST_F(TableViewsTest, ResultCellsAreEmptyWhileTheResultsAreInvalid) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0});
  Calculate();
  auto* summary = dynamic_cast<CFeltKreftKBAlfaView*>(Show(document, {"Ekstremverdier", "Snittkrefter"}));
  ASSERT_NE(summary, nullptr);
  // Shows that the cell was filled before the flags are cleared; otherwise the empty cells below
  // would prove nothing.
  EXPECT_NEAR(std::fabs(Number(summary->GetGrid(), 6, 1)), 45.0, 0.05);
  // The model changed: the cells hold no numbers of the old model.
  document->KeepCalcFlags(0);
  // The grid has to fetch its cell texts again to show the effect of the cleared flags.
  summary->GetGrid()->Reload();
  for (int col = 1; col <= 6; ++col) EXPECT_EQ(summary->GetGrid()->GetCellText(col, 1), "") << col;
  // A span length edit takes the results and their views away; calculating
  // again brings them back with the new numbers.
  document->SetCalcFlags(6);
  CKnuteOpplKBInfo grid;
  grid.Init(document->GetBeamRoot());
  // The edit runs inside a begin and end message to the views and one undo action, and the action
  // is closed before the views are told that the change has ended.
  document->SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
  ASSERT_TRUE(document->GetUndoList()->BeginAction(27446));
  // Column 0 of row 0 is the length of the first span, which goes from 6000 to 4000 as if typed by
  // the user.
  grid.SetCellFloat(4000.0f, VNCF_USER_TYPED, nullptr, 0, 0);
  document->GetUndoList()->EndAction();
  document->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  ProcessPendingEvents();
  EXPECT_EQ(document->GetCalcFlags(), 0u);
  EXPECT_EQ(dynamic_cast<CFeltKreftKBAlfaView*>(FrameOf(document)->GetTopView()), nullptr);
  // With spans of 4 m and 6 m the support moment becomes 10 x (64 + 216) / (8 x 10) = 35 in size,
  // where equal spans gave 45.
  Calculate();
  summary = dynamic_cast<CFeltKreftKBAlfaView*>(Show(document, {"Ekstremverdier", "Snittkrefter"}));
  ASSERT_NE(summary, nullptr);
  // An empty cell would read as 0 and so also differ from 45; the text is therefore checked first.
  EXPECT_NE(summary->GetGrid()->GetCellText(6, 1), "");
  EXPECT_GT(std::fabs(Number(summary->GetGrid(), 6, 1) - 45.0), 1.0) << "the numbers of the new model";
}

TEST_F(TableViewsTest, ResultViewsNavigateOverCombinationsAndSpans) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  Calculate();
  struct Case {
    std::vector<std::string> path;
    bool previous, next;
    const char* caption;
  };
  // The first item of a row of views has no previous and the last no next. On a span's view the
  // commands step over spans: span 1 of K2 has no previous although K1 comes before K2. With both
  // kinds of combination in the model, the extremes take the ULS caption.
  const Case cases[] = {
      {{"Enkeltkombinasjoner", "K1"}, false, true, "K1"},
      {{"Enkeltkombinasjoner", "K2"}, true, false, "K2"},
      {{"Ekstremverdier", "Snittkrefter", "Feltnummer: 1"},
       false,
       true,
       "Ekstremverdier fra alle bruddkombinasjoner"},
      {{"Ekstremverdier", "Snittkrefter", "Feltnummer: 2"},
       true,
       false,
       "Ekstremverdier fra alle bruddkombinasjoner"},
      {{"Enkeltkombinasjoner", "K2", "Feltnummer: 1"}, false, true, "K2"},
  };
  for (const Case& c : cases) {
    auto* view = dynamic_cast<CVnFormView*>(Show(document, c.path));
    ASSERT_NE(view, nullptr) << c.path.back();
    EXPECT_EQ(NavEnabled(view, CListOrItemView::kNavPrevious), c.previous) << c.path.back();
    EXPECT_EQ(NavEnabled(view, CListOrItemView::kNavNext), c.next) << c.path.back();
    EXPECT_EQ(Caption(view), c.caption) << c.path.back();
  }
  // "Neste" from K1's summary shows K2's.
  auto* summary = dynamic_cast<CFeltKreftKBAlfaView*>(Show(document, {"Enkeltkombinasjoner", "K1"}));
  ASSERT_NE(summary, nullptr);
  // The command goes straight to the view, so no button has to be found and pressed.
  summary->SendMessage(WM_COMMAND, CListOrItemView::kNavNext, 0);
  ProcessPendingEvents();
  summary = dynamic_cast<CFeltKreftKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(Caption(summary), "K2");
  // A double click on span 2's row opens its section results.
  CRect cell;
  // Row 2 is span 2, as row 0 holds the headers.
  ASSERT_TRUE(GetSpreadCellRect(summary->GetGrid(), 2, 2, &cell));
  SimulateDoubleClick(summary->GetGrid(), cell.CenterPoint());
  ProcessPendingEvents();
  auto* sections = dynamic_cast<CTKombKBSnittAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(sections, nullptr);
  // The span index counts from 0, so span 2 has index 1. The caption must still be K2: opening the
  // sections keeps the combination and does not fall back to the extremes.
  EXPECT_EQ(sections->GetSpanIndex(), 1);
  EXPECT_EQ(Caption(sections), "K2");
}

// Each model has one kind of combination, so the SLS caption is reached too; with both kinds
// present the ULS one would win.
TEST_F(TableViewsTest, ExtremesCaptionsFollowTheKindsOfCombinations) {
  struct Case {
    int type;
    const char* caption;
  };
  const Case cases[] = {{0, "Ekstremverdier fra alle bruddkombinasjoner"},
                        {1, "Ekstremverdier fra alle brukskombinasjoner"}};
  for (const Case& c : cases) {
    CBjelkeDocument* document = Open();
    MakeModel(document, {6000, 6000}, 10, {c.type});
    Calculate();
    CView* view = Show(document, {"Ekstremverdier", "Snittkrefter"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(view), c.caption) << c.type;
    // Each case opens a document of its own, so the last one is closed before the next model is
    // made.
    document->OnCloseDocument();
  }
}

}  // namespace
