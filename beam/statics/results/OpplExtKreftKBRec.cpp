/*
 * Keeps twenty values in four groups of five and leaves their arithmetic to CGroupedResultMembers,
 * which is built over the member array for each call. Reset has to come before the first
 * TakeExtremes: the members start at 0, and a leader of 0 in group A would keep out a combination
 * whose largest moment is -5.
 */
#include "beam/statics/results/OpplExtKreftKBRec.h"

#include "beam/statics/results/GroupedResultMembers.h"
#include "beam/statics/results/OpplLKreftRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplExtKreftKBRec, COpplExtKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplExtKreftKBRec)

namespace {

// The force columns; every other value column is a moment.
bool IsForceColumn(int column) { return column == 2 || column == 7 || column == 11 || column == 16; }

}  // namespace

COpplExtKreftKBRec::COpplExtKreftKBRec() = default;
COpplExtKreftKBRec::~COpplExtKreftKBRec() = default;

CGroupedResultMembers COpplExtKreftKBRec::GroupedValues() {
  return CGroupedResultMembers(this, m_values, kValueCount, kGroupWidth);
}

void COpplExtKreftKBRec::DefineColumns(CVnDataExchange& ex) {
  COpplExtKreftRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i) {
    const WORD flags = IsForceColumn(i) ? 0 : CVnColInfo::kNegated;
    DeclareFloatColumn(ex, &m_values[i], i, flags, 2, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

void COpplExtKreftKBRec::Reset() { GroupedValues().ResetExtremes(); }

BOOL COpplExtKreftKBRec::TakeExtremes(COpplKKreftRec* combination) {
  if (!combination) return FALSE;
  GroupedValues().TakeExtremes(combination);
  // TRUE means that a combination was given, not that one of its groups was taken.
  return TRUE;
}
