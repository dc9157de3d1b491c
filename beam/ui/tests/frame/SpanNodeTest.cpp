// The span node names its items by position, also after spans come and go.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/frame/ZebFeltNode.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

class SpanNodeTest : public BeamUiTest {
 protected:
  // A span node over the span list under the model item, as the results
  // branch has one (which a change of the spans takes away with the
  // results).
  CTreeItemRef SpanItem(CBjelkeDocument* document) {
    CLodvieTreeControlView* tree = TreeOf(document);
    CLodviVnRec* root = document->GetBeamRoot();
    CTreeItemRef item;
    CVnChangeView* link = root->GetBars()->GetChangeView(1, FALSE);
    // The document's link chain owns it, and the children's links.
    CVnChangeView::InsertLink(document->GetTreeRootLink(), link, nullptr);
    tree->InsertItem(item, "Snittkrefter", 40, 41, link, tree->GetRootItemRef());
    auto* node = dynamic_cast<CZebFeltNode*>(item.GetNode());
    EXPECT_NE(node, nullptr);
    if (!node) return item;
    node->CreateSpreadInfo(root, root->GetBars());
    node->SetTextColumn(4, 0);
    node->BuildChildren(41, TRUE, 0, -1);
    return item;
  }
  std::vector<std::string> Expected(int n) {
    std::vector<std::string> texts;
    for (int i = 1; i <= n; ++i) texts.push_back("Feltnummer: " + std::to_string(i));
    return texts;
  }
};

}  // namespace

TEST_F(SpanNodeTest, ItemsAreNumberedByPositionAfterEveryInsertAndRemoval) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000, 5000, 6000, 7000}, 10, {});
  CLodviVnRec* root = document->GetBeamRoot();
  CVnRecordList* spans = root->GetBars();
  CTreeItemRef item = SpanItem(document);
  EXPECT_EQ(Texts(item), Expected(4));
  auto act = [&](const std::function<void()>& edit) {
    ASSERT_TRUE(document->GetUndoList()->BeginAction(27440));
    edit();
    document->GetUndoList()->EndAction();
  };
  // Removing span 2 of four: the old spans 3 and 4 become 2 and 3.
  CVnRecord* third = spans->GetRecordAt(2);
  act([&] { spans->DeleteRecordAt(1, 0, nullptr); });
  ASSERT_EQ(spans->GetRecordCount(), 3);
  EXPECT_EQ(Texts(item), Expected(3));
  EXPECT_EQ(TreeOf(document)->FindItemByObject(third->GetChangeView(0, TRUE)).GetText(), "Feltnummer: 2");
  // Inserts first, in the middle and last.
  struct Case {
    const char* where;
    int index;
    BOOL before;
  };
  const Case cases[] = {{"first", 0, TRUE}, {"middle", 2, TRUE}, {"last", 4, FALSE}};
  int count = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    act([&] { spans->InsertRecord(c.index, c.before, 0, nullptr); });
    ASSERT_EQ(spans->GetRecordCount(), ++count);
    EXPECT_EQ(Texts(item), Expected(count));
  }
  // Undo of the removal and the inserts keeps the numbers.
  for (int i = 0; i < 4; ++i) document->OnEditUndo();
  EXPECT_EQ(spans->GetRecordCount(), 4);
  EXPECT_EQ(Texts(item), Expected(4));
}
