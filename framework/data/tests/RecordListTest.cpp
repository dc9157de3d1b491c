// Record lists: walking by index, insertion and removal with their
// notifications, search, unique names and sorting.
#include <gtest/gtest.h>

#include <random>

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoItem.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

// A grid description that logs the list changes it is told of.
class LoggingSpreadInfo : public CVnSpreadInfo {
 public:
  LoggingSpreadInfo() { WatchListChanges(); }
  void OnListChanged(CVnRecordList*, BOOL inserted) override {
    TestLog().push_back(std::string("list changed ") + (inserted ? "1" : "0"));
  }
};

class RecordListTest : public RecordFixture {
 protected:
  // A logging grid over the items list with one column and a window
  // destination named "grid".
  std::unique_ptr<LoggingSpreadInfo> Grid(const char* name = "grid") {
    auto info = std::make_unique<LoggingSpreadInfo>();
    info->Init(m_document.Root());
    info->SetSource(m_document.Items());
    info->SetColumn(0, kColInt, -1, nullptr);
    info->SetWindowDestination(std::make_unique<CTestDestination>(name));
    return info;
  }
  // Items with the given int values (column 2), in order.
  std::vector<CTestItem*> Fill(std::initializer_list<int> values) {
    // The value is written straight into the field after the insertion: the insertion resets a
    // record to its defaults, and a direct write makes no undo item and tells no grid.
    std::vector<CTestItem*> items;
    for (int value : values) {
      CTestItem* item = m_document.AddItem();
      item->m_int = value;
      items.push_back(item);
    }
    return items;
  }
  std::vector<int> Values() {
    std::vector<int> values;
    CVnRecordList* list = m_document.Items();
    // GetNext answers the record at pos and moves pos on; it becomes null after the last one,
    // which ends the loop.
    for (POSITION pos = list->GetHeadPosition(); pos;) values.push_back(list->GetNext(pos)->GetInt(kColInt));
    return values;
  }
};

TEST_F(RecordListTest, WalkingByIndexAgreesWithTheOrderThroughEveryEdit) {
  // A seeded random sequence of insertions, removals and look-ups, checked
  // against a plain vector after every step.
  std::mt19937 random(20260213);
  CVnRecordList* list = m_document.Items();
  std::vector<CVnRecord*> model;
  for (int step = 0; step < 3000; ++step) {
    const int n = static_cast<int>(model.size());
    const int op = static_cast<int>(random() % 9);
    // An empty list gives index 0 instead of a division by zero; the cases that need a record
    // leave at once when n is 0.
    const int i = n ? static_cast<int>(random() % n) : 0;
    // A record is made in every step, also for the removals. The insertions move it into the list,
    // while the raw pointer kept for the model stays valid; a record that was not moved is deleted
    // at the end of the step.
    auto fresh = std::make_unique<CTestItem>();
    CVnRecord* record = fresh.get();
    switch (op) {
      case 0:
        list->AddHead(std::move(fresh), 0, nullptr);
        model.insert(model.begin(), record);
        break;
      case 1:
        list->AddTail(std::move(fresh), 0, nullptr);
        model.push_back(record);
        break;
      case 2:
        if (!n) break;
        list->InsertBeforeIndex(i, std::move(fresh), 0, nullptr);
        model.insert(model.begin() + i, record);
        break;
      case 3:
        if (!n) break;
        list->InsertAfterIndex(i, std::move(fresh), 0, nullptr);
        model.insert(model.begin() + i + 1, record);
        break;
      case 4:
        if (!n) break;
        list->InsertBefore(list->GetPosition(i), std::move(fresh), 0, nullptr);
        model.insert(model.begin() + i, record);
        break;
      case 5:
        if (!n) break;
        list->RemoveRecordAt(i, 0, nullptr);
        model.erase(model.begin() + i);
        break;
      case 6: {
        if (!n) break;
        // The count may run past the end, and the list must then stop at its tail as the model
        // does: with 5 records, index 4 and count 3, only the last record goes.
        const int count = 1 + static_cast<int>(random() % 3);
        list->RemoveRecordsAt(i, count, 0, nullptr);
        model.erase(model.begin() + i, model.begin() + std::min(n, i + count));
        break;
      }
      case 7:
        if (!n) break;
        // The index runs from 0 to n + 1, so it can lie beyond the end. The place the record lands
        // in is not checked; the model is read back from the list, and the probes below then check
        // the look-ups by index against the walk.
        list->InsertRecordAt(static_cast<int>(random() % (n + 2)), std::move(fresh), 0, nullptr);
        break;  // checked below by rebuilding the model
      default:
        break;
    }
    if (op == 7 && n) {
      model.clear();
      for (POSITION pos = list->GetHeadPosition(); pos;) model.push_back(list->GetNext(pos));
    }
    ASSERT_EQ(list->GetRecordCount(), static_cast<int>(model.size()));
    // Random look-ups between the edits make the list jump back and forth. A place remembered from
    // before an edit, and not corrected for it, would show up here as a wrong record or index.
    for (int probe = 0; probe < 3 && !model.empty(); ++probe) {
      const int k = static_cast<int>(random() % model.size());
      ASSERT_EQ(list->GetRecordAt(k), model[static_cast<size_t>(k)]) << "step " << step;
      ASSERT_EQ(list->IndexOf(model[static_cast<size_t>(k)]), k);
    }
    // The index just past the end must answer null.
    ASSERT_EQ(list->GetRecordAt(static_cast<int>(model.size())), nullptr);
  }
}

TEST_F(RecordListTest, InsertionTellsTheGridsTheDocumentsGridsTheViewsAndTheParent) {
  Fill({1, 2});
  auto grid = Grid();
  m_document.m_messages.clear();
  m_document.SetModifiedFlag(FALSE);
  TestLog().clear();
  // With a null record the list makes the new one itself. It becomes row 1, between the two
  // present records.
  m_document.Items()->InsertBeforeIndex(1, nullptr, 0x12000, nullptr);
  // The order is part of the check: the record is attached before the grid hears of the row, and
  // the parent record is told last.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"attached 0", "grid inserted 1 kind 2", "list changed 1",
                                                 "parent -1 child"}));
  EXPECT_EQ(m_document.m_messages, (std::vector<CTestDocument::Message>{{VNM_TREEITEMCHANGED, 1, 0}}));
  EXPECT_TRUE(m_document.IsModified());

  TestLog().clear();
  m_document.Items()->AddHead(nullptr, 0, nullptr);
  // The list has grown from 2 to 3 to 4 records by now, so index 3 is the last one and the new row
  // is reported as 4.
  m_document.Items()->InsertAfterIndex(3, nullptr, 0, nullptr);
  // Each insertion logs four entries, as above, so the grid's entry is number 1 for the first
  // insertion and number 5 for the second.
  EXPECT_EQ(TestLog()[1], "grid inserted 0 kind 0");
  EXPECT_EQ(TestLog()[5], "grid inserted 4 kind 3");
}

TEST_F(RecordListTest, RemoveAllMarksAllButTheLastRemovalAndReportsOneRange) {
  Fill({1, 2, 3});
  auto grid = Grid();
  TestLog().clear();
  m_document.Items()->RemoveAll(0x10, nullptr);
  // The caller's 0x10 reaches all three removals, and the bit 0x400000 is added to the first two
  // only, so a record can tell that more removals follow. The grid hears nothing until the records
  // are gone, and then gets the single range 0+3.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"prepare 0 0x400010", "parent -1 child",
                                                 "prepare 0 0x400010", "parent -1 child", "prepare 0 0x10",
                                                 "parent -1 child", "grid removed 0+3", "list changed 0"}));
  EXPECT_EQ(m_document.Items()->GetRecordCount(), 0);
}

TEST_F(RecordListTest, DeletingRowsBracketsTheViews) {
  Fill({1, 2, 3, 4});
  m_document.m_messages.clear();
  // Index 1 and count 2 take the values 2 and 3 out of 1, 2, 3, 4. The views get one begin and one
  // end for the whole range, not a pair for each record.
  m_document.Items()->DeleteRecordsAt(1, 2, 0, nullptr);
  EXPECT_EQ(Values(), (std::vector<int>{1, 4}));
  EXPECT_EQ(m_document.m_messages,
            (std::vector<CTestDocument::Message>{{VNM_BEGINCHANGE, 1, 8}, {VNM_ENDCHANGE, 1, 8}}));
  // Without bound grids a removal from the middle reports no rows; with one
  // the grids and views are told.
  auto grid = Grid();
  m_document.m_messages.clear();
  // Index 1 now holds the value 4. The tree message must lie between the begin and the end.
  m_document.Items()->DeleteRecordAt(1, 0, nullptr);
  EXPECT_EQ(m_document.m_messages,
            (std::vector<CTestDocument::Message>{
                {VNM_BEGINCHANGE, 1, 8}, {VNM_TREEITEMCHANGED, 1, 0}, {VNM_ENDCHANGE, 1, 8}}));
}

TEST_F(RecordListTest, ARecordThatRefusesItsRemovalStaysAndTheLoopEnds) {
  auto items = Fill({1, 2, 3});
  items[0]->m_bRefuseRemoval = TRUE;
  items[2]->m_bRefuseRemoval = TRUE;
  // The first and the last record refuse, so only the value 2 goes. A loop that ran until the list
  // was empty, or that tried the head again and again, would not end here.
  m_document.Items()->RemoveAll(0, nullptr);
  EXPECT_EQ(Values(), (std::vector<int>{1, 3}));
  // Both records in the range refuse; the call must step past each of them and leave the list as
  // it was.
  m_document.Items()->RemoveRecordsAt(0, 2, 0, nullptr);
  EXPECT_EQ(Values(), (std::vector<int>{1, 3}));
  // The list that goes away takes them all the same (no leak).
}

TEST_F(RecordListTest, ARemovalWithoutAnActionDeletesTheRecordAtOnce) {
  auto items = Fill({1, 2});
  // A pointer to the record about to go, so that the test can see it cleared and not left pointing
  // at freed memory.
  items[0]->SetPointer(items[1], kColPointer);
  const int before = CTestItem::s_nInstances;
  m_document.Items()->RemoveRecordAt(1, 0, nullptr);
  // No action is open, so no undo item takes the record over and it is freed within the call. From
  // here on items[1] must not be used.
  EXPECT_EQ(CTestItem::s_nInstances, before - 1);
  EXPECT_EQ(items[0]->GetPointer(kColPointer), nullptr);
}

TEST_F(RecordListTest, ARemovalInsideAnActionLivesInTheUndoItem) {
  auto items = Fill({1, 2});
  items[0]->SetPointer(items[1], kColPointer);
  CVnChangeView* link = items[1]->GetChangeView(0, FALSE);
  ASSERT_NE(link, nullptr);
  const int before = CTestItem::s_nInstances;
  ASSERT_TRUE(Undo().BeginAction(27441));
  m_document.Items()->RemoveRecordAt(1, 0, nullptr);
  // The instance count is unchanged because the undo item owns the record now. That is why
  // items[1] can still be read in the lines below.
  EXPECT_EQ(CTestItem::s_nInstances, before);
  EXPECT_EQ(items[0]->GetPointer(kColPointer), nullptr);  // the pointer went, with an undo item
  EXPECT_EQ(items[1]->GetChangeViewAt(0), nullptr);       // its view links were closed
  EXPECT_EQ(items[1]->GetOwnerList(), nullptr);
  // One item keeps the removed record and the other holds the cleared pointer. The kept record
  // comes first in the action.
  ASSERT_EQ(Undo().GetCurrentAction()->GetItemCount(), 2);
  EXPECT_EQ(Undo().GetCurrentAction()->GetItems()[0]->GetKeptRecord(), items[1]);
  Undo().EndAction();
  Undo().Clear();  // the history goes, and with it the record
  EXPECT_EQ(CTestItem::s_nInstances, before - 1);
}

TEST_F(RecordListTest, SearchByValueTextAndPointer) {
  auto items = Fill({5, 7, 5});
  items[0]->m_text = "Felt";
  items[2]->m_text = "Felt";
  items[1]->SetPointer(items[2], kColPointer);
  CVnRecordList* list = m_document.Items();
  // A null position starts the search at the head. Each hit sets pos to the record found, and the
  // next call goes on after it, so the values 5, 7, 5 give the first and the third record.
  POSITION pos = nullptr;
  EXPECT_EQ(list->FindRecordByInt(kColInt, 5, pos), items[0]);
  EXPECT_EQ(list->FindRecordByInt(kColInt, 5, pos), items[2]);
  POSITION last = pos;
  EXPECT_EQ(list->FindRecordByInt(kColInt, 5, pos), nullptr);
  // A miss leaves pos at the last hit, so a caller must end its loop on the null record and not on
  // the position.
  EXPECT_EQ(pos, last);
  pos = nullptr;
  EXPECT_EQ(list->FindRecordByText(kColText, "Felt", pos), items[0]);
  EXPECT_EQ(list->FindRecordByText(kColText, "Felt", pos), items[2]);
  EXPECT_EQ(list->FindRecordByText(kColText, "Felt", pos), nullptr);
  EXPECT_EQ(pos, list->GetTailPosition());
  // Texts are compared with regard to case: "felt" does not find "Felt".
  EXPECT_EQ(list->FindPositionByText(kColText, "felt"), nullptr);
  EXPECT_EQ(list->GetAt(list->FindPositionByText(kColText, "Felt", nullptr, FALSE)), items[0]);
  pos = nullptr;
  EXPECT_EQ(list->FindRecordByPointer(kColPointer, items[2], pos), items[1]);
  // Null is a value to search for like any other: it finds the first record whose pointer has no
  // target.
  EXPECT_EQ(list->GetAt(list->FindPositionByPointer(kColPointer, nullptr)), items[0]);
}

TEST_F(RecordListTest, ANameInUseIsRefusedWithAMessage) {
  auto items = Fill({1, 2});
  items[0]->m_text = "Last 1";
  items[1]->m_text = "Last 2";
  // The record that asks is left out of the comparison, or its own present name would count as
  // taken. No message appears in this case.
  EXPECT_TRUE(m_document.Items()->IsNameUnique(items[0], kColText, "Last 1"));
  EXPECT_TRUE(m_sink.m_texts.empty());
  EXPECT_FALSE(m_document.Items()->IsNameUnique(items[0], kColText, "Last 2"));
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{"Dette navnet er allerede i bruk"});
}

TEST_F(RecordListTest, TheMaximumCountLimitsAdding) {
  Fill({1, 2});
  CVnRecordList* list = m_document.Items();
  EXPECT_TRUE(list->CanAddRecord(0));
  // The list holds two records, so a maximum of 2 is already reached. The limit stops only
  // additions; deleting and editing still go by whether the index exists.
  list->SetMaxCount(2);
  EXPECT_FALSE(list->CanAddRecord(0));
  EXPECT_TRUE(list->CanDeleteIndex(0));
  EXPECT_TRUE(list->CanEditIndex(1));
  EXPECT_FALSE(list->CanEditIndex(2));
  list->RemoveAll(0, nullptr);
  EXPECT_FALSE(list->CanDeleteIndex(0));
}

TEST_F(RecordListTest, SortingByColumnsIsStableAndLeavesTheRecordsAlone) {
  // Sort by bool (1), then byte (0), then float (4); records equal in all
  // three keep their order (told apart by column 2).
  struct Row {
    BOOL b;
    BYTE byte;
    float f;
    int id;
  };
  // By bool, ids 1, 4 and 6 come before 0, 2, 3 and 5. By byte, 6 (3) goes before 1 and 4 (both
  // 9), and 2 (1) before the rest (2). By float, 3 (0.25) goes before 0 and 5 (both 0.5). The
  // pairs 1, 4 and 0, 5 are equal in all three and keep their order, which gives 6, 1, 4, 2, 3, 0,
  // 5.
  const Row rows[] = {{1, 2, 0.5f, 0}, {0, 9, 1.0f, 1}, {1, 1, 0.5f, 2}, {1, 2, 0.25f, 3},
                      {0, 9, 1.0f, 4}, {1, 2, 0.5f, 5}, {0, 3, 7.0f, 6}};
  for (const Row& row : rows) {
    CTestItem* item = m_document.AddItem();
    item->m_bool = row.b;
    item->m_byte = row.byte;
    item->m_float = row.f;
    item->m_int = row.id;
  }
  auto grid = Grid();
  TestLog().clear();
  Undo().BeginAction(27446);
  m_document.Items()->SortRecords({kColBool, kColByte, kColFloat}, {1, 1, 1});
  EXPECT_EQ(Undo().GetCurrentAction()->GetItemCount(), 0);  // no undo item, no value changed
  Undo().EndAction();
  EXPECT_EQ(Values(), (std::vector<int>{6, 1, 4, 2, 3, 0, 5}));
  EXPECT_EQ(TestLog(), std::vector<std::string>{"grid reload"});
  // Descending on the bool column alone keeps the order within each value.
  m_document.Items()->SortRecords({kColBool}, {0});
  // This sort starts from the order the first one left, not from the order of insertion: 2, 3, 0,
  // 5 have the bool set and move to the front as they stand.
  EXPECT_EQ(Values(), (std::vector<int>{2, 3, 0, 5, 6, 1, 4}));
  // The cursor still walks right.
  EXPECT_EQ(m_document.Items()->GetRecordAt(4)->GetInt(kColInt), 6);
}

TEST_F(RecordListTest, ARecordWithoutAPointerTargetSortsFirst) {
  auto items = Fill({0, 1, 2});
  items[0]->SetPointer(items[2], kColPointer);
  items[2]->SetPointer(items[1], kColPointer);
  // Item 1 has no target and comes first. Item 2 points to index 1 and item 0 to index 2, so the
  // result agrees with the targets' places in the list.
  m_document.Items()->SortRecords({kColPointer}, {1});
  EXPECT_EQ(Values(), (std::vector<int>{1, 2, 0}));
  // Two missing targets must compare as equal.
  EXPECT_EQ(CompareRecordColumns(items[1], items[1], kColPointer), 0);
}

TEST_F(RecordListTest, ASelectionReachesTheOtherGridsOfTheList) {
  Fill({1, 2, 3});
  auto from = Grid("from");
  auto to = Grid("to");
  TestLog().clear();
  // Only the other grid logs the selection. The grid that made it is not told again, which would
  // otherwise send the selection round in circles.
  from->SelectRange(1, 2, TRUE, FALSE, TRUE);
  EXPECT_EQ(TestLog(), std::vector<std::string>{"to selected 1+2 options 5"});
}

TEST_F(RecordListTest, RemovingAChildThroughTheListOrTheRecord) {
  auto items = Fill({1, 2});
  CVnRecordList* leaves = items[0]->m_pLeaves;
  // The child list gets a record, so that its deletion below also has something in it to free.
  leaves->AddTail(nullptr, 0, nullptr);
  m_document.Items()->RemoveChild(items[1]);
  EXPECT_EQ(Values(), std::vector<int>{1});
  items[0]->RemoveChild(leaves);  // an owned child list is deleted
  EXPECT_EQ(items[0]->GetChildLists()->size(), 0u);
  // The list was deleted with its removal, so the member is cleared to keep it from pointing at
  // freed memory.
  items[0]->m_pLeaves = nullptr;
}

}  // namespace
