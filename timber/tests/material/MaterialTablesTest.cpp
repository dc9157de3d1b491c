// The strength-class values of the timber materials, typed from NS 3470's
// class tables (one row per class), checked through the records as a user
// picks a class; the modification factor kmod and the deformation divisor
// by load-duration class and climate class.

#include <gtest/gtest.h>

#include <ostream>

#include "framework/data/VnChangeFlags.h"
#include "platform/base/StringTable.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/tests/TimberTestSupport.h"

namespace {


using M = CTreMaterVnRec;

struct ClassRow {
  int type;
  int index;
  const char* name;
  float fmk, ft0k, ft90k, fc0k, fc90k, fvk, e0k, e0, e90, g, rhok;
  float rhoMean;  // 0: the kind has no mean density
};

// Sawn structural timber, Nordic spruce and pine, glulam.
constexpr ClassRow kClasses[] = {
    {M::kSawnTimber, 0, "C14", 14, 8, 0.3f, 16, 4.3f, 1.7f, 4700, 7000, 230, 440, 290, 350},
    {M::kSawnTimber, 1, "C18", 18, 11, 0.3f, 18, 4.8f, 2.0f, 6000, 9000, 300, 560, 320, 380},
    {M::kSawnTimber, 2, "C24", 24, 14, 0.4f, 21, 5.3f, 2.5f, 7400, 11000, 370, 690, 350, 420},
    {M::kSawnTimber, 3, "C30", 30, 18, 0.4f, 23, 5.7f, 3.0f, 8000, 12000, 400, 750, 380, 460},
    {M::kSawnTimber, 4, "C40", 40, 24, 0.4f, 26, 6.3f, 3.8f, 9400, 14000, 470, 880, 420, 500},
    {M::kNordicTimber, 0, "C14", 14, 8, 0.3f, 16, 4.3f, 1.7f, 4700, 7000, 230, 440, 290, 350},
    {M::kNordicTimber, 1, "C18", 18, 11, 0.3f, 18, 4.8f, 2.0f, 6000, 9000, 300, 560, 320, 380},
    {M::kNordicTimber, 2, "C24", 24, 14, 0.4f, 21, 5.3f, 2.5f, 7400, 11000, 370, 690, 350, 420},
    {M::kNordicTimber, 3, "C30", 30, 18, 0.4f, 27, 5.7f, 3.0f, 8000, 12000, 400, 750, 380, 460},
    {M::kNordicTimber, 4, "C40", 40, 24, 0.4f, 32, 6.3f, 3.8f, 9400, 14000, 470, 880, 420, 500},
    {M::kGlulam, 0, "GL28c", 28, 16.5f, 0.4f, 24, 5.3f, 2.7f, 10200, 12600, 390, 720, 380, 0},
    {M::kGlulam, 1, "GL32c", 32, 19.5f, 0.45f, 26.5f, 5.7f, 3.2f, 11100, 13700, 420, 780, 410, 0},
    {M::kGlulam, 2, "GL36c", 36, 22.5f, 0.5f, 29, 6.3f, 3.8f, 11900, 14700, 460, 850, 430, 0},
    {M::kGlulam, 3, "GL28h", 28, 19.5f, 0.45f, 26.5f, 5.3f, 3.2f, 10200, 12600, 420, 780, 410, 0},
    {M::kGlulam, 4, "GL32h", 32, 22.5f, 0.5f, 29, 5.7f, 3.8f, 11100, 13700, 460, 850, 430, 0},
    {M::kGlulam, 5, "GL36h", 36, 26, 0.6f, 31, 6.3f, 4.3f, 11900, 14700, 490, 910, 450, 0},
};

void PrintTo(const ClassRow& row, std::ostream* out) { *out << row.name; }

class StrengthClassTest : public ::testing::TestWithParam<ClassRow> {
 protected:
  void TearDown() override { SetProgramStringTable(""); }
  CAnsweringSink m_sink;
  CTimberTestDocument m_document;
};

TEST_P(StrengthClassTest, PickingTheClassLoadsEveryValueOfItsRow) {
  const ClassRow& c = GetParam();
  CTreMaterVnRec* material = m_document.AddMaterial(c.type);
  ASSERT_NE(material, nullptr);
  const int count = c.type == M::kGlulam ? 6 : 5;
  // From another class first, so that every value has to change.
  ASSERT_TRUE(material->EditIntOrBool((c.index + 1) % count, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));
  ASSERT_TRUE(material->EditIntOrBool(c.index, VNCF_USER_TYPED, nullptr, M::kColStrengthClass));

  EXPECT_EQ(material->GetInt(M::kColTimberType), c.type);
  EXPECT_EQ(material->GetFloat(M::kColFmk), c.fmk);
  EXPECT_EQ(material->GetFloat(M::kColFt0k), c.ft0k);
  EXPECT_EQ(material->GetFloat(M::kColFt90k), c.ft90k);
  EXPECT_EQ(material->GetFloat(M::kColFc0k), c.fc0k);
  EXPECT_EQ(material->GetFloat(M::kColFc90k), c.fc90k);
  EXPECT_EQ(material->GetFloat(M::kColFvk), c.fvk);
  EXPECT_EQ(material->GetFloat(M::kColE0k), c.e0k);
  EXPECT_EQ(material->GetFloat(M::kColE0), c.e0);
  EXPECT_EQ(material->GetFloat(M::kColE90), c.e90);
  EXPECT_EQ(material->GetFloat(M::kColG), c.g);
  EXPECT_EQ(material->GetFloat(M::kColRhok), c.rhok);
  if (c.rhoMean > 0.0f) {
    EXPECT_EQ(material->GetFloat(M::kColRhoMean), c.rhoMean);
  } else {
    EXPECT_EQ(material->GetColumnType(M::kColRhoMean), -1) << "glulam has no mean density";
    EXPECT_EQ(material->GetColumnType(M::kColKls), -1);
  }
  // The statics' values: E0 over the divisor of class B in the climate class
  // (the default, class 3: 2.0), and the characteristic density.
  EXPECT_EQ(material->GetInt(M::kColClimateClass), 2);
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColEModulus), c.e0 / 2.0f);
  EXPECT_EQ(material->GetFloat(M::kColDensity), c.rhok);
  EXPECT_EQ(material->GetDensity(), c.rhok);

  // The class names of both programs' tables.
  const UINT first = c.type == M::kGlulam ? 3028 : 3016;
  SetProgramStringTable("VNKALB");
  EXPECT_EQ(LoadString(first + static_cast<UINT>(c.index)), c.name);
  SetProgramStringTable("VNPELM");
  EXPECT_EQ(LoadString(first - 2000 + static_cast<UINT>(c.index)), c.name);
}

std::string ClassCaseName(const ::testing::TestParamInfo<ClassRow>& info) {
  static const char* const kinds[] = {"Sawn", "Nordic", "Glulam"};
  return std::string(kinds[info.param.type]) + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(AllClasses, StrengthClassTest, ::testing::ValuesIn(kClasses), ClassCaseName);

// kmod and the deformation divisor: load-duration classes P, A, B, C, I (rows)
// in climate classes 1, 2, 3 (columns).
constexpr float kKmod[5][3] = {
    {0.7f, 0.7f, 0.6f}, {0.8f, 0.8f, 0.65f}, {0.9f, 0.9f, 0.7f}, {1.0f, 1.0f, 0.8f}, {1.1f, 1.1f, 0.9f}};
constexpr float kDivisor[5][3] = {
    {1.6f, 2.0f, 3.5f}, {1.5f, 1.8f, 3.0f}, {1.2f, 1.3f, 2.0f}, {1.0f, 1.0f, 1.5f}, {1.0f, 1.0f, 1.0f}};

TEST(MaterialFactors, KmodAndDivisorByLoadDurationAndClimateClass) {
  CAnsweringSink sink;
  CTimberTestDocument document;
  for (int type : {M::kSawnTimber, M::kNordicTimber, M::kGlulam}) {
    CTreMaterVnRec* material = document.AddMaterial(type);
    for (int climate = 0; climate < 3; ++climate) {
      ASSERT_TRUE(material->EditIntOrBool(climate, VNCF_USER_TYPED, nullptr, M::kColClimateClass));
      for (int load = 0; load < 5; ++load) {
        EXPECT_EQ(material->GetKmod(load), kKmod[load][climate]) << type << " " << climate << " " << load;
        EXPECT_EQ(material->GetDeformationDivisor(load), kDivisor[load][climate])
            << type << " " << climate << " " << load;
      }
      // The statics' modulus follows the climate class.
      EXPECT_FLOAT_EQ(material->GetFloat(M::kColEModulus),
                      material->GetFloat(M::kColE0) / kDivisor[2][climate]);
    }
    // Outside the tables there is no factor (and no modulus divided by it).
    EXPECT_EQ(material->GetKmod(5), 0.0f);
    EXPECT_EQ(material->GetKmod(-1), 0.0f);
    EXPECT_EQ(material->GetDeformationModulus(M::kColE0, 7, nullptr), 0.0f);
  }
}

}  // namespace
