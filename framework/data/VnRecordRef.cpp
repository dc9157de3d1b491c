/*
 * Stores one back reference as the referrer and a 16-bit column id, and on reading may shift that
 * id as the referrer asks.
 */
#include "framework/data/VnRecordRef.h"

#include <cstdint>

#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnRecord.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CVnRecordRef, CObject, VERSIONABLE_SCHEMA | 510)

void CVnRecordRef::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_pReferrer);
    ar << static_cast<std::int16_t>(m_nColumn);
    return;
  }
  m_nLoadedSchema = static_cast<int>(ar.GetObjectSchema());
  CVnRecord* referrer = nullptr;
  ReadRecordPointer(ar, referrer);
  m_pReferrer = referrer;
  std::int16_t column;
  ar >> column;
  m_nColumn = column;
  // Without a referrer there is no record to ask for flags, so the id stays as read.
  if (referrer) {
    DWORD flags = 0;
    if (!referrer->GetLoadFlags(flags)) RefuseRecordFile(referrer);
    if (flags & 0x100) m_nColumn += referrer->MapOldColumnId(m_nColumn);
  }
}
