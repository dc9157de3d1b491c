/*
 * Holds the reference to the combination and neutral defaults for the arithmetic that derived
 * records override. A class that leaves an operation out still reports success, with its values
 * unchanged.
 */
#include "beam/statics/results/TKombSnittRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/results/SectionCombinationRule.h"
#include "beam/statics/results/TLastSnittRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTKombSnittRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTKombSnittRec)

CTKombSnittRec::CTKombSnittRec() = default;
CTKombSnittRec::~CTKombSnittRec() = default;

void CTKombSnittRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

CVnRecord* CTKombSnittRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void CTKombSnittRec::Reset() {}
BOOL CTKombSnittRec::AddCombinationResults(CTKombSnittRec*, double) { return TRUE; }
BOOL CTKombSnittRec::AddLoadCaseResults(CTLastSnittRec*, int, double) { return TRUE; }
BOOL CTKombSnittRec::CombineWorkingCombination(CTKombSnittRec*, CVnRecord*) { return TRUE; }
BOOL CTKombSnittRec::CombineLoadCase(CTLastSnittRec*, CVnRecord*) { return TRUE; }
const CSectionCombinationRule& CTKombSnittRec::GetCombinationRule() const {
  // One rule object, built at the first call, serves every record that does not override this, so
  // the returned reference outlives the record.
  static const CNeutralCombinationRule rule;
  return rule;
}

BOOL CTKombSnittRec::PrepareResults(int reset) {
  // Reset is virtual, so the derived record's start values apply: CTKombKBSnittRec sets its shares
  // and factors to 1, not 0. With 0 the present values stay.
  if (reset) Reset();
  return TRUE;
}
BOOL CTKombSnittRec::FinishResults(int) { return TRUE; }
