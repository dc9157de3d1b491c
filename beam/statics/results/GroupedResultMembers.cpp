/*
 * Applies the group arithmetic of CResultGroups to the float members of a result record. Each
 * operation fills a local array in double precision, changes it there and hands it back through
 * Store, which needs the record as well as the members. The object itself holds no values, only
 * pointers and sizes, so it can be made anew for each call.
 */
#include "beam/statics/results/GroupedResultMembers.h"

#include <cassert>

#include "beam/statics/combinations/CombinationRowValues.h"
#include "beam/statics/results/ResultColumns.h"
#include "beam/statics/results/ResultGroups.h"
#include "framework/data/VnRecord.h"

namespace {

using Columns = double[CResultGroups::kMaxColumns + 1];

}  // namespace

// Keeps the pointers without owning them, so the object must not outlive the record or its member
// array.
CGroupedResultMembers::CGroupedResultMembers(CVnRecord* record, float* members, int count, int width)
    : m_pRecord(record), m_pMembers(members), m_nCount(count), m_nWidth(width) {
  // The local arrays have kMaxColumns + 1 slots, as the values start at index 1; a larger count
  // would run past their end.
  assert(count <= CResultGroups::kMaxColumns);
}

void CGroupedResultMembers::Load(double* columns) const { LoadResultMembers(m_pMembers, m_nCount, columns); }

void CGroupedResultMembers::Store(const double* columns) {
  StoreResultMembers(m_pRecord, m_pMembers, m_nCount, columns);
}

void CGroupedResultMembers::Reset() {
  const Columns zero = {};
  Store(zero);
}

void CGroupedResultMembers::ResetExtremes() {
  Columns columns = {};
  // Only the leaders get start values here; the zeros set above remain for the values that
  // accompany them.
  CResultGroups(m_nWidth).ResetExtremes(columns);
  Store(columns);
}

void CGroupedResultMembers::AddScaled(CVnRecord* other, double factor) {
  Columns columns;
  Columns theirs;
  Load(columns);
  ReadResultColumns(other, m_nCount, theirs);
  // Slot 0 takes no part, since the values are columns 1 to count. With factor 1.5, a value of 10
  // and another of 4 give 16.
  for (int i = 1; i <= m_nCount; ++i) columns[i] += factor * theirs[i];
  Store(columns);
}

bool CGroupedResultMembers::AddLoadCase(const double* values, int mode) {
  // An unknown mode is refused before anything is loaded, so the members stay as they were.
  if (mode != 0 && mode != 1) return false;
  Columns columns;
  Load(columns);
  const CResultGroups groups(m_nWidth);
  if (mode == 0)
    groups.AddEverywhere(columns, values);
  else
    groups.AddWhereExtreme(columns, values);
  Store(columns);
  return true;
}

void CGroupedResultMembers::AddWorkingCombination(CVnRecord* other, CVnRecord* row) {
  AddWorkingCombination(other, CCombinationRowValues::FromRow(row));
}

void CGroupedResultMembers::AddWorkingCombination(CVnRecord* other, const CCombinationRowValues& factors) {
  // For criterion 2 the other record's values go in unscaled, whatever factors the row holds.
  const bool asIs = factors.criterion == 2;
  Columns columns;
  Columns theirs;
  Load(columns);
  ReadResultColumns(other, m_nCount, theirs);
  CResultGroups(m_nWidth).AddWorkingGroups(columns, theirs, asIs ? 1.0 : factors.MaxFactor(),
                                           asIs ? 1.0 : factors.MinFactor());
  Store(columns);
}

void CGroupedResultMembers::AddLoadCaseByRow(const double* values, CVnRecord* row) {
  AddLoadCaseByRow(values, CCombinationRowValues::FromRow(row));
}

void CGroupedResultMembers::AddLoadCaseByRow(const double* values, const CCombinationRowValues& factors) {
  Columns columns;
  Load(columns);
  // Both factors are passed on, because the sign of a group's leading value decides between them.
  // Criterion 2 has no special case here.
  CResultGroups(m_nWidth).AddByRow(columns, values, factors.MaxFactor(), factors.MinFactor());
  Store(columns);
}

void CGroupedResultMembers::TakeExtremes(CVnRecord* combination) {
  Columns columns;
  Columns theirs;
  Load(columns);
  ReadResultColumns(combination, m_nCount, theirs);
  // Groups are taken whole, so the accompanying values still belong to the same combination as
  // their leader.
  CResultGroups(m_nWidth).TakeExtremes(columns, theirs, false);
  Store(columns);
}
