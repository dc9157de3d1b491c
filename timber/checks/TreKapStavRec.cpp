/*
 * Keeps a timber member's design parameters and their check result together as a linked pair.
 * Attaching a fresh record creates the partner in the member's result list, deleting the record
 * takes the partner away, and a stored index is turned back into a pointer through that same list.
 * All of this goes through the parent record, which has to be the timber member.
 */
#include "timber/checks/TreKapStavRec.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/LinkedResultRecords.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_SERIAL(CTreKapStavRec, CTKapStavRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreKapStavRec)

CTreKapStavRec::CTreKapStavRec() = default;
CTreKapStavRec::~CTreKapStavRec() = default;

void CTreKapStavRec::DefineColumns(CVnDataExchange& ex) {
  CTKapStavRec::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_result, kColResult, 0);
  DeclareIntColumn(ex, &m_nLoadClass, kColLoadClass, CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits, 0,
                   nullptr, 0, 0, 4, 0, 0);
  DeclareFloatColumn(ex, &m_fLengthRatio, kColLengthRatio,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, "%.2f",
                     1.0f, 0.05f, 5.0f, 0.2f, 2.0f);
  DeclareFloatColumn(ex, &m_fLoadHeight, kColLoadHeight, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits,
                     0, "%.0f", 0.0f, 0.0f, 0.0f, -1000.0f, 1000.0f);
  DeclareProgramFields(ex, this, kRecordTypeMemberCapacity);
}

void CTreKapStavRec::OnAttached(BOOL loadingOrUndoing) {
  CTKapStavRec::OnAttached(loadingOrUndoing);
  // Loading and undo bring back their own records and a replaced record keeps its partner, so
  // appending here would leave a second result for one combination.
  if (loadingOrUndoing || HasState(kStateReplacing) || m_result.GetTarget()) return;
  auto* member = dynamic_cast<CTreStavVnElem*>(GetParentRecord());
  AppendLinkedResult(this, kColResult, member ? member->GetResultList() : nullptr,
                     CTreKapStavResult::kColCapacity);
}

void CTreKapStavRec::OnDelete(BOOL closingOrUndoing) {
  // The partner is removed before the base class handles the deletion, while the pointer column
  // can still be read.
  if (!closingOrUndoing && !HasState(kStateReplacing)) RemoveLinkedResult(GetPointer(kColResult));
  CTKapStavRec::OnDelete(closingOrUndoing);
}

CVnRecord* CTreKapStavRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColResult) {
    auto* member = dynamic_cast<CTreStavVnElem*>(GetParentRecord());
    return RecordAtStoredIndex(member ? member->GetResultList() : nullptr, storedIndex);
  }
  return CTKapStavRec::ResolvePointer(column, storedIndex);
}

CTreKapStavResult* CTreKapStavRec::GetResult() {
  return dynamic_cast<CTreKapStavResult*>(GetPointer(kColResult));
}
