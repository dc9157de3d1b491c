// Automatic sizing of a timber member: the member moves through its
// section's table until the first row that holds, past rows that are the
// same section; with no row that holds it keeps the largest and says so
// once; a table of equal rows ends the search at once; with no table open
// only the search says why no larger section was taken. The expected rows
// come from a hand calculation of the load case below (sawn C30, climate
// class 2, long-term load, N = -30 kN with My = 2 and 1 kNm over 3 m, Leff/L
// 0.9, zg 50 mm): 48 x 198 3.88, 73 x 198 1.24, 73 x 223 1.07, 98 x 198 0.613.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/StringTable.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using E = CTreStavVnElem;

class SizingTest : public ::testing::Test {
 protected:
  // A member on the first row of a table of the rows (name, h, b).
  void Build(const std::vector<std::tuple<const char*, float, float>>& rows) {
    const char* path = "//OPS/NOR/TIM/R/KSAW";
    C_Rekt_Tre_Profil* first = nullptr;
    for (const auto& [name, h, b] : rows) {
      C_Rekt_Tre_Profil* profile = m_table.AddProfil(path, name, h, b);
      if (!first) first = profile;
    }
    m_open.m_tables = {m_table.Root()};
    CTreMaterVnRec* material = m_design.AddMaterial(CTreMaterVnRec::kSawnTimber);
    material->EditIntOrBool(3, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColStrengthClass);
    material->EditIntOrBool(1, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColClimateClass);
    m_geometry = m_design.AddGeometry();
    ASSERT_TRUE(m_geometry->SelectProfil(first));
    m_member = m_design.AddMember(3000.0f, material, m_geometry);
    m_capacity = m_design.AddCapacity(m_member, m_design.AddCombination(0), 1);
    m_capacity->SetFloat(0.9f, CTreKapStavRec::kColLengthRatio);
    m_capacity->SetFloat(50.0f, CTreKapStavRec::kColLoadHeight);
    m_design.AddForces(m_design.AddPoint(m_member, 1000.0f, m_geometry), m_capacity, -30, 0, 2, 0, 0);
    m_design.AddForces(m_design.AddPoint(m_member, 2000.0f, m_geometry), m_capacity, -30, 0, 1, 4, 0);
  }
  std::string Name() { return m_geometry->GetString(CProLibGeomVnRec::kColName); }
  int Count(UINT id) {
    return static_cast<int>(std::count(m_sink.m_texts.begin(), m_sink.m_texts.end(), LoadString(id)));
  }

  CAnsweringSink m_sink;
  CTableTestDocument m_table;
  CTimberTestDocument m_design;
  COpenTablesForTest m_open;
  CTreGeomVnRec* m_geometry = nullptr;
  CTreStavVnElem* m_member = nullptr;
  CTreKapStavRec* m_capacity = nullptr;
};

TEST_F(SizingTest, TheMemberStopsAtTheFirstRowThatHolds) {
  Build({{"48x198", 0.198f, 0.048f},
         {"48x198", 0.198f, 0.048f},
         {"73x198", 0.198f, 0.073f},
         {"73x223", 0.223f, 0.073f},
         {"98x198", 0.198f, 0.098f},
         {"98x223", 0.223f, 0.098f}});
  EXPECT_TRUE(m_member->CheckCapacity(nullptr, nullptr));
  EXPECT_EQ(Name(), "98x198");
  EXPECT_TRUE(m_member->WasSectionIncreased());
  EXPECT_TRUE(m_member->Holds());
  EXPECT_NEAR(m_capacity->GetResult()->GetMaxUtilisation(), 0.613119f, 2e-5);
  EXPECT_TRUE(m_sink.m_texts.empty()) << "nothing of the failed rows is shown";
}

TEST_F(SizingTest, WithoutARowThatHoldsTheLargestIsKeptAndSaidOnce) {
  Build({{"48x198", 0.198f, 0.048f}, {"73x198", 0.198f, 0.073f}, {"73x223", 0.223f, 0.073f}});
  EXPECT_TRUE(m_member->CheckCapacity(nullptr, nullptr)) << "checked, but it does not hold";
  EXPECT_EQ(Name(), "73x223");
  EXPECT_FALSE(m_member->Holds());
  EXPECT_NEAR(m_capacity->GetResult()->GetMaxUtilisation(), 1.07301f, 2e-5);
  EXPECT_EQ(Count(22414), 1);
  EXPECT_EQ(Count(22413), 0) << "sizing reports the table, not each failure";
  m_member->CheckCapacity(nullptr, nullptr);
  EXPECT_EQ(Count(22414), 1) << "once per document";
}

// The section's table closed: the search finds no table to take a larger
// section from and says so (22415); that no section of the table holds
// (22414) would not be true, as no table was searched. The section stays and
// its check stands.
TEST_F(SizingTest, WithNoTableOpenOnlyTheSearchSaysWhy) {
  Build({{"73x198", 0.198f, 0.073f}, {"73x223", 0.223f, 0.073f}, {"98x198", 0.198f, 0.098f}});
  m_open.m_tables.clear();
  EXPECT_TRUE(m_member->CheckCapacity(nullptr, nullptr)) << "the section it has is checked";
  EXPECT_EQ(Name(), "73x198");
  EXPECT_FALSE(m_member->WasSectionIncreased());
  EXPECT_FALSE(m_member->Holds());
  EXPECT_NEAR(m_capacity->GetResult()->GetMaxUtilisation(), 1.24f, 0.005f);
  EXPECT_EQ(Count(22415), 1);
  EXPECT_EQ(Count(22414), 0);
  EXPECT_EQ(Count(22413), 0);
}

TEST_F(SizingTest, ATableOfEqualRowsEndsTheSearch) {
  Build({{"48x198", 0.198f, 0.048f}, {"48x198", 0.198f, 0.048f}, {"48x198", 0.198f, 0.048f}});
  // 48 mm over 3 m is too slender about z (216): the check fails, and the
  // final run shows it with the table's message.
  EXPECT_FALSE(m_member->CheckCapacity(nullptr, nullptr));
  EXPECT_EQ(Name(), "48x198");
  EXPECT_FALSE(m_member->WasSectionIncreased());
  EXPECT_EQ(Count(22417), 1);
  EXPECT_EQ(Count(22414), 1);
}

TEST_F(SizingTest, ASectionThatHoldsIsNotMoved) {
  Build({{"98x198", 0.198f, 0.098f}, {"98x223", 0.223f, 0.098f}});
  EXPECT_TRUE(m_member->CheckCapacity(nullptr, nullptr));
  EXPECT_EQ(Name(), "98x198");
  EXPECT_FALSE(m_member->WasSectionIncreased());
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(SizingTest, AMissingBucklingLengthIsNotMendedByLargerSections) {
  Build({{"48x198", 0.198f, 0.048f}, {"73x198", 0.198f, 0.073f}, {"98x198", 0.198f, 0.098f}});
  m_member->SetFloat(0.0f, E::kColLengthY);
  EXPECT_FALSE(m_member->CheckCapacity(nullptr, nullptr));
  EXPECT_EQ(Name(), "48x198") << "the search stops at once";
  EXPECT_EQ(Count(22418), 1);
  EXPECT_EQ(Count(22414), 0) << "no section was tried: the missing length is the message";
}

}  // namespace
