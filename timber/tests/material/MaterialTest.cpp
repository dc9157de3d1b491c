// Timber materials as the checks and the user meet them: a new record's
// factors, the older files' split material factor, design strengths and
// moduli by hand, depth factors, the column buckling factor, the statics'
// modulus following its sources, a change of timber type, refused classes,
// the offered factors within the declared limits, and the table check.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterKonstrRec.h"
#include "timber/material/TreMaterLimtreRec.h"
#include "timber/material/TreMaterNordicRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {


using M = CTreMaterVnRec;

class MaterialTest : public ::testing::Test {
 protected:
  // A material of the type, class and climate class (indexes), picked as a
  // user would.
  CTreMaterVnRec* Material(int type, int strengthClass, int climate) {
    CTreMaterVnRec* material = m_document.AddMaterial(type);
    EXPECT_TRUE(material->EditIntOrBool(strengthClass, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
    EXPECT_TRUE(material->EditIntOrBool(climate, VNCF_USER_TYPED, nullptr, M::kColClimateClass));
    return material;
  }

  CAnsweringSink m_sink;
  CTimberTestDocument m_document;
};

TEST_F(MaterialTest, NewRecordsTakeTheirKindsFactorsAndClassValues) {
  CTreMaterVnRec* sawn = Material(M::kSawnTimber, 2, 0);
  EXPECT_TRUE(sawn->IsKindOf(RUNTIME_CLASS(CTreMaterKonstrRec)));
  EXPECT_EQ(sawn->GetFloat(M::kColGammaM), 1.3f);
  EXPECT_EQ(sawn->GetFloat(M::kColGamma2), 1.0f);
  EXPECT_EQ(sawn->GetFloat(M::kColKls), 1.0f);
  EXPECT_EQ(sawn->GetFloat(M::kColFmk), 24.0f);
  EXPECT_EQ(sawn->GetFloat(M::kColE0), 11000.0f);
  EXPECT_EQ(sawn->GetFloat(M::kColRhoMean), 420.0f);
  EXPECT_FLOAT_EQ(sawn->GetFloat(M::kColEModulus), 11000.0f / 1.2f);  // climate class 1, class B

  CTreMaterVnRec* glulam = m_document.AddMaterial(M::kGlulam);
  EXPECT_TRUE(glulam->IsKindOf(RUNTIME_CLASS(CTreMaterLimtreRec)));
  EXPECT_EQ(glulam->GetInt(M::kColTimberType), M::kGlulam);
  EXPECT_EQ(glulam->GetFloat(M::kColGammaM), 1.25f);
  EXPECT_EQ(glulam->GetFloat(M::kColFmk), 28.0f) << "class GL28c";

  CTreMaterVnRec* nordic = Material(M::kNordicTimber, 3, 0);
  EXPECT_EQ(nordic->GetInt(M::kColTimberType), M::kNordicTimber);
  EXPECT_EQ(nordic->GetFloat(M::kColFc0k), 27.0f);
  EXPECT_EQ(nordic->GetFloat(M::kColFmk), 30.0f);
  EXPECT_EQ(nordic->GetFloat(M::kColFc90k), 5.7f);
}

TEST_F(MaterialTest, OlderFilesJoinTheTwoMaterialFactorsOnce) {
  CTreMaterVnRec* material = Material(M::kSawnTimber, 0, 0);
  material->SetFloat(1.25f, M::kColGammaM);
  material->SetFloat(1.2f, M::kColGamma2);
  m_document.SetFormatVersion(621);
  material->OnAttached(TRUE);  // the pass after the file's values were read
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColGammaM), 1.5f);
  EXPECT_EQ(material->GetFloat(M::kColGamma2), 1.0f);
  material->OnAttached(TRUE);
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColGammaM), 1.5f) << "joined once only";

  material->SetFloat(1.25f, M::kColGammaM);
  material->SetFloat(1.2f, M::kColGamma2);
  m_document.SetFormatVersion(622);
  material->OnAttached(TRUE);
  EXPECT_EQ(material->GetFloat(M::kColGammaM), 1.25f);
  EXPECT_EQ(material->GetFloat(M::kColGamma2), 1.2f);
  EXPECT_FLOAT_EQ(material->GetMaterialFactor(), 1.5f);
}

TEST_F(MaterialTest, DesignStrengthsAndModuliByHand) {
  // f_d = f_k x kls x kmod x k_h / gammaM; E_d = E / divisor.
  CTreMaterVnRec* c24 = Material(M::kSawnTimber, 2, 0);
  // fmd, class C (kmod 1.0), no depth factor: 24 / 1.3.
  EXPECT_NEAR(c24->GetDesignStrength(M::kColFmk, M::kLoadShortTerm, nullptr, FALSE, FALSE), 24.0 / 1.3, 1e-4);
  // fvd in climate class 3, class P (kmod 0.6), kls 1.1: 2.5 x 1.1 x 0.6 / 1.3.
  ASSERT_TRUE(c24->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, M::kColClimateClass));
  ASSERT_TRUE(c24->EditFloat(1.1f, VNCF_USER_TYPED, nullptr, M::kColKls));
  EXPECT_NEAR(c24->GetDesignStrength(M::kColFvk, M::kLoadPermanent, nullptr, FALSE, FALSE), 1.26923, 1e-4);
  // E0d of class P in climate class 3: 11000 / 3.5; E0k of class I: 7400 / 1.0.
  EXPECT_NEAR(c24->GetDeformationModulus(M::kColE0, M::kLoadPermanent, nullptr), 11000.0 / 3.5, 1e-2);
  EXPECT_EQ(c24->GetDeformationModulus(M::kColE0k, M::kLoadInstantaneous, nullptr), 7400.0f);
  // Not a modulus, not a strength.
  EXPECT_EQ(c24->GetDeformationModulus(M::kColFmk, M::kLoadPermanent, nullptr), 0.0f);
  EXPECT_EQ(c24->GetDesignStrength(M::kColE0, M::kLoadPermanent, nullptr, FALSE, FALSE), 0.0f);
  EXPECT_EQ(c24->GetDesignStrength(M::kColRhok, M::kLoadPermanent, nullptr, FALSE, FALSE), 0.0f);

  // C30 in climate class 2, class P: E0 12000 / 2.0.
  CTreMaterVnRec* c30 = Material(M::kSawnTimber, 3, 1);
  EXPECT_EQ(c30->GetDeformationModulus(M::kColE0, M::kLoadPermanent, nullptr), 6000.0f);
  // Glulam GL28c in climate class 3, class A: E0k 10200 / 3.0, fc0d 24 x 0.65 / 1.25.
  CTreMaterVnRec* gl = Material(M::kGlulam, 0, 2);
  EXPECT_NEAR(gl->GetDeformationModulus(M::kColE0k, M::kLoadLongTerm, nullptr), 3400.0, 1e-2);
  EXPECT_NEAR(gl->GetDesignStrength(M::kColFc0k, M::kLoadLongTerm, nullptr, FALSE, FALSE), 12.48, 1e-4);
}

TEST_F(MaterialTest, DepthFactorsOfSawnTimberAndGlulam) {
  CTreMaterVnRec* c24 = Material(M::kSawnTimber, 2, 1);
  // 45 mm high: (150 / 45)^0.2 = 1.27226; fmd of class B (kmod 0.9).
  CTreGeomVnRec* low = m_document.AddSection(0.045f, 0.200f);
  EXPECT_NEAR(c24->GetDepthFactorH(low), 1.27226, 1e-4);
  EXPECT_NEAR(c24->GetDesignStrength(M::kColFmk, M::kLoadMediumTerm, low, TRUE, FALSE), 21.13908, 1e-3);
  // The width of 200 mm gives no factor.
  EXPECT_EQ(c24->GetDepthFactorB(low), 1.0f);
  // 30 mm counts as 40 mm, (150 / 40)^0.2 = 1.3026, capped at 1.3.
  CTreGeomVnRec* thin = m_document.AddSection(0.030f, 0.030f);
  EXPECT_EQ(c24->GetDepthFactorH(thin), 1.3f);
  EXPECT_EQ(c24->GetDepthFactorB(thin), 1.3f);
  // No section at all: taken as 40 mm.
  EXPECT_EQ(c24->GetDepthFactorH(nullptr), 1.3f);

  // ft0d of 48 x 198: the smaller factor, the height's 1.0 (the width's is
  // (150 / 48)^0.2 = 1.2559); with either flag.
  CTreGeomVnRec* plank = m_document.AddSection(0.198f, 0.048f);
  EXPECT_NEAR(c24->GetDepthFactorB(plank), 1.25594, 1e-4);
  const double ft0d = 14.0 * 0.9 / 1.3;
  EXPECT_NEAR(c24->GetDesignStrength(M::kColFt0k, M::kLoadMediumTerm, plank, TRUE, FALSE), ft0d, 1e-4);
  EXPECT_NEAR(c24->GetDesignStrength(M::kColFt0k, M::kLoadMediumTerm, plank, FALSE, TRUE), ft0d, 1e-4);
  // fmdz of the same plank takes the width's factor.
  EXPECT_NEAR(c24->GetDesignStrength(M::kColFmk, M::kLoadMediumTerm, plank, FALSE, TRUE),
              24.0 * 0.9 * 1.25594 / 1.3, 1e-3);

  // Glulam: (600 / d)^0.1, at most 1.1. GL32h, 300 mm: 1.07177; fmd of class
  // C in climate class 1: 32 x 1.07177 / 1.25.
  CTreMaterVnRec* gl = Material(M::kGlulam, 4, 0);
  CTreGeomVnRec* beam = m_document.AddSection(0.300f, 0.100f);
  EXPECT_NEAR(gl->GetDepthFactorH(beam), 1.07177, 1e-4);
  EXPECT_NEAR(gl->GetDesignStrength(M::kColFmk, M::kLoadShortTerm, beam, TRUE, FALSE), 27.4374, 1e-3);
  EXPECT_EQ(gl->GetDepthFactorB(beam), 1.1f) << "(600 / 100)^0.1 = 1.196, capped";
  EXPECT_EQ(gl->GetLoadSharingFactor(), 1.0f);
}

TEST_F(MaterialTest, ColumnBucklingFactorByHand) {
  // K = pi^2 E0k / (lambda^2 fc0k); A = 1 + 20 beta;
  // B = 1 + K (1 + beta A lambda fc0k / fmk) / A; kc = A/2 (B - sqrt(B^2 - 4K/A)).
  CTreMaterVnRec* c24 = Material(M::kSawnTimber, 2, 0);
  EXPECT_EQ(c24->GetImperfection(), 0.006f);
  float kc = 0.0f;
  float k = 0.0f;
  c24->GetBucklingFactor(100.0f, kc, k);
  EXPECT_NEAR(kc, 0.279713, 1e-5);
  EXPECT_NEAR(k, 0.347786, 1e-5);
  c24->GetBucklingFactor(50.0f, kc, k);
  EXPECT_NEAR(kc, 0.702625, 1e-5);
  EXPECT_NEAR(k, 1.391144, 1e-5);
  // Small slenderness: kc is 1.0 and K is still given.
  c24->GetBucklingFactor(10.0f, kc, k);
  EXPECT_EQ(kc, 1.0f);
  EXPECT_NEAR(k, 34.77861, 1e-3);
  // Glulam GL32h, beta 0.004, lambda 80.
  CTreMaterVnRec* gl = Material(M::kGlulam, 4, 0);
  EXPECT_EQ(gl->GetImperfection(), 0.004f);
  gl->GetBucklingFactor(80.0f, kc, k);
  EXPECT_NEAR(kc, 0.455448, 1e-5);
  EXPECT_NEAR(k, 0.590262, 1e-5);
  // Very small and zero slenderness stay well defined.
  c24->GetBucklingFactor(1e-6f, kc, k);
  EXPECT_EQ(kc, 1.0f);
  EXPECT_GT(k, 1e10f);
  c24->GetBucklingFactor(0.0f, kc, k);
  EXPECT_EQ(kc, 1.0f);
  EXPECT_EQ(k, M::kNotApplicable);
}

TEST_F(MaterialTest, StaticsModulusAndDensityFollowTheirSources) {
  CTreMaterVnRec* c24 = Material(M::kSawnTimber, 2, 0);
  EXPECT_FLOAT_EQ(c24->GetFloat(M::kColEModulus), 11000.0f / 1.2f);
  ASSERT_TRUE(c24->EditIntOrBool(1, VNCF_USER_TYPED, nullptr, M::kColClimateClass));
  EXPECT_FLOAT_EQ(c24->GetFloat(M::kColEModulus), 11000.0f / 1.3f);
  ASSERT_TRUE(c24->EditFloat(10400.0f, VNCF_USER_TYPED, nullptr, M::kColE0));
  EXPECT_FLOAT_EQ(c24->GetFloat(M::kColEModulus), 8000.0f);
  ASSERT_TRUE(c24->EditFloat(333.0f, VNCF_USER_TYPED, nullptr, M::kColRhok));
  EXPECT_EQ(c24->GetFloat(M::kColDensity), 333.0f);
  // An edited strength stays until another class is picked.
  ASSERT_TRUE(c24->EditFloat(25.0f, VNCF_USER_TYPED, nullptr, M::kColFmk));
  EXPECT_EQ(c24->GetFloat(M::kColFmk), 25.0f);
  ASSERT_TRUE(c24->EditIntOrBool(3, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  EXPECT_EQ(c24->GetFloat(M::kColFmk), 30.0f);
  EXPECT_FLOAT_EQ(c24->GetFloat(M::kColEModulus), 12000.0f / 1.3f);
  EXPECT_EQ(c24->GetFloat(M::kColDensity), 380.0f);

  // Undo takes the modulus back with the climate class.
  InOneAction(m_document, [&] { c24->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, M::kColClimateClass); });
  EXPECT_FLOAT_EQ(c24->GetFloat(M::kColEModulus), 12000.0f / 2.0f);
  m_document.OnEditUndo();
  EXPECT_EQ(c24->GetInt(M::kColClimateClass), 1);
  EXPECT_FLOAT_EQ(c24->GetFloat(M::kColEModulus), 12000.0f / 1.3f);
}

TEST_F(MaterialTest, ClassesOutsideTheTablesAreRefused) {
  CTreMaterVnRec* sawn = Material(M::kSawnTimber, 4, 0);
  EXPECT_FALSE(sawn->EditIntOrBool(5, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  EXPECT_FALSE(sawn->EditIntOrBool(-1, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  EXPECT_FALSE(sawn->EditIntOrBool(3, VNCF_USER_TYPED, nullptr, M::kColClimateClass));
  // Each refusal says why.
  EXPECT_EQ(m_sink.m_texts,
            (std::vector<std::string>{LoadString(22426), LoadString(22426), LoadString(22427)}));
  EXPECT_EQ(sawn->GetInt(M::kColStrengthClass), 4);
  EXPECT_EQ(sawn->GetFloat(M::kColFmk), 40.0f);
  EXPECT_FALSE(sawn->LoadClassValues(7));
  EXPECT_EQ(sawn->GetFloat(M::kColFmk), 40.0f);
  CTreMaterVnRec* glulam = Material(M::kGlulam, 5, 0);
  EXPECT_EQ(glulam->GetFloat(M::kColFmk), 36.0f) << "GL36h exists for glulam";
}

TEST_F(MaterialTest, ChangingTheTimberTypeTakesTheNewClassValues) {
  CTreMaterVnRec* sawn = Material(M::kSawnTimber, 4, 0);  // C40
  sawn->EditString("Bjelke", VNCF_USER_TYPED, nullptr, M::kColName);
  ASSERT_TRUE(sawn->EditFloat(1.2f, VNCF_USER_TYPED, nullptr, M::kColGammaM));
  CVnRecordList* list = m_document.Root()->GetMaterialList();

  InOneAction(m_document, [&] { sawn->EditIntOrBool(M::kGlulam, VNCF_USER_TYPED, nullptr, M::kColTimberType); });
  auto* glulam = static_cast<CTreMaterVnRec*>(list->GetRecordAt(0));
  ASSERT_TRUE(glulam->IsKindOf(RUNTIME_CLASS(CTreMaterLimtreRec)));
  EXPECT_EQ(glulam->GetInt(M::kColTimberType), M::kGlulam);
  EXPECT_EQ(glulam->GetString(M::kColName), "Bjelke");
  EXPECT_EQ(glulam->GetFloat(M::kColGammaM), 1.2f) << "the user's factor stays";
  EXPECT_EQ(glulam->GetInt(M::kColStrengthClass), 4);
  // GL32h, not C40.
  EXPECT_EQ(glulam->GetFloat(M::kColFmk), 32.0f);
  EXPECT_EQ(glulam->GetFloat(M::kColFt0k), 22.5f);
  EXPECT_EQ(glulam->GetFloat(M::kColE0k), 11100.0f);
  EXPECT_EQ(glulam->GetFloat(M::kColRhok), 430.0f);
  EXPECT_FLOAT_EQ(glulam->GetFloat(M::kColEModulus), 13700.0f / 1.2f);

  // GL36h has no sawn class: the highest, C40, is taken.
  ASSERT_TRUE(glulam->EditIntOrBool(5, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  glulam->EditIntOrBool(M::kNordicTimber, VNCF_USER_TYPED, nullptr, M::kColTimberType);
  auto* nordic = static_cast<CTreMaterVnRec*>(list->GetRecordAt(0));
  ASSERT_TRUE(nordic->IsKindOf(RUNTIME_CLASS(CTreMaterNordicRec)));
  EXPECT_EQ(nordic->GetInt(M::kColStrengthClass), 4);
  EXPECT_EQ(nordic->GetFloat(M::kColFmk), 40.0f);
  EXPECT_EQ(nordic->GetFloat(M::kColFc0k), 32.0f);
  EXPECT_EQ(nordic->GetFloat(M::kColRhoMean), 500.0f);
  EXPECT_EQ(nordic->GetFloat(M::kColKls), 1.0f);

  // Sawn to Nordic at C30: the Nordic fc0k replaces the sawn one.
  ASSERT_TRUE(nordic->EditIntOrBool(3, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  nordic->EditIntOrBool(M::kSawnTimber, VNCF_USER_TYPED, nullptr, M::kColTimberType);
  auto* back = static_cast<CTreMaterVnRec*>(list->GetRecordAt(0));
  EXPECT_EQ(back->GetFloat(M::kColFc0k), 23.0f);
  back->EditIntOrBool(M::kNordicTimber, VNCF_USER_TYPED, nullptr, M::kColTimberType);
  EXPECT_EQ(static_cast<CTreMaterVnRec*>(list->GetRecordAt(0))->GetFloat(M::kColFc0k), 27.0f);
}

TEST_F(MaterialTest, UndoOfATypeChangeBringsTheOldMaterialBack) {
  CTreMaterVnRec* sawn = Material(M::kSawnTimber, 2, 0);
  CVnRecordList* list = m_document.Root()->GetMaterialList();
  InOneAction(m_document, [&] { sawn->EditIntOrBool(M::kGlulam, VNCF_USER_TYPED, nullptr, M::kColTimberType); });
  EXPECT_TRUE(list->GetRecordAt(0)->IsKindOf(RUNTIME_CLASS(CTreMaterLimtreRec)));
  m_document.OnEditUndo();
  auto* restored = static_cast<CTreMaterVnRec*>(list->GetRecordAt(0));
  ASSERT_TRUE(restored->IsKindOf(RUNTIME_CLASS(CTreMaterKonstrRec)));
  EXPECT_EQ(restored->GetFloat(M::kColFmk), 24.0f);
  EXPECT_EQ(restored->GetInt(M::kColTimberType), M::kSawnTimber);
}

TEST_F(MaterialTest, OfferedFactorsPassTheDeclaredLimits) {
  CTreMaterVnRec* sawn = Material(M::kSawnTimber, 0, 0);
  CVnColInfo* gammaM = sawn->GetColInfo(M::kColGammaM);
  ASSERT_NE(gammaM, nullptr);
  for (float offered : {1.0f, 1.25f, 1.3f}) EXPECT_TRUE(gammaM->IsFloatValid(offered)) << offered;
  EXPECT_TRUE(gammaM->IsFloatValid(gammaM->GetFloatDefault()));
  EXPECT_FALSE(gammaM->IsFloatValid(0.0f));
  CVnColInfo* kls = sawn->GetColInfo(M::kColKls);
  for (float offered : {1.0f, 1.1f}) EXPECT_TRUE(kls->IsFloatValid(offered)) << offered;
  EXPECT_TRUE(sawn->GetColInfo(M::kColGamma2)->IsFloatValid(1.0f));
  EXPECT_EQ(sawn->GetColumnFormat(M::kColGammaM), "%.2f");
  EXPECT_EQ(sawn->GetColumnFormat(M::kColFvk), "%.2f");
  EXPECT_EQ(sawn->GetColumnFormat(M::kColE0k), "%.0f");
}

TEST_F(MaterialTest, TableCompatibilityOfTheMaterialKind) {
  CTreMaterVnRec* sawn = Material(M::kSawnTimber, 0, 0);
  CTreMaterVnRec* nordic = Material(M::kNordicTimber, 0, 0);
  CTreMaterVnRec* glulam = Material(M::kGlulam, 0, 0);
  for (int glulamTable : {3, 6, 7, 8}) {
    EXPECT_EQ(sawn->CheckTableCompatibility(glulamTable), 22411u) << glulamTable;
    EXPECT_EQ(nordic->CheckTableCompatibility(glulamTable), 22411u) << glulamTable;
    EXPECT_EQ(glulam->CheckTableCompatibility(glulamTable), 0u) << glulamTable;
  }
  for (int sawnTable : {0, 1, 2, 4, 5}) {
    EXPECT_EQ(sawn->CheckTableCompatibility(sawnTable), 0u) << sawnTable;
    EXPECT_EQ(glulam->CheckTableCompatibility(sawnTable), 22412u) << sawnTable;
  }
  EXPECT_EQ(glulam->CheckTableCompatibility(-1), 0u);
}

}  // namespace
