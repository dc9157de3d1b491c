// Load cases in a beam of three spans: the statics terms a case hands to its
// spans (trapezoids cut at the span ends included), the copies of a span's
// loads, the checks of the loads, the type change of a load, the computed
// self-weight case, the question when a span with loads is deleted, unique
// names and the load-case data groups on the clipboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/VnMatrise.h"
#include "beam/statics/grids/EnkLastKBInfo.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

namespace {

// Follows load cases on a beam of three spans from the loads entered to the terms that reach
// spans, sections and supports. The tests create cases with AddCase, place loads with AddLoad and
// compare the output of Loads, which writes each load as one line of text so that a whole list is
// checked at once. Loads refer to their span by pointer, and the text shows that span's index,
// which makes copying, deleting and pasting easy to follow. m_sink holds the prepared answers to
// questions and collects the messages shown.
constexpr const char* kPasteFailure = "Dette gikk til @&* @@£$!";

class LoadCaseTest : public BeamFixture {
 protected:
  // Three spans of 4000, 3000 and 5000 mm on simple supports, all with one
  // cross-section geometry (area 180000 mm2).
  void SetUp() override {
    // The grid must be bound to the root before AppendSpan, which inserts its rows through it.
    m_grid.Init(Root());
    // The geometry is made before the spans so that there is one to assign to them below. The
    // pointer is kept because the self-weight test changes its area later.
    Act([&] { m_geometry = Root()->GetGeometryList()->NewGeometry(); }, 27440);
    for (float length : {4000.0f, 3000.0f, 5000.0f}) AppendSpan(length);
    for (int i = 0; i < 3; ++i) Root()->ApplyStandardGeometryToSpan(i);
  }

  // Inserting at the last node row appends a node, and the length is then typed into that same
  // row, where the new span begins. The count is read before the insert: with three spans and four
  // nodes, a fourth span goes in at row 3. Insert and length are two separate actions.
  void AppendSpan(float length) {
    const int rows = Root()->GetNodes()->GetRecordCount();
    Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
    Act([&] { m_grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  CLasterKBList* LoadCases() { return Root()->GetLoadCaseList(); }
  CLastKBRec* Case(int i) { return static_cast<CLastKBRec*>(LoadCases()->GetRecordAt(i)); }
  CStavVnElem* Span(int i) { return static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(i)); }
  // The case is added and named in one action. The name goes in as user input, which refuses names
  // already in use, so tests need a different name for each case.
  CLastKBRec* AddCase(const char* name) {
    CLastKBRec* loadCase = nullptr;
    Act([&] {
      loadCase = static_cast<CLastKBRec*>(LoadCases()->GetAt(LoadCases()->AddTail(nullptr, 0, nullptr)));
      loadCase->EditString(name, VNCF_USER_TYPED, nullptr, CLastKBRec::kColName);
    });
    return loadCase;
  }
  // The type is fixed when the record is created, and span and values are filled in afterwards.
  // The plain setters run outside Act, so a test that needs an undo step has to open its own
  // action.
  CEnkLastVnRec* AddLoad(CLastVnRec* loadCase, int type, int span, float a, float d, float q1, float q2) {
    CVnRecordList* loads = loadCase->GetLoads();
    auto* load =
        static_cast<CEnkLastVnRec*>(loads->GetAt(loads->AddTail(loads->CreateRecord(type, 0), 0, nullptr)));
    load->SetPointer(Span(span), CEnkLastVnRec::kColSpan);
    load->SetFloat(a, CEnkLastVnRec::kColDistance);
    load->SetFloat(d, CEnkLastVnRec::kColExtent);
    load->SetFloat(q1, CEnkLastVnRec::kColIntensity1);
    load->SetFloat(q2, CEnkLastVnRec::kColIntensity2);
    return load;
  }
  // "type span a d q1 q2" of every load of the case.
  std::vector<std::string> Loads(CLastVnRec* loadCase, int dataId = CLastVnRec::kLoads) {
    // The data id selects the list, so the user's loads and the split parts share one text form.
    // With %g six significant digits are printed, which hides float rounding: a stored 3.6f
    // appears as 3.6.
    std::vector<std::string> texts;
    CVnRecordList* loads = loadCase->GetChildList(dataId);
    for (int i = 0; i < loads->GetRecordCount(); ++i) {
      auto* load = static_cast<CEnkLastVnRec*>(loads->GetRecordAt(i));
      char text[128];
      // Writing the span as its index in the bar list makes the text independent of pointers.
      std::snprintf(text, sizeof text, "%d S%d %g %g %g %g", load->GetInt(0),
                    Root()->GetBars()->IndexOf(load->GetSpan()), load->GetDistance(), load->GetExtent(),
                    load->GetIntensity1(), load->GetIntensity2());
      texts.emplace_back(text);
    }
    return texts;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < LoadCases()->GetRecordCount(); ++i) names.push_back(Case(i)->GetString(2));
    return names;
  }

  CKnuteOpplKBInfo m_grid;
  CTGeomVnRec* m_geometry = nullptr;
};

TEST_F(LoadCaseTest, ANewLoadCaseHasItsDefaultsAndLists) {
  CLastKBRec* loadCase = AddCase("Q");
  // This second case is left unnamed so that the default name can be seen.
  CVnRecord* fresh = LoadCases()->GetAt(LoadCases()->AddTail(nullptr, 0, nullptr));
  EXPECT_EQ(fresh->GetString(CLastKBRec::kColName), "Navn på lasttilfelle");
  EXPECT_EQ(fresh->GetInt(CLastKBRec::kColCategory), 0);
  EXPECT_EQ(fresh->GetInt(CLastKBRec::kColDurationClass), 0);
  EXPECT_EQ(fresh->GetInt(CLastKBRec::kColDominant), 0);
  for (int id : {CLastVnRec::kLoads, CLastVnRec::kSplitParts, CLastVnRec::kNodeLoads})
    EXPECT_TRUE(loadCase->GetChildListId(loadCase->GetChildList(id)) == id) << id;
  // The record factory makes the load of the type asked, a uniform load for
  // any other type.
  CVnRecordList* loads = loadCase->GetLoads();
  for (int type : {0, 1, 2, 3, 9}) {
    auto made = loads->CreateRecord(type, 0);
    // The pointer is checked with dynamic_cast first, which makes the static_cast on the next line
    // valid.
    ASSERT_NE(dynamic_cast<CEnkLastVnRec*>(made.get()), nullptr);
    EXPECT_EQ(static_cast<CEnkLastVnRec*>(made.get())->GetClassType(), type == 9 ? 0 : type);
  }
}

// A trapezoid on the first span from 3000 mm over 5000 mm runs across two
// span ends: its parts are [3000, 4000] on span 0, all of span 1 and [0,
// 1000] on span 2, with intensities that join linearly from 2 to 10 kN/m.
TEST_F(LoadCaseTest, ATrapezoidAcrossTwoSpanEndsIsCutIntoThreeParts) {
  CLastKBRec* loadCase = AddCase("Q");
  // The load needs 5000 mm, of which span 0 has 1000 left after 3000, span 1 takes 3000 and span 2
  // the remaining 1000. The intensity rises by (10 - 2) / 5000 = 0.0016 per mm, giving 2 + 1.6 =
  // 3.6 at the first cut, 3.6 + 4.8 = 8.4 at the second and 10 at the end.
  CEnkLastVnRec* load = AddLoad(loadCase, CEnkLastVnRec::kTrapezoid, 0, 3000, 5000, 2, 10);

  POSITION first = nullptr;
  // The 4000 is the length of span 0, the span the load starts on. The position goes in as null
  // and must come back set once parts have been made.
  load->SplitAtSpanEnd(4000, first, TRUE);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Loads(loadCase, CLastVnRec::kSplitParts),
            (std::vector<std::string>{"3 S0 3000 1000 2 3.6", "3 S1 0 3000 3.6 8.4", "3 S2 0 1000 8.4 10"}));
  EXPECT_EQ(Loads(loadCase), (std::vector<std::string>{"3 S0 3000 5000 2 10"})) << "the user's load stays";
  // The parts made by hand are cleared, so that AddEndTerms starts from the user's load alone.
  loadCase->GetSplitParts()->RemoveAll(0, nullptr);

  // The end terms each span gets: the fixed-end values of the part on it.
  loadCase->AddEndTerms();
  EXPECT_EQ(loadCase->GetSplitParts()->GetRecordCount(), 0) << "the parts are gone after the pass";
  struct Part {
    int span;
    double a, d, q1, q2;
  };
  const Part parts[] = {{0, 3000, 1000, 2, 3.6}, {1, 0, 3000, 3.6, 8.4}, {2, 0, 1000, 8.4, 10}};
  for (const Part& part : parts) {
    // Both values are filled in by GetEndForceMatrix, and the length is then used as L in the
    // reference integrals.
    double length = 0;
    int codes = 0;
    CVnMatrise* terms =
        Span(part.span)->GetEndForceMatrix(length, codes, loadCase, CVnEndKreftRec::kEndForces);
    ASSERT_NE(terms, nullptr);
    const double L = length;
    // The intensity at a place within the part, measured from the start of its span. On span 0 at
    // t = 4000 this is 2 + 1.6 * 1000 / 1000 = 3.6. No unit factor is needed, as 1 kN/m equals 1
    // N/mm.
    auto q = [&](double t) { return part.q1 + (part.q2 - part.q1) * (t - part.a) / part.d; };
    // Integrates the load times a weight over the part numerically, as a reference for the values
    // in the matrix.
    auto integral = [&](const std::function<double(double)>& w) {
      return SimpsonIntegral([&](double t) { return q(t) * w(t); }, part.a, part.a + part.d);
    };
    const double tolerance = 1e-4;  // the parts' values are stored as floats
    // The weight is the fixed-end moment at the left end from a unit force at t, so its integral
    // with q gives the moment for the whole part. Dividing by it turns the tolerance into a
    // relative one, which suits spans whose moments differ widely in size.
    EXPECT_NEAR((*terms)(0, 0) / integral([&](double t) { return t * (L - t) * (L - t) / (L * L); }), 1.0,
                tolerance)
        << "span " << part.span;
    // The right end moment has the opposite sign, hence the minus before the integral.
    EXPECT_NEAR((*terms)(1, 0) / -integral([&](double t) { return t * t * (L - t) / (L * L); }), 1.0,
                tolerance)
        << "span " << part.span;
    // Column 1 holds the shears of both ends, whose sum must equal the load on the part: 2800 N on
    // span 0, 18000 N on span 1 and 9200 N on span 2. Together that is 30000 N, the mean intensity
    // of 6 over 5000 mm.
    EXPECT_NEAR((*terms)(0, 1) + (*terms)(1, 1), integral([](double) { return 1.0; }), 1e-3)
        << "the end shears carry the part's load";
  }
}

// Before the node rotations are solved, every span is held at both ends: its
// sections show the moments and shears of a fixed-fixed beam, and its
// supports the fixed-end forces.
TEST_F(LoadCaseTest, TheTermsReachTheSectionsAndTheSupports) {
  CLastKBRec* loadCase = AddCase("Q");
  // AddLoad takes kN/m and kN, while the formulas below work in N and mm. The 2 kN/m is therefore
  // 2 N/mm, and the 10 kN is 10000 N.
  const double q = 2.0;                  // N/mm on span 0, L = 4000
  const double P = 10000.0, a = 1500.0;  // N on span 2, L = 5000
  AddLoad(loadCase, CEnkLastVnRec::kUniform, 0, 0, 0, 2, 0);
  AddLoad(loadCase, CEnkLastVnRec::kPoint, 2, 1500, 0, 10, 0);
  // The loads are placed before the sections are generated, because section points are also put
  // close to a point load. Span 1 carries no load and gets no sections here.
  for (int i : {0, 2}) ASSERT_TRUE(Span(i)->GenerateSections(500.0));

  // Section points on both sides of the point load.
  std::vector<double> positions;
  CVnRecordList* sections = Span(2)->GetSectionList();
  for (int i = 0; i < sections->GetRecordCount(); ++i)
    positions.push_back(sections->GetRecordAt(i)->GetFloat(CVnTverrElem::kColPosition));
  // The shear jumps by the whole 10000 N at 1500 mm, so a section 0.3 mm to each side shows both
  // values. The literals must be floats: the positions were widened from float to double, and the
  // double 1499.7 would not compare equal.
  EXPECT_NE(std::find(positions.begin(), positions.end(), 1499.7f), positions.end());
  EXPECT_NE(std::find(positions.begin(), positions.end(), 1500.3f), positions.end());

  loadCase->AddEndTerms();
  loadCase->AddSectionTerms();
  loadCase->AddEndForcesToNodes();

  // Compares each section of a span with the closed formulas, with the moment in column 1 and the
  // shear in column 2 of the result record. The tolerances are 100 Nmm and 0.1 N, which is 1e-5 of
  // moments around 1e7 and shears around 1e4.
  auto check = [&](int span, const std::function<double(double)>& moment,
                   const std::function<double(double)>& shear) {
    CVnRecordList* list = Span(span)->GetSectionList();
    // More than two sections are required, so that points inside the span are compared and not
    // just its ends.
    ASSERT_GT(list->GetRecordCount(), 2);
    for (int i = 0; i < list->GetRecordCount(); ++i) {
      auto* section = static_cast<CVnTverrElem*>(list->GetRecordAt(i));
      const double x = section->GetFloat(CVnTverrElem::kColPosition);
      CVnRecord* result = section->FindLoadCaseRecord(loadCase);
      ASSERT_NE(result, nullptr);
      EXPECT_NEAR(result->GetFloat(1), moment(x), 1e-5 * 1e7) << "span " << span << " M at " << x;
      EXPECT_NEAR(result->GetFloat(2), shear(x), 1e-5 * 1e4) << "span " << span << " V at " << x;
    }
  };
  // Uniform load, fixed-fixed: M(x) = q (L^2 - 6 L x + 6 x^2) / 12 with the
  // sagging moment negative, V(x) = q (L/2 - x).
  const double L0 = 4000.0;
  check(
      0, [&](double x) { return q * (L0 * L0 - 6 * L0 * x + 6 * x * x) / 12; },
      [&](double x) { return q * (L0 / 2 - x); });
  // Point load, fixed-fixed: M_A = P a b^2 / L^2, R_A = P b^2 (L + 2a) / L^3.
  const double L2 = 5000.0, b = L2 - a;
  // With a = 1500 and b = 3500 this gives MA = 7.35e6 Nmm and RA = 7840 N.
  const double MA = P * a * b * b / (L2 * L2), RA = P * b * b * (L2 + 2 * a) / (L2 * L2 * L2);
  check(
      2, [&](double x) { return MA - RA * x + (x > a ? P * (x - a) : 0.0); },
      [&](double x) { return RA - (x > a ? P : 0.0); });

  // The supports: span 0's ends at nodes 0 and 1, span 2's at nodes 2 and 3.
  const double RB = P - RA, MB = -P * a * a * b / (L2 * L2);
  const double expected[4][2] = {
      {q * L0 * L0 / 12, q * L0 / 2}, {-q * L0 * L0 / 12, q * L0 / 2}, {MA, RA}, {MB, RB}};
  // Span 1 is unloaded, so nodes 1 and 2 receive end forces from one loaded span each and nothing
  // has to be added up.
  for (int n = 0; n < 4; ++n) {
    auto* node = static_cast<CKnuteOpplElem*>(Root()->GetNodes()->GetRecordAt(n));
    CVnRecord* reaction = node->FindLoadCaseReaction(loadCase);
    ASSERT_NE(reaction, nullptr);
    EXPECT_NEAR(reaction->GetFloat(1), expected[n][0], 1.0) << "moment at node " << n;
    EXPECT_NEAR(reaction->GetFloat(2), expected[n][1], 1e-3) << "force at node " << n;
  }
}

TEST_F(LoadCaseTest, AWorkingCaseGetsTheLoadsOfOneSpan) {
  CLastKBRec* loadCase = AddCase("Q");
  AddLoad(loadCase, CEnkLastVnRec::kUniform, 1, 0, 0, 3, 0);
  AddLoad(loadCase, CEnkLastVnRec::kPoint, 0, 1000, 0, 20, 0);
  AddLoad(loadCase, CEnkLastVnRec::kTrapezoid, 0, 3000, 5000, 2, 10);
  CLastKBRec* working = AddCase("W");
  // This load is there to be thrown away: the copy must replace what the working case held before.
  AddLoad(working, CEnkLastVnRec::kMoment, 2, 100, 0, 1, 0);

  // Of the three loads, the uniform one lies on span 1 and is copied whole. The point load on span
  // 0 is left out. The trapezoid starts on span 0 but crosses span 1, so only its middle part, 3.6
  // to 8.4 over 3000 mm, is taken.
  loadCase->CopySpanLoads(Span(1), working);
  EXPECT_EQ(Loads(working), (std::vector<std::string>{"0 S1 0 0 3 0", "3 S1 0 3000 3.6 8.4"}));
  // The working case remembers which case its loads came from.
  EXPECT_EQ(working->GetPointer(CLastVnRec::kColSource), loadCase);
  EXPECT_EQ(loadCase->GetSplitParts()->GetRecordCount(), 0);
}

TEST_F(LoadCaseTest, ChecksOfTheLoads) {
  CLastKBRec* loadCase = AddCase("Q");
  // A case without loads passes the check, and a passed check leaves the calculation flags at 1.
  EXPECT_EQ(loadCase->CheckLoads(), 0u);
  EXPECT_EQ(loadCase->GetCalcFlags(), 1u);

  // Span 1 is 3000 mm long, so a distance of 3000 is just allowed and 3001 gives error 1811. A
  // failed check also sets the calculation flags to 0.
  CEnkLastVnRec* point = AddLoad(loadCase, CEnkLastVnRec::kPoint, 1, 3000, 0, 5, 0);
  EXPECT_EQ(loadCase->CheckLoads(), 0u) << "at the end of its span";
  point->SetFloat(3001, CEnkLastVnRec::kColDistance);
  EXPECT_EQ(loadCase->CheckLoads(), 1811u);
  EXPECT_EQ(loadCase->GetCalcFlags(), 0u);
  // The point load is made valid again, so the next results come from the trapezoid alone.
  point->SetFloat(0, CEnkLastVnRec::kColDistance);

  // The trapezoid may run to the beam's end (12000 mm), not past it.
  CEnkLastVnRec* trapezoid = AddLoad(loadCase, CEnkLastVnRec::kTrapezoid, 1, 1000, 7000, 1, 1);
  // Span 1 starts at 4000, so the load runs from 5000 to 5000 + 7000 = 12000, exactly the beam's
  // end. One millimetre more gives 1812.
  EXPECT_EQ(loadCase->CheckLoads(), 0u);
  trapezoid->SetFloat(7001, CEnkLastVnRec::kColExtent);
  EXPECT_EQ(loadCase->CheckLoads(), 1812u);
  trapezoid->SetFloat(1000, CEnkLastVnRec::kColExtent);

  // A load whose span is deleted (the user kept it) has no span.
  m_sink.m_answers = {IDNO};
  ASSERT_TRUE(Root()->GetBarList()->CanEditRecord(Span(1)));
  Act([&] { Root()->GetBars()->DeleteRecordAt(1, 0, nullptr); }, 27441);
  // The load outlives its span, and its pointer is cleared with the deletion, so it never refers
  // to a record that has left the list.
  EXPECT_EQ(point->GetSpan(), nullptr);
  EXPECT_EQ(loadCase->CheckLoads(), 1810u);
}

TEST_F(LoadCaseTest, ALoadOfAnotherTypeKeepsWhatItUses) {
  CLastKBRec* loadCase = AddCase("Q");
  AddLoad(loadCase, CEnkLastVnRec::kTrapezoid, 2, 500, 1500, 4, 6);
  CEnkLastKBInfo grid;
  grid.SetLoadCase(loadCase);

  Act([&] { grid.SetCellInt(CEnkLastVnRec::kPoint, VNCF_USER_TYPED, nullptr, 0, 0); });
  // A point load keeps the span, the distance and the first intensity. Extent and second intensity
  // have no meaning for it and become 0.
  EXPECT_EQ(Loads(loadCase), (std::vector<std::string>{"1 S2 500 0 4 0"}));
  EXPECT_NE(dynamic_cast<CEnkLastVnRec*>(loadCase->GetLoads()->GetRecordAt(0))->GetClassType(), 3);

  // Undo must bring back the extent 1500 and the intensity 6 as well, which the point load no
  // longer carried.
  m_document.OnEditUndo();
  EXPECT_EQ(Loads(loadCase), (std::vector<std::string>{"3 S2 500 1500 4 6"}));

  Act([&] { grid.SetCellInt(CEnkLastVnRec::kUniform, VNCF_USER_TYPED, nullptr, 0, 0); });
  // A uniform load covers its whole span, so the distance goes to 0 too and only span and first
  // intensity remain.
  EXPECT_EQ(Loads(loadCase), (std::vector<std::string>{"0 S2 0 0 4 0"}));
  m_document.OnEditUndo();
  EXPECT_EQ(Loads(loadCase), (std::vector<std::string>{"3 S2 500 1500 4 6"}));
}

TEST_F(LoadCaseTest, ATypedNameInUseIsRefused) {
  AddCase("G");
  CLastKBRec* q = AddCase("Q");
  // Earlier messages are dropped, so the single text counted below belongs to the refused name.
  m_sink.m_texts.clear();
  EXPECT_FALSE(q->EditString("G", VNCF_USER_TYPED, nullptr, CLastKBRec::kColName));
  EXPECT_EQ(q->GetString(CLastKBRec::kColName), "Q");
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Dette navnet er allerede i bruk");
}

// --- Self-weight ---------------------------------------------------------------------

class SelfWeightTest : public LoadCaseTest {
 protected:
  // Density 2500 kg/m3 x area 180000 mm2 x 1e-8 = 4.5 kN/m.
  std::vector<std::string> Expected(double intensity, int spans = 3) {
    // One uniform load per span, with distance and extent 0. The intensity passes through float
    // because the loads store floats, so both texts are rounded in the same way.
    std::vector<std::string> texts;
    for (int i = 0; i < spans; ++i) {
      char text[64];
      std::snprintf(text, sizeof text, "0 S%d 0 0 %g 0", i, static_cast<float>(intensity));
      texts.emplace_back(text);
    }
    return texts;
  }
};

TEST_F(SelfWeightTest, TheCaseCarriesTheWeightOfEverySpan) {
  AddCase("Q");
  ASSERT_EQ(Root()->GetMaterialRecord()->GetFloat(CGenMatVnRec::kColDensity), 2500.0f);
  const int actions = Undo().GetUndoCount();
  // The return value tells whether a case was added: 1 here, and 0 on the second try, when one
  // exists already.
  ASSERT_EQ(LoadCases()->AddSelfWeightCase(), 1);
  EXPECT_EQ(Undo().GetUndoCount(), actions + 1) << "one action";
  ASSERT_TRUE(LoadCases()->HasSelfWeightCase());
  CEgenLastKBRec* selfWeight = LoadCases()->FindSelfWeightCase();
  EXPECT_EQ(selfWeight->GetString(CLastKBRec::kColName), "Beregnet egenvekt");
  EXPECT_EQ(Loads(selfWeight), Expected(4.5));
  EXPECT_EQ(LoadCases()->AddSelfWeightCase(), 0) << "one self-weight case at most";
  EXPECT_EQ(LoadCases()->GetRecordCount(), 2);

  // The loads follow the density, the area and the spans.
  Act([&] { Root()->GetMaterialRecord()->EditFloat(480, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColDensity); });
  // The open self-weight case follows the edit without a call to recompute it: 480 * 180000 * 1e-8
  // = 0.864 kN/m.
  EXPECT_EQ(Loads(selfWeight), Expected(480 * 180000 * 1e-8));
  Act([&] { m_geometry->EditFloat(100000, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColArea); });
  // The three spans share this geometry, so one edit of the area changes all three loads, to 0.48
  // kN/m.
  EXPECT_EQ(Loads(selfWeight), Expected(480 * 100000 * 1e-8));
  AppendSpan(2000);
  Root()->ApplyStandardGeometryToSpan(3);
  EXPECT_EQ(Loads(selfWeight), Expected(480 * 100000 * 1e-8, 4)) << "a new span gets its load";

  // Deleting a span takes its self-weight load along without a question.
  m_sink.m_texts.clear();
  // No answer is prepared here, since loads computed by the program must not lead to a question.
  ASSERT_TRUE(Root()->GetBarList()->CanEditRecord(Span(3)));
  Act([&] { Root()->GetBars()->DeleteRecordAt(3, 0, nullptr); }, 27441);
  EXPECT_TRUE(m_sink.m_texts.empty());
  EXPECT_EQ(Loads(selfWeight), Expected(480 * 100000 * 1e-8));

  EXPECT_EQ(LoadCases()->DeleteSelfWeightCase(), 1);
  EXPECT_FALSE(LoadCases()->HasSelfWeightCase());
  // Deleting the case is an action of its own, so one undo brings it back.
  m_document.OnEditUndo();
  EXPECT_TRUE(LoadCases()->HasSelfWeightCase());
}

TEST_F(SelfWeightTest, WithoutADensityNoCaseIsAdded) {
  AddCase("Q");
  Act([&] { Root()->GetMaterialRecord()->EditFloat(0, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColDensity); });
  // Counted after the density edit, so the comparison covers only the refused attempt. With a
  // density of 0 the intensity would be 0.
  const int actions = Undo().GetUndoCount();
  EXPECT_EQ(LoadCases()->AddSelfWeightCase(), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Q"}));
  EXPECT_EQ(Undo().GetUndoCount(), actions) << "the failed action is gone";
  EXPECT_EQ(LoadCases()->DeleteSelfWeightCase(), 0);
  EXPECT_EQ(LoadCases()->RecomputeSelfWeight(), 0);
}

TEST_F(SelfWeightTest, ViewLinksOfTheLoadCases) {
  CLastKBRec* q = AddCase("Q");
  ASSERT_EQ(LoadCases()->AddSelfWeightCase(), 1);
  CVnChangeView* list = LoadCases()->GetChangeView(0, FALSE);
  CVnChangeView* one = q->GetChangeView(0, FALSE);
  CVnChangeView* selfWeight = LoadCases()->FindSelfWeightCase()->GetChangeView(0, FALSE);
  ASSERT_TRUE(list && one && selfWeight);
  EXPECT_EQ(list->GetFrameFlags(), 0x3Fu);
  // All three share the low bits 0x3F. A normal case adds 0x40000 and the self-weight case 0x20000
  // instead.
  EXPECT_EQ(one->GetFrameFlags(), 0x4003Fu) << "loads may be edited in the graphic view";
  EXPECT_EQ(selfWeight->GetFrameFlags(), 0x2003Fu) << "the computed loads may not";
  EXPECT_EQ(list->GetClipboardFormatCount(), 2);
  // The list offers the format for all cases first, while a single case offers the format for one
  // case.
  EXPECT_EQ(list->GetClipboardFormatAt(0), m_clipboard.GetFormat(kClipAllLoadCases));
  EXPECT_EQ(one->GetClipboardFormatAt(0), m_clipboard.GetFormat(kClipOneLoadCase));
  for (CVnDataSource* source :
       std::initializer_list<CVnDataSource*>{LoadCases(), q, LoadCases()->FindSelfWeightCase()})
    source->CloseAllChangeViews(TRUE);  // the views own their links
}

// --- Deleting a span with loads ------------------------------------------------------

TEST_F(LoadCaseTest, DeletingASpanWithLoadsAsksOnceForAllCases) {
  CLastKBRec* a = AddCase("A");
  CLastKBRec* b = AddCase("B");
  CLastKBRec* c = AddCase("C");
  // The loads on span 1 are spread over cases A and B, with one on span 0 and one on span 2 as
  // controls that must survive.
  AddLoad(a, CEnkLastVnRec::kUniform, 1, 0, 0, 1, 0);
  AddLoad(a, CEnkLastVnRec::kUniform, 0, 0, 0, 2, 0);
  AddLoad(b, CEnkLastVnRec::kPoint, 1, 100, 0, 3, 0);
  AddLoad(c, CEnkLastVnRec::kPoint, 2, 100, 0, 4, 0);
  CStavKBList* spans = Root()->GetBarList();

  // Cancel refuses the edit altogether, while No allows it and keeps the loads. The count of 3 is
  // two loads in A and one in B.
  m_sink.m_answers = {IDCANCEL};
  EXPECT_FALSE(spans->CanEditRecord(Span(1)));
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(a->GetLoads()->GetRecordCount() + b->GetLoads()->GetRecordCount(), 3) << "Cancel keeps all";

  m_sink.m_texts.clear();
  m_sink.m_answers = {IDNO};
  EXPECT_TRUE(spans->CanEditRecord(Span(1)));
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(a->GetLoads()->GetRecordCount() + b->GetLoads()->GetRecordCount(), 3) << "No keeps them";

  m_sink.m_texts.clear();
  m_sink.m_answers = {IDYES};
  // With Yes the loads are deleted within CanEditRecord itself, so the call needs an action around
  // it. The span is not deleted here, which lets the last check ask about the same span again.
  Act([&] { EXPECT_TRUE(spans->CanEditRecord(Span(1))); }, 27441);
  ASSERT_EQ(m_sink.m_texts.size(), 1u) << "asked once for both cases";
  EXPECT_EQ(m_sink.m_texts[0], "Dette feltet har laster. Skall disse lastene slettes?");
  EXPECT_EQ(Loads(a), (std::vector<std::string>{"0 S0 0 0 2 0"}));
  EXPECT_TRUE(Loads(b).empty());
  EXPECT_EQ(Loads(c).size(), 1u);

  m_sink.m_texts.clear();
  EXPECT_TRUE(spans->CanEditRecord(Span(1))) << "nothing left to ask about";
  EXPECT_TRUE(m_sink.m_texts.empty());
}

// --- Clipboard -------------------------------------------------------------------------

TEST_F(LoadCaseTest, AllLoadCasesGoToTheClipboardAndBack) {
  CLastKBRec* g = AddCase("G");
  // A duration class other than the default 0, so that a value lost on the way would be noticed.
  g->SetInt(3, CLastKBRec::kColDurationClass);
  AddLoad(g, CEnkLastVnRec::kUniform, 0, 0, 0, 1.5, 0);
  AddLoad(g, CEnkLastVnRec::kPoint, 2, 2500, 0, 12, 0);
  CLastKBRec* q = AddCase("Q");
  AddLoad(q, CEnkLastVnRec::kTrapezoid, 1, 500, 2000, 3, 5);
  ASSERT_EQ(LoadCases()->AddSelfWeightCase(), 1);

  LoadCases()->CreateCopyData();
  const std::vector<BYTE>* copied = m_clipboard.Find(kClipAllLoadCases);
  ASSERT_NE(copied, nullptr);
  // A copy of the bytes is taken because a shortened version is put on the clipboard further down.
  const std::vector<BYTE> bytes = *copied;
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ((std::vector<BYTE>(bytes.begin(), bytes.begin() + 8)),
            (std::vector<BYTE>{3, 0, 0, 0, 0, 0, 0, 0}))
      << "int32 count 3, then the first case's int32 marker 0";

  // The list changes, then the data group replaces it in one action.
  Act([&] { LoadCases()->DeleteRecordAt(0, 0, nullptr); }, 27441);
  // One case is removed and another added, so the paste can be told from an append: X has to
  // disappear and G has to return.
  AddCase("X");
  ASSERT_EQ(Names(), (std::vector<std::string>{"Q", "Beregnet egenvekt", "X"}));
  COleDataObject data;
  const int actions = Undo().GetUndoCount();
  LoadCases()->PasteData(&data);
  // Removing the old cases and reading the new ones count as one action, which is why a single
  // undo below restores the changed list.
  EXPECT_EQ(Undo().GetUndoCount(), actions + 1);
  ASSERT_EQ(Names(), (std::vector<std::string>{"G", "Q", "Beregnet egenvekt"}));
  EXPECT_EQ(Case(0)->GetDurationClass(), 3);
  EXPECT_EQ(Loads(Case(0)), (std::vector<std::string>{"0 S0 0 0 1.5 0", "1 S2 2500 0 12 0"}));
  EXPECT_EQ(Loads(Case(1)), (std::vector<std::string>{"3 S1 500 2000 3 5"}));
  EXPECT_EQ(Loads(Case(2)).size(), 3u) << "the self-weight loads are computed anew";
  EXPECT_TRUE(m_sink.m_texts.empty());

  m_document.OnEditUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Q", "Beregnet egenvekt", "X"}));

  // A stream cut short changes nothing.
  m_clipboard.Put(kClipAllLoadCases, std::vector<BYTE>(bytes.begin(), bytes.end() - 3));
  const int before = Undo().GetUndoCount();
  // Only the last three bytes are missing, so the data starts out valid and the error shows late.
  // Cases already read by then must not reach the list, and no undo step may remain.
  LoadCases()->PasteData(&data);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Q", "Beregnet egenvekt", "X"}));
  EXPECT_EQ(Undo().GetUndoCount(), before);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], kPasteFailure);
}

TEST_F(LoadCaseTest, OneLoadCaseIsAppended) {
  CLastKBRec* g = AddCase("G");
  AddLoad(g, CEnkLastVnRec::kMoment, 1, 700, 0, -8, 0);
  g->CreateCopyData();
  ASSERT_NE(m_clipboard.Find(kClipOneLoadCase), nullptr);
  COleDataObject data;
  m_sink.m_texts.clear();
  // Pasting a single case adds it behind the others, whereas the group of all cases replaces the
  // list.
  g->PasteData(&data);
  EXPECT_EQ(Names(), (std::vector<std::string>{"G", "G"})) << "the pasted name is kept";
  EXPECT_EQ(m_sink.m_texts.size(), 1u) << "and the user is told it is in use";
  EXPECT_EQ(Loads(Case(1)), (std::vector<std::string>{"2 S1 700 0 -8 0"}));

  // A second self-weight case is not pasted.
  ASSERT_EQ(LoadCases()->AddSelfWeightCase(), 1);
  LoadCases()->FindSelfWeightCase()->CreateCopyData();
  // The list accepts the format for one case as well. As a self-weight case exists already, the
  // names stay as they were.
  LoadCases()->PasteData(&data);
  EXPECT_EQ(Names(), (std::vector<std::string>{"G", "G", "Beregnet egenvekt"}));
}

}  // namespace
