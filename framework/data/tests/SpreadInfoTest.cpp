// Grid descriptions, view links and tree nodes as the data model uses them:
// registration with the sources, cells, the clipboard record stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "framework/data/tests/RecordFixture.h"
#include "framework/ui/binding/VnChangeView.h"
#include "framework/ui/binding/VnSpreadInfo.h"
#include "framework/ui/binding/ZebListNode.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

namespace {

// Fixture whose helpers take a grid description over a list through a full round trip: Describe
// builds it, Write turns the rows into bytes and Read feeds bytes back through the same
// description. Since the bytes are a plain vector, a test can inspect or damage them in between.
class SpreadInfoTest : public RecordFixture {
 protected:
  // A description of the items with grid columns 0..5 over byte, int, float,
  // text, pointer (as its target's index) and double.
  std::unique_ptr<CVnSpreadInfo> Describe(CVnDataSource* source) {
    // Column 4 passes -2 and a list where the others pass -1 and null. The pointer then travels as
    // a position in m_others: zero-based in the stream, one-based in a cell.
    auto info = std::make_unique<CVnSpreadInfo>();
    info->Init(m_document.Root());
    info->SetSource(source);
    info->SetColumn(0, kColByte, -1, nullptr);
    info->SetColumn(1, kColInt, -1, nullptr);
    info->SetColumn(2, kColFloat, -1, nullptr);
    info->SetColumn(3, kColText, -1, nullptr);
    info->SetColumn(4, kColPointer, -2, &m_document.Root()->m_others);
    info->SetColumn(5, kColDouble, -1, nullptr);
    return info;
  }
  std::vector<BYTE> Write(CVnSpreadInfo& info) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    info.WriteRecords(ar);
    // Closing comes before Detach so that whatever the archive still buffers is in the file when
    // its bytes are taken.
    ar.Close();
    return file.Detach();
  }
  // An exception from ReadRecords passes through to the caller, which the damaged-stream test
  // relies on.
  void Read(CVnSpreadInfo& info, const std::vector<BYTE>& bytes) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    info.ReadRecords(ar);
  }
};

TEST_F(SpreadInfoTest, AStreamWrittenAndReadBackRestoresTheValues) {
  for (int i = 0; i < 3; ++i) {
    CTestItem* item = m_document.AddItem();
    // The rows differ in every value set here, so a swapped or skipped row shows. Row 1 holds 11,
    // -21, 1.5, 300 characters and 0.125.
    item->m_byte = static_cast<BYTE>(10 + i);
    item->m_int = -20 - i;
    item->m_float = 1.5f * i;
    item->m_text = std::string(i == 1 ? 300 : 2, 'x');
    item->m_double = 0.125 * i;
  }
  CVnRecordList* items = m_document.Items();
  CVnRecordList& others = m_document.Root()->m_others;
  // The targets must exist before SetPointer; three of them make index 2, the last, available.
  for (int i = 0; i < 3; ++i) others.AddTail(nullptr, 0, nullptr);
  static_cast<CTestItem*>(items->GetRecordAt(0))->SetPointer(others.GetRecordAt(2), kColPointer);
  auto info = Describe(items);
  const std::vector<BYTE> bytes = Write(*info);
  // The count, then per row the columns in the map's order: 5 first, 0 last.
  ASSERT_GE(bytes.size(), 12u);
  // The offsets of row 0 follow from the widths: count in bytes 0 to 3, low byte first, double in
  // 4 to 11, pointer index in 12 to 15, length of the text in 16.
  EXPECT_EQ(bytes[0], 3);
  double first = 0;
  // Copied bytewise because a double inside a byte vector need not be aligned.
  std::memcpy(&first, &bytes[4], 8);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(bytes[12], 2);  // the pointer: index 2 of the other list
  EXPECT_EQ(bytes[16], 2);  // then the 2-character text
  // A text of 300 characters: 0xFF and a 16-bit length.
  const std::vector<BYTE> marker = {0xFF, 0x2C, 0x01};
  // 300 is 0x012C, stored low byte first as 2C 01. The search covers the whole stream, as the text
  // belongs to row 1 and its offset depends on the length of row 0.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()), bytes.end());

  // Read into the same list: its records are replaced by new ones with the
  // same values.
  CTestItem* oldFirst = static_cast<CTestItem*>(items->GetRecordAt(0));
  Read(*info, bytes);
  ASSERT_EQ(items->GetRecordCount(), 3);
  EXPECT_NE(items->GetRecordAt(0), oldFirst);
  // Writing again checks all six columns of all rows at once; the checks below name single values,
  // so a failure is easier to place.
  EXPECT_EQ(Write(*info), bytes);
  auto* reread = static_cast<CTestItem*>(items->GetRecordAt(1));
  EXPECT_EQ(reread->m_int, -21);
  EXPECT_EQ(reread->m_text.size(), 300u);
  EXPECT_EQ(static_cast<CTestItem*>(items->GetRecordAt(0))->GetPointer(kColPointer), others.GetRecordAt(2));
  // A null pointer also survives the trip: row 1 had no target and gets none, rather than the
  // first record of the list.
  EXPECT_EQ(static_cast<CTestItem*>(items->GetRecordAt(1))->GetPointer(kColPointer), nullptr);
}

TEST_F(SpreadInfoTest, ADamagedStreamIsRefusedBeforeTheListChanges) {
  m_document.AddItem();
  auto info = Describe(m_document.Items());
  std::vector<BYTE> bytes = Write(*info);
  // With one item the count is 1, so setting its two low bytes gives 65535 rows with the data of
  // one behind them.
  bytes[0] = 0xFF;  // a count far beyond the bytes that follow
  bytes[1] = 0xFF;
  EXPECT_THROW(Read(*info, bytes), CArchiveException);
  EXPECT_EQ(m_document.Items()->GetRecordCount(), 1);
  // Written afresh from the unchanged list, so that the cut below is the only damage.
  bytes = Write(*info);
  // The count still says one row, but the end of that row, where columns 1 and 0 stand, is
  // incomplete.
  bytes.resize(bytes.size() - 3);  // a row cut short
  EXPECT_THROW(Read(*info, bytes), CArchiveException);
}

TEST_F(SpreadInfoTest, CellsOfAPositionColumnAreOneBasedPositionsInTheList) {
  CTestItem* a = m_document.AddItem();
  m_document.AddItem();
  CVnRecordList& others = m_document.Root()->m_others;
  others.AddTail(nullptr, 0, nullptr);
  others.AddTail(nullptr, 0, nullptr);
  auto info = Describe(m_document.Items());
  // The value comes first, the column and row last: position 2 into column 4 of row 0 selects
  // GetRecordAt(1).
  EXPECT_TRUE(info->SetCellInt(2, 0, nullptr, 4, 0));
  EXPECT_EQ(a->GetPointer(kColPointer), others.GetRecordAt(1));
  int value = 0;
  EXPECT_TRUE(info->GetCellInt(value, 4, 0));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(info->SetCellInt(3, 0, nullptr, 4, 0));  // past the end: no target
  // FALSE does not mean that nothing changed: the failed set has cleared the earlier target.
  EXPECT_EQ(a->GetPointer(kColPointer), nullptr);
  // Positions start at 1, so 0 has no target either.
  EXPECT_FALSE(info->SetCellInt(0, 0, nullptr, 4, 0));
  // A row beyond the list leaves the value untouched.
  value = 77;
  EXPECT_FALSE(info->GetCellInt(value, 1, 5));
  EXPECT_EQ(value, 77);
  std::string text;
  EXPECT_TRUE(info->GetCellString(text, 1, 0));
  // Nobody set this int: -10 is the default CTestItem gets from its fixed lower limit.
  EXPECT_EQ(text, "-10");
  // 3.25 lies above the user's lower limit of 2.5, so the column accepts it. The text read back
  // has the three decimals of the column's "%.3f" and a decimal comma.
  EXPECT_TRUE(info->SetCellFloat(3.25f, 0, nullptr, 2, 1));
  EXPECT_TRUE(info->GetCellString(text, 2, 1));
  EXPECT_EQ(text, "3,250");
}

TEST_F(SpreadInfoTest, ColumnRangesOverTheRows) {
  // Rows holding FLT_MAX are left out of the range. With only such rows there is nothing to
  // compare and both ends come out as zero; once -2 and 4.5 are added, those two alone decide.
  for (float value : {FLT_MAX, FLT_MAX}) m_document.AddItem()->m_float = value;
  auto info = Describe(m_document.Items());
  std::string low, high;
  info->GetColumnRange(2, low, high, 0, 0);
  EXPECT_EQ(low, "0,000");
  EXPECT_EQ(high, "0,000");
  // Assigning the member directly goes past the column's limits, which is how -2 gets below the
  // lower limit of 2.5.
  m_document.AddItem()->m_float = -2.0f;
  m_document.AddItem()->m_float = 4.5f;
  info->GetColumnRange(2, low, high, 0, 0);
  EXPECT_EQ(low, "-2,000");
  EXPECT_EQ(high, "4,500");
  // Texts are ranked by length. Rows 1 and 3 keep the default "navn", which ties with "kort" at
  // four characters, so the row order decides.
  static_cast<CTestItem*>(m_document.Items()->GetRecordAt(0))->m_text = "kort";
  static_cast<CTestItem*>(m_document.Items()->GetRecordAt(2))->m_text = "lengre";
  info->GetColumnRange(3, low, high, 0, 0);
  EXPECT_EQ(low, "kort");  // the first of the shortest
  EXPECT_EQ(high, "lengre");
  // New items start with TRUE in this column, yet the low end is the text for no: the range of a
  // bool column is its two possible values, whatever the rows hold.
  info->SetColumn(6, kColBool, -1, nullptr);
  info->GetColumnRange(6, low, high, 0, 0);
  EXPECT_EQ(low, "Svar nei på spørsmålet");
  EXPECT_EQ(high, "Svar ja på spørsmålet");
}

TEST_F(SpreadInfoTest, ADescriptionOverARecordLetsGoWhenTheRecordGoes) {
  CTestItem* item = m_document.AddItem();
  CVnSpreadInfo info;
  info.SetSource(item);
  info.SetColumn(0, kColInt, -1, nullptr);
  info.RegisterColumnOnce(0);
  // The second call must find the first registration: one destination for the column, not two.
  info.RegisterColumnOnce(0);
  ASSERT_NE(item->FindDestinations(kColInt), nullptr);
  EXPECT_EQ(item->FindDestinations(kColInt)->size(), 1u);
  // The description is told of the removal and drops its source; item is not used after this line.
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  EXPECT_EQ(info.GetSource(), nullptr);
}

TEST_F(SpreadInfoTest, ListChangesReachTheDescriptionsOfTheDocumentWithColumns) {
  // Counts the calls without passing them on to the base class.
  class Counting : public CVnSpreadInfo {
   public:
    void OnListChanged(CVnRecordList*, BOOL inserted) override { (inserted ? m_inserted : m_removed)++; }
    int m_inserted = 0;
    int m_removed = 0;
  };
  // All three descriptions have the same list as source and differ in one condition each: the
  // second has no columns, the third was initialised with the root of another document. Only the
  // one meeting both conditions is told.
  Counting withColumns;
  withColumns.Init(m_document.Root());
  withColumns.SetSource(m_document.Items());
  withColumns.SetColumn(0, kColInt, -1, nullptr);
  Counting withoutColumns;
  withoutColumns.Init(m_document.Root());
  withoutColumns.SetSource(m_document.Items());
  // Declared before the description that uses its root, so it is destroyed after it.
  CTestDocument other;
  Counting otherDocument;
  otherDocument.Init(other.Root());
  otherDocument.SetSource(m_document.Items());
  otherDocument.SetColumn(0, kColInt, -1, nullptr);
  m_document.AddItem();
  m_document.Items()->RemoveRecordAt(0, 0, nullptr);
  EXPECT_EQ(withColumns.m_inserted, 1);
  EXPECT_EQ(withColumns.m_removed, 1);
  EXPECT_EQ(withoutColumns.m_inserted + withoutColumns.m_removed, 0);
  EXPECT_EQ(otherDocument.m_inserted + otherDocument.m_removed, 0);
}

TEST_F(SpreadInfoTest, ViewLinksAnswerTheTreeForTheirSource) {
  CTestItem* item = m_document.AddItem();
  CVnChangeView* link = item->GetChangeView(0, FALSE);
  EXPECT_FALSE(link->CanCopy());  // no clipboard format
  link->AddTemplate(0xC001);
  EXPECT_FALSE(link->CanCopy());  // the record is not input data
  EXPECT_EQ(link->GetEditTarget(), item);
  // Without the second argument the flags are set to 0x02, which takes the edit target away. With
  // TRUE, further down, 0x01 is added to them and gives 0x03.
  link->SetLinkFlags(0x02);
  EXPECT_EQ(link->GetEditTarget(), nullptr);
  link->SetLinkFlags(0x01, TRUE);
  EXPECT_EQ(link->GetLinkFlags(), 0x03u);
  const DWORD flags = 0x20;
  link->SetFrame(RUNTIME_CLASS(CZebListNode), &flags);
  EXPECT_EQ(link->GetFrameFlags(), 0x20u);
  link->SetFrame(nullptr);
  EXPECT_EQ(link->GetFrameFlags(), 0u);

  // A child is recognised by its source: link stands for a record in this list, while orphan has
  // no source at all.
  CVnChangeView* listLink = m_document.Items()->GetChangeView(0, FALSE);
  EXPECT_TRUE(listLink->CanRemoveChild(link));
  CVnChangeView orphan;
  EXPECT_FALSE(listLink->CanRemoveChild(&orphan));
  listLink->RemoveChild(link);  // the tree's cut: the record leaves the list
  EXPECT_EQ(m_document.Items()->GetRecordCount(), 0);
  EXPECT_EQ(link->GetSource(), nullptr);  // the link outlives the record
  // Removing the record only cleared the link's source, so the link itself is still to be freed
  // here.
  delete link;

  std::unique_ptr<CZebTreeNode> node = m_document.Items()->CreateTreeNode(listLink);
  ASSERT_NE(node, nullptr);
  // The link gets a plain pointer while the unique_ptr keeps ownership. Destroying the node takes
  // it out of the link's count, as the reset below shows.
  listLink->AddTreeNode(node.get());
  EXPECT_EQ(node->GetLink(), listLink);
  listLink->RefreshTreeNodes(TRUE);
  EXPECT_EQ(listLink->GetTreeNodeCount(), 1);
  node.reset();
  EXPECT_EQ(listLink->GetTreeNodeCount(), 0);
  m_document.Items()->CloseAllChangeViews(TRUE);
}

}  // namespace
