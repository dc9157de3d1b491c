// A span split in two in the drawing of "Hovedgeometri" (the tool of a
// simple support clicked inside the span) leaves two spans that are both
// the span they were cut from: each part keeps the span's cross-section and
// material, the drawing and the span grid show its name for both, and
// the computed self-weight "Beregnet egenvekt" lies on both with the weight
// of that section, density (rhok of GL32h) x b x h x 1e-8 kN/m by hand.
// Angre gives back the one span with its section and its weight. An
// interior span with a section other than the standard one and the beam's
// last span are split.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ToolBar.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class SplitSpanSectionUserTest : public DesignDocumentWindowTest {
 protected:
  static constexpr int kGL32h = 4;
  static constexpr double kRhoGL32h = 430.0;  // kg/m3
  // The span grid's section name column.
  static constexpr int kSpanNameColumn = 3;

  void TearDown() override {
    if (m_document) m_document->SetModifiedFlag(FALSE);
    DesignDocumentWindowTest::TearDown();
  }

  // Spans of 6000, 7200 and 4800 mm of the standard section 115x450 in
  // GL32h, the self-weight added with "Beregne egenvekt", and the second
  // span given 140x405 by its name typed into the span grid.
  void MakeBeam() {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, kGL32h, 0, 1.25f);
    ASSERT_NE(m_model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "140x405")), nullptr);
    m_model.MakeBeam({6000.0, 7200.0, 4800.0}, m_model.AddSection(30, Glulam()));
    ClickTreeItem("Lasttilfelle");
    auto* list = dynamic_cast<CLasterKBListView*>(m_frame->GetTopView());
    ASSERT_NE(list, nullptr);
    SimulateClick(list->GetDlgItem(CLasterKBListView::kSelfWeightButton), CPoint(4, 4));
    ProcessPendingEvents();
    ASSERT_NE(SelfWeightCase(), nullptr);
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
  CEgenLastKBRec* SelfWeightCase() {
    return static_cast<CLasterKBList*>(m_model.Root()->GetLoadCases())->FindSelfWeightCase();
  }
  // The self-weight on the span (kN/m); NaN unless it has exactly one load.
  double SelfWeightOn(int span) {
    CVnRecordList* loads = SelfWeightCase() ? SelfWeightCase()->GetLoads() : nullptr;
    double found = NAN;
    int count = 0;
    for (int i = 0; loads && i < loads->GetRecordCount(); ++i) {
      auto* load = static_cast<CEnkLastVnRec*>(loads->GetRecordAt(i));
      if (load->GetSpan() == Bar(span)) {
        found = load->GetFloat(CEnkLastVnRec::kColIntensity1);
        ++count;
      }
    }
    return count == 1 ? found : NAN;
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
    EXPECT_EQ(SelfWeightCase()->GetLoads()->GetRecordCount(), 3);
  }
}

}  // namespace
