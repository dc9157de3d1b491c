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
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

// (A namespace of its own: the tests of this folder build as one unit.)
namespace removed_support_loads {
namespace {

constexpr int kGL32h = 4;
constexpr double kRhoGL32h = 430.0;  // kg/m3
// The span grid's section name column.
constexpr int kSpanNameColumn = 3;
// The question asked when a span with loads goes.
constexpr UINT kSpanHasLoads = 2577;

double Weight(double b, double h) { return kRhoGL32h * b * h * 1e-8; }

constexpr int kUniform = CEnkLastVnRec::kUniform;
constexpr int kPoint = CEnkLastVnRec::kPoint;
constexpr int kMoment = CEnkLastVnRec::kMoment;
constexpr int kTrapezoid = CEnkLastVnRec::kTrapezoid;

// One load of the beam: its case ("Snø" 0, "Vind" 1), its type and values
// as typed on its span, and by hand the stretch of the beam it loads (mm
// from the beam's start; a point or a moment where it stands).
struct PlacedLoad {
  int loadCase;
  int type;
  int span;
  float x1, x2, q1, q2;
  double from, to;
};

// Spans of 6000, 7200 and 4800 mm: they start at 0, 6000 and 13200, the
// beam ends at 18000.
const PlacedLoad kLoads[] = {
    {0, kUniform, 0, 0.0f, 0.0f, 4.0f, 0.0f, 0.0, 6000.0},
    {0, kPoint, 0, 2500.0f, 0.0f, 20.0f, 0.0f, 2500.0, 2500.0},
    {0, kMoment, 0, 1000.0f, 0.0f, 15.0f, 0.0f, 1000.0, 1000.0},
    // Running over the second support into the second span.
    {0, kTrapezoid, 0, 5000.0f, 2000.0f, 3.0f, 5.0f, 5000.0, 7000.0},
    {0, kPoint, 1, 400.0f, 0.0f, 30.0f, 0.0f, 6400.0, 6400.0},
    {0, kUniform, 1, 0.0f, 0.0f, 6.0f, 0.0f, 6000.0, 13200.0},
    {0, kTrapezoid, 1, 1200.0f, 3000.0f, 2.0f, 8.0f, 7200.0, 10200.0},
    {0, kMoment, 1, 5000.0f, 0.0f, -10.0f, 0.0f, 11000.0, 11000.0},
    {0, kPoint, 2, 1200.0f, 0.0f, 10.0f, 0.0f, 14400.0, 14400.0},
    {0, kUniform, 2, 0.0f, 0.0f, 3.0f, 0.0f, 13200.0, 18000.0},
    // A case with loads on the right span only.
    {1, kPoint, 1, 3600.0f, 0.0f, 12.0f, 0.0f, 9600.0, 9600.0},
    {1, kUniform, 1, 0.0f, 0.0f, 2.5f, 0.0f, 6000.0, 13200.0},
};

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

// A message sink that gives one answer to every question and records the
// texts.
class CAnsweringSink : public CMessageSink {
 public:
  explicit CAnsweringSink(int answer) : m_nAnswer(answer), m_pPrevious(GetMessageSink()) {
    SetMessageSink(this);
  }
  ~CAnsweringSink() override { SetMessageSink(m_pPrevious); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    m_texts.push_back(text);
    return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? m_nAnswer : DefaultAnswer(type);
  }
  std::vector<std::string> m_texts;

 private:
  int m_nAnswer;
  CMessageSink* m_pPrevious;
};

class RemovedSupportLoadsUserTest : public DesignDocumentWindowTest {
 protected:
  // The beam of the spans in GL32h of the standard section 115x450, the
  // second span of 140x405 (its name typed into the span grid), the
  // self-weight added with "Beregne egenvekt", the load cases "Snø" and
  // "Vind" with the loads of the table on the spans there are.
  void MakeBeam(const std::vector<double>& lengths) {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, kGL32h, 0, 1.25f);
    ASSERT_NE(m_model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "140x405")), nullptr);
    m_model.MakeBeam(lengths, m_model.AddSection(30, Glulam()));
    ASSERT_NO_FATAL_FAILURE(AddSelfWeightByButton());
    m_cases.clear();
    for (const char* name : {"Snø", "Vind"}) {
      CLastKBRec* loadCase = nullptr;
      m_model.Act([&] {
        CVnRecordList* cases = m_model.Root()->GetLoadCases();
        loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
        loadCase->EditString(name, 0, nullptr, CLastVnRec::kColName);
        loadCase->SetInt(3, CLastKBRec::kColDurationClass);
        for (const PlacedLoad& placed : kLoads) {
          if (placed.loadCase != static_cast<int>(m_cases.size())) continue;
          if (placed.span >= static_cast<int>(lengths.size())) continue;
          m_model.AppendLoad(loadCase, placed.type, Bar(placed.span), placed.x1, placed.x2, placed.q1,
                             placed.q2);
        }
      });
      m_cases.push_back(loadCase);
    }
    ClickTreeItem("Hovedgeometri");
    ASSERT_NE(Form(), nullptr);
    kalbro_user::TypeInto(Form()->GetSpanGrid(), kSpanNameColumn, 2, "140x405", VK_TAB);
    ASSERT_EQ(SectionName(1), "140x405");
    m_steps = m_document->GetUndoList()->GetUndoCount();
  }

  CKnuteOpplKBAlfaView* Form() { return dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView()); }
  CKnuteOpplKBGrafView* Drawing() { return dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView()); }
  CVnRecordList* Bars() { return m_model.Root()->GetBars(); }
  CVnRecordList* Nodes() { return m_model.Root()->GetNodes(); }
  CStavVnElem* Bar(int i) { return static_cast<CStavVnElem*>(Bars()->GetRecordAt(i)); }
  std::string SectionName(int span) {
    CTGeomVnRec* geometry = Bar(span) ? Bar(span)->GetSegmentGeometry(0.0, FALSE) : nullptr;
    return geometry ? geometry->GetString(CTGeomVnRec::kColName) : "(none)";
  }
  // The loads of the case "Snø" (0) or "Vind" (1) in their order.
  std::vector<CEnkLastVnRec*> LoadsOf(int loadCase) {
    std::vector<CEnkLastVnRec*> loads;
    CVnRecordList* list = m_cases[static_cast<size_t>(loadCase)]->GetLoads();
    for (int i = 0; i < list->GetRecordCount(); ++i)
      loads.push_back(static_cast<CEnkLastVnRec*>(list->GetRecordAt(i)));
    return loads;
  }
  // The table's loads of the case on the spans of a beam of that many.
  static std::vector<PlacedLoad> TableLoads(int loadCase, int spans) {
    std::vector<PlacedLoad> loads;
    for (const PlacedLoad& placed : kLoads)
      if (placed.loadCase == loadCase && placed.span < spans) loads.push_back(placed);
    return loads;
  }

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

  // The whole model as text: supports, spans with their sections and
  // lateral-torsional lengths, and every load of every case with its span's
  // number and its values.
  std::vector<std::string> Model() {
    std::vector<std::string> lines;
    char line[200];
    for (int i = 0; i < Nodes()->GetRecordCount(); ++i) {
      CVnRecord* node = Nodes()->GetRecordAt(i);
      std::snprintf(line, sizeof line, "support %d: x %.1f, type %d, right span %d", i + 1,
                    node->GetFloat(CKnuteVnElem::kColX), node->GetInt(CKnuteOpplKBElem::kColType),
                    Bars()->IndexOf(node->GetPointer(CKnuteOpplKBElem::kColRightSpan)) + 1);
      lines.push_back(line);
    }
    for (int i = 0; i < Bars()->GetRecordCount(); ++i) {
      std::snprintf(line, sizeof line, "span %d: L %.1f, %s, from support %d to %d", i + 1,
                    Bar(i)->GetFloat(CStavVnElem::kColLength), SectionName(i).c_str(),
                    Nodes()->IndexOf(Bar(i)->GetPointer(CStavVnElem::kColStartNode)) + 1,
                    Nodes()->IndexOf(Bar(i)->GetPointer(CStavVnElem::kColEndNode)) + 1);
      lines.push_back(line);
    }
    CVnRecordList* cases = m_model.Root()->GetLoadCases();
    for (int c = 0; c < cases->GetRecordCount(); ++c) {
      CVnRecord* loadCase = cases->GetRecordAt(c);
      CVnRecordList* loads = static_cast<CLastVnRec*>(loadCase)->GetLoads();
      for (int i = 0; i < loads->GetRecordCount(); ++i) {
        CVnRecord* load = loads->GetRecordAt(i);
        std::snprintf(
            line, sizeof line, "%s load %d: type %d, span %d, x1 %.1f, x2 %.1f, q %.4f %.4f",
            loadCase->GetString(CLastVnRec::kColName).c_str(), i + 1, load->GetInt(CEnkLastVnRec::kColType),
            Bars()->IndexOf(load->GetPointer(CEnkLastVnRec::kColSpan)) + 1,
            load->GetFloat(CEnkLastVnRec::kColDistance), load->GetFloat(CEnkLastVnRec::kColExtent),
            load->GetFloat(CEnkLastVnRec::kColIntensity1), load->GetFloat(CEnkLastVnRec::kColIntensity2));
        lines.push_back(line);
      }
    }
    return lines;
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

  // Ctrl+Z or Ctrl+Y, the commands' states brought up to date first as the
  // idle program does.
  void Key(UINT vk) {
    m_app->OnIdle(0);
    SimulateKey(vk, kSimControl);
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }

  std::vector<CLastKBRec*> m_cases;
  int m_steps = 0;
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
      CAnsweringSink sink(c.answer);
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
