#include "framework/data/VnArchiveSession.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnBackReferences.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRef.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ObList.h"

namespace {

std::vector<CVnArchiveSession*>& Sessions() {
  static std::vector<CVnArchiveSession*> sessions;
  return sessions;
}

std::vector<const CRuntimeClass*>& ExtraClasses() {
  static std::vector<const CRuntimeClass*> classes;
  return classes;
}

bool FilterDocumentClass(const CRuntimeClass* cls, void*) {
  return CVnArchiveSession::IsDocumentArchiveClass(cls);
}

}  // namespace

// --- Refusing a file ----------------------------------------------------------------------

void RefuseRecordFile(CVnDataSource*) { ThrowArchiveException(CArchiveException::badSchema); }

BOOL GetDocumentArchiveFlags(const CArchive& ar, DWORD& flags) {
  flags = 0;
  CVnDocument* document = GetArchiveDocument(ar);
  return document ? document->GetArchiveFlags(flags) : TRUE;
}

// --- Session --------------------------------------------------------------------------------

CVnArchiveSession::CVnArchiveSession(CArchive& ar, CVnRecord* root) : m_archive(ar), m_pRoot(root) {
  Sessions().push_back(this);
  if (ar.IsLoading()) ar.SetClassFilter(&FilterDocumentClass);
}

CVnArchiveSession::~CVnArchiveSession() {
  if (m_archive.IsLoading()) {
    if (!m_bFinished) Abandon();
    m_archive.SetClassFilter(nullptr);
  }
  std::erase(Sessions(), this);
}

CVnArchiveSession* CVnArchiveSession::Find(const CArchive& ar) {
  auto& sessions = Sessions();
  for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
    if (&(*it)->m_archive == &ar) return *it;
  }
  return nullptr;
}

void CVnArchiveSession::AllowDocumentArchiveClass(const CRuntimeClass* base) {
  auto& classes = ExtraClasses();
  if (std::find(classes.begin(), classes.end(), base) == classes.end()) classes.push_back(base);
}

bool CVnArchiveSession::IsDocumentArchiveClass(const CRuntimeClass* cls) {
  if (cls->IsDerivedFrom(RUNTIME_CLASS(CVnDataSource)) || cls->IsDerivedFrom(RUNTIME_CLASS(CVnRecordRef)) ||
      cls == RUNTIME_CLASS(CObList))
    return true;
  for (const CRuntimeClass* base : ExtraClasses()) {
    if (cls->IsDerivedFrom(base)) return true;
  }
  return false;
}

int CVnArchiveSession::GetIndexInList(const CVnRecord* record) {
  if (const int* index = m_indexes.Find(record)) return *index;
  CVnRecordList* list = record->GetOwnerList();
  if (!list) return 0;
  if (m_indexedLists.Insert(list, true)) {
    int index = 0;
    for (POSITION pos = list->GetHeadPosition(); pos; ++index) m_indexes.Insert(list->GetNext(pos), index);
    if (const int* found = m_indexes.Find(record)) return *found;
  }
  return record->GetIndex();
}

void CVnArchiveSession::Adopt(const CObject* object) {
  if (!object->IsKindOf(RUNTIME_CLASS(CVnRecord))) m_adopted.insert(object);
}

BOOL CVnArchiveSession::IsAdopted(const CObject* object) const {
  if (object->IsKindOf(RUNTIME_CLASS(CVnRecord)))
    return static_cast<const CVnRecord*>(object)->GetOwnerList() != nullptr;
  return m_adopted.count(object) != 0;
}

void CVnArchiveSession::Finish() {
  // Everything the file made has an owner, except the object lists that
  // carried back references. A file whose objects do not make one tree is
  // damaged: it is refused as a file of a wrong form.
  for (CObject* object : m_archive.LoadedObjects()) {
    if (object->GetRuntimeClass() == RUNTIME_CLASS(CObList)) continue;
    if (!IsAdopted(object)) ThrowArchiveException(CArchiveException::badIndex);
  }
  CheckTree();
  for (CObject* object : m_archive.LoadedObjects()) {
    if (object->GetRuntimeClass() == RUNTIME_CLASS(CObList)) delete object;
  }
  m_bFinished = TRUE;
}

void CVnArchiveSession::CheckTree() {
  // Every record read hangs in the run record's tree (the lists refused
  // records below themselves, so each walk up ends).
  for (CObject* object : m_archive.LoadedObjects()) {
    if (!object->IsKindOf(RUNTIME_CLASS(CVnRecord))) continue;
    const CVnRecord* record = static_cast<CVnRecord*>(object);
    while (record && record != m_pRoot) {
      CVnRecordList* list = record->GetOwnerList();
      record = list ? list->GetOwnerRecord() : nullptr;
    }
    if (!record) ThrowArchiveException(CArchiveException::badIndex);
  }

  // Pointer columns and back references name each other one to one.
  using Link = std::tuple<const CVnRecord*, WORD, const CVnRecord*>;  // referrer, column, target
  std::vector<Link> pointers, references;
  std::vector<CVnRecord*> records;
  if (m_pRoot) CollectRecordTree(m_pRoot, records);
  for (CVnRecord* record : records) {
    CVnRecordInfo* info = record->EnsureRecordInfo();
    for (WORD column : info->GetPointerColumns()) {
      const CVnColInfo* col = info->FindColumn(column);
      const auto* member = static_cast<const CVnRecordPtr*>(::GetColumnAddress(record, info, column));
      if (!member || !member->m_pTarget || (col->m_wFlags & CVnColInfo::kWeakPointer)) continue;
      pointers.emplace_back(record, column, member->m_pTarget);
    }
    if (const auto* refs = record->GetBackReferences()) {
      for (const auto& ref : *refs) {
        if (!ref->m_pReferrer) ThrowArchiveException(CArchiveException::badIndex);
        references.emplace_back(ref->m_pReferrer, static_cast<WORD>(ref->m_nColumn), record);
      }
    }
  }
  std::sort(pointers.begin(), pointers.end());
  std::sort(references.begin(), references.end());
  if (pointers != references) ThrowArchiveException(CArchiveException::badIndex);
}

void CVnArchiveSession::Abandon() noexcept {
  const std::vector<CObject*>& loaded = m_archive.LoadedObjects();
  // What no owner took is told apart first, while everything the archive
  // made is still there: nothing owns it, and what it owns (the records of
  // its lists) goes with it.
  std::vector<CObject*> orphans;
  for (CObject* object : loaded) {
    if (!IsAdopted(object)) orphans.push_back(object);
  }
  // Then every pointer and back reference of every record read or below the
  // run record is dropped, so that no deletion reaches a record through a
  // link the file may have made wrong.
  std::vector<CVnRecord*> records;
  if (m_pRoot) CollectRecordTree(m_pRoot, records);
  for (CObject* object : loaded) {
    if (object->IsKindOf(RUNTIME_CLASS(CVnRecord)))
      CollectRecordTree(static_cast<CVnRecord*>(object), records);
  }
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  for (CVnRecord* record : records) record->DropReferencesUnchecked();
  // What goes, goes as a closing document's records do: none takes another
  // along (a pointer dropped above would otherwise be found again through
  // its stored index, which the file may have made name any record, even
  // one being deleted).
  {
    CSerializeModeScope closing(kSerializeClose);
    for (CObject* object : orphans) delete object;
  }
  m_adopted.clear();
  m_bFinished = TRUE;
}
