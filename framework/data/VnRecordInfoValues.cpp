// The column values of one record in a document file.
//
// Every column of the class, in the order of the column map, each in its
// width: byte 1 byte; bool, int and long 32-bit signed; float and double
// IEEE (4 and 8 bytes); text with its length prefix; time 32-bit seconds;
// pointer the member's own form. Files of format version 0 (load flag 0x01)
// hold bool and int as 16-bit signed values. With load flag 0x02 the record
// says per column whether the file holds it (a missing column takes its
// default; a missing pointer is left alone); with 0x04 the record reads on
// after each column (once with 0xFFFF for a class without columns).
#include <cstdint>

#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"
#include "platform/base/Archive.h"

namespace {

constexpr DWORD kFlagVersion0 = 0x01;
constexpr DWORD kFlagColumnsMayMiss = 0x02;
constexpr DWORD kFlagColumnHook = 0x04;

// The index a pointer column stores for its target: the target's index in
// its owning list (0 without a list).
int StoredIndexOf(CArchive& ar, const CVnRecord* target) {
  if (CVnArchiveSession* session = CVnArchiveSession::Find(ar)) return session->GetIndexInList(target);
  return target->GetIndex();
}

}  // namespace

void CVnRecordInfo::WriteValues(CArchive& ar, CVnRecord* record) const {
  for (const auto& [id, info] : m_columns) {
    void* value = reinterpret_cast<BYTE*>(record) + info->m_nOffset;
    switch (info->m_wType) {
      case CVnColInfo::kByte:
        ar << *static_cast<BYTE*>(value);
        break;
      case CVnColInfo::kBool:
      case CVnColInfo::kInt:
      case CVnColInfo::kLong:
        ar << static_cast<std::int32_t>(*static_cast<int*>(value));
        break;
      case CVnColInfo::kFloat:
        ar << *static_cast<float*>(value);
        break;
      case CVnColInfo::kDouble:
        ar << *static_cast<double*>(value);
        break;
      case CVnColInfo::kString:
        ar.WriteString(*static_cast<std::string*>(value));
        break;
      case CVnColInfo::kTime:
        ar.WriteTime(*static_cast<CTime*>(value));
        break;
      case CVnColInfo::kPointer: {
        auto* member = static_cast<CVnRecordPtr*>(value);
        if (member->m_pTarget) member->m_nStoredIndex = StoredIndexOf(ar, member->m_pTarget);
        member->Serialize(ar);
        break;
      }
      default:
        break;
    }
  }
}

void CVnRecordInfo::ReadValues(CArchive& ar, CVnRecord* record) const {
  DWORD flags = 0;
  if (!record->GetLoadFlags(flags)) RefuseRecordFile(record);
  if ((flags & kFlagColumnHook) && m_columns.GetCount() == 0) {
    record->ReadColumnHook(CVnDataSource::kAllColumns, ar);
    return;
  }
  const bool shortForms = (flags & kFlagVersion0) != 0;
  for (const auto& [id, info] : m_columns) {
    void* value = reinterpret_cast<BYTE*>(record) + info->m_nOffset;
    const bool present = !(flags & kFlagColumnsMayMiss) || record->IsColumnInFile(id);
    if (!present) {
      ApplyColumnDefault(*info, value);
    } else {
      switch (info->m_wType) {
        case CVnColInfo::kByte:
          ar >> *static_cast<BYTE*>(value);
          break;
        case CVnColInfo::kBool:
        case CVnColInfo::kInt:
          if (shortForms) {
            std::int16_t small;
            ar >> small;
            *static_cast<int*>(value) = small;
          } else {
            std::int32_t full;
            ar >> full;
            *static_cast<int*>(value) = full;
          }
          break;
        case CVnColInfo::kLong: {
          std::int32_t full;
          ar >> full;
          *static_cast<LONG*>(value) = full;
          break;
        }
        case CVnColInfo::kFloat:
          ar >> *static_cast<float*>(value);
          break;
        case CVnColInfo::kDouble:
          ar >> *static_cast<double*>(value);
          break;
        case CVnColInfo::kString:
          *static_cast<std::string*>(value) = ar.ReadString();
          break;
        case CVnColInfo::kTime:
          *static_cast<CTime*>(value) = ar.ReadTime();
          break;
        case CVnColInfo::kPointer:
          static_cast<CVnRecordPtr*>(value)->Serialize(ar);
          break;
        default:
          break;
      }
    }
    if (flags & kFlagColumnHook) record->ReadColumnHook(id, ar);
  }
}
