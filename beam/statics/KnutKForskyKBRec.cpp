/*
 * Accumulates a node's results for one load combination. Each operation loads the float members
 * into doubles, adds another combination or a load case to them and stores them back, so the
 * result depends on every call since the last Reset. The additions differ in how they choose the
 * factor and the groups that receive the values.
 */
#include "beam/statics/KnutKForskyKBRec.h"

#include "beam/statics/CombinationRowValues.h"
#include "beam/statics/KnutLForskyRec.h"
#include "beam/statics/ResultColumns.h"
#include "beam/statics/ResultGroups.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutKForskyKBRec, CKnutKForskyRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutKForskyKBRec)

CKnutKForskyKBRec::CKnutKForskyKBRec() = default;
CKnutKForskyKBRec::~CKnutKForskyKBRec() = default;

void CKnutKForskyKBRec::DefineColumns(CVnDataExchange& ex) {
  CKnutKForskyRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CKnutKForskyKBRec::Reset() {
  const double zero[kValueCount + 1] = {};
  StoreResultMembers(this, m_values, kValueCount, zero, GetRecordingUndoList() != nullptr);
}

// Adds column by column without regard to groups: a column of 10 with a source value of 4 and a
// factor of 1.5 becomes 16.
BOOL CKnutKForskyKBRec::AddCombinationResults(CKnutKForskyRec* other, double factor) {
  if (!other) return FALSE;
  double columns[kValueCount + 1];
  double theirs[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  ReadResultColumns(other, kValueCount, theirs);
  for (int i = 1; i <= kValueCount; ++i) columns[i] += factor * theirs[i];
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}

// Mode 0 adds the scaled load case values to every group, mode 1 leaves it to AddWhereExtreme
// which groups take them. Another mode or a null load case gives FALSE with the members unchanged.
BOOL CKnutKForskyKBRec::AddLoadCaseResults(CKnutLForskyRec* loadCase, int mode, double factor) {
  if (!loadCase || (mode != 0 && mode != 1)) return FALSE;
  const double values[kGroupWidth] = {loadCase->GetFloat(1) * factor, loadCase->GetFloat(2) * factor};
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  const CResultGroups groups(kGroupWidth);
  if (mode == 0)
    groups.AddEverywhere(columns, values);
  else
    groups.AddWhereExtreme(columns, values);
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}

BOOL CKnutKForskyKBRec::CombineWorkingCombination(CKnutKForskyRec* other, CVnRecord* row) {
  if (!other) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  // Criterion 2 takes the working combination with factor 1.0 on both sides, whatever maximum and
  // minimum factors the row gives.
  const bool asIs = factors.criterion == 2;
  double columns[kValueCount + 1];
  double theirs[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  ReadResultColumns(other, kValueCount, theirs);
  CResultGroups(kGroupWidth)
      .AddWorkingGroups(columns, theirs, asIs ? 1.0 : factors.MaxFactor(), asIs ? 1.0 : factors.MinFactor());
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}

BOOL CKnutKForskyKBRec::CombineLoadCase(CKnutLForskyRec* loadCase, CVnRecord* row) {
  if (!loadCase) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  // The values stay unscaled here, unlike in AddLoadCaseResults, because AddByRow receives both
  // factors of the row and applies them itself.
  const double values[kGroupWidth] = {loadCase->GetFloat(1), loadCase->GetFloat(2)};
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  CResultGroups(kGroupWidth).AddByRow(columns, values, factors.MaxFactor(), factors.MinFactor());
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}
