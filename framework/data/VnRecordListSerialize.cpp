// Record lists in a document file.
#include <cstdint>
#include <memory>

#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

void CVnRecordList::Serialize(CArchive& ar) {
  CVnDataSource::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_nMaxCount) << static_cast<std::int32_t>(m_bOwned);
    ar.WriteCount(static_cast<DWORD>(m_nCount));
    for (Node* node = m_pHead; node; node = node->next) ar.WriteObject(node->record.get());
    return;
  }

  m_pDocument = GetArchiveDocument(ar);
  DWORD flags = 0;
  if (!GetLoadFlags(flags)) RefuseRecordFile(this);
  const bool shortForm = (flags & 0x01) != 0;
  m_nMaxCount = ReadFileInt(ar, shortForm);
  // Whether the list owns itself is the owner's decision (a list that is a
  // member of its owner must never be deleted through it), not the file's.
  static_cast<void>(ReadFileInt(ar, shortForm));

  CVnArchiveSession* session = CVnArchiveSession::Find(ar);
  // Every record takes at least its two-byte tag.
  DWORD count = ar.ReadCountBounded(2);
  while (count--) {
    CVnRecord* record = nullptr;
    ReadRecordPointer(ar, record);
    if (!record) ThrowArchiveException(CArchiveException::badIndex);
    // A record hangs in one list, and never below itself.
    if (record->m_pOwningList || (session && session->IsAdopted(record)))
      ThrowArchiveException(CArchiveException::badIndex);
    for (CVnRecord* above = m_pOwnerRecord; above;) {
      if (above == record) ThrowArchiveException(CArchiveException::badIndex);
      above = above->m_pOwningList ? above->m_pOwningList->m_pOwnerRecord : nullptr;
    }
    LinkNew(nullptr, std::unique_ptr<CVnRecord>(record));
    record->m_pOwningList = this;
    if (session) session->Adopt(record);
  }
}
