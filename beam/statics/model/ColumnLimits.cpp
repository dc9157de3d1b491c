/*
 * Checks a number against its column's active limits and, in Accept, shows the user the allowed
 * range when it falls outside.
 */
#include "beam/statics/model/ColumnLimits.h"

#include <string>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

BOOL CColumnLimits::IsWithin(CVnRecord* record, int column, float value) {
  const CVnColInfo* info = record ? record->GetColInfo(column) : nullptr;
  // A missing record, an unknown column or one that is not a float has no limits to break, so any
  // value passes.
  if (!info || info->GetType() != CVnColInfo::kFloat) return TRUE;
  return info->IsFloatValid(value);
}

BOOL CColumnLimits::Accept(CVnRecord* record, int column, float value) {
  if (IsWithin(record, column, value)) return TRUE;
  // No null check is needed here, because IsWithin returns FALSE only when both the record and its
  // column information exist.
  const CVnColInfo* info = record->GetColInfo(column);
  const std::string format = record->GetColumnFormat(column);
  std::string low;
  std::string high;
  CVnCountrySettings::Instance().FormatFloat(info->GetFloatMin(), low, format);
  CVnCountrySettings::Instance().FormatFloat(info->GetFloatMax(), high, format);
  MessageBox(FormatPlacesString(FrameworkStrings::kLimitsAre, {low, high}), MB_OK | MB_ICONERROR);
  return FALSE;
}
