// Copy and paste of timber tables and profiles: the stream of a copied table
// and of a copied profile, a whole table replacing the rows of its table, a
// profile appended, a missing table made with its group, each paste one
// undo action, and damaged or foreign streams refused whole with nothing
// changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/gui/OleDataSource.h"
#include "timber/TimberAppHooks.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TimberClipboard.h"
#include "timber/profiles/TreProfilTransfer.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/profiles/_Rekt_Tre_Tabell.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

// Compared whole and exactly, so any change to the message text has to be made here as well.
constexpr const char* kPasteFailure = "Dette gikk til @&* @@£$!";

// A clipboard that keeps what was offered, installed as the program's
// timber hooks while it lives.
class CRecordingClipboard : public CVnAppContext, public CTimberAppHooks, public CTimberClipboard {
 public:
  CRecordingClipboard() {
    m_pTimberClipboard = this;
    InstallAppContext(this);
  }
  // A fixed base plus the enumerator's value, so that a test can compare the recorded format with
  // the result of the same call.
  UINT GetFormat(TimberClipFormat format) override { return 0xC100 + static_cast<UINT>(format); }
  CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) override {
    m_format = format;
    m_bytes = std::move(bytes);
    // The data source is made without the bytes; the tests ask only that it is not null and read
    // the content from m_bytes.
    return CVnClipDataPtr(new COleDataSource);
  }
  // Nothing is ever on offer for reading here: the tests hand their bytes straight to Paste.
  BOOL IsDataAvailable(COleDataObject*, UINT) override { return FALSE; }
  std::vector<BYTE> GetData(COleDataObject*, UINT) override { return {}; }

  UINT m_format = 0;
  std::vector<BYTE> m_bytes;
};

// Gives the bytes that the callback stores. The archive is closed before the file is detached
// because it buffers: without that the tail of the stream could be lacking.
std::vector<BYTE> Write(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  write(ar);
  ar.Close();
  return file.Detach();
}

// Overwrites four bytes in place, lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. Nothing is
// checked, so the caller must see to it that at + 4 lies within the bytes.
void Put32(std::vector<BYTE>& bytes, size_t at, std::uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}

// Two documents, one copied from and one pasted into. The sink and the clipboard are declared
// first, so they exist before the documents are built and outlive them. The row and table pointers
// are borrowed from the documents and never deleted here.
class TableTransferTest : public ::testing::Test {
 protected:
  TableTransferTest() {
    // The copied table: a standard table of two sawn sections.
    m_source.SetKind(0);
    m_first = m_source.AddProfil("//STD/NOR/TIM/R/KSAW", "48x198", 0.198f, 0.048f);
    m_second = m_source.AddProfil("//STD/NOR/TIM/R/KSAW", "73x223", 0.223f, 0.073f);
    m_sourceTable = m_first->GetTable();
    // The user table pasted into: three rows in its own sawn table.
    for (const char* name : {"A", "B", "C"}) m_target.AddProfil("//OPS/NOR/TIM/R/KSAW", name, 0.1f, 0.05f);
    // The tests go on reading through this pointer after a paste and after an undo, so they also
    // rely on the table object staying the same while its rows change.
    m_targetTable = m_target.Root()->FindTableListByPath("//OPS/NOR/TIM/R/KSAW");
  }

  // The names in record order, so a comparison checks order as well as content. A null table gives
  // an empty list.
  std::vector<std::string> Names(CProLibProfilTabell* table) const {
    std::vector<std::string> names;
    for (int i = 0; table && i < table->GetRecordCount(); ++i)
      names.push_back(static_cast<CProLibProfil*>(table->GetRecordAt(i))->GetName());
    return names;
  }

  CAnsweringSink m_sink;
  CRecordingClipboard m_clipboard;
  CTableTestDocument m_source;
  CTableTestDocument m_target;
  C_Rekt_Tre_Profil* m_first = nullptr;
  C_Rekt_Tre_Profil* m_second = nullptr;
  CProLibProfilTabell* m_sourceTable = nullptr;
  CProLibProfilTabell* m_targetTable = nullptr;
};

TEST_F(TableTransferTest, CopiedTablesAndProfilesCarryTheirPathAndOneRowPerProfile) {
  // Path text, then per profile: row count, two texts, an int and nine
  // floats.
  auto rowBytes = [](const std::string& name) { return 4 + (1 + name.size()) + 1 + 4 + 9 * 4; };
  const std::string path = "//STD/NOR/TIM/R/KSAW";

  ASSERT_NE(m_sourceTable->CreateCopyData(), nullptr);
  EXPECT_EQ(m_clipboard.m_format, m_clipboard.GetFormat(kClipSawnTable));
  // Each text has one length byte in front, and the second text of a row takes a single byte. A
  // row is thus 4 + 7 + 1 + 4 + 36 = 52 bytes, and the table 1 + 20 + 4 + 2 * 52 = 129.
  EXPECT_EQ(m_clipboard.m_bytes.size(), 1 + path.size() + 4 + rowBytes("48x198") + rowBytes("73x223"));
  std::int32_t count = 0;
  // The number of profiles follows the path directly, at offset 21. It is copied out because that
  // offset is not aligned for an int.
  std::memcpy(&count, m_clipboard.m_bytes.data() + 1 + path.size(), 4);
  EXPECT_EQ(count, 2);

  ASSERT_NE(m_second->CreateCopyData(), nullptr);
  EXPECT_EQ(m_clipboard.m_format, m_clipboard.GetFormat(kClipSawnProfil));
  // A single profile has no profile count between path and row: 1 + 20 + 52 = 73 bytes.
  EXPECT_EQ(m_clipboard.m_bytes.size(), 1 + path.size() + rowBytes("73x223"));

  // A glulam table travels under the glulam formats.
  C_Rekt_Tre_Profil* glulam = m_source.AddProfil("//STD/NOR/TIM/R/GLUE", "140x405", 0.405f, 0.14f);
  // Class and calls are the same as for the sawn profiles; only the table differs, so the format
  // must follow from the table.
  ASSERT_NE(glulam->GetTable()->CreateCopyData(), nullptr);
  EXPECT_EQ(m_clipboard.m_format, m_clipboard.GetFormat(kClipGlulamTable));
  ASSERT_NE(glulam->CreateCopyData(), nullptr);
  EXPECT_EQ(m_clipboard.m_format, m_clipboard.GetFormat(kClipGlulamProfil));
}

TEST_F(TableTransferTest, AWholeTableReplacesTheRowsInOneUndoAction) {
  const std::vector<BYTE> bytes =
      Write([&](CArchive& ar) { CTreProfilTransfer::WriteTable(ar, m_sourceTable); });
  // Taken after the fixture has filled the table, so that only what the paste adds is measured.
  const int actions = m_target.GetUndoList()->GetUndoCount();
  ASSERT_TRUE(CTreProfilTransfer::Paste(m_target.Root(), kClipSawnTable, bytes));
  // The standard path is filed under the user table's own prefix.
  EXPECT_EQ(Names(m_targetTable), (std::vector<std::string>{"48x198", "73x223"}));
  EXPECT_TRUE(static_cast<CProLibProfil*>(m_targetTable->GetRecordAt(0))->IsEqualProfil(m_first));
  EXPECT_TRUE(static_cast<CProLibProfil*>(m_targetTable->GetRecordAt(1))->IsEqualProfil(m_second));
  // Three rows out and two rows in count as one action.
  EXPECT_EQ(m_target.GetUndoList()->GetUndoCount(), actions + 1);
  EXPECT_EQ(m_target.GetUndoList()->GetUndoNameId(), 27455u);
  EXPECT_TRUE(m_sink.m_texts.empty());

  // One step must bring back all three old rows in their old order, which fails if removal and
  // insertion are recorded apart.
  m_target.GetUndoList()->Undo();
  EXPECT_EQ(Names(m_targetTable), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(TableTransferTest, ASingleProfileIsAppended) {
  const std::vector<BYTE> bytes = Write([&](CArchive& ar) { CTreProfilTransfer::WriteProfil(ar, m_second); });
  ASSERT_TRUE(CTreProfilTransfer::Paste(m_target.Root(), kClipSawnProfil, bytes));
  EXPECT_EQ(Names(m_targetTable), (std::vector<std::string>{"A", "B", "C", "73x223"}));
  // The old rows keep places 0 to 2, so the new one is at index 3.
  EXPECT_TRUE(static_cast<CProLibProfil*>(m_targetTable->GetRecordAt(3))->IsEqualProfil(m_second));
}

TEST_F(TableTransferTest, AMissingTableIsMadeWithItsGroup) {
  CTableTestDocument empty;
  const std::vector<BYTE> bytes =
      Write([&](CArchive& ar) { CTreProfilTransfer::WriteTable(ar, m_sourceTable); });
  ASSERT_TRUE(CTreProfilTransfer::Paste(empty.Root(), kClipSawnTable, bytes));
  CVnRecordList* groups = empty.Root()->GetGroups();
  // Stops the test here if no group was made, since the next check reads record 0.
  ASSERT_EQ(groups->GetRecordCount(), 1);
  EXPECT_EQ(static_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(0))->GetGroupPath(),
            "//OPS/NOR/TIM/R");
  CProLibProfilTabell* table = empty.Root()->FindTableListByPath("//OPS/NOR/TIM/R/KSAW");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"48x198", "73x223"}));
  EXPECT_EQ(table->GetTableIndex(), 0);
  // Undone, the table and its group go again.
  empty.GetUndoList()->Undo();
  // The list of groups is the one fetched before the undo; it stays and is only emptied.
  EXPECT_EQ(groups->GetRecordCount(), 0);
}

TEST_F(TableTransferTest, DamagedOrForeignStreamsChangeNothing) {
  const std::vector<BYTE> table =
      Write([&](CArchive& ar) { CTreProfilTransfer::WriteTable(ar, m_sourceTable); });
  const std::vector<BYTE> profile =
      Write([&](CArchive& ar) { CTreProfilTransfer::WriteProfil(ar, m_second); });
  // The path takes 1 + 20 bytes, so the count is at 21 and the first row starts at 25.
  const size_t countAt = 1 + std::string("//STD/NOR/TIM/R/KSAW").size();
  const size_t firstRow = countAt + 4;
  // Offsets in the first row: its count, then the columns in stream order
  // (the grid description's), found by their values.
  auto find = [&](float value) {
    // Goes byte by byte because the texts before the floats leave them at no fixed alignment. The
    // exact comparison works as the same literal was stored. The search starts at 25, so 0 is free
    // to mean not found.
    for (size_t i = firstRow; i + 4 <= table.size(); ++i) {
      float f = 0.0f;
      std::memcpy(&f, table.data() + i, 4);
      if (f == value) return i;
    }
    return size_t(0);
  };
  const size_t heightAt = find(0.198f);
  // With 0 as the offset the height cases would damage the path instead, and be refused for the
  // wrong reason.
  ASSERT_NE(heightAt, 0u);

  struct Case {
    std::string name;
    TimberClipFormat format;
    std::vector<BYTE> bytes;
  };
  std::vector<Case> cases;
  // Every proper prefix, from no bytes to one byte short. The cut at 77 holds the whole first row
  // (25 + 52) while the count still says two: a paste that changed the table as it read would be
  // caught there.
  for (size_t n = 0; n < table.size(); ++n)
    cases.push_back(
        {"table cut at " + std::to_string(n), kClipSawnTable, {table.begin(), table.begin() + n}});
  for (size_t n = 0; n < profile.size(); ++n)
    cases.push_back(
        {"profile cut at " + std::to_string(n), kClipSawnProfil, {profile.begin(), profile.begin() + n}});
  std::vector<BYTE> huge = table;
  Put32(huge, countAt, 0x7FFFFFFF);
  cases.push_back({"a count the bytes cannot hold", kClipSawnTable, huge});
  std::vector<BYTE> negative = table;
  // Read as a signed int this is -1.
  Put32(negative, countAt, 0xFFFFFFFF);
  cases.push_back({"a negative count", kClipSawnTable, negative});
  std::vector<BYTE> twoRows = table;
  Put32(twoRows, firstRow, 2);
  cases.push_back({"a profile of two rows", kClipSawnTable, twoRows});
  std::vector<BYTE> zeroHeight = table;
  // Four zero bytes are the float 0.0.
  Put32(zeroHeight, heightAt, 0);
  cases.push_back({"a height of zero", kClipSawnTable, zeroHeight});
  std::vector<BYTE> notANumber = table;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN compares false with everything, so a plain test for a height at or below zero would let it
  // through.
  std::memcpy(notANumber.data() + heightAt, &nan, 4);
  cases.push_back({"a height that is no number", kClipSawnTable, notANumber});
  // A table that holds no rectangular profiles, and a retired one.
  for (const char* path : {"//OPS/NOR/TIM/X/KSAW", "//OPS/NOR/TIM/R/FANER", "//OPS/NOR/TIM/RH/LR708-00"}) {
    std::vector<BYTE> foreign = Write([&](CArchive& ar) { ar.WriteString(path); });
    // Count and rows are taken over unharmed behind the new path, so the path alone is the ground
    // for refusal.
    foreign.insert(foreign.end(), table.begin() + static_cast<std::ptrdiff_t>(countAt), table.end());
    cases.push_back({std::string("the table ") + path, kClipSawnTable, foreign});
  }

  // All cases run against the same target, so each also depends on the earlier ones having left it
  // unchanged. The sink is emptied each time, because exactly one message is expected per refused
  // paste.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_sink.m_texts.clear();
    const int actions = m_target.GetUndoList()->GetUndoCount();
    const int groups = m_target.Root()->GetGroups()->GetRecordCount();
    EXPECT_FALSE(CTreProfilTransfer::Paste(m_target.Root(), c.format, c.bytes));
    EXPECT_EQ(Names(m_targetTable), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(m_target.Root()->GetGroups()->GetRecordCount(), groups);
    EXPECT_EQ(m_target.GetUndoList()->GetUndoCount(), actions);
    EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{kPasteFailure});
  }
}

}  // namespace
