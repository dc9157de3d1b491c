/*
 * Keeps the extreme node displacements over several combinations. Reset sets the leaders to their
 * start values, then TakeExtremes is called for each combination record and replaces the groups
 * that it exceeds.
 */
#include "beam/statics/results/KnutExtForskyKBRec.h"

#include "beam/statics/results/GroupedResultMembers.h"
#include "beam/statics/results/KnutLForskyRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutExtForskyKBRec, CKnutExtForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutExtForskyKBRec)

CKnutExtForskyKBRec::CKnutExtForskyKBRec() = default;
CKnutExtForskyKBRec::~CKnutExtForskyKBRec() = default;

// Built on the record's own members at each call, so changes made through it land in m_values.
CGroupedResultMembers CKnutExtForskyKBRec::GroupedValues() {
  return CGroupedResultMembers(this, m_values, kValueCount, kGroupWidth);
}

void CKnutExtForskyKBRec::DefineColumns(CVnDataExchange& ex) {
  CKnutExtForskyRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Zeros would not do as a start: a largest value of -3 could never replace 0.
void CKnutExtForskyKBRec::Reset() { GroupedValues().ResetExtremes(); }

BOOL CKnutExtForskyKBRec::TakeExtremes(CKnutKForskyRec* combination) {
  if (!combination) return FALSE;
  GroupedValues().TakeExtremes(combination);
  return TRUE;
}
