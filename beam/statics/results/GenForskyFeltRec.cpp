/*
 * Links a span's displacement summary to its combination and keeps files readable that were
 * written before this link was stored. GetLoadFlags and IsColumnInFile use the same version limit
 * and must change together.
 */
#include "beam/statics/results/GenForskyFeltRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/StaticsFormat.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CGenForskyFeltRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CGenForskyFeltRec)

CGenForskyFeltRec::CGenForskyFeltRec() = default;
CGenForskyFeltRec::~CGenForskyFeltRec() = default;

void CGenForskyFeltRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
}

CVnRecord* CGenForskyFeltRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

BOOL CGenForskyFeltRec::GetLoadFlags(DWORD& flags) {
  // A failure of the base ends the call before the version rules are applied.
  if (!CVnRecord::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kLastVersionWithout + 1);
}

BOOL CGenForskyFeltRec::IsColumnInFile(int column) {
  // The limit is 611: a file of format 610 has no column 0, one of 611 has it. Other columns are
  // left to the base.
  if (column == kColCombination && IsFileOlderThan(this, kLastVersionWithout + 1)) return FALSE;
  return CVnRecord::IsColumnInFile(column);
}
