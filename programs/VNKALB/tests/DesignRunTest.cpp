// The design run of the timber beam, checked against hand calculations
// from the formulas of the timber checks: a glulam beam GL32h 115 x 450 of
// two spans of 6000 mm under a uniform load, climate class 1, one
// short-term (class C) ultimate combination with factors 1.0 / 1.0.
//
//   support moment qL^2/8, support shear 5qL/8, end shear 3qL/8;
//   fmdy = fmk kmod kh / gammaM with kh = (600 / h)^0.1, fvd = fvk kmod / gammaM;
//   Utncm = (M / Wy) / fmdy (without lateral buckling), / kLT with it;
//   Utnv = 1.5 V / (b h) / fvd;
//   lambda = sqrt(1.3 h fmk Llt / (b^2 E0k)), kLT = 1.56 - 0.75 lambda.

#include <gtest/gtest.h>

#include <cmath>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TKombKalbSnittRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

using Result = CTreKapTverrResult;
using Member = CTreKapStavResult;

constexpr const char* kGlulamTable = "//OPS/NOR/TIM/R/GLUE";
constexpr int kGl32h = 4;
constexpr int kClimate1 = 0;
constexpr int kClassC = 3;

// GL32h and the section.
constexpr double kFmk = 32.0, kFvk = 3.8, kE0k = 11100.0, kGammaM = 1.25;
constexpr double kB = 115.0, kH = 450.0, kL = 6000.0;

double Fmdy(double h) { return kFmk * 1.0 * std::pow(600.0 / h, 0.1) / kGammaM; }
double Fvd() { return kFvk * 1.0 / kGammaM; }
double Wy(double h) { return kB * h * h / 6.0; }
double BendingUtilisation(double mKnm, double h) { return mKnm * 1e6 / Wy(h) / Fmdy(h); }
double ShearUtilisation(double vKn, double h) { return 1.5 * vKn * 1e3 / (kB * h) / Fvd(); }
double Lambda(double h, double llt) {
  return std::sqrt(1.3 * (h / 1000.0) * kFmk * llt / (1000.0 * std::pow(kB / 1000.0, 2) * kE0k));
}
double KLt(double lambda) {
  return lambda <= 0.75 ? 1.0 : lambda < 1.4 ? 1.56 - 0.75 * lambda : 1.0 / (lambda * lambda);
}

class DesignRunTest : public KalbroFixture {
 protected:
  void Build(double q, const std::vector<float>& heights = {450.0f}) {
    SetMaterial(CTreMaterVnRec::kGlulam, kGl32h, kClimate1, static_cast<float>(kGammaM));
    C_Rekt_Tre_Profil* first = nullptr;
    for (float h : heights) {
      C_Rekt_Tre_Profil* profile = AddProfil(kGlulamTable, static_cast<float>(kB), h);
      if (!first) first = profile;
    }
    m_section = AddSection(30, first);
    ASSERT_NE(m_section, nullptr);
    MakeBeam({kL, kL}, m_section);
    m_case = AddUniformCase(kClassC, q);
    m_combination = AddCombination(0, m_case, 1.0, 1.0);
  }
  DWORD Run(BOOL design = TRUE, BOOL sizing = FALSE) {
    Calculation()->SetBool(design, CKalbrBerRec::kColDesign);
    Calculation()->SetBool(sizing, CKalbrBerRec::kColSizing);
    Calculation()->SetBool(FALSE, CKalbrBerRec::kColDeflections);
    const DWORD result = Calculation()->Run();
    m_document.SetCalcFlags(result);
    return result;
  }
  std::string SectionName() { return Span(0)->GetTreGeometry()->GetString(CTGeomVnRec::kColName); }

  CTreGeomKBRec* m_section = nullptr;
  CLastKBRec* m_case = nullptr;
  CKombKalbrRec* m_combination = nullptr;
};

TEST_F(DesignRunTest, DesignForcesAtTheMiddleSupportAreTheContinuousBeamsAndTurnWithTheSection) {
  Build(10.0);
  SetLateralCheck(FALSE);
  ASSERT_EQ(Run(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  CTreKapTverrRec* forces = ForcesAt(0, kL);
  ASSERT_NE(forces, nullptr);
  EXPECT_TRUE(Near(std::fabs(forces->GetMy()), 10.0 * 6.0 * 6.0 / 8.0));  // qL^2/8
  EXPECT_TRUE(Near(std::fabs(forces->GetVz()), 5.0 * 10.0 * 6.0 / 8.0));  // 5qL/8
  EXPECT_EQ(forces->GetMz(), 0.0f);
  EXPECT_EQ(forces->GetVy(), 0.0f);
  EXPECT_EQ(forces->GetCombination(), m_combination);
  EXPECT_EQ(forces->GetMemberCapacity(), Span(0)->FindCapacityRecord(m_combination));
  EXPECT_EQ(Span(0)->FindCapacityRecord(m_combination)->GetLoadClass(), kClassC);
  const float m = forces->GetMy(), v = forces->GetVz();
  // The combination's section forces are the timber records: with equal
  // factors the whole moment always acts and no class column takes any.
  double x = 0.0;
  CVnRecord* combined = PointAt(0, kL)->GetResult(x, m_combination, -1);
  ASSERT_NE(dynamic_cast<CTKombKalbSnittRec*>(combined), nullptr);
  EXPECT_TRUE(Near(std::fabs(combined->GetFloat(13)), 45.0));
  EXPECT_TRUE(Near(combined->GetFloat(13), combined->GetFloat(1)));
  EXPECT_TRUE(Near(combined->GetFloat(13), combined->GetFloat(4)));
  for (int column : {3, 6, 9, 12, 15, 16, 17, 18}) EXPECT_EQ(combined->GetFloat(column), 0.0f) << column;

  // Rotations 1-3 place M and V as the rotation table says.
  struct Case {
    int rotation;
    int momentColumn;
    float momentSign;
    int shearColumn;
    float shearSign;
  };
  const Case cases[] = {{1, CTreKapTverrRec::kColMz, 1.0f, CTreKapTverrRec::kColVy, -1.0f},
                        {2, CTreKapTverrRec::kColMy, -1.0f, CTreKapTverrRec::kColVz, -1.0f},
                        {3, CTreKapTverrRec::kColMz, -1.0f, CTreKapTverrRec::kColVy, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    Act([&] { m_section->EditIntOrBool(c.rotation, VNCF_USER_EDIT, nullptr, CTreGeomKBRec::kColRotation); });
    ASSERT_TRUE(Root()->BuildDesignSectionForces(nullptr, 0));
    forces = ForcesAt(0, kL);
    EXPECT_EQ(PointAt(0, kL)->GetChildList(CVnTverrElem::kCapacity)->GetRecordCount(), 1);
    EXPECT_FLOAT_EQ(forces->GetFloat(c.momentColumn), c.momentSign * m);
    EXPECT_FLOAT_EQ(forces->GetFloat(c.shearColumn), c.shearSign * v);
  }
}

TEST_F(DesignRunTest, UtilisationsWithoutLateralBucklingMatchTheHandCalculation) {
  Build(10.0);
  SetLateralCheck(FALSE);
  ASSERT_EQ(Run(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  Member* member = MemberResult(0);
  ASSERT_NE(member, nullptr);
  EXPECT_TRUE(Near(member->GetFloat(Member::kColFmdy), Fmdy(kH)));  // 26.347
  EXPECT_TRUE(Near(member->GetFloat(Member::kColFvd), Fvd()));      // 3.04
  Result* support = SectionResultAt(0, kL);
  ASSERT_NE(support, nullptr);
  const double utncm = BendingUtilisation(45.0, kH);  // 0.44006
  EXPECT_EQ(support->GetFloat(Result::kColTensionBending), 0.0f);
  EXPECT_TRUE(Near(support->GetFloat(Result::kColBendingMinusTension), utncm));
  EXPECT_TRUE(Near(support->GetFloat(Result::kColCompressionBending), utncm));
  EXPECT_TRUE(Near(support->GetFloat(Result::kColShear), ShearUtilisation(37.5, kH)));  // 0.35755
  EXPECT_TRUE(
      Near(SectionResultAt(0, 0.0)->GetFloat(Result::kColShear), ShearUtilisation(22.5, kH)));  // 0.21453
  EXPECT_TRUE(Near(SectionResultAt(1, kL)->GetFloat(Result::kColShear), ShearUtilisation(22.5, kH)));
}

TEST_F(DesignRunTest, LateralBucklingReducesTheBendingCapacityAndTheMaximaAreGathered) {
  Build(10.0);
  SetLateralCheck(TRUE, static_cast<float>(kL));
  ASSERT_EQ(Run(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  const double lambda = Lambda(kH, kL);  // 0.87472
  const double klt = KLt(lambda);        // 0.90396
  Member* member = MemberResult(0);
  EXPECT_TRUE(Near(member->GetFloat(Member::kColLambdaLt), lambda));
  EXPECT_TRUE(Near(member->GetFloat(Member::kColKlt), klt));
  const double utncm = BendingUtilisation(45.0, kH) / klt;  // 0.48681
  Result* support = SectionResultAt(0, kL);
  EXPECT_TRUE(Near(support->GetFloat(Result::kColBendingMinusTension), utncm));
  EXPECT_TRUE(Near(support->GetFloat(Result::kColCompressionBending), utncm));

  // List 1313 holds the bar's largest values, list 1314 the point's.
  for (int span = 0; span < 2; ++span) {
    SCOPED_TRACE(span);
    Member* maxima = MemberMaxima(span);
    ASSERT_NE(maxima, nullptr);
    EXPECT_TRUE(Near(maxima->GetFloat(Member::kColCompressionBending), utncm));
    EXPECT_TRUE(Near(maxima->GetFloat(Member::kColShear), ShearUtilisation(37.5, kH)));
    EXPECT_EQ(maxima->GetFloat(Member::kColTensionBending), 0.0f);
  }
  Result* pointMaxima = SectionMaximaAt(0, kL);
  ASSERT_NE(pointMaxima, nullptr);
  EXPECT_TRUE(Near(pointMaxima->GetFloat(Result::kColCompressionBending), utncm));
  EXPECT_TRUE(Near(pointMaxima->GetFloat(Result::kColShear), ShearUtilisation(37.5, kH)));
  EXPECT_TRUE(Near(SectionMaximaAt(0, 0.0)->GetFloat(Result::kColShear), ShearUtilisation(22.5, kH)));
}

// Sizing moves the shared section through the table (270 to 495 in steps
// of 45) to the first height that holds for both spans: at 15 kN/m the
// support moment is 67.5 kNm; 360 gives 1.036, 405 gives 0.860.
TEST_F(DesignRunTest, SizingMovesToTheFirstSectionThatHoldsAndSolvesTheStaticsAgain) {
  Build(15.0, {270.0f, 315.0f, 360.0f, 405.0f, 450.0f, 495.0f});
  SetLateralCheck(TRUE, static_cast<float>(kL));
  EXPECT_GT(BendingUtilisation(67.5, 360.0) / KLt(Lambda(360.0, kL)), 1.0);
  EXPECT_TRUE(Near(BendingUtilisation(67.5, 360.0) / KLt(Lambda(360.0, kL)), 1.036, 1e-3));
  const double at405 = BendingUtilisation(67.5, 405.0) / KLt(Lambda(405.0, kL));
  EXPECT_TRUE(Near(at405, 0.860, 1e-3));

  ASSERT_EQ(Run(TRUE, TRUE), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  EXPECT_EQ(SectionName(), "115x405");
  EXPECT_EQ(Span(1)->GetTreGeometry(), Span(0)->GetTreGeometry());
  EXPECT_TRUE(Near(m_section->GetFloat(CTGeomVnRec::kColInertia), kB * std::pow(405.0, 3) / 12.0));
  EXPECT_TRUE(Near(MemberMaxima(0)->GetFloat(Member::kColCompressionBending), at405));
  EXPECT_TRUE(Near(MemberMaxima(1)->GetFloat(Member::kColCompressionBending), at405));
  EXPECT_TRUE(m_sink.m_texts.empty());
}

// With the load on the first span only, the support moment depends on the
// spans' stiffnesses: M = qL^2 / (8 (1 + I0 / I1)). A repeat pass after
// sizing solves the statics even when the statics are switched off, so the
// design forces are those of the new section.
TEST_F(DesignRunTest, ARepeatPassAfterSizingSolvesTheStaticsEvenWhenTheyAreOff) {
  Build(0.0, {270.0f, 315.0f, 360.0f, 405.0f, 450.0f, 495.0f});
  CTreGeomKBRec* stiff = AddSection(30, AddProfil("//OPS/NOR/TIM/R/GLUEM", static_cast<float>(kB), 900.0f));
  Act([&] { Span(1)->SetGeometry(stiff, FALSE); });
  CLastKBRec* firstSpan = AddUniformCase(kClassC, 0.0);
  CVnRecordList* loads = firstSpan->GetLoads();
  Act([&] {
    loads->GetRecordAt(0)->SetFloat(15.0f, CEnkLastVnRec::kColIntensity1);
    loads->RemoveRecordAt(1, 0, nullptr);
  });
  Act([&] { m_combination->GetRows()->GetRecordAt(0)->SetPointer(firstSpan, CEnkKombVnRec::kColLoadCase); });
  SetLateralCheck(TRUE, static_cast<float>(kL));
  auto supportMoment = [](double h0) {
    const double i0 = std::pow(h0, 3), i1 = std::pow(900.0, 3);  // the width is the same
    return 15.0 * 36.0 / (8.0 * (1.0 + i0 / i1));
  };
  ASSERT_EQ(Run(FALSE), BeamCalcFlags::kStaticsDone);
  Calculation()->SetBool(FALSE, CKalbrBerRec::kColStatics);
  ASSERT_EQ(Run(TRUE, TRUE), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  const std::string name = SectionName();
  ASSERT_NE(name, "115x270");
  const double h0 = std::stod(name.substr(4));
  EXPECT_TRUE(Near(std::fabs(ForcesAt(0, kL)->GetMy()), supportMoment(h0), 1e-3));
  EXPECT_FALSE(Near(supportMoment(h0), supportMoment(270.0), 1e-2));
}

// The standard table, opened first, holds the user's first section as well,
// followed by a far larger one. Sizing walks the user's table, where the
// section was chosen: 115 x 405 holds (see above), where the standard table
// would have given 115 x 900.
TEST_F(DesignRunTest, SizingStaysInTheTableTheSectionWasChosenFrom) {
  CTableTestDocument standard(FALSE);
  standard.SetKind(0);
  standard.AddProfil("//STD/NOR/TIM/R/GLUE", "115x270", 0.270f, 0.115f);
  standard.AddProfil("//STD/NOR/TIM/R/GLUE", "115x900", 0.900f, 0.115f);
  Build(15.0, {270.0f, 315.0f, 360.0f, 405.0f, 450.0f, 495.0f});
  m_open.m_tables = {standard.Root(), m_table.Root()};
  SetLateralCheck(TRUE, static_cast<float>(kL));
  ASSERT_TRUE(m_section->GetProfil()->IsEqualProfil(standard.Root()->GetFirstProfil(-1)));

  ASSERT_EQ(Run(TRUE, TRUE), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  EXPECT_EQ(SectionName(), "115x405");
  EXPECT_EQ(m_section->FindTableProfil()->GetTable(), m_table.Root()->FindTableListByPath(kGlulamTable));
  EXPECT_EQ(m_section->GetProfilTableIndex(), 3);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(DesignRunTest, SizingWithoutASectionThatHoldsKeepsTheLastAndSaysSoOnce) {
  Build(40.0, {270.0f, 315.0f, 360.0f, 405.0f, 450.0f, 495.0f});
  SetLateralCheck(TRUE, static_cast<float>(kL));
  Run(TRUE, TRUE);
  EXPECT_EQ(SectionName(), "115x495");
  EXPECT_EQ(Count(22414), 1);
}

}  // namespace
