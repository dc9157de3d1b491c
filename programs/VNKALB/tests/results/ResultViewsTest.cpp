// The result tables of the timber design as a user meets them, on the
// design run's beam: GL32h 115 x 450, two spans of 6000 mm, 10 kN/m of
// class C (kmod 1,0), gammaM 1,25, Llt 6000, factors 1,0. By hand:
//
//   support moment qL^2/8 = 45 kNm, support shear 5qL/8 = 37,5 kN;
//   fmdy = 32 (600/450)^0.1 / 1,25 = 26,35; fmdz = 32 * 1,1 / 1,25 = 28,16
//   (the width factor (600/115)^0.1 is held at 1,1); ft0d = 22,5 (600/450)^0.1
//   / 1,25 = 18,53; fc0d = 29 / 1,25 = 23,2; fvd = 3,8 / 1,25 = 3,04;
//   lambda_LT = sqrt(1,3 h fmk Llt / (b^2 E0k)) = 0,875, kLT = 1,56 - 0,75
//   lambda = 0,904; UtnMy = 45e6 / (b h^2 / 6) / fmdy / kLT = 0,487 (also
//   Utntm2 and Utncm; no tension: Utntm 0); Utnv = 1,5 V / (b h) / fvd =
//   0,358; E0d = 13700 / 1,0 (the deformation divisor of class C).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "platform/base/StringTable.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/results/TDetKalbSnittView.h"
#include "programs/VNKALB/results/TFasKalbSnittView.h"
#include "programs/VNKALB/results/TResKalbSnittView.h"
#include "programs/VNKALB/tests/results/ResultsTestSupport.h"

namespace {

using Row = std::vector<std::string>;

class ResultViewsTest : public DesignResultsTest {
 protected:
  template <typename View>
  View* Top() {
    return dynamic_cast<View*>(Frame()->GetTopView());
  }
  // The cells of a span's row (grid columns 0..n).
  static Row Cells(CTBasKalbSnittView* view, int span, int columns) {
    Row row;
    for (int c = 0; c <= columns; ++c) row.push_back(view->GetGrid()->GetCellText(c, span + 1));
    return row;
  }
  // The row of the first span as the row of the span (its number first).
  static Row WithSpan(Row row, int span) {
    row[0] = std::to_string(span + 1);
    return row;
  }
  static std::string Caption(CWnd* view) {
    CWnd* edit = view->GetDlgItem(CTBasKalbSnittView::kCaption);
    return edit ? edit->GetWindowText() : std::string("(none)");
  }
  // The combination's item under "Enkeltkombinasjoner".
  CTreeItemRef CombinationItem(CVnRecord* combination) {
    return Tree()->FindItemByObject(combination->GetChangeView(CKombKalbrRec::kUtilisationPage, TRUE));
  }
  // The combination's design page at the link (7 details, 8 strengths),
  // under its item; made as the combination's node makes it when the tree
  // has none.
  CTreeItemRef PageItem(CVnRecord* combination, int index, UINT text) {
    CTreeItemRef parent = CombinationItem(combination);
    CTreeItemRef page = FindItem(LoadString(text), parent);
    if (!page.IsNull()) return page;
    CVnChangeView* link = combination->GetChangeView(index, FALSE);
    EXPECT_NE(link, nullptr);
    CVnChangeView* parentLink = parent.GetObject();
    if (link && !link->GetParent() && parentLink) CVnChangeView::InsertLink(parentLink, link, nullptr);
    Tree()->InsertItem(page, LoadString(text), 58, 59, link, parent);
    return page;
  }
};

TEST_F(ResultViewsTest, TheThreeTablesShowTheHandCalculatedValuesPerSpan) {
  // "Utnyttelser": the maxima over every ultimate combination.
  Select(FindItem("Utnyttelser"));
  auto* summary = Top<CTResKalbSnittView>();
  ASSERT_NE(summary, nullptr) << Frame()->GetTopView()->GetRuntimeClass()->m_lpszClassName;
  EXPECT_EQ(Caption(summary), "Ekstremverdier fra alle bruddkombinasjoner");
  EXPECT_EQ(summary->GetGrid()->GetCellText(0, 0), "Felt");
  EXPECT_EQ(summary->GetGrid()->GetCellText(3, 0), "Utncm");
  Grab(m_app->Frame(), "utnyttelser.png");

  struct Table {
    const char* page;
    int index;
    UINT text;
    Row expected;
  };
  const Table tables[] = {
      {"Utnyttelser", CKombKalbrRec::kUtilisationPage, 0, {"1", "0,00", "0,49", "0,49", "0,36"}},
      {"Detaljer", CKombKalbrRec::kDetailsPage, 3301, {"1", "0,49", "0,00", "0,87", "0,90"}},
      {"Dimensjonerende fastheter",
       CKombKalbrRec::kStrengthsPage,
       3302,
       {"1", "26,3", "28,2", "18,5", "23,2", "3,0", "13700"}},
  };
  for (int span = 0; span < 2; ++span)
    EXPECT_EQ(Cells(summary, span, 4), WithSpan(tables[0].expected, span)) << "span " << span + 1;

  // A combination's pages show that combination.
  for (const Table& t : tables) {
    SCOPED_TRACE(t.page);
    Select(t.text ? PageItem(m_combination, t.index, t.text) : CombinationItem(m_combination));
    auto* view = dynamic_cast<CTBasKalbSnittView*>(Frame()->GetTopView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCombination(), m_combination);
    EXPECT_EQ(Caption(view), m_combination->GetString(CKombVnRec::kColName));
    const int columns = static_cast<int>(t.expected.size()) - 1;
    for (int span = 0; span < 2; ++span)
      EXPECT_EQ(Cells(view, span, columns), WithSpan(t.expected, span)) << span + 1;
    Grab(m_app->Frame(), std::string(t.page) + ".png");
  }
  // The strengths table: every title whole ("fmdy (MPa)", "fc0d (MPa)"),
  // and the view as its reference picture, checked by eye.
  auto* strengths = Top<CTFasKalbSnittView>();
  ASSERT_NE(strengths, nullptr);
  strengths->RedrawWindow();
  ProcessPendingEvents();
  Grab(strengths, "strengths-table.png");
  CWindowImage image;
  ASSERT_TRUE(image.Grab(strengths));
  ExpectLikeReference(image, std::string(QV_TEST_DATA_DIR) + "/strengths-table.png");
}

// An input edit takes the design results away: the cells are empty until
// the next design run fills them.
TEST_F(ResultViewsTest, AnInputEditEmptiesTheCellsAndTheNextRunFillsThem) {
  Select(FindItem("Utnyttelser"));
  auto* view = Top<CTResKalbSnittView>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetGrid()->GetCellText(4, 1), "0,36");
  Edit([&] { Span(1)->EditFloat(5000.0f, VNCF_USER_TYPED, nullptr, CStavVnElem::kColLength); });
  ASSERT_EQ(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
  // The tree takes the design pages away; a table still in the window
  // shows no values.
  EXPECT_TRUE(FindItem("Utnyttelser").IsNull());
  if ((view = Top<CTResKalbSnittView>()) != nullptr) {
    view->OnUpdate(nullptr, 0, nullptr);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(view->GetGrid()->GetCellText(c, 1), "") << c;
  }
  Calculate();
  Select(FindItem("Utnyttelser"));
  view = Top<CTResKalbSnittView>();
  ASSERT_NE(view, nullptr);
  // The second span is 5000 mm now: the support shear of the first grows
  // a little, the utilisation stays 0,3x.
  EXPECT_EQ(view->GetGrid()->GetCellText(4, 1).substr(0, 3), "0,3");
  EXPECT_EQ(view->GetGrid()->GetCellText(1, 1), "0,00");
}

// Three combinations: two ultimate ones with a serviceability one between
// them. Previous and next move over the ultimate ones and stop at the ends;
// the overview shows the list.
TEST_F(ResultViewsTest, PreviousAndNextMoveOverTheUltimateCombinationsAndStopAtTheEnds) {
  CKombKalbrRec* service = nullptr;
  CKombKalbrRec* last = nullptr;
  Edit([&] {});
  service = AddCombination(1, m_case, 1.0, 1.0);
  last = AddCombination(0, m_case, 1.5, 1.5);
  EndChange();
  Calculate();
  ASSERT_TRUE(CombinationItem(service).IsNull()) << "no design pages for a serviceability combination";
  Select(CombinationItem(m_combination));
  auto* view = Top<CTResKalbSnittView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavPrevious).enabled, 0);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavNext).enabled, 1);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavOverview).enabled, 1);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavEdit).enabled, 0);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavNew).enabled, 0);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavDelete).enabled, 0);

  view->SendMessage(WM_COMMAND, CListOrItemView::kNavNext, 0);
  ProcessPendingEvents();
  view = Top<CTResKalbSnittView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetCombination(), last);
  // 1,5 times the loads: Utncm 0,730, Utnv 0,536.
  EXPECT_EQ(Cells(view, 0, 4), (Row{"1", "0,00", "0,73", "0,73", "0,54"}));
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavNext).enabled, 0);
  EXPECT_EQ(StateOf(view, CListOrItemView::kNavPrevious).enabled, 1);

  // On the details page previous keeps the page.
  Select(PageItem(last, CKombKalbrRec::kDetailsPage, 3301));
  auto* details = Top<CTDetKalbSnittView>();
  ASSERT_NE(details, nullptr);
  PageItem(m_combination, CKombKalbrRec::kDetailsPage, 3301);
  details->SendMessage(WM_COMMAND, CListOrItemView::kNavPrevious, 0);
  ProcessPendingEvents();
  details = Top<CTDetKalbSnittView>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->GetCombination(), m_combination);
  EXPECT_EQ(StateOf(details, CListOrItemView::kNavPrevious).enabled, 0);

  details->SendMessage(WM_COMMAND, CListOrItemView::kNavOverview, 0);
  ProcessPendingEvents();
  EXPECT_EQ(Tree()->GetSelectedItemRef().GetText(), "Enkeltkombinasjoner");
}

}  // namespace
