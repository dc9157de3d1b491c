/*
 * Stores and reads a pointer column's value inside its record: the target's reference first, then
 * its index, whose width on reading follows the document's flags.
 */
#include "framework/data/VnRecordPtr.h"

#include <cstdint>

#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnRecord.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

void CVnRecordPtr::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_pTarget);
    ar << static_cast<std::int32_t>(m_nStoredIndex);
    return;
  }
  CVnRecord* target = nullptr;
  ReadRecordPointer(ar, target);
  m_pTarget = target;
  DWORD flags = 0;
  // Without the flags the index's width is unknown, so reading stops here.
  if (!GetDocumentArchiveFlags(ar, flags)) ThrowArchiveException(CArchiveException::badSchema);
  if (flags & 0x01) {
    std::int16_t index;
    ar >> index;
    m_nStoredIndex = index;
  } else {
    std::int32_t index;
    ar >> index;
    m_nStoredIndex = index;
  }
  m_nLoadedSchema = static_cast<int>(ar.GetObjectSchema());
}
