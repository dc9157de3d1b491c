/*
 * Holds one combination's force and moment columns and adds to them from load case records, which
 * are in N mm and N, or from other combination records, which need no conversion. The adding
 * methods share one path: load the members into doubles indexed by column id, change them by a
 * plain sum or through CResultGroups, and store them back. Null input returns FALSE before
 * anything is stored. Reset has to come before a new combination is formed, since the other
 * methods add to what is there.
 */
#include "beam/statics/OpplKKreftKBRec.h"

#include "beam/statics/CombinationRowValues.h"
#include "beam/statics/OpplLKreftRec.h"
#include "beam/statics/ResultColumns.h"
#include "beam/statics/ResultGroups.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplKKreftKBRec, COpplKKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplKKreftKBRec)

namespace {

// The force columns; every other value column is a moment.
bool IsForceColumn(int column) { return column == 2 || column == 7 || column == 11 || column == 16; }

}  // namespace

COpplKKreftKBRec::COpplKKreftKBRec() = default;
COpplKKreftKBRec::~COpplKKreftKBRec() = default;

void COpplKKreftKBRec::DefineColumns(CVnDataExchange& ex) {
  COpplKKreftRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i) {
    // Groups of five columns: the force is second in the first two groups and first in the last
    // two, hence 2, 7, 11 and 16.
    const WORD flags = IsForceColumn(i) ? 0 : 0x40;
    DeclareFloatColumn(ex, &m_values[i], i, flags, 2, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

void COpplKKreftKBRec::Reset() {
  const double zero[kValueCount + 1] = {};
  StoreResultMembers(this, m_values, kValueCount, zero, GetRecordingUndoList() != nullptr);
}

BOOL COpplKKreftKBRec::AddCombinationResults(COpplKKreftRec* other, double factor) {
  if (!other) return FALSE;
  double columns[kValueCount + 1];
  double theirs[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  ReadResultColumns(other, kValueCount, theirs);
  // A plain sum per column, with no choice between groups: with factor 1.5, a stored 10 and a 4
  // from the other record give 16.
  for (int i = 1; i <= kValueCount; ++i) columns[i] += factor * theirs[i];
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}

namespace {

// The load case's values in kN and kNm: M, N, Ms, MU, MO.
void LoadCaseValues(COpplLKreftRec* loadCase, double factor, double* values) {
  // With factor 1.2 a moment of 2.5e8 N mm becomes 300 kNm, and a force of 4.0e4 N becomes 48 kN.
  values[0] = loadCase->GetFloat(1) * factor / 1.0e6;
  values[1] = loadCase->GetFloat(2) * factor / 1000.0;
  values[2] = loadCase->GetFloat(3) * factor / 1.0e6;
  values[3] = loadCase->GetFloat(4) * factor / 1.0e6;
  values[4] = loadCase->GetFloat(5) * factor / 1.0e6;
}

}  // namespace

BOOL COpplKKreftKBRec::AddLoadCaseResults(COpplLKreftRec* loadCase, int mode, double factor) {
  if (!loadCase || (mode != 0 && mode != 1)) return FALSE;
  double values[kGroupWidth];
  LoadCaseValues(loadCase, factor, values);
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

BOOL COpplKKreftKBRec::CombineWorkingCombination(COpplKKreftRec* other, CVnRecord* row) {
  if (!other) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  // Criterion 2 takes the other record's groups at 1.0 instead of the row's largest and smallest
  // factors.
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

BOOL COpplKKreftKBRec::CombineLoadCase(COpplLKreftRec* loadCase, CVnRecord* row) {
  if (!loadCase) return FALSE;
  const CCombinationRowValues factors = CCombinationRowValues::FromRow(row);
  double values[kGroupWidth];
  // The factor is 1.0 because AddByRow applies the row's factors; passing one here as well would
  // count it twice.
  LoadCaseValues(loadCase, 1.0, values);
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  CResultGroups(kGroupWidth).AddByRow(columns, values, factors.MaxFactor(), factors.MinFactor());
  StoreResultMembers(this, m_values, kValueCount, columns, GetRecordingUndoList() != nullptr);
  return TRUE;
}
