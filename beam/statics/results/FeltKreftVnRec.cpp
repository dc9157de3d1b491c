/*
 * Gives the span summaries their link to a combination and the two calls, Reset and then
 * AddSection for each point, that derived records override to gather values.
 */
#include "beam/statics/results/FeltKreftVnRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CFeltKreftVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFeltKreftVnRec)

CFeltKreftVnRec::CFeltKreftVnRec() = default;
CFeltKreftVnRec::~CFeltKreftVnRec() = default;

void CFeltKreftVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
}

// The combination is stored as an index into the root's combination list; other columns go to the
// base.
CVnRecord* CFeltKreftVnRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColCombination) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void CFeltKreftVnRec::Reset() {}
// Accepts every point, even a null one, and keeps nothing.
BOOL CFeltKreftVnRec::AddSection(CVnRecord*, int, int, double) { return TRUE; }
