/*
 * Links a span's capacity record to its combination through pointer column 0, resolved from a
 * stored index in the root combination list, and classifies that combination for the derived
 * checks.
 */
#include "beam/statics/results/TKapStavRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTKapStavRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTKapStavRec)

CTKapStavRec::CTKapStavRec() = default;
CTKapStavRec::~CTKapStavRec() = default;

void CTKapStavRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
}

CVnRecord* CTKapStavRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

int CTKapStavRec::IsUlsCombination() {
  CVnRecord* combination = GetPointer(kColCombination);
  // The result is three-valued: a plain non-zero test would take a record without a combination
  // (2) for an ultimate one (1).
  if (!combination) return 2;
  return CKombVnRec::KindOfRecord(combination) == CombinationKind::kUltimate ? 1 : 0;
}
