// Records in a document file: the stored form of a record and the pass that
// finishes a tree after it was read.
#include <memory>

#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRef.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ObList.h"

namespace {

constexpr DWORD kFlagListLoaded = 0x40;

}  // namespace

void CVnRecord::Serialize(CArchive& ar) {
  CVnDataSource::Serialize(ar);
  if (ar.IsStoring()) {
    EnsureRecordInfo()->WriteValues(ar, this);
    SerializeAfterColumns(ar);
    if (!m_backReferences || m_backReferences->empty()) {
      ar.WriteObject(nullptr);
    } else {
      // A back reference belongs to this record alone (a reader refuses a
      // file that names one twice): nothing refers to it again.
      CObList references;
      references.SetElementsTransient(true);
      for (const auto& ref : *m_backReferences) references.AddTail(ref.get());
      ar.WriteTransientObject(&references);
    }
    if (m_childLists) {
      for (CVnRecordList* list : *m_childLists) list->Serialize(ar);
    }
    return;
  }

  m_pDocument = GetArchiveDocument(ar);
  if (m_bNew) InitNew();
  EnsureRecordInfo()->ReadValues(ar, this);
  SerializeAfterColumns(ar);

  // The back references come as an object list of them, or as no object.
  if (CObject* object = ar.ReadObject(RUNTIME_CLASS(CObList))) {
    auto* references = static_cast<CObList*>(object);
    CVnArchiveSession* session = CVnArchiveSession::Find(ar);
    for (CObject* element : *references) {
      if (!element || !element->IsKindOf(RUNTIME_CLASS(CVnRecordRef)))
        ThrowArchiveException(CArchiveException::badClass);
      auto* ref = static_cast<CVnRecordRef*>(element);
      // A back reference belongs to one record only.
      if (session ? session->IsAdopted(ref) : FindBackReference(ref->m_pReferrer, ref->m_nColumn) != nullptr)
        ThrowArchiveException(CArchiveException::badIndex);
      if (!m_backReferences) m_backReferences = std::make_unique<CVnBackReferences>();
      m_backReferences->Adopt(std::unique_ptr<CVnRecordRef>(ref));
      if (session) session->Adopt(ref);
    }
    // The emptied list is no one's: the archive lists it among the objects
    // it made, for the reader (the session) to delete.
    references->RemoveAll();
  }

  if (m_childLists && !m_childLists->empty()) {
    DWORD flags = 0;
    if (!GetLoadFlags(flags)) RefuseRecordFile(this);
    const std::vector<CVnRecordList*> lists = *m_childLists;
    for (CVnRecordList* list : lists) {
      if (flags == 0 || IsListInFile(list)) list->Serialize(ar);
    }
  }
}

void CVnRecord::SerializeAfterColumns(CArchive&) {}

void CVnRecord::FinishLoading() {
  OnAttached(TRUE);
  if (!m_childLists || m_childLists->empty()) return;
  DWORD flags = 0;
  GetLoadFlags(flags);
  const std::vector<CVnRecordList*> lists = *m_childLists;
  for (CVnRecordList* list : lists) {
    list->OnAttached(TRUE);
    for (POSITION pos = list->GetHeadPosition(); pos;) list->GetNext(pos)->FinishLoading();
    if (flags & kFlagListLoaded) OnListLoaded(list);
  }
}

void CVnRecord::DropReferencesUnchecked() {
  m_backReferences.reset();
  CVnRecordInfo* info = m_pRecordInfo ? m_pRecordInfo : GetRecordInfo();
  if (!info) return;
  for (WORD column : info->GetPointerColumns()) {
    if (auto* member = static_cast<CVnRecordPtr*>(::GetColumnAddress(this, info, column)))
      member->m_pTarget = nullptr;
  }
}
