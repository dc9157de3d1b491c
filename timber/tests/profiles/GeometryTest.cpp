// The timber cross-section geometry of a design document: the chosen
// profile's copy in the used-profile list 710, the section questions passed
// to it, the next larger section of its table (past equal rows), the missing
// table, and the pruning of copies no geometry uses.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using G = CProLibGeomVnRec;

class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = "//OPS/NOR/TIM/R/KSAW";
    m_98 = m_table.AddProfil(path, "48x98", 0.098f, 0.048f);
    m_148 = m_table.AddProfil(path, "48x148", 0.148f, 0.048f);
    m_148Again = m_table.AddProfil(path, "48x148", 0.148f, 0.048f);  // the same section twice
    m_198 = m_table.AddProfil(path, "48x198", 0.198f, 0.048f);
    m_223 = m_table.AddProfil(path, "48x223", 0.223f, 0.048f);
    m_open.m_tables = {m_table.Root()};
  }
  CVnRecordList* Used() { return GetUsedProfilList(m_design.Root()); }

  CAnsweringSink m_sink;
  CTableTestDocument m_table;
  CTimberTestDocument m_design;
  COpenTablesForTest m_open;
  C_Rekt_Tre_Profil* m_98 = nullptr;
  C_Rekt_Tre_Profil* m_148 = nullptr;
  C_Rekt_Tre_Profil* m_148Again = nullptr;
  C_Rekt_Tre_Profil* m_198 = nullptr;
  C_Rekt_Tre_Profil* m_223 = nullptr;
};

TEST_F(GeometryTest, ChoosingAProfileRefersToTheDocumentsOwnCopy) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  EXPECT_EQ(geometry->GetInt(G::kColKind), CTreGeomVnRec::kTimberGeometryKind);
  EXPECT_FALSE(geometry->HasProfil());
  m_design.m_hints.clear();
  ASSERT_TRUE(geometry->SelectProfil(m_198));
  CProLibProfil* chosen = geometry->GetProfil();
  ASSERT_NE(chosen, nullptr);
  EXPECT_NE(chosen, m_198) << "never the table's profile";
  EXPECT_EQ(chosen->GetOwnerList(), Used());
  EXPECT_TRUE(chosen->IsKindOf(RUNTIME_CLASS(C_Rekt_Tre_Profil)));
  EXPECT_TRUE(chosen->IsEqualProfil(m_198));
  EXPECT_EQ(geometry->GetString(G::kColName), "48x198");
  ASSERT_FALSE(m_design.m_hints.empty());
  EXPECT_EQ(m_design.m_hints.back(), G::kHintProfilChanged);
  EXPECT_EQ(m_design.m_hintObjects.back(), chosen);

  // An equal profile again, by another geometry: the same copy.
  CTreGeomVnRec* other = m_design.AddGeometry();
  ASSERT_TRUE(other->SelectProfil(m_198));
  EXPECT_EQ(other->GetProfil(), chosen);
  EXPECT_EQ(Used()->GetRecordCount(), 1);
  EXPECT_EQ(chosen->GetReferenceCount(), 2);

  // The copy outlives a change of the table.
  m_198->SetFloat(0.2f, C_Rekt_Tre_Profil::kColHeight);
  EXPECT_EQ(geometry->GetProfilHeight(), 0.198f);
}

TEST_F(GeometryTest, SectionQuestionsGoToTheProfile) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  EXPECT_EQ(geometry->GetProfilHeight(), 0.0f);
  EXPECT_EQ(geometry->GetWidth(), 0.0f);
  int axis = 0;
  EXPECT_FALSE(geometry->GetStrongAxis(axis));
  EXPECT_FALSE(geometry->ComputeStresses(nullptr, nullptr));

  ASSERT_TRUE(geometry->SelectProfil(m_198));
  EXPECT_EQ(geometry->GetProfilHeight(), 0.198f);
  EXPECT_EQ(geometry->GetWidth(), 0.048f);
  EXPECT_NEAR(geometry->GetRadiusOfGyration(CTreProfil::kAxisY), 0.198 / std::sqrt(12.0), 1e-7);
  EXPECT_NEAR(geometry->GetRadiusOfGyration(CTreProfil::kAxisZ), 0.048 / std::sqrt(12.0), 1e-7);
  EXPECT_TRUE(geometry->GetStrongAxis(axis));
  EXPECT_EQ(axis, CTreProfil::kAxisY);
  CTreMaterVnRec* c24 = m_design.AddMaterial(CTreMaterVnRec::kSawnTimber);
  float lambda = 0.0f;
  float kcrit = 0.0f;
  EXPECT_TRUE(geometry->GetLateralBucklingFactor(c24, 3000.0f, lambda, kcrit));
  EXPECT_GT(lambda, 0.0f);
  // The statics' section spacing basis stays 0 for timber sections.
  EXPECT_EQ(geometry->GetHeight(), 0.0f);
}

TEST_F(GeometryTest, SizingStepsThroughTheTablePastEqualRows) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  ASSERT_TRUE(geometry->SelectProfil(m_98));
  EXPECT_EQ(geometry->GetProfilTableIndex(), 0);
  std::vector<std::string> names;
  m_design.m_hints.clear();
  int steps = 0;
  while (geometry->SelectNextProfil() && steps < 10) {
    names.push_back(geometry->GetString(G::kColName));
    ++steps;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"48x148", "48x198", "48x223"}));
  EXPECT_TRUE(geometry->GetProfil()->IsEqualProfil(m_223)) << "the largest is kept";
  EXPECT_TRUE(m_sink.m_texts.empty()) << "the end of the table is silent";
  EXPECT_EQ(std::count(m_design.m_hints.begin(), m_design.m_hints.end(), G::kHintSectionIncreased), 3);

  // Starting on the second of two equal rows moves on as well.
  CTreGeomVnRec* other = m_design.AddGeometry();
  ASSERT_TRUE(other->SelectProfil(m_148Again));
  ASSERT_TRUE(other->SelectNextProfil());
  EXPECT_EQ(other->GetString(G::kColName), "48x198");
}

TEST_F(GeometryTest, ATableWithOnlyEqualRowsAboveHasNoLargerSection) {
  CTableTestDocument table;
  const char* path = "//OPS/NOR/TIM/R/KSAWJ";
  C_Rekt_Tre_Profil* last = table.AddProfil(path, "36x148", 0.148f, 0.036f);
  table.AddProfil(path, "36x148", 0.148f, 0.036f);
  m_open.m_tables = {table.Root()};
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  ASSERT_TRUE(geometry->SelectProfil(last));
  EXPECT_FALSE(geometry->SelectNextProfil());
  EXPECT_TRUE(geometry->GetProfil()->IsEqualProfil(last));
}

TEST_F(GeometryTest, AWalkThroughATableWithScatteredEqualRowsEnds) {
  // Not from small to large: a section appears again further down.
  CTableTestDocument table;
  const char* path = "//OPS/NOR/TIM/R/KPLANE";
  C_Rekt_Tre_Profil* first = table.AddProfil(path, "A", 0.1f, 0.05f);
  table.AddProfil(path, "B", 0.2f, 0.05f);
  table.AddProfil(path, "A", 0.1f, 0.05f);
  table.AddProfil(path, "C", 0.3f, 0.05f);
  m_open.m_tables = {table.Root()};
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  ASSERT_TRUE(geometry->SelectProfil(first));
  std::vector<std::string> names;
  for (int steps = 0; steps < 10 && geometry->SelectNextProfil(); ++steps)
    names.push_back(geometry->GetString(G::kColName));
  EXPECT_EQ(names, (std::vector<std::string>{"C"})) << "past the last row of the section";
}

TEST_F(GeometryTest, ASectionNoOpenTableHoldsCannotBeSized) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  ASSERT_TRUE(geometry->SelectProfil(m_148));
  CProLibProfil* chosen = geometry->GetProfil();
  // The table was edited after the choice.
  m_148->SetFloat(0.15f, C_Rekt_Tre_Profil::kColHeight);
  m_148Again->SetFloat(0.15f, C_Rekt_Tre_Profil::kColHeight);
  EXPECT_EQ(geometry->GetProfilTableIndex(), -1);
  EXPECT_FALSE(geometry->SelectNextProfil());
  EXPECT_FALSE(geometry->SelectNextProfil());
  ASSERT_EQ(m_sink.m_texts.size(), 1u) << "shown once per document";
  EXPECT_EQ(m_sink.m_texts[0],
            "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke etter andre dimensjoner.");
  EXPECT_EQ(geometry->GetProfil(), chosen);

  // With the tables closed there is no table index either.
  m_148->SetFloat(0.148f, C_Rekt_Tre_Profil::kColHeight);
  EXPECT_EQ(geometry->GetProfilTableIndex(), 0);
  m_open.m_tables.clear();
  EXPECT_EQ(geometry->GetProfilTableIndex(), -1);
  EXPECT_TRUE(geometry->HasProfil());
  EXPECT_TRUE(IsProfilInOpenTables(chosen)) << "no table open: nothing to disagree with";
}

TEST_F(GeometryTest, UndoOfAChoiceTakesTheCopyAway) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  InOneAction(m_design, [&] { geometry->SelectProfil(m_198); });
  EXPECT_EQ(Used()->GetRecordCount(), 1);
  m_design.OnEditUndo();
  EXPECT_FALSE(geometry->HasProfil());
  EXPECT_EQ(Used()->GetRecordCount(), 0);
  m_design.OnEditRedo();
  ASSERT_TRUE(geometry->HasProfil());
  EXPECT_TRUE(geometry->GetProfil()->IsEqualProfil(m_198));
}

TEST_F(GeometryTest, CopiesNoGeometryUsesAreDroppedKeepingTheResults) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  ASSERT_TRUE(geometry->SelectProfil(m_98));
  ASSERT_TRUE(geometry->SelectProfil(m_198));
  EXPECT_EQ(Used()->GetRecordCount(), 2);
  m_design.SetCalcFlags(2 | 8);
  RemoveUnusedProfiles(m_design.Root());
  ASSERT_EQ(Used()->GetRecordCount(), 1);
  EXPECT_EQ(Used()->GetRecordAt(0), geometry->GetProfil());
  EXPECT_EQ(m_design.GetCalcFlags(), 2u | 8u);
}

}  // namespace
