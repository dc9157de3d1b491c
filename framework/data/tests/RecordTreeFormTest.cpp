// The record's stored form in the older formats: the load flags through
// which record classes read what older versions wrote.
#include <gtest/gtest.h>

#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordRef.h"
#include "framework/data/tests/DocumentTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

namespace {

// A record whose stored form changed: column 1 came with version 607 (it
// asks per column below it), a byte followed each column below 610 (read by
// the column hook), back references kept column ids shifted by 2 below 617
// (and its lists were told when loaded), and its list came with 602.
class CVersionedItem : public CVnRecord {
  DECLARE_SERIAL(CVersionedItem)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareIntColumn(ex, &m_a, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareIntColumn(ex, &m_b, 1, CVnColInfo::kDefaultUsed, 0, nullptr, 5, 0, 0, 0, 0);
    DeclarePointerColumn(ex, &m_p, 2, 0);
  }
  void InitNew() override {
    CVnRecord::InitNew();
    m_pList = new CVnRecordList;
    m_pList->SetOwned(TRUE);
    AddChildList(m_pList);
  }
  BOOL GetLoadFlags(DWORD& flags) override {
    if (!CVnRecord::GetLoadFlags(flags)) return FALSE;
    const int version = GetFileVersion();
    if (version < 607) flags |= 0x02;
    if (version < 610) flags |= 0x04;
    if (version < 617) flags |= 0x100 | 0x40;
    return version <= 622;
  }
  BOOL IsColumnInFile(int column) override { return column != 1 || GetFileVersion() >= 607; }
  void ReadColumnHook(int column, CArchive& ar) override {
    BYTE marker;
    ar >> marker;
    m_hooks.push_back(column * 1000 + marker);
  }
  short MapOldColumnId(int) override { return 2; }
  BOOL IsListInFile(CVnRecordList*) override { return GetFileVersion() >= 602; }
  void OnListLoaded(CVnRecordList* list) override { m_loaded.push_back(list); }

  int m_a = 0;
  int m_b = 0;
  CVnRecordPtr m_p;
  CVnRecordList* m_pList = nullptr;
  std::vector<int> m_hooks;
  std::vector<CVnRecordList*> m_loaded;
};
IMPLEMENT_SERIAL(CVersionedItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVersionedItem)

// A record without columns that read one byte in older files.
class CHookOnly : public CVnRecord {
  DECLARE_SERIAL(CHookOnly)

 public:
  BOOL GetLoadFlags(DWORD& flags) override {
    CVnRecord::GetLoadFlags(flags);
    flags |= 0x04;
    return TRUE;
  }
  void ReadColumnHook(int column, CArchive& ar) override {
    BYTE marker;
    ar >> marker;
    m_hooks.push_back(column * 1000 + marker);
  }
  std::vector<int> m_hooks;
};
IMPLEMENT_SERIAL(CHookOnly, CVnRecord, VERSIONABLE_SCHEMA | 510)

class RecordTreeForm : public DocumentTest {
 protected:
  // Reads one object from the bytes for a document of the format version.
  CObject* Read(const Bytes& bytes, int version) {
    m_document.SetFormatVersion(version);
    m_file = std::make_unique<CMemFile>(bytes.data(), bytes.size());
    m_archive = std::make_unique<CArchive>(m_file.get(), CArchive::load);
    SetArchiveDocument(*m_archive, &m_document);
    CObject* object = m_archive->ReadObject(nullptr);
    EXPECT_EQ(m_archive->BytesLeft(), 0u);
    return object;
  }
  // Deletes what was read and no one owns: the records (which own their
  // back references) and the emptied object lists that carried those.
  void Clear() {
    if (!m_archive) return;
    std::vector<CObject*> unowned;
    for (CObject* object : m_archive->LoadedObjects()) {
      if (!object->IsKindOf(RUNTIME_CLASS(CVnRecordRef))) unowned.push_back(object);
    }
    for (CObject* object : unowned) delete object;
    m_archive.reset();
  }
  void TearDown() override {
    Clear();
    DocumentTest::TearDown();
  }

  CFileDocument m_document;
  std::unique_ptr<CMemFile> m_file;
  std::unique_ptr<CArchive> m_archive;
};

// Item X (object 2) whose back reference names item Y (object 7, written in
// full there), Y's pointer naming X; each column followed by a marker byte.
Bytes OldItems(bool shortForms, bool withLists) {
  auto i32 = [&](long value) {
    return shortForms ? Le16(static_cast<unsigned>(value)) : Le32(static_cast<unsigned long>(value));
  };
  const Bytes list = withLists ? Concat({i32(10), i32(1), Le16(0)}) : Bytes{};
  return Concat({NewClassTag("CVersionedItem", 510),
                 // X: column 2 (no target), marker 1; column 1 missing, marker 2; column 0 = 11, marker 3.
                 Le16(0),
                 i32(-1),
                 {1},
                 {2},
                 i32(11),
                 {3},
                 // X's back references: one, from Y (object 7) column 0 + 2.
                 NewClassTag("CObList", 0),
                 Le16(1),
                 NewClassTag("CVnRecordRef", 510),
                 Le16(0x8001),
                 // Y: column 2 = X (index 0), column 1 missing, column 0 = 22.
                 Le16(2),
                 i32(0),
                 {4},
                 {5},
                 i32(22),
                 {6},
                 Le16(0),
                 list,
                 Le16(0),
                 // X's list.
                 list});
}

TEST_F(RecordTreeForm, OlderFilesAreReadThroughTheLoadFlagsOfTheirRecords) {
  struct Case {
    int version;
    bool shortForms;
    bool withLists;
  };
  for (const Case& c : {Case{604, false, true}, Case{601, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(c.version);
    auto* x = static_cast<CVersionedItem*>(Read(OldItems(c.shortForms, c.withLists), c.version));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->m_a, 11);
    EXPECT_EQ(x->m_b, 5);  // the default of a column the file lacks
    EXPECT_EQ(x->m_hooks, (std::vector<int>{2001, 1002, 3}));
    ASSERT_EQ(x->GetReferenceCount(), 1);
    auto* y = static_cast<CVersionedItem*>(x->GetBackReferences()->front()->GetReferrer());
    EXPECT_EQ(x->GetBackReferences()->front()->GetColumn(), 2);
    EXPECT_EQ(y->m_a, 22);
    EXPECT_EQ(y->m_p.GetTarget(), x);
    EXPECT_EQ(y->m_hooks, (std::vector<int>{2004, 1005, 6}));
    x->FinishLoading();
    EXPECT_EQ(x->m_loaded, (std::vector<CVnRecordList*>{x->m_pList}));
    Clear();
  }
}

TEST_F(RecordTreeForm, AClassWithoutColumnsIsToldOnceWithTheIdOfAllColumns) {
  auto* record = static_cast<CHookOnly*>(Read(Concat({NewClassTag("CHookOnly", 510), {9}, Le16(0)}), 622));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_hooks, (std::vector<int>{0xFFFF * 1000 + 9}));
}

// The record refuses a newer file with the archive exception of a bad
// schema and says nothing itself: the document's load-failure report tells
// the user, once, with the file (DocumentFile tests).
TEST_F(RecordTreeForm, ARecordOfANewerFileRefusesIt) {
  try {
    Read(OldItems(false, true), 623);
    FAIL() << "read";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
  }
  EXPECT_TRUE(m_sink.m_messages.empty()) << m_sink.m_messages.front().text;
  // Refused for another reason, a file of this version says nothing.
  EXPECT_THROW(RefuseRecordFile(&m_document.Root()->m_nCount ? m_document.Root() : nullptr),
               CArchiveException);
  EXPECT_TRUE(m_sink.m_messages.empty());
}

TEST_F(RecordTreeForm, AnEmptyListWritesItsHeaderAndNoRecords) {
  CVnRecordList list;
  list.SetMaxCount(3);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    list.Serialize(ar);
    ar.Close();
  }
  EXPECT_EQ(file.Data(), Concat({Le32(3), Le32(0), Le16(0)}));
}

}  // namespace
