// A span split in two in the drawing of "Hovedgeometri" (the tool of a
// simple support clicked inside the span) leaves two spans that are both
// the span they were cut from: each part keeps the span's cross-section and
// material, the drawing and the span grid show its name for both, and
// the computed self-weight "Beregnet egenvekt" lies on both with the weight
// of that section, density (rhok of GL32h) x b x h x 1e-8 kN/m by hand.
// Angre gives back the one span with its section and its weight. An
// interior span with a section other than the standard one and the beam's
// last span are split.
//
// Both parts also keep what the engineer set for the span: its rule for
// lateral-torsional buckling (Llt 0, no check, stays 0 on both; a length
// keeps its share Llt/L on each part), its distance to the axis and, per
// combination, its Leff/L and zg. And the loads on the span stay where they
// stood on the beam, a "Jevn last" over the span lying over both parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ToolBar.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class SplitSpanSectionUserTest : public DesignDocumentWindowTest {
 protected:
  static constexpr int kGL32h = 4;
  static constexpr double kRhoGL32h = 430.0;  // kg/m3
  // The span grid's section name column.
  static constexpr int kSpanNameColumn = 3;

  // Spans of 6000, 7200 and 4800 mm of the standard section 115x450 in
  // GL32h, the self-weight added with "Beregne egenvekt", and the second
  // span given 140x405 by its name typed into the span grid.
  void MakeBeam() {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, kGL32h, 0, 1.25f);
    ASSERT_NE(m_model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "140x405")), nullptr);
    m_model.MakeBeam({6000.0, 7200.0, 4800.0}, m_model.AddSection(30, Glulam()));
    ASSERT_NO_FATAL_FAILURE(AddSelfWeightByButton());
    ClickTreeItem("Hovedgeometri");
    ASSERT_NE(Form(), nullptr);
    kalbro_user::TypeInto(Form()->GetSpanGrid(), kSpanNameColumn, 2, "140x405", VK_TAB);
    ASSERT_EQ(SectionName(1), "140x405");
    ASSERT_NEAR(SelfWeightOn(1), Weight(140.0, 405.0), 1e-5);
  }

  CKnuteOpplKBAlfaView* Form() { return dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView()); }
  CKnuteOpplKBGrafView* Drawing() { return dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView()); }
  static double Weight(double b, double h) { return kRhoGL32h * b * h * 1e-8; }

  CStavVnElem* Bar(int i) { return static_cast<CStavVnElem*>(m_model.Root()->GetBars()->GetRecordAt(i)); }
  int SpanCount() { return m_model.Root()->GetBars()->GetRecordCount(); }
  std::string SectionName(int span) {
    CTGeomVnRec* geometry = Bar(span) ? Bar(span)->GetSegmentGeometry(0.0, FALSE) : nullptr;
    return geometry ? geometry->GetString(CTGeomVnRec::kColName) : "(none)";
  }

  // A click of the simple support's tool at x (mm from the beam start) on
  // the beam in the drawing.
  void ClickSupportAt(float x) {
    CToolBar* bar = &m_app->Frame()->GetGraphicBar();
    ASSERT_NO_FATAL_FAILURE(ClickToolButton(*m_app, bar, CKnuteOpplKBGrafFrame::kCmdSimple));
    CKnuteOpplKBGrafView* view = Drawing();
    ASSERT_NE(view, nullptr);
    SimulateClick(view, view->GetBeamFigure()->FigureToDevice(CVnPoint(x, -250.0f)));
    ProcessPendingEvents();
    ASSERT_NO_FATAL_FAILURE(ClickToolButton(*m_app, bar, CKnuteOpplKBGrafFrame::kCmdEdit));
  }
};

struct SpanSplitCase {
  const char* what;
  float x;             // where the support is set (mm)
  int span;            // the span that is split
  double left, right;  // the lengths of its parts (mm)
  const char* section;
  double b, h;
};

TEST_F(SplitSpanSectionUserTest, BothPartsKeepTheSectionAndItsSelfWeightAndUndoGivesTheSpanBack) {
  const SpanSplitCase cases[] = {
      {"the second span, not of the standard section", 9000.0f, 1, 3000.0, 4200.0, "140x405", 140.0, 405.0},
      {"the last span", 16000.0f, 2, 2800.0, 2000.0, "115x450", 115.0, 450.0},
  };
  ASSERT_NO_FATAL_FAILURE(MakeBeam());
  const std::vector<double> lengths = {6000.0, 7200.0, 4800.0};
  const std::vector<std::string> sections = {"115x450", "140x405", "115x450"};
  CVnRecord* material = Bar(0)->GetPointer(CStavVnElem::kColMaterial);
  ASSERT_NE(material, nullptr);
  for (const SpanSplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    CStavVnElem* split = Bar(c.span);
    ASSERT_NO_FATAL_FAILURE(ClickSupportAt(c.x));
    ASSERT_EQ(SpanCount(), 4);
    const double weight = Weight(c.b, c.h);
    for (int part = c.span; part <= c.span + 1; ++part) {
      SCOPED_TRACE("span " + std::to_string(part + 1));
      EXPECT_NEAR(Bar(part)->GetFloat(CStavVnElem::kColLength), part == c.span ? c.left : c.right, 0.5);
      EXPECT_EQ(SectionName(part), c.section);
      EXPECT_EQ(Bar(part)->GetPointer(CStavVnElem::kColMaterial), material);
      EXPECT_NEAR(SelfWeightOn(part), weight, 1e-5);
      EXPECT_EQ(Form()->GetSpanGrid()->GetCellText(kSpanNameColumn, part + 1), c.section);
      EXPECT_EQ(Drawing()->GetBeamFigure()->GetGeometryName(part), c.section) << "the name in the drawing";
    }
    // The other spans are as they were.
    for (int other = 0; other < 4; ++other) {
      if (other == c.span || other == c.span + 1) continue;
      const int was = other < c.span ? other : other - 1;
      EXPECT_EQ(SectionName(other), sections[was]) << "span " << other + 1;
      EXPECT_NEAR(Bar(other)->GetFloat(CStavVnElem::kColLength), lengths[was], 0.5);
    }

    m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessPendingEvents();
    ASSERT_EQ(SpanCount(), 3);
    EXPECT_EQ(Bar(c.span), split);
    for (int span = 0; span < 3; ++span) {
      SCOPED_TRACE("after Angre, span " + std::to_string(span + 1));
      EXPECT_NEAR(Bar(span)->GetFloat(CStavVnElem::kColLength), lengths[span], 0.5);
      EXPECT_EQ(SectionName(span), sections[span]);
      EXPECT_EQ(Form()->GetSpanGrid()->GetCellText(kSpanNameColumn, span + 1), sections[span]);
      const double b = span == 1 ? 140.0 : 115.0, h = span == 1 ? 405.0 : 450.0;
      EXPECT_NEAR(SelfWeightOn(span), Weight(b, h), 1e-5);
    }
    EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), 3);
  }
}

// The span's Llt typed into the span grid, then the span split: each part
// has the share of its length that Llt was of the span's (0 stays 0, no
// check on either part); its distance to the axis and its Leff/L and zg in
// the combination are those of the span. Angre gives them back.
TEST_F(SplitSpanSectionUserTest, BothPartsKeepTheSpansLateralTorsionalRuleAndItsOtherSettings) {
  struct LateralCase {
    const char* what;
    float x;
    int span;
    const char* llt;  // typed
    double left, right;
  };
  const LateralCase cases[] = {
      {"Llt 0 on the second span", 9000.0f, 1, "0", 0.0, 0.0},
      {"Llt the second span's length", 9000.0f, 1, "7200", 3000.0, 4200.0},
      {"Llt half the second span", 9000.0f, 1, "3600", 1500.0, 2100.0},
      {"Llt 0 on the last span", 16000.0f, 2, "0", 0.0, 0.0},
      {"Llt half the last span", 16000.0f, 2, "2400", 1400.0, 1000.0},
  };
  ASSERT_NO_FATAL_FAILURE(MakeBeam());
  CKombKalbrRec* combination = m_model.AddCombination(0, SelfWeight(), 1.35, 1.0);
  ASSERT_NE(combination, nullptr);
  auto capacity = [&](int span) {
    auto* bar = dynamic_cast<CTreStavVnElem*>(Bar(span));
    return bar ? bar->FindCapacityRecord(combination) : nullptr;
  };
  auto axisDistance = [&](int span) {
    CVnRecordList* statics = Bar(span)->GetChildList(CStavVnElem::kStatics);
    return statics && statics->GetRecordAt(0)
               ? statics->GetRecordAt(0)->GetFloat(CStatikkStavKB::kColDistance)
               : NAN;
  };
  m_model.Act([&] {
    for (int span = 1; span <= 2; ++span) {
      ASSERT_NE(capacity(span), nullptr);
      capacity(span)->SetFloat(0.8f, CTreKapStavRec::kColLengthRatio);
      capacity(span)->SetFloat(100.0f, CTreKapStavRec::kColLoadHeight);
    }
  });
  ClickTreeItem("Hovedgeometri");
  for (int span = 1; span <= 2; ++span)
    kalbro_user::TypeInto(Form()->GetSpanGrid(), 2, span + 1, "150", VK_TAB);
  for (const LateralCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The Llt cell, at the grid's right edge, reached with the keys from a
    // cell of the span's row in sight.
    CSpreadControl* grid = Form()->GetSpanGrid();
    int shown = CKnuteOpplKalbAlfaView::kLengthLtColumn;
    while (shown > 1 && !IsSpreadCellWhollyInView(grid, shown, c.span + 1)) --shown;
    kalbro_user::ClickCell(grid, shown, c.span + 1);
    while (grid->GetActiveCol() < CKnuteOpplKalbAlfaView::kLengthLtColumn) kalbro_user::Key(VK_RIGHT);
    ASSERT_EQ(grid->GetActiveRow(), c.span + 1);
    SimulateText(c.llt);
    kalbro_user::Key(VK_TAB);
    const float typed = Bar(c.span)->GetFloat(CTreStavVnElem::kColLengthLt);
    ASSERT_EQ(typed, static_cast<float>(std::atof(c.llt)));
    ASSERT_NO_FATAL_FAILURE(ClickSupportAt(c.x));
    ASSERT_EQ(SpanCount(), 4);
    for (int part = c.span; part <= c.span + 1; ++part) {
      SCOPED_TRACE("span " + std::to_string(part + 1));
      EXPECT_NEAR(Bar(part)->GetFloat(CTreStavVnElem::kColLengthLt), part == c.span ? c.left : c.right, 0.5);
      EXPECT_EQ(Bar(part)->GetInt(CTreStavVnElem::kColCheckLt), TRUE);
      EXPECT_NEAR(axisDistance(part), 150.0, 1e-3);
      ASSERT_NE(capacity(part), nullptr);
      EXPECT_NEAR(capacity(part)->GetFloat(CTreKapStavRec::kColLengthRatio), 0.8, 1e-6);
      EXPECT_NEAR(capacity(part)->GetFloat(CTreKapStavRec::kColLoadHeight), 100.0, 1e-3);
    }
    m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessPendingEvents();
    ASSERT_EQ(SpanCount(), 3);
    EXPECT_EQ(Bar(c.span)->GetFloat(CTreStavVnElem::kColLengthLt), typed) << "after Angre";
  }
}

// What a load case puts on the beam, whatever records carry it: the
// distributed intensity (kN/m) at points along the beam, and the point
// loads and the moments, each at its place (mm from the beam's start).
struct LoadDiagram {
  std::vector<double> q;
  std::vector<std::pair<double, double>> points, moments;
};

// A load case with loads of every kind on the second and the last span,
// one running over the new support; the second span split at 9000, the
// last at 16000: each load acts on the beam where it did, on a span of the
// beam; Angre gives the loads back as they were.
TEST_F(SplitSpanSectionUserTest, TheLoadsOfASplitSpanStayWhereTheyStood) {
  ASSERT_NO_FATAL_FAILURE(MakeBeam());
  CLastKBRec* loadCase = nullptr;
  struct Load {
    int type, span;
    float x1, x2, q1, q2;
  };
  const Load loads[] = {
      {CEnkLastVnRec::kUniform, 1, 0.0f, 0.0f, 5.0f, 0.0f},
      {CEnkLastVnRec::kPoint, 1, 1000.0f, 0.0f, 20.0f, 0.0f},
      {CEnkLastVnRec::kPoint, 1, 5000.0f, 0.0f, 30.0f, 0.0f},
      {CEnkLastVnRec::kMoment, 1, 3500.0f, 0.0f, 8.0f, 0.0f},
      {CEnkLastVnRec::kTrapezoid, 1, 2000.0f, 2000.0f, 2.0f, 6.0f},
      {CEnkLastVnRec::kUniform, 2, 0.0f, 0.0f, 3.0f, 0.0f},
      {CEnkLastVnRec::kPoint, 2, 4000.0f, 0.0f, 10.0f, 0.0f},
      {CEnkLastVnRec::kTrapezoid, 0, 4500.0f, 1000.0f, 1.0f, 1.0f},
  };
  m_model.Act([&] {
    CVnRecordList* cases = m_model.Root()->GetLoadCases();
    loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    loadCase->EditString("Snø", 0, nullptr, CLastVnRec::kColName);
    for (const Load& l : loads) m_model.AppendLoad(loadCase, l.type, Bar(l.span), l.x1, l.x2, l.q1, l.q2);
  });
  ASSERT_NE(loadCase, nullptr);
  auto diagram = [&] {
    LoadDiagram d;
    std::vector<double> starts;
    double start = 0.0;
    for (int i = 0; i < SpanCount(); ++i) {
      starts.push_back(start);
      start += Bar(i)->GetFloat(CStavVnElem::kColLength);
    }
    for (double x = 25.0; x < start; x += 50.0) d.q.push_back(0.0);
    CVnRecordList* list = loadCase->GetLoads();
    for (int i = 0; i < list->GetRecordCount(); ++i) {
      auto* load = static_cast<CEnkLastVnRec*>(list->GetRecordAt(i));
      const int span = m_model.Root()->GetBars()->IndexOf(load->GetSpan());
      EXPECT_GE(span, 0) << "load " << i + 1 << " lies on a span of the beam";
      if (span < 0) continue;
      // A load starts on its own span (the calculation refuses one that
      // does not, 1811).
      EXPECT_LE(load->GetFloat(CEnkLastVnRec::kColDistance),
                Bar(span)->GetFloat(CStavVnElem::kColLength) + 0.5)
          << "load " << i + 1;
      const double at = starts[static_cast<size_t>(span)] + load->GetFloat(CEnkLastVnRec::kColDistance);
      const double q1 = load->GetFloat(CEnkLastVnRec::kColIntensity1);
      switch (load->GetInt(CEnkLastVnRec::kColType)) {
        case CEnkLastVnRec::kPoint:
          d.points.emplace_back(at, q1);
          break;
        case CEnkLastVnRec::kMoment:
          d.moments.emplace_back(at, q1);
          break;
        default: {
          const bool uniform = load->GetInt(CEnkLastVnRec::kColType) == CEnkLastVnRec::kUniform;
          const double from = uniform ? starts[static_cast<size_t>(span)] : at;
          const double length = uniform ? Bar(span)->GetFloat(CStavVnElem::kColLength)
                                        : load->GetFloat(CEnkLastVnRec::kColExtent);
          const double q2 = uniform ? q1 : load->GetFloat(CEnkLastVnRec::kColIntensity2);
          for (size_t k = 0; k < d.q.size(); ++k) {
            const double x = 25.0 + 50.0 * static_cast<double>(k);
            if (x > from && x < from + length) d.q[k] += q1 + (q2 - q1) * (x - from) / length;
          }
        }
      }
    }
    std::sort(d.points.begin(), d.points.end());
    std::sort(d.moments.begin(), d.moments.end());
    return d;
  };
  auto expectSame = [](const LoadDiagram& shown, const LoadDiagram& was) {
    ASSERT_EQ(shown.q.size(), was.q.size());
    for (size_t k = 0; k < was.q.size(); ++k)
      EXPECT_NEAR(shown.q[k], was.q[k], 1e-4) << "at " << 25.0 + 50.0 * static_cast<double>(k) << " mm";
    ASSERT_EQ(shown.points.size(), was.points.size());
    for (size_t k = 0; k < was.points.size(); ++k) {
      EXPECT_NEAR(shown.points[k].first, was.points[k].first, 0.5);
      EXPECT_NEAR(shown.points[k].second, was.points[k].second, 1e-5);
    }
    ASSERT_EQ(shown.moments.size(), was.moments.size());
    for (size_t k = 0; k < was.moments.size(); ++k) {
      EXPECT_NEAR(shown.moments[k].first, was.moments[k].first, 0.5);
      EXPECT_NEAR(shown.moments[k].second, was.moments[k].second, 1e-5);
    }
  };
  const LoadDiagram before = diagram();
  // By hand: 5 kN/m over the second span, 3 kN/m over the last; points of
  // 20, 30 and 10 kN at 7000, 11000 and 17200 mm; 8 kNm at 9500 mm.
  EXPECT_NEAR(before.q[(6500 - 25) / 50], 5.0, 1e-6);
  EXPECT_NEAR(before.q[(16000 - 25) / 50], 3.0, 1e-6);
  EXPECT_NEAR(before.points[1].first, 11000.0, 1e-3);
  const int records = loadCase->GetLoads()->GetRecordCount();
  for (float x : {9000.0f, 16000.0f}) {
    SCOPED_TRACE("split at " + std::to_string(static_cast<int>(x)));
    ASSERT_NO_FATAL_FAILURE(ClickSupportAt(x));
    ASSERT_EQ(SpanCount(), 4);
    expectSame(diagram(), before);
    m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessPendingEvents();
    ASSERT_EQ(SpanCount(), 3);
    EXPECT_EQ(loadCase->GetLoads()->GetRecordCount(), records) << "after Angre";
    expectSame(diagram(), before);
  }
}

}  // namespace
