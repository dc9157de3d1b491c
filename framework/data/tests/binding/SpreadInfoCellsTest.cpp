// The record behind a cell of a grid description: plain columns, positions
// of pointer targets, sub columns through pointer columns, fixed records and
// records the layout supplies; typed reading and writing; column ranges.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

#include "BindingTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/tests/RecordFixture.h"

namespace {


// A layout that supplies a record for the rows whose pointer is empty.
class CComputingInfo : public CVnSpreadInfo {
 public:
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override {
    ++m_nAsked;
    return gridColumn == 3 ? m_pComputed : nullptr;
  }
  CVnRecord* m_pComputed = nullptr;
  int m_nAsked = 0;
};

class SpreadInfoCellsTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    for (int i = 0; i < 3; ++i) m_document.AddItem()->m_int = -5 - i;
    for (int i = 0; i < 4; ++i) {
      m_others.AddTail(nullptr, 0, nullptr);
      Other(i)->m_text = "mål " + std::to_string(i);
      Other(i)->m_int = -10 + i;
    }
    m_info.Init(m_document.Root());
    m_info.SetSource(m_document.Items());
    m_info.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
    m_info.SetColumn(1, kColPointer, CVnSpreadInfoColData::kPosition, &m_others);
    m_info.SetColumn(2, kColPointer, kColText, nullptr);  // the target's text
    m_info.SetColumn(3, kColPointer, kColInt, nullptr);   // the target's int, else the layout's record
  }
  CTestItem* Item(int i) { return static_cast<CTestItem*>(m_document.Items()->GetRecordAt(i)); }
  CTestItem* Other(int i) { return static_cast<CTestItem*>(m_others.GetRecordAt(i)); }

  CVnRecordList& m_others = m_document.Root()->m_others;
  CComputingInfo m_info;
};

TEST_F(SpreadInfoCellsTest, SubColumnsShowTheTargetOfThePointerColumn) {
  Item(0)->SetPointer(Other(2), kColPointer);
  int recordColumn = -1;
  EXPECT_EQ(m_info.GetRecord(2, 0, recordColumn), Other(2));
  EXPECT_EQ(recordColumn, kColText);
  std::string text;
  EXPECT_TRUE(m_info.GetCellString(text, 2, 0));
  EXPECT_EQ(text, "mål 2");
  // Writing a sub column writes the target.
  EXPECT_TRUE(m_info.SetCellString("ny", VNCF_USER_EDIT, nullptr, 2, 0));
  EXPECT_EQ(Other(2)->m_text, "ny");
  // The own record and cell are the row's, whatever the sub column.
  EXPECT_EQ(m_info.GetOwnRecord(2, 0), Item(0));
  EXPECT_EQ(m_info.GetOwnCell(2, 0).GetColumn(), kColPointer);
  EXPECT_EQ(m_info.GetColumnRecordColumn(2), kColText);
  EXPECT_EQ(m_info.GetCell(2, 0).GetRecord(), Other(2));
  EXPECT_EQ(m_info.GetCell(2, 0).GetRow(), 2);  // the target's own row
  EXPECT_FALSE(m_info.HasComputedRows());
}

TEST_F(SpreadInfoCellsTest, AnEmptyPointerFallsThroughToTheLayoutsRecordAndMarksIt) {
  EXPECT_EQ(m_info.GetRowSource(2, 1), nullptr);  // no target, nothing supplied
  EXPECT_TRUE(m_info.IsReferenceEmpty(2, 1));
  EXPECT_FALSE(m_info.HasComputedRows());
  CTestItem computed;
  computed.m_int = -9;
  m_info.m_pComputed = &computed;
  int value = 0;
  EXPECT_TRUE(m_info.GetCellInt(value, 3, 1));
  EXPECT_EQ(value, -9);
  EXPECT_TRUE(m_info.HasComputedRows());
  m_info.ResetComputedRows();
  // With a target the layout is not asked.
  Item(1)->SetPointer(Other(0), kColPointer);
  const int asked = m_info.m_nAsked;
  EXPECT_TRUE(m_info.GetCellInt(value, 3, 1));
  EXPECT_EQ(value, -10);
  EXPECT_EQ(m_info.m_nAsked, asked);
  EXPECT_FALSE(m_info.HasComputedRows());
}

TEST_F(SpreadInfoCellsTest, AForeignColumnShowsItsFixedRecordOnEveryRow) {
  m_info.SetForeignColumn(4, kColText, Other(3));
  for (int row = 0; row < 3; ++row) EXPECT_EQ(m_info.GetRowSource(4, row), Other(3));
  EXPECT_EQ(m_info.GetRowSource(4, 3), nullptr);  // no row 3
  EXPECT_TRUE(m_info.IsWeakLinkColumn(4, 0) == FALSE);
  // Without a fixed record and without a pointer it is the layout's record.
  m_info.SetForeignColumn(5, kColText, nullptr);
  EXPECT_TRUE(m_info.IsWeakLinkColumn(5, 0));
  EXPECT_FALSE(m_info.IsWeakLinkColumn(0, 0));
  EXPECT_FALSE(m_info.IsWeakLinkColumn(1, 0));
  // Redefining a column keeps its place and takes the new description.
  m_info.SetColumn(4, kColText, CVnSpreadInfoColData::kPlain, nullptr);
  EXPECT_EQ(m_info.GetRowSource(4, 1), Item(1));
}

TEST_F(SpreadInfoCellsTest, PositionColumnsCountFromOneInTheColumnsList) {
  EXPECT_TRUE(m_info.IsPositionColumn(1));
  EXPECT_EQ(m_info.GetColumnList(1), &m_others);
  EXPECT_EQ(m_info.GetColumnList(0), m_document.Items());
  EXPECT_TRUE(m_info.SetCellInt(4, VNCF_USER_EDIT, nullptr, 1, 0));
  EXPECT_EQ(Item(0)->GetPointer(kColPointer), Other(3));
  int value = 0;
  EXPECT_TRUE(m_info.GetCellInt(value, 1, 0));
  EXPECT_EQ(value, 4);
  // Outside the list (count + 1, 0, negative): no target, FALSE.
  for (int position : {5, 0, -1}) {
    Item(0)->SetPointer(Other(1), kColPointer);
    EXPECT_FALSE(m_info.SetCellInt(position, VNCF_USER_EDIT, nullptr, 1, 0)) << position;
    EXPECT_EQ(Item(0)->GetPointer(kColPointer), nullptr) << position;
    EXPECT_TRUE(m_info.GetCellInt(value, 1, 0));
    EXPECT_EQ(value, 0);
  }
}

TEST_F(SpreadInfoCellsTest, GettersWithoutARecordLeaveTheValueAlone) {
  int value = 77;
  EXPECT_FALSE(m_info.GetCellInt(value, 0, 3));  // past the last row
  EXPECT_FALSE(m_info.GetCellInt(value, 9, 0));  // no such column
  EXPECT_EQ(value, 77);
  float real = 1.5f;
  EXPECT_FALSE(m_info.GetCellFloat(real, 2, 0));  // empty pointer
  EXPECT_EQ(real, 1.5f);
  std::string text = "x";
  EXPECT_FALSE(m_info.GetCellText(text, 2, 0));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(m_info.SetCellInt(-6, VNCF_USER_EDIT, nullptr, 0, 3));
  EXPECT_FALSE(m_info.IsCellOverLimit(0, 3));
  EXPECT_EQ(m_info.RowOfRecord(Item(2), 0), 2);
  EXPECT_EQ(m_info.RowOfRecord(Other(2), 0), -1);

  // The typed getters and setters reach the record's values.
  EXPECT_TRUE(m_info.GetCellInt(value, 0, 1));
  EXPECT_EQ(value, -6);
  EXPECT_TRUE(m_info.GetCellText(text, 0, 1));
  EXPECT_EQ(text, "-6");
  m_info.SetColumn(6, kColFloat, CVnSpreadInfoColData::kPlain, nullptr);
  EXPECT_TRUE(m_info.SetCellFloat(3.25f, VNCF_USER_EDIT, nullptr, 6, 2));
  EXPECT_TRUE(m_info.GetCellString(text, 6, 2));
  EXPECT_EQ(text, "3,250");
  // A value the record refuses: the setter was called all the same.
  EXPECT_TRUE(m_info.SetCellInt(666, VNCF_USER_EDIT, nullptr, 0, 2));
  EXPECT_EQ(Item(2)->m_int, -7);
}

TEST_F(SpreadInfoCellsTest, TheCellForAColumnIsFoundOnTheFirstRowThatReachesIt) {
  int row = -1;
  EXPECT_EQ(m_info.FindLinkedRecord(2, &row), nullptr);
  EXPECT_EQ(m_info.GetCellForColumn(2).GetRecord(), nullptr);
  EXPECT_EQ(m_info.GetCellForColumn(2).GetColumn(), kColText);
  Item(2)->SetPointer(Other(1), kColPointer);
  EXPECT_EQ(m_info.FindLinkedRecord(2, &row), Other(1));
  EXPECT_EQ(row, 2);
  EXPECT_EQ(m_info.GetCellForColumn(2).GetType(), CVnColInfo::kString);
  EXPECT_EQ(m_info.FindLinkedRecord(0, &row), Item(0));
  EXPECT_EQ(row, 0);
}

TEST_F(SpreadInfoCellsTest, ColumnRangesOverTheRows) {
  std::string low, high;
  m_info.SetColumn(6, kColFloat, CVnSpreadInfoColData::kPlain, nullptr);
  for (int i = 0; i < 3; ++i) Item(i)->m_float = FLT_MAX;
  m_info.GetColumnRange(6, low, high, 0, 0);
  EXPECT_EQ(low, "0,000");  // every value skipped: both ends stay 0
  EXPECT_EQ(high, "0,000");
  Item(0)->m_float = -2.0f;
  Item(2)->m_float = 4.5f;
  m_info.GetColumnRange(6, low, high, 0, 0);
  EXPECT_EQ(low, "-2,000");
  EXPECT_EQ(high, "4,500");
  m_info.GetColumnRange(0, low, high, 0, 0);
  EXPECT_EQ(low, "-7");
  EXPECT_EQ(high, "-5");

  Item(0)->m_text = "kort";
  Item(1)->m_text = "lengre";
  Item(2)->m_text = "kurt";
  m_info.SetColumn(7, kColText, CVnSpreadInfoColData::kPlain, nullptr);
  m_info.GetColumnRange(7, low, high, 0, 0);
  EXPECT_EQ(low, "kort");  // the first of the shortest
  EXPECT_EQ(high, "lengre");
  m_info.SetColumn(8, kColBool, CVnSpreadInfoColData::kPlain, nullptr);
  m_info.GetColumnRange(8, low, high, 0, 0);
  EXPECT_EQ(low, "Svar nei på spørsmålet");
  EXPECT_EQ(high, "Svar ja på spørsmålet");
  // Texts of string ids relative to a base: the shortest and the longest.
  m_info.SetColumn(9, kColStringId, CVnSpreadInfoColData::kPlain, nullptr);
  Item(0)->m_stringId = 27067 - 27000;
  Item(1)->m_stringId = 27446 - 27000;  // "Skrive data"
  Item(2)->m_stringId = 27440 - 27000;  // "Sett inn"
  m_info.GetColumnRange(9, low, high, VNTF_STRING_TABLE, 27000);
  EXPECT_EQ(low, "Sett inn");
  EXPECT_EQ(high, "Svar ja på spørsmålet");
  // Pointers by the target's index.
  Item(0)->SetPointer(Other(3), kColPointer);
  Item(1)->SetPointer(Other(1), kColPointer);
  Item(2)->SetPointer(Other(2), kColPointer);
  m_info.SetColumn(10, kColPointer, CVnSpreadInfoColData::kPlain, nullptr);
  m_info.GetColumnRange(10, low, high, 0, 0);
  std::string expectLow, expectHigh;
  Item(1)->FormatPointerValue(Other(1), expectLow, kColPointer, 0);
  Item(0)->FormatPointerValue(Other(3), expectHigh, kColPointer, 0);
  EXPECT_EQ(low, expectLow);
  EXPECT_EQ(high, expectHigh);
}

}  // namespace
