// Feeds arbitrary bytes to the document reader (header, calculation flags,
// record tree) of a document with a small run record of its own: items with
// a number, a name, pointers and lists of items (DocumentFuzzHarness.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/fuzz/DocumentFuzzHarness.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return document_fuzz::FuzzDocument(data, size, 15, NewDocument);
}
