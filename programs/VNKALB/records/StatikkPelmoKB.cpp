/*
 * Holds the maxima of one section point and does the design run's two steps there.
 * AddSectionDesignForces turns the point's statics result into a capacity record with forces in
 * the section's own axes; CollectSectionMaxUtilisation later reduces the section results to one
 * record of largest values. The maxima list is made in InitNew and gets its record in OnAttached,
 * so both must have run before GetMaxima can return anything.
 */
#include "programs/VNKALB/records/StatikkPelmoKB.h"

#include <algorithm>
#include <cmath>

#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"

IMPLEMENT_SERIAL(CStatikkPelmoKB, CStatikkTverr, VERSIONABLE_SCHEMA | 622)

CStatikkPelmoKB::CStatikkPelmoKB() = default;
CStatikkPelmoKB::~CStatikkPelmoKB() = default;

void CStatikkPelmoKB::InitNew() {
  CStatikkTverr::InitNew();
  m_maxima.Create(this);
}

void CStatikkPelmoKB::OnAttached(BOOL loadingOrUndoing) {
  m_maxima.Attach(loadingOrUndoing);
  CStatikkTverr::OnAttached(loadingOrUndoing);
}

std::unique_ptr<CVnRecord> CStatikkPelmoKB::CreateListRecord(CVnRecordList* list, int type, int column) {
  // The record class depends on the list: the maxima list must get a CTreKapTverrResult, or the
  // cast in GetMaxima would yield null.
  if (m_maxima.Holds(list)) return std::make_unique<CTreKapTverrResult>();
  return CStatikkTverr::CreateListRecord(list, type, column);
}

CVnRecordList* CStatikkPelmoKB::GetChildList(int dataId) {
  CVnRecordList* maxima = m_maxima.Find(dataId);
  return maxima ? maxima : CStatikkTverr::GetChildList(dataId);
}

int CStatikkPelmoKB::GetChildListId(CVnRecordList* list) {
  return m_maxima.Holds(list) ? kMaxima : CStatikkTverr::GetChildListId(list);
}

CTreKapTverrResult* CStatikkPelmoKB::GetMaxima() {
  return dynamic_cast<CTreKapTverrResult*>(m_maxima.GetRecord());
}

namespace {

// The column points to the target as a new record's pointer set now would:
// a record taken again that points there already has its reference moved
// behind the target's others (the order is kept for the journal).
void PointAsNew(CVnRecord* record, CVnRecord* target, int column) {
  // A null target always takes the other branch, so a reused record loses its old pointer.
  if (target && record->GetPointer(column) == target)
    target->MoveBackReferencesToEnd({{record, column}});
  else
    record->SetPointer(target, column);
}

}  // namespace

BOOL AddSectionDesignForces(CStatikkPelmoKB*, CVnTverrElem* point, CVnRecord* combination,
                            CTreKapStavRec* capacity, int rotation) {
  double x = 0.0;
  CVnRecord* result = point ? point->GetResult(x, combination, -1) : nullptr;
  CVnRecordList* list = point ? point->GetChildList(CVnTverrElem::kCapacity) : nullptr;
  if (!list) return TRUE;
  // Without a result for the combination the forces stay zero, but a record is still made.
  float m = 0.0f, v = 0.0f;
  if (result) {
    m = result->GetFloat(1);
    // Sizes are compared but the sign is kept: 12 in column 1 and -15 in column 4 give m = -15.
    if (std::fabs(result->GetFloat(4)) > std::fabs(m)) m = result->GetFloat(4);
    v = result->GetFloat(7);
    if (std::fabs(result->GetFloat(10)) > std::fabs(v)) v = result->GetFloat(10);
  }
  CVnRecord* forces = point->TakeCapacityRecord();
  if (!forces) return TRUE;
  PointAsNew(forces, combination, CTreKapTverrRec::kColCombination);
  int momentColumn = CTreKapTverrRec::kColMy;
  int shearColumn = CTreKapTverrRec::kColVz;
  // The rotation counts quarter turns and decides both axis and sign. With m = 12 and v = 5, case
  // 1 stores Mz = 12 and Vy = -5, and case 3 stores Mz = -12 and Vy = 5. Other numbers than 1 to 3
  // leave My and Vz unchanged.
  switch (rotation) {
    case 1:
      momentColumn = CTreKapTverrRec::kColMz;
      shearColumn = CTreKapTverrRec::kColVy;
      v = -v;
      break;
    case 2:
      m = -m;
      v = -v;
      break;
    case 3:
      momentColumn = CTreKapTverrRec::kColMz;
      shearColumn = CTreKapTverrRec::kColVy;
      m = -m;
      break;
    default:
      break;
  }
  // A timber capacity record stores both forces in one call; another record class gets them column
  // by column.
  if (auto* own = dynamic_cast<CTreKapTverrRec*>(forces)) {
    own->StoreDesignForces(momentColumn, m, shearColumn, v);
  } else {
    forces->SetInt(0, 1);
    forces->SetFloat(m, momentColumn);
    forces->SetFloat(v, shearColumn);
  }
  PointAsNew(forces, capacity, CTreKapTverrRec::kColMemberCapacity);
  return TRUE;
}

BOOL CollectSectionMaxUtilisation(CStatikkPelmoKB* statics, CVnTverrElem* point) {
  CTreKapTverrResult* target = statics ? statics->GetMaxima() : nullptr;
  if (!target) return TRUE;
  // Starting at zero also clears old maxima when the point has no results. Each column is reduced
  // by itself, so the four values may come from different records: 0.4 and 0.9 in one, 0.7 and 0.2
  // in another give 0.7 and 0.9.
  float maxima[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  CVnRecordList* results = point ? point->GetChildList(CPelmora::kSectionResults) : nullptr;
  for (POSITION p = results ? results->GetHeadPosition() : nullptr; p;) {
    CVnRecord* record = results->GetNext(p);
    for (int n = 0; n < 4; ++n)
      maxima[n] = std::max(maxima[n], record->GetFloat(CTreKapTverrResult::kColTensionBending + n));
  }
  for (int n = 0; n < 4; ++n) target->SetFloat(maxima[n], CTreKapTverrResult::kColTensionBending + n);
  return TRUE;
}
