/*
 * Adds the timber statics object to a span and keeps its list of capacity records in step with the
 * combinations. Each combination method lets the base class act first and then makes the same
 * change in m_pCapacities. RunCapacityCheck starts the member's check, with or without sizing.
 */
#include "programs/VNKALB/records/KalbroStavElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/StatikkTreStavKB.h"

IMPLEMENT_SERIAL(CKalbroStavElem, CTreStavVnElem, VERSIONABLE_SCHEMA | 622)

CKalbroStavElem::CKalbroStavElem() = default;
CKalbroStavElem::~CKalbroStavElem() = default;

std::unique_ptr<CVnRecord> CKalbroStavElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  if (GetChildListId(list) == kStatics) return std::make_unique<CStatikkTreStavKB>();
  return CTreStavVnElem::CreateListRecord(list, type, column);
}

void CKalbroStavElem::AddCombination(CVnRecord* combination, int index) {
  CTreStavVnElem::AddCombination(combination, index);
  // The combinations tell their addition without a place: the record goes
  // where the combination stands in its list, so that the two lists stay in
  // step.
  int at = index;
  // A negative index means no place was given; a combination from the beam's own list then
  // supplies its position, so the third one yields 2.
  if (at < 0 && combination && combination->GetOwnerList() == GetBeamList(this, BeamListIds::kCombinations))
    at = combination->GetIndex();
  InsertReferenceRecord(m_pCapacities, combination, at);
}

void CKalbroStavElem::RemoveCombination(CVnRecord* combination, int index) {
  CTreStavVnElem::RemoveCombination(combination, index);
  // With a combination the record is sought by its reference and the index is passed as -1;
  // without one, the index decides.
  RemoveReferenceRecord(m_pCapacities, combination, combination ? -1 : index);
}

void CKalbroStavElem::RemoveAllCombinations() {
  CTreStavVnElem::RemoveAllCombinations();
  if (m_pCapacities && m_pCapacities->GetRecordCount() > 0) m_pCapacities->RemoveAll(0, nullptr);
}

BOOL CKalbroStavElem::RunCapacityCheck(CVnRecord* combination, int index, BOOL sizing, BOOL& repeat) {
  // The combination counts only with index -1; any other index passes null on to the checks.
  CVnRecord* chosen = index == -1 ? combination : nullptr;
  if (sizing) {
    const BOOL result = CheckCapacity(chosen, nullptr);
    // The flag is set but never cleared here, so an increase in one member survives the calls for
    // the next ones.
    if (WasSectionIncreased()) repeat = TRUE;
    return result;
  }
  SetQuiet(FALSE);
  return CheckAllCombinations(chosen, nullptr);
}
