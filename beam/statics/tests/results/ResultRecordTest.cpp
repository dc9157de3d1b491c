// The result records of supports, nodes, section points and spans against
// hand calculations: unit conversion, the four groups and their sign rules,
// combination rows, extremes with their start values, long-term shares, the
// span summary, displacements, and the stiffness of a span.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/DefaultValues.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnKEndKreftRec.h"
#include "beam/statics/model/VnKStivhetRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/FeltKreftKBRec.h"
#include "beam/statics/results/ForskyFeltKBRec.h"
#include "beam/statics/results/KnutExtForskyKBRec.h"
#include "beam/statics/results/KnutKForskyKBRec.h"
#include "beam/statics/results/KnutLForskyKBRec.h"
#include "beam/statics/results/OpplExtKreftKBRec.h"
#include "beam/statics/results/OpplKKreftKBRec.h"
#include "beam/statics/results/OpplLKreftKBRec.h"
#include "beam/statics/results/TExtrKBSnittRec.h"
#include "beam/statics/results/TKapStavRec.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "beam/statics/results/TLastKBSnittRec.h"
#include "beam/statics/results/TverrForskyKBRec.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"

// A combination row as the combination layer keeps it: 1 largest factor, 2
// criterion, 3 smallest factor, 4 psi, 5 long-term share.
class CTestRow : public CVnRecord {
  DECLARE_SERIAL(CTestRow)
  DECLARE_VN_RECORDINFO()

 public:
  // The value after nullptr matches the member's own start value: 1 for the three factors, 0 for
  // the criterion and the share, so a row left alone scales nothing.
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareFloatColumn(ex, &m_max, 1, 0, 0, nullptr, 1.0f, 0, 0, 0, 0);
    DeclareIntColumn(ex, &m_criterion, 2, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareFloatColumn(ex, &m_min, 3, 0, 0, nullptr, 1.0f, 0, 0, 0, 0);
    DeclareFloatColumn(ex, &m_psi, 4, 0, 0, nullptr, 1.0f, 0, 0, 0, 0);
    DeclareFloatColumn(ex, &m_share, 5, 0, 0, nullptr, 0.0f, 0, 0, 0, 0);
  }
  // The row lies in no list and belongs to the caller through the unique_ptr. The members are
  // filled after AttachToList, so the given values are the ones that stand.
  static std::unique_ptr<CTestRow> Make(float max, int criterion, float min, float psi, float share) {
    auto row = std::make_unique<CTestRow>();
    row->AttachToList(nullptr);
    row->m_max = max;
    row->m_criterion = criterion;
    row->m_min = min;
    row->m_psi = psi;
    row->m_share = share;
    return row;
  }
  float m_max = 1, m_min = 1, m_psi = 1, m_share = 0;
  int m_criterion = 0;
};

IMPLEMENT_SERIAL(CTestRow, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTestRow)

namespace {

class ResultRecordTest : public BeamFixture {
 protected:
  // The load cases and combinations come first, then a support row is inserted through its grid
  // and 6000 is typed into its first cell. The section points are generated last, from the span as
  // it then stands.
  void SetUp() override {
    m_loadCase = Root()->GetLoadCases()->GetAt(Root()->GetLoadCases()->AddTail(nullptr, 0, nullptr));
    m_other = Root()->GetLoadCases()->GetAt(Root()->GetLoadCases()->AddTail(nullptr, 0, nullptr));
    m_combination = Root()->GetCombinations()->GetAt(Root()->GetCombinations()->AddTail(nullptr, 0, nullptr));
    m_second = Root()->GetCombinations()->GetAt(Root()->GetCombinations()->AddTail(nullptr, 0, nullptr));
    CKnuteOpplKBInfo grid;
    grid.Init(Root());
    grid.InsertRecord(0, 0, 0, nullptr);
    grid.SetCellFloat(6000, VNCF_USER_TYPED, nullptr, 0, 0);
    Span()->GenerateSections(0.0);
  }
  CStavVnElem* Span() { return static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(0)); }
  CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(i)); }
  CVnTverrElem* Section(int i) {
    return static_cast<CVnTverrElem*>(Span()->GetSectionList()->GetRecordAt(i));
  }
  // Column numbers start at 1, so element 0 of the vector is column 1. Column 0, which holds a
  // pointer in the result records, is left out.
  static std::vector<float> Values(CVnRecord* record, int count) {
    std::vector<float> values;
    for (int i = 1; i <= count; ++i) values.push_back(record->GetFloat(i));
    return values;
  }
  // Every value within a relative 1e-6 (the columns are 32-bit floats).
  static void ExpectValues(CVnRecord* record, const std::vector<float>& expected) {
    // The expected list decides how many columns are read; columns beyond it go unchecked.
    const std::vector<float> actual = Values(record, static_cast<int>(expected.size()));
    // With an expected 0 the tolerance shrinks to 1e-36, so a zero has to be met practically
    // exactly.
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(actual[i], expected[i], 1e-6 * (std::fabs(expected[i]) + 1e-30)) << "column " << i + 1;
  }
  // Writes from column 1 upwards and leaves the columns after the last given value as they were,
  // so a short list on a long record changes only its first columns.
  static void Set(CVnRecord* record, std::initializer_list<float> values) {
    int column = 1;
    for (float value : values) record->SetFloat(value, column++);
  }

  // Not owned here: the four records lie in the root's lists of load cases and combinations.
  CVnRecord* m_loadCase = nullptr;
  CVnRecord* m_other = nullptr;
  CVnRecord* m_combination = nullptr;
  CVnRecord* m_second = nullptr;
};

TEST_F(ResultRecordTest, SupportForcesOfALoadCaseSplitTheMomentByTheShares) {
  auto* reaction = static_cast<COpplLKreftKBRec*>(Node(1)->FindLoadCaseReaction(m_loadCase));
  ASSERT_NE(reaction, nullptr);
  const double selector[3] = {1.0, 0.0, 0.0};
  const double left[3] = {2.0e6, 3000.0, 0.0};
  const double right[3] = {-0.5e6, 1000.0, 0.0};
  reaction->AddEndForces(3, left, selector);
  // The calls add up: 2.0e6 - 0.5e6 = 1.5e6 for the moment in column 1 and 3000 + 1000 = 4000 for
  // the force in column 2. Columns 3 to 5 then divide the moment between them.
  reaction->AddEndForces(3, right, selector);
  // No stiffness at the support: the whole moment on the column below.
  EXPECT_EQ(Values(reaction, 5), (std::vector<float>{1.5e6f, 4000.0f, 0.0f, 1.5e6f, 0.0f}));
  // Needed before the next case, because AddEndForces adds to what the record already holds.
  reaction->Reset();
  EXPECT_EQ(Values(reaction, 5), (std::vector<float>{0, 0, 0, 0, 0}));
  // With its own spring only, the spring takes it.
  Node(1)->SetFloat(1.0e10f, CKnuteOpplKBElem::kColSpring);
  // The same record now puts the 2.0e6 in column 3 instead of column 4, so the division follows
  // the stiffness the node has at the time of the call.
  reaction->AddEndForces(3, left, selector);
  EXPECT_EQ(Values(reaction, 5), (std::vector<float>{2.0e6f, 3000.0f, 2.0e6f, 0.0f, 0.0f}));
}

// The record holds four groups of five columns, starting at 1, 6, 11 and 16. A and B are led by
// the moment with the force second; C and D are led by the force with the moment second. The last
// three columns of each group are the shares of the moment. A and C collect the largest leader, B
// and D the smallest.
TEST_F(ResultRecordTest, SupportForcesOfACombination) {
  auto* loadCase = static_cast<COpplLKreftKBRec*>(Node(1)->FindLoadCaseReaction(m_loadCase));
  auto* zeroMoment = static_cast<COpplLKreftKBRec*>(Node(1)->FindLoadCaseReaction(m_other));
  auto* combination = static_cast<COpplKKreftKBRec*>(Node(1)->FindCombinationReaction(m_combination));
  Set(loadCase, {1.5e6f, 4000.0f, 0.0f, 1.5e6f, 0.0f});
  Set(zeroMoment, {0.0f, -2000.0f, 0.0f, 0.0f, 0.0f});

  // Mode 0 with factor 1.5: M = 2.25 kNm and N = 6 kN into every group.
  combination->Reset();
  // The load case is in N and Nmm, the combination in kN and kNm: 1.5e6 x 1.5 / 1e6 = 2.25 and
  // 4000 x 1.5 / 1000 = 6.
  ASSERT_TRUE(combination->AddLoadCaseResults(loadCase, 0, 1.5));
  EXPECT_EQ(Values(combination, 20),
            (std::vector<float>{2.25f, 6,     0, 2.25f, 0, 2.25f, 6,     0, 2.25f, 0,  //
                                6,     2.25f, 0, 2.25f, 0, 6,     2.25f, 0, 2.25f, 0}));
  // Mode 1: a zero moment changes neither A nor B; a negative force goes to D.
  combination->Reset();
  // Here the sign of the leader picks the group. -2000 N becomes -2 kN in column 16, the leader of
  // D, and C stays empty.
  ASSERT_TRUE(combination->AddLoadCaseResults(zeroMoment, 1, 1.0));
  EXPECT_EQ(Values(combination, 20), (std::vector<float>{0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  //
                                                         0, 0, 0, 0, 0, -2, 0, 0, 0, 0}));
  EXPECT_FALSE(combination->AddLoadCaseResults(loadCase, 2, 1.0));

  // A row with gamma max 1.5 and gamma min 0: the maximum groups only.
  auto row = CTestRow::Make(1.5f, 1, 0.0f, 1.0f, 0.0f);
  combination->Reset();
  combination->CombineLoadCase(loadCase, row.get());
  EXPECT_EQ(Values(combination, 20), (std::vector<float>{2.25f, 6,     0, 2.25f, 0, 0, 0, 0, 0, 0,  //
                                                         6,     2.25f, 0, 2.25f, 0, 0, 0, 0, 0, 0}));
  // Gamma min 1.0 and psi 0.5: the opposite groups get 0.5 of the values.
  auto permanent = CTestRow::Make(1.2f, 0, 1.0f, 0.5f, 0.0f);
  combination->Reset();
  combination->CombineLoadCase(loadCase, permanent.get());
  // The maximum groups get 1.2 x 0.5 = 0.6 of the values, so 1.5 kNm gives 0.9 and 4 kN gives 2.4.
  // The minimum groups get 1.0 x 0.5, so 0.75 and 2. The comparison is relative because 1.2 has no
  // exact binary form.
  ExpectValues(combination, {0.9f, 2.4f, 0, 0.9f, 0, 0.75f, 2,     0, 0.75f, 0,  //
                             2.4f, 0.9f, 0, 0.9f, 0, 2,     0.75f, 0, 0.75f, 0});

  // Another combination's groups, each by its leader's sign.
  auto* other = static_cast<COpplKKreftKBRec*>(Node(1)->FindCombinationReaction(m_second));
  other->Reset();
  Set(other, {2, 1, 0, 0, 0, -3, 1, 0, 0, 0, 4, 1, 0, 0, 0, -5, 1, 0, 0, 0});
  combination->Reset();
  auto working = CTestRow::Make(2.0f, 1, 0.5f, 1.0f, 0.0f);
  // The factor is chosen once per group and applied to all of it: a is the row's largest factor
  // times psi, here 2.0, and the smallest would give 0.5. The companion value 1 therefore becomes
  // 2 along with its leader.
  combination->CombineWorkingCombination(other, working.get());
  // A: leader 2 > 0 gives a = 2; B: leader -3 gives a = 2; C: 4 > 0 gives a;
  // D: -5 gives a.
  EXPECT_EQ(Values(combination, 20), (std::vector<float>{4, 2, 0, 0, 0, -6,  2, 0, 0, 0,  //
                                                         8, 2, 0, 0, 0, -10, 2, 0, 0, 0}));
  // Every leader now has the sign opposite to its group's, so each group takes the smallest
  // factor: -2 x 0.5 = -1 in A, 3 x 0.5 = 1.5 in B, and the companions become 0.5.
  Set(other, {-2, 1, 0, 0, 0, 3, 1, 0, 0, 0, -4, 1, 0, 0, 0, 5, 1, 0, 0, 0});
  combination->Reset();
  combination->CombineWorkingCombination(other, working.get());
  EXPECT_EQ(Values(combination, 20), (std::vector<float>{-1, 0.5f, 0, 0, 0, 1.5f, 0.5f, 0, 0, 0,  //
                                                         -2, 0.5f, 0, 0, 0, 2.5f, 0.5f, 0, 0, 0}));
  // Criterion 2 carries its factors already: both 1.
  auto spanWise = CTestRow::Make(2.0f, 2, 0.5f, 1.0f, 0.0f);
  combination->Reset();
  combination->CombineWorkingCombination(other, spanWise.get());
  EXPECT_EQ(Values(combination, 20), Values(other, 20));

  combination->Reset();
  // The factor is applied to each group as it stands, with no choice by sign: D holds 5 and 1,
  // which give -10 and -2.
  combination->AddCombinationResults(other, -2.0);
  EXPECT_EQ(combination->GetFloat(16), -10.0f);
  EXPECT_EQ(combination->GetFloat(17), -2.0f);
}

TEST_F(ResultRecordTest, SupportForceExtremesTakeWholeGroups) {
  auto* extremes = static_cast<COpplExtKreftKBRec*>(Node(1)->GetReactionExtremes(0));
  auto* first = static_cast<COpplKKreftKBRec*>(Node(1)->FindCombinationReaction(m_combination));
  auto* second = static_cast<COpplKKreftKBRec*>(Node(1)->FindCombinationReaction(m_second));
  extremes->Reset();
  // The leaders of A and C start far below, and those of B and D far above, anything a real result
  // can reach, so the first combination taken always replaces them. The companions start at 0.
  std::vector<float> start(20, 0.0f);
  start[0] = -1.0e20f;
  start[5] = 1.0e20f;
  start[10] = -1.0e20f;
  start[15] = 1.0e20f;
  EXPECT_EQ(Values(extremes, 20), start);
  Set(first, {5, 10, 1, 2, 3, -1, 11, 4, 5, 6, 20, 7, 8, 9, 10, 15, 11, 12, 13, 14});
  Set(second, {4, 99, 9, 9, 9, -2, 12, 1, 1, 1, 19, 9, 9, 9, 9, 16, 9, 9, 9, 9});
  extremes->TakeExtremes(first);
  extremes->TakeExtremes(second);
  // A from the first (5 > 4), B from the second (-2 < -1), C from the first,
  // D from the first (15 < 16); each group whole.
  EXPECT_EQ(Values(extremes, 20), (std::vector<float>{5,  10, 1, 2, 3,  -2, 12, 1,  1,  1,  //
                                                      20, 7,  8, 9, 10, 15, 11, 12, 13, 14}));
  // The moment columns are shown negated, the force columns are not.
  for (int column = 1; column <= 20; ++column) {
    // Columns 2 and 7 are the forces that accompany a leading moment, 11 and 16 the forces that
    // lead C and D. All the others are moments or shares of a moment.
    const bool force = column == 2 || column == 7 || column == 11 || column == 16;
    EXPECT_EQ((extremes->GetColumnFlags(column) & 0x40) != 0, !force) << column;
    EXPECT_EQ(extremes->GetColumnCalcFlags(column), 2) << column;
  }
}

// The eight columns are four pairs. The rotation comes first in the first two pairs, columns 1 and
// 3, and second in the last two, columns 6 and 8.
TEST_F(ResultRecordTest, NodeDisplacements) {
  auto* rotation = static_cast<CKnutLForskyKBRec*>(Node(1)->GetLoadCaseResult(m_loadCase));
  auto* combination = static_cast<CKnutKForskyKBRec*>(Node(1)->GetCombinationResult(m_combination));
  auto* extremes = static_cast<CKnutExtForskyKBRec*>(Node(1)->GetExtremesResult(1));
  Set(rotation, {0.002f, 0.0f});
  combination->Reset();
  // In mode 1 the positive 0.002 x 2 = 0.004 reaches only the maximum in column 1; the minimum in
  // column 3 stays 0.
  combination->AddLoadCaseResults(rotation, 1, 2.0);  // no unit factor
  EXPECT_EQ(Values(combination, 8), (std::vector<float>{0.004f, 0, 0, 0, 0, 0, 0, 0}));
  // Mode 0 adds -0.002 to the rotation in all four pairs whatever its sign, so column 1 falls from
  // 0.004 to 0.002 and columns 3, 6 and 8 go from 0 to -0.002.
  combination->AddLoadCaseResults(rotation, 0, -1.0);
  EXPECT_EQ(Values(combination, 8), (std::vector<float>{0.002f, 0, -0.002f, 0, 0, -0.002f, 0, -0.002f}));
  extremes->Reset();
  EXPECT_EQ(Values(extremes, 8), (std::vector<float>{-1e20f, 0, 1e20f, 0, -1e20f, 0, 1e20f, 0}));
  extremes->TakeExtremes(combination);
  // One combination is enough to replace every start value, even the leaders that are 0 in columns
  // 5 and 7, since 0 lies between -1e20 and 1e20.
  EXPECT_EQ(Values(extremes, 8), Values(combination, 8));
}

TEST_F(ResultRecordTest, SectionForcesOfALoadCase) {
  auto* record = static_cast<CTLastKBSnittRec*>(Section(3)->FindLoadCaseRecord(m_loadCase));
  ASSERT_NE(record, nullptr);
  // The span's start forces at x = 900: M = M0 - V0 x, V = V0.
  double length = 0;
  int codes = 0;
  CVnEndKreftRec* endForces = Span()->GetEndForceRecord(length, codes, m_loadCase);
  ASSERT_NE(endForces, nullptr);
  CVnMatrise terms(2, 3);
  // Row 0 is the start end of the span: M0 = 10.0e6 and V0 = 20.0e3.
  terms(0, 0) = 10.0e6;
  terms(0, 1) = 20.0e3;
  endForces->AddTerms(CVnEndKreftRec::kEndForces, terms);
  record->Reset();
  Section(3)->ApplyEndForces(endForces, m_loadCase);
  // 20.0e3 x 900 = 18.0e6, which leaves a moment of -8.0e6. The third column, the one the shear
  // reductions below work on, gets nothing from the end forces.
  EXPECT_EQ(Values(record, 3), (std::vector<float>{10.0e6f - 20.0e3f * 900.0f, 20.0e3f, 0.0f}));

  // Shear reductions bring a value towards 0 and never past it.
  struct Case {
    float value, term, expected;
  };
  // A term of the opposite sign reduces the value but stops at 0, as 100 with -300 shows. A term
  // of the same sign is ignored, so 100 with 30 stays 100. A value of 0 has no sign to compare
  // with and takes the term whole.
  const Case cases[] = {{100, -30, 70}, {100, -300, 0},    {100, 30, 100}, {-100, 30, -70},
                        {-100, 300, 0}, {-100, -30, -100}, {0, -30, -30},  {0, 30, 30}};
  for (const Case& c : cases) {
    Set(record, {0, 0, c.value});
    CVnMatrise reduction(1, 3);
    reduction(0, 2) = c.term;
    record->AddShearReductionTerms(1, reduction);
    EXPECT_EQ(record->GetFloat(3), c.expected) << c.value << " " << c.term;
  }
}

// Columns 1 to 12 are four groups of three. A and B hold moment, shear and reduced shear; C and D
// hold shear, moment and reduced shear. Columns 13 and 14 hold a moment and a shear of their own,
// and 15 to 18 the long-term shares and their factors, which start at 1 and not at 0.
TEST_F(ResultRecordTest, SectionForcesOfACombinationAndTheirLongTermShares) {
  auto* combination = static_cast<CTKombKBSnittRec*>(Section(3)->FindCombinationRecord(m_combination));
  auto* positive = static_cast<CTLastKBSnittRec*>(Section(3)->FindLoadCaseRecord(m_loadCase));
  auto* negative = static_cast<CTLastKBSnittRec*>(Section(3)->FindLoadCaseRecord(m_other));
  Set(positive, {2.0e6f, 3000.0f, 1000.0f});
  Set(negative, {-2.0e6f, -3000.0f, -1000.0f});

  combination->Reset();
  EXPECT_EQ(Values(combination, 18),
            (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
  combination->AddLoadCaseResults(positive, 0, 1.0);
  EXPECT_EQ(Values(combination, 14), (std::vector<float>{2, 3, 1, 2, 3, 1, 3, 2, 1, 3, 2, 1, 2, 3}));

  // Criterion 0 leaves the shares at 1.
  combination->Reset();
  auto permanent = CTestRow::Make(1.2f, 0, 1.0f, 1.0f, 0.0f);
  combination->CombineLoadCase(positive, permanent.get());
  // A and C carry the factor 1.2 and B and D the factor 1.0. Columns 13 and 14 stay at 2 and 3, so
  // the load factor does not enter them.
  ExpectValues(combination, {2.4f, 3.6f, 1.2f, 2, 3, 1, 3.6f, 2.4f, 1.2f, 3, 2, 1, 2, 3, 1, 1, 1, 1});

  // A serviceability combination, psi 0.5 and a long-term share of 0.3: the
  // share of group A is 0.3 / 0.5 = 0.6, group B uses 0.3.
  m_combination->SetInt(1, 0);
  auto variable = CTestRow::Make(1.0f, 1, 0.0f, 0.5f, 0.3f);
  combination->Reset();
  combination->CombineLoadCase(positive, variable.get());
  EXPECT_FLOAT_EQ(combination->GetFloat(CTKombKBSnittRec::kColShareA), 0.6f);
  // The factor belonging to a share s is 0.6 s + 0.4, here 0.76 for s = 0.6.
  EXPECT_FLOAT_EQ(combination->GetFloat(CTKombKBSnittRec::kColFactorA), 0.6f * 0.6f + 0.4f);
  // The smallest factor is 0 and the moment is positive, so nothing reaches B and its share keeps
  // the start value 1.
  EXPECT_FLOAT_EQ(combination->GetFloat(CTKombKBSnittRec::kColShareB), 1.0f);
  EXPECT_FLOAT_EQ(combination->GetFloat(1), 1.0f);  // 0.5 x 2 kNm
  combination->Reset();
  combination->CombineLoadCase(negative, variable.get());
  EXPECT_FLOAT_EQ(combination->GetFloat(CTKombKBSnittRec::kColShareB), 0.3f);
  EXPECT_FLOAT_EQ(combination->GetFloat(CTKombKBSnittRec::kColShareA), 1.0f);

  // A row whose psi is 0 adds nothing and leaves no number that is not one.
  auto roof = CTestRow::Make(1.0f, 1, 0.0f, 0.0f, 0.0f);
  // The share divided by psi would be 0 / 0 here, which in floating point is NaN and would spread
  // through every later sum. The record is not reset first, so the check also covers the values
  // already gathered.
  combination->CombineLoadCase(positive, roof.get());
  for (float value : Values(combination, 18)) EXPECT_FALSE(std::isnan(value));

  // The weighting functions.
  EXPECT_DOUBLE_EQ(CTKombKBSnittRec::Share(0.0f, 0.0f, 0.7f, 0.2f), 0.7f);
  // The shares are weighted by their values: (1 x 0 + 3 x 1) / 4 = 0.75. On the next line the mean
  // would be 2 and is held at 1.
  EXPECT_DOUBLE_EQ(CTKombKBSnittRec::Share(1.0f, 3.0f, 0.0f, 1.0f), 0.75);
  EXPECT_DOUBLE_EQ(CTKombKBSnittRec::Share(1.0f, 3.0f, 2.0f, 2.0f), 1.0);
  // The mean of two factors of 0.1 is 0.1, which is raised to the lower limit of 0.5.
  EXPECT_DOUBLE_EQ(CTKombKBSnittRec::Weighted(1.0f, 1.0f, 0.1f, 0.1f), 0.5);
  // 0.6 x 0 + 0.4 would give 0.4; the expected result is 0.5.
  EXPECT_DOUBLE_EQ(CTKombKBSnittRec::Factor(0.0f), 0.5);
  EXPECT_DOUBLE_EQ(CTKombKBSnittRec::Factor(1.0f), 1.0);
}

TEST_F(ResultRecordTest, SectionExtremesCarryTheSharesOfTheirCombination) {
  auto* extremes = static_cast<CTExtrKBSnittRec*>(Section(3)->GetExtremesRecord(0));
  auto* combination = static_cast<CTKombKBSnittRec*>(Section(3)->FindCombinationRecord(m_combination));
  extremes->Reset();
  EXPECT_EQ(Values(extremes, 16),
            (std::vector<float>{-1e20f, 0, 0, 1e20f, 0, 0, -1e20f, 0, 0, 1e20f, 0, 0, 0, 0, 0, 0}));
  // Columns 13 and 14 of the combination have no counterpart in the extremes, so its columns 15 to
  // 18 arrive in 13 to 16.
  Set(combination, {3, 1, 1, -4, 2, 2, 5, 3, 3, -6, 4, 4, 0, 0, 0.4f, 0.64f, 0.2f, 0.52f});
  ASSERT_TRUE(Section(3)->UpdateExtremes(0, m_combination));
  EXPECT_EQ(Values(extremes, 16),
            (std::vector<float>{3, 1, 1, -4, 2, 2, 5, 3, 3, -6, 4, 4, 0.4f, 0.64f, 0.2f, 0.52f}));
  // These are the moments, leading in A and B and second in C and D. The shears in 2, 7 and 10 and
  // the share in 13 keep their sign on display.
  for (int column : {1, 4, 8, 11}) EXPECT_TRUE(extremes->GetColumnFlags(column) & 0x40);
  for (int column : {2, 7, 10, 13}) EXPECT_FALSE(extremes->GetColumnFlags(column) & 0x40);
}

TEST_F(ResultRecordTest, SpanSummaryMarksAnInteriorPeak) {
  auto* summary = static_cast<CFeltKreftKBRec*>(Span()->GetSpanForceRecord(m_combination, -1));
  ASSERT_NE(summary, nullptr);
  struct Case {
    std::vector<float> groupA;
    const char* marker;
  };
  // Only a largest value strictly inside the span earns the marker. In the second case the 10 lies
  // at the right end, and in the third the ends are higher than the middle.
  const Case cases[] = {{{0, 5, 10, 5, 0}, "**"}, {{-10, -5, 0, 5, 10}, "  "}, {{10, 5, 0, 5, 10}, "  "}};
  for (const Case& c : cases) {
    summary->Reset();
    const int n = static_cast<int>(c.groupA.size());
    for (int i = 0; i < n; ++i) {
      auto section = std::make_unique<CTKombKBSnittRec>();
      section->AttachToList(nullptr);
      // Column 4 falls from 0 to -4 along the span, so the smallest group-B moment lies at the
      // last section, at 4 x 1000 = 4000. Columns 7 and 10 lead the two shear groups.
      Set(section.get(), {c.groupA[static_cast<size_t>(i)], 0, 0, -1.0f * i, 0, 0, 7, 0, 0, 8});
      // The index and the count tell the summary which section is the first and which the last,
      // where the end moments and end shears are taken.
      summary->AddSection(section.get(), i, n, 1000.0 * i);
    }
    EXPECT_EQ(summary->GetString(CFeltKreftKBRec::kColMarker), c.marker);
    EXPECT_EQ(summary->GetFloat(CFeltKreftKBRec::kColLeftMoment), c.groupA.front());
    EXPECT_EQ(summary->GetFloat(CFeltKreftKBRec::kColRightMoment), c.groupA.back());
    EXPECT_EQ(summary->GetFloat(CFeltKreftKBRec::kColSpanMoment), -4.0f);  // the smallest group-B moment
    EXPECT_EQ(summary->GetFloat(CFeltKreftKBRec::kColPosition), 4000.0f);
    // The left shear comes from the largest-shear group and the right shear from the
    // smallest-shear group.
    EXPECT_EQ(summary->GetFloat(CFeltKreftKBRec::kColLeftShear), 7.0f);
    EXPECT_EQ(summary->GetFloat(CFeltKreftKBRec::kColRightShear), 8.0f);
  }
}

TEST_F(ResultRecordTest, Displacements) {
  m_second->SetInt(1, 0);
  Root()->BroadcastCombinationTypeChanged(m_second, 1, -1);
  auto* displacement = static_cast<CTverrForskyKBRec*>(Section(3)->GetDisplacementRecord(m_second));
  ASSERT_NE(displacement, nullptr);
  displacement->Reset();
  struct Kind {
    int kind, column;
  };
  // Each kind gets a value of its own, 1.5 times its number, so a value landing in the wrong
  // column would show.
  for (const Kind& k : {Kind{1, 1}, Kind{2, 7}, Kind{3, 2}, Kind{-1, 4}, Kind{-2, 6}, Kind{-3, 9}}) {
    EXPECT_TRUE(displacement->AddDisplacement(k.kind * 1.5, k.kind));
    EXPECT_FLOAT_EQ(displacement->GetFloat(k.column), k.kind * 1.5f) << k.kind;
  }
  EXPECT_FALSE(displacement->AddDisplacement(1.0, 4));
  // Swapping exchanges kinds 1 and 3, and likewise -1 and -3, so the call returns the 4.5 stored
  // for kind 3.
  EXPECT_FLOAT_EQ(displacement->GetValue(1, TRUE), 4.5f);  // swapped: column 2
  EXPECT_FLOAT_EQ(displacement->GetValue(-1, TRUE), -4.5f);
  double right = 0;
  displacement->SetFloat(2e-6f, 3);  // curvature of kind 257
  const double left = displacement->GetElasticLoad(right, 6000, 1200, 900, 1);
  // Half the distance between 900 and 1200 is 150, so the load is 2e-6 x 150 = 3e-4. It is shared
  // between the span ends by the lever rule: 4800 / 6000 of it, 2.4e-4, to the left and 1200 /
  // 6000, 6e-5, to the right.
  EXPECT_NEAR(left, 2e-6 * 150 * 4800 / 6000, 1e-12);
  EXPECT_NEAR(right, 1200 * 2e-6 * 150 / 6000, 1e-12);
  // Left of 900 the influence is the distance from the start times the first factor, 600 x 2 =
  // 1200. Right of 1200 it is the distance from the end times the second, (6000 - 1500) x 3 =
  // 13500. Between the two it is 0.
  EXPECT_EQ(displacement->GetInfluence(6000, 900, 1200, 600, 2, 3), 1200.0);
  EXPECT_EQ(displacement->GetInfluence(6000, 900, 1200, 1500, 2, 3), 13500.0);
  EXPECT_EQ(displacement->GetInfluence(6000, 900, 1200, 1000, 2, 3), 0.0);

  // Curvatures 1e6 M / (E I) from the section's combination result; without
  // a cross-section there is nothing to divide by.
  auto* result = Section(3)->FindCombinationRecord(m_second);
  // Column 1 is the group-A moment, 4 the group-B moment and 13 the separate moment; they feed the
  // curvatures in columns 3, 8 and 5.
  Set(result, {12.0f, 0, 0, -6.0f, 0, 0, 0, 0, 0, 0, 0, 0, 3.0f});
  int error = 0;
  displacement->ComputeCurvatures(10000.0, error);
  EXPECT_EQ(error, CTverrForskyKBRec::kNoStiffness);
  CTGeomVnRec* geometry = Root()->GetGeometryList()->NewGeometry();  // I = 5.4e9
  Section(3)->SetPointer(geometry, CVnTverrElem::kColGeometry);
  // E I = 10000 x 5.4e9 = 5.4e13, and 1e6 turns kNm into Nmm, so 12 kNm gives about 2.2e-7.
  EXPECT_NEAR(displacement->ComputeCurvatures(10000.0, error), 1e6 * 12 / 5.4e13, 1e-6 * 1e6 * 12 / 5.4e13);
  // A successful call also clears the error left by the one before.
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(displacement->GetFloat(8), 1e6 * -6 / 5.4e13, 1e-6 * 1e6 * 6 / 5.4e13);
  EXPECT_NEAR(displacement->GetFloat(5), 1e6 * 3 / 5.4e13, 1e-6 * 1e6 * 3 / 5.4e13);
  // On a span with a free end the group-A and group-B curvatures change
  // places.
  Node(0)->SetInt(CKnuteOpplKBElem::kCantilever, CKnuteOpplKBElem::kColType);
  EXPECT_TRUE(displacement->IsOnCantilever());
  displacement->ComputeCurvatures(10000.0, error);
  EXPECT_NEAR(displacement->GetFloat(3), 1e6 * -6 / 5.4e13, 1e-6 * 1e6 * 6 / 5.4e13);

  auto* extremes = static_cast<CTverrForskyExtKBRec*>(Section(3)->GetDisplacementExtremes());
  extremes->Reset();
  // The start values here are 1e19 in size, not the 1e20 of the force extremes.
  EXPECT_EQ(extremes->GetFloat(1), -1e19f);
  EXPECT_EQ(extremes->GetFloat(2), 1e19f);
  extremes->TakeExtremes(displacement);
  EXPECT_FLOAT_EQ(extremes->GetFloat(1), 1.5f);
  EXPECT_FLOAT_EQ(extremes->GetFloat(2), 4.5f);

  auto* summary = static_cast<CForskyFeltKBRec*>(Span()->GetDisplacementList()->GetRecordAt(0));
  summary->Reset();
  summary->Update(displacement);
  // The three columns take kinds 3, 2 and 1, in that order, from columns 2, 7 and 1 of the
  // displacement record.
  EXPECT_FLOAT_EQ(summary->GetFloat(1), 4.5f);
  EXPECT_FLOAT_EQ(summary->GetFloat(2), 3.0f);
  EXPECT_FLOAT_EQ(summary->GetFloat(3), 1.5f);
}

// Records put back to their defaults (as a generation that keeps its section
// points puts their records back) change as a setter would change them:
// kept for undo, the document modified, the results no longer valid where a
// record whose values need no calculation flags changed (a load case's
// section forces), and still valid where only results changed. The first
// record of a class takes its defaults column by column, the second copies
// them.
TEST_F(ResultRecordTest, RecordsPutBackToTheirDefaultsAreARecordedAndToldChange) {
  CVnRecord* forces[] = {Section(2)->FindLoadCaseRecord(m_loadCase),
                         Section(3)->FindLoadCaseRecord(m_loadCase)};
  CVnRecord* results[] = {Section(2)->FindCombinationRecord(m_combination),
                          Section(3)->FindCombinationRecord(m_combination)};
  for (CVnRecord* record : {forces[0], forces[1], results[0], results[1]}) ASSERT_NE(record, nullptr);
  Set(forces[0], {5.0f, 6.0f, 7.0f});
  Set(forces[1], {8.0f, 9.0f, 10.0f});
  Set(results[0], {1.0f, 2.0f, 3.0f});
  Set(results[1], {4.0f, 5.0f, 6.0f});
  // Flags are set and the modified mark is cleared first, so that each check below can only be met
  // by what Apply does.
  m_document.SetCalcFlags(0x06);
  m_document.SetModifiedFlag(FALSE);
  // One object serves both loops, so the second record of each class meets the defaults already
  // gathered from the first.
  CDefaultValues defaults;

  Act([&] {
    for (CVnRecord* record : results) defaults.Apply(record);
  });
  for (CVnRecord* record : results) EXPECT_EQ(Values(record, 3), (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(m_document.IsModified());
  EXPECT_EQ(m_document.GetCalcFlags(), 0x06u);

  Act([&] {
    for (CVnRecord* record : forces) defaults.Apply(record);
  });
  for (CVnRecord* record : forces) EXPECT_EQ(Values(record, 3), (std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(m_document.GetCalcFlags(), 0u);

  // Each Act is one undo step covering both of its records. The steps come back in reverse order:
  // first the forces, then the results.
  m_document.OnEditUndo();
  EXPECT_EQ(Values(forces[0], 3), (std::vector<float>{5.0f, 6.0f, 7.0f}));
  EXPECT_EQ(Values(forces[1], 3), (std::vector<float>{8.0f, 9.0f, 10.0f}));
  m_document.OnEditUndo();
  EXPECT_EQ(Values(results[0], 3), (std::vector<float>{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(Values(results[1], 3), (std::vector<float>{4.0f, 5.0f, 6.0f}));
}

// 4 x 10000 x 5.4e9 / 5000 = 4.32e10 on the diagonal and half of that beside it. The flexibility
// term is L / (3 E I), about 3.1e-11.
TEST_F(ResultRecordTest, StiffnessOfASpan) {
  // L = 5000, E = 10000, I = 5.4e9: K = [[4EI/L, 2EI/L], [2EI/L, 4EI/L]].
  CVnKStivhetRec stiffness;
  ASSERT_TRUE(stiffness.Build(5000, 5.4e9, 10000));
  const CVnMatrise& k = *stiffness.GetStiffness();
  EXPECT_NEAR(k(0, 0), 4.32e10, 4.32e10 * 1e-6);
  EXPECT_NEAR(k(0, 1), 2.16e10, 2.16e10 * 1e-6);
  EXPECT_NEAR(k(1, 0), 2.16e10, 2.16e10 * 1e-6);
  EXPECT_NEAR(k(1, 1), 4.32e10, 4.32e10 * 1e-6);
  EXPECT_NEAR((*stiffness.GetFlexibility())(0, 0), 5000 / (3 * 10000 * 5.4e9), 1e-16);
}

TEST_F(ResultRecordTest, ResultsLoseTheirCombinationWithIt) {
  CVnRecord* record = Node(1)->FindCombinationReaction(m_second);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetPointer(0), m_second);
  CTKapStavRec capacity;
  capacity.AttachToList(nullptr);
  // The answer has three values: 2 while no combination is set, 1 for an ultimate limit state
  // combination and 0 for another type. It is read from the combination at each call, so changing
  // the type changes it at once.
  EXPECT_EQ(capacity.IsUlsCombination(), 2);
  capacity.SetPointer(m_combination, 0);
  EXPECT_EQ(capacity.IsUlsCombination(), 1);
  m_combination->SetInt(1, 0);
  EXPECT_EQ(capacity.IsUlsCombination(), 0);
  // Drops the reference before the local record goes out of scope.
  capacity.SetPointer(nullptr, 0);
}

}  // namespace
