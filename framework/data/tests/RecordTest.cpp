// Records: typed values, setters with their undo items, modified and
// calculation flags, user input with validation, value texts, pointers with
// back references, copying and comparing, and the type change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <functional>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDeletedRecords.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnValueWrite.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/EventPump.h"
#include "platform/base/Exceptions.h"

namespace {

class RecordTest : public RecordFixture {
 protected:
  // A grid description over the items list whose column 0 shows `column`.
  std::unique_ptr<CVnSpreadInfo> Grid(int column) {
    auto info = std::make_unique<CVnSpreadInfo>();
    info->SetSource(m_document.Items());
    info->SetColumn(0, column, -1, nullptr);
    info->SetColumnDestination(0, std::make_unique<CTestDestination>("grid"));
    return info;
  }
  // Answers 0 both for an empty action and for no open action; a test that relies on 0 must make
  // sure that an action is open.
  int ItemsInAction() {
    CVnUndoAction* action = Undo().GetCurrentAction();
    return action ? action->GetItemCount() : 0;
  }
};

TEST_F(RecordTest, ValueTextsPerType) {
  CTestItem* item = m_document.AddItem();
  CTestItem* second = m_document.AddItem();
  CTestItem* third = m_document.AddItem();
  CTestItem loose;
  // The result column shows its value only while its calculation flag 0x02 is set; the part after
  // the table takes the flag away.
  m_document.SetCalcFlags(0x02);
  struct Case {
    const char* name;
    void (*set)(CTestItem& item, CTestItem* target, CTestItem* loose);
    int column;
    DWORD flags;
    UINT base;
    const char* text;
  };
  // The cases share one item and run in order; each sets the column it reads. The largest int
  // shows as asterisks, and so does its negative in an int column but not in a long one. A negated
  // column turns the sign before this check, so a stored -INT_MAX also gives asterisks. A base id
  // is added to the value: 27400 + 1 gives the text of 27401. The double 1.255 lies just below its
  // decimal value, so two decimals give 1,25. A pointer shows the target's place counted from 1.
  const Case cases[] = {
      {"byte", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_byte = 200; }, kColByte, 0, 0, "200"},
      {"bool nonzero", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_bool = 5; }, kColBool, 0, 0, "Ja"},
      {"bool zero", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_bool = 0; }, kColBool, 0, 0, "Nei"},
      {"int", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_int = -1234567; }, kColInt, 0, 0, "-1234567"},
      {"int grouped", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_int = -1234567; }, kColInt,
       VNTF_THOUSANDS, 0, "-1 234 567"},
      {"int largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_int = INT_MAX; }, kColInt, 0, 0, "****"},
      {"int minus largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_int = -INT_MAX; }, kColInt, 0, 0,
       "****"},
      {"int smallest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_int = INT_MIN; }, kColInt, 0, 0,
       "-2147483648"},
      {"int negated", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_negated = -5; }, kColNegated, 0, 0, "5"},
      {"int negated to the largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_negated = -INT_MAX; },
       kColNegated, 0, 0, "****"},
      {"int string id", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_stringId = 27401; }, kColStringId, 0,
       0, "Nei"},
      {"int from a base id", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_int = 1; }, kColInt,
       VNTF_STRING_TABLE, 27400, "Nei"},
      {"long largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_long = INT_MAX; }, kColLong, 0, 0,
       "****"},
      {"long minus largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_long = -INT_MAX; }, kColLong, 0,
       0, "-2147483647"},
      {"float with its format", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_float = 2.5f; }, kColFloat, 0,
       0, "2,500"},
      {"float grouped", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_float = 12345.5f; }, kColFloat,
       VNTF_THOUSANDS, 0, "12 345,500"},
      {"float largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_float = FLT_MAX; }, kColFloat, 0, 0,
       "****"},
      {"float minus largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_float = -FLT_MAX; }, kColFloat,
       0, 0, "****"},
      {"double, two decimals", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_double = 1.255; }, kColDouble,
       0, 0, "1,25"},
      {"double largest", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_double = -DBL_MAX; }, kColDouble, 0,
       0, "****"},
      {"valid result", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_result = 0.75f; }, kColResult, 0, 0,
       "0,750000"},
      {"text", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_text = "Bjelke 1"; }, kColText, 0, 0,
       "Bjelke 1"},
      {"short date", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_time = CTime(1797163509); }, kColTime,
       VNTF_SHORT_DATE, 0, "13.12.2026"},
      {"long date and time", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_time = CTime(1797163509); },
       kColTime, VNTF_LONG_DATE | VNTF_TIME, 0, "13. desember  2026 12:05:09"},
      {"time alone", [](CTestItem& i, CTestItem*, CTestItem*) { i.m_time = CTime(1797163509); }, kColTime,
       VNTF_TIME, 0, "12:05:09"},
      {"pointer to the third record",
       [](CTestItem& i, CTestItem* t, CTestItem*) { i.SetPointer(t, kColPointer); }, kColPointer, 0, 0, "3"},
      {"pointer to a record without a list",
       [](CTestItem& i, CTestItem*, CTestItem* l) { i.SetPointer(l, kColPointer); }, kColPointer, 0, 0, "1"},
      {"pointer to none", [](CTestItem& i, CTestItem*, CTestItem*) { i.SetPointer(nullptr, kColPointer); },
       kColPointer, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*item, third, &loose);
    // The old content must be replaced even when the result is empty, as for a pointer without a
    // target.
    std::string text = "stale";
    item->GetColumnText(text, c.column, c.flags, c.base);
    EXPECT_EQ(text, c.text);
  }
  // A result column without its calculation flags shows no number at all,
  // whatever is stored (not 0, which would read as a result); its input
  // neighbours keep their texts, and the flags back show the value again.
  m_document.SetCalcFlags(0x04);
  item->m_result = 0.75f;
  item->m_float = 2.5f;
  std::string text = "stale";
  item->GetColumnText(text, kColResult, 0, 0);
  EXPECT_EQ(text, "");
  item->GetColumnText(text, kColFloat, 0, 0);
  EXPECT_EQ(text, "2,500");
  m_document.SetCalcFlags(0x06);
  item->GetColumnText(text, kColResult, 0, 0);
  EXPECT_EQ(text, "0,750000");
  // The second record is there only to make its neighbour the third in the list; the cast keeps
  // the compiler from warning about it.
  static_cast<void>(second);
}

TEST_F(RecordTest, PlainSettersRecordOnlyChangesButAlwaysMarkTheDocument) {
  CTestItem* item = m_document.AddItem();
  item->m_pLeaves->AddTail(nullptr, 0, nullptr);
  // Adding the records has already marked the document, so the mark and the flags are set anew
  // before the first setter.
  m_document.SetModifiedFlag(FALSE);
  m_document.SetCalcFlags(0x06);
  ASSERT_TRUE(Undo().BeginAction(27446));
  // The present value stored again: no item, and the results computed from
  // that very value stay valid.
  item->SetInt(item->GetInt(kColInt), kColInt);
  EXPECT_EQ(ItemsInAction(), 0);
  EXPECT_TRUE(m_document.IsModified());
  EXPECT_EQ(m_document.GetCalcFlags(), 0x06u);
  // The default -10 becomes -9, a real change: all the flags go, since the list's m_dwKept holds
  // none.
  item->SetInt(item->GetInt(kColInt) + 1, kColInt);
  EXPECT_EQ(m_document.GetCalcFlags(), 0u);  // the list keeps no flags

  m_document.SetCalcFlags(0x06);
  // The list's mask names the flags that survive a change of its records: 0x06 masked with 0x04
  // leaves 0x04.
  m_document.Items()->m_dwKept = 0x04;
  item->SetInt(-7, kColInt);
  // One item each for the stores of -9 and -7; the store of the present value made none.
  EXPECT_EQ(ItemsInAction(), 2);
  EXPECT_EQ(m_document.GetCalcFlags(), 0x04u);

  // A result column leaves the flags alone; so does a record whose class
  // keeps them.
  m_document.SetCalcFlags(0x06);
  m_document.SetModifiedFlag(FALSE);
  // Storing a result must not invalidate results, or a calculation would wipe out its own flags
  // while writing. The document still counts as modified.
  item->SetFloat(0.5f, kColResult);
  EXPECT_EQ(m_document.GetCalcFlags(), 0x06u);
  EXPECT_TRUE(m_document.IsModified());
  m_document.Root()->SetInt(3, 0);
  EXPECT_EQ(m_document.GetCalcFlags(), 0x06u);
  Undo().EndAction();

  // Without change tracking nothing is marked.
  CVnRecordList::TrackChanges = FALSE;
  m_document.SetModifiedFlag(FALSE);
  item->SetInt(-8, kColInt);
  EXPECT_FALSE(m_document.IsModified());
  EXPECT_EQ(m_document.GetCalcFlags(), 0x06u);
}

// Whatever writes an input value (a grid or form through the user-input
// setter, program code through a plain setter, a list edit, a type change),
// the views are told once that the results went invalid: 0x8016 with the
// flags that are left, then 0x802D for the tree. The present value stored
// again tells nothing and invalidates nothing.
TEST_F(RecordTest, EveryChangeOfInputTellsTheViewsThatTheResultsWentInvalid) {
  struct Case {
    const char* name;
    std::function<void(CTestItem* item, CTestItem* other)> edit;
    bool invalidates;
  };
  const Case cases[] = {
      {"a typed number",
       [](CTestItem* i, CTestItem*) { i->EditIntOrBool(5, VNCF_USER_TYPED, nullptr, kColInt); }, true},
      {"a typed text",
       [](CTestItem* i, CTestItem*) { i->EditString("ny", VNCF_USER_TYPED, nullptr, kColText); }, true},
      {"a plain setter", [](CTestItem* i, CTestItem*) { i->SetFloat(3.5f, kColFloat); }, true},
      {"a pointer", [](CTestItem* i, CTestItem* o) { i->SetPointer(o, kColPointer); }, true},
      {"a record of a child list",
       [](CTestItem* i, CTestItem*) { i->m_pLeaves->AddTail(nullptr, 0, nullptr); }, true},
      {"a record inserted", [](CTestItem* i, CTestItem*) { i->GetOwnerList()->AddTail(nullptr, 0, nullptr); },
       true},
      {"a record removed", [](CTestItem* i, CTestItem*) { i->GetOwnerList()->RemoveRecordAt(1, 0, nullptr); },
       true},
      // The replacing record is made with the new type code already.
      {"a type change",
       [](CTestItem* i, CTestItem*) { i->EditIntOrBool(1, VNCF_USER_TYPED, nullptr, kColType); }, true},
      {"the present number typed again",
       [](CTestItem* i, CTestItem*) { i->EditIntOrBool(i->m_int, VNCF_USER_TYPED, nullptr, kColInt); },
       false},
      {"the present text set again", [](CTestItem* i, CTestItem*) { i->SetString(i->m_text, kColText); },
       false},
      {"a result", [](CTestItem* i, CTestItem*) { i->SetFloat(0.5f, kColResult); }, false},
      // A write of the record's own code tells of its columns as the
      // setters would: an input among results takes the flags.
      {"a number the record writes itself",
       [](CTestItem* i, CTestItem*) {
         // The write object gathers the stores and reports them when it is destroyed, here at the
         // end of the lambda, so the views hear of them once.
         CVnValueWrite write(i);
         write.Store(i->m_float, 3.5f, kColFloat);
       },
       true},
      {"a result and a number the record writes itself",
       [](CTestItem* i, CTestItem*) {
         // The changed input takes the flags even though a result was stored before it, and the
         // two stores together give only one pair of messages.
         CVnValueWrite write(i);
         write.Store(i->m_result, 0.5f, kColResult);
         write.Store(i->m_int, -6, kColInt);
       },
       true},
      {"results the record writes itself",
       [](CTestItem* i, CTestItem*) {
         // Storing m_int with its own value is no change, so only the result counts and the flags
         // stay.
         CVnValueWrite write(i);
         write.Store(i->m_result, 0.5f, kColResult);
         write.Store(i->m_int, i->m_int, kColInt);
       },
       false},
      {"the present number the record writes again",
       [](CTestItem* i, CTestItem*) {
         CVnValueWrite write(i);
         write.Store(i->m_int, i->m_int, kColInt);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new document, so no flags or messages carry over from the case before.
    CTestDocument document;
    CTestItem* item = document.AddItem();
    CTestItem* other = document.AddItem();
    item->m_int = 3;
    item->m_text = "gammel";
    // The flags are set and the messages cleared after the records are in place, because the
    // insertions themselves invalidate results and send messages.
    document.SetCalcFlags(0x06);
    document.m_messages.clear();
    // Neither pointer may be used after this: removing index 1 frees other, and a type change
    // takes item out of the list.
    c.edit(item, other);
    std::vector<CTestDocument::Message> told;
    for (const CTestDocument::Message& m : document.m_messages) {
      // Picks out each flags message and the one right after it. An odd size means that a flags
      // message was just stored and its follower is still awaited. Other messages, such as those
      // of a list edit, are passed over, while a second flags message would lengthen the result
      // and fail the comparison.
      if (m.message == VNM_CALCFLAGS || (!told.empty() && told.size() % 2 == 1)) told.push_back(m);
    }
    if (c.invalidates) {
      EXPECT_EQ(document.GetCalcFlags(), 0u);
      EXPECT_EQ(told,
                (std::vector<CTestDocument::Message>{{VNM_CALCFLAGS, 0, 0}, {VNM_TREEITEMCHANGED, 1, 0}}));
    } else {
      EXPECT_EQ(document.GetCalcFlags(), 0x06u);
      EXPECT_TRUE(told.empty());
    }
  }
}

TEST_F(RecordTest, SettersAndGettersOfAnotherTypeLeaveTheRecordAlone) {
  CTestItem* item = m_document.AddItem();
  item->m_text = "x";
  // A setter whose type does not match the column does nothing and reports nothing; the Edit
  // methods below answer FALSE for the same mistake.
  item->SetDouble(5.0, kColText);
  item->SetByte(9, kColInt);
  item->SetString("y", kColInt);
  EXPECT_EQ(item->m_text, "x");
  EXPECT_EQ(item->GetDouble(kColText), 0.0);
  // A column that does not exist reads as zero, the same as one of another type, so a caller
  // cannot tell it from a stored zero.
  EXPECT_EQ(item->GetFloat(99), 0.0f);
  EXPECT_FALSE(item->EditFloat(1.0f, 0, nullptr, kColInt));
  EXPECT_FALSE(item->EditString("z", 0, nullptr, 99));
  // A null text is stored as an empty one.
  item->SetString(nullptr, kColText);
  EXPECT_EQ(item->m_text, "");
  // GetInt serves bool, int and long columns; GetString a string-id column.
  item->m_stringId = 27400;
  // The number in the column is an id in the string table, and the getter answers the text behind
  // it.
  EXPECT_EQ(item->GetString(kColStringId), "Ja");
  item->m_long = 77;
  EXPECT_EQ(item->GetInt(kColLong), 77);
}

TEST_F(RecordTest, ValuesTypedIntoADisplayAreStoredWithTheColumnsSign) {
  CTestItem* item = m_document.AddItem();
  // The column shows its value with the sign turned, so a 5 typed by the user has to be stored as
  // -5 to be shown as 5 again.
  item->EditIntOrBool(5, VNCF_FROM_DISPLAY, nullptr, kColNegated);
  EXPECT_EQ(item->m_negated, -5);
  std::string text;
  item->GetColumnText(text, kColNegated, 0, 0);
  EXPECT_EQ(text, "5");
  // Without the display flag the value comes from code and is stored as it is.
  item->EditIntOrBool(5, 0, nullptr, kColNegated);
  EXPECT_EQ(item->m_negated, 5);
}

TEST_F(RecordTest, AValueRefusedInTheValidationPassIsGivenBackToTheSenderOnly) {
  CTestItem* item = m_document.AddItem();
  auto grid = Grid(kColLong);
  CTestDestination sender("sender");
  TestLog().clear();
  // The refused value is not stored, but the sender still shows what was typed, so it alone is
  // told to fetch the cell again. The grid on the same column already shows the right value, -3.
  EXPECT_FALSE(item->EditLong(-200, VNCF_VALIDATE | VNCF_FROM_DISPLAY, &sender, kColLong));
  EXPECT_EQ(item->m_long, -3);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"validate 3", "sender cell 3"}));

  // From code (no display flag) nobody is told.
  TestLog().clear();
  EXPECT_FALSE(item->EditLong(-200, VNCF_VALIDATE, &sender, kColLong));
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"validate 3"}));

  // Accepted: stored, and the grid is told (the sender first).
  TestLog().clear();
  EXPECT_TRUE(item->EditLong(-20, VNCF_VALIDATE | VNCF_FROM_DISPLAY, &sender, kColLong));
  EXPECT_EQ(item->m_long, -20);
  // The parent record hears of the change before any display does.
  EXPECT_EQ(TestLog(),
            (std::vector<std::string>{"validate 3", "parent 3 child", "sender cell 3", "grid cell 3"}));
}

TEST_F(RecordTest, AParentRecordCanRefuseTheValueOfAChild) {
  CTestItem* item = m_document.AddItem();
  TestLog().clear();
  // The record's own validation runs first and lets 666 pass; then the parent is asked, and its
  // refusal is enough to keep the default -10.
  EXPECT_FALSE(item->EditIntOrBool(666, VNCF_VALIDATE, nullptr, kColInt));
  EXPECT_EQ(item->m_int, -10);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"validate 2", "parent 2 child"}));
  // A validator may adjust the value before it is stored.
  EXPECT_TRUE(item->EditIntOrBool(1000, VNCF_VALIDATE, nullptr, kColInt));
  // The validator turned 1000 into 999, and the call still answers TRUE. A caller that needs the
  // stored value has to read it back.
  EXPECT_EQ(item->m_int, 999);
}

TEST_F(RecordTest, AValueRefusedInTheReactionPassStaysStoredButIsNotShown) {
  CTestItem* item = m_document.AddItem();
  auto grid = Grid(kColFloat);
  TestLog().clear();
  // The reaction comes after the store, so FALSE does not mean that the old value is still there:
  // 13 stays, but neither the parent nor the grid is told.
  EXPECT_FALSE(item->EditFloat(13.0f, VNCF_REACT, nullptr, kColFloat));
  EXPECT_EQ(item->m_float, 13.0f);
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"react 4"}));
  TestLog().clear();
  EXPECT_TRUE(item->EditFloat(14.0f, VNCF_REACT, nullptr, kColFloat));
  // An accepted reaction is followed by the parent and then the grid, the two entries that were
  // missing above.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"react 4", "parent 4 child", "grid cell 4"}));
}

TEST_F(RecordTest, TheRowsOfAListSeeTheChangesOfTheirRecordsBeforeTheRecordsOwnRegistrations) {
  CTestItem* item = m_document.AddItem();
  auto grid = Grid(kColText);
  // This description is bound to the one record, while the grid is bound to the whole list.
  CVnSpreadInfo single;
  single.SetSource(item);
  single.SetColumn(0, kColText, -1, nullptr);
  single.SetColumnDestination(0, std::make_unique<CTestDestination>("single"));
  CTestItem* other = m_document.AddItem();
  TestLog().clear();
  item->EditString("a", 0, nullptr, kColText);
  other->EditString("b", 0, nullptr, kColText);
  // The change of item reaches the list's grid first and then the single display. The change of
  // other reaches the grid alone.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"grid cell 6", "single cell 6", "grid cell 6"}));
}

TEST_F(RecordTest, TheTypeChangeToThePresentTypeOnlyBracketsTheViews) {
  CTestItem* item = m_document.AddItem();
  m_document.m_messages.clear();
  // The same record comes back, since type 0 is its present type. The views still get the begin
  // and the end, so they must cope with a pair that has no change in it.
  EXPECT_EQ(item->ChangeType(0, kColType), item);
  EXPECT_EQ(m_document.m_messages,
            (std::vector<CTestDocument::Message>{{VNM_BEGINCHANGE, 0, 8}, {VNM_ENDCHANGE, 0, 8}}));
  EXPECT_EQ(m_document.Items()->GetRecordAt(0), item);
}

TEST_F(RecordTest, ATypeChangeTheFactoryRefusesKeepsTheRecordAndItsValue) {
  CTestItem* item = m_document.AddItem();
  // The parent record now makes no replacement, so the change has to be given up halfway.
  m_document.Root()->m_bNoFactory = TRUE;
  m_document.m_messages.clear();
  // The answer is TRUE although nothing changed; whether the type took effect shows only in the
  // record itself.
  EXPECT_EQ(item->EditIntOrBool(1, 0, nullptr, kColType), TRUE);
  EXPECT_EQ(m_document.Items()->GetRecordAt(0), item);
  EXPECT_EQ(item->m_type, 0);
  // The end message must follow also when the change fails, or the views would be left waiting
  // inside the bracket.
  EXPECT_EQ(m_document.m_messages.back(), (CTestDocument::Message{VNM_ENDCHANGE, 0, 8}));
}

TEST_F(RecordTest, ATypeChangeReplacesTheRecordAndTheReferencesFollow) {
  CTestItem* item = m_document.AddItem();
  CTestItem* referrer = m_document.AddItem();
  // One pointer from another record and one display on the record itself: both must be moved to
  // the replacement.
  referrer->SetPointer(item, kColPointer);
  CVnSpreadInfo single;
  single.SetSource(item);
  single.SetColumn(0, kColByte, -1, nullptr);

  item->EditIntOrBool(1, 0, nullptr, kColType);  // no action: the old record waits for the idle time
  CVnRecord* replacing = m_document.Items()->GetRecordAt(0);
  ASSERT_TRUE(replacing->IsKindOf(RUNTIME_CLASS(CTestItemB)));
  EXPECT_EQ(replacing->GetInt(kColType), 1);
  EXPECT_EQ(referrer->GetPointer(kColPointer), replacing);
  // The replacement must know its referrer as well. Without the back reference, its later removal
  // could not clear the pointer in the referring record.
  EXPECT_NE(replacing->FindBackReference(referrer, kColPointer), nullptr);
  EXPECT_EQ(single.GetSource(), replacing);
  EXPECT_EQ(replacing->GetOwnerList(), m_document.Items());
  // The old record is only set aside, so item can still be read in the next two lines. It must not
  // be used after the purge.
  EXPECT_EQ(GetDeletedRecords().GetCount(), 1);
  EXPECT_EQ(item->GetReferenceCount(), 0);
  EXPECT_EQ(item->GetOwnerList(), nullptr);
  PurgeDeletedRecords();
  EXPECT_EQ(GetDeletedRecords().GetCount(), 0);
}

TEST_F(RecordTest, BackReferencesFollowThePointerFromTargetToTarget) {
  CTestItem* a = m_document.AddItem();
  CTestItem* b = m_document.AddItem();
  CTestItem* c = m_document.AddItem();
  ASSERT_TRUE(Undo().BeginAction(27446));
  a->SetPointer(b, kColPointer);
  // The pointer moves from b to c within the same action, and b has to lose its back reference as
  // c gets one.
  a->SetPointer(c, kColPointer);
  Undo().EndAction();
  EXPECT_EQ(b->GetReferenceCount(), 0);
  EXPECT_EQ(c->GetReferenceCount(), 1);
  EXPECT_EQ(c->FindReferrer(a), a);
  // The referrer can be asked for by the record itself or by the list that holds it.
  EXPECT_EQ(c->FindReferrer(m_document.Items()), a);
  // One undo takes back both stores of the action, so the pointer returns to null and not to b.
  // The redo runs both again and ends at c.
  Undo().Undo();
  EXPECT_EQ(a->GetPointer(kColPointer), nullptr);
  Undo().Redo();
  EXPECT_EQ(a->GetPointer(kColPointer), c);
  EXPECT_EQ(c->GetReferenceCount(), 1);
  EXPECT_EQ(b->GetReferenceCount(), 0);
  // Removing a back reference that is not there changes nothing.
  c->RemoveBackReference(b, kColPointer);
  EXPECT_EQ(c->GetReferenceCount(), 1);
}

TEST_F(RecordTest, DeletingATargetClearsThePointersToIt) {
  CTestItem* a = m_document.AddItem();
  CTestItem* b = m_document.AddItem();
  // The two records point at each other, so the removal has two things to clean up: the pointer in
  // a, and the back reference that b's pointer left at a.
  a->SetPointer(b, kColPointer);
  b->SetPointer(a, kColPointer);
  m_document.Items()->RemoveRecordAt(1, 0, nullptr);  // no action: deleted at once
  EXPECT_EQ(a->GetPointer(kColPointer), nullptr);
  EXPECT_EQ(a->GetReferenceCount(), 0);
}

TEST_F(RecordTest, CopyingAndComparingGoByDeclarationPosition) {
  CTestItem* item = m_document.AddItem();
  CTestItem* target = m_document.AddItem();
  item->m_byte = 9;
  item->m_bool = TRUE;
  item->m_int = -6;
  item->SetPointer(target, kColPointer);

  CTestItem copy;
  // Here -1 means all the columns, while a number such as the 2 further down limits the call to
  // that many from the start.
  copy.CopyValues(item, -1, FALSE);
  EXPECT_TRUE(copy.HasEqualValues(item, -1));
  EXPECT_EQ(copy.GetPointer(kColPointer), target);
  EXPECT_EQ(target->GetReferenceCount(), 2);  // the copy's pointer has its back reference

  // The third columns differ in type: only the first two are copied.
  CTestItemB other;
  // Copying stops at the first column whose type differs, so the float and the pointer further on
  // keep their defaults.
  other.CopyValues(item, -1, FALSE);
  EXPECT_EQ(other.m_byte, 9);
  EXPECT_EQ(other.m_bool, TRUE);
  EXPECT_EQ(other.m_float, 0.0f);
  EXPECT_EQ(other.GetPointer(kColPointer), nullptr);
  EXPECT_FALSE(other.HasEqualValues(item, -1));  // different column counts
  EXPECT_TRUE(other.HasEqualValues(item, 2));
  copy.m_text = "annen";
  EXPECT_FALSE(copy.HasEqualValues(item, -1));
  // Clearing the copy's pointer takes its back reference away, and only the one from item is left.
  copy.SetPointer(nullptr, kColPointer);
  EXPECT_EQ(target->GetReferenceCount(), 1);
}

TEST_F(RecordTest, OverLimitIsAValidUtilisationAboveOne) {
  CTestItem* item = m_document.AddItem();
  m_document.SetCalcFlags(0x02);
  item->m_result = 1.5f;
  EXPECT_TRUE(item->IsOverLimit(kColResult));
  // FLT_MAX, which is displayed as asterisks, does not count as a utilisation over the limit,
  // large as it is.
  item->m_result = FLT_MAX;
  EXPECT_FALSE(item->IsOverLimit(kColResult));
  // Exactly 1.0 is still within the limit; only values above it are over.
  item->m_result = 1.0f;
  EXPECT_FALSE(item->IsOverLimit(kColResult));
  item->m_result = 1.5f;
  // The same 1.5 no longer counts once the calculation flags are gone.
  m_document.SetCalcFlags(0);
  EXPECT_FALSE(item->IsOverLimit(kColResult));
  EXPECT_FALSE(item->IsOverLimit(kColFloat));
}

class CountingPump : public CEventPump {
 public:
  // Counts the calls and handles no messages, so the test sees how often a running calculation
  // gives way to them.
  void PumpOneMessage() override { ++m_nPumped; }
  int m_nPumped = 0;
};

TEST_F(RecordTest, ARunningCalculationPumpsOneMessagePerChangeAndStopsWhenCancelled) {
  CTestItem* item = m_document.AddItem();
  CountingPump pump;
  SetEventPump(&pump);
  // The progress needs a window pointer that is not null, and the address of an int serves for
  // that. It is no real window, so this works only as long as the pointer is not followed.
  int window = 0;
  GetAppContext().BeginCalcProgress(reinterpret_cast<CWnd*>(&window));
  item->SetFloat(0.25f, kColResult);
  // The same value again still pumps, so a calculation whose results do not change can also be
  // cancelled.
  item->SetFloat(0.25f, kColResult);
  EXPECT_EQ(pump.m_nPumped, 2);
  GetAppContext().CancelCalculation();
  // The store comes first and the exception after it, so code that catches the cancel finds the
  // new value in the record.
  EXPECT_THROW(item->SetFloat(0.5f, kColResult), CUserException);
  EXPECT_EQ(item->m_result, 0.5f);  // stored before the cancel was noticed
  GetAppContext().EndCalcProgress();
  // Ending the run also takes back the cancel; otherwise the next run would stop at its first
  // store.
  EXPECT_FALSE(GetAppContext().IsCalcCancelled());
  item->SetFloat(0.75f, kColResult);
  // The count was 2 before the cancelled store, so of that store and this one after the run only
  // one has pumped.
  EXPECT_EQ(pump.m_nPumped, 3);

  // The record's own write of several values pumps once, at its end, which
  // is where the cancel ends the run: the values stand whole by then.
  GetAppContext().BeginCalcProgress(reinterpret_cast<CWnd*>(&window));
  {
    // The inner braces end the write here, and with it comes the single pump for both stores.
    CVnValueWrite write(item);
    write.Store(item->m_result, 0.25f, kColResult);
    write.Store(item->m_float, 3.0f, kColFloat);
  }
  EXPECT_EQ(pump.m_nPumped, 4);
  GetAppContext().CancelCalculation();
  // The write is wrapped in a lambda so that its destructor, which throws, runs inside
  // EXPECT_THROW.
  auto writeTwo = [item] {
    CVnValueWrite write(item);
    write.Store(item->m_result, 0.5f, kColResult);
    write.Store(item->m_float, 4.0f, kColFloat);
  };
  EXPECT_THROW(writeTwo(), CUserException);
  EXPECT_EQ(item->m_result, 0.5f);
  // The float is stored after the result, so finding 4.0 here shows that the cancel did not cut in
  // between the two stores.
  EXPECT_EQ(item->m_float, 4.0f);
  // A write that ends while another exception unwinds the stack leaves
  // that exception alone.
  auto writeAndThrow = [item] {
    CVnValueWrite write(item);
    write.Store(item->m_result, 0.75f, kColResult);
    // The cancel is still in force at this point. A second exception out of the destructor during
    // the unwinding would end the whole program through std::terminate.
    ThrowArchiveException(CArchiveException::genericException);
  };
  EXPECT_THROW(writeAndThrow(), CArchiveException);
  GetAppContext().EndCalcProgress();
  // The pump is a local object, so it must be taken out before the test returns.
  SetEventPump(nullptr);
}

TEST_F(RecordTest, ARecordInsertedStartsFromItsDefaults) {
  auto fresh = std::make_unique<CTestItem>();
  fresh->m_int = 55;
  fresh->m_text = "gammel";
  CTestItem* item = fresh.get();
  // The list takes the record over and resets its values, so 55 and "gammel" are lost. Values that
  // are to last must be set after the insertion.
  m_document.Items()->AddTail(std::move(fresh), 0, nullptr);
  EXPECT_EQ(item->m_int, -10);
  EXPECT_EQ(item->m_text, "navn");
  EXPECT_EQ(item->GetDocument(), &m_document);
  EXPECT_EQ(item->GetParentRecord(), m_document.Root());
  EXPECT_EQ(item->m_pLeaves->GetOwnerRecord(), item);
  EXPECT_EQ(item->GetChildList(kLeavesList), item->m_pLeaves);
  // An unknown list id answers an empty list and not null, so a caller can count or walk it
  // without a check.
  EXPECT_EQ(item->GetChildList(12345)->GetRecordCount(), 0);
}

}  // namespace
