// The calculation of a cross-section document: a 48 x 198 sawn C24 member in
// climate class 2 (GammaM 1.3) checked for the user's section forces. The
// expected values are worked out here from the formulas of the timber
// checks (design strengths, column buckling, lateral-torsional buckling, the
// section checks), independently of the code under test.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoTestSupport.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "timber/checks/TreKapStavResult.h"

namespace {

using R = CTreKapStavResult;
using namespace pelmo_hand;

// Each test starts from a document that already has its material and section, and adds the member
// lengths and load cases itself. Without a SetMember call the lengths stay 0 with the checks on,
// and ZeroBucklingLengths relies on this.
class CalculationTest : public PelmoDocTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it supplies the document that the material and section
    // are written into.
    PelmoDocTest::SetUp();
    GiveMaterialAndSection();
  }
  // Sawn C24 in climate class 2, the section 48 x 198.
  void GiveMaterialAndSection() {
    SetMaterial(0, 2, 1);
    // The height comes first here, while ByHand takes the width first (48, 198). Swapping them
    // would calculate a lying section.
    SetSection(198, 48);
  }
};

void ExpectNear(float actual, double expected, const char* what) {
  // The tolerance is relative, 1e-4 of the expected value, so 14.54 may differ by about 0.0015.
  // The floor of 1e-6 keeps an expected 0 from demanding exact equality.
  EXPECT_NEAR(actual, expected, std::max(1e-6, std::fabs(expected) * 1e-4)) << what;
}

}  // namespace

TEST_F(CalculationTest, LoadCasesGiveTheUtilisationsOfTheHandCalculation) {
  struct Case {
    const char* name;
    float n, my, vz, lky, lkz, llt;
    // The rounded values the calculation by hand gives.
    double fc0d, ky, kz, klt, utncm, utnNy, utnNz, utnMy, utntm, utnv;
  };
  // A length of -1 switches that check off, so its factor stays 1. In the second row, N -20 on 48
  // x 198 gives 2.104 N/mm2; divided by kz 0.466 times fc0d 14.54 that is 0.311. The bending part,
  // 0.576 / 0.778 = 0.740, is then amplified and added to it, which gives 1.134.
  const Case cases[] = {
      {"compression and bending, buckling about y", -20, 3, 0, 3000, -1, -1,  //
       14.54, 0.674, 1, 1, 0.839, 0.215, 0.145, 0.576, 0, 0},
      {"with shear, buckling about z and lateral-torsional buckling", -20, 3, 5, 3000, 1000, 3000,  //
       14.54, 0.674, 0.466, 0.778, 1.134, 0.215, 0.311, 0.740, 0, 0.456},
      {"tension alone", 10, 0, 0, 3000, -1, -1,  //
       14.54, 1, 1, 1, 0, 0.109, 0.109, 0, 0.109, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh document for each row keeps the load cases from piling up, so Result(0) belongs to
    // this row. It comes with the default C14 material and no section, hence the second call of
    // GiveMaterialAndSection.
    NewDocument();
    GiveMaterialAndSection();
    SetMember(3000, c.lky, c.lkz, c.llt);
    AddCase(c.n, c.my, c.vz, 2);
    Calculate();
    EXPECT_EQ(dialogsShown, 1);
    const Hand hand = ByHand(48, 198, 0.9, c.n, c.my, c.vz, c.lky, c.lkz, c.llt);
    CTreKapStavResult* r = Result(0);
    ASSERT_NE(r, nullptr);
    ExpectNear(r->GetValue(R::kColFc0d), hand.fc0d, "fc0d");
    ExpectNear(r->GetValue(R::kColFmdy), hand.fmdy, "fmdy");
    ExpectNear(r->GetValue(R::kColCompressionBending), hand.utncm, "Utncm");
    ExpectNear(r->GetValue(R::kColTensionBending), hand.utntm, "Utntm");
    ExpectNear(r->GetValue(R::kColBendingMinusTension), hand.utntm2, "Utntm2");
    ExpectNear(r->GetValue(R::kColShear), hand.utnv, "Utnv");
    ExpectNear(r->GetValue(R::kColAxialY), hand.utnNy, "UtnNy");
    ExpectNear(r->GetValue(R::kColMomentY), hand.utnMy, "UtnMy");
    // ByHand computes ky and the slenderness only under compression. With tension they keep their
    // starting values of 1 and 0, which say nothing about the column curve.
    if (c.n < 0) {
      ExpectNear(r->GetValue(R::kColKy), hand.ky, "ky");
      ExpectNear(r->GetValue(R::kColLambdaY), hand.lambdaY, "lambda y");
      ExpectNear(r->GetValue(R::kColAxialZ), hand.utnNz, "UtnNz");
    }
    if (c.lkz > 0) ExpectNear(r->GetValue(R::kColKz), hand.kz, "kz");
    if (c.llt > 0) ExpectNear(r->GetValue(R::kColKlt), hand.klt, "kLT");
    // The hand calculation agrees with the rounded values.
    EXPECT_NEAR(hand.fc0d, c.fc0d, 0.005);
    // Half a unit of the third decimal is allowed, since the table's values are rounded to three
    // decimals; fc0d has two, hence its 0.005.
    EXPECT_NEAR(hand.utncm, c.utncm, 0.0005);
    EXPECT_NEAR(hand.utnMy, c.utnMy, 0.0005);
    EXPECT_NEAR(hand.utnv, c.utnv, 0.0005);
    EXPECT_NEAR(hand.utnNy, c.utnNy, 0.0005);
    if (c.n < 0) {
      EXPECT_NEAR(hand.ky, c.ky, 0.0005);
    }
    if (c.lkz > 0) {
      EXPECT_NEAR(hand.kz, c.kz, 0.0005);
    }
    if (c.llt > 0) {
      EXPECT_NEAR(hand.klt, c.klt, 0.0005);
    }
    if (c.n > 0) {
      EXPECT_NEAR(hand.utntm, c.utntm, 0.0005);
    }
    // A successful run makes the results valid; capacity exceeded is said once.
    EXPECT_TRUE(m_doc->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
    // Only the second row, at 1.134, passes 1 and expects the message. The third expects none
    // again, so the count must not carry over from the row before.
    EXPECT_EQ(m_sink->Count(22413), hand.utncm > 1 ? 1 : 0);
  }
}

TEST_F(CalculationTest, TwoRunsInARowBothSayTheCapacityIsExceeded) {
  // These are the lengths and forces of the second row above, with a utilisation of 1.134. The
  // second run has unchanged input and valid results, yet must report again.
  SetMember(3000, 3000, 1000, 3000);
  AddCase(-20, 3, 5, 2);
  Calculate();
  Calculate();
  EXPECT_EQ(m_sink->Count(22413), 2);
  // Exceeded capacity is a result like any other and does not make the results invalid.
  EXPECT_TRUE(Root()->CheckInput(CPelmoAnalVnRec::kCheckResults));
}

TEST_F(CalculationTest, ZeroBucklingLengthsStopTheCalculationWithoutNumbersThatAreNot) {
  // The new member: every length 0, every check on.
  AddCase(-20, 3, 0, 2);
  Calculate();
  EXPECT_EQ(m_sink->Count(22418), 1);
  EXPECT_FALSE(m_doc->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  EXPECT_FALSE(Root()->CheckInput(CPelmoAnalVnRec::kCheckResults));
  // A zero length gives zero slenderness, and the column curve as written in ByHand then subtracts
  // infinity from infinity under its root. The stored columns must not hold such a value, even
  // though the run was stopped.
  CVnRecordList* lists[] = {Root()->GetResultList(), Root()->GetSectionResultList()};
  for (CVnRecordList* list : lists) {
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->GetRecordCount(); ++i) {
      for (int column = 1; column <= 13; ++column) {
        const float value = list->GetRecordAt(i)->GetFloat(column);
        EXPECT_FALSE(std::isnan(value)) << "column " << column;
      }
    }
  }
}

TEST_F(CalculationTest, CancelInTheDialogLeavesResultsAndUndoAlone) {
  SetMember(3000, 3000, -1, -1);
  AddCase(-20, 3, 0, 2);
  Calculate();
  const float before = Result(0)->GetValue(R::kColCompressionBending);
  // The edit is wrapped in one action so that the undo list has something to lose; the assertion
  // on undoCount confirms it.
  ASSERT_TRUE(m_doc->GetUndoList()->BeginAction(27446));
  AddCase(-40, 3, 0, 2);
  m_doc->GetUndoList()->EndAction();
  const int undoCount = m_doc->GetUndoList()->GetUndoCount();
  ASSERT_GT(undoCount, 0);
  // The flags are read after the edit, so the comparison below shows what the cancelled run did
  // and not what the new load case did.
  const DWORD flags = m_doc->GetCalcFlags();
  Calculate(false);
  // The dialog must really have appeared; otherwise a run stopped earlier by the input checks
  // would pass as a cancelled one.
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(m_doc->GetCalcFlags(), flags);
  EXPECT_EQ(m_doc->GetUndoList()->GetUndoCount(), undoCount);
  EXPECT_FLOAT_EQ(Result(0)->GetValue(R::kColCompressionBending), before);
}
