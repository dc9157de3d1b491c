// Data sources: notification, registrations of grid descriptions, view links
// and the life protocol.
#include <gtest/gtest.h>

#include "framework/data/VnDataCell.h"
#include "framework/data/VnDeletedRecords.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnSpreadInfoCell.h"
#include "framework/data/tests/TestRecords.h"

namespace {

// Drives data sources by hand and reads from one shared log who was told of what, in which order.
// This source writes to the log from its two hooks, and the destinations of the grid descriptions
// write to it too, so the log shows a change travelling from the sender through the registered
// grids to the hook. Further tests cover how registrations and view links are kept, moved and
// dropped, and how preparing for deletion runs down a record tree. Grid descriptions are declared
// after their source, so that they are destroyed first.
class NotifyingSource : public CVnDataSource {
 public:
  LRESULT OnChangeNotified(CVnRecord*, DWORD, CObject*, int column, int) override {
    TestLog().push_back("notified " + std::to_string(column));
    return 42;
  }
  void OnDelete(BOOL closing) override {
    TestLog().push_back(std::string("deleted ") + (closing ? "1" : "0"));
  }
};

class DataSourceTest : public ::testing::Test {
 protected:
  // The log is shared by the tests of the program, so entries of an earlier one must go first.
  void SetUp() override { TestLog().clear(); }

  // A grid description over the source whose column 0 shows record column
  // `column`, with a destination named after it.
  std::unique_ptr<CVnSpreadInfo> Describe(CVnDataSource& source, int column, const std::string& name) {
    auto info = std::make_unique<CVnSpreadInfo>();
    info->SetSource(&source);
    info->SetColumn(0, column, -1, nullptr);
    info->SetColumnDestination(0, std::make_unique<CTestDestination>(name));
    return info;
  }
};

TEST_F(DataSourceTest, ColumnEntriesAreToldInOrderThenTheAllColumnsEntriesThenTheHook) {
  NotifyingSource source;
  auto first = Describe(source, 3, "first");
  auto all = Describe(source, CVnDataSource::kAllColumns, "all");
  auto second = Describe(source, 3, "second");
  auto other = Describe(source, 4, "other");

  // "all" was registered before "second" but is told after it, and "other" on column 4 hears
  // nothing. The 42 is the hook's answer, handed back to the caller.
  EXPECT_EQ(source.NotifyChange(nullptr, 0, nullptr, 3, -1, FALSE), 42);
  EXPECT_EQ(TestLog(),
            (std::vector<std::string>{"first cell 3", "second cell 3", "all cell 3", "notified 3"}));
}

TEST_F(DataSourceTest, AnEditFromADisplayReachesItsSenderFirstAndStopsThereWhenAsked) {
  NotifyingSource source;
  auto grid = Describe(source, 3, "grid");
  CTestDestination sender("sender");

  source.NotifyChange(nullptr, VNCF_FROM_DISPLAY, &sender, 3, -1, FALSE);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"sender cell 3", "grid cell 3", "notified 3"}));

  TestLog().clear();
  // Stopping after the sender leaves out the hook as well as the grids.
  source.NotifyChange(nullptr, VNCF_FROM_DISPLAY, &sender, 3, -1, TRUE);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"sender cell 3"}));

  // Without the display flag the sender is not told, and with stop-after-sender
  // nothing is.
  TestLog().clear();
  source.NotifyChange(nullptr, 0, &sender, 3, -1, TRUE);
  EXPECT_TRUE(TestLog().empty());
}

TEST_F(DataSourceTest, TheSenderDestinationIsLeftOutOfTheGridsUpdate) {
  NotifyingSource source;
  auto info = std::make_unique<CVnSpreadInfo>();
  info->SetSource(&source);
  info->SetColumn(0, 3, -1, nullptr);
  auto destination = std::make_unique<CTestDestination>("grid");
  // The description takes ownership below, so a raw pointer is kept to name the destination as
  // sender.
  CTestDestination* sender = destination.get();
  info->SetColumnDestination(0, std::move(destination));

  source.NotifyChange(nullptr, VNCF_FROM_DISPLAY, sender, 3, -1, FALSE);
  // One "grid cell 3" and not two: the destination was told as sender and is skipped when the
  // grid's turn comes.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"grid cell 3", "notified 3"}));
}

TEST_F(DataSourceTest, ASourceWithoutRegistrationsOnlyCallsTheHook) {
  NotifyingSource source;
  CTestDestination sender("sender");
  // Even with the display flag the sender is not told here, because the source has no
  // registrations at all.
  source.NotifyChange(nullptr, VNCF_FROM_DISPLAY, &sender, 1, -1, FALSE);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"notified 1"}));
}

TEST_F(DataSourceTest, RegistrationsComeAndGoWithTheirMapAndBoundList) {
  NotifyingSource source;
  CVnSpreadInfo info;
  source.AddDestination(2, &info, 0);
  // An entry is a repeat only if description and key both match: this one is dropped, while the
  // next, with key 1, is added, which makes two.
  source.AddDestinationOnce(2, &info, 0);
  source.AddDestinationOnce(2, &info, 1);
  ASSERT_NE(source.FindDestinations(2), nullptr);
  EXPECT_EQ(source.FindDestinations(2)->size(), 2u);
  EXPECT_TRUE(source.HasDestination(&info));
  ASSERT_NE(source.GetSpreadInfos(), nullptr);

  // Removes both entries at once; with the last one gone the getters answer null, not an empty
  // list.
  source.RemoveDestination(2, &info);
  EXPECT_EQ(source.FindDestinations(2), nullptr);
  EXPECT_FALSE(source.HasDestination(&info));
  EXPECT_EQ(source.GetSpreadInfos(), nullptr);
}

TEST_F(DataSourceTest, MovingDestinationsTakesEveryEntryAndTheBinding) {
  NotifyingSource from;
  NotifyingSource to;
  CVnSpreadInfo mover;
  CVnSpreadInfo stayer;
  from.AddDestination(1, &mover, 5);
  from.AddDestination(1, &stayer, 6);
  from.AddDestination(7, &mover, 8);

  // Both entries of the mover leave with their keys: column 7 has no list left, while column 1
  // keeps the stayer. The new source lists the mover once in spite of its two entries.
  from.MoveDestinations(&mover, &to);
  EXPECT_FALSE(from.HasDestination(&mover));
  EXPECT_EQ(from.FindDestinations(7), nullptr);
  ASSERT_NE(from.FindDestinations(1), nullptr);
  EXPECT_EQ(from.FindDestinations(1)->size(), 1u);
  ASSERT_NE(to.FindDestinations(7), nullptr);
  EXPECT_EQ((*to.FindDestinations(7))[0]->m_nKey, 8);
  EXPECT_EQ(*to.GetSpreadInfos(), std::vector<CVnSpreadInfo*>{&mover});

  from.RemoveDestinationEverywhere(&stayer);
  EXPECT_EQ(from.GetSpreadInfos(), nullptr);
  to.RemoveDestinationEverywhere(&mover);
}

TEST_F(DataSourceTest, ViewLinkArrayGrowsOnlyWhenAskedToCreate) {
  NotifyingSource source;
  // FALSE creates a missing link, TRUE only looks for an existing one.
  CVnChangeView* link0 = source.GetChangeView(0, FALSE);
  CVnChangeView* link1 = source.GetChangeView(1, FALSE);
  ASSERT_NE(link0, nullptr);
  EXPECT_EQ(link0->GetSource(), &source);
  EXPECT_EQ(source.GetChangeView(0, TRUE), link0);
  EXPECT_EQ(source.GetChangeViewSlotCount(), 2);

  // Beyond the end and at the end, existing-only answers none and leaves the
  // array alone.
  EXPECT_EQ(source.GetChangeView(5, TRUE), nullptr);
  // Index 2 equals the slot count, the edge where a check off by one would grow the array or read
  // past it.
  EXPECT_EQ(source.GetChangeView(2, TRUE), nullptr);
  EXPECT_EQ(source.GetChangeViewSlotCount(), 2);

  CVnChangeView* link5 = source.GetChangeView(5, FALSE);
  EXPECT_EQ(source.GetChangeViewSlotCount(), 6);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(source.GetChangeViewAt(i), nullptr) << i;
  EXPECT_EQ(link5->GetIndex(), 5);

  // An empty slot inside the array: none with existing-only, else a new link.
  EXPECT_EQ(source.GetChangeView(3, TRUE), nullptr);
  CVnChangeView* link3 = source.GetChangeView(3, FALSE);
  EXPECT_EQ(link3->GetIndex(), 3);
  EXPECT_EQ(source.GetChangeViewSlotCount(), 6);
  EXPECT_EQ(link1->GetIndex(), 1);

  EXPECT_TRUE(source.CloseAllChangeViews(TRUE));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(source.GetChangeViewAt(i), nullptr);
}

TEST_F(DataSourceTest, SetChangeViewAppendsOrStoresAndMovingKeepsTheIndexes) {
  NotifyingSource source;
  NotifyingSource other;
  auto* appended = new CVnChangeView;
  // -1 appends, here into slot 0; an index past the end grows the array, so slot 3 below makes
  // four slots.
  source.SetChangeView(appended, -1);
  auto* placed = new CVnChangeView;
  source.SetChangeView(placed, 3);
  EXPECT_EQ(appended->GetIndex(), 0);
  EXPECT_EQ(placed->GetIndex(), 3);
  EXPECT_EQ(source.GetChangeViewSlotCount(), 4);

  // The links keep their slot numbers in the new source, which held no links before.
  source.MoveChangeViewsTo(&other);
  EXPECT_EQ(source.FindChangeView(placed), -1);
  EXPECT_EQ(placed->GetSource(), &other);
  EXPECT_EQ(placed->GetIndex(), 3);
  EXPECT_EQ(appended->GetIndex(), 0);

  EXPECT_FALSE(source.CloseChangeView(placed, TRUE));  // not kept here any more
  EXPECT_TRUE(other.CloseChangeView(placed, TRUE));
  delete appended;  // a link deleted by its owner leaves its source
  EXPECT_EQ(other.GetChangeViewAt(0), nullptr);
}

TEST_F(DataSourceTest, LinksOutliveTheirSourceWithoutIt) {
  auto source = std::make_unique<NotifyingSource>();
  // Held by the test, since the source does not delete its links when it goes; it only detaches
  // them.
  std::unique_ptr<CVnChangeView> link(source->GetChangeView(0, FALSE));
  source.reset();
  EXPECT_EQ(link->GetSource(), nullptr);
  EXPECT_EQ(link->GetIndex(), -1);
  EXPECT_FALSE(link->CanCopy());
}

TEST_F(DataSourceTest, PrepareDeleteRunsOnceUntilTheSourceIsAttachedAgain) {
  NotifyingSource source;
  source.PrepareDelete();
  source.PrepareDelete();
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"deleted 0"}));
  EXPECT_TRUE(source.HasState(CVnDataSource::kStatePrepared));
  // Attaching clears the prepared state, so a source that is put back in use can be prepared again
  // later.
  source.OnAttached(FALSE);
  EXPECT_FALSE(source.HasState(CVnDataSource::kStatePrepared));
  source.PrepareDelete();
  EXPECT_EQ(TestLog().size(), 2u);
}

TEST_F(DataSourceTest, PrepareDeleteOfARecordPreparesItsChildListsAndRecordsOnce) {
  CTestDocument document;
  CTestItem* item = document.AddItem();
  // With no record given the list makes one itself, which gives the tree a further level for the
  // preparation to reach.
  item->m_pLeaves->AddTail(nullptr, 0, nullptr);
  document.Root()->PrepareDelete();
  EXPECT_TRUE(item->HasState(CVnDataSource::kStatePrepared));
  EXPECT_TRUE(item->m_pLeaves->HasState(CVnDataSource::kStatePrepared));
  EXPECT_TRUE(item->m_pLeaves->GetRecordAt(0)->HasState(CVnDataSource::kStatePrepared));
}

TEST_F(DataSourceTest, TheRowOfACellIsComputedOnceAndIsZeroWithoutAList) {
  CTestDocument document;
  document.AddItem();
  CTestItem* second = document.AddItem();
  CVnDataCell cell(second, kColInt);
  EXPECT_EQ(cell.GetRow(), 1);
  document.Items()->RemoveRecordAt(0, 0, nullptr);
  // The record now stands at row 0, so a cell kept across changes to its list can give an outdated
  // row.
  EXPECT_EQ(cell.GetRow(), 1);  // kept from the first request

  CTestItem loose;
  CVnDataCell alone(&loose, kColInt);
  // 0 is also the first row, so the answer alone does not tell a record without a list from the
  // first in one.
  EXPECT_EQ(alone.GetRow(), 0);
  // The third argument takes no part in the comparison; record and column decide.
  EXPECT_TRUE(cell.IsSameCell(CVnDataCell(second, kColInt, 7)));
  EXPECT_FALSE(cell.IsSameCell(CVnDataCell(second, kColByte)));
}

TEST_F(DataSourceTest, PurgingDeletedRecordsPreparesAndDeletesEachOnce) {
  // Other records may be alive, so the count is compared with its value at the start. Once added,
  // the record is deleted by the purge and the test must not delete it.
  const int before = CTestItem::s_nInstances;
  auto* record = new CTestItem;
  GetDeletedRecords().AddRecord(record);
  EXPECT_EQ(CTestItem::s_nInstances, before + 1);
  PurgeDeletedRecords();
  EXPECT_EQ(CTestItem::s_nInstances, before);
  EXPECT_TRUE(GetDeletedRecords().IsEmpty());
}

}  // namespace
