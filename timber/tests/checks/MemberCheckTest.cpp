// The member check of a timber member against hand calculations from the
// NS 3470 formulas: design strengths, slenderness, buckling factors, the
// lateral-torsional factor and the largest utilisations of a sawn member in
// bending with lateral-torsional buckling, a glulam column buckling about
// both axes, combined bending and compression, shear and tension with
// bending; the values that do not apply; the problems shown once; and
// automatic sizing through a table until the first row that holds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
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

using R = CTreKapStavResult;
using M = CTreMaterVnRec;
using E = CTreStavVnElem;
constexpr float NA = M::kNotApplicable;

// The forces of one section point (kN, kNm).
struct PointForces {
  float n, mz, my, vz, vy;
};

// One member with one ultimate combination: its inputs and the values a hand
// calculation gives (NS 3470 formulas; NA where a check does not apply).
struct MemberCase {
  const char* name;
  int timberType, strengthClass, climate, loadClass;
  float b, h;                        // m
  float lengthY, lengthZ, lengthLt;  // mm
  float ratio, zg;                   // Leff/L, mm
  bool checkY, checkZ, checkLt;
  std::vector<PointForces> points;
  // Expected.
  float fmdy, fmdz, ft0d, fc0d, fvd, e0d;
  float lambdaY, lambdaZ, lambdaLt, ky, kz, klt, criticalY, criticalZ;
  int axis;
  float u[8];  // columns 16 to 23
  float maximum;
};

const MemberCase kCases[] = {
    // Sawn C24, climate class 1, short-term load: 48 x 198 mm over 4 m with
    // My = 3 kNm and a support shear of 3 kN. No compression: no column
    // buckling; lateral-torsional buckling about y over Llt = 4000 mm.
    {.name = "SawnBendingWithLateralBuckling",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 4000,
     .lengthLt = 4000,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = 0, .mz = 0, .my = 3, .vz = 0, .vy = 0}, {.n = 0, .mz = 0, .my = 0, .vz = 3, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = 1.20388f,
     .ky = NA,
     .kz = NA,
     .klt = 0.657091f,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 2,
     .u = {0, 0.788511f, 0.788511f, 0.246212f, 0, 0, 0.788511f, 0},
     .maximum = 0.788511f},
    // The same beam braced against lateral-torsional buckling (Llt = 0): the
    // check is on, but l = 0 gives lambda_m = 0 and kLT = 1.0, so the
    // bending term is that of the beam without the check: 9.56535 / 18.4615
    // = 0.518123.
    {.name = "BracedBeam",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 4000,
     .lengthLt = 0,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = 0, .mz = 0, .my = 3, .vz = 0, .vy = 0}, {.n = 0, .mz = 0, .my = 0, .vz = 3, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = 0.0f,
     .ky = NA,
     .kz = NA,
     .klt = 1.0f,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 2,
     .u = {0, 0.518123f, 0.518123f, 0.246212f, 0, 0, 0.518123f, 0},
     .maximum = 0.518123f},
    // Braced, with the load 500 mm above the shear centre: l = 0 + 4 x 500
    // = 2000 mm; lambda_m = sqrt(1.3 x 0.198 x 24 x 2000 / (1000 x 0.048^2
    // x 7400)) = 0.851271, kLT = 1.56 - 0.75 x 0.851271 = 0.921547; mY =
    // 0.518123 / 0.921547 = 0.562232.
    {.name = "BracedBeamLoadedAboveTheShearCentre",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 4000,
     .lengthLt = 0,
     .ratio = 1.0f,
     .zg = 500.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = 0, .mz = 0, .my = 3, .vz = 0, .vy = 0}, {.n = 0, .mz = 0, .my = 0, .vz = 3, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = 0.851271f,
     .ky = NA,
     .kz = NA,
     .klt = 0.921547f,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 2,
     .u = {0, 0.562232f, 0.562232f, 0.246212f, 0, 0, 0.562232f, 0},
     .maximum = 0.562232f},
    // Glulam GL32c column 140 x 270 mm, climate class 1, medium-term load,
    // N = -200 kN over 3.6 m about both axes; no moment, no lateral check.
    {.name = "GlulamColumnBothAxes",
     .timberType = M::kGlulam,
     .strengthClass = 1,
     .climate = 0,
     .loadClass = 2,
     .b = 0.140f,
     .h = 0.270f,
     .lengthY = 3600,
     .lengthZ = 3600,
     .lengthLt = 3600,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = -200, .mz = 0, .my = 0, .vz = 0, .vy = 0}},
     .fmdy = 24.9552f,
     .fmdz = 25.344f,
     .ft0d = 15.2071f,
     .fc0d = 19.08f,
     .fvd = 2.304f,
     .e0d = 11416.7f,
     .lambdaY = 46.188f,
     .lambdaZ = 89.0769f,
     .lambdaLt = NA,
     .ky = 0.836696f,
     .kz = 0.416704f,
     .klt = NA,
     .criticalY = 1.93784f,
     .criticalZ = 0.521011f,
     .axis = 0,
     .u = {0, 0, 0.665475f, 0, 0.33143f, 0.665475f, 0, 0},
     .maximum = 0.665475f},
    // Sawn C30 73 x 198 mm, climate class 2, long-term load: N = -30 kN with
    // My = 2 and 1 kNm, Leff/L 0.9 and the load 50 mm above the shear centre
    // (the lateral-torsional length 2700 + 200 mm). It fails.
    {.name = "CombinedBendingAndCompression",
     .timberType = M::kSawnTimber,
     .strengthClass = 3,
     .climate = 1,
     .loadClass = 1,
     .b = 0.073f,
     .h = 0.198f,
     .lengthY = 3000,
     .lengthZ = 3000,
     .lengthLt = 3000,
     .ratio = 0.9f,
     .zg = 50.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = -30, .mz = 0, .my = 2, .vz = 0, .vy = 0},
                {.n = -30, .mz = 0, .my = 1, .vz = 4, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 21.3217f,
     .ft0d = 11.0769f,
     .fc0d = 14.1538f,
     .fvd = 1.84615f,
     .e0d = 6666.67f,
     .lambdaY = 52.4864f,
     .lambdaZ = 142.36f,
     .lambdaLt = 0.724763f,
     .ky = 0.695032f,
     .kz = 0.150154f,
     .klt = 1.0f,
     .criticalY = 1.24614f,
     .criticalZ = 0.169388f,
     .axis = 2,
     .u = {0, 0, 1.23767f, 0.224851f, 0.210986f, 0.976612f, 0.227122f, 0},
     .maximum = 1.23767f},
    // Shear alone, all three checks off: Vz = 10 kN and Vy = 2 kN combine
    // quadratically.
    {.name = "ShearWithChecksOff",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 4000,
     .lengthLt = 4000,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = false,
     .checkZ = false,
     .checkLt = false,
     .points = {{.n = 0, .mz = 0, .my = 0, .vz = 10, .vy = 2}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = NA,
     .ky = NA,
     .kz = NA,
     .klt = NA,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 0,
     .u = {0, 0, 0, 0.83696f, 0, 0, 0, 0},
     .maximum = 0.83696f},
    // Tension N = 20 kN with My = 1 kNm and Mz = 0.3 kNm, medium-term load:
    // tension and bending governs; the tension does not outweigh the
    // bending, so lateral-torsional buckling is checked.
    {.name = "TensionAndBending",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 2,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 4000,
     .lengthLt = 4000,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = 20, .mz = 0.3f, .my = 1, .vz = 0, .vy = 0}},
     .fmdy = 16.6154f,
     .fmdz = 20.868f,
     .ft0d = 9.69231f,
     .fc0d = 14.5385f,
     .fvd = 1.73077f,
     .e0d = 9166.67f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = 1.20388f,
     .ky = NA,
     .kz = NA,
     .klt = 0.657091f,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 2,
     .u = {0.598095f, 0.264002f, 0, 0, 0.217118f, 0.217118f, 0.292041f, 0.189079f},
     .maximum = 0.598095f},
    // The load 50 mm below the shear centre lengthens Llt by 50 mm (not 200).
    {.name = "LoadBelowTheShearCentre",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 4000,
     .lengthLt = 4000,
     .ratio = 1.0f,
     .zg = -50.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = 0, .mz = 0, .my = 3, .vz = 0, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = 1.21138f,
     .ky = NA,
     .kz = NA,
     .klt = 0.651465f,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 2,
     .u = {0, 0.79532f, 0.79532f, 0, 0, 0, 0.79532f, 0},
     .maximum = 0.79532f},
    // A column loaded far beyond its buckling capacity, with a moment: C24
    // 48 x 198 mm, climate class 1, short-term load, Lky 4000, Lkz 1000 mm,
    // N = -250 kN, My = 2 kNm. sigmaN = -250 / 9.504e-3 / 1000 = -26.3047;
    // lambda y 69.98 (ky 0.486074, Ky 0.710136), lambda z 72.17 (kz 0.46591,
    // Kz 0.667749); lY = 26.3047 / (0.486074 x 16.1538) = 3.35008, lZ =
    // 26.3047 / (0.46591 x 16.1538) = 3.49507 governs; w = 1 - 26.3047 x
    // 0.46591 / (16.1538 x 0.667749) = -0.136. At w <= 0 the amplified moment
    // has no bound: (mY + mZ) / w + l would be 0.525674 / -0.136 + 3.495 < 0
    // and the member would hold. There the check takes the axial term plus
    // the moment terms unamplified: 3.49507 + 0.525674 = 4.02074.
    {.name = "OverloadedColumnWithBending",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 1000,
     .lengthLt = 4000,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = -250, .mz = 0, .my = 2, .vz = 0, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = 69.9819f,
     .lambdaZ = 72.1688f,
     .lambdaLt = 1.20388f,
     .ky = 0.486074f,
     .kz = 0.46591f,
     .klt = 0.657091f,
     .criticalY = 0.710136f,
     .criticalZ = 0.667749f,
     .axis = 2,
     .u = {0, 0, 4.02074f, 0, 3.35008f, 3.49507f, 0.525674f, 0},
     .maximum = 4.02074f},
    // Compression with bending and lateral-torsional buckling: C24 48 x 198,
    // Lkz 1000 mm, N = -5 kN with My = 2 kNm. z governs the axial term
    // (lZ 0.069901), w = 1 - 0.52609 x 0.46591 / (16.1538 x 0.667749) =
    // 0.977276; mY = 6.37690 / 18.4615 / 0.657091 = 0.525674; u = 0.525674 /
    // 0.977276 + 0.069901 = 0.607798.
    {.name = "CompressionBendingWithLateralBuckling",
     .timberType = M::kSawnTimber,
     .strengthClass = 2,
     .climate = 0,
     .loadClass = 3,
     .b = 0.048f,
     .h = 0.198f,
     .lengthY = 4000,
     .lengthZ = 1000,
     .lengthLt = 4000,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = -5, .mz = 0, .my = 2, .vz = 0, .vy = 0}, {.n = -5, .mz = 0, .my = 0, .vz = 3, .vy = 0}},
     .fmdy = 18.4615f,
     .fmdz = 23.1866f,
     .ft0d = 10.7692f,
     .fc0d = 16.1538f,
     .fvd = 1.92308f,
     .e0d = 11000.0f,
     .lambdaY = 69.9819f,
     .lambdaZ = 72.1688f,
     .lambdaLt = 1.20388f,
     .ky = 0.486074f,
     .kz = 0.46591f,
     .klt = 0.657091f,
     .criticalY = 0.710136f,
     .criticalZ = 0.667749f,
     .axis = 2,
     .u = {0, 0, 0.607798f, 0.246212f, 0.067002f, 0.069901f, 0.525674f, 0},
     .maximum = 0.607798f},
    // A section wider than high (100 x 98 mm, C14, climate class 2, class B)
    // bent about z: the strong axis is z, so Mz decides the lateral check
    // and kLT divides the z term. l = 10000 x 2.0 = 20000 mm; lambda_m =
    // sqrt(1.3 x 0.098 x 14 x 20000 / (1000 x 0.1^2 x 4700)) = 0.871194,
    // kLT = 1.56 - 0.75 x 0.871194 = 0.906605; sigma mz = 0.8 / 1.6333e-4 /
    // 1000 = 4.89796; fmdz = 14 x 0.9 x (150/100)^0.2 / 1.3 = 10.5110; mZ =
    // 4.89796 / 10.5110 / 0.906605 = 0.513987.
    {.name = "LateralBucklingAboutZ",
     .timberType = M::kSawnTimber,
     .strengthClass = 0,
     .climate = 1,
     .loadClass = 2,
     .b = 0.100f,
     .h = 0.098f,
     .lengthY = 10000,
     .lengthZ = 10000,
     .lengthLt = 10000,
     .ratio = 2.0f,
     .zg = 0.0f,
     .checkY = false,
     .checkZ = false,
     .checkLt = true,
     .points = {{.n = 0, .mz = 0.8f, .my = 0, .vz = 0, .vy = 0},
                {.n = 0, .mz = 0, .my = 0, .vz = 0, .vy = 2}},
     .fmdy = 10.5536f,
     .fmdz = 10.5110f,
     .ft0d = 6.00631f,
     .fc0d = 11.0769f,
     .fvd = 1.17692f,
     .e0d = 5384.62f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = 0.871194f,
     .ky = NA,
     .kz = NA,
     .klt = 0.906605f,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 3,
     .u = {0, 0.513987f, 0.513987f, 0.260104f, 0, 0, 0, 0.513987f},
     .maximum = 0.513987f},
    // Nordic C30, climate class 3, permanent load: kmod 0.6, E0 / 3.5. N =
    // 40 kN with My = 0.5 kNm on 48 x 148 mm: sigmaN 5.63063 exceeds sigma my
    // 2.85335, so there is no lateral check, and no compression: no buckling.
    // ft0d = 18 x 0.6 x 1.0 / 1.3 = 8.30769 x (the smaller depth factor,
    // (150/148)^0.2 = 1.00269) = 8.33003; u = 5.63063 / 8.33003 + 2.85335 /
    // 13.8834 = 0.881468.
    {.name = "NordicTensionWithoutLateralCheck",
     .timberType = M::kNordicTimber,
     .strengthClass = 3,
     .climate = 2,
     .loadClass = 0,
     .b = 0.048f,
     .h = 0.148f,
     .lengthY = 3000,
     .lengthZ = 3000,
     .lengthLt = 3000,
     .ratio = 1.0f,
     .zg = 0.0f,
     .checkY = true,
     .checkZ = true,
     .checkLt = true,
     .points = {{.n = 40, .mz = 0, .my = 0.5f, .vz = 0, .vy = 0}},
     .fmdy = 13.8834f,
     .fmdz = 17.39f,
     .ft0d = 8.33003f,
     .fc0d = 12.4615f,
     .fvd = 1.38462f,
     .e0d = 3428.57f,
     .lambdaY = NA,
     .lambdaZ = NA,
     .lambdaLt = NA,
     .ky = NA,
     .kz = NA,
     .klt = NA,
     .criticalY = NA,
     .criticalZ = NA,
     .axis = 0,
     .u = {0.881468f, 0, 0, 0, 0.675944f, 0.675944f, 0.205524f, 0},
     .maximum = 0.881468f},
};

std::string CaseName(const ::testing::TestParamInfo<MemberCase>& info) { return info.param.name; }

// Relative closeness for the hand values (printed to six digits); the not-
// applicable marker exactly.
void ExpectValue(float actual, float expected, const char* what) {
  if (expected == NA) {
    EXPECT_EQ(actual, NA) << what;
  } else {
    EXPECT_NEAR(actual, expected, 2e-5f * std::max(1.0f, std::fabs(expected))) << what;
  }
}

class MemberCheckTest : public ::testing::TestWithParam<MemberCase> {
 protected:
  CAnsweringSink m_sink;
  CTimberTestDocument m_document;
};

TEST_P(MemberCheckTest, StrengthsStabilityAndUtilisationsMatchTheHandCalculation) {
  const MemberCase& c = GetParam();
  CTreMaterVnRec* material = m_document.AddMaterial(c.timberType);
  ASSERT_TRUE(material->EditIntOrBool(c.strengthClass, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  ASSERT_TRUE(material->EditIntOrBool(c.climate, VNCF_USER_TYPED, nullptr, M::kColClimateClass));
  CTreGeomVnRec* geometry = m_document.AddSection(c.h, c.b);
  CTreStavVnElem* member = m_document.AddMember(4000.0f, material, geometry);
  member->SetFloat(c.lengthY, E::kColLengthY);
  member->SetFloat(c.lengthZ, E::kColLengthZ);
  member->SetFloat(c.lengthLt, E::kColLengthLt);
  member->SetInt(c.checkY, E::kColCheckY);
  member->SetInt(c.checkZ, E::kColCheckZ);
  member->SetInt(c.checkLt, E::kColCheckLt);
  CVnRecord* uls = m_document.AddCombination(0);
  CVnRecord* sls = m_document.AddCombination(1);
  CTreKapStavRec* capacity = m_document.AddCapacity(member, uls, c.loadClass);
  capacity->SetFloat(c.ratio, CTreKapStavRec::kColLengthRatio);
  capacity->SetFloat(c.zg, CTreKapStavRec::kColLoadHeight);
  CTreKapStavRec* service = m_document.AddCapacity(member, sls, c.loadClass);
  float x = 0.0f;
  for (const PointForces& f : c.points) {
    CPelmora* point = m_document.AddPoint(member, x += 1000.0f, geometry);
    m_document.AddForces(point, capacity, f.n, f.mz, f.my, f.vz, f.vy);
    // The serviceability combination's much larger forces are not checked.
    m_document.AddForces(point, service, 100 * f.n, 100 * f.mz, 100 * f.my, 100 * f.vz, 100 * f.vy);
  }
  member->SetQuiet(TRUE);

  ASSERT_TRUE(member->CheckAllCombinations(nullptr, nullptr));
  CTreKapStavResult* r = capacity->GetResult();
  ASSERT_NE(r, nullptr);
  ExpectValue(r->GetValue(R::kColFmdy), c.fmdy, "fmdy");
  ExpectValue(r->GetValue(R::kColFmdz), c.fmdz, "fmdz");
  ExpectValue(r->GetValue(R::kColFt0d), c.ft0d, "ft0d");
  ExpectValue(r->GetValue(R::kColFc0d), c.fc0d, "fc0d");
  ExpectValue(r->GetValue(R::kColFvd), c.fvd, "fvd");
  ExpectValue(r->GetValue(R::kColE0d), c.e0d, "E0d");
  ExpectValue(r->GetValue(R::kColLambdaY), c.lambdaY, "lambda y");
  ExpectValue(r->GetValue(R::kColLambdaZ), c.lambdaZ, "lambda z");
  ExpectValue(r->GetValue(R::kColLambdaLt), c.lambdaLt, "lambda LT");
  ExpectValue(r->GetValue(R::kColKy), c.ky, "ky");
  ExpectValue(r->GetValue(R::kColKz), c.kz, "kz");
  ExpectValue(r->GetValue(R::kColKlt), c.klt, "kLT");
  ExpectValue(r->GetValue(R::kColCriticalY), c.criticalY, "K y");
  ExpectValue(r->GetValue(R::kColCriticalZ), c.criticalZ, "K z");
  EXPECT_EQ(r->GetLtAxis(), c.axis);
  for (int k = 0; k < 8; ++k) ExpectValue(r->GetValue(R::kColTensionBending + k), c.u[k], "utilisation");
  ExpectValue(r->GetMaxUtilisation(), c.maximum, "largest utilisation");
  EXPECT_EQ(member->Holds(), c.maximum <= 1.0f);
  EXPECT_EQ(r->GetCombinationRecord(), uls);
  EXPECT_TRUE(m_sink.m_texts.empty()) << "quiet: no message";

  // Not applicable shows as such; a utilisation above 1 is marked.
  std::string text;
  r->GetColumnText(text, R::kColKy, 0, 0);
  if (c.ky == NA) {
    EXPECT_EQ(text, "****");
  }
  EXPECT_EQ(r->IsOverLimit(R::kColCompressionBending), c.u[2] > 1.0f);

  // The serviceability combination's result stays empty.
  CTreKapStavResult* empty = service->GetResult();
  ASSERT_NE(empty, nullptr);
  for (int column = R::kColFmdy; column <= R::kColMomentZ; ++column) EXPECT_EQ(empty->GetValue(column), 0.0f);

  // The section point's own values for the combination: the largest of its
  // utilisations is the member's.
  float largest = 0.0f;
  for (int i = 0; i < member->GetSectionList()->GetRecordCount(); ++i) {
    auto* point = static_cast<CPelmora*>(member->GetSectionList()->GetRecordAt(i));
    CTreKapTverrResult* s = point->FindResultOf(capacity);
    ASSERT_NE(s, nullptr);
    largest = std::max(largest, s->GetValue(CTreKapTverrResult::kColCompressionBending));
  }
  ExpectValue(largest, c.u[2], "compression and bending at the points");
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, MemberCheckTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
