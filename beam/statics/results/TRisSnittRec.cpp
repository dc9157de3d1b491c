/*
 * Ties a result record to its combination and keeps one int beside the link. The link is stored as
 * an index, which ResolvePointer looks up in the combinations list, not in the load cases. The
 * four operations ignore their argument and return TRUE until a derived record overrides them.
 */
#include "beam/statics/results/TRisSnittRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTRisSnittRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTRisSnittRec)

CTRisSnittRec::CTRisSnittRec() = default;
CTRisSnittRec::~CTRisSnittRec() = default;

void CTRisSnittRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
  DeclareIntColumn(ex, &m_nValue, kColValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

CVnRecord* CTRisSnittRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

BOOL CTRisSnittRec::ResultOperation1(int) { return TRUE; }
BOOL CTRisSnittRec::ResultOperation2(int) { return TRUE; }
BOOL CTRisSnittRec::ResultOperation3(int) { return TRUE; }
BOOL CTRisSnittRec::ResultOperation4(int) { return TRUE; }
