// Which diagrams the result window shows, and how a diagram labels, scales
// and fills its curves.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/ui/app/BjelkeApp.h"
#include "beam/ui/results/MinMaxMomentBruksFigure.h"
#include "beam/ui/results/MinMaxMomentFigure.h"
#include "beam/ui/tests/results/ResultsTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/tests/RecordingDrawing.h"

namespace {

using ResultFiguresTest = ResultsTest;

struct Shown {
  std::string cls;
  int list;
  int row;
  UINT title;
  bool operator==(const Shown& o) const {
    return cls == o.cls && list == o.list && row == o.row && title == o.title;
  }
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.cls << "(" << s.list << ", " << s.row << ", " << s.title << ")";
}

// Every value of one column of the extremes record (ultimate) of every
// section point of the beam is set by the function of the beam x.
template <typename F>
void SetExtremes(CLodviVnRec* root, int column, F value) {
  float start = 0.0f;
  CVnRecordList* bars = root->GetBars();
  for (POSITION p = bars->GetHeadPosition(); p;) {
    auto* span = static_cast<CStavVnElem*>(bars->GetNext(p));
    CVnRecordList* sections = span->GetSectionList();
    for (POSITION q = sections->GetHeadPosition(); q;) {
      auto* point = static_cast<CVnTverrElem*>(sections->GetNext(q));
      point->GetChildList(CVnTverrElem::kExtremes)
          ->GetRecordAt(0)
          ->SetFloat(value(start + static_cast<float>(point->GetPosition())), column);
    }
    start += span->GetFloat(CStavVnElem::kColLength);
  }
}

// A recording drawing that keeps the points of its polygons.
class CPolygonDrawing : public CRecordingDrawing {
 public:
  std::vector<std::vector<CVnPoint>> polygons;
  void Polygon(const CVnPoint* points, int count) override {
    polygons.emplace_back(points, points + count);
    CRecordingDrawing::Polygon(points, count);
  }
};

void ExpectPolygon(const std::vector<CVnPoint>& actual, const std::vector<CVnPoint>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t j = 0; j < actual.size(); ++j) {
    EXPECT_NEAR(actual[j].x, expected[j].x, 1e-2) << j;
    EXPECT_NEAR(actual[j].y, expected[j].y, 1e-2) << j;
  }
}

}  // namespace

TEST_F(ResultFiguresTest, TheWindowShowsTheDiagramsOfTheResultsAndOfTheCombinationShown) {
  const std::string M = "CMinMaxMomentFigure", S = "CMinMaxSkjaerFigure", F = "CMinMaxForskyFigure";
  const std::string MB = "CMinMaxMomentBruksFigure", SB = "CMinMaxSkjaerBruksFigure";
  struct Case {
    const char* what;
    std::vector<int> types;
    DWORD flags;
    int shown;     // the combination shown (its index), -1 the extremes
    int byForces;  // shown through its span-force record rather than itself
    std::vector<Shown> figures;
  };
  const Case cases[] = {
      {"extremes, ultimate only", {0}, 2, -1, 0, {{M, 141, 0, 1840}, {S, 141, 0, 1841}}},
      {"extremes, both kinds, deflections",
       {0, 1},
       6,
       -1,
       0,
       {{M, 141, 0, 1840}, {S, 141, 0, 1841}, {F, 147, 0, 1842}}},
      {"extremes, serviceability only, deflections",
       {1},
       6,
       -1,
       0,
       {{MB, 141, 1, 1843}, {SB, 141, 1, 1844}, {F, 147, 0, 1842}}},
      {"extremes, serviceability only, statics", {8}, 2, -1, 0, {{MB, 141, 1, 1843}, {SB, 141, 1, 1844}}},
      {"extremes, deflections alone", {8}, 4, -1, 0, {{F, 147, 0, 1842}}},
      {"extremes, ultimate only, deflections", {0}, 4, -1, 0, {}},
      {"nothing calculated", {0, 1}, 0, -1, 0, {}},
      {"ultimate combination", {0, 1}, 6, 0, 0, {{M, 134, 0, 1845}, {S, 134, 0, 1846}}},
      {"serviceability combination",
       {0, 1},
       6,
       1,
       0,
       {{M, 134, 1, 1845}, {S, 134, 1, 1846}, {F, 144, 0, 1847}}},
      {"deflection-only combination by its span forces",
       {0, 8, 8},
       6,
       2,
       1,
       {{M, 134, 2, 1845}, {S, 134, 2, 1846}, {F, 144, 1, 1847}}},
      {"serviceability combination without deflections",
       {1},
       2,
       0,
       0,
       {{M, 134, 0, 1845}, {S, 134, 0, 1846}}},
      {"a combination after one not calculated", {-2, 0}, 2, 1, 0, {{M, 134, 0, 1845}, {S, 134, 0, 1846}}},
      {"a combination not calculated", {-2, 0}, 2, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBjelkeDocument* document = Open();
    ASSERT_NE(document, nullptr);
    MakeModel(document, {4000, 4000}, 10, c.types);
    document->SetCalcFlags(c.flags);
    CTKombKBSnittGrafFrame* frame = OpenWindow(document);
    CTKombKBSnittGrafView* view = ViewOf(frame);
    ASSERT_NE(view, nullptr);
    CLodviVnRec* root = document->GetBeamRoot();
    CObject* object = nullptr;
    if (c.shown >= 0) {
      CVnRecord* combination = root->GetCombinations()->GetRecordAt(c.shown);
      object = combination;
      if (c.byForces)
        object =
            static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(1))->GetSpanForceRecord(combination, -1);
      ASSERT_NE(object, nullptr);
    }
    EXPECT_EQ(view->OnUpdateObject(object), 1);
    std::vector<Shown> figures;
    for (int i = 0; i < view->GetFigureCount(); ++i) {
      auto* figure = dynamic_cast<CMinMaxFigure*>(view->GetFigure(i));
      ASSERT_NE(figure, nullptr);
      figures.push_back({figure->GetRuntimeClass()->m_lpszClassName, figure->GetListId(), figure->GetRow(),
                         figure->GetTitleId()});
      // Two curves and a title: 300 + 50 high on screen, 3000 + 500 in the
      // world, the axis 1500 above the bottom; stacked from the top.
      EXPECT_EQ(figure->GetSize().cy, 350.0f);
      EXPECT_EQ(figure->GetWorldSize().cy, 3500.0f);
      EXPECT_EQ(figure->GetWorldOrigin().y, 1500.0f);
      EXPECT_EQ(figure->GetPosition().y, 350.0f * static_cast<float>(view->GetFigureCount() - 1 - i));
    }
    EXPECT_EQ(figures, c.figures);
    frame->DestroyWindow();
    document->OnCloseDocument();
  }
}

TEST_F(ResultFiguresTest, LabelsMarkTheStartThePeaksTheTroughsAndTheEnd) {
  using Values = std::vector<std::pair<float, float>>;
  struct Case {
    const char* what;
    Values values;
    std::vector<std::pair<float, float>> labels;
  };
  const Case cases[] = {
      // The start is always (0, 0); a flat top is labelled at its last
      // point; a trough below 0 when the values rise again; the last point.
      {"hill and valley",
       {{0, 0}, {1, 5}, {2, 5}, {3, 2}, {4, -3}, {5, -1}, {6, 0}},
       {{0, 0}, {2, 5}, {4, -3}, {6, 0}}},
      {"rising only", {{0, 1}, {1, 2}, {2, 3}}, {{0, 0}, {2, 3}}},
      {"a peak at the first point", {{0, 4}, {1, 2}, {2, 1}}, {{0, 0}, {0, 4}, {2, 1}}},
      // A bottom above 0 and a top below 0 are no labels.
      {"dip above zero, bump below zero",
       {{0, 3}, {1, 1}, {2, 3}, {3, -1}, {4, -3}, {5, -2}, {6, -3}},
       {{0, 0}, {0, 3}, {2, 3}, {4, -3}, {6, -3}}},
      {"one point", {{7, 2}}, {{7, 2}}},
      {"no points", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<float, float>> labels;
    for (const CMinMaxPoint& point : CMinMaxFigure::LabelPoints(c.values))
      labels.emplace_back(point.GetX(), point.GetValue());
    EXPECT_EQ(labels, c.labels);
  }
}

TEST_F(ResultFiguresTest, OneSpanUnderAUniformLoadShowsQLSquaredOverEightAtMidspan) {
  // q = 10 kN/m, L = 4 m: M = qL^2/8 = 20 kNm at midspan (sagging, shown
  // positive), V = qL/2 = 20 kN at the supports.
  CBjelkeDocument* document = Calculated({4000}, 10, {0});
  ASSERT_EQ(document->GetCalcFlags() & 2, 2u);
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr) << "the section forces of the extremes open the result window";
  CMinMaxFigure* moment = FigureOf(frame, 0);
  ASSERT_NE(moment, nullptr);
  EXPECT_EQ(moment->GetTitleId(), 1840u);
  const std::vector<Label> labels = Labels(moment);
  const Label* midspan = LabelAt(labels, 2000.0f, "20,0");
  ASSERT_NE(midspan, nullptr);
  // The largest magnitude lies 1000 from the axis, on the tension side.
  EXPECT_NEAR(midspan->y, -1000.0f, 0.01f);
  EXPECT_NE(LabelAt(labels, 0.0f, "0,0"), nullptr) << "the start";
  EXPECT_NE(LabelAt(labels, 4000.0f, "0,0"), nullptr) << "the end";
  for (const Label& label : labels) EXPECT_EQ(label.text.find('-'), std::string::npos) << label.text;
  const std::vector<Label> shear = Labels(FigureOf(frame, 1));
  EXPECT_NE(LabelAt(shear, 0.0f, "20,0"), nullptr);
  EXPECT_NE(LabelAt(shear, 4000.0f, "-20,0"), nullptr);
}

TEST_F(ResultFiguresTest, TwoSpansShowTheSupportMomentAndTheShearsOfTheClosedForm) {
  // Two spans of 6 m under 10 kN/m: the middle support takes qL^2/8 = 45
  // kNm; the shear is 3qL/8 = 22.5 kN at the ends and 5qL/8 = 37.5 kN at
  // the middle support.
  CBjelkeDocument* document = Calculated({6000, 6000}, 10, {0});
  CTKombKBSnittGrafFrame* frame = ShowInTree(document, document->GetBeamRoot()->GetBars(), 1);
  ASSERT_NE(frame, nullptr);
  auto magnitude = [](const std::vector<Label>& labels, float x, const std::string& value) {
    return LabelAt(labels, x, value) || LabelAt(labels, x, "-" + value);
  };
  const std::vector<Label> moment = Labels(FigureOf(frame, 0));
  EXPECT_TRUE(magnitude(moment, 6000.0f, "45,0"));
  const std::vector<Label> shear = Labels(FigureOf(frame, 1));
  EXPECT_TRUE(magnitude(shear, 0.0f, "22,5"));
  EXPECT_TRUE(magnitude(shear, 6000.0f, "37,5"));
  EXPECT_TRUE(magnitude(shear, 12000.0f, "22,5"));
  // The support moment is the largest: its label lies 1000 from the axis.
  const Label* support = LabelAt(moment, 6000.0f, "-45,0");
  ASSERT_NE(support, nullptr);
  EXPECT_NEAR(support->y, 1000.0f, 0.01f);
}

TEST_F(ResultFiguresTest, ACurveOfZerosIsNotDrawnAndAPointWithoutResultsStopsTheWholeDiagram) {
  CBjelkeDocument* document = Calculated({4000}, 10, {0});
  CLodviVnRec* root = document->GetBeamRoot();
  CMinMaxMomentFigure zero(5000, 50000, 500, CVnTverrElem::kExtremes, 0, 1840);
  zero.SetupFromModel(root->GetBars());
  SetExtremes(root, 4, [](float) { return 0.0f; });
  SetExtremes(root, 1, [](float) { return 0.0f; });
  CRecordingDrawing drawing;
  zero.Draw(&drawing);
  const double maxColor = CBjelkeFigure::GetColor(CMinMaxFigure::kColorMax);
  const double minColor = CBjelkeFigure::GetColor(CMinMaxFigure::kColorMin);
  for (const std::string& pen : drawing.Calls("PushPenIndirect(")) {
    EXPECT_EQ(pen.find("," + CRecordingDrawing::Num(maxColor) + ","), std::string::npos) << pen;
    EXPECT_EQ(pen.find("," + CRecordingDrawing::Num(minColor) + ","), std::string::npos) << pen;
  }
  EXPECT_FALSE(drawing.Calls("Rectangle(").empty()) << "the band is drawn";

  // Extremes row 1 (serviceability) does not exist without an SLS
  // combination: nothing at all, not even the band.
  CMinMaxMomentBruksFigure missing(5000, 50000, 500, CVnTverrElem::kExtremes, 5);
  missing.SetupFromModel(root->GetBars());
  CRecordingDrawing none;
  missing.Draw(&none);
  EXPECT_TRUE(none.calls.empty());
  EXPECT_TRUE(missing.GetFirstLabels().empty());
}

TEST_F(ResultFiguresTest, UtilisationCurvesFillWhatLiesBeyondOne) {
  struct Case {
    const char* what;
    float x0, v0, x1, v1;
    std::vector<std::vector<CVnPoint>> areas;
  };
  const float k = 500.0f;  // 1.0 lies 500 from the axis
  const Case cases[] = {
      {"both ends beyond", 0, 1.2f, 100, 1.5f, {{{0, 500}, {0, 600}, {100, 750}, {100, 500}}}},
      {"the later end beyond", 0, 0.5f, 100, 1.5f, {{{50, 500}, {100, 750}, {100, 500}}}},
      {"the first end beyond", 0, 2.0f, 100, 0.0f, {{{50, 500}, {0, 1000}, {0, 500}}}},
      {"exactly one at one end", 0, 1.0f, 100, 0.5f, {{{0, 500}, {0, 500}, {0, 500}}}},
      {"below one", 0, 0.2f, 100, 0.9f, {}},
      {"below the axis", 0, -1.5f, 100, -0.5f, {{{50, -500}, {0, -750}, {0, -500}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto areas = CMinMaxFigure::ExceededAreas(c.x0, c.v0, c.x1, c.v1, k);
    ASSERT_EQ(areas.size(), c.areas.size());
    for (size_t i = 0; i < areas.size(); ++i) ExpectPolygon(areas[i], c.areas[i]);
  }

  // A utilisation diagram of one curve: the curve rises from 0 to 2.0 over
  // the span; 1.0 is crossed halfway and everything after is filled, in
  // the colour "Overskridelser". The scale k = 1000 / 2.0 is negated
  // (sign and utilisation flags set), labels get two decimals as stored.
  CBjelkeDocument* document = Calculated({4000}, 10, {0});
  CLodviVnRec* root = document->GetBeamRoot();
  SetExtremes(root, 4, [](float x) { return x / 2000.0f; });
  CMinMaxFigure figure(5000, 50000, 500, CVnTverrElem::kExtremes, 0, 4, -1, 1, 1, 0);
  EXPECT_EQ(figure.GetSize().cy, 205.0f);
  EXPECT_EQ(figure.GetWorldSize().cy, 2050.0f);
  EXPECT_EQ(figure.GetWorldOrigin().y, 550.0f);
  figure.SetupFromModel(root->GetBars());
  CPolygonDrawing drawing;
  figure.Draw(&drawing);
  EXPECT_FLOAT_EQ(figure.GetScale(), -500.0f);
  const std::string brush = "PushSolidBrush(" +
                            CRecordingDrawing::Num(CBjelkeFigure::GetColor(CMinMaxFigure::kColorExceeded)) +
                            ",1)";
  EXPECT_EQ(drawing.Calls(brush).size(), 1u);
  // Section points every 200 mm: the segment 1800-2000 ends at exactly
  // 1.0 (a triangle of no area), the ten after it are quadrilaterals.
  ASSERT_EQ(drawing.polygons.size(), 11u);
  ExpectPolygon(drawing.polygons[0], {{2000, -500}, {2000, -500}, {2000, -500}});
  ExpectPolygon(drawing.polygons[1], {{2000, -500}, {2000, -500}, {2200, -550}, {2200, -500}});
  ExpectPolygon(drawing.polygons.back(), {{3800, -500}, {3800, -950}, {4000, -1000}, {4000, -500}});
  std::vector<std::string> texts;
  for (const Label& label : Labels(&figure)) texts.push_back(label.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0,00", "2,00"}));
}
