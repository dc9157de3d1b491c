// The timber cross-section geometry of a design document: the chosen
// profile's copy in the used-profile list 710, the section questions passed
// to it, the next larger section of its table (past equal rows), the missing
// table, the pruning of copies no geometry uses, and the table a section
// was chosen from when two open tables hold it.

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

// Two open tables hold the same section: the standard table (opened first,
// at start) and the user's own glulam table. Sizing and the table index go
// by the table the section was chosen from; only where that is not known
// does the first open table that holds the section count.
class TwoTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* standardPath = "//STD/NOR/TIM/R/GLUE";  // table 3
    m_standard.SetKind(0);
    m_standard.AddProfil(standardPath, "90x135", 0.135f, 0.090f);
    m_standard180 = m_standard.AddProfil(standardPath, "90x180", 0.180f, 0.090f);
    m_standard.AddProfil(standardPath, "165x585", 0.585f, 0.165f);
    const char* userPath = "//OPS/NOR/TIM/R/EGENL";  // table 6
    m_user180 = m_user.AddProfil(userPath, "90x180", 0.180f, 0.090f);
    m_user.AddProfil(userPath, "90x450", 0.450f, 0.090f);
    m_user.AddProfil(userPath, "90x810", 0.810f, 0.090f);
    m_open.m_tables = {m_standard.Root(), m_user.Root()};
    ASSERT_TRUE(m_user180->IsEqualProfil(m_standard180)) << "the same section in both tables";
  }
  // The profiles the geometry steps through until sizing ends, by name.
  static std::vector<std::string> Sizes(CTreGeomVnRec* geometry) {
    std::vector<std::string> names;
    for (int steps = 0; steps < 10 && geometry->SelectNextProfil(); ++steps)
      names.push_back(geometry->GetProfil()->GetName());
    return names;
  }

  CAnsweringSink m_sink;
  CTableTestDocument m_standard{FALSE};
  CTableTestDocument m_user;
  CTimberTestDocument m_design;
  COpenTablesForTest m_open;
  C_Rekt_Tre_Profil* m_standard180 = nullptr;
  C_Rekt_Tre_Profil* m_user180 = nullptr;
};

TEST_F(TwoTablesTest, SizingStaysInTheTableTheSectionWasChosenFrom) {
  struct Case {
    const char* why;
    bool fromUser;
    int tableIndex;
    std::vector<std::string> sizes;
  } cases[] = {
      {"chosen from the user's table", true, 6, {"90x450", "90x810"}},
      {"chosen from the standard table", false, 3, {"165x585"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CTreGeomVnRec* geometry = m_design.AddGeometry();
    ASSERT_TRUE(geometry->SelectProfil(c.fromUser ? m_user180 : m_standard180));
    EXPECT_EQ(geometry->GetProfilTableIndex(), c.tableIndex);
    EXPECT_EQ(Sizes(geometry), c.sizes);
    // The largest section is a row of the same table.
    EXPECT_EQ(geometry->FindTableProfil()->GetTable(), (c.fromUser ? m_user180 : m_standard180)->GetTable());
  }
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(TwoTablesTest, TwoSectionsSharingOneCopyEachKeepTheirTable) {
  CTreGeomVnRec* mine = m_design.AddGeometry();
  CTreGeomVnRec* standard = m_design.AddGeometry();
  ASSERT_TRUE(mine->SelectProfil(m_user180));
  ASSERT_TRUE(standard->SelectProfil(m_standard180));
  ASSERT_EQ(mine->GetProfil(), standard->GetProfil()) << "one copy in list 710";
  EXPECT_EQ(mine->GetProfilTableIndex(), 6);
  EXPECT_EQ(standard->GetProfilTableIndex(), 3);
  ASSERT_TRUE(mine->SelectNextProfil());
  EXPECT_EQ(mine->GetString(G::kColName), "90x450");
  ASSERT_TRUE(standard->SelectNextProfil());
  EXPECT_EQ(standard->GetString(G::kColName), "165x585");
}

TEST_F(TwoTablesTest, AnUndoneChoiceSizesInTheTableItsSectionCameFrom) {
  CTreGeomVnRec* geometry = m_design.AddGeometry();
  InOneAction(m_design, [&] { geometry->SelectProfil(m_user180); });
  InOneAction(m_design, [&] { geometry->SelectProfil(m_standard.Root()->GetFirstProfil(-1)); });
  EXPECT_EQ(geometry->GetString(G::kColName), "90x135");
  m_design.OnEditUndo();
  ASSERT_EQ(geometry->GetString(G::kColName), "90x180");
  EXPECT_EQ(geometry->GetProfilTableIndex(), 6);
  EXPECT_EQ(Sizes(geometry), (std::vector<std::string>{"90x450", "90x810"}));
}

TEST_F(TwoTablesTest, WithoutAKnownTableTheFirstOpenTableThatHoldsTheSectionCounts) {
  // A section whose table is not known (read from a file, pasted): its copy
  // was made from a profile outside any table.
  CTreGeomVnRec* pasted = m_design.AddGeometry();
  C_Rekt_Tre_Profil loose;
  loose.CopyValuesFrom(m_user180);
  pasted->EditPointer(AddUsedProfil(m_design.Root(), &loose), VNCF_REACT, nullptr, G::kColProfil);
  ASSERT_TRUE(pasted->HasProfil());
  EXPECT_EQ(pasted->GetProfilTableIndex(), 3);
  EXPECT_EQ(Sizes(pasted), (std::vector<std::string>{"165x585"}));

  // The user's table closed: the standard table's order; opened again it is
  // another table (a new document), so the standard table, first in order,
  // still counts.
  CTreGeomVnRec* chosen = m_design.AddGeometry();
  ASSERT_TRUE(chosen->SelectProfil(m_user180));
  m_open.m_tables = {m_standard.Root()};
  EXPECT_EQ(chosen->GetProfilTableIndex(), 3);
  CTableTestDocument reopened;
  reopened.AddProfil("//OPS/NOR/TIM/R/EGENL", "90x180", 0.180f, 0.090f);
  reopened.AddProfil("//OPS/NOR/TIM/R/EGENL", "90x450", 0.450f, 0.090f);
  m_open.m_tables = {m_standard.Root(), reopened.Root()};
  EXPECT_EQ(chosen->GetProfilTableIndex(), 3);
  EXPECT_EQ(Sizes(chosen), (std::vector<std::string>{"165x585"}));
  // Sized to the profile the first section has, it is named apart from it.
  EXPECT_EQ(pasted->GetString(G::kColName), "165x585");
  EXPECT_EQ(chosen->GetString(G::kColName), "165x585:2");
  // Only the user's table open: that is where the section is.
  CTreGeomVnRec* alone = m_design.AddGeometry();
  ASSERT_TRUE(alone->SelectProfil(m_user180));
  m_open.m_tables = {reopened.Root()};
  EXPECT_EQ(alone->GetProfilTableIndex(), 6);
  EXPECT_EQ(Sizes(alone), (std::vector<std::string>{"90x450"}));
}

}  // namespace
