// Undo and redo: every item kind, actions of mixed edits, the stack depth,
// the counters, record ownership and a long random sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>

#include "framework/data/VnBackReferences.h"
#include "framework/data/VnDeletedRecords.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnValueWrite.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoItem.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

// The text of one record: its class, every column in declaration order
// (pointers as the target's index in the items list), its back-reference
// count and its leaves.
void DumpRecord(std::ostringstream& out, CVnRecord* record, CVnRecordList* items) {
  out << record->GetRuntimeClass()->m_lpszClassName << "(";
  for (WORD column : record->EnsureRecordInfo()->GetDeclarationOrder()) {
    switch (record->GetColumnType(column)) {
      case CVnColInfo::kByte:
        out << int(record->GetByte(column));
        break;
      case CVnColInfo::kFloat:
        // A stream writes -0.0f as -0, so the dump tells it from 0. The case that stores -0.0f
        // needs this to see whether undo restores the sign.
        out << record->GetFloat(column);
        break;
      case CVnColInfo::kDouble:
        out << record->GetDouble(column);
        break;
      case CVnColInfo::kString:
        out << '"' << record->GetString(column) << '"';
        break;
      case CVnColInfo::kTime:
        out << 't' << record->GetTime(column).GetTime();
        break;
      case CVnColInfo::kPointer: {
        CVnRecord* target = record->GetPointer(column);
        // The position in the list shows which record is meant even when records are inserted or
        // removed before it; -1 stands for no target.
        out << '>' << (target ? items->IndexOf(target) : -1);
        break;
      }
      default:
        // Column types without a case of their own, such as int, are read as an int.
        out << record->GetInt(column);
        break;
    }
    out << ',';
  }
  // Back references from records in the document (records held by undo
  // items may keep theirs until the history lets them go).
  int live = 0;
  if (auto* refs = record->GetBackReferences()) {
    // The comparison counts as 1 or 0. A referrer that was taken out of its list has no owner list
    // and adds nothing, so a dump does not change just because the history still holds a removed
    // record.
    for (const auto& ref : *refs) live += ref->GetReferrer()->GetOwnerList() != nullptr;
  }
  out << " refs " << live;
  if (auto* lists = record->GetChildLists()) {
    for (CVnRecordList* list : *lists) {
      out << " [";
      // GetNext moves pos on and leaves it null after the last record, which ends the loop. Leaves
      // are dumped by the same function, with the items list still used for pointer positions.
      for (POSITION pos = list->GetHeadPosition(); pos;) DumpRecord(out, list->GetNext(pos), items);
      out << "]";
    }
  }
  out << ")";
}

// The records of the items list.
std::string DumpRecords(CTestDocument& document) {
  std::ostringstream out;
  CVnRecordList* items = document.Items();
  for (POSITION pos = items->GetHeadPosition(); pos;) {
    DumpRecord(out, items->GetNext(pos), items);
    out << "\n";
  }
  return out.str();
}

// The records and the document's calculation and modified flags.
std::string Dump(CTestDocument& document) {
  std::ostringstream out;
  out << DumpRecords(document) << "calc " << document.GetCalcFlags() << " modified " << document.IsModified();
  return out.str();
}

// Every pointer has exactly its back reference and every back reference its
// pointer.
void CheckReferences(CTestDocument& document) {
  // Checks the items themselves, not their leaves. A failed ASSERT leaves just this function, so
  // the calling test runs on after it.
  CVnRecordList* items = document.Items();
  for (POSITION pos = items->GetHeadPosition(); pos;) {
    CVnRecord* record = items->GetNext(pos);
    for (WORD column : record->EnsureRecordInfo()->GetPointerColumns()) {
      if (CVnRecord* target = record->GetPointer(column)) {
        // A target must stand in the items list. A pointer to a record that is merely held by the
        // history fails here.
        ASSERT_EQ(target->GetOwnerList(), items);
        ASSERT_NE(target->FindBackReference(record, column), nullptr);
      }
    }
    if (auto* refs = record->GetBackReferences()) {
      // Unlike the count in DumpRecord, this takes in referrers held by undo items: as long as
      // such a back reference exists, its referrer must still point here.
      for (const auto& ref : *refs) ASSERT_EQ(ref->GetReferrer()->GetPointer(ref->GetColumn()), record);
    }
  }
}

class UndoTest : public RecordFixture {
 protected:
  // Builds three items with the ints -6, -7 and -8, the texts Rec0 to Rec2 and one leaf each. No
  // action is open, so the history starts empty.
  void SetUp() override {
    RecordFixture::SetUp();
    for (int i = 0; i < 3; ++i) {
      CTestItem* item = m_document.AddItem();
      item->m_int = -6 - i;
      item->m_text = "Rec" + std::to_string(i);
      item->m_pLeaves->AddTail(nullptr, 0, nullptr);
      m_items.push_back(item);
    }
    // Item 0 points to item 2, so removing or replacing item 2 has a pointer to deal with in the
    // tests below.
    m_items[0]->SetPointer(m_items[2], kColPointer);
    // The flags are set last, since the edits above may change them. Tests compare with exactly
    // this state, 0x06 and not modified, after an undo.
    m_document.SetCalcFlags(0x06);
    m_document.SetModifiedFlag(FALSE);
    TestLog().clear();
  }
  // Runs a change as one complete action. If the action cannot begin, the ASSERT returns before
  // the change is made, and the test itself goes on.
  void Act(const std::function<void()>& change, UINT name = 27446) {
    ASSERT_TRUE(Undo().BeginAction(name));
    change();
    Undo().EndAction();
  }
  static bool Logged(const std::string& line) {
    return std::find(TestLog().begin(), TestLog().end(), line) != TestLog().end();
  }

  // The three records in the order of their creation, not owned here. After insertions and
  // removals an index no longer matches the place in the list, and a record deleted outside an
  // action leaves a pointer that must not be used.
  std::vector<CTestItem*> m_items;
};

TEST_F(UndoTest, EveryItemKindIsUndoneAndRedone) {
  struct Case {
    const char* name;
    const char* told;  // what the replay tells the record or list
    const char* item;  // the run-time class of the change's own item
    std::function<void()> change;
  };
  // Each case starts from the same records, because the loop below undoes the one before and
  // clears the history. The changes run inside the loop, not while this table is built.
  const Case cases[] = {
      {"bool", "record undo 0", "CVnUndoChangeBool", [this] { m_items[1]->SetBool(FALSE, kColBool); }},
      {"byte", "record undo 1", "CVnUndoChangeByte", [this] { m_items[1]->SetByte(99, kColByte); }},
      {"double", "record undo 2", "CVnUndoChangeDouble", [this] { m_items[1]->SetDouble(-2.5, kColDouble); }},
      {"float", "record undo 3", "CVnUndoChangeFloat", [this] { m_items[1]->SetFloat(8.75f, kColFloat); }},
      {"int", "record undo 4", "CVnUndoChangeInt", [this] { m_items[1]->SetInt(12, kColInt); }},
      {"long", "record undo 5", "CVnUndoChangeLong", [this] { m_items[1]->SetLong(-70000, kColLong); }},
      {"pointer", "record undo 6", "CVnUndoChangePtr",
       [this] { m_items[0]->SetPointer(m_items[1], kColPointer); }},
      {"text", "record undo 7", "CVnUndoChangeString", [this] { m_items[1]->SetString("Ny", kColText); }},
      {"time", "record undo 8", "CVnUndoChangeTime", [this] { m_items[1]->SetTime(CTime(86400), kColTime); }},
      {"insertion", "list undo 9", "CVnUndoInsertRecord",
       [this] { m_document.Items()->InsertBeforeIndex(1, nullptr, 0, nullptr); }},
      {"removal", "list undo 10", "CVnUndoRemoveRecord",
       [this] { m_document.Items()->RemoveRecordAt(2, 0, nullptr); }},
      {"replacement", "list undo 11", "CVnUndoReplaceRecord",
       [this] { m_items[2]->EditIntOrBool(1, 0, nullptr, kColType); }},
      {"child list", "record undo 12", "CVnUndoReplaceRecordList",
       [this] {
         // The new list starts empty and gets two leaves where the old one had one, so the dump
         // shows the exchange. The member has to be read again after ReplaceChildList, which is
         // given its address and points it at the new list.
         auto* fresh = new CVnRecordList;
         fresh->SetOwned(TRUE);
         CTestItem* item = m_items[1];
         item->ReplaceChildList(item->m_pLeaves, fresh, &item->m_pLeaves, nullptr, nullptr);
         item->m_pLeaves->AddTail(nullptr, 0, nullptr);
         item->m_pLeaves->AddTail(nullptr, 0, nullptr);
       }},
      {"values the record writes itself", "record undo 13", "CVnUndoRecordValues",
       [this] {
         // The inner block ends the value write before the plain setter runs, so the setter meets
         // values the action has already kept.
         CTestItem* item = m_items[1];
         {
           CVnValueWrite write(item);
           write.Store(item->m_float, -0.0f, kColFloat);  // 0 to the bit's sign
           write.Store(item->m_int, 44, kColInt);
           write.Store(item->m_time, CTime(172800), kColTime);
         }
         item->SetDouble(7.5, kColDouble);  // kept already: no item of its own
       }},
      {"child lists swapped", "record undo 12", "CVnUndoReplaceRecordList",
       [this] {
         // The extra leaf makes the lists differ: after the swap a has two leaves and b has one.
         // With one leaf on both sides the dump might not show the swap.
         CTestItem* a = m_items[0];
         CTestItem* b = m_items[1];
         b->m_pLeaves->AddTail(nullptr, 0, nullptr);
         a->ReplaceChildList(a->m_pLeaves, b->m_pLeaves, &a->m_pLeaves, b, &b->m_pLeaves);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Dump(m_document);
    std::vector<std::string> items;
    Act([&] {
      c.change();
      // The item classes are collected while the action is still open, since it stops being the
      // current one when Act ends it.
      for (const auto& item : Undo().GetCurrentAction()->GetItems())
        items.push_back(item->GetRuntimeClass()->m_lpszClassName);
    });
    // Asks whether the expected item is among those recorded, not whether it is the sole one: a
    // removal, for instance, also has a pointer to empty.
    EXPECT_NE(std::find(items.begin(), items.end(), c.item), items.end());
    const std::string after = Dump(m_document);
    // Without a visible change, the comparisons after undo and redo would prove nothing.
    ASSERT_NE(after, before);
    ASSERT_EQ(Undo().GetUndoNameId(), 27446u);
    // Empties the log so that the expected line must come from the undo and not from the change
    // itself.
    TestLog().clear();
    m_document.OnEditUndo();
    EXPECT_EQ(Dump(m_document), before);
    EXPECT_TRUE(Logged(c.told));
    CheckReferences(m_document);
    m_document.OnEditRedo();
    EXPECT_EQ(Dump(m_document), after);
    CheckReferences(m_document);
    // Undoing once more after the redo shows that records and lists handed back and forth by the
    // history survive a full round.
    m_document.OnEditUndo();
    EXPECT_EQ(Dump(m_document), before);
    // Drops the redo step too, so nothing of this case is left for the next one.
    Undo().Clear();
  }
}

// The order of a record's back references is part of its stored form:
// undo puts it back after the references were cleared (pointers emptied in
// that order), after they were moved behind the others and after a pointer
// was set again to its target; redo moves them again.
TEST_F(UndoTest, TheOrderOfBackReferencesComesBackWithUndoAndRedo) {
  CTestItem* target = m_items[2];
  // Item 0 already points to the target from the set-up. With item 1 and this fourth record the
  // references stand in the order 0, 1, d.
  CTestItem* d = m_document.AddItem();
  m_items[1]->SetPointer(target, kColPointer);
  d->SetPointer(target, kColPointer);
  auto order = [&] {
    std::vector<CVnRecord*> referrers;
    // GetBackReferences may give null, as the checks in the helpers above allow for, and this does
    // not test for it. After the references are cleared, the test asks for the count instead.
    for (const auto& ref : *target->GetBackReferences()) referrers.push_back(ref->GetReferrer());
    return referrers;
  };
  const std::vector<CVnRecord*> start = {m_items[0], m_items[1], d};
  ASSERT_EQ(order(), start);

  Act([&] { target->ClearBackReferences(); });
  EXPECT_EQ(target->GetReferenceCount(), 0);
  m_document.OnEditUndo();
  EXPECT_EQ(order(), start);
  CheckReferences(m_document);
  Undo().Clear();

  // The references named go behind the rest in the order given: 0, 1, d becomes d, 0, 1.
  Act([&] { target->MoveBackReferencesToEnd({{m_items[0], kColPointer}, {m_items[1], kColPointer}}); });
  const std::vector<CVnRecord*> moved = {d, m_items[0], m_items[1]};
  EXPECT_EQ(order(), moved);
  m_document.OnEditUndo();
  EXPECT_EQ(order(), start);
  m_document.OnEditRedo();
  EXPECT_EQ(order(), moved);
  CheckReferences(m_document);
  // Puts the first order back before the history is cleared; the next part starts from it.
  m_document.OnEditUndo();
  Undo().Clear();

  // A pointer set again to the record it points to moves its reference
  // behind the others, as a new pointer would stand.
  ASSERT_EQ(order(), start);
  // Unlike a number set to its present value, this is a recorded change: 0, 1, d becomes 1, d, 0.
  Act([&] { m_items[0]->SetPointer(target, kColPointer); });
  const std::vector<CVnRecord*> again = {m_items[1], d, m_items[0]};
  EXPECT_EQ(order(), again);
  m_document.OnEditUndo();
  EXPECT_EQ(order(), start);
  m_document.OnEditRedo();
  EXPECT_EQ(order(), again);
  CheckReferences(m_document);
}

TEST_F(UndoTest, AnActionOfMixedEditsIsUndoneAsOne) {
  const std::string before = Dump(m_document);
  // Later edits build on earlier ones: item 1 is pointed at item 0, which is then removed, so its
  // new pointer is emptied within the same action. Such steps have to be taken back in reverse
  // order.
  Act([&] {
    m_items[0]->EditIntOrBool(-9, VNCF_VALIDATE, nullptr, kColInt);
    m_document.Items()->AddTail(nullptr, 0, nullptr);
    m_items[1]->SetPointer(m_items[0], kColPointer);
    m_document.Items()->RemoveRecordAt(0, 0, nullptr);
    m_items[2]->m_pLeaves->RemoveAll(0, nullptr);
  });
  const std::string after = Dump(m_document);
  // Five edits and what follows from them count as one step.
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  m_document.OnEditUndo();
  EXPECT_EQ(Dump(m_document), before);
  EXPECT_EQ(m_document.Items()->GetRecordAt(0), m_items[0]);  // the same record object
  EXPECT_EQ(Undo().GetRedoCount(), 1);
  EXPECT_EQ(Undo().GetRedoNameId(), 27446u);
  m_document.OnEditRedo();
  EXPECT_EQ(Dump(m_document), after);
  CheckReferences(m_document);
}

TEST_F(UndoTest, UndoingARemovalBringsTheSameRecordBackWithItsListsAndPointers) {
  CTestItem* removed = m_items[2];
  // The record now has a pointer going out, to item 1, and one coming in, from item 0. Both must
  // be there again after the undo.
  removed->SetPointer(m_items[1], kColPointer);
  // Kept to compare addresses: the undo must bring back the very list, not a copy with the same
  // leaves.
  CVnRecordList* leaves = removed->m_pLeaves;
  Act([&] { m_document.Items()->RemoveRecordAt(2, 0, nullptr); }, 27441);
  EXPECT_EQ(m_items[0]->GetPointer(kColPointer), nullptr);
  m_document.OnEditUndo();
  EXPECT_EQ(m_document.Items()->GetRecordAt(2), removed);
  EXPECT_EQ(removed->m_pLeaves, leaves);
  EXPECT_EQ(leaves->GetRecordCount(), 1);
  EXPECT_EQ(removed->GetPointer(kColPointer), m_items[1]);
  EXPECT_EQ(m_items[0]->GetPointer(kColPointer), removed);
  EXPECT_EQ(removed->GetOwnerList(), m_document.Items());
  EXPECT_TRUE(Logged("attached 1"));
  CheckReferences(m_document);
}

TEST_F(UndoTest, UndoAfterAReplacementByAnotherTypeBringsTheOldRecordBack) {
  CTestItem* old = m_items[2];
  const std::string before = Dump(m_document);
  // A new value in the type column replaces the whole record by one of another class. The old
  // pointer stays usable because the history keeps the record alive.
  Act([&] { old->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, kColType); });
  CVnRecord* replacing = m_document.Items()->GetRecordAt(2);
  ASSERT_TRUE(replacing->IsKindOf(RUNTIME_CLASS(CTestItemB)));
  EXPECT_EQ(m_items[0]->GetPointer(kColPointer), replacing);
  EXPECT_TRUE(GetDeletedRecords().IsEmpty());  // the undo item holds the old record
  const std::string after = Dump(m_document);

  m_document.OnEditUndo();
  EXPECT_EQ(m_document.Items()->GetRecordAt(2), old);
  EXPECT_EQ(m_items[0]->GetPointer(kColPointer), old);
  EXPECT_EQ(old->m_pLeaves->GetRecordCount(), 1);
  EXPECT_EQ(Dump(m_document), before);
  m_document.OnEditRedo();
  // The redo puts back the same replacing object, not a newly made one. So the history has to hold
  // whichever of the two records is out of the list.
  EXPECT_EQ(m_document.Items()->GetRecordAt(2), replacing);
  EXPECT_EQ(Dump(m_document), after);
  CheckReferences(m_document);
}

TEST_F(UndoTest, UndoRestoresTheCalculationAndModifiedFlagsOfTheActionsStart) {
  // One edit in an action clears the calculation flags and marks the document as modified. The
  // undo has to return both to their state at the start of the action.
  Act([&] { m_items[0]->SetInt(3, kColInt); });
  EXPECT_EQ(m_document.GetCalcFlags(), 0u);
  EXPECT_TRUE(m_document.IsModified());
  m_document.m_messages.clear();
  m_document.m_hints.clear();
  m_document.OnEditUndo();
  EXPECT_EQ(m_document.GetCalcFlags(), 0x06u);
  EXPECT_FALSE(m_document.IsModified());
  // The whole list is compared, so the order counts: the messages stand between begin and end of
  // the change, and the flags come before the tree items.
  EXPECT_EQ(m_document.m_messages, (std::vector<CTestDocument::Message>{{VNM_BEGINCHANGE, 0, 0},
                                                                        {VNM_CALCFLAGS, 0x06, 0},
                                                                        {VNM_TREEITEMCHANGED, 1, 0},
                                                                        {VNM_TREEITEMCHANGED, 1, 0},
                                                                        {VNM_ENDCHANGE, 0, 0}}));
  EXPECT_EQ(m_document.m_hints, std::vector<LPARAM>{VNM_UNDONE});
  // Redo leaves the flags as after the change, and the views are told once
  // that the results went invalid again.
  m_document.m_messages.clear();
  m_document.OnEditRedo();
  EXPECT_EQ(m_document.GetCalcFlags(), 0u);
  // Just this message is counted here; the redo may send others.
  EXPECT_EQ(std::count(m_document.m_messages.begin(), m_document.m_messages.end(),
                       CTestDocument::Message{VNM_CALCFLAGS, 0, 0}),
            1);
  EXPECT_TRUE(m_document.IsModified());
  EXPECT_EQ(m_items[0]->m_int, 3);
}

TEST_F(UndoTest, EmptyActionsAreNotKeptAndANewActionEmptiesTheRedoStack) {
  Act([&] { m_items[0]->SetInt(3, kColInt); });
  Act([&] { m_items[0]->SetInt(3, kColInt); });  // the present value: no item
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  m_document.OnEditUndo();
  EXPECT_EQ(Undo().GetRedoCount(), 1);
  // An action that recorded nothing leaves the redo stack alone. The next one does record a change
  // and empties it.
  Act([] {});
  EXPECT_EQ(Undo().GetRedoCount(), 1);
  Act([&] { m_items[1]->SetInt(4, kColInt); });
  EXPECT_EQ(Undo().GetRedoCount(), 0);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
}

TEST_F(UndoTest, TheHundredAndFirstActionPushesOutTheOldest) {
  // The values run from 1 to 101 and the first action replaced -6. Once that action is dropped, a
  // hundred undos lead back to 1, and the -6 is out of reach.
  for (int i = 1; i <= 101; ++i) Act([&] { m_items[0]->SetInt(i, kColInt); });
  EXPECT_EQ(Undo().GetUndoCount(), 100);
  while (Undo().GetUndoCount() > 0) Undo().Undo();
  EXPECT_EQ(m_items[0]->m_int, 1);  // the first action cannot be undone any more
  EXPECT_EQ(Undo().GetRedoCount(), 100);
  while (Undo().GetRedoCount() > 0) Undo().Redo();
  EXPECT_EQ(m_items[0]->m_int, 101);
}

TEST_F(UndoTest, RecordsHeldByDroppedActionsAreDeleted) {
  const int before = CTestItem::s_nInstances;
  Act([&] { m_document.Items()->RemoveRecordAt(0, 0, nullptr); });
  // The values differ from one action to the next, so every action is kept. The hundredth makes
  // 101 in all and pushes out the removal, whose record then has no holder left.
  for (int i = 0; i < 100; ++i) Act([&] { m_items[1]->SetInt(i + 1, kColInt); });
  EXPECT_EQ(CTestItem::s_nInstances, before - 1);
}

TEST_F(UndoTest, ItemsHandedOverWhileSuspendedAreDeletedAndRemovedRecordsWithThem) {
  const int before = CTestItem::s_nInstances;
  ASSERT_TRUE(Undo().BeginAction(27441));
  Undo().Suspend();
  EXPECT_FALSE(Undo().IsRecording());
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  // With the history suspended nothing keeps the removed record, so it is deleted at once and not
  // when the action ends.
  EXPECT_EQ(CTestItem::s_nInstances, before - 1);
  Undo().Resume();
  Undo().EndAction();
  // The action ends without an item and is therefore not kept.
  EXPECT_EQ(Undo().GetUndoCount(), 0);
}

TEST_F(UndoTest, ALockedListNeitherBeginsNorEndsAndTheUnfinishedActionIsRolledBack) {
  ASSERT_TRUE(Undo().BeginAction(27443));
  Undo().Lock();
  EXPECT_FALSE(Undo().BeginAction(27446));  // edits join the open action
  // The lock does not stop recording: this edit goes into the action begun before it, which is why
  // it can be rolled back below.
  m_items[0]->SetInt(5, kColInt);
  Undo().EndAction();
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  // The EndAction made under the lock had no effect, so the action is still open.
  ASSERT_NE(Undo().GetCurrentAction(), nullptr);
  Undo().Unlock();
  // The next action rolls the unfinished one back.
  ASSERT_TRUE(Undo().BeginAction(27446));
  // Back to the value from the set-up. The rolled back action does not reach the undo stack, and
  // the new one ends empty.
  EXPECT_EQ(m_items[0]->m_int, -6);
  Undo().EndAction();
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_EQ(Undo().GetState(), CVnUndoList::kIdle);
}

TEST_F(UndoTest, AnAbortedActionIsRolledBackAndForgotten) {
  const std::string before = Dump(m_document);
  ASSERT_TRUE(Undo().BeginAction(27440));
  m_document.Items()->AddHead(nullptr, 0, nullptr);
  m_items[1]->SetString("x", kColText);
  Undo().AbortAction();
  // The dump takes in the calculation and modified flags, so the rollback has to restore those
  // too.
  EXPECT_EQ(Dump(m_document), before);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_EQ(Undo().GetRedoCount(), 0);
  EXPECT_EQ(Undo().GetCurrentAction(), nullptr);
}

TEST_F(UndoTest, ARecordHeldByAnActionThatIsPushedOutTakesTheNewerItemsAboutItAlong) {
  // The first action holds the removed record, which still points to a
  // record of the list; the second removes that target, which clears the
  // held record's pointer as part of the second action. When the first
  // action is pushed out, the held record goes, and with it the second
  // action's item about it.
  CTestItem* held = m_items[1];
  held->SetPointer(m_items[2], kColPointer);
  Act([&] { m_document.Items()->RemoveRecordAt(1, 0, nullptr); });
  // The index is again 1, but after the first removal item 2 stands there.
  Act([&] { m_document.Items()->RemoveRecordAt(1, 0, nullptr); });
  EXPECT_EQ(held->GetPointer(kColPointer), nullptr);
  const std::string afterTwo = Dump(m_document);
  // With the two removals this makes 101 actions, which pushes out the first. The record it held
  // is deleted then, so held must not be used from here on.
  for (int i = 0; i < 99; ++i) Act([&] { m_items[0]->SetInt(i, kColInt); });
  EXPECT_EQ(Undo().GetUndoCount(), 100);
  while (Undo().GetUndoCount() > 1) Undo().Undo();
  EXPECT_EQ(Dump(m_document), afterTwo);
  Undo().Undo();  // the second action: its target comes back
  // Items 0 and 2 are there. Item 1 went with the action that was pushed out and cannot return.
  EXPECT_EQ(m_document.Items()->GetRecordCount(), 2);
  EXPECT_EQ(m_document.Items()->GetRecordAt(1), m_items[2]);
  CheckReferences(m_document);
}

TEST_F(UndoTest, ARecordDeletedOutsideAnActionIsForgottenByTheHistory) {
  Act([&] { m_items[1]->SetInt(40, kColInt); });
  Act([&] { m_items[2]->SetInt(41, kColInt); });
  m_document.Items()->RemoveRecordAt(1, 0, nullptr);  // no action: deleted at once
  m_document.OnEditUndo();
  EXPECT_EQ(m_items[2]->m_int, -8);
  m_document.OnEditUndo();  // its item about the deleted record is gone
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  m_document.OnEditRedo();
  m_document.OnEditRedo();
  EXPECT_EQ(m_items[2]->m_int, 41);
  // One undo item is still about this record. Undo and redo move that item between the stacks and
  // must neither add nor lose a reference.
  EXPECT_EQ(m_items[2]->GetUndoReferenceCount(), 1);
}

// The flags of the document are left out: an action that stores present
// values keeps no undo but still marks the document (tested above).
TEST_F(UndoTest, ARandomSequenceOfEditsUndosAndRedosComesBackToItsStart) {
  // QV_UNDO_SEED and QV_UNDO_STEPS replay another sequence.
  const char* seedText = std::getenv("QV_UNDO_SEED");
  const char* stepsText = std::getenv("QV_UNDO_STEPS");
  // The numbers of this generator are fixed by the C++ standard, and they are used with a plain
  // remainder because the library's distributions may differ between implementations. The same
  // seed thus draws the same sequence everywhere.
  std::mt19937 random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 7321u);
  const int steps = stepsText ? std::atoi(stepsText) : 400;
  const std::string start = DumpRecords(m_document);
  // The last entry is the present state, so there is one state more than there are actions to
  // undo. The check at the end of every step holds the test to this.
  std::vector<std::string> states = {start};  // states[k]: after the k-th kept action
  std::vector<std::string> undone;            // the states redo goes back to, newest last
  bool trimmed = false;
  // Gives null for an empty list, which the edits below have to allow for.
  auto pick = [&](CVnRecordList* list) -> CVnRecord* {
    const int n = list->GetRecordCount();
    return n ? list->GetRecordAt(static_cast<int>(random() % n)) : nullptr;
  };
  for (int step = 0; step < steps; ++step) {
    // Two of ten draws undo and one redoes. A draw with nothing to undo goes on to the redo test,
    // and one that finds nothing there either becomes an edit.
    const int choice = static_cast<int>(random() % 10);
    if (choice < 2 && Undo().GetUndoCount() > 0) {
      // With the states s0, s1, s2 an undo moves s2 to the other list, and the records must then
      // read s1. A redo moves it back.
      undone.push_back(states.back());
      states.pop_back();
      m_document.OnEditUndo();
      ASSERT_EQ(DumpRecords(m_document), states.back()) << "undo at step " << step;
    } else if (choice < 3 && Undo().GetRedoCount() > 0) {
      m_document.OnEditRedo();
      states.push_back(undone.back());
      undone.pop_back();
      ASSERT_EQ(DumpRecords(m_document), states.back()) << "redo at step " << step;
    } else {
      ASSERT_TRUE(Undo().BeginAction(27446));
      CVnRecordList* items = m_document.Items();
      const int edits = 1 + static_cast<int>(random() % 4);
      for (int e = 0; e < edits; ++e) {
        CVnRecord* record = pick(items);
        switch (random() % 9) {
          case 0:
            if (record) record->SetInt(static_cast<int>(random() % 50), kColInt);
            break;
          case 1:
            if (record) record->EditString("T" + std::to_string(random() % 9), 0, nullptr, kColText);
            break;
          case 2:
            // Two times in three the pointer gets a record drawn at random, which may be the
            // record itself; otherwise it is emptied.
            if (record) record->SetPointer(random() % 3 ? pick(items) : nullptr, kColPointer);
            break;
          case 3:
            // The limit keeps the list short, so that edits often meet the same records and the
            // pointers between them.
            if (items->GetRecordCount() < 12) items->InsertBeforeIndex(0, nullptr, 0, nullptr);
            break;
          case 4:
            if (record) items->RemoveRecordAt(record->GetIndex(), 0, nullptr);
            break;
          case 5:
            if (record) record->EditIntOrBool(random() % 2 ? 1 : 0, 0, nullptr, kColType);
            break;
          case 6:
            // The cast gives null for a null record too, so no separate test is needed.
            if (auto* item = dynamic_cast<CTestItem*>(record)) {
              if (random() % 2)
                item->m_pLeaves->AddTail(nullptr, 0, nullptr);
              else if (item->m_pLeaves->GetRecordCount())
                item->m_pLeaves->RemoveRecordAt(0, 0, nullptr);
            }
            break;
          case 7:
            if (auto* item = dynamic_cast<CTestItem*>(record)) {
              auto* fresh = new CVnRecordList;
              fresh->SetOwned(TRUE);
              item->ReplaceChildList(item->m_pLeaves, fresh, &item->m_pLeaves, nullptr, nullptr);
            }
            break;
          default:
            // Quarters from 0 to 1.5 are exact in binary and in the dump. With seven values a draw
            // often hits the present one, which records nothing.
            if (record) record->SetDouble(static_cast<double>(random() % 7) / 4.0, kColDouble);
            break;
        }
      }
      // Has to be asked before EndAction, after which there is no current action. All edits of an
      // action may turn out to change nothing.
      const bool kept = Undo().GetCurrentAction()->HasItems();
      Undo().EndAction();
      CheckReferences(m_document);
      if (kept) {
        undone.clear();
        states.push_back(DumpRecords(m_document));
        // Undoing kDepth actions passes through kDepth + 1 states, so one more means that the
        // oldest action was dropped, and its starting state with it.
        if (states.size() > CVnUndoList::kDepth + 1) {
          states.erase(states.begin());  // the oldest action was pushed out
          trimmed = true;
        }
      } else {
        // An action without items must have left the records alone. The states to redo stay as
        // well, since such an action does not empty the redo stack.
        ASSERT_EQ(DumpRecords(m_document), states.back());
      }
    }
    CheckReferences(m_document);
    ASSERT_EQ(static_cast<int>(states.size()) - 1, Undo().GetUndoCount()) << "step " << step;
  }
  while (Undo().GetUndoCount() > 0) m_document.OnEditUndo();
  // The first state is the oldest one still within reach. It is the start of the test as long as
  // no action was pushed out.
  EXPECT_EQ(DumpRecords(m_document), states.front());
  if (!trimmed) {
    EXPECT_EQ(DumpRecords(m_document), start);
  }
  while (Undo().GetRedoCount() > 0) m_document.OnEditRedo();
  CheckReferences(m_document);
}

}  // namespace
