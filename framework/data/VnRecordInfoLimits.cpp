// The user's own limits and defaults of a record class, kept in the per-user
// settings: section "Grenser:" + class name, key "Felt" + column id.
#include "framework/data/VnRecordInfo.h"
#include "framework/data/settings/AppUserFile.h"

namespace {

// The longest limits text read.
constexpr int kLimitsTextSize = 100;

BOOL HasLimitsText(const CVnColInfo* info) {
  return info && info->m_wType != CVnColInfo::kPointer && info->m_wType != CVnColInfo::kBool;
}

}  // namespace

void CVnRecordInfo::LoadColumnLimits() {
  CAppUserFile store;
  const std::string section = GetLimitsSection();
  for (WORD id : m_declarationOrder) {
    CVnColInfo* info = FindColumn(id);
    if (!info || info->m_wType == CVnColInfo::kPointer) continue;
    std::string text;
    store.ReadStringBuffer(section, GetLimitsKey(id), "", text, kLimitsTextSize);
    info->ParseLimits(text);
  }
}

void CVnRecordInfo::SaveColumnLimits(int id) {
  const CVnColInfo* info = FindColumn(id);
  if (!HasLimitsText(info)) return;
  std::string text;
  info->FormatLimits(text);
  CAppUserFile store;
  store.WriteString(GetLimitsSection(), GetLimitsKey(id), text);
}
