/*
 * Builds the support forces of a combination from load cases or from other combination records,
 * through grouped arithmetic over the member array. Load-case values first pass through
 * LoadCaseValues, which scales, converts and orders them; those of another combination record are
 * already in kN and kNm and in group order. The operations add to what the record holds, so a
 * record used again has to be reset first.
 */
#include "beam/statics/results/OpplKKreftKBRec.h"

#include "beam/statics/results/GroupedResultMembers.h"
#include "beam/statics/results/OpplLKreftKBRec.h"
#include "beam/statics/results/OpplLKreftRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplKKreftKBRec, COpplKKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplKKreftKBRec)

namespace {

// The force columns; every other value column is a moment.
bool IsForceColumn(int column) { return column == 2 || column == 7 || column == 11 || column == 16; }

}  // namespace

COpplKKreftKBRec::COpplKKreftKBRec() = default;
COpplKKreftKBRec::~COpplKKreftKBRec() = default;

CGroupedResultMembers COpplKKreftKBRec::GroupedValues() {
  return CGroupedResultMembers(this, m_values, kValueCount, kGroupWidth);
}

void COpplKKreftKBRec::DefineColumns(CVnDataExchange& ex) {
  COpplKKreftRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i) {
    // N is the second column of groups A and B (2 and 7) but leads C and D (11 and 16); the other
    // sixteen columns are moments.
    const WORD flags = IsForceColumn(i) ? 0 : CVnColInfo::kNegated;
    DeclareFloatColumn(ex, &m_values[i], i, flags, 2, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

void COpplKKreftKBRec::Reset() { GroupedValues().Reset(); }

BOOL COpplKKreftKBRec::AddCombinationResults(COpplKKreftRec* other, double factor) {
  if (!other) return FALSE;
  GroupedValues().AddScaled(other, factor);
  return TRUE;
}

namespace {

// The load case's values in kN and kNm: M, N, Ms, MU, MO.
void LoadCaseValues(COpplLKreftRec* loadCase, double factor, double* values) {
  // Moment and force must come first, because they lead the two pairs of groups. With a factor of
  // 1.2, a moment of 250,000,000 N mm becomes 300 kNm and a force of 50,000 N becomes 60 kN.
  values[0] = loadCase->GetFloat(COpplLKreftKBRec::kColMoment) * factor / 1.0e6;
  values[1] = loadCase->GetFloat(COpplLKreftKBRec::kColForce) * factor / 1000.0;
  values[2] = loadCase->GetFloat(COpplLKreftKBRec::kColSpringPart) * factor / 1.0e6;
  values[3] = loadCase->GetFloat(COpplLKreftKBRec::kColBelowPart) * factor / 1.0e6;
  values[4] = loadCase->GetFloat(COpplLKreftKBRec::kColAbovePart) * factor / 1.0e6;
}

}  // namespace

BOOL COpplKKreftKBRec::AddLoadCaseResults(COpplLKreftRec* loadCase, int mode, double factor) {
  if (!loadCase) return FALSE;
  double values[kGroupWidth];
  LoadCaseValues(loadCase, factor, values);
  // In mode 1, for example, M = -30 and N = 80 enter only groups B and C, all five values each
  // time.
  return GroupedValues().AddLoadCase(values, mode);
}

BOOL COpplKKreftKBRec::CombineWorkingCombination(COpplKKreftRec* other, CVnRecord* row) {
  if (!other) return FALSE;
  GroupedValues().AddWorkingCombination(other, row);
  return TRUE;
}

BOOL COpplKKreftKBRec::CombineLoadCase(COpplLKreftRec* loadCase, CVnRecord* row) {
  if (!loadCase) return FALSE;
  double values[kGroupWidth];
  // The factor is 1.0 because the row brings its own factors; another one here would be multiplied
  // into them.
  LoadCaseValues(loadCase, 1.0, values);
  GroupedValues().AddLoadCaseByRow(values, row);
  return TRUE;
}
