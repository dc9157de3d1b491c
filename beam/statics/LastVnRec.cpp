/*
 * Gives a load case its two references and its name, and ties its life to the result records of
 * the beam. Attaching and deleting go to the run record, which relays them to the spans and nodes.
 * References are stored as list indexes and turned back into records by ResolvePointer.
 */
#include "beam/statics/LastVnRec.h"

#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CLastVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLastVnRec)

CLastVnRec::CLastVnRec() = default;
CLastVnRec::~CLastVnRec() = default;

void CLastVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_combination, kColCombination, 0);
  DeclarePointerColumn(ex, &m_source, kColSource, 0);
  DeclareStringColumn(ex, &m_strName, kColName, 0, 0, nullptr);
}

void CLastVnRec::OnAttached(BOOL loadingOrUndoing) {
  // Loading, undoing and replacing announce nothing here. A new case also drops both references,
  // whatever the record held before.
  if (!loadingOrUndoing && !HasState(kStateReplacing)) {
    if (CLodviVnRec* root = GetLodviRunRecord(this)) root->BroadcastLoadCaseAdded(this, -1);
    SetPointer(nullptr, kColCombination);
    SetPointer(nullptr, kColSource);
  }
  CVnRecord::OnAttached(loadingOrUndoing);
}

void CLastVnRec::OnDelete(BOOL closingOrUndoing) {
  if (!closingOrUndoing && !HasState(kStateReplacing)) {
    // Announced before the base class handles the deletion.
    if (CLodviVnRec* root = GetLodviRunRecord(this)) root->BroadcastLoadCaseRemoved(this, -1);
  }
  CVnRecord::OnDelete(closingOrUndoing);
}

CVnRecord* CLastVnRec::ResolvePointer(int column, int storedIndex) {
  // The index counts in the run record's combination list; the source below counts in its load
  // cases.
  if (column == kColCombination) return ResolveRootListIndex(this, CLodviVnRec::kCombinations, storedIndex);
  if (column == kColSource) return ResolveRootListIndex(this, CLodviVnRec::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

int CLastVnRec::AddLoadSections(CStavVnElem*, double, CTGeomVnRec*) { return 1; }
