/*
 * Stores the section forces of one point for one combination and ties them to two other records:
 * the stress result in the point's own list and the capacity record in the member's list. The
 * result is created and removed together with the force record, while the capacity record is only
 * pointed to. Forces are written either as a full set through SetForces or two at a time through
 * StoreDesignForces.
 */
#include "timber/checks/TreKapTverrRec.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnValueWrite.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/LinkedResultRecords.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_SERIAL(CTreKapTverrRec, CTKapSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreKapTverrRec)

CTreKapTverrRec::CTreKapTverrRec() = default;
CTreKapTverrRec::~CTreKapTverrRec() = default;

void CTreKapTverrRec::DefineColumns(CVnDataExchange& ex) {
  CTKapSnittRec::DefineColumns(ex);
  // The forces are results of the statics (or input of the cross-section
  // program, which declares its own flags).
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclarePointerColumn(ex, &m_result, kColResult, 0);
  // The force columns must stay consecutive, because the column less kColN is the index into
  // m_fForces here and in StoreDesignForces.
  for (int column = kColN; column <= kColVy; ++column)
    DeclareFloatColumn(ex, &m_fForces[column - kColN], column, CVnColInfo::kUserLimits, 0, "%.1f", 0.0f, 0.0f,
                       0.0f, -100000.0f, 100000.0f);
  DeclarePointerColumn(ex, &m_memberCapacity, kColMemberCapacity, 0);
  DeclareProgramFields(ex, this, kRecordTypeSectionForces);
}

void CTreKapTverrRec::OnAttached(BOOL loadingOrUndoing) {
  CTKapSnittRec::OnAttached(loadingOrUndoing);
  // A record that already has its result, or gets it back through loading, undo or replacement,
  // must not append another; list 792 would then hold a result without forces of its own.
  if (loadingOrUndoing || HasState(kStateReplacing) || m_result.GetTarget()) return;
  auto* point = dynamic_cast<CPelmora*>(GetParentRecord());
  AppendLinkedResult(this, kColResult, point ? point->GetSectionResultList() : nullptr,
                     CTreKapTverrResult::kColForces);
}

void CTreKapTverrRec::OnDelete(BOOL closingOrUndoing) {
  // While the record is being replaced its result stays, ready for the record that takes over.
  if (!closingOrUndoing && !HasState(kStateReplacing)) RemoveLinkedResult(GetPointer(kColResult));
  CTKapSnittRec::OnDelete(closingOrUndoing);
}

CVnRecord* CTreKapTverrRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColResult) {
    auto* point = dynamic_cast<CPelmora*>(GetParentRecord());
    return RecordAtStoredIndex(point ? point->GetSectionResultList() : nullptr, storedIndex);
  }
  if (column == kColMemberCapacity) {
    // The capacity list belongs to the member, two levels up: force record, section point, member.
    // If either parent is absent or of another class, no list is passed on.
    CVnRecord* point = GetParentRecord();
    auto* member = dynamic_cast<CTreStavVnElem*>(point ? point->GetParentRecord() : nullptr);
    return RecordAtStoredIndex(member ? member->GetCapacityList() : nullptr, storedIndex);
  }
  return CTKapSnittRec::ResolvePointer(column, storedIndex);
}

CTreKapTverrResult* CTreKapTverrRec::GetResult() {
  return dynamic_cast<CTreKapTverrResult*>(GetPointer(kColResult));
}

CTreKapStavRec* CTreKapTverrRec::GetMemberCapacity() {
  return dynamic_cast<CTreKapStavRec*>(GetPointer(kColMemberCapacity));
}

// Replaces all five forces but, unlike StoreDesignForces, does not itself reset kColValue.
void CTreKapTverrRec::SetForces(float n, float mz, float my, float vz, float vy) {
  SetFloat(n, kColN);
  SetFloat(mz, kColMz);
  SetFloat(my, kColMy);
  SetFloat(vz, kColVz);
  SetFloat(vy, kColVy);
}

void CTreKapTverrRec::StoreDesignForces(int firstColumn, float first, int secondColumn, float second) {
  // The direct path needs two different force columns, since both are used as array indices.
  // Anything else goes through the general setters in order, so if the same column is given twice
  // the second value stays.
  const bool forces = firstColumn >= kColN && firstColumn <= kColVy && secondColumn >= kColN &&
                      secondColumn <= kColVy && firstColumn != secondColumn;
  if (!forces) {
    SetInt(0, kColValue);
    SetFloat(first, firstColumn);
    SetFloat(second, secondColumn);
    return;
  }
  // One write object covers the three stores. Calling with kColN, -50, kColVy, 12 sets N to -50,
  // Vy to 12 and kColValue to 0, while Mz, My and Vz keep their earlier values.
  CVnValueWrite write(this);
  write.Store(m_nValue, 0, kColValue);
  write.Store(m_fForces[firstColumn - kColN], first, firstColumn);
  write.Store(m_fForces[secondColumn - kColN], second, secondColumn);
}
