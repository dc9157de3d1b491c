// Type-ahead in the profile trees: a name typed quickly selects the first
// item beginning with it, in collapsed branches too, the branch opened; a
// letter typed again after a pause steps on to the next item beginning with
// it; a prefix that matches nothing keeps the selection; case does not
// matter, Norwegian letters included.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/TreeCtrlBase.h"
#include "platform/gui/tests/TestPlatform.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/TreeTypeAhead.h"

namespace {

class TreeTypeAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestPlatform("VNKALB");
    m_frame = std::make_unique<CFrameWnd>();
    ASSERT_TRUE(m_frame->Create(nullptr, "Valg", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 400),
                                nullptr, 0));
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 380), m_frame.get(), 100));
    // Two tables of a group, collapsed, as the profile choice shows them.
    HTREEITEM root = Add("Tilgjenglige tverrsnittsdimensjoner", TVI_ROOT);
    HTREEITEM group = Add("Rektangulært virke", root);
    HTREEITEM sawn = Add("Tverrsnitt av skurlast", group);
    for (const char* name : {"36x48", "48x98", "98x198"}) Add(name, sawn);
    HTREEITEM glulam = Add("Standard tverrsnitt av limtre", group);
    for (const char* name : {"115x405", "140x360", "140x405", "140x450"}) Add(name, glulam);
    Add("Ønsket profil", root);
    m_tree.Expand(root, TVE_EXPAND);
    m_tree.SelectItem(root);
  }
  void TearDown() override {
    m_tree.DestroyWindow();
    m_frame->DestroyWindow();
  }
  HTREEITEM Add(const char* text, HTREEITEM parent) { return m_tree.InsertItem(text, 0, 0, parent); }
  std::string Selected() { return m_tree.GetItemText(m_tree.GetSelectedItem()); }
  // The characters of the text typed at the time (ms) and every 100 ms
  // after it.
  void Type(const std::u32string& text, std::int64_t at) {
    for (char32_t c : text) {
      m_typeAhead.OnChar(m_tree, static_cast<UINT>(c), at);
      at += 100;
    }
  }

  std::unique_ptr<CFrameWnd> m_frame;
  CTreGeomValgTreeCtrl m_tree;
  CTreeTypeAhead m_typeAhead;
};

TEST_F(TreeTypeAheadTest, ANameTypedQuicklySelectsItsProfileInACollapsedTable) {
  Type(U"140x405", 1000);
  EXPECT_EQ(Selected(), "140x405");
  HTREEITEM table = m_tree.GetParentItem(m_tree.GetSelectedItem());
  EXPECT_EQ(m_tree.GetItemText(table), "Standard tverrsnitt av limtre");
  EXPECT_TRUE(m_tree.GetItemState(table, TVIS_EXPANDED) & TVIS_EXPANDED) << "its table opened";
  EXPECT_EQ(m_typeAhead.GetPrefix(), "140x405");
}

TEST_F(TreeTypeAheadTest, PausesStartNewSearchesThatStepOnAndMisfitsKeepTheSelection) {
  // Each table is searched in its order; after a pause the same letter
  // steps on from the selected item.
  const struct {
    std::u32string typed;
    std::int64_t at;
    const char* selected;
  } steps[] = {
      {U"1", 0, "115x405"},
      {U"1", 2000, "140x360"},
      {U"14", 4000, "140x405"},  // a second character continues from the found item
      {U"1", 6000, "140x450"},
      {U"9", 8000, "98x198"},  // around the end to the top
      {U"rekt", 10000, "Rektangulært virke"},
      {U"tverrsnitt a", 12000, "Tverrsnitt av skurlast"},
      {U"ø", 15000, "Ønsket profil"},
      {U"140x4z", 17000, "140x405"},             // the item of the longest fitting prefix stays
      {U"7", 19000, "140x405"},                  // nothing begins with it
      {U"tt", 21000, "Tverrsnitt av skurlast"},  // one letter again: the next item with it
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.at);
    Type(step.typed, step.at);
    EXPECT_EQ(Selected(), step.selected);
  }
}

TEST_F(TreeTypeAheadTest, TypedKeysReachTheTreeOfTheProfileChoice) {
  m_tree.SetFocus();
  ProcessPendingEvents();
  SimulateText("140x4");
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), "140x405");
  // A blank that starts a prefix is no search (nor a selection change).
  CTreeTypeAhead fresh;
  EXPECT_FALSE(fresh.OnChar(m_tree, ' ', 0));
  EXPECT_FALSE(fresh.OnChar(m_tree, '\r', 0));
  EXPECT_EQ(Selected(), "140x405");
}

TEST(TreeTypeAhead, BeginsWithIgnoresCaseNorwegianLettersIncluded) {
  EXPECT_TRUE(CTreeTypeAhead::BeginsWith("Rektangulært virke", "REKTANGULÆRT"));
  EXPECT_TRUE(CTreeTypeAhead::BeginsWith("Ønsket", "øn"));
  EXPECT_TRUE(CTreeTypeAhead::BeginsWith("140x405", ""));
  EXPECT_FALSE(CTreeTypeAhead::BeginsWith("140", "1405"));
  EXPECT_FALSE(CTreeTypeAhead::BeginsWith("Åpen", "a"));
}

}  // namespace
