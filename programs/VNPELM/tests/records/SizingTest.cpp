// Automatic sizing in a cross-section document: the section moves down its
// table to the first row whose utilisation (worked out here by hand) is at
// most 1; a first row that holds stays; past the last row the last is kept
// and 22414 is said once. A glulam table's section with a sawn material
// stops the calculation with 22411 before anything changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoTestSupport.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using TableRow = std::tuple<const char*, float, float>;  // name, h, b (mm)

class SizingTest : public PelmoDocTest {
 protected:
  void SetUp() override {
    PelmoDocTest::SetUp();
    SetMaterial(0, 2, 1);
    SetMember(3000, 3000, 1000, 3000);
    AddCase(-20, 3, 5, 2);
  }
  // A table of the rows at the path; the first row becomes the section.
  void Build(const std::vector<TableRow>& rows, const char* path = "//OPS/NOR/TIM/R/KSAW") {
    C_Rekt_Tre_Profil* first = nullptr;
    for (const auto& [name, h, b] : rows) {
      C_Rekt_Tre_Profil* profile = m_table.AddProfil(path, name, h / 1000.0f, b / 1000.0f);
      if (!first) first = profile;
    }
    m_open.m_tables = {m_table.Root()};
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Root()->GetGeometry()->SelectProfil(first));
  }
  std::string Name() { return Root()->GetGeometry()->GetString(CProLibGeomVnRec::kColName); }
  // The first row whose hand-worked utilisation is at most 1, or none.
  static const char* FirstHolding(const std::vector<TableRow>& rows) {
    for (const auto& [name, h, b] : rows) {
      const pelmo_hand::Hand r = pelmo_hand::ByHand(b, h, 0.9, -20, 3, 5, 3000, 1000, 3000);
      if (std::max({r.utntm, 0.8333333 * r.utntm2, r.utncm, r.utnv}) <= 1.0) return name;
    }
    return nullptr;
  }

  CTableTestDocument m_table;
  COpenTablesForTest m_open;
};

}  // namespace

TEST_F(SizingTest, TheSectionMovesToTheFirstRowThatHolds) {
  const std::vector<TableRow> rows = {{"48x198", 198, 48},
                                      {"48x223", 223, 48},
                                      {"73x198", 198, 73},
                                      {"73x223", 223, 73},
                                      {"98x223", 223, 98}};
  const char* expected = FirstHolding(rows);
  ASSERT_NE(expected, nullptr);
  ASSERT_STRNE(expected, "48x198") << "the first row must fail for the test to mean anything";
  Build(rows);
  SetAutoSizing(TRUE);
  Calculate();
  EXPECT_EQ(Name(), expected);
  EXPECT_EQ(m_sink->Count(22414), 0);
  EXPECT_EQ(m_sink->Count(22413), 0);
}

TEST_F(SizingTest, PastTheLastRowTheLastIsKeptAndSaidOnce) {
  const std::vector<TableRow> rows = {{"36x148", 148, 36}, {"48x148", 148, 48}, {"48x198", 198, 48}};
  ASSERT_EQ(FirstHolding(rows), nullptr);
  Build(rows);
  SetAutoSizing(TRUE);
  Calculate();
  EXPECT_EQ(Name(), "48x198");
  EXPECT_EQ(m_sink->Count(22414), 1);
}

TEST_F(SizingTest, AFirstRowThatHoldsStays) {
  const std::vector<TableRow> rows = {{"98x223", 223, 98}, {"123x223", 223, 123}};
  ASSERT_STREQ(FirstHolding(rows), "98x223");
  Build(rows);
  SetAutoSizing(TRUE);
  Calculate();
  EXPECT_EQ(Name(), "98x223");
  EXPECT_TRUE(m_sink->texts.empty());
}

TEST_F(SizingTest, AGlulamTablesSectionWithASawnMaterialIsRefusedBeforeTheDialog) {
  Build({{"90x225", 225, 90}}, "//OPS/NOR/TIM/R/GLUE");
  Calculate();
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(m_sink->Count(22411), 1);
  EXPECT_EQ(m_doc->GetCalcFlags(), 0u);
  EXPECT_EQ(Name(), "90x225");
}
