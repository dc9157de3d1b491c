/*
 * Keeps the extremes of a node's results in float members that are loaded into doubles, worked on
 * in groups and stored back. Reset starts a new round, and each TakeExtremes call then merges one
 * more combination into what the earlier calls left.
 */
#include "beam/statics/KnutExtForskyKBRec.h"

#include "beam/statics/CombinationRowValues.h"
#include "beam/statics/KnutLForskyRec.h"
#include "beam/statics/ResultColumns.h"
#include "beam/statics/ResultGroups.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutExtForskyKBRec, CKnutExtForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutExtForskyKBRec)

CKnutExtForskyKBRec::CKnutExtForskyKBRec() = default;
CKnutExtForskyKBRec::~CKnutExtForskyKBRec() = default;

void CKnutExtForskyKBRec::DefineColumns(CVnDataExchange& ex) {
  CKnutExtForskyRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CKnutExtForskyKBRec::Reset() {
  // Columns count from 1, so the array has one element more than there are values and element 0
  // stays unused.
  double columns[kValueCount + 1] = {};
  CResultGroups(kGroupWidth).ResetExtremes(columns);
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
}

// A null combination gives FALSE before anything is loaded, so the extremes gathered so far stay
// as they are.
BOOL CKnutExtForskyKBRec::TakeExtremes(CKnutKForskyRec* combination) {
  if (!combination) return FALSE;
  double columns[kValueCount + 1];
  double theirs[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  ReadResultColumns(combination, kValueCount, theirs);
  CResultGroups(kGroupWidth).TakeExtremes(columns, theirs, false);
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}
