// Feeds arbitrary bytes to the document reader (header, calculation flags,
// record tree): it must refuse bad input with its own exceptions, never
// crash, hang, leak or allocate without bound. A document it accepts is
// written again, read again and written a third time: the two writings must
// be the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"

namespace {

// An item: a number, a name, a pointer, a weak pointer and a list of items.
class CFuzzItem : public CVnRecord {
  DECLARE_SERIAL(CFuzzItem)
  DECLARE_VN_RECORDINFO()

 public:
  void DefineColumns(CVnDataExchange& ex) override {
    DeclareIntColumn(ex, &m_nValue, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DeclareStringColumn(ex, &m_strName, 1, 0, 0, nullptr);
    DeclarePointerColumn(ex, &m_target, 2, 0);
    DeclarePointerColumn(ex, &m_weak, 3, CVnColInfo::kWeakPointer);
  }
  void InitNew() override {
    CVnRecord::InitNew();
    m_pChildren = new CVnRecordList;
    m_pChildren->SetOwned(TRUE);
    AddChildList(m_pChildren);
  }

  int m_nValue = 0;
  std::string m_strName;
  CVnRecordPtr m_target;
  CVnRecordPtr m_weak;
  CVnRecordList* m_pChildren = nullptr;
};

IMPLEMENT_SERIAL(CFuzzItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFuzzItem)

// The run record: the base run record and one list of items.
class CFuzzRunRecord : public CKjoringRecord {
  DECLARE_SERIAL(CFuzzRunRecord)

 public:
  void InitNew() override {
    CKjoringRecord::InitNew();
    m_pItems = new CVnRecordList;
    m_pItems->SetOwned(TRUE);
    AddChildList(m_pItems);
  }
  CVnRecordList* m_pItems = nullptr;
};

IMPLEMENT_SERIAL(CFuzzRunRecord, CKjoringRecord, VERSIONABLE_SCHEMA | 510)

std::unique_ptr<CZebDocument> NewDocument() {
  auto document = std::make_unique<CZebDocument>();
  auto* root = new CFuzzRunRecord;
  document->SetRunRecord(root);
  root->AttachToList(nullptr);
  return document;
}

// Never a question answered Yes, never another program started.
class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override {
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : (type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL : IDNO;
  }
};

class CFuzzContext : public CVnAppContext {
 public:
  CFuzzContext() { SetModuleNumber(15); }
  BOOL StartModule(int, const std::string&) override { std::abort(); }
};

// The run record's tree as a document writes it.
std::vector<BYTE> WriteTree(CZebDocument& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, &document);
  {
    CSerializeModeScope mode(kSerializeSave);
    CVnArchiveSession session(ar, document.GetRunRecord());
    document.GetRunRecord()->Serialize(ar);
  }
  ar.Close();
  return file.Detach();
}

// Reads a tree a document wrote; FALSE when it was refused.
bool ReadTree(CZebDocument& document, const std::vector<BYTE>& bytes) {
  CSerializeModeScope mode(kSerializeOpen);
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  SetArchiveDocument(ar, &document);
  CVnArchiveSession session(ar, document.GetRunRecord());
  document.GetRunRecord()->Serialize(ar);
  session.Finish();
  document.GetKjoringRecord()->OnDocumentLoaded("");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CQuietSink sink;
  static CFuzzContext context;
  SetMessageSink(&sink);
  SetAppContext(&context);

  auto document = NewDocument();
  bool loaded = false;
  try {
    CSerializeModeScope mode(kSerializeOpen);
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, document.get());
    document->Serialize(ar);
    document->GetKjoringRecord()->OnDocumentLoaded("");
    loaded = true;
  } catch (const CException&) {
  }
  if (!loaded) return 0;

  document->SetCurrentFormatVersion();
  const std::vector<BYTE> first = WriteTree(*document);
  auto again = NewDocument();
  try {
    ReadTree(*again, first);
  } catch (const CException&) {
    std::abort();  // the reader refused what the writer wrote
  }
  if (WriteTree(*again) != first) std::abort();
  return 0;
}
