/*
 * Supplies the combination reference and neutral operations for support-force records that
 * calculate nothing themselves. The reference is declared as column 0 and resolved through the
 * root's combination list, while other columns fall to CVnRecord.
 */
#include "beam/statics/results/OpplKKreftRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/results/OpplLKreftRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplKKreftRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplKKreftRec)

COpplKKreftRec::COpplKKreftRec() = default;
COpplKKreftRec::~COpplKKreftRec() = default;

void COpplKKreftRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

CVnRecord* COpplKKreftRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void COpplKKreftRec::Reset() {}
// This and the next three answer TRUE although they add nothing, even for a null argument, whereas
// the continuous-beam record answers FALSE there.
BOOL COpplKKreftRec::AddCombinationResults(COpplKKreftRec*, double) { return TRUE; }
BOOL COpplKKreftRec::AddLoadCaseResults(COpplLKreftRec*, int, double) { return TRUE; }
BOOL COpplKKreftRec::CombineWorkingCombination(COpplKKreftRec*, CVnRecord*) { return TRUE; }
BOOL COpplKKreftRec::CombineLoadCase(COpplLKreftRec*, CVnRecord*) { return TRUE; }
