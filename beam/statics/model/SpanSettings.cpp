/*
 * Takes a copy of what was set for one span and gives it to another. The constructor asks the span
 * for its setting records and reads every column that IsSetting accepts; GiveTo collects the
 * target's records, pairs them by role and key and edits only the values that differ. Since the
 * set holds values, the source span may be gone by the time GiveTo runs.
 */
#include "beam/statics/model/SpanSettings.h"

#include <bit>
#include <cstdint>

#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfo.h"

namespace {

// The same number, bit for bit (a NaN is the NaN it was).
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
// Compared with ==, a NaN would differ from itself and be edited every time, and -0.0 would pass
// for 0.0.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

// The length is not part of the set; it is kept so that GiveTo can tell whether the target has
// another one. Without a span m_bSpan stays false and GiveTo does nothing.
CSpanSettings::CSpanSettings(CStavVnElem* span) {
  if (!span) return;
  m_bSpan = true;
  m_fLength = span->GetFloat(CStavVnElem::kColLength);
  std::vector<CStavVnElem::SettingRecord> holders;
  span->CollectSettingRecords(holders);
  for (const CStavVnElem::SettingRecord& holder : holders) {
    CVnRecordInfo* info = holder.record ? holder.record->EnsureRecordInfo() : nullptr;
    if (!info) continue;
    Kept kept;
    kept.role = holder.role;
    // The key is only compared with the keys of the target's records and never followed, so the
    // set does not own it.
    kept.key = holder.key;
    for (WORD column : info->GetDeclarationOrder()) {
      // A column declared again is one column.
      bool seen = false;
      for (const Value& value : kept.values) seen = seen || value.column == column;
      if (seen || !IsSetting(holder.record, column)) continue;
      kept.values.push_back(Read(holder.record, column, holder.record->GetColumnType(column)));
    }
    m_records.push_back(std::move(kept));
  }
}

CSpanSettings::~CSpanSettings() = default;

// A new column is a setting unless one of these tests excludes it, so anything computed must carry
// its result or calculation flags. An unknown column is no setting.
bool CSpanSettings::IsSetting(CVnRecord* record, int column) {
  const CVnColInfo* info = record ? record->GetColInfo(column) : nullptr;
  if (!info) return false;
  if (info->GetType() == CVnColInfo::kPointer) return false;
  if (info->GetFlags() & (CVnColInfo::kResult | CVnColInfo::kTypeColumn)) return false;
  if (info->GetCalcFlags() != 0) return false;
  auto* span = dynamic_cast<CStavVnElem*>(record);
  // Place columns are recognised by number, which means something only on a span; the same number
  // on another record is an ordinary column.
  return !span || !CStavVnElem::IsPlaceColumn(column);
}

// Fills just the member that belongs to the type, and Give has to read the same one. An unknown
// type leaves the value at its defaults, and Give ignores it.
CSpanSettings::Value CSpanSettings::Read(CVnRecord* record, int column, int type) {
  Value value;
  value.column = column;
  value.type = type;
  switch (type) {
    case CVnColInfo::kByte:
      value.integer = record->GetByte(column);
      break;
    case CVnColInfo::kBool:
    case CVnColInfo::kInt:
    case CVnColInfo::kLong:
      value.integer = record->GetInt(column);
      break;
    case CVnColInfo::kFloat:
      value.single = record->GetFloat(column);
      break;
    case CVnColInfo::kDouble:
      value.number = record->GetDouble(column);
      break;
    case CVnColInfo::kString:
      value.text = record->GetString(column);
      break;
    case CVnColInfo::kTime:
      value.time = record->GetTime(column);
      break;
    default:
      break;
  }
  return value;
}

// Equal values return early, so that no edit, and no undo step, arises from a value the record
// already holds. A column whose type differs on this record is skipped, since the value would sit
// in the wrong member.
bool CSpanSettings::Give(CVnRecord* record, const Value& value) {
  if (record->GetColumnType(value.column) != value.type) return false;
  const int column = value.column;
  switch (value.type) {
    case CVnColInfo::kByte:
      if (record->GetByte(column) == static_cast<BYTE>(value.integer)) return false;
      return record->EditByte(static_cast<BYTE>(value.integer), 0, nullptr, column);
    case CVnColInfo::kBool:
    case CVnColInfo::kInt:
      if (record->GetInt(column) == static_cast<int>(value.integer)) return false;
      return record->EditIntOrBool(static_cast<int>(value.integer), 0, nullptr, column);
    case CVnColInfo::kLong:
      if (record->GetInt(column) == static_cast<int>(value.integer)) return false;
      return record->EditLong(static_cast<LONG>(value.integer), 0, nullptr, column);
    case CVnColInfo::kFloat:
      if (SameBits(record->GetFloat(column), value.single)) return false;
      return record->EditFloat(value.single, 0, nullptr, column);
    case CVnColInfo::kDouble:
      if (SameBits(record->GetDouble(column), value.number)) return false;
      return record->EditDouble(value.number, 0, nullptr, column);
    case CVnColInfo::kString:
      if (record->GetString(column) == value.text) return false;
      return record->EditString(value.text, 0, nullptr, column);
    case CVnColInfo::kTime:
      if (record->GetTime(column) == value.time) return false;
      return record->EditTime(value.time, 0, nullptr, column);
    default:
      return false;
  }
}

// A kept record without a counterpart of the same role and key is passed over. After values from a
// span of 6000 are given to one of 4000, the derived inputs are made to follow; between two spans
// of 6000 they stay as copied.
void CSpanSettings::GiveTo(CStavVnElem* span, const Except& except) const {
  if (!span || !m_bSpan) return;
  std::vector<CStavVnElem::SettingRecord> holders;
  span->CollectSettingRecords(holders);
  for (const Kept& kept : m_records) {
    CVnRecord* record = nullptr;
    for (const CStavVnElem::SettingRecord& holder : holders) {
      if (holder.role == kept.role && holder.key == kept.key) {
        record = holder.record;
        break;
      }
    }
    if (!record) continue;
    for (const Value& value : kept.values) {
      // The exception is asked about the target's record, not the one the value came from.
      if (except && except(record, value.column)) continue;
      Give(record, value);
    }
  }
  // The derived inputs were taken as they stood at the other span's length.
  if (!SameBits(span->GetFloat(CStavVnElem::kColLength), m_fLength)) span->FollowSpanLength();
}

// The temporary set lives until GiveTo returns, so all values are read before the first edit of
// the target.
void CSpanSettings::Copy(CStavVnElem* from, CStavVnElem* to) {
  if (!from || !to || from == to) return;
  CSpanSettings(from).GiveTo(to);
}
