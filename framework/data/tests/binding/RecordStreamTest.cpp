// The clipboard record stream: the bytes of every column type, the column
// order of the map, reading into lists and records, and damaged streams that
// must change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/tests/RecordFixture.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

namespace {

using Bytes = std::vector<BYTE>;

// The fixture holds two lists: the document's items, which the tests write and read, and m_others,
// whose three records serve as pointer targets. Tests describe columns in a CVnSpreadInfo, turn
// rows into bytes with Write, feed bytes back with Read, and then compare record addresses, field
// values or a second Write.
class RecordStreamTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    for (int i = 0; i < 3; ++i) {
      m_others.AddTail(nullptr, 0, nullptr);
      Other(i)->m_text = "mål " + std::to_string(i);
    }
  }

  // Grid columns 0-8 over every column type; 8 shows the pointer as its
  // target's index in the other list.
  std::unique_ptr<CVnSpreadInfo> EveryType(CVnDataSource* source) {
    auto info = std::make_unique<CVnSpreadInfo>();
    info->Init(m_document.Root());
    info->SetSource(source);
    // The array index is the grid column and the entry is the record column, so grid column 6 is
    // kColText. The two numberings are independent, and the stream follows the grid side.
    const int columns[] = {kColByte, kColBool, kColInt, kColLong, kColFloat, kColDouble, kColText, kColTime};
    for (int i = 0; i < 8; ++i) info->SetColumn(i, columns[i], CVnSpreadInfoColData::kPlain, nullptr);
    info->SetColumn(8, kColPointer, CVnSpreadInfoColData::kPosition, &m_others);
    return info;
  }
  // Two rows with values at the ends of their limits.
  void FillTwoRows() {
    CTestItem* a = m_document.AddItem();
    a->m_byte = 5;
    a->m_bool = TRUE;
    a->m_int = -7;
    a->m_long = -100;
    a->m_float = 2.5f;
    a->m_double = -0.125;
    a->m_text = "æøå";
    a->m_time = CTime(2020, 5, 17, 12, 30, 0);
    a->SetPointer(Other(2), kColPointer);
    CTestItem* b = m_document.AddItem();
    b->m_byte = 200;
    b->m_bool = FALSE;
    b->m_int = -10;
    b->m_long = -3;
    b->m_float = 1.0e6f;
    b->m_double = 1.0e300;
    // At 300 characters the text is too long for a one-byte length, so this row exercises the
    // longer length form. The row also gets no pointer, which covers the case of no target.
    b->m_text = std::string(300, 'x');
    b->m_time = CTime(86400);
  }

  // The archive must be closed before the file is detached, because Close flushes the bytes it
  // still buffers. Detaching first could return a stream without its end.
  static Bytes Write(CVnSpreadInfo& info) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    info.WriteRecords(ar);
    ar.Close();
    return file.Detach();
  }
  // The file works on the caller's bytes, which must stay alive during the call. ReadRecords puts
  // new records in a list source, while ReadRecordsReplace overwrites the rows already there. A
  // CArchiveException passes straight through to the test.
  static void Read(CVnSpreadInfo& info, const Bytes& bytes, BOOL replace = FALSE) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    if (replace)
      info.ReadRecordsReplace(ar);
    else
      info.ReadRecords(ar);
  }
  // The result is a snapshot of addresses in row order. Tests use it only to tell whether rows are
  // the same objects, and never reach through it after a read.
  std::vector<CVnRecord*> Records(CVnDataSource& source) {
    std::vector<CVnRecord*> records;
    for (int i = 0; i < source.GetRecordCount(); ++i) records.push_back(source.GetRecordAt(i));
    return records;
  }
  // The cast is unchecked, so the list may hold nothing but CTestItem records. The row is looked
  // up anew on each call, so after a read the same index can give another object.
  CTestItem* Item(int i) { return static_cast<CTestItem*>(m_document.Items()->GetRecordAt(i)); }
  CTestItem* Other(int i) { return static_cast<CTestItem*>(m_others.GetRecordAt(i)); }

  // The reference can be bound here because m_document belongs to the base class and is
  // constructed before this member.
  CVnRecordList& m_others = m_document.Root()->m_others;
};

TEST_F(RecordStreamTest, ASmallStreamHasExactlyTheseBytes) {
  CTestItem* a = m_document.AddItem();
  a->m_byte = 5;
  a->m_int = -7;
  a->m_text = "æb";
  a->m_float = 2.5f;
  a->SetPointer(Other(1), kColPointer);
  a->m_time = CTime(86400);
  CTestItem* b = m_document.AddItem();
  b->m_byte = 200;
  b->m_int = -10;
  b->m_text = "";
  b->m_float = 3.0f;
  b->m_time = CTime(0);
  CVnSpreadInfo info;
  info.Init(m_document.Root());
  info.SetSource(m_document.Items());
  info.SetColumn(0, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(1, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(2, kColText, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(3, kColFloat, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(4, kColPointer, CVnSpreadInfoColData::kPosition, &m_others);
  info.SetColumn(5, kColTime, CVnSpreadInfoColData::kPlain, nullptr);
  // The count, then per row column 5 first and column 0 last.
  const Bytes expected = {
      0x02, 0x00, 0x00, 0x00,  // two rows
      0x80, 0x51, 0x01, 0x00,  // time: 86400 s
      0x01, 0x00, 0x00, 0x00,  // pointer: index 1 of the other list
      0x00, 0x00, 0x20, 0x40,  // float 2.5
      0x02, 0xE6, 0x62,        // "æb" in Windows-1252
      0xF9, 0xFF, 0xFF, 0xFF,  // int -7
      0x05,                    // byte 5
      0x00, 0x00, 0x00, 0x00,  // time 0
      0xFF, 0xFF, 0xFF, 0xFF,  // no target
      0x00, 0x00, 0x40, 0x40,  // float 3.0
      0x00,                    // empty text
      0xF6, 0xFF, 0xFF, 0xFF,  // int -10
      0xC8,                    // byte 200
  };
  // The expected stream has 42 bytes: 4 for the count, 20 for the first row and 18 for the second,
  // whose empty text takes one byte instead of three. Numbers are stored low byte first, so 86400,
  // or 0x00015180, becomes 80 51 01 00.
  EXPECT_EQ(Write(info), expected);

  // Read into the list: two new records with these values.
  const std::vector<CVnRecord*> before = Records(*m_document.Items());
  Read(info, expected);
  ASSERT_EQ(m_document.Items()->GetRecordCount(), 2);
  EXPECT_NE(Item(0), before[0]);
  EXPECT_NE(Item(1), before[1]);
  EXPECT_EQ(Item(0)->m_text, "æb");
  EXPECT_EQ(Item(0)->GetPointer(kColPointer), Other(1));
  EXPECT_EQ(Item(1)->m_byte, 200);
  EXPECT_EQ(Item(1)->GetPointer(kColPointer), nullptr);
  EXPECT_EQ(Write(info), expected);
}

TEST_F(RecordStreamTest, EveryColumnTypeComesBackByteForByte) {
  FillTwoRows();
  auto info = EveryType(m_document.Items());
  const Bytes bytes = Write(*info);
  // 4 + 2 rows of (pointer 4, time 4, text, double 8, float 4, long 4, int 4, bool 4, byte 1).
  EXPECT_EQ(bytes.size(), 4u + 2 * 33u + (1 + 3) + (3 + 300));  // "æøå" takes 3 bytes
  const Bytes longText = {0xFF, 0x2C, 0x01, 'x'};               // 0xFF, a 16-bit 300, the characters
  // A search finds the long text without working out its offset. The length 300 is 0x012C, stored
  // as 2C 01 after the 0xFF mark.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), longText.begin(), longText.end()), bytes.end());

  Read(*info, bytes);
  // Equal bytes alone do not prove the values right, since a writer and reader could share the
  // same mistake. The field checks below compare with the original values. Exact floating-point
  // comparison is valid because the bits are copied, not converted to text.
  EXPECT_EQ(Write(*info), bytes);
  CTestItem* a = Item(0);
  CTestItem* b = Item(1);
  EXPECT_EQ(a->m_bool, TRUE);
  EXPECT_EQ(a->m_long, -100);
  EXPECT_EQ(a->m_double, -0.125);
  EXPECT_EQ(a->m_text, "æøå");
  EXPECT_EQ(a->m_time.GetTime(), CTime(2020, 5, 17, 12, 30, 0).GetTime());
  EXPECT_EQ(a->GetPointer(kColPointer), Other(2));
  EXPECT_EQ(b->m_float, 1.0e6f);
  EXPECT_EQ(b->m_double, 1.0e300);
  EXPECT_EQ(b->m_text, std::string(300, 'x'));
}

TEST_F(RecordStreamTest, ColumnsGoInTheOrderOfTheColumnMap) {
  CTestItem* a = m_document.AddItem();
  a->m_byte = 5;
  a->m_int = -7;
  a->m_long = -3;
  CVnSpreadInfo info;
  info.SetSource(m_document.Items());
  info.SetColumn(0, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(16, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(1, kColLong, CVnSpreadInfoColData::kPlain, nullptr);
  // Groups of 16 columns in ascending order, the newest first in a group.
  const Bytes header = {0x01, 0x00, 0x00, 0x00};
  Bytes expected = header;
  // Columns 0 and 1 share the first group and 16 is in the second. Column 1 was added after 0, so
  // the row is long -3, byte 5, int -7, even though 16 was defined before 1.
  for (BYTE b : {0xFD, 0xFF, 0xFF, 0xFF, 0x05, 0xF9, 0xFF, 0xFF, 0xFF}) expected.push_back(b);
  EXPECT_EQ(Write(info), expected);
  // Redefined in place, it keeps its place; removed and added again, it
  // moves to the front of its group.
  info.SetColumn(0, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  EXPECT_EQ(Write(info), expected);
  info.RemoveColumn(0);
  info.SetColumn(0, kColByte, CVnSpreadInfoColData::kPlain, nullptr);
  expected = header;
  // Column 0 is now the newest of its group, so its byte 5 comes ahead of the long -3. Column 16
  // stays last because its group is untouched.
  for (BYTE b : {0x05, 0xFD, 0xFF, 0xFF, 0xFF, 0xF9, 0xFF, 0xFF, 0xFF}) expected.push_back(b);
  EXPECT_EQ(Write(info), expected);
}

TEST_F(RecordStreamTest, ReadingReplacesTheListOrOverwritesItsRows) {
  FillTwoRows();
  auto info = EveryType(m_document.Items());
  const Bytes two = Write(*info);
  m_document.AddItem();
  const Bytes three = Write(*info);
  m_document.AddItem();
  m_document.AddItem();
  const Bytes five = Write(*info);

  // Three records, a stream of two: exactly two new records.
  m_document.Items()->RemoveRecordsAt(3, 2, 0, nullptr);
  const std::vector<CVnRecord*> old = Records(*m_document.Items());
  Read(*info, two);
  ASSERT_EQ(m_document.Items()->GetRecordCount(), 2);
  for (CVnRecord* record : Records(*m_document.Items()))
    EXPECT_EQ(std::find(old.begin(), old.end(), record), old.end());

  // A stream of five over three records: rows 0-2 are overwritten in place,
  // rows 3-4 read and dropped.
  Read(*info, three);
  const std::vector<CVnRecord*> kept = Records(*m_document.Items());
  // These two edits make the list differ from the stream. Without them the final comparison would
  // also hold if the read had written nothing.
  Item(0)->m_int = -5;
  Item(2)->m_text = "endret";
  Bytes withSentinel = five;
  // The four bytes are the int 42, placed directly after the last row.
  for (BYTE b : {0x2A, 0x00, 0x00, 0x00}) withSentinel.push_back(b);
  // The Read helper is not used here because its archive ends with the call, and this test must go
  // on reading from the same one.
  CMemFile file(withSentinel.data(), withSentinel.size());
  CArchive ar(&file, CArchive::load);
  info->ReadRecordsReplace(ar);
  std::int32_t sentinel = 0;
  // Getting 42 shows that the two surplus rows were consumed to their last byte. Stopping after
  // row 2 would return bytes of row 3 instead.
  ar >> sentinel;
  EXPECT_EQ(sentinel, 42);
  EXPECT_EQ(Records(*m_document.Items()), kept);
  EXPECT_EQ(Write(*info), three);
}

TEST_F(RecordStreamTest, OneRecordTakesTheFirstRow) {
  FillTwoRows();
  auto info = EveryType(m_document.Items());
  const Bytes bytes = Write(*info);
  CTestItem* single = m_document.AddItem();
  auto recordInfo = EveryType(single);
  // The source is now a single record, so the stream's second row has nowhere to go. The list
  // keeps its three rows: the two filled ones and this one.
  Read(*recordInfo, bytes);
  EXPECT_EQ(single->m_text, "æøå");
  EXPECT_EQ(single->GetPointer(kColPointer), Other(2));
  EXPECT_EQ(m_document.Items()->GetRecordCount(), 3);
}

TEST_F(RecordStreamTest, PointersIntoTheSameListFindTheirNewTargets) {
  for (int i = 0; i < 3; ++i) m_document.AddItem()->m_int = -5 - i;
  // Row 0 is read before row 2, so its target can only be settled once the later row is there.
  Item(0)->SetPointer(Item(2), kColPointer);  // a row further down
  Item(1)->SetPointer(Item(0), kColPointer);
  CVnSpreadInfo info;
  info.Init(m_document.Root());
  info.SetSource(m_document.Items());
  info.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(1, kColPointer, CVnSpreadInfoColData::kPlain, nullptr);
  const Bytes bytes = Write(info);
  Read(info, bytes);
  // Both sides are looked up after the read, so the pointers must lead to the new records. One
  // still aimed at a replaced record would fail here.
  EXPECT_EQ(Item(0)->GetPointer(kColPointer), Item(2));
  EXPECT_EQ(Item(1)->GetPointer(kColPointer), Item(0));
  EXPECT_EQ(Item(2)->GetPointer(kColPointer), nullptr);
  EXPECT_EQ(Item(2)->m_int, -7);
}

TEST_F(RecordStreamTest, APasteIsOneUndoAction) {
  FillTwoRows();
  auto info = EveryType(m_document.Items());
  const Bytes original = Write(*info);
  Item(0)->m_int = -5;
  m_document.AddItem();
  const Bytes changed = Write(*info);
  // Clearing the earlier edits makes the counts below concern the paste alone.
  Undo().Clear();

  Read(*info, original);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), CUserAction::kPasteName);
  EXPECT_EQ(Write(*info), original);
  Undo().Undo();
  // One undo brings back both the third row and the int -5, so the paste's removals, additions and
  // values belong together.
  EXPECT_EQ(Write(*info), changed);

  // Inside the caller's action the paste joins it.
  ASSERT_TRUE(Undo().BeginAction(27446));
  Read(*info, original);
  // The paste does not end the action it joined, so nothing is counted until the caller's
  // EndAction. The action then keeps the caller's name instead of the paste name.
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  Undo().EndAction();
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), 27446u);
  Undo().Undo();
  EXPECT_EQ(Write(*info), changed);
}

TEST_F(RecordStreamTest, ACutStreamLeavesTheListAsItWasAtEveryLength) {
  FillTwoRows();
  auto info = EveryType(m_document.Items());
  const Bytes bytes = Write(*info);
  // The third row makes the list differ from the two-row stream, so even a partly applied read
  // would show.
  m_document.AddItem();
  Item(2)->m_text = "før";
  const std::vector<CVnRecord*> records = Records(*m_document.Items());
  const Bytes before = Write(*info);
  Undo().Clear();
  // The full length is left out because that stream is valid. Length 0 is included, where even the
  // count is missing.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(Read(*info, cut), CArchiveException) << length;
    EXPECT_THROW(Read(*info, cut, TRUE), CArchiveException) << length;
    // A changed list would spoil the check for every later length, so the loop stops at the first
    // one.
    ASSERT_EQ(Records(*m_document.Items()), records) << length;
    ASSERT_EQ(Write(*info), before) << length;
  }
  // A failed read must not leave an empty undo action behind.
  EXPECT_EQ(Undo().GetUndoCount(), 0);
}

TEST_F(RecordStreamTest, ACountTheBytesCannotHoldIsRefusedFirst) {
  FillTwoRows();
  auto info = EveryType(m_document.Items());
  const Bytes before = Write(*info);
  Bytes bytes = before;
  for (const Bytes& count :
       {Bytes{0xFF, 0xFF, 0xFF, 0x7F}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0x03, 0, 0, 0}}) {
    // Only the count is overwritten and the two rows stay intact. A count of 3 is therefore too
    // large by just one row, while the other two are extreme values.
    std::copy(count.begin(), count.end(), bytes.begin());
    EXPECT_THROW(Read(*info, bytes), CArchiveException);
    EXPECT_EQ(Write(*info), before);
  }
  // A text length beyond the end.
  Bytes text = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  CVnSpreadInfo texts;
  texts.SetSource(m_document.Items());
  texts.SetColumn(0, kColText, CVnSpreadInfoColData::kPlain, nullptr);
  // The length starts as 0xFF, goes on to 16 bits as 0xFFFF and then to 32 bits as 0x7FFFFFFF,
  // with no characters following.
  EXPECT_THROW(Read(texts, text), CArchiveException);
  EXPECT_EQ(Write(*info), before);
}

// A layout whose second record is reached through the row's pointer: rows
// with and without a target keep the stream aligned.
TEST_F(RecordStreamTest, RowsWithoutTheSecondRecordKeepTheRowsAligned) {
  class Through : public CVnSpreadInfo {
   public:
    // Each call makes a new CTestItem whatever the argument, and the unique_ptr hands it over to
    // the caller.
    std::unique_ptr<CVnRecord> CreateRecord(int) override { return std::make_unique<CTestItem>(); }
  };
  for (int i = 0; i < 3; ++i) m_document.AddItem()->m_int = -5 - i;
  // Only the middle row has a target, so a row with text lies between two rows without.
  Item(1)->SetPointer(Other(0), kColPointer);
  Through info;
  info.Init(m_document.Root());
  info.SetSource(m_document.Items());
  info.SetColumn(0, kColInt, CVnSpreadInfoColData::kPlain, nullptr);
  info.SetColumn(1, kColPointer, kColText, nullptr);  // the target's text
  const Bytes bytes = Write(info);
  // Per row a text (the target's, else empty), then the int.
  EXPECT_EQ(bytes.size(), 4u + 3 * 5u + 5u);  // "mål 0" takes 5 bytes
  Read(info, bytes);
  ASSERT_EQ(m_document.Items()->GetRecordCount(), 3);
  // The int follows the text in each row, so a text read with the wrong length would shift this
  // int and the rows after it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(i)->m_int, -5 - i);
}

}  // namespace
