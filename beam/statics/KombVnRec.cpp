/*
 * Holds the type and name of a load combination and reports to the run record when the combination
 * is added or removed.
 */
#include "beam/statics/KombVnRec.h"

#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKombVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKombVnRec)

CKombVnRec::CKombVnRec() = default;
CKombVnRec::~CKombVnRec() = default;

void CKombVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nType, kColType, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strName, kColName, 0, 0, nullptr);
}

void CKombVnRec::OnAttached(BOOL loadingOrUndoing) {
  // Loading, undoing and replacing send no broadcast; only a combination that is really new does.
  if (!loadingOrUndoing && !HasState(kStateReplacing)) {
    if (CLodviVnRec* root = GetLodviRunRecord(this)) root->BroadcastCombinationAdded(this, -1);
  }
  CVnRecord::OnAttached(loadingOrUndoing);
}

void CKombVnRec::OnDelete(BOOL closingOrUndoing) {
  if (!closingOrUndoing && !HasState(kStateReplacing)) {
    // The removal is announced before the base class handles the deletion.
    if (CLodviVnRec* root = GetLodviRunRecord(this)) root->BroadcastCombinationRemoved(this, -1);
  }
  CVnRecord::OnDelete(closingOrUndoing);
}
