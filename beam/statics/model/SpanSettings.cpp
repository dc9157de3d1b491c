#include "beam/statics/model/SpanSettings.h"

#include <bit>
#include <cstdint>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"

namespace {

// The same float, bit for bit (a NaN is the NaN it was).
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

void CKeptColumns::Take(CVnRecord* record, std::initializer_list<int> columns) {
  if (!record) return;
  for (int column : columns) {
    const int type = record->GetColumnType(column);
    if (type == CVnColInfo::kFloat)
      m_values.push_back({column, type, 0, record->GetFloat(column)});
    else if (type == CVnColInfo::kBool || type == CVnColInfo::kInt)
      m_values.push_back({column, type, record->GetInt(column), 0.0f});
  }
}

bool CKeptColumns::FindFloat(int column, float& value) const {
  for (const Value& kept : m_values) {
    if (kept.column == column && kept.type == CVnColInfo::kFloat) {
      value = kept.single;
      return true;
    }
  }
  return false;
}

void CKeptColumns::GiveTo(CVnRecord* record, std::initializer_list<int> only) const {
  if (!record) return;
  for (const Value& kept : m_values) {
    if (only.size() > 0) {
      bool named = false;
      for (int column : only) named = named || column == kept.column;
      if (!named) continue;
    }
    if (record->GetColumnType(kept.column) != kept.type) continue;
    if (kept.type == CVnColInfo::kFloat) {
      if (!SameBits(record->GetFloat(kept.column), kept.single))
        record->EditFloat(kept.single, 0, nullptr, kept.column);
    } else if (record->GetInt(kept.column) != kept.integer) {
      record->EditIntOrBool(kept.integer, 0, nullptr, kept.column);
    }
  }
}
