// The result window as the user sees it, and the report it prints.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/report/ReportFigurePainter.h"
#include "beam/ui/tests/results/ResultsTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/VnPrintView.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PaintWatch.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

// A painter of the report whose curves are the result diagrams.
class CDiagramPainter : public CReportFigurePainter {
 public:
  void DrawCurve(CVnDrawing* drawing, CVnRecord* root, Curve curve, int listId, int index, UINT title,
                 float length) override {
    CMinMaxFigure::DrawReportCurve(drawing, root, curve, listId, index, title, length);
  }
};

class ResultWindowTest : public ResultsTest {
 protected:
  void TearDown() override {
    CPrintDialog::SetResponder(nullptr);
    ResultsTest::TearDown();
  }
  void AnswerPrintDialog(const std::string& pdf) {
    CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
  }
  // One span of 4 m under 10 kN/m, an ultimate combination with factor 1,
  // another with factor 0.5 and a serviceability one: the ultimate
  // extremes differ (20 and 10 kNm at midspan).
  CBjelkeDocument* TwoUltimateCombinations() {
    CBjelkeDocument* document = Open();
    MakeModel(document, {4000}, 10, {0, 0, 1});
    CVnRecord* half = document->GetBeamRoot()->GetCombinations()->GetRecordAt(1);
    CVnRecord* row = static_cast<CKombVnRec*>(half)->GetRows()->GetRecordAt(0);
    row->SetFloat(0.5f, CEnkKombVnRec::kColMaxFactor);
    row->SetFloat(0.5f, CEnkKombVnRec::kColMinFactor);
    document->SetCalcFlags(document->RunCalculation());
    return document;
  }
};

// Whether the picture has the colour within one pixel of the point.
bool ColourNear(const CWindowImage& image, CPoint point, COLORREF colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (image.GetPixel(point.x + dx, point.y + dy) == colour) return true;
    }
  }
  return false;
}

}  // namespace

TEST_F(ResultWindowTest, TheDiagramsShowTheirCurvesBandsAndSupportsInTheirColoursWhereTheValuesPutThem) {
  CBjelkeDocument* document = TwoUltimateCombinations();
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  ASSERT_EQ(view->GetFigureCount(), 3) << "moment, shear, displacement";
  CMinMaxFigure* moment = FigureOf(frame, 0);
  // The beam in the middle of the window.
  moment->ScrollTo(CVnPoint(2000.0f, -500.0f), 4);
  view->RedrawWindow();
  ProcessPendingEvents();
  CWindowImage image;
  ASSERT_TRUE(image.Grab(view));
  // Kept for a look where QV_VIEW_SHOTS names a folder.
  if (const char* kept = std::getenv("QV_VIEW_SHOTS")) {
    image.SaveAs(std::string(kept) + "/result-view.png");
    CWindowImage whole;
    if (whole.Grab(FrameOf(document))) whole.SaveAs(std::string(kept) + "/result-window.png");
  }
  // The two curves at the section point at 2000 (midspan) and the next at
  // 2200: each value lies k = 1000 / (the largest magnitude) times itself
  // from the axis; column 4 is drawn in the colour "Max. opptredende
  // kraft/forskyvning", column 1 in "Min. ...". The pixel looked at is on
  // the segment between the two points.
  auto* span = static_cast<CStavVnElem*>(document->GetBeamRoot()->GetBars()->GetRecordAt(0));
  CVnRecord* mid =
      span->GetSectionList()->GetRecordAt(10)->GetChildList(CVnTverrElem::kExtremes)->GetRecordAt(0);
  CVnRecord* next =
      span->GetSectionList()->GetRecordAt(11)->GetChildList(CVnTverrElem::kExtremes)->GetRecordAt(0);
  const float k = 1000.0f / 20.0f;  // qL^2/8 = 20 kNm is the largest
  EXPECT_FLOAT_EQ(moment->GetScale(), k);
  for (int column : {4, 1}) {
    SCOPED_TRACE(column);
    const float y = k * (mid->GetFloat(column) + next->GetFloat(column)) / 2.0f;
    const COLORREF colour =
        CBjelkeFigure::GetColor(column == 4 ? CMinMaxFigure::kColorMax : CMinMaxFigure::kColorMin);
    EXPECT_TRUE(ColourNear(image, moment->FigureToDevice(CVnPoint(2100.0f, y)), colour));
  }
  EXPECT_NE(mid->GetFloat(4), mid->GetFloat(1)) << "two curves";
  // The band over the axis, the dotted support line above it.
  EXPECT_EQ(image.GetPixel(moment->FigureToDevice(CVnPoint(1100.0f, 0.0f)).x,
                           moment->FigureToDevice(CVnPoint(1100.0f, 0.0f)).y),
            CBjelkeFigure::GetColor(CBjelkeFigure::kColorBand));
  // Nothing of the curve above the axis at midspan: the background.
  EXPECT_EQ(image.GetPixel(moment->FigureToDevice(CVnPoint(2100.0f, 600.0f)).x,
                           moment->FigureToDevice(CVnPoint(2100.0f, 600.0f)).y),
            RGB(255, 255, 255));
  // The vertical line from the midspan point to the axis, in the colour
  // of the curve drawn last; the dotted support line at the end.
  EXPECT_TRUE(ColourNear(image, moment->FigureToDevice(CVnPoint(2000.0f, -300.0f)),
                         CBjelkeFigure::GetColor(CMinMaxFigure::kColorMin)));
  EXPECT_TRUE(ColourNear(image, moment->FigureToDevice(CVnPoint(4000.0f, 1200.0f)),
                         CBjelkeFigure::GetColor(CBjelkeFigure::kColorGuideLines)));
  // The reference picture of the view, within a small tolerance.
  ExpectLikeReference(image, std::string(QV_TEST_DATA_DIR) + "/result-view.png");
}

TEST_F(ResultWindowTest, PrintAndPreviewFromTheResultWindowGiveTheDocumentsReport) {
  CBjelkeDocument* document = TwoUltimateCombinations();
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  const std::string pdf = Root() + "/resultater.pdf";
  AnswerPrintDialog(pdf);
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  ASSERT_TRUE(std::ifstream(pdf).good()) << "printed";
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part : {"Materialdata", "Nyttelast", "Moment fra bruddgrensekombinasjoner",
                           "Skjær fra bruddgrensekombinasjoner"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
  ProcessPendingEvents();
  CVnPrintView* print = m_app->Main()->GetPrintView();
  ASSERT_NE(print, nullptr);
  ASSERT_NE(print->GetPreview(), nullptr);
  EXPECT_TRUE(print->GetPreview()->IsOpen());
  EXPECT_EQ(print->GetPrintDocument(), document);
  print->GetPreview()->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
}

TEST_F(ResultWindowTest, AReportPainterDrawsTheDiagramsWithTheirLabels) {
  CDiagramPainter painter;
  m_app->m_pReportPainter = &painter;
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000}, 10, {0});
  document->SetCalcFlags(document->RunCalculation());
  const std::string pdf = Root() + "/kurver.pdf";
  AnswerPrintDialog(pdf);
  document->OnFilePrint();
  ASSERT_TRUE(std::ifstream(pdf).good());
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  // The titles 1840 and 1841 and the labels of qL^2/8 and qL/2.
  for (const char* part :
       {"Moment fra bruddgrensekombinasjoner", "Skjær fra bruddgrensekombinasjoner", "20,0", "-20,0"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// A new combination for the result window remakes its diagrams (three
// figures, each made and fitted to the beam): they are painted once, when
// all stand. Chosen in the tree, the item also has the frame replace its
// upper pane and show a new title, and the tree has the lower pane
// repainted after it: the diagrams are still painted once.
TEST_F(ResultWindowTest, RemadeDiagramsArePaintedOnce) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0, 1});
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  CLodviVnRec* root = document->GetBeamRoot();
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, root->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  ProcessPendingEvents();
  CPaintWatch watch;
  CVnRecord* uls = root->GetCombinations()->GetRecordAt(0);
  view->OnUpdateObject(uls);
  ProcessPendingEvents();
  EXPECT_EQ(view->GetCombination(), uls);
  EXPECT_EQ(watch.OwnPaintsOf(view), 1) << watch.Describe();

  watch.Reset();
  CVnRecord* sls = root->GetCombinations()->GetRecordAt(1);
  ASSERT_EQ(ShowInTree(document, sls, 3), frame) << "the same window";
  EXPECT_EQ(view->GetCombination(), sls);
  EXPECT_EQ(view->GetFigureCount(), 3);
  EXPECT_EQ(watch.OwnPaintsOf(view), 1) << watch.Describe();
}

// A result item chosen in the tree opens its diagrams in a new lower pane,
// which the tree has repainted after it: the pane paints once, and that
// painting shows what a painting after it shows.
TEST_F(ResultWindowTest, ANewDiagramPanePaintsItsCurvesOnce) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0, 1});
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  ProcessPendingEvents();
  CPaintWatch watch;
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  ProcessPendingEvents();
  ASSERT_EQ(view->GetFigureCount(), 3);
  EXPECT_EQ(watch.OwnPaintsOf(view), 1) << watch.Describe();
  // That one painting shows what the pane shows when it paints again.
  CWindowImage shown, again;
  ASSERT_TRUE(shown.GrabShown(view));
  view->Invalidate(TRUE);
  view->UpdateWindow();
  ProcessPendingEvents();
  ASSERT_TRUE(again.GrabShown(view));
  EXPECT_EQ(shown.CountDifferences(again, 0), 0);
}

TEST_F(ResultWindowTest, TheResultItemsOfTheTreeOpenTheirDiagrams) {
  CBjelkeDocument* document = Calculated({4000, 4000}, 10, {0, 1});
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  CLodviVnRec* root = document->GetBeamRoot();
  CVnRecord* uls = root->GetCombinations()->GetRecordAt(0);
  CVnRecord* sls = root->GetCombinations()->GetRecordAt(1);
  auto* span = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(1));
  const std::vector<UINT> extremes = {1840, 1841, 1842};
  struct Case {
    const char* what;
    CVnDataSource* source;
    int index;
    std::vector<UINT> titles;
  };
  const Case cases[] = {
      {"Ekstremverdier, Snittkrefter", root->GetBars(), 1, extremes},
      {"Ekstremverdier, Forskyvning", root->GetBars(), 2, extremes},
      {"Oppleggskrefter Bruddkombinasjoner", root->GetNodes(), 1, extremes},
      {"a span of the extremes", span, 0, extremes},
      {"K2, Snittkrefter", sls, 3, {1845, 1846, 1847}},
      {"K1, Oppleggskrefter", uls, 5, {1845, 1846}},
      {"K1, Snittkrefter, a span", span->GetSpanForceRecord(uls, -1), 0, {1845, 1846}},
      {"K2, Forskyvning", sls, 4, {1845, 1846, 1847}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.source, nullptr);
    CTKombKBSnittGrafFrame* frame = ShowInTree(document, c.source, c.index);
    ASSERT_NE(frame, nullptr);
    CTKombKBSnittGrafView* view = ViewOf(frame);
    std::vector<UINT> titles;
    for (int i = 0; i < view->GetFigureCount(); ++i) titles.push_back(FigureOf(frame, i)->GetTitleId());
    EXPECT_EQ(titles, c.titles);
  }
  // A user's click on the extremes' "Snittkrefter" after a combination's.
  CLodvieTreeControlView* tree = TreeOf(document);
  CTreeItemRef item = Find(Find(tree->GetRootItemRef(), "Ekstremverdier"), "Snittkrefter");
  ASSERT_FALSE(item.IsNull());
  CRect rect;
  ASSERT_TRUE(item.GetRect(&rect, TRUE));
  SimulateClick(tree, rect.CenterPoint());
  ProcessPendingEvents();
  CTKombKBSnittGrafFrame* frame = dynamic_cast<CTKombKBSnittGrafFrame*>(FrameOf(document)->GetBottomFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ViewOf(frame)->GetCombination(), nullptr);
  ASSERT_EQ(ViewOf(frame)->GetFigureCount(), 3);
  EXPECT_EQ(FigureOf(frame, 0)->GetTitleId(), 1840u);
}
