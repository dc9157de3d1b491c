// The deflection of a timber span follows the creep of the loads' classes:
// one span of 6000 mm under 10 kN/m, GL32h 115 x 450, climate class 1. The
// midspan deflection is 5 q L^4 / (384 E I) with E = E0 / kdef of the
// class: a permanent (P) row that always acts gives E0 / 1.6; a short-term
// (C) row with minimum factor 0 gives E0 / 1.0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/records/TverrForskyKalbRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

class DeflectionTest : public KalbroFixture {
 protected:
  double Deflection(int durationClass, double minFactor) {
    SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    MakeBeam({6000.0}, AddSection(30, AddProfil("//OPS/NOR/TIM/R/GLUE", 115.0f, 450.0f)));
    CKombKalbrRec* combination = AddCombination(1, AddUniformCase(durationClass, 10.0), 1.0, minFactor);
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColDeflections);
    EXPECT_EQ(Calculation()->Run(), BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone);
    CVnRecord* record = PointAt(0, 3000.0)->GetDisplacementRecord(combination);
    EXPECT_NE(dynamic_cast<CTverrForskyKalbRec*>(record), nullptr);
    // The statics' moments are negated: the sag is the larger in size of
    // the largest (1) and smallest (2) displacement.
    return record ? std::max(std::fabs(record->GetFloat(1)), std::fabs(record->GetFloat(2))) : 0.0;
  }
  static double ByHand(double divisor) {
    const double q = 10.0, l = 6000.0, i = 115.0 * std::pow(450.0, 3) / 12.0, e0 = 13700.0;
    return 5.0 * q * std::pow(l, 4) / (384.0 * i * e0 / divisor);
  }
};

TEST_F(DeflectionTest, APermanentRowCreepsWithTheDivisorOfClassP) {
  EXPECT_TRUE(Near(ByHand(1.6), 22.57, 1e-3));
  EXPECT_TRUE(Near(Deflection(0, 1.0), ByHand(1.6), 0.01));
}

TEST_F(DeflectionTest, AShortTermRowTakesTheDivisorOfClassC) {
  EXPECT_TRUE(Near(ByHand(1.0), 14.10, 1e-3));
  EXPECT_TRUE(Near(Deflection(3, 0.0), ByHand(1.0), 0.01));
}

}  // namespace
