// The profile choice both programs' section forms show: the open tables'
// groups under the root (VNKALB) or each table under an item of its kind
// (VNPELM), a closing table left out, what a selection makes current, and
// a current profile or table that is no longer in an open table not given
// out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/tests/TestPlatform.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"
#include "timber/ui/ProfilChoice.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

namespace {

class ProfilChoiceTest : public ::testing::Test {
 protected:
  ProfilChoiceTest() {
    EnsureTestPlatform("VNPELM");
    m_standard.SetKind(0);
    m_standardSawn = m_standard.AddProfil("//STD/NOR/TIM/R/KSAW", "48x198", 0.198f, 0.048f);
    m_userSawn = m_user.AddProfil("//OPS/NOR/TIM/R/KSAW", "90x450", 0.45f, 0.09f);
    m_open.m_tables = {m_standard.Root(), m_user.Root()};
    m_frame = std::make_unique<CFrameWnd>();
    m_frame->Create(nullptr, "Valg", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0);
    m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), m_frame.get(), 100);
  }
  ~ProfilChoiceTest() override {
    m_tree.DestroyWindow();
    m_frame->DestroyWindow();
  }

  std::vector<std::string> Children(HTREEITEM parent) const {
    std::vector<std::string> texts;
    for (HTREEITEM item = m_tree.GetChildItem(parent); item; item = m_tree.GetNextSiblingItem(item))
      texts.push_back(m_tree.GetItemText(item));
    return texts;
  }

  CTableTestDocument m_standard;
  CTableTestDocument m_user;
  C_Rekt_Tre_Profil* m_standardSawn = nullptr;
  C_Rekt_Tre_Profil* m_userSawn = nullptr;
  COpenTablesForTest m_open;
  std::unique_ptr<CFrameWnd> m_frame;
  CTreGeomValgTreeCtrl m_tree;
};

TEST_F(ProfilChoiceTest, ShowsTheGroupsUnderTheRootOrEachTableUnderItsKind) {
  for (const BOOL byKind : {FALSE, TRUE}) {
    SCOPED_TRACE(byKind ? "by table kind" : "groups under the root");
    CProfilChoice choice(byKind);
    choice.SetTree(&m_tree);
    choice.Fill();
    HTREEITEM root = m_tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(m_tree.GetNextSiblingItem(root), nullptr);
    if (byKind) {
      EXPECT_EQ(Children(root), (std::vector<std::string>{"Tverrsnittsdimensjoner etter Norsk Standard",
                                                          "Egendefinerte tverrsnittsdimensjoner"}));
    } else {
      EXPECT_EQ(Children(root).size(), 2u) << "one group of each table";
    }
    // Every profile has its item, under its table's item.
    for (C_Rekt_Tre_Profil* profile : {m_standardSawn, m_userSawn}) {
      HTREEITEM item = choice.FindProfilItem(profile);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(m_tree.GetItemText(item), profile->GetName());
      EXPECT_EQ(choice.ProfilOf(item), profile);
      EXPECT_EQ(choice.ProfilOf(m_tree.GetParentItem(item)), nullptr);
    }
    // A closing table is left out.
    choice.Fill(m_user.Root());
    EXPECT_NE(choice.FindProfilItem(m_standardSawn), nullptr);
    EXPECT_EQ(choice.FindProfilItem(m_userSawn), nullptr);
  }
}

TEST_F(ProfilChoiceTest, ASelectionMakesTheProfileAndItsTableCurrent) {
  CProfilChoice choice;
  choice.SetTree(&m_tree);
  choice.Fill();
  HTREEITEM profile = choice.FindProfilItem(m_userSawn);
  ASSERT_NE(profile, nullptr);
  m_tree.SelectItem(profile);
  choice.OnSelection(TRUE);
  EXPECT_EQ(choice.GetCurrentProfil(), m_userSawn);
  EXPECT_EQ(choice.GetCurrentTable(), m_userSawn->GetTable());
  // The table's item: the table alone.
  m_tree.SelectItem(m_tree.GetParentItem(profile));
  choice.OnSelection(TRUE);
  EXPECT_EQ(choice.GetCurrentProfil(), nullptr);
  EXPECT_EQ(choice.GetCurrentTable(), m_userSawn->GetTable());
  // The root: nothing; without tables counting the table stays.
  m_tree.SelectItem(choice.FindProfilItem(m_standardSawn));
  choice.OnSelection(TRUE);
  m_tree.SelectItem(m_tree.GetRootItem());
  choice.OnSelection(FALSE);
  EXPECT_EQ(choice.GetCurrentProfil(), nullptr);
  EXPECT_EQ(choice.GetCurrentTable(), m_standardSawn->GetTable());
  choice.OnSelection(TRUE);
  EXPECT_EQ(choice.GetCurrentTable(), nullptr);
}

TEST_F(ProfilChoiceTest, WhatIsNoLongerInAnOpenTableIsNotCurrent) {
  CProfilChoice choice;
  choice.SetTree(&m_tree);
  choice.Fill();
  choice.SetCurrentProfil(m_userSawn);
  ASSERT_EQ(choice.GetCurrentProfil(), m_userSawn);
  // The user table closes before the tree hears of it.
  m_open.m_tables = {m_standard.Root()};
  EXPECT_EQ(choice.GetCurrentProfil(), nullptr);
  EXPECT_EQ(choice.GetCurrentTable(), nullptr);
  // A fill keeps a current profile that is still there.
  m_open.m_tables = {m_standard.Root(), m_user.Root()};
  choice.SetCurrentProfil(m_standardSawn);
  choice.Fill();
  EXPECT_EQ(choice.GetCurrentProfil(), m_standardSawn);
  choice.Fill(m_standard.Root());
  EXPECT_EQ(choice.GetCurrentProfil(), nullptr);
}

}  // namespace
