/*
 * Copies one contiguous span of a record's bytes when it is made, and later writes back the
 * columns that differ. The constructor takes the span from the record info, Holds compares given
 * bytes with the copy, and Undo goes through the columns and calls the record's setters. Offsets
 * are the record's own throughout, so with a span starting at 16, the column at offset 40 is found
 * at byte 24 of the copy.
 */
#include "framework/data/undo/VnUndoRecordValues.h"

#include <cstring>
#include <type_traits>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"

IMPLEMENT_DYNAMIC(CVnUndoRecordValues, CVnUndoItem)

namespace {

// The columns a copy holds, with their value's size (0 for the others).
size_t KeptSize(const CVnColInfo& col) {
  if (!CVnUndoRecordValues::Covers(col.m_wType)) return 0;
  return VisitColumn(col, [](auto kind) -> size_t { return sizeof(typename decltype(kind)::Value); });
}

}  // namespace

bool CVnUndoRecordValues::Covers(int columnType) { return CVnRecordInfo::IsFixedSize(columnType); }

CVnUndoRecordValues::CVnUndoRecordValues(CVnRecord* record) : m_pRecord(record) {
  Refer(record);
  const CVnRecordInfo::ValueSpan& span = record->EnsureRecordInfo()->GetFixedValueSpan();
  // With no span to copy m_bytes stays null, which makes Holds answer false and Undo return at
  // once.
  if (span.first < 0) return;
  m_nFirst = span.first;
  m_nSize = span.end - span.first;
  m_bytes = std::make_unique_for_overwrite<unsigned char[]>(static_cast<size_t>(m_nSize));
  std::memcpy(m_bytes.get(), reinterpret_cast<const unsigned char*>(record) + m_nFirst,
              static_cast<size_t>(m_nSize));
}

CVnUndoRecordValues::~CVnUndoRecordValues() = default;

bool CVnUndoRecordValues::Holds(int offset, const void* bytes, size_t size) const {
  // The range must lie wholly inside the copy: with 24 bytes kept from offset 16, 4 bytes at 36
  // are compared, 8 bytes at 36 are refused.
  if (!m_bytes || offset < m_nFirst || offset + static_cast<int>(size) > m_nFirst + m_nSize) return false;
  return std::memcmp(m_bytes.get() + (offset - m_nFirst), bytes, size) == 0;
}

void CVnUndoRecordValues::Undo() {
  if (!m_bytes) return;
  const CVnRecordInfo* info = m_pRecord->EnsureRecordInfo();
  const auto* base = reinterpret_cast<const unsigned char*>(m_pRecord);
  // In declaration order, as the setters of a replay would go.
  for (WORD column : info->GetDeclarationOrder()) {
    const CVnColInfo* col = info->FindColumn(column);
    const size_t size = col ? KeptSize(*col) : 0;
    if (!size || col->m_nOffset < 0) continue;
    const unsigned char* kept = m_bytes.get() + (col->m_nOffset - m_nFirst);
    // Compared byte by byte, so 0.0 and -0.0 count as different; an equal column gets neither a
    // setter call nor a notification.
    if (std::memcmp(base + col->m_nOffset, kept, size) == 0) continue;
    VisitColumn(*col, [&](auto kind) {
      using Kind = decltype(kind);
      using Value = typename Kind::Value;
      if constexpr (std::is_trivially_copyable_v<Value> && Kind::kType != CVnColInfo::kPointer) {
        Value old;
        // Copied out rather than read in place, because a value's position in the buffer need not
        // suit its alignment.
        std::memcpy(&old, kept, sizeof(Value));
        if constexpr (Kind::kType == CVnColInfo::kByte)
          m_pRecord->SetByte(old, column);
        else if constexpr (Kind::kType == CVnColInfo::kFloat)
          m_pRecord->SetFloat(old, column);
        else if constexpr (Kind::kType == CVnColInfo::kDouble)
          m_pRecord->SetDouble(old, column);
        else if constexpr (Kind::kType == CVnColInfo::kTime)
          m_pRecord->SetTime(old, column);
        else
          m_pRecord->SetInt(old, column);  // bool, int and long: one 32-bit value
      }
    });
    m_pRecord->NotifyChange(m_pRecord, VNCF_REPLAY, nullptr, column, -1, FALSE);
  }
  m_pRecord->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoRecordValues::GetTargetClass() { return m_pRecord->GetRuntimeClass(); }
