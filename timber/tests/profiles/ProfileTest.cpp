// The rectangular timber profile: section constants of three sections
// against b h, b h^2 / 6, b h^3 / 12 ..., a dimension typed in, refused
// dimensions, stresses of section forces, the lateral-torsional slenderness
// and factor, the strong axis, the drawing and the printed constants.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {


using P = C_Rekt_Tre_Profil;

// A record with float columns 0 to 13: the section forces (3 N, 4 Mz, 5 My,
// 6 Vz, 7 Vy) and the stresses (1 to 5) of the tests.
class CTestFloats : public CVnRecord {
  DECLARE_SERIAL(CTestFloats)
  DECLARE_VN_RECORDINFO()

 public:
  // The array index is the column number, so a test reaches any value with the force and stress
  // constants of the profile class.
  void DefineColumns(CVnDataExchange& ex) override {
    for (int column = 0; column < 14; ++column)
      DeclareFloatColumn(ex, &m_values[column], column, 0, 0, nullptr, 0, 0, 0, 0, 0);
  }
  // Forces and stresses share the numbers 3 to 5, so a test needs one record for each; in a single
  // record the results would overwrite the forces.
  float m_values[14] = {};
};

IMPLEMENT_SERIAL(CTestFloats, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTestFloats)

// A profile of the table document h x b.
class ProfileTest : public ::testing::Test {
 protected:
  // Takes the height before the width, both in metres. Tests that add several profiles to the one
  // table give each its own name.
  P* Profil(float h, float b, const char* name = "P") {
    return m_table.AddProfil("//OPS/NOR/TIM/R/EGENK0", name, h, b);
  }
  CNorwegianNumbers m_numbers;
  CAnsweringSink m_sink;
  // Declared last, so the table is built after the number format and the message sink and
  // destroyed before them.
  CTableTestDocument m_table;
};

// Height and width in metres, as floats because the profile stores floats.
struct SectionCase {
  float h, b;
};

// Googletest finds this by argument lookup, so it must stay in the namespace of SectionCase. A
// failure then names the section, as 0.198 x 0.048, instead of dumping its bytes.
void PrintTo(const SectionCase& c, std::ostream* out) { *out << c.h << " x " << c.b; }

class SectionConstantsTest : public ProfileTest, public ::testing::WithParamInterface<SectionCase> {};

// The expected values are computed in double from the same floats the profile was given, so the
// rounding of the dimensions does not count as an error.
TEST_P(SectionConstantsTest, ConstantsOfTheRectangle) {
  const double h = GetParam().h;
  const double b = GetParam().b;
  P* p = Profil(GetParam().h, GetParam().b);
  ASSERT_NE(p, nullptr);
  // The tolerance is relative because the constants differ by orders of magnitude: an absolute
  // 1e-6 would let an Iy of about 3.1e-5 be wrong by three percent.
  auto near = [](double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6);
  };
  near(p->GetFloat(P::kColArea), b * h);
  near(p->GetFloat(P::kColSurface), 2 * (b + h));
  near(p->GetFloat(P::kColHalfArea), 500 * b * h);
  near(p->GetFloat(P::kColIy), b * h * h * h / 12);
  near(p->GetFloat(P::kColIz), h * b * b * b / 12);
  near(p->GetFloat(P::kColWy), b * h * h / 6);
  near(p->GetFloat(P::kColWz), h * b * b / 6);
  near(p->GetArea(), b * h);
  near(p->GetMomentOfInertia(CTreProfil::kAxisY), b * h * h * h / 12);
  near(p->GetSectionModulus(CTreProfil::kAxisZ), h * b * b / 6);
  // i = sqrt(I / A) = h / sqrt(12) about y, b / sqrt(12) about z.
  near(p->GetRadiusOfGyration(CTreProfil::kAxisY), h / std::sqrt(12.0));
  near(p->GetRadiusOfGyration(CTreProfil::kAxisZ), b / std::sqrt(12.0));
  // The dimensions are stored and not computed, so they are compared exactly.
  EXPECT_EQ(p->GetHeight(), GetParam().h);
  EXPECT_EQ(p->GetWidth(), GetParam().b);
}

// The square is the case where both axes must give the same constants; the other two reveal a
// mix-up of h and b.
INSTANTIATE_TEST_SUITE_P(ThreeSections, SectionConstantsTest,
                         ::testing::Values(SectionCase{0.198f, 0.048f}, SectionCase{0.315f, 0.090f},
                                           SectionCase{0.100f, 0.100f}));

TEST_F(ProfileTest, PrintedValuesOfA48By198Plank) {
  P* p = Profil(0.198f, 0.048f);
  std::string text;
  p->GetColumnText(text, P::kColArea, 0, 0);
  // The area is 0.198 * 0.048 = 0.009504. Only the leading digits are compared, with the decimal
  // comma; the rest of the text is left open.
  EXPECT_EQ(text.substr(0, 5), "9,504");
  EXPECT_EQ(p->GetColumnFormat(P::kColIy), "%.3e");
  EXPECT_NEAR(p->GetFloat(P::kColIy), 3.105e-5, 0.001e-5);
  EXPECT_NEAR(p->GetFloat(P::kColWy), 3.136e-4, 0.001e-4);
  EXPECT_NEAR(p->GetFloat(P::kColSurface), 0.492, 1e-6);
  EXPECT_EQ(p->GetValueColumnCount(), 5);
}

TEST_F(ProfileTest, ATypedDimensionRecomputesTheConstants) {
  P* p = Profil(0.198f, 0.048f);
  // No call to ComputeConstants follows: the edit itself must bring the constants up to date, here
  // the area to 0.225 * 0.048 = 0.0108.
  ASSERT_TRUE(p->EditFloat(0.225f, VNCF_USER_TYPED, nullptr, P::kColHeight));
  auto near = [](double actual, double expected) { EXPECT_NEAR(actual, expected, expected * 1e-6); };
  near(p->GetFloat(P::kColArea), 0.225 * 0.048);
  near(p->GetFloat(P::kColIy), 0.048 * 0.225 * 0.225 * 0.225 / 12);
  ASSERT_TRUE(p->EditFloat(0.073f, VNCF_USER_TYPED, nullptr, P::kColWidth));
  near(p->GetFloat(P::kColWz), 0.225 * 0.073 * 0.073 / 6);
  // Iy is checked again after the width has changed, since each dimension enters the constants of
  // both axes.
  near(p->GetFloat(P::kColIy), 0.073 * 0.225 * 0.225 * 0.225 / 12);
}

TEST_F(ProfileTest, ZeroOrNegativeDimensionsAreRefusedWithAMessage) {
  P* p = Profil(0.198f, 0.048f);
  // A value that is not a number compares false with everything, so a test for "not above zero"
  // written as a plain comparison with <= would let it through.
  for (float bad : {0.0f, -0.1f, std::nanf("")}) {
    // Emptied for each value, so that exactly the two messages of this round are counted.
    m_sink.m_texts.clear();
    EXPECT_FALSE(p->EditFloat(bad, VNCF_USER_TYPED, nullptr, P::kColHeight)) << bad;
    EXPECT_FALSE(p->EditFloat(bad, VNCF_USER_EDIT, nullptr, P::kColWidth)) << bad;
    ASSERT_EQ(m_sink.m_texts.size(), 2u);
    EXPECT_EQ(m_sink.m_texts[0], "Høyde og bredde på et tverrsnitt må være større enn 0.");
  }
  EXPECT_EQ(p->GetHeight(), 0.198f);
  EXPECT_EQ(p->GetWidth(), 0.048f);
  // The declared minimum of 1 mm holds in the typed controls as well.
  EXPECT_FALSE(p->GetColInfo(P::kColHeight)->IsFloatValid(0.0f));
  EXPECT_TRUE(p->GetColInfo(P::kColHeight)->IsFloatValid(0.001f));
}

TEST_F(ProfileTest, StressesOfTheSectionForces) {
  P* p = Profil(0.198f, 0.048f);
  CTestFloats forces;
  CTestFloats stresses;
  const double a = 0.198 * 0.048;
  const double wy = 0.048 * 0.198 * 0.198 / 6;
  const double wz = 0.198 * 0.048 * 0.048 / 6;
  // Both moments and one shear force are negative here, so the positive stresses expected below
  // prove that their size is taken without the sign.
  forces.SetFloat(10.0f, CTreProfil::kForceN);
  forces.SetFloat(-0.5f, CTreProfil::kForceMz);
  forces.SetFloat(-5.0f, CTreProfil::kForceMy);
  forces.SetFloat(10.0f, CTreProfil::kForceVz);
  forces.SetFloat(-2.0f, CTreProfil::kForceVy);
  ASSERT_TRUE(p->ComputeStresses(&forces, &stresses));
  // kN / m2 and kNm / m3 are kPa: / 1000 for MPa.
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressN), 10.0 / a / 1000, 1e-4);  // 1.052
  // Wy is 3.136e-4, so 5 kNm gives about 15.94 MPa; the weak axis gets 0.5 / 7.603e-5, about 6.58
  // MPa.
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressMy), 5.0 / wy / 1000, 1e-3);
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressMz), 0.5 / wz / 1000, 1e-3);
  // The shear stress is the peak of the parabola over a rectangle, 1.5 times the mean: 1.5 * 2 /
  // 0.009504 is about 316 kPa, or 0.316 MPa.
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressVy), 1.5 * 2.0 / a / 1000, 1e-4);
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressVz), 1.5 * 10.0 / a / 1000, 1e-4);
  // The combined stresses read only the stress record, so ComputeStresses must have filled it.
  // They subtract the bending stress from the signed axial one: 1.052 - 15.942 = -14.89 MPa about
  // y.
  EXPECT_NEAR(p->GetCombinedStressY(&stresses), (10.0 / a - 5.0 / wy) / 1000, 1e-3);
  EXPECT_NEAR(p->GetCombinedStressZ(&stresses), (10.0 / a - 0.5 / wz) / 1000, 1e-3);

  // Compression stays signed; the moments' signs do not matter.
  forces.SetFloat(-10.0f, CTreProfil::kForceN);
  forces.SetFloat(5.0f, CTreProfil::kForceMy);
  ASSERT_TRUE(p->ComputeStresses(&forces, &stresses));
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressN), -10.0 / a / 1000, 1e-4);
  EXPECT_NEAR(stresses.GetFloat(CTreProfil::kStressMy), 5.0 / wy / 1000, 1e-3);
}

TEST_F(ProfileTest, ASectionWithoutAreaComputesNothing) {
  P* p = Profil(0.198f, 0.048f);
  // A stored table can hold what the user could not type.
  p->SetFloat(0.0f, P::kColWidth);
  // SetFloat passes by the refusal that EditFloat makes. The constants are then computed
  // explicitly, so that the area is 0 as well.
  p->ComputeConstants();
  CTestFloats forces;
  CTestFloats stresses;
  // A value left from an earlier computation must not survive a failed one, so the record starts
  // with 7 and has to end with 0.
  stresses.SetFloat(7.0f, CTreProfil::kStressN);
  forces.SetFloat(10.0f, CTreProfil::kForceN);
  EXPECT_FALSE(p->ComputeStresses(&forces, &stresses));
  EXPECT_EQ(stresses.GetFloat(CTreProfil::kStressN), 0.0f);
  // Without area the formula sqrt(I / A) would divide by zero; the answer is 0 instead.
  EXPECT_EQ(p->GetRadiusOfGyration(CTreProfil::kAxisY), 0.0f);
  CTimberTestDocument design;
  CTreMaterVnRec* c24 = design.AddMaterial(CTreMaterVnRec::kSawnTimber);
  // The start values are neither of the expected results, so the test shows that both outputs are
  // set even when the call returns FALSE. The factor 1 means no reduction.
  float lambda = -1.0f;
  float kcrit = -1.0f;
  EXPECT_FALSE(p->GetLateralBucklingFactor(c24, 3000.0f, lambda, kcrit));
  EXPECT_EQ(lambda, 0.0f);
  EXPECT_EQ(kcrit, 1.0f);
}

TEST_F(ProfileTest, LateralTorsionalSlendernessAndFactor) {
  P* p = Profil(0.198f, 0.048f);
  CTimberTestDocument design;
  CTreMaterVnRec* c24 = design.AddMaterial(CTreMaterVnRec::kSawnTimber);
  // The expected numbers below rest on this class having fmk 24 and E0k 7400.
  c24->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColStrengthClass);
  // lambda_m = sqrt(1.3 h fmk l / (1000 b^2 E0k)).
  auto lambdaOf = [](double l) { return std::sqrt(1.3 * 0.198 * 24 * l / (1000 * 0.048 * 0.048 * 7400)); };
  float lambda = 0.0f;
  float kcrit = 0.0f;
  ASSERT_TRUE(p->GetLateralBucklingFactor(c24, 3000.0f, lambda, kcrit));
  EXPECT_NEAR(lambda, 1.04259, 1e-5);
  EXPECT_NEAR(kcrit, 1.56 - 0.75 * 1.04259, 1e-5);
  // Twice the length raises the slenderness by sqrt(2), to 1.47444. That is past 1.4, so the
  // factor changes from the straight line to 1 / lambda^2, about 0.46.
  ASSERT_TRUE(p->GetLateralBucklingFactor(c24, 6000.0f, lambda, kcrit));
  EXPECT_NEAR(lambda, 1.47444, 1e-5);
  EXPECT_NEAR(kcrit, 1.0 / (1.47444 * 1.47444), 1e-5);
  // Around the bounds 0.75 and 1.4 (lengths for a given slenderness).
  auto lengthFor = [&](double target) {
    return static_cast<float>(3000.0 * std::pow(target / lambdaOf(3000), 2));
  };
  // The branches nearly meet at the bounds: at 0.75 the line gives 0.9975 against 1, and at 1.4 it
  // gives 0.5100 against 0.5102. The tolerance of 1e-5 is fine enough to tell which branch was
  // used.
  p->GetLateralBucklingFactor(c24, lengthFor(0.7499), lambda, kcrit);
  EXPECT_EQ(kcrit, 1.0f);
  p->GetLateralBucklingFactor(c24, lengthFor(0.7501), lambda, kcrit);
  EXPECT_NEAR(kcrit, 1.56 - 0.75 * 0.7501, 1e-5);
  p->GetLateralBucklingFactor(c24, lengthFor(1.3999), lambda, kcrit);
  EXPECT_NEAR(kcrit, 1.56 - 0.75 * 1.3999, 1e-5);
  p->GetLateralBucklingFactor(c24, lengthFor(1.4001), lambda, kcrit);
  EXPECT_NEAR(kcrit, 1.0 / (1.4001 * 1.4001), 1e-5);
  // No length, no lateral buckling.
  ASSERT_TRUE(p->GetLateralBucklingFactor(c24, 0.0f, lambda, kcrit));
  EXPECT_EQ(lambda, 0.0f);
  EXPECT_EQ(kcrit, 1.0f);
}

TEST_F(ProfileTest, StrongAxis) {
  int axis = 0;
  EXPECT_TRUE(Profil(0.198f, 0.048f, "A")->GetStrongAxis(axis));
  EXPECT_EQ(axis, CTreProfil::kAxisY);
  EXPECT_TRUE(Profil(0.048f, 0.198f, "B")->GetStrongAxis(axis));
  EXPECT_EQ(axis, CTreProfil::kAxisZ);
  // A value that is no axis number shows whether the call wrote to it.
  axis = 99;
  EXPECT_FALSE(Profil(0.1f, 0.1f, "C")->GetStrongAxis(axis));
  EXPECT_EQ(axis, 99) << "a square leaves the axis as it was";
}

TEST_F(ProfileTest, DrawingOfTheSection) {
  P* p = Profil(0.200f, 0.050f);
  CRecordingDrawing drawing;
  p->DrawSection(&drawing, 0);
  // The caption differs from the 50 x 200 section on purpose: it must be drawn as passed and not
  // made from the dimensions.
  p->DrawSectionNamed(&drawing, "48x198");
  // m = 0.02: window 700 x 700, margins 40, world from (0.06, 0.02) over
  // (0.13, 0.26), flags 52.
  ASSERT_FALSE(drawing.Calls("SetWorldWindow").empty());
  const std::vector<std::string> rectangles = drawing.Calls("Rectangle");
  ASSERT_EQ(rectangles.size(), 1u);
  // The digits are those of the floats widened to double: 0.05f is not exactly 0.05. The height
  // runs along the second coordinate.
  EXPECT_EQ(rectangles[0], "Rectangle(0,0,0.05000000075,0.200000003)");
  // The quotes are part of the search, so "b = 50" does not match a text such as "b = 500".
  auto hasText = [&](const std::string& wanted) {
    for (const std::string& call : drawing.Calls("TextOut"))
      if (call.find('"' + wanted + '"') != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(hasText("h = 200"));
  EXPECT_TRUE(hasText("b = 50"));
  EXPECT_TRUE(hasText("48x198"));
  // Everything pushed is popped.
  EXPECT_EQ(drawing.Calls("PushPen").size(), drawing.Calls("PopPen").size());
  EXPECT_EQ(drawing.Calls("PushSolidBrush").size(), drawing.Calls("PopBrush").size());
  EXPECT_EQ(drawing.Calls("PushTextAlign").size(), drawing.Calls("PopTextAlign").size());
}

// A print stream that keeps the group rows it prints.
class CCapturingPrintFile : public CZebPrintFile {
 public:
  struct Row {
    int column;
    UINT description, symbol, unit;
    std::string value;
  };
  // Keeps the row instead of passing it to the base class. The cell text is fetched from the
  // binding during the call, so the tests need no binding afterwards.
  void OnGroupValue(int, const CVnGroupColInfo& c, CVnPrintBinding* binding) override {
    m_rows.push_back(
        {c.m_nColumn, c.m_nDescription, c.m_nSymbol, c.m_nUnit, binding->GetCellText(0, c.m_nColumn, 1, 0)});
  }
  std::vector<Row> m_rows;
};

TEST_F(ProfileTest, PrintedConstants) {
  P* p = Profil(0.198f, 0.048f, "48x198");
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  CCapturingPrintFile file;
  ASSERT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
  p->PrintConstants(&file, TRUE);
  p->PrintConstants(&file, FALSE);
  file.Close();
  // Nine rows with the name and eight without it. The check stops the test before the indexing
  // below could run past the end.
  ASSERT_EQ(file.m_rows.size(), 17u);
  // Columns 1, 2 and 7 are not among the printed constants.
  const std::vector<int> columns = {0, 3, 4, 5, 6, 8, 9, 10, 11};
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(file.m_rows[i].column, columns[i]) << i;
  EXPECT_EQ(file.m_rows[0].value, "48x198");
  EXPECT_EQ(file.m_rows[0].description, 21732u);
  EXPECT_EQ(file.m_rows[1].value, "0,198");
  EXPECT_EQ(file.m_rows[1].description, 21700u);
  EXPECT_EQ(file.m_rows[1].symbol, 21702u);
  EXPECT_EQ(file.m_rows[1].unit, 21703u);
  // Row 3 is column 5, with 2 * (0.048 + 0.198) = 0.492 printed to four decimals, where the height
  // has three.
  EXPECT_EQ(file.m_rows[3].value, "0,4920");
  EXPECT_EQ(file.m_rows[4].symbol, 21710u);
  EXPECT_EQ(file.m_rows[8].unit, 21731u);
  // Index 9 is the first row of the second printout, which starts with the height.
  EXPECT_EQ(file.m_rows[9].column, 3) << "without the name";
}

}  // namespace
