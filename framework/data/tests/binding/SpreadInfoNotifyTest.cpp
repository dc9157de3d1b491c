// How changes of the data reach the windows bound through grid descriptions
// and control sources: inserted, removed, changed and selected rows, values
// written from one control reaching the others, replaced and vanishing
// sources.
#include <gtest/gtest.h>

#include <memory>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/data/binding/VnSpreadDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/tests/binding/BindingTestSupport.h"

namespace {

// Binds descriptions to the fixture's records, edits a record or list, or writes through a
// description, and then reads what recording windows and figures stored. A change travels from the
// record or list to the destinations registered on it and arrives as a message whose object, from,
// first, second and third fields are compared. Binding and adding rows can send messages of their
// own, so recordings are cleared where an exact count of later messages matters. Descriptions hold
// pointers to windows, so the windows are declared before the descriptions and destroyed after
// them.
constexpr DWORD kEditFromDisplay = VNCF_USER_EDIT | VNCF_FROM_DISPLAY;

class SpreadInfoNotifyTest : public RecordFixture {
 protected:
  // A grid over the items: grid column 0 the int, 1 the text, each with the
  // grid's column destination, and the grid's window destination.
  std::unique_ptr<CVnSpreadInfo> BindGrid(CRecordingWindow& grid) {
    // The description gets its source and columns before the destinations are attached. The window
    // destination hears of rows coming and going, the two column destinations of values. Row -1 in
    // a column destination ties it to no single row, so one object serves the whole grid column.
    // The grid must outlive the returned description, since the destinations keep its address.
    auto info = std::make_unique<CVnSpreadInfo>();
    info->Init(m_document.Root());
    info->SetSource(m_document.Items());
    info->SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
    info->SetColumn(1, kColText, CVnSpreadInfoColData::kPlain, nullptr);
    info->SetWindow(&grid);
    info->SetWindowDestination(std::make_unique<CVnWndDestination>(&grid, -1));
    info->SetColumnDestination(0, std::make_unique<CVnSpreadDestination>(&grid, 0, -1));
    info->SetColumnDestination(1, std::make_unique<CVnSpreadDestination>(&grid, 1, -1));
    return info;
  }
  // The index is the current position, so the same number can name another record after an
  // insertion or removal. The cast is unchecked and relies on the list holding test items.
  CTestItem* Item(int index) { return static_cast<CTestItem*>(m_document.Items()->GetRecordAt(index)); }
};

// Insertions are reported record by record, while a removed range gives one message that names the
// list, as its records are no longer in it.
TEST_F(SpreadInfoNotifyTest, AGridHearsOfInsertedRemovedAndChangedRowsWithTheirRows) {
  CRecordingWindow grid;
  auto info = BindGrid(grid);
  for (int i = 0; i < 4; ++i) m_document.AddItem();
  m_document.Items()->InsertBeforeIndex(2, nullptr, 0, nullptr);

  // Four appended rows and one inserted row give five messages. The appended ones carry indexes 0
  // to 3 with kTail; the last carries 2, the position the new row has taken, with kBefore.
  const auto inserted = grid.Of(VNM_RECORDCHANGED);
  ASSERT_EQ(inserted.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(inserted[i].first, i);
    EXPECT_EQ(inserted[i].second, CVnRecordRow::kTail);
  }
  EXPECT_EQ(inserted[4].first, 2);
  EXPECT_EQ(inserted[4].second, CVnRecordRow::kBefore);
  EXPECT_EQ(inserted[4].object, Item(2));

  // The second argument is a count, not a last index: rows 1 and 2 of five go, and the former rows
  // 0, 3 and 4 become 0, 1 and 2.
  m_document.Items()->RemoveRecordsAt(1, 2, 0, nullptr);
  const auto removed = grid.Of(VNM_ROWSCHANGED);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].object, m_document.Items());
  EXPECT_EQ(removed[0].first, 1);
  EXPECT_EQ(removed[0].second, 2);

  // Three rows are left; a value of the last one changes.
  grid.m_messages.clear();
  // One message is expected although the grid has three destinations, because the edit concerns
  // grid column 0 alone. The first field holds the record's column, kColInt, not the grid's column
  // number.
  EXPECT_TRUE(Item(2)->EditIntOrBool(-7, VNCF_USER_EDIT, nullptr, kColInt));
  const auto changed = grid.Of(VNM_RECORDUPDATED);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].object, Item(2));
  EXPECT_EQ(changed[0].first, kColInt);
  EXPECT_EQ(changed[0].second, -1);  // the column's destination: the row is found from the record
  EXPECT_EQ(changed[0].third, 2);
  // A column the grid does not show tells it nothing.
  grid.m_messages.clear();
  Item(1)->EditLong(-50, VNCF_USER_EDIT, nullptr, kColLong);
  EXPECT_TRUE(grid.m_messages.empty());
}

// Two grids share the list, and one of them writes. The writer's registered column destination
// matches the changed cell too, so the count of one shows that the sender is told in its place and
// not in addition.
TEST_F(SpreadInfoNotifyTest, TheGridThatWroteIsToldOnceWithTheRowItWrote) {
  CRecordingWindow grid;
  CRecordingWindow other;
  auto info = BindGrid(grid);
  auto otherInfo = BindGrid(other);
  for (int i = 0; i < 3; ++i) m_document.AddItem();
  grid.m_messages.clear();
  other.m_messages.clear();

  // The sender names a concrete row, unlike the registered destination with row -1. That is why
  // the writing grid finds row 1 in the second field, while the other grid gets it in the third,
  // looked up from the record.
  CVnSpreadDestination sender(&grid, 0, 1);
  // Column 0 of the description leads to kColInt and row 1 to the second record, so the write ends
  // up in Item(1).
  EXPECT_TRUE(info->SetCellInt(-6, kEditFromDisplay, &sender, 0, 1));
  const auto own = grid.Of(VNM_RECORDUPDATED);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].from, &sender);
  EXPECT_EQ(own[0].second, 1);
  const auto seen = other.Of(VNM_RECORDUPDATED);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].third, 1);
  EXPECT_EQ(Item(1)->m_int, -6);
}

TEST_F(SpreadInfoNotifyTest, ASelectionGoesToTheOtherDisplaysOfTheList) {
  CRecordingWindow grid;
  CRecordingWindow other;
  CRecordingFigure figure;
  auto info = BindGrid(grid);
  auto otherInfo = BindGrid(other);
  // This description has neither columns nor a root. A source and a window destination are enough
  // to hear of the list's rows, selections and reloads.
  CVnSpreadInfo figureInfo;
  figureInfo.SetSource(m_document.Items());
  figureInfo.SetWindowDestination(std::make_unique<CVnFigDestination>(&figure, -1));
  for (int i = 0; i < 5; ++i) m_document.AddItem();
  grid.m_messages.clear();
  other.m_messages.clear();

  // The range starts at row 3 and covers two rows, 3 and 4 of five. The description that makes the
  // selection is left out of the notice, because its own grid already shows it.
  info->SelectRange(3, 2, TRUE, TRUE, FALSE);
  EXPECT_TRUE(grid.Of(VNM_SELECTRANGE).empty());
  const auto selected = other.Of(VNM_SELECTRANGE);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].first, 3);
  EXPECT_EQ(selected[0].second, 2);
  // The flags are compared as a whole, so a further bit would fail here just as a missing one
  // would.
  EXPECT_EQ(selected[0].third, CVnSelectRange::kAdding | CVnSelectRange::kFirstOfBatch);
  EXPECT_EQ(figure.m_log.back(), "selected 3+2");

  // Sorting reloads every display.
  m_document.Items()->SortRecords({kColInt}, {TRUE});
  // The recording was emptied before the selection, so the one reload counted here comes from the
  // sort.
  ASSERT_EQ(other.Of(VNM_RELOAD).size(), 1u);
  EXPECT_EQ(figure.m_log.back(), "rebuild 0");
}

// Normal insertions and removals reach the figure one by one. The same removal in closing mode
// must leave no trace in its log.
TEST_F(SpreadInfoNotifyTest, AFigureIsNotRepaintedForEveryRowOfAClosingDocument) {
  CRecordingFigure figure;
  CVnSpreadInfo info;
  info.SetSource(m_document.Items());
  info.SetWindowDestination(std::make_unique<CVnFigDestination>(&figure, -1));
  for (int i = 0; i < 3; ++i) m_document.AddItem();
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  EXPECT_EQ(figure.m_log,
            (std::vector<std::string>{"inserted 0", "inserted 1", "inserted 2", "removed 0+1"}));
  {
    // The mode lasts as long as this object, so the braces confine it to the single removal.
    CSerializeModeScope closing(kSerializeClose);
    m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  }
  EXPECT_EQ(figure.m_log.back(), "removed 0+1");
  // The size is what proves the silence: a second removal at index 0 would also be logged as
  // "removed 0+1" and pass the check of the last entry. Three insertions and one removal make
  // four.
  EXPECT_EQ(figure.m_log.size(), 4u);
}

// Two edits of one form bound to the same column of one record.
class FormBindingTest : public SpreadInfoNotifyTest {
 protected:
  // The source here is a single record, not a list, so the controls below use row 0. The item has
  // to exist before the description can take it as source.
  void SetUp() override {
    SpreadInfoNotifyTest::SetUp();
    m_pItem = m_document.AddItem();
    m_info.Init(m_document.Root());
    m_info.SetSource(m_pItem);
    m_info.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
    m_info.SetColumn(1, kColResult, CVnSpreadInfoColData::kPlain, nullptr);
  }
  // Declaration order matters: the edits take the form's address as their parent, and the
  // description comes last so that it is destroyed while the windows still exist.
  CRecordingWindow m_form{nullptr, CMessageTarget::kDialog, "form"};
  CRecordingWindow m_editA{&m_form, 0, "a"};
  CRecordingWindow m_editB{&m_form, 0, "b"};
  CTestItem* m_pItem = nullptr;
  CVnSpreadInfo m_info;
};

// Follows one value from control A through the description to the record and out to both controls,
// then unbinds the controls one at a time.
TEST_F(FormBindingTest, AValueWrittenInOneControlReachesTheOtherAndTheWriterFirst) {
  std::vector<std::string> order;
  // The callbacks refer to the local vector but stay on windows that outlive it. Both sources are
  // reset before the test ends, so no update reaches the edits afterwards.
  m_editA.m_onMessage = [&order](const CRecordingWindow::Message& m) {
    if (m.message == VNM_RECORDUPDATED) order.push_back("a");
  };
  m_editB.m_onMessage = [&order](const CRecordingWindow::Message& m) {
    if (m.message == VNM_RECORDUPDATED) order.push_back("b");
  };
  auto sourceA = std::make_unique<CVnControlSource>(&m_info, 0, 0, &m_editA);
  auto sourceB = std::make_unique<CVnControlSource>(&m_info, 0, 0, &m_editB);
  // Set-up gave the description no window. Building the first control source supplied it, and
  // building the second did not change it.
  EXPECT_EQ(m_info.GetWindow(), &m_form);  // the controls' form, not the first control
  EXPECT_TRUE(sourceA->IsRegistered());

  CVnWndDestination writer(&m_editA, 0);
  EXPECT_TRUE(sourceA->SetInt(-8, 0x13800, &writer));
  // Control A has a registered destination besides the writer passed in, yet it appears once and
  // ahead of B.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  int value = 0;
  EXPECT_TRUE(sourceB->GetInt(value));
  EXPECT_EQ(value, -8);

  // When one control is unbound, the other still hears of changes.
  sourceA.reset();
  order.clear();
  // The edit is made on the record itself with no sender, so registered destinations alone decide
  // who hears of it. Destroying a control source must therefore take its registration off the
  // record.
  m_pItem->EditIntOrBool(-9, VNCF_USER_EDIT, nullptr, kColInt);
  EXPECT_EQ(order, (std::vector<std::string>{"b"}));
  sourceB.reset();
  order.clear();
  m_pItem->EditIntOrBool(-10, VNCF_USER_EDIT, nullptr, kColInt);
  EXPECT_TRUE(order.empty());
}

TEST_F(FormBindingTest, BindingACellTellsTheFormItsCalculationFlags) {
  // The answer must be in place before the control source is built, because the form is asked
  // during construction.
  m_form.m_answers[VNM_ADDCALCFLAGS] = 5;
  CVnControlSource source(&m_info, 1, 0, &m_editA);
  const auto flags = m_form.Of(VNM_ADDCALCFLAGS);
  ASSERT_EQ(flags.size(), 1u);
  EXPECT_EQ(flags[0].wParam, 0x02u);  // the result column needs calculation flag 2
  // The form's answer becomes the result of the build.
  EXPECT_EQ(source.BuildCell(), 5);
  // Building again replaces the destination instead of adding one.
  m_editA.m_messages.clear();
  m_pItem->EditFloat(3.0f, VNCF_USER_EDIT, nullptr, kColResult);
  // The cell has now been built twice, by the constructor and by the call above. A leftover
  // destination from the first build would make this count 2.
  EXPECT_EQ(m_editA.Of(VNM_RECORDUPDATED).size(), 1u);
}

// Covers what follows a write: hints to the document's views after storing, and a modified message
// to the dialog. Hints are cleared right before AfterWrite so that earlier steps cannot add to the
// list.
TEST_F(FormBindingTest, AfterWriteAndModifiedGoToTheViewsAndTheForm) {
  CVnControlSource source(&m_info, 0, 0, &m_editA);
  m_document.m_hints.clear();
  EXPECT_EQ(source.AfterWrite(), 1);
  EXPECT_EQ(m_document.m_hints, (std::vector<LPARAM>{VNM_CONTROLSTORED}));
  // A cell whose record the layout had to supply refreshes every view first.
  class Computing : public CVnSpreadInfo {
   public:
    // The item's pointer column is empty, so the description has no record of its own for this
    // cell and uses the one returned here, whatever the row.
    CVnRecord* GetRowObject(int, CVnRecord*) override { return m_pObject; }
    CVnRecord* m_pObject = nullptr;
  };
  Computing computing;
  computing.Init(m_document.Root());
  computing.SetSource(m_pItem);
  computing.SetColumn(0, kColPointer, kColInt, nullptr);
  // The object is set before the control source is built, so both the binding and the write find a
  // record.
  computing.m_pObject = m_document.AddItem();
  CVnControlSource computed(&computing, 0, 0, &m_editB);
  CVnWndDestination writer(&m_editB, 0);
  EXPECT_TRUE(computed.SetInt(-6, 0x13800, &writer));
  m_document.m_hints.clear();
  computed.AfterWrite();
  // The order is part of the expectation: the refresh comes before the stored notice. Afterwards
  // the description no longer reports computed rows.
  EXPECT_EQ(m_document.m_hints, (std::vector<LPARAM>{VNM_REFRESH, VNM_CONTROLSTORED}));
  EXPECT_FALSE(computing.HasComputedRows());

  // Modified goes past a group box to the dialog.
  CRecordingWindow group(&m_form, 0, "group");
  CRecordingWindow inner(&group, 0, "inner");
  CVnControlSource innerSource(&m_info, 0, 0, &inner);
  // The search for a receiver climbs from inner through group to the dialog. The message names the
  // control that changed, not the group box it passed.
  innerSource.NotifyModified();
  const auto modified = m_form.Of(VNM_SETMODIFIED);
  ASSERT_EQ(modified.size(), 1u);
  EXPECT_EQ(modified[0].wParam, 1u);
  EXPECT_EQ(modified[0].object, &inner);
  EXPECT_TRUE(group.Of(VNM_SETMODIFIED).empty());
}

TEST_F(FormBindingTest, AnEmptyReferenceRegistersNothingUntilItIsFilled) {
  // Grid column 2 shows the int of the record the item points to.
  m_info.SetColumn(2, kColPointer, kColInt, nullptr);
  // The column takes two steps: kColPointer leads to a record and kColInt is read there. With the
  // pointer empty there is no cell to register on, so the type is -1 and reading fails and empties
  // the text.
  CVnControlSource source(&m_info, 2, 0, &m_editA);
  EXPECT_FALSE(source.IsRegistered());
  EXPECT_EQ(source.GetColumnType(), -1);
  std::string text = "x";
  EXPECT_FALSE(source.GetText(text));
  EXPECT_EQ(text, "");

  CTestItem* target = m_document.AddItem();
  m_pItem->SetPointer(target, kColPointer);
  // The type is resolved again at the call, so filling the pointer is enough for it; registration
  // needs the cell to be built anew. The reference cell stays the pointer itself on the item, not
  // the int it leads to.
  EXPECT_EQ(source.GetColumnType(), CVnColInfo::kInt);
  EXPECT_EQ(source.GetReferenceCell().GetRecord(), m_pItem);
  EXPECT_EQ(source.GetReferenceCell().GetColumn(), kColPointer);
  source.BuildCell();  // what 0x8002 does
  EXPECT_TRUE(source.IsRegistered());
}

// Replacing the record a form shows by one of another class.
TEST_F(FormBindingTest, AReplacedRecordIsOfferedToTheWindowAndTakenOverWhenItDeclines) {
  CRecordingWindow declining(nullptr, CMessageTarget::kView);
  CRecordingWindow handling(nullptr, CMessageTarget::kView);
  // A non-zero answer means that the window takes care of rebinding. The declining window has no
  // answer set, so its description is given the new record directly.
  handling.m_answers[VNM_REPLACESOURCE] = 1;
  m_info.SetWindow(&declining);
  CVnSpreadInfo handled;
  handled.Init(m_document.Root());
  handled.SetSource(m_pItem);
  handled.SetColumn(0, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  handled.SetWindow(&handling);
  CVnSpreadInfo windowless;
  windowless.Init(m_document.Root());
  windowless.SetSource(m_pItem);
  windowless.SetColumn(0, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  CVnSpreadInfo columnless;
  columnless.Init(m_document.Root());
  columnless.SetSource(m_pItem);

  // The offers go out during this call, while the old record is still being replaced. Afterwards
  // m_pItem serves as an address to compare with, and edits go through the returned record.
  CVnRecord* replacing = m_pItem->ChangeType(1, kColType);
  ASSERT_NE(replacing, m_pItem);
  ASSERT_TRUE(replacing->IsKindOf(RUNTIME_CLASS(CTestItemB)));

  const auto offered = declining.Of(VNM_REPLACESOURCE);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].object, replacing);
  EXPECT_EQ(offered[0].first, 1);
  // The sender is the description, which lets a window with several of them tell which one is
  // meant.
  EXPECT_EQ(offered[0].from, &m_info);
  EXPECT_EQ(m_info.GetSource(), replacing);
  EXPECT_EQ(windowless.GetSource(), replacing);
  // The window that rebinds itself did not: the old record's going away
  // unbinds the description and tells the window.
  EXPECT_EQ(handling.Of(VNM_REPLACESOURCE).size(), 1u);
  EXPECT_EQ(handled.GetSource(), nullptr);
  const auto disconnected = handling.Of(VNM_DISCONNECTSOURCE);
  ASSERT_EQ(disconnected.size(), 1u);
  EXPECT_EQ(disconnected[0].object, m_pItem);
  // A description without columns is not rebound.
  EXPECT_EQ(columnless.GetSource(), nullptr);

  // The rebound description shows the new record's changes.
  m_info.SetColumn(3, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  // The control is bound after the replacement, so its destination is registered on the new
  // record, and the edit below must reach it once.
  CVnControlSource source(&m_info, 3, 0, &m_editA);
  replacing->EditByte(9, VNCF_USER_EDIT, nullptr, kColByte);
  EXPECT_EQ(m_editA.Of(VNM_RECORDUPDATED).size(), 1u);
}

TEST_F(FormBindingTest, ARecordOfTheSameClassIsTakenAtOnceWithoutAskingTheWindow) {
  m_info.SetWindow(&m_form);
  CTestItem* other = m_document.AddItem();
  // Both the document and the current source have to match before a description is switched. Old
  // and new record share a class, so the columns stay valid and the window need not be asked.
  CVnSpreadInfo::ReplaceMainSourceInAll(&m_document, m_pItem, other, 0);
  EXPECT_EQ(m_info.GetSource(), other);
  EXPECT_TRUE(m_form.Of(VNM_REPLACESOURCE).empty());
  // Descriptions of another document are left alone.
  CTestDocument second;
  CVnSpreadInfo elsewhere;
  elsewhere.Init(second.Root());
  elsewhere.SetSource(other);
  elsewhere.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  // The description elsewhere shows the very record being replaced, so its root in the second
  // document is all that keeps it out. The switch of m_info back to m_pItem shows that the call
  // did take effect.
  CVnSpreadInfo::ReplaceMainSourceInAll(&m_document, other, m_pItem, 0);
  EXPECT_EQ(elsewhere.GetSource(), other);
  EXPECT_EQ(m_info.GetSource(), m_pItem);
}

// Two descriptions meet all conditions and each of the other four misses exactly one: columns, a
// source, watching, or the right document. No destinations are attached, so the calls do not
// depend on registration.
TEST_F(SpreadInfoNotifyTest, ListChangesReachEveryWatchingDescriptionOfTheDocumentWithColumns) {
  class Counting : public CVnSpreadInfo {
   public:
    explicit Counting(bool watching = true) {
      // Watching is opt-in: without this call the override below is not reached.
      if (watching) WatchListChanges();
    }
    void OnListChanged(CVnRecordList* list, BOOL inserted) override { m_changes.push_back({list, inserted}); }
    std::vector<std::pair<CVnRecordList*, BOOL>> m_changes;
  };
  CVnRecordList& others = m_document.Root()->m_others;
  Counting overItems;
  overItems.Init(m_document.Root());
  overItems.SetSource(m_document.Items());
  overItems.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  Counting overOthers;  // a layout that follows another list too
  overOthers.Init(m_document.Root());
  // The source is a different list from the one that changes, which shows that notices go by
  // document and not by source.
  overOthers.SetSource(&others);
  overOthers.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  Counting withoutColumns;
  withoutColumns.Init(m_document.Root());
  withoutColumns.SetSource(m_document.Items());
  Counting withoutSource;
  withoutSource.Init(m_document.Root());
  withoutSource.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  Counting notWatching(false);  // a layout with nothing to do on list changes
  notWatching.Init(m_document.Root());
  notWatching.SetSource(m_document.Items());
  notWatching.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  CTestDocument second;
  Counting otherDocument;
  otherDocument.Init(second.Root());
  // The source belongs to the first document and the root to the second, so the root decides which
  // document a description counts for.
  otherDocument.SetSource(m_document.Items());
  otherDocument.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);

  m_document.AddItem();
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  const std::vector<std::pair<CVnRecordList*, BOOL>> expected = {{m_document.Items(), TRUE},
                                                                 {m_document.Items(), FALSE}};
  EXPECT_EQ(overItems.m_changes, expected);
  EXPECT_EQ(overOthers.m_changes, expected);
  EXPECT_TRUE(withoutColumns.m_changes.empty());
  EXPECT_TRUE(withoutSource.m_changes.empty());
  EXPECT_TRUE(notWatching.m_changes.empty());
  EXPECT_TRUE(otherDocument.m_changes.empty());
}

// A description can depend on two records, its main source and the fixed record of a foreign
// column. Losing either one tells the window, but only the main one leaves the description without
// a source.
TEST_F(SpreadInfoNotifyTest, ADescriptionLetsGoOfASourceThatGoesAndTellsItsWindow) {
  CRecordingWindow view(nullptr, CMessageTarget::kView);
  CTestItem* item = m_document.AddItem();
  CTestItem* fixed = m_document.AddItem();
  CVnSpreadInfo info;
  info.SetSource(item);
  info.SetWindow(&view);
  info.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetForeignColumn(1, kColText, fixed);
  info.RegisterColumnOnce(0);
  // Repeating the registration must add nothing; the single destination found below confirms it.
  info.RegisterColumnOnce(0);
  info.RegisterColumnOnce(1);
  ASSERT_NE(item->FindDestinations(kColInt), nullptr);
  EXPECT_EQ(item->FindDestinations(kColInt)->size(), 1u);

  // Index 1 goes first so that the main item keeps index 0. The column entry survives and loses
  // just its record pointer.
  m_document.Items()->RemoveRecordAt(1, 0, nullptr);  // the fixed record
  EXPECT_EQ(info.FindColumn(1)->m_pOtherSource, nullptr);
  EXPECT_EQ(info.GetSource(), item);
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  EXPECT_EQ(info.GetSource(), nullptr);
  const auto told = view.Of(VNM_DISCONNECTSOURCE);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].object, fixed);
  EXPECT_EQ(told[1].object, item);
}

TEST_F(SpreadInfoNotifyTest, RemovingAColumnKeepsTheOtherColumnsOfTheSameRecordColumn) {
  CRecordingWindow grid;
  CVnSpreadInfo info;
  info.SetSource(m_document.Items());
  info.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(1, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumnDestination(0, std::make_unique<CVnSpreadDestination>(&grid, 0, -1));
  info.SetColumnDestination(1, std::make_unique<CVnSpreadDestination>(&grid, 1, -1));
  CTestItem* item = m_document.AddItem();
  // Both grid columns show the same record column, so removal must go by grid column. Removing by
  // kColInt would silence column 1 as well, and the count below would be 0 instead of 1.
  info.RemoveColumn(0);
  EXPECT_EQ(info.FindColumn(0), nullptr);
  grid.m_messages.clear();
  item->EditIntOrBool(-6, VNCF_USER_EDIT, nullptr, kColInt);
  EXPECT_EQ(grid.Of(VNM_RECORDUPDATED).size(), 1u);
  // The description still hears of the list's rows.
  info.SetWindowDestination(std::make_unique<CVnWndDestination>(&grid, -1));
  // The description has no columns left after this, but its window destination hangs on the list
  // and still reports the next row.
  info.RemoveColumn(1);
  m_document.AddItem();
  EXPECT_EQ(grid.Of(VNM_RECORDCHANGED).size(), 1u);
}

// A control is exchanged for its parent when that is a frame; a plain parent does not count as a
// form and the control itself stays. Null clears the window.
TEST_F(SpreadInfoNotifyTest, ABoundWindowIsTheFormAroundAControl) {
  CRecordingWindow frame(nullptr, CMessageTarget::kFrame);
  CRecordingWindow plain;
  CRecordingWindow control(&plain);
  CRecordingWindow framed(&frame);
  CVnSpreadInfo info;
  info.SetWindow(&control);
  EXPECT_EQ(info.GetWindow(), &control);
  info.SetWindow(&framed);
  EXPECT_EQ(info.GetWindow(), &frame);
  info.SetWindow(nullptr);
  EXPECT_EQ(info.GetWindow(), nullptr);
}

}  // namespace
