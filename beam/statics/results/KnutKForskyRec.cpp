/*
 * Forms the base of the node results for a combination: it resolves the link to the combination
 * and gives each combining operation a version that does nothing. Derived records override the
 * operations that apply to them.
 */
#include "beam/statics/results/KnutKForskyRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/results/KnutLForskyRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutKForskyRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutKForskyRec)

CKnutKForskyRec::CKnutKForskyRec() = default;
CKnutKForskyRec::~CKnutKForskyRec() = default;

void CKnutKForskyRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

// Column 0 holds an index into the root's combination list while stored; this turns it into the
// record.
CVnRecord* CKnutKForskyRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void CKnutKForskyRec::Reset() {}
// This and the next three answer TRUE without looking at their arguments, so TRUE from a class
// that does not override them does not mean that a value was added.
BOOL CKnutKForskyRec::AddCombinationResults(CKnutKForskyRec*, double) { return TRUE; }
BOOL CKnutKForskyRec::AddLoadCaseResults(CKnutLForskyRec*, int, double) { return TRUE; }
BOOL CKnutKForskyRec::CombineWorkingCombination(CKnutKForskyRec*, CVnRecord*) { return TRUE; }
BOOL CKnutKForskyRec::CombineLoadCase(CKnutLForskyRec*, CVnRecord*) { return TRUE; }
double CKnutKForskyRec::GetValue() { return 0.0; }
