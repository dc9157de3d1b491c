// The grid descriptions behind a table's list view: the profiles of a table
// as rows of name, h and b, and the table's own fields (index, path and
// description) from its holder; each set up for a document with its first
// table, and moved to another table when one is chosen.

#include <gtest/gtest.h>

#include <string>

#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/profiles/TreProfilHolderInfo.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilKjoringRec.h"
#include "timber/profiles/TreProfilListInfo_REKT.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

class ProfilDescriptionsTest : public ::testing::Test {
 protected:
  ProfilDescriptionsTest() {
    m_doc.SetKind(0);
    m_doc.AddProfil("//STD/NOR/TIM/R/KSAW", "48x198", 0.198f, 0.048f);
    m_doc.AddProfil("//STD/NOR/TIM/R/KSAW", "73x223", 0.223f, 0.073f);
    m_doc.AddProfil("//STD/NOR/TIM/R/GLUE", "90x225", 0.225f, 0.090f);
  }
  std::string Text(CVnSpreadInfo& info, int column, int row) {
    std::string text;
    EXPECT_TRUE(info.GetCellString(text, column, row)) << column << "/" << row;
    return text;
  }
  float Number(CVnSpreadInfo& info, int column, int row) {
    float value = -1.0f;
    EXPECT_TRUE(info.GetCellFloat(value, column, row)) << column << "/" << row;
    return value;
  }

  CAnsweringSink m_sink;
  CTableTestDocument m_doc{FALSE};
};

}  // namespace

TEST_F(ProfilDescriptionsTest, TheListOfATableShowsNameHeightAndWidthOfEachProfile) {
  CTreProfilListInfo_REKT info;
  ASSERT_EQ(info.BindFirstTable(m_doc.Root()), 3) << "name, h and b";
  CProLibProfilTabell* sawn = m_doc.Root()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  EXPECT_EQ(info.GetSource(), sawn) << "the first table of group 0";
  EXPECT_EQ(Text(info, 0, 0), "48x198");
  EXPECT_FLOAT_EQ(Number(info, 1, 0), 0.198f);
  EXPECT_FLOAT_EQ(Number(info, 2, 0), 0.048f);
  EXPECT_EQ(Text(info, 0, 1), "73x223");
  EXPECT_FLOAT_EQ(Number(info, 1, 1), 0.223f);

  // Another table chosen: the same columns over its profiles.
  CProLibProfilTabell* glulam = m_doc.Root()->FindTableListByPath("//STD/NOR/TIM/R/GLUE");
  EXPECT_EQ(info.BindList(m_doc.Root(), glulam), 3);
  EXPECT_EQ(info.GetSource(), glulam);
  EXPECT_EQ(Text(info, 0, 0), "90x225");
  EXPECT_FLOAT_EQ(Number(info, 2, 0), 0.090f);
}

TEST_F(ProfilDescriptionsTest, TheHolderDescriptionShowsTheTablesIndexPathAndDescription) {
  CTreProfilHolderInfo info;
  ASSERT_EQ(info.BindFirstTable(m_doc.Root()), 3);
  int index = -1;
  ASSERT_TRUE(info.GetCellInt(index, 0, 0));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Text(info, 1, 0), "//STD/NOR/TIM/R/KSAW");
  EXPECT_EQ(Text(info, 2, 0), "Tverrsnitt av skurlast");
  // The table of index 3 (standard glulam).
  EXPECT_EQ(info.BindTable(m_doc.Root(), 3), 3);
  ASSERT_TRUE(info.GetCellInt(index, 0, 0));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(Text(info, 2, 0), "Standard tverrsnitt av limtre");
}

TEST_F(ProfilDescriptionsTest, ADocumentWithoutTablesGivesDescriptionsWithoutColumns) {
  CTableTestDocument empty;
  CTreProfilListInfo_REKT list;
  CTreProfilHolderInfo holder;
  EXPECT_EQ(list.BindFirstTable(empty.Root()), 0);
  EXPECT_EQ(list.GetSource(), nullptr);
  EXPECT_EQ(holder.BindFirstTable(empty.Root()), 0);
  EXPECT_EQ(holder.GetSource(), nullptr);
  EXPECT_EQ(holder.BindTable(empty.Root(), 7), 0) << "no table of index 7";
}

// A profile's description for a window without a chosen profile: the first
// profile of group 0; a row of a table by the table's index.
TEST_F(ProfilDescriptionsTest, AProfilesDescriptionStartsWithTheFirstProfileOfGroupZero) {
  CTreProfilInfo_REKT info;
  ASSERT_EQ(info.BindFirstProfil(m_doc.Root()), CTreProfilInfo_REKT::kColumnCount);
  EXPECT_EQ(Text(info, CProLibProfil::kColName, 0), "48x198");
  EXPECT_FLOAT_EQ(Number(info, C_Rekt_Tre_Profil::kColWy, 0), 0.048f * 0.198f * 0.198f / 6);
  info.BindTableRow(m_doc.Root(), 3, 0);
  EXPECT_EQ(Text(info, CProLibProfil::kColName, 0), "90x225") << "row 0 of the glulam table";
  CTableTestDocument empty;
  CTreProfilInfo_REKT none;
  none.BindFirstProfil(empty.Root());
  EXPECT_EQ(none.GetSource(), nullptr) << "no profile to show";
}
