// The results branch of the data tree follows the calculation flags and the
// kinds of combinations of the model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FrameWnd.h"

namespace {

using ResultTreeTest = BeamUiTest;

// Two entries because the table's models are built with two spans, {6000, 6000}. The indent is two
// blanks for each level below the results item: four under the extremes, six under a combination.
std::vector<std::string> Spans(const std::string& indent) {
  return {indent + "Feltnummer: 1", indent + "Feltnummer: 2"};
}

// Splices literal rows and the output of Spans into one list, keeping the order of the parts,
// since the comparison with the tree depends on order.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

// Each case runs on a document of its own, so neither flags nor links carry over from the case
// before.
TEST_F(ResultTreeTest, TheBranchHoldsWhatTheFlagsAndCombinationsGive) {
  struct Case {
    const char* what;
    // One combination for each entry, in order, so {0, 1} gives the rows K1 and K2.
    std::vector<int> types;
    // Bit 2 brings the branch, and bit 4 adds the deflections of the extremes. 6 sets both, while
    // 4 alone gives no branch.
    DWORD flags;
    std::vector<std::string> branch;  // below "Statikkresultater"; empty: no branch
  };
  const std::vector<std::string> none;
  // The deflection rows follow two different rules. Under a combination the row depends on its
  // type: type 1 has it even with flags 2. Under the extremes it needs both bit 4 and a
  // serviceability combination, so type 0 with flags 6 still has none.
  const Case cases[] = {
      {"ultimate only",
       {0},
       2,
       Join({{"Ekstremverdier", "  Snittkrefter"},
             Spans("    "),
             {"  Oppleggskrefter Bruddkombinasjoner", "Enkeltkombinasjoner", "  K1", "    Snittkrefter"},
             Spans("      "),
             {"    Oppleggskrefter"}})},
      {"serviceability type 1",
       {1},
       2,
       Join({{"Ekstremverdier", "  Snittkrefter"},
             Spans("    "),
             {"  Oppleggskrefter Brukskombinasjoner", "Enkeltkombinasjoner", "  K1", "    Snittkrefter"},
             Spans("      "),
             {"    Forskyvning", "    Oppleggskrefter"}})},
      {"serviceability type 8 with deflections",
       {8},
       6,
       Join({{"Ekstremverdier", "  Snittkrefter"},
             Spans("    "),
             {"  Forskyvning", "  Oppleggskrefter Brukskombinasjoner", "Enkeltkombinasjoner", "  K1",
              "    Snittkrefter"},
             Spans("      "),
             {"    Forskyvning", "    Oppleggskrefter"}})},
      {"both kinds with deflections",
       {0, 1},
       6,
       Join({{"Ekstremverdier", "  Snittkrefter"},
             Spans("    "),
             {"  Forskyvning", "  Oppleggskrefter Bruddkombinasjoner", "  Oppleggskrefter Brukskombinasjoner",
              "Enkeltkombinasjoner", "  K1", "    Snittkrefter"},
             Spans("      "),
             {"    Oppleggskrefter", "  K2", "    Snittkrefter"},
             Spans("      "),
             {"    Forskyvning", "    Oppleggskrefter"}})},
      {"deflections flag without serviceability",
       {0},
       6,
       Join({{"Ekstremverdier", "  Snittkrefter"},
             Spans("    "),
             {"  Oppleggskrefter Bruddkombinasjoner", "Enkeltkombinasjoner", "  K1", "    Snittkrefter"},
             Spans("      "),
             {"    Oppleggskrefter"}})},
      {"deflections alone", {1}, 4, none},
      {"no combination that is calculated", {-2}, 2, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBjelkeDocument* document = Open();
    ASSERT_NE(document, nullptr);
    MakeModel(document, {6000, 6000}, 10, c.types);
    document->SetCalcFlags(c.flags);
    CLodvieTreeControlView* tree = TreeOf(document);
    ASSERT_NE(tree, nullptr);
    CTreeItemRef results = Find(tree->GetRootItemRef(), "Statikkresultater");
    // An empty list stands for no branch at all, so the item, the document's link and the tree's
    // own flags must all be unset.
    if (c.branch.empty()) {
      EXPECT_TRUE(results.IsNull());
      EXPECT_EQ(document->GetResultLink(), nullptr);
      EXPECT_EQ(tree->GetResultFlags(), 0u);
    } else {
      ASSERT_FALSE(results.IsNull());
      // Compares the whole subtree with its indents, so an extra, missing or misplaced row fails
      // as well.
      EXPECT_EQ(Texts(results), c.branch);
      EXPECT_EQ(results.GetParent(), tree->GetRootItemRef()) << "under the model item";
      EXPECT_EQ(tree->GetResultFlags(), c.flags);
      EXPECT_EQ(document->GetResultLink(), results.GetObject());
    }
    // A failed ASSERT above leaves the test before this call, and the remaining cases are then not
    // run.
    document->OnCloseDocument();
  }
}

TEST_F(ResultTreeTest, ItemsCarryTheirImagesAndTheirDataSourcesLinks) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  // Flags 6 with both types is the combination that yields every row of the table below, including
  // the deflections and both kinds of support forces.
  document->SetCalcFlags(6);
  CLodviVnRec* root = document->GetBeamRoot();
  CTreeItemRef top = TreeOf(document)->GetRootItemRef();
  struct Item {
    const char* text;
    int image;
    int selected;
    CVnDataSource* source;
    // The number of the link on its source. One source can carry several: the root has 2 for the
    // results item and 3 for the extremes.
    int index;
  };
  const Item items[] = {
      {"Statikkresultater", 4, 5, root, 2},
      {"Ekstremverdier", 4, 5, root, 3},
      {"Snittkrefter", 40, 41, root->GetBars(), 1},
      {"Forskyvning", 43, 44, root->GetBars(), 2},
      {"Oppleggskrefter Bruddkombinasjoner", 46, 47, root->GetNodes(), 1},
      {"Oppleggskrefter Brukskombinasjoner", 46, 47, root->GetNodes(), 2},
      {"Enkeltkombinasjoner", 34, 35, root->GetCombinations(), 1},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    CTreeItemRef found = Find(top, item.text);
    ASSERT_FALSE(found.IsNull());
    // Neither -1 occurs in the table, so values left unset would fail the comparison.
    int image = -1, selected = -1;
    ASSERT_TRUE(found.GetImages(image, selected));
    EXPECT_EQ(image, item.image);
    EXPECT_EQ(selected, item.selected);
    EXPECT_EQ(found.GetObject(), item.source->GetChangeView(item.index, TRUE));
  }
  EXPECT_TRUE(Find(top, "Enkeltkombinasjoner").GetCheck());
  // The links form the chain of the items.
  EXPECT_EQ(root->GetChangeView(3, TRUE)->GetParent(), root->GetChangeView(2, TRUE));
  // Read from below, the chain is link 3 of the extremes, link 2 of the results, then the link of
  // the tree's root.
  EXPECT_EQ(root->GetChangeView(2, TRUE)->GetParent(), document->GetTreeRootLink());
}

TEST_F(ResultTreeTest, FlagsBackToZeroRemoveTheBranchAndTheLinkGoesWithTheLastTree) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0});
  // A second window of the document: two trees show the branch.
  CDocTemplate* main = m_app->GetMainTemplate();
  CFrameWnd* second = main->CreateNewFrame(document, nullptr);
  ASSERT_NE(second, nullptr);
  main->InitialUpdateFrame(second, document, TRUE);
  std::vector<CLodvieTreeControlView*> trees;
  // Collected once the second window is set up, as its tree is among the document's views only
  // then.
  for (CView* view : document->GetViews())
    if (auto* tree = dynamic_cast<CLodvieTreeControlView*>(view)) trees.push_back(tree);
  ASSERT_EQ(trees.size(), 2u);
  // Set with both trees in place, so one call builds the branch in each and the shared link counts
  // two tree nodes.
  document->SetCalcFlags(2);
  CVnChangeView* link = document->GetResultLink();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetTreeNodeCount(), 2);
  // Takes the branch from one tree only. The link is shared, so it must outlive this call and go
  // with the second removal.
  document->RemoveResultTree(trees[0]);
  EXPECT_TRUE(Find(trees[0]->GetRootItemRef(), "Statikkresultater").IsNull());
  EXPECT_EQ(document->GetResultLink(), link) << "the other tree still shows it";
  document->RemoveResultTree(trees[1]);
  EXPECT_EQ(document->GetResultLink(), nullptr);
  EXPECT_EQ(document->GetBeamRoot()->GetChangeView(2, TRUE), nullptr) << "the link went";
  // Built again, and then taken away by the flags for both trees.
  document->SetCalcFlags(0);
  // The removals above went past the flags, which were still 2. Passing through 0 first makes this
  // a real change.
  document->SetCalcFlags(2);
  EXPECT_FALSE(Find(trees[1]->GetRootItemRef(), "Statikkresultater").IsNull());
  document->SetCalcFlags(0);
  for (CLodvieTreeControlView* tree : trees) {
    EXPECT_TRUE(Find(tree->GetRootItemRef(), "Statikkresultater").IsNull());
    EXPECT_EQ(tree->GetResultFlags(), 0u);
  }
  EXPECT_EQ(document->GetResultLink(), nullptr);
}
