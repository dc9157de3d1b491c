// Tree nodes as data objects: an item bound to a cell follows it and writes
// back into it, list items take their record's name and rename it, and list
// nodes hear of the records of their list.
#include <gtest/gtest.h>

#include <memory>

#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnTreeDestination.h"
#include "framework/data/binding/VnTreeNodeSource.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/tests/binding/BindingTestSupport.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

// Ties tree nodes to records through a description owned by the node and checks both directions. A
// record edit reaches the tree destination, which updates the node's label or check state; a label
// or check set on the node reaches the record when it is stored. List item nodes write a new name
// straight to the record and get their label from the notice that follows. List nodes have a list
// as source and hear of its rows through a window destination.
class TreeNodeTest : public RecordFixture {
 protected:
  // A node whose item shows the record column through its own description,
  // with the tree destination the tree registers for it.
  void Bind(CZebTreeNode& node, CVnRecord* record, int column) {
    // The description must exist before the column and destination can be put in it. Binding comes
    // last, on cell 0,0, when the destination for that cell is already in place.
    node.CreateSpreadInfo(m_document.Root(), record);
    node.SetTextColumn(column, 0);
    node.GetSpreadInfo()->SetColumnDestination(0, std::make_unique<CVnTreeDestination>(&node, 0, 0));
    node.BindSource(node.GetSpreadInfo(), 0, 0);
  }
};

TEST_F(TreeNodeTest, AnItemBoundToATextCellFollowsItAndWritesItBack) {
  CTestItem* item = m_document.AddItem();
  // Assigning the member directly sends no notice, so the label stays unset until LoadFromSource
  // fetches it.
  item->m_text = "bjelke";
  CRecordingWindow view(nullptr, CMessageTarget::kTreeView);
  CZebTreeNode node;
  // The view is set before binding, because the new description takes it as its window.
  node.SetView(&view);
  Bind(node, item, kColText);
  ASSERT_NE(node.GetControlSource(), nullptr);
  EXPECT_TRUE(node.GetControlSource()->IsRegistered());
  EXPECT_EQ(node.GetSpreadInfo()->GetWindow(), &view);
  EXPECT_TRUE(node.LoadFromSource());
  EXPECT_EQ(node.GetItemLabel(), "bjelke");

  item->EditString("søyle", VNCF_USER_EDIT, nullptr, kColText);
  EXPECT_EQ(node.GetItemLabel(), "søyle");
  // Another column of the record is not the item's.
  CVnDataCell other(item, kColInt);
  // The record is the right one and only the column differs, so the refusal shows that a node
  // compares the whole cell.
  CVnUpdateData change(other, nullptr);
  EXPECT_FALSE(node.OnSourceChanged(change));

  Undo().BeginAction(27446);
  // Setting the label changes the node alone. The record follows in StoreToSource, which runs
  // inside the action so that one undo can take the text back.
  node.SetItemLabel("last");
  EXPECT_TRUE(node.StoreToSource());
  Undo().EndAction();
  EXPECT_EQ(item->m_text, "last");
  Undo().Undo();
  EXPECT_EQ(item->m_text, "søyle");
  EXPECT_EQ(node.GetItemLabel(), "søyle");  // the undo told the item
}

TEST_F(TreeNodeTest, AnItemBoundToABoolCellShowsItAsTheCheckState) {
  CTestItem* item = m_document.AddItem();
  item->m_bool = FALSE;
  CZebTreeNode node;
  Bind(node, item, kColBool);
  EXPECT_TRUE(node.LoadFromSource());
  EXPECT_FALSE(node.GetItemCheck());
  // The edit notifies the node, so the check state changes without another load.
  item->EditIntOrBool(TRUE, VNCF_USER_EDIT, nullptr, kColBool);
  EXPECT_TRUE(node.GetItemCheck());
  node.SetItemCheck(FALSE);
  EXPECT_TRUE(node.StoreToSource());
  EXPECT_EQ(item->m_bool, FALSE);
  // A cell of another type is neither loaded nor stored.
  CZebTreeNode numeric;
  // Binding an int cell works, but the node handles text and bool cells, so loading and storing
  // report FALSE.
  Bind(numeric, item, kColInt);
  EXPECT_FALSE(numeric.LoadFromSource());
  EXPECT_FALSE(numeric.StoreToSource());
}

TEST_F(TreeNodeTest, ANodeWithoutAControlSourceLoadsAndStoresNothing) {
  CZebTreeNode node;
  node.SetItemLabel("x");
  // With nothing bound there is nothing to do, and both calls count as successful. Renaming
  // differs: it goes through a record, so it is refused and the label stays "x".
  EXPECT_TRUE(node.LoadFromSource());
  EXPECT_TRUE(node.StoreToSource());
  CVnUpdateData change(CVnDataCell(), nullptr);
  EXPECT_FALSE(node.OnSourceChanged(change));
  EXPECT_EQ(node.GetItemLabel(), "x");
  EXPECT_FALSE(node.CanRenameTo("y"));
  node.SetItemText("y");
  EXPECT_EQ(node.GetItemLabel(), "x");
}

TEST_F(TreeNodeTest, RenamingAListItemIsOneUndoableChangeOfTheName) {
  CTestItem* item = m_document.AddItem();
  item->m_text = "felt 1";
  CZebListItemNode node;
  // There is no BindSource call here: a list item reaches its record through the description and
  // needs no control source to be renamed.
  node.CreateSpreadInfo(m_document.Root(), item);
  node.SetTextColumn(kColText, 0);
  node.GetSpreadInfo()->SetColumnDestination(0, std::make_unique<CVnTreeDestination>(&node, 0, 0));
  EXPECT_TRUE(node.CanRenameTo("felt 2"));
  Undo().BeginAction(27446);
  node.SetItemText("felt 2");
  Undo().EndAction();
  EXPECT_EQ(item->m_text, "felt 2");
  EXPECT_EQ(node.GetItemLabel(), "felt 2");  // shown through the change notice
  // The write and the label update it causes add up to one undo entry, so a single undo restores
  // both.
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  Undo().Undo();
  EXPECT_EQ(item->m_text, "felt 1");
  EXPECT_EQ(node.GetItemLabel(), "felt 1");
  // Cells of other types do not touch a list item's text.
  CVnDataCell number(item, kColInt);
  CVnUpdateData change(number, nullptr);
  EXPECT_FALSE(node.OnSourceChanged(change));
}

// Logs positions instead of records: index for an insertion, first index and count for a removal.
class CRecordingListNode : public CZebListNode {
 public:
  BOOL OnRecordsInserted(CVnRecordRow& row) override {
    m_log.push_back("inserted " + std::to_string(row.m_nIndex));
    return TRUE;
  }
  BOOL OnRecordsRemoved(CVnRecordRange& range) override {
    m_log.push_back("removed " + std::to_string(range.m_nFirst) + "+" + std::to_string(range.m_nCount));
    return TRUE;
  }
  std::vector<std::string> m_log;
};

TEST_F(TreeNodeTest, AListNodeReadsItsChildrenAndHearsOfItsList) {
  CRecordingListNode node;
  EXPECT_EQ(node.GetDefaultImage(), 3);
  EXPECT_EQ(node.GetChildLinkIndex(), -1);
  EXPECT_EQ(node.GetChildLinkFlags(), 3u);
  // A value of -1 leaves the flags as they were.
  node.SetChildLinkFlags(-1);
  EXPECT_EQ(node.GetChildLinkFlags(), 3u);
  CVnSpreadInfo* info = node.CreateSpreadInfo(m_document.Root(), m_document.Items());
  node.SetTextColumn(kColText, 0);
  info->SetWindowDestination(std::make_unique<CVnTreeDestination>(&node, 0, -1));
  // The insertion notice is sent inside AddItem, before the name is assigned, so the log can hold
  // positions but not names.
  for (const char* name : {"a", "b", "c", "d", "e"}) m_document.AddItem()->m_text = name;
  std::string text;
  EXPECT_TRUE(node.GetRecordText(text, 0, 3));
  EXPECT_EQ(text, "d");
  // Five records have indexes 0 to 4, so row 5 is the first one out of range.
  EXPECT_FALSE(node.GetRecordText(text, 0, 5));
  m_document.Items()->RemoveRecordsAt(1, 2, 0, nullptr);
  EXPECT_EQ(node.m_log.back(), "removed 1+2");
  EXPECT_EQ(node.m_log.front(), "inserted 0");
  // Five insertions and one notice for the removed pair make six entries.
  EXPECT_EQ(node.m_log.size(), 6u);

  CVnRecord* record = m_document.Items()->GetRecordAt(0);
  // With TRUE the call yields null while no link exists; with FALSE it hands one out for the given
  // index.
  EXPECT_EQ(node.GetChangeView(record, 1, TRUE), nullptr);
  CVnChangeView* link = node.GetChangeView(record, 1, FALSE);
  EXPECT_EQ(link->GetIndex(), 1);
  // The link obtained above is closed through the record before the node goes out of scope.
  record->CloseAllChangeViews(TRUE);
}

}  // namespace
