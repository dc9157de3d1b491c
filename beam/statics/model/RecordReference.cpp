#include "beam/statics/model/RecordReference.h"

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordPtr.h"

CVnRecord* ReferenceOf(CVnRecord* record) {
  if (!record) return nullptr;
  // The class asked last, and where its column 0 stands (-1: no pointer).
  static const CVnRecordInfo* s_pInfo = nullptr;
  static int s_nOffset = -1;
  const CVnRecordInfo* info = record->EnsureRecordInfo();
  if (info != s_pInfo) {
    const CVnColInfo* column = info ? info->FindColumn(0) : nullptr;
    s_nOffset = column && column->GetType() == CVnColInfo::kPointer ? column->GetOffset() : -1;
    s_pInfo = info;
  }
  if (s_nOffset < 0) return nullptr;
  const auto* pointer =
      reinterpret_cast<const CVnRecordPtr*>(reinterpret_cast<const unsigned char*>(record) + s_nOffset);
  // A target not yet resolved (a record just read) is resolved as the getter
  // does it.
  return pointer->m_pTarget ? pointer->m_pTarget : record->GetPointer(0);
}
