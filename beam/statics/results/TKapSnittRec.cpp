/*
 * Ties a capacity record to its combination: column 0 is a pointer column whose stored index
 * ResolvePointer looks up in the root combination list, while other columns go to the base class.
 * Column 1 is only declared here.
 */
#include "beam/statics/results/TKapSnittRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTKapSnittRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTKapSnittRec)

CTKapSnittRec::CTKapSnittRec() = default;
CTKapSnittRec::~CTKapSnittRec() = default;

void CTKapSnittRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
  DeclareIntColumn(ex, &m_nValue, kColValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

CVnRecord* CTKapSnittRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}
