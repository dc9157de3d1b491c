// Input the member check cannot use, as a document read from a file, a paste
// or a record's setter may bring it: the check refuses it before computing,
// with a message that says what is wrong, the member does not hold and no
// result is left that is not a finite number. A braced member (a lateral-
// torsional length of 0) is checked as the formulas give it. The records
// hold a material factor and the span and buckling lengths to their limits
// whoever sets them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "platform/base/StringTable.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using E = CTreStavVnElem;
using M = CTreMaterVnRec;
using R = CTreKapStavResult;
using S = CTreKapTverrResult;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A C24 beam 48 x 198 mm over 4 m, climate class 1, short-term load, with one
// ultimate combination: My = 3 kNm at one point and Vz = 3 kN at another. It
// holds (utilisation 0.788511 with lateral-torsional buckling over 4 m).
class MemberInputTest : public ::testing::Test {
 public:
  void SetUp() override {
    m_material = m_document.AddMaterial(M::kSawnTimber);
    m_material->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, M::kColStrengthClass);
    m_material->EditIntOrBool(0, VNCF_USER_TYPED, nullptr, M::kColClimateClass);
    m_geometry = m_document.AddSection(0.198f, 0.048f);
    m_member = m_document.AddMember(4000.0f, m_material, m_geometry);
    m_capacity = m_document.AddCapacity(m_member, m_document.AddCombination(0), 3);
    m_bending = m_document.AddPoint(m_member, 2000.0f, m_geometry);
    m_forces = m_document.AddForces(m_bending, m_capacity, 0, 0, 3, 0, 0);
    m_shear = m_document.AddPoint(m_member, 0.0f, m_geometry);
    m_document.AddForces(m_shear, m_capacity, 0, 0, 0, 3, 0);
  }

  // Gives the member and its points another section geometry.
  void UseGeometry(CTreGeomVnRec* geometry) {
    m_member->SetGeometry(geometry, FALSE);
    for (CPelmora* point : {m_bending, m_shear}) point->SetPointer(geometry, CVnTverrElem::kColGeometry);
  }
  C_Rekt_Tre_Profil* Profile() { return static_cast<C_Rekt_Tre_Profil*>(m_geometry->GetProfil()); }

  // Every number the check leaves for the combination, in the member's
  // result and at every point, is finite (not applicable is the largest
  // float, which is).
  void ExpectOnlyFiniteResults() {
    R* r = m_capacity->GetResult();
    ASSERT_NE(r, nullptr);
    for (int column = R::kColFmdy; column <= R::kColMomentZ; ++column) {
      if (column == R::kColLtAxis) continue;
      EXPECT_TRUE(std::isfinite(r->GetValue(column))) << "member column " << column;
    }
    for (CPelmora* point : {m_bending, m_shear}) {
      const S* s = point->FindResultOf(m_capacity);
      ASSERT_NE(s, nullptr);
      for (int column = S::kColSigmaN; column <= S::kColMomentZ; ++column) {
        EXPECT_TRUE(std::isfinite(s->GetValue(column))) << "section column " << column;
      }
    }
  }

  CAnsweringSink m_sink;
  CTimberTestDocument m_document;
  CTreMaterVnRec* m_material = nullptr;
  CTreGeomVnRec* m_geometry = nullptr;
  CTreStavVnElem* m_member = nullptr;
  CTreKapStavRec* m_capacity = nullptr;
  CPelmora* m_bending = nullptr;
  CPelmora* m_shear = nullptr;
  CTreKapTverrRec* m_forces = nullptr;
};

// --- Input the check refuses -------------------------------------------------------------------

struct BadTimberInput {
  const char* name;
  std::function<void(MemberInputTest&)> spoil;
  UINT message;
};

void PrintTo(const BadTimberInput& c, std::ostream* os) { *os << c.name; }

class BadTimberInputTest : public MemberInputTest, public ::testing::WithParamInterface<BadTimberInput> {};

const BadTimberInput kBadTimberInputs[] = {
    {"AxialForceThatIsNoNumber", [](MemberInputTest& t) { t.m_forces->SetForces(kNaN, 0, 3, 0, 0); }, 22420},
    {"MomentThatIsNoNumber", [](MemberInputTest& t) { t.m_forces->SetForces(0, 0, kNaN, 0, 0); }, 22420},
    {"ShearThatIsNoNumber", [](MemberInputTest& t) { t.m_forces->SetForces(0, 0, 3, kNaN, 0); }, 22420},
    {"InfiniteSideMomentAndShear",
     [](MemberInputTest& t) { t.m_forces->SetForces(0, -kInfinity, 3, 0, kInfinity); }, 22420},
    {"InfiniteHeight", [](MemberInputTest& t) { t.UseGeometry(t.m_document.AddSection(kInfinity, 0.048f)); },
     22424},
    {"ZeroWidth", [](MemberInputTest& t) { t.Profile()->SetFloat(0.0f, C_Rekt_Tre_Profil::kColWidth); },
     22424},
    {"NegativeHeight",
     [](MemberInputTest& t) { t.Profile()->SetFloat(-0.198f, C_Rekt_Tre_Profil::kColHeight); }, 22424},
    {"NoProfile", [](MemberInputTest& t) { t.UseGeometry(t.m_document.AddGeometry()); }, 22425},
    {"StrengthClassOutsideTheTable",
     [](MemberInputTest& t) { t.m_material->SetInt(9, M::kColStrengthClass); }, 22426},
    {"ClimateClassOutsideTheTable", [](MemberInputTest& t) { t.m_material->SetInt(3, M::kColClimateClass); },
     22427},
    {"MaterialFactorZero", [](MemberInputTest& t) { t.m_material->SetFloat(0.0f, M::kColGammaM); }, 22422},
    {"StrengthThatIsNoNumber", [](MemberInputTest& t) { t.m_material->SetFloat(kNaN, M::kColFmk); }, 22428},
    {"LoadDurationClassOutsideTheTable",
     [](MemberInputTest& t) { t.m_capacity->SetInt(5, CTreKapStavRec::kColLoadClass); }, 22421},
    {"NoMaterial",
     [](MemberInputTest& t) {
       t.m_document.Root()->GetMaterialList()->RemoveRecordAt(0, 0, nullptr);
       ASSERT_EQ(t.m_member->GetTreMaterial(), nullptr);
     },
     22423},
    {"NegativeBucklingLength", [](MemberInputTest& t) { t.m_member->SetFloat(-100.0f, E::kColLengthY); },
     22429},
    {"RatioThatIsNoNumber",
     [](MemberInputTest& t) { t.m_capacity->SetFloat(kNaN, CTreKapStavRec::kColLengthRatio); }, 22429},
};

TEST_P(BadTimberInputTest, IsRefusedWithItsOwnMessageAndLeavesNoNumberThatIsNotFinite) {
  // A sound check first, so that the refused one must clear its results.
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  ASSERT_TRUE(m_member->Holds());
  ASSERT_TRUE(m_sink.m_texts.empty());
  GetParam().spoil(*this);
  if (HasFatalFailure()) return;

  EXPECT_FALSE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_FALSE(m_member->Holds());
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{LoadString(GetParam().message)});
  ExpectOnlyFiniteResults();
  EXPECT_EQ(m_capacity->GetResult()->GetMaxUtilisation(), 0.0f);
  for (CPelmora* point : {m_bending, m_shear})
    EXPECT_EQ(point->FindResultOf(m_capacity)->GetValue(S::kColSigmaMy), 0.0f)
        << "no stress of the sound check";

  // Automatic sizing does not search larger sections for it, and adds no
  // message of its own.
  EXPECT_FALSE(m_member->CheckCapacity(nullptr, nullptr));
  EXPECT_FALSE(m_member->WasSectionIncreased());
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{LoadString(GetParam().message)});
  ExpectOnlyFiniteResults();
}

INSTANTIATE_TEST_SUITE_P(Values, BadTimberInputTest, ::testing::ValuesIn(kBadTimberInputs),
                         [](const ::testing::TestParamInfo<BadTimberInput>& info) {
                           return info.param.name;
                         });

// --- A braced member ---------------------------------------------------------------------------

TEST_F(MemberInputTest, ABracedBeamHoldsWithTheUtilisationOfTheBeamWithoutTheLateralCheck) {
  // Llt = 0 with the lateral-torsional check on: l = 0, lambda_m = 0, kLT =
  // 1.0. The bending utilisation is sigma / fmdy = (3 / (0.048 x 0.198^2 /
  // 6) / 1000) / (24 x 1.0 / 1.3) = 9.56535 / 18.4615 = 0.518123.
  m_member->SetFloat(0.0f, E::kColLengthLt);
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_TRUE(m_member->Holds());
  R* r = m_capacity->GetResult();
  EXPECT_EQ(r->GetLtAxis(), M::kAxisY) << "the check ran";
  EXPECT_EQ(r->GetValue(R::kColKlt), 1.0f);
  EXPECT_EQ(r->GetValue(R::kColLambdaLt), 0.0f);
  const float braced = r->GetMaxUtilisation();
  EXPECT_NEAR(braced, 0.518123f, 1e-5f);

  m_member->SetInt(FALSE, E::kColCheckLt);
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_EQ(r->GetLtAxis(), 0);
  EXPECT_EQ(r->GetMaxUtilisation(), braced);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(MemberInputTest, ABracedBeamLoadedAboveTheShearCentreBucklesOverFourTimesTheLoadHeight) {
  // zg = 500 mm: l = 4 x 500 = 2000 mm; lambda_m = sqrt(1.3 x 0.198 x 24 x
  // 2000 / (1000 x 0.048^2 x 7400)) = 0.851271; kLT = 1.56 - 0.75 x 0.851271
  // = 0.921547; utilisation 0.518123 / 0.921547 = 0.562232.
  m_member->SetFloat(0.0f, E::kColLengthLt);
  m_capacity->SetFloat(500.0f, CTreKapStavRec::kColLoadHeight);
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_TRUE(m_member->Holds());
  R* r = m_capacity->GetResult();
  EXPECT_NEAR(r->GetValue(R::kColLambdaLt), 0.851271f, 2e-6f);
  EXPECT_NEAR(r->GetValue(R::kColKlt), 0.921547f, 2e-6f);
  EXPECT_NEAR(r->GetMaxUtilisation(), 0.562232f, 1e-5f);
  // The same length given as Llt with the load at the shear centre.
  m_member->SetFloat(2000.0f, E::kColLengthLt);
  m_capacity->SetFloat(0.0f, CTreKapStavRec::kColLoadHeight);
  ASSERT_TRUE(m_member->CheckAllCombinations(nullptr, nullptr));
  EXPECT_NEAR(r->GetMaxUtilisation(), 0.562232f, 1e-5f);
}

// --- Values the records hold to their limits ---------------------------------------------------

struct LimitedValue {
  const char* name;
  std::function<CVnRecord*(MemberInputTest&)> record;
  int column;
  float refused;
  float accepted;
  const char* limits;  // the limits message
};

void PrintTo(const LimitedValue& c, std::ostream* os) { *os << c.name; }

class LimitedValueTest : public MemberInputTest, public ::testing::WithParamInterface<LimitedValue> {
 protected:
  CNorwegianNumbers m_numbers;
};

CVnRecord* MaterialOf(MemberInputTest& t) { return t.m_material; }
CVnRecord* MemberOf(MemberInputTest& t) { return t.m_member; }

const LimitedValue kLimitedValues[] = {
    {"MaterialFactorZero", MaterialOf, M::kColGammaM, 0.0f, 1.25f,
     "Grensene for gyldige verdier er 0,90 og 2,00."},
    {"NegativeMaterialFactor", MaterialOf, M::kColGammaM, -1.3f, 1.3f,
     "Grensene for gyldige verdier er 0,90 og 2,00."},
    {"SecondMaterialFactorZero", MaterialOf, M::kColGamma2, 0.0f, 1.0f,
     "Grensene for gyldige verdier er 1,00 og 1,00."},
    {"NegativeSpan", MemberOf, E::kColLength, -4000.0f, 5000.0f,
     "Grensene for gyldige verdier er 0 og 100000."},
    {"NegativeBucklingLengthAboutY", MemberOf, E::kColLengthY, -5.0f, 3000.0f,
     "Grensene for gyldige verdier er 0 og 100000."},
    {"NegativeBucklingLengthAboutZ", MemberOf, E::kColLengthZ, -5.0f, 0.0f,
     "Grensene for gyldige verdier er 0 og 100000."},
    {"NegativeLateralTorsionalLength", MemberOf, E::kColLengthLt, -1.0f, 2500.0f,
     "Grensene for gyldige verdier er 0 og 100000."},
};

TEST_P(LimitedValueTest, IsRefusedWithTheLimitsMessageWhetherTypedOrPasted) {
  const LimitedValue& c = GetParam();
  CVnRecord* record = c.record(*this);
  const float before = record->GetFloat(c.column);
  for (DWORD flags : {VNCF_USER_TYPED, CVnSpreadInfo::kStreamLastFlags, VNCF_USER_EDIT}) {
    m_sink.m_texts.clear();
    EXPECT_FALSE(record->EditFloat(c.refused, flags, nullptr, c.column)) << flags;
    EXPECT_EQ(record->GetFloat(c.column), before);
    EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{c.limits}) << flags;
  }
  m_sink.m_texts.clear();
  EXPECT_TRUE(record->EditFloat(c.accepted, CVnSpreadInfo::kStreamLastFlags, nullptr, c.column));
  EXPECT_EQ(record->GetFloat(c.column), c.accepted);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Values, LimitedValueTest, ::testing::ValuesIn(kLimitedValues),
                         [](const ::testing::TestParamInfo<LimitedValue>& info) { return info.param.name; });

}  // namespace
