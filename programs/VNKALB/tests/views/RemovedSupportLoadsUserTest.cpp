// An interior support of a timber beam deleted in the drawing of
// "Hovedgeometri" (clicked there, then Ctrl+X, Rediger -> Klipp ut,
// Rediger -> Slett linje, the drawing's menu "Slett markerte objekter" or
// Delete) joins its two spans into one, and every load stays where it
// stood on the beam: the loads of the right span keep their distance from
// the beam's start, a "Jevn last" over a whole span still lies over exactly
// that span's stretch, and no load is left without a span, in every load
// case. The joined span is the right span stretched back to the support
// before: it keeps that span's section, and the computed self-weight
// "Beregnet egenvekt" lies on it with that section's weight. Angre gives
// back the beam as it was, Gjenta the joined one again. Beregning then
// computes the beam with the loads where they stood: the support forces of
// the simple beam left are those worked by hand from the loads' places.
//
// The last support deleted takes the last span with it: the user is asked
// whether the loads on that span go too ("Dette feltet har laster. Skall
// disse lastene slettes?"), and Avbryt keeps the beam as it is.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnDrawObject.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/LoadedBeamWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

// (A namespace of its own: the tests of this folder build as one unit.)
namespace removed_support_loads {
namespace {

using namespace loaded_beam;

constexpr double kRhoGL32h = 430.0;  // kg/m3

double Weight(double b, double h) { return kRhoGL32h * b * h * 1e-8; }

// How a load acts on the beam: its kind as the statics take it
// ('q' distributed, 'P' point, 'M' moment), the stretch it loads (mm from
// the beam's start) and its intensities at the two ends of the stretch.
struct Placement {
  char kind = '?';
  double from = NAN, to = NAN, q1 = NAN, q2 = NAN;
};

// The way the support is deleted.
enum class Way { kCtrlX, kMenuCut, kMenuDelete, kDrawingMenu, kDeleteKey };

struct DeletionCase {
  const char* name;
  Way way;
};

class RemovedSupportLoadsUserTest : public LoadedBeamWindowTest {
 protected:
  CKnuteOpplKBGrafView* Drawing() { return dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView()); }

  // Where the load acts on the beam as the spans are now: from the lengths
  // of the spans before its span and its own values.
  Placement PlacementOf(CEnkLastVnRec* load) {
    Placement placement;
    const int span = Bars()->IndexOf(load->GetSpan());
    if (span < 0) return placement;
    double start = 0.0;
    for (int i = 0; i < span; ++i) start += Bar(i)->GetFloat(CStavVnElem::kColLength);
    const double length = Bar(span)->GetFloat(CStavVnElem::kColLength);
    const double x1 = load->GetFloat(CEnkLastVnRec::kColDistance);
    const double x2 = load->GetFloat(CEnkLastVnRec::kColExtent);
    const double q1 = load->GetFloat(CEnkLastVnRec::kColIntensity1);
    const double q2 = load->GetFloat(CEnkLastVnRec::kColIntensity2);
    switch (load->GetInt(CEnkLastVnRec::kColType)) {
      case kUniform:
        return {'q', start, start + length, q1, q1};
      case kTrapezoid:
        return {'q', start + x1, start + x1 + x2, q1, q2};
      case kPoint:
        return {'P', start + x1, start + x1, q1, 0.0};
      case kMoment:
        return {'M', start + x1, start + x1, q1, 0.0};
      default:
        return placement;
    }
  }
  static Placement PlacementOf(const PlacedLoad& placed) {
    const char kind = placed.type == kPoint ? 'P' : placed.type == kMoment ? 'M' : 'q';
    const double q2 = placed.type == kUniform ? placed.q1 : placed.q2;
    return {kind, placed.from, placed.to, placed.q1, kind == 'q' ? q2 : 0.0};
  }

  // Every load of both cases stands where the table places it by hand, on
  // a span of the beam.
  void ExpectLoadsWhereTheyStood(int spans, const std::string& what) {
    for (int loadCase = 0; loadCase < 2; ++loadCase) {
      const std::vector<PlacedLoad> table = TableLoads(loadCase, spans);
      const std::vector<CEnkLastVnRec*> loads = LoadsOf(loadCase);
      ASSERT_EQ(loads.size(), table.size()) << what << ", case " << loadCase;
      for (size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE(what + ", case " + std::to_string(loadCase) + ", load " + std::to_string(i + 1));
        EXPECT_GE(Bars()->IndexOf(loads[i]->GetSpan()), 0) << "the load lies on a span of the beam";
        const Placement shown = PlacementOf(loads[i]);
        const Placement expected = PlacementOf(table[i]);
        EXPECT_EQ(shown.kind, expected.kind);
        EXPECT_NEAR(shown.from, expected.from, 0.5);
        EXPECT_NEAR(shown.to, expected.to, 0.5);
        EXPECT_NEAR(shown.q1, expected.q1, 1e-5);
        EXPECT_NEAR(shown.q2, expected.q2, 1e-5);
      }
    }
  }

  // The support's symbol clicked in the drawing (with Ctrl: added to the
  // selection); the program idle afterwards.
  void ClickSupport(int support, UINT modifiers = 0) {
    CKnuteOpplKBGrafView* view = Drawing();
    ASSERT_NE(view, nullptr);
    CSupportFigObj* symbol = view->GetBeamFigure()->GetSupport(support);
    ASSERT_NE(symbol, nullptr);
    SimulateClick(view, symbol->GetDrawObject(0)->GetDeviceRect().CenterPoint(), modifiers);
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }

  // The supports selected in the drawing deleted the way told.
  void DeleteSelected(Way way, int support) {
    switch (way) {
      case Way::kCtrlX:
        SimulateKey('X', kSimControl);
        break;
      case Way::kMenuCut:
        ClickMenuCommand(m_app->Frame(), "Rediger", "Klipp ut");
        break;
      case Way::kMenuDelete:
        ClickMenuCommand(m_app->Frame(), "Rediger", "Slett linje");
        break;
      case Way::kDrawingMenu: {
        bool chosen = false;
        CPoint at =
            Drawing()->GetBeamFigure()->GetSupport(support)->GetDrawObject(0)->GetDeviceRect().CenterPoint();
        context_menu_test::RightClick({Drawing(), at}, "Slett markerte objekter", &chosen);
        ASSERT_TRUE(chosen) << "the drawing's menu offers the deletion";
        break;
      }
      case Way::kDeleteKey:
        SimulateKey(VK_DELETE);
        break;
    }
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }
};

// Support 2 of the beam of three spans deleted in each way, then Angre,
// Gjenta and Angre again: after the deletion the first span runs over both
// old spans with the second span's section and every load where it stood,
// after Angre the beam is as it was.
TEST_F(RemovedSupportLoadsUserTest, AnInteriorSupportDeletedKeepsEveryLoadWhereItStands) {
  const DeletionCase cases[] = {
      {"Ctrl+X", Way::kCtrlX},
      {"Rediger -> Klipp ut", Way::kMenuCut},
      {"Rediger -> Slett linje", Way::kMenuDelete},
      {"the drawing's Slett markerte objekter", Way::kDrawingMenu},
      {"Delete", Way::kDeleteKey},
  };
  ASSERT_NO_FATAL_FAILURE(MakeBeam({6000.0, 7200.0, 4800.0}));
  ASSERT_NO_FATAL_FAILURE(ExpectLoadsWhereTheyStood(3, "as made"));
  const std::vector<std::string> before = Model();
  for (const DeletionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ClickSupport(1));
    ASSERT_NO_FATAL_FAILURE(DeleteSelected(c.way, 1));
    EXPECT_EQ(m_app->messages, std::vector<std::string>{}) << "nothing is asked";
    m_app->messages.clear();
    ASSERT_EQ(Bars()->GetRecordCount(), 2);
    EXPECT_NEAR(Bar(0)->GetFloat(CStavVnElem::kColLength), 13200.0, 0.5);
    EXPECT_NEAR(Bar(1)->GetFloat(CStavVnElem::kColLength), 4800.0, 0.5);
    EXPECT_EQ(SectionName(0), "140x405") << "the joined span keeps the right span's section";
    EXPECT_EQ(SectionName(1), "115x450");
    EXPECT_NEAR(Nodes()->GetRecordAt(1)->GetFloat(CKnuteVnElem::kColX), 13200.0, 0.5);
    EXPECT_NEAR(Nodes()->GetRecordAt(2)->GetFloat(CKnuteVnElem::kColX), 18000.0, 0.5);
    ExpectLoadsWhereTheyStood(3, "deleted");
    EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), 2);
    EXPECT_NEAR(SelfWeightOn(0), Weight(140.0, 405.0), 1e-5);
    EXPECT_NEAR(SelfWeightOn(1), Weight(115.0, 450.0), 1e-5);
    const std::vector<std::string> deleted = Model();

    Key('Z');
    EXPECT_EQ(Model(), before) << "Angre";
    ExpectLoadsWhereTheyStood(3, "Angre");
    EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), 3);
    Key('Y');
    EXPECT_EQ(Model(), deleted) << "Gjenta";
    ExpectLoadsWhereTheyStood(3, "Gjenta");
    Key('Z');
    ASSERT_EQ(Model(), before) << "Angre again";
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps) << "one step, taken back";
  }
}

// Both interior supports selected together (the second with Ctrl) and
// deleted: one span over the whole beam, every load where it stood.
TEST_F(RemovedSupportLoadsUserTest, TwoInteriorSupportsDeletedTogetherKeepEveryLoadWhereItStands) {
  ASSERT_NO_FATAL_FAILURE(MakeBeam({6000.0, 7200.0, 4800.0}));
  const std::vector<std::string> before = Model();
  ASSERT_NO_FATAL_FAILURE(ClickSupport(1));
  ASSERT_NO_FATAL_FAILURE(ClickSupport(2, kSimControl));
  ASSERT_EQ(Drawing()->GetBeamFigure()->GetSelectionCount(), 2);
  ASSERT_NO_FATAL_FAILURE(DeleteSelected(Way::kDeleteKey, 2));
  ASSERT_EQ(Bars()->GetRecordCount(), 1);
  ASSERT_EQ(Nodes()->GetRecordCount(), 2);
  EXPECT_NEAR(Bar(0)->GetFloat(CStavVnElem::kColLength), 18000.0, 0.5);
  EXPECT_NEAR(Nodes()->GetRecordAt(1)->GetFloat(CKnuteVnElem::kColX), 18000.0, 0.5);
  ExpectLoadsWhereTheyStood(3, "both deleted");
  EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), 1);
  Key('Z');
  EXPECT_EQ(Model(), before) << "Angre";
}

// The beam of two spans, support 2 deleted: a simple beam of 13.2 m whose
// support forces in "Snø" are those of the loads at their places, worked
// by hand (N, upwards): a load W whose resultant stands at a gives the
// right support W a / L; a moment M0 (counter-clockwise) gives -M0 / L
// there and +M0 / L at the left.
TEST_F(RemovedSupportLoadsUserTest, TheCalculationAfterwardsTakesTheLoadsWhereTheyStood) {
  ASSERT_NO_FATAL_FAILURE(MakeBeam({6000.0, 7200.0}));
  m_model.AddCombination(0, m_cases[0], 1.0, 1.0);
  ClickTreeItem("Hovedgeometri");
  ASSERT_NO_FATAL_FAILURE(ClickSupport(1));
  ASSERT_NO_FATAL_FAILURE(DeleteSelected(Way::kCtrlX, 1));
  ASSERT_EQ(Bars()->GetRecordCount(), 1);

  const double L = 13200.0;
  double total = 0.0, right = 0.0;
  for (const PlacedLoad& placed : TableLoads(0, 2)) {
    const double d = placed.to - placed.from;
    switch (placed.type) {
      case kUniform:
        total += placed.q1 * d;
        right += placed.q1 * d * (placed.from + d / 2.0) / L;
        break;
      case kTrapezoid: {
        const double w = (placed.q1 + placed.q2) / 2.0 * d;
        const double centroid = d * (placed.q1 + 2.0 * placed.q2) / (3.0 * (placed.q1 + placed.q2));
        total += w;
        right += w * (placed.from + centroid) / L;
        break;
      }
      case kPoint:
        total += 1000.0 * placed.q1;
        right += 1000.0 * placed.q1 * placed.from / L;
        break;
      case kMoment:
        right -= 1e6 * placed.q1 / L;
        break;
    }
  }
  const double left = total - right;

  // Beregning with the statics alone.
  CalculateTicked(true, false, false);
  for (const std::string& message : m_app->messages)
    EXPECT_EQ(message.find(LoadString(CEnkLastVnRec::kSpanDeleted)), std::string::npos) << message;

  auto supportForce = [&](int node) {
    auto* support = dynamic_cast<CKnuteOpplElem*>(Nodes()->GetRecordAt(node));
    CVnRecord* reaction = support ? support->FindLoadCaseReaction(m_cases[0]) : nullptr;
    return reaction ? reaction->GetFloat(2) : NAN;
  };
  EXPECT_TRUE(Near(supportForce(0), left, 1e-4)) << supportForce(0) << " against " << left;
  EXPECT_TRUE(Near(supportForce(1), right, 1e-4)) << supportForce(1) << " against " << right;
}

// The last support deleted takes the last span, whose two loads of "Snø"
// need an answer: Ja deletes them with it, Nei keeps them (without a span,
// as after a span deleted so), Avbryt keeps the beam and its loads as they
// are. The loads elsewhere stay where they stood.
TEST_F(RemovedSupportLoadsUserTest, TheLastSupportDeletedAsksAboutTheLastSpansLoads) {
  struct AnswerCase {
    const char* name;
    int answer;
    int spans;
    int snowLoads;
    int withoutSpan;
  };
  const AnswerCase answers[] = {
      {"Ja", IDYES, 2, 8, 0},
      {"Nei", IDNO, 2, 10, 2},
      {"Avbryt", IDCANCEL, 3, 10, 0},
  };
  ASSERT_NO_FATAL_FAILURE(MakeBeam({6000.0, 7200.0, 4800.0}));
  const std::vector<std::string> before = Model();
  for (const AnswerCase& c : answers) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ClickSupport(3));
    {
      CGivenAnswer sink(c.answer);
      ASSERT_NO_FATAL_FAILURE(DeleteSelected(Way::kCtrlX, 3));
      EXPECT_EQ(sink.m_texts, std::vector<std::string>{LoadString(kSpanHasLoads)});
    }
    EXPECT_EQ(Bars()->GetRecordCount(), c.spans);
    EXPECT_EQ(static_cast<int>(LoadsOf(0).size()), c.snowLoads);
    int withoutSpan = 0;
    for (CEnkLastVnRec* load : LoadsOf(0)) withoutSpan += Bars()->IndexOf(load->GetSpan()) < 0 ? 1 : 0;
    EXPECT_EQ(withoutSpan, c.withoutSpan);
    // The loads of the first two spans stand where they stood.
    const std::vector<PlacedLoad> table = TableLoads(0, 2);
    for (size_t i = 0; i < table.size(); ++i) {
      const Placement shown = PlacementOf(LoadsOf(0)[i]);
      EXPECT_NEAR(shown.from, table[i].from, 0.5) << "load " << i + 1;
      EXPECT_NEAR(shown.to, table[i].to, 0.5) << "load " << i + 1;
    }
    if (c.answer == IDCANCEL) {
      EXPECT_EQ(Model(), before);
      EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps) << "no step";
      continue;
    }
    Key('Z');
    ASSERT_EQ(Model(), before) << "Angre";
  }
}

}  // namespace
}  // namespace removed_support_loads
