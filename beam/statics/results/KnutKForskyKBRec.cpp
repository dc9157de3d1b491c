/*
 * Builds the displacements of a node for one combination, either from load cases or from other
 * combination records. After Reset to zero, each call checks its source for null, puts the values
 * in group order and leaves the arithmetic to CGroupedResultMembers. The results add up, so a
 * second run without Reset would count everything twice.
 */
#include "beam/statics/results/KnutKForskyKBRec.h"

#include "beam/statics/results/GroupedResultMembers.h"
#include "beam/statics/results/KnutLForskyKBRec.h"
#include "beam/statics/results/KnutLForskyRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutKForskyKBRec, CKnutKForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutKForskyKBRec)

CKnutKForskyKBRec::CKnutKForskyKBRec() = default;
CKnutKForskyKBRec::~CKnutKForskyKBRec() = default;

CGroupedResultMembers CKnutKForskyKBRec::GroupedValues() {
  return CGroupedResultMembers(this, m_values, kValueCount, kGroupWidth);
}

void CKnutKForskyKBRec::DefineColumns(CVnDataExchange& ex) {
  CKnutKForskyRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

// Zeros, not extreme start values, because the load cases are summed into the groups.
void CKnutKForskyKBRec::Reset() { GroupedValues().Reset(); }

BOOL CKnutKForskyKBRec::AddCombinationResults(CKnutKForskyRec* other, double factor) {
  if (!other) return FALSE;
  GroupedValues().AddScaled(other, factor);
  return TRUE;
}

BOOL CKnutKForskyKBRec::AddLoadCaseResults(CKnutLForskyRec* loadCase, int mode, double factor) {
  if (!loadCase) return FALSE;
  // Value 1 comes first, as in groups A and B. With factor 1.5, values 2 and 4 become 3 and 6;
  // mode 0 then adds 3 and 6 to columns 1 and 2, but 6 and 3 to columns 5 and 6.
  const double values[kGroupWidth] = {loadCase->GetFloat(CKnutLForskyKBRec::kColRotation) * factor,
                                      loadCase->GetFloat(CKnutLForskyKBRec::kColValue2) * factor};
  // FALSE here means a mode other than 0 or 1.
  return GroupedValues().AddLoadCase(values, mode);
}

BOOL CKnutKForskyKBRec::CombineWorkingCombination(CKnutKForskyRec* other, CVnRecord* row) {
  if (!other) return FALSE;
  // The row supplies the factors; the other record's groups are passed on unscaled.
  GroupedValues().AddWorkingCombination(other, row);
  return TRUE;
}

BOOL CKnutKForskyKBRec::CombineLoadCase(CKnutLForskyRec* loadCase, CVnRecord* row) {
  if (!loadCase) return FALSE;
  // Not scaled here, unlike in AddLoadCaseResults: the row's largest or smallest factor is applied
  // later, for each group by its leading value.
  const double values[kGroupWidth] = {loadCase->GetFloat(CKnutLForskyKBRec::kColRotation),
                                      loadCase->GetFloat(CKnutLForskyKBRec::kColValue2)};
  GroupedValues().AddLoadCaseByRow(values, row);
  return TRUE;
}
