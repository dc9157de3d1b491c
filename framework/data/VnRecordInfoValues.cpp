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
#include "framework/data/VnColumnKind.h"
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
    VisitColumn(*info, [&ar, value](auto kind) {
      using Kind = decltype(kind);
      auto& member = Kind::At(value);
      if constexpr (Kind::kType == CVnColInfo::kPointer) {
        if (member.m_pTarget) member.m_nStoredIndex = StoredIndexOf(ar, member.m_pTarget);
        member.Serialize(ar);
      } else if constexpr (Kind::kInt32) {
        ar << static_cast<std::int32_t>(member);
      } else if constexpr (Kind::kType == CVnColInfo::kString) {
        ar.WriteString(member);
      } else if constexpr (Kind::kType == CVnColInfo::kTime) {
        ar.WriteTime(member);
      } else {
        ar << member;  // byte, float, double
      }
    });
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
      VisitColumn(*info, [&ar, value, shortForms](auto kind) {
        using Kind = decltype(kind);
        auto& member = Kind::At(value);
        if constexpr (Kind::kType == CVnColInfo::kPointer) {
          member.Serialize(ar);
        } else if constexpr (Kind::kType == CVnColInfo::kBool || Kind::kType == CVnColInfo::kInt) {
          if (shortForms) {
            std::int16_t small;
            ar >> small;
            member = small;
          } else {
            std::int32_t full;
            ar >> full;
            member = full;
          }
        } else if constexpr (Kind::kType == CVnColInfo::kLong) {
          std::int32_t full;
          ar >> full;
          member = full;
        } else if constexpr (Kind::kType == CVnColInfo::kString) {
          member = ar.ReadString();
        } else if constexpr (Kind::kType == CVnColInfo::kTime) {
          member = ar.ReadTime();
        } else {
          ar >> member;  // byte, float, double
        }
      });
    }
    if (flags & kFlagColumnHook) record->ReadColumnHook(id, ar);
  }
}
