// The statics solution against closed forms of beam theory: continuous
// beams of equal spans under uniform load (the textbook coefficients of the
// support moments and forces), a cantilever end, a fixed end, a rotational
// spring and a column below between the free and the fixed limit, the
// midspan deflection of a simply supported span, the groups of a
// combination by the sign rule, span-wise loading and the extremes over
// several combinations; a stiffness that cannot be inverted keeps no
// results of the solution before it.
//
// Inside the statics a hogging moment is positive, forces are in N and
// moments in N mm; combination results are in kN and kNm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "platform/base/StringTable.h"

namespace {

// E I of the beams made by MakeBeam's defaults (N mm2).
constexpr double kStiffnessEI = 10000.0 * 5.4e9;

class StaticsSolutionTest;

// One expected value: what it is, how the test reads it, the value and the
// relative tolerance.
struct Expected {
  std::string what;
  std::function<double(StaticsSolutionTest&)> actual;
  double value;
  double tolerance = 1e-4;
};

struct SolutionCase {
  const char* name;
  std::function<std::vector<Expected>(StaticsSolutionTest&)> build;
};

void PrintTo(const SolutionCase& c, std::ostream* os) { *os << c.name; }

class StaticsSolutionTest : public StaticsFixture, public ::testing::WithParamInterface<SolutionCase> {
 public:
  using StaticsFixture::AddCase;
  using StaticsFixture::AddCombination;
  using StaticsFixture::AddPoint;
  using StaticsFixture::AddRow;
  using StaticsFixture::AddUniform;
  using StaticsFixture::CombinationValue;
  using StaticsFixture::Displacement;
  using StaticsFixture::ExtremesValue;
  using StaticsFixture::MakeBeam;
  using StaticsFixture::Node;
  using StaticsFixture::Root;
  using StaticsFixture::SectionAt;
  using StaticsFixture::SectionMoment;
  using StaticsFixture::SetType;
  using StaticsFixture::Span;
  using StaticsFixture::SupportForce;
  using StaticsFixture::SupportMoment;
};

using SolT = StaticsSolutionTest;

// A permanent ultimate combination of one load case, so that the input
// check and the solution have a combination to form.
CKombKBRec* OneCaseCombination(SolT& t, CLastKBRec* loadCase, int type = 0) {
  CKombKBRec* combination = t.AddCombination(type, "K");
  t.AddRow(combination, loadCase, 1.0, kPermanent, 1.0);
  return combination;
}

// A load case "G" of q on the spans first to last, with a permanent ultimate
// combination of it.
CLastKBRec* PermanentCase(SolT& t, double q, int first, int last) {
  CLastKBRec* g = t.AddCase("G");
  for (int i = first; i <= last; ++i) t.AddUniform(g, i, q);
  OneCaseCombination(t, g);
  return g;
}

// Two spans of L, both under G = 5 kN/m and Q = 10 kN/m.
struct GAndQ {
  CLastKBRec* g;
  CLastKBRec* q;
};
GAndQ TwoSpansUnderGAndQ(SolT& t, double L) {
  t.MakeBeam({L, L});
  const GAndQ cases{t.AddCase("G"), t.AddCase("Q")};
  for (int i = 0; i < 2; ++i) {
    t.AddUniform(cases.g, i, 5.0);
    t.AddUniform(cases.q, i, 10.0);
  }
  return cases;
}

// The displacement of the span at x under the serviceability combination,
// read after the deflections are solved (1 % tolerance).
Expected SolvedDeflection(std::string what, CKombKBRec* sls, int span, double x, double value) {
  return {std::move(what),
          [sls, span, x](SolT& s) {
            EXPECT_TRUE(s.Root()->SolveDeflections());
            return s.Displacement(span, x, sls);
          },
          value, 0.01};
}

// A single load of any type on a span: a and d in mm, the intensities as
// entered (kN/m, kN or kNm).
void AddSolutionLoad(SolT& t, CLastKBRec* loadCase, int span, int type, double a, double d, double q1,
                     double q2 = 0.0) {
  CVnRecordList* loads = loadCase->GetLoads();
  CVnRecord* load = loads->GetAt(loads->AddTail(loads->CreateRecord(type, 0), 0, nullptr));
  load->SetPointer(t.Span(span), CEnkLastVnRec::kColSpan);
  load->SetFloat(static_cast<float>(a), CEnkLastVnRec::kColDistance);
  load->SetFloat(static_cast<float>(d), CEnkLastVnRec::kColExtent);
  load->SetFloat(static_cast<float>(q1), CEnkLastVnRec::kColIntensity1);
  load->SetFloat(static_cast<float>(q2), CEnkLastVnRec::kColIntensity2);
}

// A column of a load case's section record at the section nearest to x.
double SectionValue(SolT& t, int span, double x, CLastKBRec* loadCase, int column) {
  CVnRecord* record = t.SectionAt(span, x)->FindLoadCaseRecord(loadCase);
  return record ? record->GetFloat(column) : std::nan("");
}

// A column of a support's record of the combination (kN, kNm).
double SupportCombinationValue(SolT& t, int node, CKombKBRec* combination, int column) {
  CVnRecord* record = t.Node(node)->FindCombinationReaction(combination);
  return record ? record->GetFloat(column) : std::nan("");
}

// Equal spans under q: the support moments (factors of q L^2) and the
// support forces (factors of q L).
std::vector<Expected> EqualSpans(SolT& t, int spans, const std::vector<double>& moments,
                                 const std::vector<double>& forces) {
  const double L = 5000.0, q = 10.0;
  t.MakeBeam(std::vector<double>(spans, L));
  CLastKBRec* g = PermanentCase(t, q, 0, spans - 1);
  std::vector<Expected> expected;
  for (int i = 0; i < static_cast<int>(forces.size()); ++i)
    expected.push_back({"support force " + std::to_string(i),
                        [g, i](SolT& s) { return s.SupportForce(i, g); }, forces[i] * q * L});
  for (int i = 0; i < static_cast<int>(moments.size()); ++i) {
    // The moment over interior support i + 1, from both sides.
    expected.push_back({"moment over support " + std::to_string(i + 1) + " from the left",
                        [g, i, L](SolT& s) { return s.SectionMoment(i, L, g); }, moments[i] * q * L * L});
    expected.push_back({"moment over support " + std::to_string(i + 1) + " from the right",
                        [g, i](SolT& s) { return s.SectionMoment(i + 1, 0.0, g); }, moments[i] * q * L * L});
  }
  expected.push_back({"no moment at the outer support",
                      [g](SolT& s) { return s.SectionMoment(0, 0.0, g) / 1e6; }, 0.0, 1e-6});
  return expected;
}

// A single span of L under q held at its left end by a rotational
// stiffness k and simply supported at the right: the end moment is the
// propped cantilever's q L^2 / 8 times k / (k + 3 E I / L).
double PartlyFixedMoment(double q, double L, double k, double eI) {
  return q * L * L / 8.0 * k / (k + 3.0 * eI / L);
}

const SolutionCase kCases[] = {
    {"TwoEqualSpans",
     [](SolT& t) {
       std::vector<Expected> expected = EqualSpans(t, 2, {1.0 / 8.0}, {3.0 / 8.0, 10.0 / 8.0, 3.0 / 8.0});
       // The node rotations: q L^3 / 48 E I at the ends, none in the middle.
       CVnRecord* g = t.Root()->GetLoadCases()->GetRecordAt(0);
       const double end = 10.0 * 5000.0 * 5000.0 * 5000.0 / (48.0 * kStiffnessEI);
       const double rotations[3] = {end, 0.0, -end};
       for (int i = 0; i < 3; ++i)
         expected.push_back({"rotation of node " + std::to_string(i),
                             [g, i](SolT& s) { return s.Node(i)->GetLoadCaseResult(g)->GetFloat(1) / 1e-3; },
                             rotations[i] / 1e-3, 1e-4});
       return expected;
     }},
    {"ThreeEqualSpans",
     [](SolT& t) {
       return EqualSpans(t, 3, {0.1, 0.1}, {0.4, 1.1, 1.1, 0.4});
     }},
    {"FourEqualSpans",
     [](SolT& t) {
       return EqualSpans(t, 4, {3.0 / 28.0, 2.0 / 28.0, 3.0 / 28.0},
                         {11.0 / 28.0, 8.0 / 7.0, 13.0 / 14.0, 8.0 / 7.0, 11.0 / 28.0});
     }},
    {"TwoSpansAndACantilever",
     [](SolT& t) {
       // 6 m + 6 m + a 2 m cantilever, q = 10 kN/m: by the three-moment
       // equation the middle support takes 40 kNm, the cantilever 20 kNm.
       t.MakeBeam({6000.0, 6000.0, 2000.0}, 10000.0, 5.4e9);
       t.SetType(3, CKnuteOpplKBElem::kCantilever);
       CLastKBRec* g = PermanentCase(t, 10.0, 0, 2);
       return std::vector<Expected>{
           {"support force 0", [g](SolT& s) { return s.SupportForce(0, g); }, 23333.333},
           {"support force 1", [g](SolT& s) { return s.SupportForce(1, g); }, 70000.0},
           {"support force 2", [g](SolT& s) { return s.SupportForce(2, g); }, 46666.667},
           {"moment over the middle support", [g](SolT& s) { return s.SectionMoment(0, 6000.0, g); }, 40.0e6},
           {"moment at the cantilever's support", [g](SolT& s) { return s.SectionMoment(2, 0.0, g); },
            20.0e6},
           {"moment at the free end", [g](SolT& s) { return s.SectionMoment(2, 2000.0, g) / 1e6; }, 0.0,
            1e-6},
       };
     }},
    {"FixedEnd",
     [](SolT& t) {
       // A span fixed at its left end, simply supported at its right.
       const double L = 5000.0, q = 10.0;
       t.MakeBeam({L});
       t.SetType(0, CKnuteOpplKBElem::kFixed);
       CLastKBRec* g = PermanentCase(t, q, 0, 0);
       return std::vector<Expected>{
           {"fixed-end moment", [g](SolT& s) { return s.SectionMoment(0, 0.0, g); }, q * L * L / 8.0},
           {"support moment taken by the fixed end", [g](SolT& s) { return s.SupportMoment(0, g); },
            q * L * L / 8.0},
           {"force at the fixed end", [g](SolT& s) { return s.SupportForce(0, g); }, 5.0 / 8.0 * q * L},
           {"force at the simple end", [g](SolT& s) { return s.SupportForce(1, g); }, 3.0 / 8.0 * q * L},
       };
     }},
    {"SpringSupport",
     [](SolT& t) {
       // A spring as stiff as the span's own far-end-pinned stiffness 3EI/L
       // takes half the propped cantilever's moment.
       const double L = 5000.0, q = 10.0, eI = 10000.0 * 5.4e9, k = 3.0 * eI / L;
       t.MakeBeam({L});
       t.SetType(0, CKnuteOpplKBElem::kSpring);
       t.Node(0)->SetFloat(static_cast<float>(k), CKnuteOpplKBElem::kColSpring);
       CLastKBRec* g = PermanentCase(t, q, 0, 0);
       return std::vector<Expected>{
           {"spring moment", [g](SolT& s) { return s.SectionMoment(0, 0.0, g); },
            PartlyFixedMoment(q, L, k, eI)},
           {"half the fixed-end moment", [g](SolT& s) { return s.SectionMoment(0, 0.0, g); },
            q * L * L / 16.0},
           {"force at the spring", [g](SolT& s) { return s.SupportForce(0, g); },
            q * L / 2.0 + q * L * L / 16.0 / L},
       };
     }},
    {"ColumnBelow",
     [](SolT& t) {
       // A column below the left support gives the rotational stiffness of
       // a member of its E I and height, 3EI/h with its far end pinned and
       // 4EI/h with it fixed (restraint 1).
       const double L = 5000.0, q = 10.0, eI = 10000.0 * 5.4e9;
       t.MakeBeam({L});
       CSoyleGeomKBList* columns = t.Root()->GetColumnList();
       auto* column = static_cast<CSoylOpplVnElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
       column->SetFloat(1.0f, CSoylOpplVnElem::kColRestraint);
       t.SetType(0, CKnuteOpplKBElem::kColumnBelow);
       t.Node(0)->SetPointer(column, CKnuteOpplKBElem::kColColumnBelow);
       const double b = column->GetFloat(CSoylOpplVnElem::kColWidth);
       const double d = column->GetFloat(CSoylOpplVnElem::kColDepth);
       const double h = column->GetFloat(CSoylOpplVnElem::kColLength);
       const double k = 4.0 * column->GetFloat(CSoylOpplVnElem::kColEModulus) * b * d * d * d / 12.0 / h;
       CLastKBRec* g = PermanentCase(t, q, 0, 0);
       return std::vector<Expected>{
           {"column moment", [g](SolT& s) { return s.SectionMoment(0, 0.0, g); },
            PartlyFixedMoment(q, L, k, eI)},
           {"support moment taken by the column", [g](SolT& s) { return s.SupportMoment(0, g); },
            PartlyFixedMoment(q, L, k, eI)},
       };
     }},
    {"MidspanDeflection",
     [](SolT& t) {
       // 5 q L^4 / 384 E I, downwards (negative inside, shown positive);
       // the trapezoid rule over 20 intervals stays within 1 %.
       const double L = 5000.0, q = 10.0, E = 10000.0, I = 5.4e9;
       t.MakeBeam({L}, E, I);
       CLastKBRec* g = PermanentCase(t, q, 0, 0);
       CKombKBRec* sls = OneCaseCombination(t, g, ToInt(CombinationKind::kServiceability));
       return std::vector<Expected>{
           SolvedDeflection("midspan deflection", sls, 0, 2500.0, -5.0 * q * L * L * L * L / (384.0 * E * I)),
           {"no deflection over the support", [sls](SolT& s) { return s.Displacement(0, 0.0, sls); }, 0.0,
            1e-6},
       };
     }},
    {"CantileverTipDeflection",
     [](SolT& t) {
       // A span of 5 m with a 2 m overhang loaded alone: the tip goes down
       // q c^3 (4 L + 3 c) / 24 E I, the span itself lifts.
       const double L = 5000.0, c = 2000.0, q = 10.0, E = 10000.0, I = 5.4e9;
       t.MakeBeam({L, c}, E, I);
       t.SetType(2, CKnuteOpplKBElem::kCantilever);
       CLastKBRec* g = PermanentCase(t, q, 1, 1);
       CKombKBRec* sls = OneCaseCombination(t, g, ToInt(CombinationKind::kServiceability));
       return std::vector<Expected>{
           SolvedDeflection("tip deflection", sls, 1, c,
                            -q * c * c * c * (4.0 * L + 3.0 * c) / (24.0 * E * I)),
           // At midspan the moment q c^2 / 2 over the support lifts the span
           // by M L^2 / 16 E I.
           {"midspan lift", [sls, L](SolT& s) { return s.Displacement(0, L / 2, sls); },
            q * c * c / 2.0 * L * L / (16.0 * E * I), 0.01},
       };
     }},
    {"LeftCantileverTipDeflection",
     [](SolT& t) {
       // The same overhang at the start of the beam.
       const double L = 5000.0, c = 2000.0, q = 10.0, E = 10000.0, I = 5.4e9;
       t.MakeBeam({c, L}, E, I);
       t.SetType(0, CKnuteOpplKBElem::kCantilever);
       CLastKBRec* g = PermanentCase(t, q, 0, 0);
       CKombKBRec* sls = OneCaseCombination(t, g, ToInt(CombinationKind::kServiceability));
       return std::vector<Expected>{
           SolvedDeflection("tip deflection", sls, 0, 0.0,
                            -q * c * c * c * (4.0 * L + 3.0 * c) / (24.0 * E * I)),
           {"support force at the overhang", [g](SolT& s) { return s.SupportForce(1, g); },
            q * c + q * c * c / 2.0 / L},
       };
     }},
    {"PointLoadsAtMidspans",
     [](SolT& t) {
       // Two spans of 5 m with P = 20 kN at each midspan: by the three-moment
       // equation 4 L M_B = -2 (3 P L^2 / 8), so M_B = 3 P L / 16 (hogging);
       // R_A = P/2 - M_B/L = 5P/16, R_B = 2 (P/2 + 3P/16) = 11P/8. Under the
       // load the span sags by R_A L/2 = 5PL/32; the points 0.3 mm either
       // side of it carry -R_A x and then -R_A x + P (x - L/2).
       const double L = 5000.0, P = 20000.0, x = L / 2;
       t.MakeBeam({L, L});
       CLastKBRec* g = t.AddCase("G");
       t.AddPoint(g, 0, x, 20.0);
       t.AddPoint(g, 1, x, 20.0);
       OneCaseCombination(t, g);
       const double ra = 5.0 * P / 16.0;
       return std::vector<Expected>{
           {"force at the end support", [g](SolT& s) { return s.SupportForce(0, g); }, ra},
           {"force at the middle support", [g](SolT& s) { return s.SupportForce(1, g); }, 11.0 * P / 8.0},
           {"moment over the middle support", [g, L](SolT& s) { return s.SectionMoment(0, L, g); },
            3.0 * P * L / 16.0},
           {"moment just before the load", [g, x](SolT& s) { return SectionValue(s, 0, x - 0.3, g, 1); },
            -ra * (x - 0.3)},
           {"moment just after the load", [g, x](SolT& s) { return SectionValue(s, 0, x + 0.3, g, 1); },
            -ra * (x + 0.3) + P * 0.3},
           {"shear just before the load", [g, x](SolT& s) { return SectionValue(s, 0, x - 0.3, g, 2); }, ra},
           {"shear just after the load", [g, x](SolT& s) { return SectionValue(s, 0, x + 0.3, g, 2); },
            ra - P},
       };
     }},
    {"MomentLoadAtMidspan",
     [](SolT& t) {
       // A simply supported span of 5 m with an anticlockwise M0 = 10 kNm at
       // midspan: the reactions form the opposing couple, +M0/L at the left
       // and -M0/L at the right; the moment (hogging positive) runs
       // -M0 x / L up to the load and jumps by +M0 there.
       const double L = 5000.0, M0 = 10.0e6, x = L / 2;
       t.MakeBeam({L});
       CLastKBRec* g = t.AddCase("G");
       AddSolutionLoad(t, g, 0, CEnkLastVnRec::kMoment, x, 0.0, 10.0);
       OneCaseCombination(t, g);
       return std::vector<Expected>{
           {"left force", [g](SolT& s) { return s.SupportForce(0, g); }, M0 / L},
           {"right force", [g](SolT& s) { return s.SupportForce(1, g); }, -M0 / L},
           {"moment just before the load", [g, x](SolT& s) { return SectionValue(s, 0, x - 0.3, g, 1); },
            -M0 * (x - 0.3) / L},
           {"moment just after the load", [g, x](SolT& s) { return SectionValue(s, 0, x + 0.3, g, 1); },
            M0 - M0 * (x + 0.3) / L},
           {"no moment at the right end", [g, L](SolT& s) { return s.SectionMoment(0, L, g) / 1e6; }, 0.0,
            1e-6},
       };
     }},
    {"MomentLoadOverTheMiddleSupport",
     [](SolT& t) {
       // M0 = 10 kNm anticlockwise at the end of span 0 of two 5 m spans,
       // i.e. on the middle node: K theta = (0, -M0, 0) with K = EI/L
       // [[4,2,0],[2,8,2],[0,2,4]] gives theta_B = -M0 L / 6EI and
       // theta_A = theta_C = M0 L / 12EI; each span takes M0/2 (the moment
       // goes from -M0/2 to +M0/2 across the node), the reactions are
       // +M0/2L, 0, -M0/2L and the support itself takes no moment.
       const double L = 5000.0, M0 = 10.0e6;
       t.MakeBeam({L, L});
       CLastKBRec* g = t.AddCase("G");
       AddSolutionLoad(t, g, 0, CEnkLastVnRec::kMoment, L, 0.0, 10.0);
       OneCaseCombination(t, g);
       return std::vector<Expected>{
           {"force at A", [g](SolT& s) { return s.SupportForce(0, g); }, M0 / (2 * L)},
           {"force at B", [g](SolT& s) { return s.SupportForce(1, g) / 1e3; }, 0.0, 1e-6},
           {"force at C", [g](SolT& s) { return s.SupportForce(2, g); }, -M0 / (2 * L)},
           {"moment at B from the left", [g, L](SolT& s) { return s.SectionMoment(0, L, g); }, -M0 / 2},
           {"moment at B from the right", [g](SolT& s) { return s.SectionMoment(1, 0.0, g); }, M0 / 2},
           {"support moment at B", [g](SolT& s) { return s.SupportMoment(1, g) / 1e6; }, 0.0, 1e-6},
           {"rotation of B", [g](SolT& s) { return s.Node(1)->GetLoadCaseResult(g)->GetFloat(1) / 1e-6; },
            -M0 * L / (6.0 * kStiffnessEI) / 1e-6},
       };
     }},
    {"UniformTrapezoidOverThreeSpans",
     [](SolT& t) {
       // One trapezoid of q1 = q2 = 10 kN/m from the start of span 0 over
       // all three 5 m spans is cut at both span ends and must act as the
       // uniform load: support moments 0.1 q L^2, forces 0.4 and 1.1 q L.
       const double L = 5000.0, q = 10.0;
       t.MakeBeam({L, L, L});
       CLastKBRec* g = t.AddCase("G");
       AddSolutionLoad(t, g, 0, CEnkLastVnRec::kTrapezoid, 0.0, 3 * L, q, q);
       OneCaseCombination(t, g);
       return std::vector<Expected>{
           {"force at A", [g](SolT& s) { return s.SupportForce(0, g); }, 0.4 * q * L},
           {"force at B", [g](SolT& s) { return s.SupportForce(1, g); }, 1.1 * q * L},
           {"force at C", [g](SolT& s) { return s.SupportForce(2, g); }, 1.1 * q * L},
           {"force at D", [g](SolT& s) { return s.SupportForce(3, g); }, 0.4 * q * L},
           {"moment over B", [g, L](SolT& s) { return s.SectionMoment(0, L, g); }, 0.1 * q * L * L},
           {"moment over C", [g](SolT& s) { return s.SectionMoment(2, 0.0, g); }, 0.1 * q * L * L},
       };
     }},
    {"TriangleOverTwoSpans",
     [](SolT& t) {
       // A load rising from 0 to q = 12 kN/m over two 5 m spans is q/2
       // uniform plus a part antisymmetric about the middle support, which
       // leaves M_B alone: M_B = (q/2) L^2 / 8. The antisymmetric part acts
       // on simple spans (-qL/6, 0, +qL/6), the uniform part gives
       // (3, 10, 3) (q/2) L / 8: R = (1, 30, 17) q L / 48.
       const double L = 5000.0, q = 12.0;
       t.MakeBeam({L, L});
       CLastKBRec* g = t.AddCase("G");
       AddSolutionLoad(t, g, 0, CEnkLastVnRec::kTrapezoid, 0.0, 2 * L, 0.0, q);
       OneCaseCombination(t, g);
       return std::vector<Expected>{
           {"force at A", [g](SolT& s) { return s.SupportForce(0, g); }, q * L / 48.0},
           {"force at B", [g](SolT& s) { return s.SupportForce(1, g); }, 30.0 * q * L / 48.0},
           {"force at C", [g](SolT& s) { return s.SupportForce(2, g); }, 17.0 * q * L / 48.0},
           {"moment over B", [g, L](SolT& s) { return s.SectionMoment(0, L, g); }, q * L * L / 16.0},
           {"moment over B from the right", [g](SolT& s) { return s.SectionMoment(1, 0.0, g); },
            q * L * L / 16.0},
       };
     }},
    {"FixedAtBothEnds",
     [](SolT& t) {
       // Both rotations held: the fixed-end values stand, q L^2 / 12 at the
       // ends (the supports turn opposite ways) and -q L^2 / 24 at midspan.
       const double L = 5000.0, q = 10.0;
       t.MakeBeam({L});
       t.SetType(0, CKnuteOpplKBElem::kFixed);
       t.SetType(1, CKnuteOpplKBElem::kFixed);
       CLastKBRec* g = t.AddCase("G");
       t.AddUniform(g, 0, q);
       OneCaseCombination(t, g);
       return std::vector<Expected>{
           {"moment at the left end", [g](SolT& s) { return s.SectionMoment(0, 0.0, g); }, q * L * L / 12.0},
           {"moment at the right end", [g, L](SolT& s) { return s.SectionMoment(0, L, g); },
            q * L * L / 12.0},
           {"moment at midspan", [g, L](SolT& s) { return s.SectionMoment(0, L / 2, g); }, -q * L * L / 24.0},
           {"left support moment", [g](SolT& s) { return s.SupportMoment(0, g); }, q * L * L / 12.0},
           {"right support moment", [g](SolT& s) { return s.SupportMoment(1, g); }, -q * L * L / 12.0},
           {"right force", [g](SolT& s) { return s.SupportForce(1, g); }, q * L / 2.0},
       };
     }},
    {"CantileverFromAFixedSupport",
     [](SolT& t) {
       // One unknown (n = 1), held: the cantilever of 3 m keeps its own terms,
       // q c^2 / 2 and q c at the support; its tip goes down q c^4 / 8 E I.
       const double c = 3000.0, q = 10.0, E = 10000.0, I = 5.4e9;
       t.MakeBeam({c}, E, I);
       t.SetType(0, CKnuteOpplKBElem::kFixed);
       t.SetType(1, CKnuteOpplKBElem::kCantilever);
       CLastKBRec* g = t.AddCase("G");
       t.AddUniform(g, 0, q);
       OneCaseCombination(t, g);
       CKombKBRec* sls = OneCaseCombination(t, g, ToInt(CombinationKind::kServiceability));
       return std::vector<Expected>{
           {"support moment", [g](SolT& s) { return s.SupportMoment(0, g); }, q * c * c / 2.0},
           {"support force", [g](SolT& s) { return s.SupportForce(0, g); }, q * c},
           {"moment at the support", [g](SolT& s) { return s.SectionMoment(0, 0.0, g); }, q * c * c / 2.0},
           {"tip deflection",
            [sls, c](SolT& s) {
              EXPECT_TRUE(s.Root()->SolveDeflections());
              return s.Displacement(0, c, sls);
            },
            -q * c * c * c * c / (8.0 * E * I), 0.01},
           {"no deflection at the support", [sls](SolT& s) { return s.Displacement(0, 0.0, sls); }, 0.0,
            1e-6},
       };
     }},
    {"ColumnsBelowAndAbove",
     [](SolT& t) {
       // Columns below (far end pinned: 3 Es Is / Ls = 1.62e10) and above
       // (far end fixed: 4 Es Is / Ls = 2.16e10) of the default 300 x 300,
       // 2.5 m: k = 3.78e10 against the span's 3EI/L = 3.24e10. The support
       // moment splits 3 : 4 between them; the support's own spring is 0.
       const double L = 5000.0, q = 10.0, eI = kStiffnessEI;
       t.MakeBeam({L});
       CSoyleGeomKBList* columns = t.Root()->GetColumnList();
       auto* below = static_cast<CSoylOpplVnElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
       auto* above = static_cast<CSoylOpplVnElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
       below->SetFloat(0.0f, CSoylOpplVnElem::kColRestraint);
       above->SetFloat(1.0f, CSoylOpplVnElem::kColRestraint);
       t.SetType(0, CKnuteOpplKBElem::kColumnsBoth);
       t.Node(0)->SetPointer(below, CKnuteOpplKBElem::kColColumnBelow);
       t.Node(0)->SetPointer(above, CKnuteOpplKBElem::kColColumnAbove);
       const double k = 1.62e10 + 2.16e10;
       CLastKBRec* g = t.AddCase("G");
       t.AddUniform(g, 0, q);
       OneCaseCombination(t, g);
       const double m = PartlyFixedMoment(q, L, k, eI);
       auto part = [g](int column) {
         return [g, column](SolT& s) { return s.Node(0)->FindLoadCaseReaction(g)->GetFloat(column); };
       };
       return std::vector<Expected>{
           {"support moment", [g](SolT& s) { return s.SupportMoment(0, g); }, m},
           {"spring part", [f = part(3)](SolT& s) { return f(s) / 1e6; }, 0.0, 1e-6},
           {"part below", part(4), m * 3.0 / 7.0},
           {"part above", part(5), m * 4.0 / 7.0},
       };
     }},
    {"CombinationGroupsBySign",
     [](SolT& t) {
       // G = 5 kN/m permanent (1.0 / 1.0), Q = 10 kN/m variable (1.5 / 0)
       // on two spans of 5 m: over the middle support both hog, at midspan
       // both sag (-q L^2 / 16); the largest moment takes Q only where it
       // hogs, the smallest only where it sags.
       const double L = 5000.0, m = L * L / 1e6;
       const auto [g, q] = TwoSpansUnderGAndQ(t, L);
       CKombKBRec* uls = t.AddCombination(0, "B");
       t.AddRow(uls, g, 1.0, kPermanent, 1.0);
       t.AddRow(uls, q, 1.5, kVariable, 0.0);
       return std::vector<Expected>{
           {"largest moment over the support", [uls, L](SolT& s) { return s.CombinationValue(0, L, uls, 1); },
            (5.0 + 15.0) * m / 8.0},
           {"smallest moment over the support",
            [uls, L](SolT& s) { return s.CombinationValue(0, L, uls, 4); }, 5.0 * m / 8.0},
           {"largest moment at midspan", [uls, L](SolT& s) { return s.CombinationValue(0, L / 2, uls, 1); },
            -5.0 * m / 16.0},
           {"smallest moment at midspan", [uls, L](SolT& s) { return s.CombinationValue(0, L / 2, uls, 4); },
            -20.0 * m / 16.0},
           {"largest shear at the end support", [uls](SolT& s) { return s.CombinationValue(0, 0.0, uls, 7); },
            20.0 * 3.0 * L / 8.0 / 1000.0},
           {"smallest shear at the end support",
            [uls](SolT& s) { return s.CombinationValue(0, 0.0, uls, 10); }, 5.0 * 3.0 * L / 8.0 / 1000.0},
           {"moment of the loads in full", [uls, L](SolT& s) { return s.CombinationValue(0, L, uls, 13); },
            5.0 * m / 8.0},
       };
     }},
    {"PsiScalesTheVariableRow",
     [](SolT& t) {
       // G = 5 kN/m (1.0 / 1.0) and Q = 10 kN/m (1.5 / 0, psi 0.7) on two
       // 5 m spans: Q enters by 1.5 x 0.7 = 1.05. Middle support force
       // 10/8 q L, end support 3/8 q L, in kN: the largest takes G + 1.05 Q,
       // the smallest G alone; over the middle support the largest moment
       // is (5 + 10.5) L^2 / 8.
       const double L = 5000.0, m = L * L / 1e6;
       t.MakeBeam({L, L});
       CLastKBRec* g = t.AddCase("G");
       CLastKBRec* q = t.AddCase("Q");
       for (int i = 0; i < 2; ++i) {
         t.AddUniform(g, i, 5.0);
         t.AddUniform(q, i, 10.0);
       }
       CKombKBRec* uls = t.AddCombination(0, "B");
       t.AddRow(uls, g, 1.0, kPermanent, 1.0);
       t.AddRow(uls, q, 1.5, kVariable, 0.0, 0.7);
       const double full = 5.0 + 10.5, kN = L / 1000.0;
       return std::vector<Expected>{
           {"largest moment over the support", [uls, L](SolT& s) { return s.CombinationValue(0, L, uls, 1); },
            full * m / 8.0},
           {"largest force at the middle support",
            [uls](SolT& s) { return SupportCombinationValue(s, 1, uls, 11); }, full * 10.0 / 8.0 * kN},
           {"smallest force at the middle support",
            [uls](SolT& s) { return SupportCombinationValue(s, 1, uls, 16); }, 5.0 * 10.0 / 8.0 * kN},
           {"largest force at the end support",
            [uls](SolT& s) { return SupportCombinationValue(s, 0, uls, 11); }, full * 3.0 / 8.0 * kN},
           {"smallest force at the end support",
            [uls](SolT& s) { return SupportCombinationValue(s, 0, uls, 16); }, 5.0 * 3.0 / 8.0 * kN},
       };
     }},
    {"SpanWiseLoading",
     [](SolT& t) {
       // Q = 10 kN/m span by span (1.5 / 0) on two spans of 5 m. With Q on
       // span 0 alone M0(x) = q x^2 / 2 - 7 q L x / 16 there, with Q on span
       // 1 alone M1(x) = q L x / 16: each enters the group it worsens.
       const double L = 5000.0, q = 10.0, x = 0.45 * L;
       t.MakeBeam({L, L});
       CLastKBRec* load = t.AddCase("Q");
       for (int i = 0; i < 2; ++i) t.AddUniform(load, i, q);
       CKombKBRec* uls = t.AddCombination(0, "B");
       t.AddRow(uls, load, 1.5, kBySpan, 0.0);
       const double m0 = q * x * x / 2.0 - 7.0 * q * L * x / 16.0;
       const double m1 = q * L * x / 16.0;
       return std::vector<Expected>{
           {"smallest moment in span 0", [uls, x](SolT& s) { return s.CombinationValue(0, x, uls, 4); },
            1.5 * m0 / 1e6},
           {"largest moment in span 0", [uls, x](SolT& s) { return s.CombinationValue(0, x, uls, 1); },
            1.5 * m1 / 1e6},
           {"largest moment over the support (both spans loaded)",
            [uls, L](SolT& s) { return s.CombinationValue(0, L, uls, 1); }, 1.5 * q * L * L / 8.0 / 1e6},
           {"working lists empty afterwards",
            [load](SolT& s) {
              return s.Root()->GetChildList(1261)->GetRecordCount() +
                     s.Root()->GetChildList(1262)->GetRecordCount() + (load->GetPointer(0) ? 1.0 : 0.0);
            },
            0.0, 1e-9},
       };
     }},
    {"SpanWiseLoadingWithACantilever",
     [](SolT& t) {
       // Q = 10 kN/m span by span (1.5 / 0) on a 5 m span with a 2 m
       // overhang. Q on the span alone: a simple span, midspan -q L^2 / 8,
       // end force q L / 2. Q on the overhang alone: q c^2 / 2 = 20 kNm over
       // the support, half of it at midspan, and the end support pulled
       // down by 20 kNm / L = 4 kN.
       const double L = 5000.0, c = 2000.0, q = 10.0;
       t.MakeBeam({L, c});
       t.SetType(2, CKnuteOpplKBElem::kCantilever);
       CLastKBRec* load = t.AddCase("Q");
       for (int i = 0; i < 2; ++i) t.AddUniform(load, i, q);
       CKombKBRec* uls = t.AddCombination(0, "B");
       t.AddRow(uls, load, 1.5, kBySpan, 0.0);
       const double overhang = q * c * c / 2.0 / 1e6;  // kNm
       return std::vector<Expected>{
           {"smallest moment at midspan", [uls, L](SolT& s) { return s.CombinationValue(0, L / 2, uls, 4); },
            -1.5 * q * L * L / 8.0 / 1e6},
           {"largest moment at midspan", [uls, L](SolT& s) { return s.CombinationValue(0, L / 2, uls, 1); },
            1.5 * overhang / 2.0},
           {"largest moment over the support", [uls, L](SolT& s) { return s.CombinationValue(0, L, uls, 1); },
            1.5 * overhang},
           {"largest force at the end support",
            [uls](SolT& s) { return SupportCombinationValue(s, 0, uls, 11); }, 1.5 * q * L / 2.0 / 1000.0},
           {"smallest force at the end support",
            [uls](SolT& s) { return SupportCombinationValue(s, 0, uls, 16); },
            -1.5 * overhang * 1e6 / L / 1000.0},
       };
     }},
    {"ExtremesOverCombinations",
     [](SolT& t) {
       // Ultimate: 1.35 G, and 1.2 G + 1.5 Q; serviceability: G + Q.
       const double L = 5000.0, m = L * L / 1e6;
       const auto [g, q] = TwoSpansUnderGAndQ(t, L);
       CKombKBRec* first = t.AddCombination(0, "B1");
       t.AddRow(first, g, 1.35, kPermanent, 1.35);
       CKombKBRec* second = t.AddCombination(0, "B2");
       t.AddRow(second, g, 1.2, kPermanent, 1.2);
       t.AddRow(second, q, 1.5, kVariable, 0.0);
       CKombKBRec* sls = t.AddCombination(1, "S");
       t.AddRow(sls, g, 1.0, kPermanent, 1.0);
       t.AddRow(sls, q, 1.0, kVariable, 0.0);
       return std::vector<Expected>{
           {"largest ultimate moment over the support", [L](SolT& s) { return s.ExtremesValue(0, L, 0, 1); },
            (6.0 + 15.0) * m / 8.0},
           {"smallest ultimate moment over the support", [L](SolT& s) { return s.ExtremesValue(0, L, 0, 4); },
            6.0 * m / 8.0},
           {"largest ultimate moment at midspan", [L](SolT& s) { return s.ExtremesValue(0, L / 2, 0, 1); },
            -6.0 * m / 16.0},
           {"smallest ultimate moment at midspan", [L](SolT& s) { return s.ExtremesValue(0, L / 2, 0, 4); },
            -(6.0 + 15.0) * m / 16.0},
           {"largest serviceability moment over the support",
            [L](SolT& s) { return s.ExtremesValue(0, L, 1, 1); }, 15.0 * m / 8.0},
       };
     }},
};

TEST_P(StaticsSolutionTest, MatchesTheClosedForm) {
  const std::vector<Expected> expected = GetParam().build(*this);
  ASSERT_TRUE(Root()->CheckInput(CLodviVnRec::kCheckAllSilently, 0))
      << ::testing::PrintToString(Root()->CollectInputMessages(CLodviVnRec::kCheckAllSilently, 0));
  ASSERT_TRUE(Root()->SolveStatics());
  for (const Expected& e : expected) {
    const double actual = e.actual(*this);
    EXPECT_NEAR(actual, e.value, e.tolerance * std::max(1.0, std::fabs(e.value))) << e.what;
  }
  EXPECT_TRUE(m_sink.m_texts.empty()) << m_sink.m_texts.front();
}

INSTANTIATE_TEST_SUITE_P(Beams, StaticsSolutionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SolutionCase>& info) { return info.param.name; });

// A stiffness that cannot be inverted solves no load case, and nothing of
// the solution before it stays: the load case's end forces, section values,
// node rotations and support forces are all reset, and the combination is
// formed from them.
class FailedSolutionTest : public StaticsFixture {};

TEST_F(FailedSolutionTest, LeavesNoResultOfTheSolutionBefore) {
  const double L = 5000.0, q = 10.0;
  MakeBeam({L, L});
  CLastKBRec* g = AddCase("G");
  for (int i = 0; i < 2; ++i) AddUniform(g, i, q);
  CKombKBRec* uls = AddCombination(0, "K");
  AddRow(uls, g, 1.0, kPermanent, 1.0);
  ASSERT_TRUE(Root()->SolveStatics());
  const double middle = q * L * L / 8.0;  // the moment over the middle support, N mm
  ASSERT_NEAR(SectionMoment(0, L, g), middle, 1e-4 * middle);
  ASSERT_NEAR(SupportForce(1, g), 10.0 / 8.0 * q * L, 1e-4 * q * L);
  ASSERT_NEAR(CombinationValue(0, L, uls, 1), middle / 1e6, 1e-4 * middle / 1e6);

  // The second span 1e13 times as stiff as the first.
  CTGeomVnRec* stiff = nullptr;
  Act([&] { stiff = Root()->GetGeometryList()->NewGeometry(); }, 27440);
  stiff->SetFloat(1.0e15f, CTGeomVnRec::kColInertia);
  m_pGeometry->SetFloat(100.0f, CTGeomVnRec::kColInertia);
  Span(1)->SetGeometry(stiff, TRUE);
  EXPECT_FALSE(Root()->SolveStatics());
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_TRUE(m_sink.m_texts[0] == LoadString(1860) || m_sink.m_texts[0] == LoadString(1861))
      << m_sink.m_texts[0];

  for (int i = 0; i < 2; ++i) {
    double length = 0.0;
    int codes = 0;
    CVnMatrise* ends = Span(i)->GetEndForceMatrix(length, codes, g, CVnEndKreftRec::kEndForces);
    ASSERT_NE(ends, nullptr);
    for (int row = 0; row < ends->GetRows(); ++row) {
      for (int column = 0; column < ends->GetColumns(); ++column)
        EXPECT_EQ((*ends)(row, column), 0.0) << "end force (" << row << ", " << column << ") of span " << i;
    }
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Node(i)->GetLoadCaseResult(g)->GetFloat(1), 0.0f) << "rotation of node " << i;
    EXPECT_EQ(SupportForce(i, g), 0.0) << "support " << i;
  }
  EXPECT_EQ(SectionMoment(0, L, g), 0.0);
  EXPECT_EQ(CombinationValue(0, L, uls, 1), 0.0);
}

}  // namespace
