/*
 * Builds the column schema of a record class and uses it to find and fill values inside raw record
 * memory. Each typed Add method first has Prepare create or reuse the description under the id,
 * then sets limits, default and text on it, and lastly calls AddColumn to record the declaration.
 * Offsets in the descriptions are bytes from the start of the record, and both the defaults and
 * the address lookup rely on them. The span of fixed-size values is cached, and every declaration
 * discards the cache.
 */
#include "framework/data/VnRecordInfo.h"

#include <algorithm>

#include "framework/data/VnBoolColInfo.h"
#include "framework/data/VnByteColInfo.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnFloatColInfo.h"
#include "framework/data/VnIntColInfo.h"
#include "framework/data/VnLongColInfo.h"
#include "framework/data/VnPtrColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfoMap.h"
#include "framework/data/VnStringColInfo.h"

IMPLEMENT_DYNAMIC(CVnRecordInfo, CObject)

CVnRecordInfo::CVnRecordInfo(const CRuntimeClass* recordClass) : m_pRecordClass(recordClass) {
  // The schema enters the map before any column is declared, so a lookup at this point finds it
  // empty.
  GetRecordInfoMap().Add(this);
}

// Stores the description before AddColumn runs, which is why the typed Add methods can pass
// AddColumn a null description. The flags must be set here, since AddColumn reads the calculation
// flags for its totals. Ids are cut to 16 bits, as in FindColumn.
template <class Info>
CVnColInfo* CVnRecordInfo::Prepare(int id, int offset, WORD flags, WORD calcFlags) {
  CVnColInfo* info = FindColumn(id);
  if (!info) info = m_columns.SetAt(static_cast<WORD>(id), std::make_unique<Info>(offset)).get();
  info->m_wFlags = flags;
  info->m_wCalcFlags = calcFlags;
  return info;
}

bool CVnRecordInfo::IsFixedSize(int columnType) {
  return columnType != CVnColInfo::kString && columnType != CVnColInfo::kPointer &&
         columnType >= CVnColInfo::kByte && columnType <= CVnColInfo::kTime;
}

// Widens one range over all fixed-size columns. A 4-byte value at offset 8 and a 1-byte value at
// 20 give first 8 and end 21, so gaps, and any text or pointer members lying between, fall inside
// the range.
const CVnRecordInfo::ValueSpan& CVnRecordInfo::FindFixedValueSpan() const {
  ValueSpan span;
  for (WORD column : m_declarationOrder) {
    const CVnColInfo* col = FindColumn(column);
    if (!col || col->m_nOffset < 0 || !IsFixedSize(col->m_wType)) continue;
    const int size = static_cast<int>(
        VisitColumn(*col, [](auto kind) -> size_t { return sizeof(typename decltype(kind)::Value); }));
    if (size == 0) continue;
    // The -1 start has to be replaced rather than compared, or min would keep it for good.
    span.first = span.first < 0 ? col->m_nOffset : std::min(span.first, col->m_nOffset);
    span.end = std::max(span.end, col->m_nOffset + size);
    (col->m_wCalcFlags != 0 ? span.results : span.inputs) = true;
  }
  // The caller gets a reference to the cached member, so a later recomputation changes what it
  // sees.
  m_fixedValues = span;
  m_bFixedValuesKnown = true;
  return m_fixedValues;
}

// The description may be null only when the id is already stored, because the result is
// dereferenced right after.
CVnColInfo* CVnRecordInfo::AddColumn(int id, std::unique_ptr<CVnColInfo> info) {
  CVnColInfo* stored = FindColumn(id);
  if (!stored) stored = m_columns.SetAt(static_cast<WORD>(id), std::move(info)).get();
  m_declarationOrder.push_back(static_cast<WORD>(id));
  m_bFixedValuesKnown = false;
  // Flags are only ever added to the union; a re-declaration with fewer flags does not take any
  // out.
  m_wCalcFlagUnion |= stored->m_wCalcFlags;
  ++m_nColumnCount;
  if (stored->m_wCalcFlags != 0) ++m_nCalcColumnCount;
  // The stored type decides, not the Add method called, and a re-declared pointer column is listed
  // again.
  if (stored->m_wType == CVnColInfo::kPointer) m_pointerColumns.push_back(static_cast<WORD>(id));
  return stored;
}

void CVnRecordInfo::AddByteColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format,
                                  BYTE defaultValue, BYTE fixedMin, BYTE fixedMax, BYTE userMin,
                                  BYTE userMax) {
  CVnColInfo* info = Prepare<CVnByteColInfo>(id, offset, flags, calcFlags);
  info->SetByteFixedMin(fixedMin);
  info->SetByteFixedMax(fixedMax);
  info->SetByteUserMin(userMin);
  info->SetByteUserMax(userMax);
  info->SetByteDefault(defaultValue);
  info->m_strText = format ? format : CVnByteColInfo::kDefaultFormat;
  AddColumn(id, nullptr);
}

void CVnRecordInfo::AddBoolColumn(int id, int offset, WORD flags, WORD calcFlags, BOOL defaultValue) {
  CVnColInfo* info = Prepare<CVnBoolColInfo>(id, offset, flags, calcFlags);
  info->SetBoolDefault(defaultValue);
  // Drops any text left from an earlier declaration of the id.
  info->m_strText.clear();
  AddColumn(id, nullptr);
}

void CVnRecordInfo::AddIntColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format,
                                 int defaultValue, int fixedMin, int fixedMax, int userMin, int userMax) {
  CVnColInfo* info = Prepare<CVnIntColInfo>(id, offset, flags, calcFlags);
  info->SetIntFixedMin(fixedMin);
  info->SetIntFixedMax(fixedMax);
  info->SetIntUserMin(userMin);
  info->SetIntUserMax(userMax);
  info->SetIntDefault(defaultValue);
  info->m_strText = format ? format : CVnIntColInfo::kDefaultFormat;
  AddColumn(id, nullptr);
}

void CVnRecordInfo::AddLongColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format,
                                  LONG defaultValue, LONG fixedMin, LONG fixedMax, LONG userMin,
                                  LONG userMax) {
  CVnColInfo* info = Prepare<CVnLongColInfo>(id, offset, flags, calcFlags);
  info->SetLongFixedMin(fixedMin);
  info->SetLongFixedMax(fixedMax);
  info->SetLongUserMin(userMin);
  info->SetLongUserMax(userMax);
  info->SetLongDefault(defaultValue);
  info->m_strText = format ? format : CVnLongColInfo::kDefaultFormat;
  AddColumn(id, nullptr);
}

void CVnRecordInfo::AddFloatColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format,
                                   float defaultValue, float fixedMin, float fixedMax, float userMin,
                                   float userMax) {
  CVnColInfo* info = Prepare<CVnFloatColInfo>(id, offset, flags, calcFlags);
  info->SetFloatFixedMin(fixedMin);
  info->SetFloatFixedMax(fixedMax);
  info->SetFloatUserMin(userMin);
  info->SetFloatUserMax(userMax);
  info->SetFloatDefault(defaultValue);
  info->m_strText = format ? format : CVnFloatColInfo::kDefaultFormat;
  AddColumn(id, nullptr);
}

void CVnRecordInfo::AddStringColumn(int id, int offset, WORD flags, WORD calcFlags, const char* defaultText) {
  CVnColInfo* info = Prepare<CVnStringColInfo>(id, offset, flags, calcFlags);
  if (defaultText) info->SetDefaultString(defaultText);
  AddColumn(id, nullptr);
}

void CVnRecordInfo::AddPointerColumn(int id, int offset, WORD flags) {
  // With calculation flags of 0, a pointer column adds nothing to the union or the calculated
  // count.
  Prepare<CVnPtrColInfo>(id, offset, flags, 0);
  AddColumn(id, nullptr);
}

// Walks the map rather than the declaration order, so a re-declared column is written once. The
// record must not be null and must have the layout the offsets were taken from.
void CVnRecordInfo::ApplyDefaults(CVnRecord* record) const {
  for (const auto& [id, info] : m_columns)
    ApplyColumnDefault(*info, reinterpret_cast<BYTE*>(record) + info->m_nOffset);
}

// The value address must point to storage of the column's own type, as the visitor assigns through
// it directly.
void CVnRecordInfo::ApplyColumnDefault(const CVnColInfo& info, void* value) {
  VisitColumn(info, [&info, value](auto kind) {
    using Kind = decltype(kind);
    // Pointer columns keep their target.
    if constexpr (Kind::kType != CVnColInfo::kPointer) Kind::At(value) = Kind::DefaultOf(info);
  });
}

std::string CVnRecordInfo::GetLimitsSection() const {
  return std::string("Grenser:") + (m_pRecordClass ? m_pRecordClass->m_lpszClassName : "");
}

// Id 12 gives "Felt12". Loading and saving both build the key here, so a change would leave stored
// limits unfound.
std::string CVnRecordInfo::GetLimitsKey(int id) { return "Felt" + std::to_string(id); }

int GetColumnOffset(const CVnRecordInfo* info, int column) {
  const CVnColInfo* col = info ? info->FindColumn(column) : nullptr;
  return col ? col->m_nOffset : -1;
}

void* GetColumnAddress(CVnRecord* record, const CVnRecordInfo* info, int column) {
  const int offset = GetColumnOffset(info, column);
  // The offset is tested as well as the record, since -1 would otherwise give an address just
  // before the record; offset 0 is valid.
  return record && offset >= 0 ? reinterpret_cast<BYTE*>(record) + offset : nullptr;
}
