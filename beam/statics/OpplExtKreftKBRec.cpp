/*
 * Holds the extremes of a set of force and moment values in numbered float columns and updates
 * them from one combination record at a time. Reset stores the starting extremes that
 * CResultGroups gives; TakeExtremes then compares a combination's columns with the stored ones.
 * Both work on a double array indexed by column id and put it back through StoreResultMembers,
 * which is told whether an undo list is recording.
 */
#include "beam/statics/OpplExtKreftKBRec.h"

#include "beam/statics/CombinationRowValues.h"
#include "beam/statics/OpplLKreftRec.h"
#include "beam/statics/ResultColumns.h"
#include "beam/statics/ResultGroups.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplExtKreftKBRec, COpplExtKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplExtKreftKBRec)

namespace {

// The force columns; every other value column is a moment.
bool IsForceColumn(int column) { return column == 2 || column == 7 || column == 11 || column == 16; }

}  // namespace

COpplExtKreftKBRec::COpplExtKreftKBRec() = default;
COpplExtKreftKBRec::~COpplExtKreftKBRec() = default;

void COpplExtKreftKBRec::DefineColumns(CVnDataExchange& ex) {
  COpplExtKreftRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i) {
    // The force stands second in the first two groups of five (columns 2 and 7) and first in the
    // last two (11 and 16).
    const WORD flags = IsForceColumn(i) ? 0 : 0x40;
    DeclareFloatColumn(ex, &m_values[i], i, flags, 2, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

void COpplExtKreftKBRec::Reset() {
  double columns[kValueCount + 1] = {};
  CResultGroups(kGroupWidth).ResetExtremes(columns);
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
}

BOOL COpplExtKreftKBRec::TakeExtremes(COpplKKreftRec* combination) {
  if (!combination) return FALSE;
  double columns[kValueCount + 1];
  double theirs[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  ReadResultColumns(combination, kValueCount, theirs);
  CResultGroups(kGroupWidth).TakeExtremes(columns, theirs, false);
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}
