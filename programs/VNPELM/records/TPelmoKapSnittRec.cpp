/*
 * Keeps four lists in step with each other. When a new case joins its list, a member result, a
 * capacity record and a section result are made at the same index and linked by pointers; when the
 * case is deleted, its capacity pointer leads to the linked records that go with it. Neither
 * happens for a record that is being replaced, nor during loading, closing or undoing.
 */
#include "programs/VNPELM/records/TPelmoKapSnittRec.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "timber/checks/LinkedResultRecords.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_SERIAL(CTPelmoKapSnittRec, CTreKapTverrRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTPelmoKapSnittRec)

namespace {

// Inserts the record before the index, or appends it at or past the end.
CVnRecord* InsertAt(CVnRecordList* list, int index, std::unique_ptr<CVnRecord> record) {
  if (!list || !record) return nullptr;
  // In a list of three records, index 2 inserts before the last one and index 3 appends. A failed
  // insertion returns null, which the caller tests before linking.
  POSITION position = index < list->GetRecordCount()
                          ? list->InsertBeforeIndex(index, std::move(record), 0, nullptr)
                          : list->AddTail(std::move(record), 0, nullptr);
  return position ? list->GetAt(position) : nullptr;
}

}  // namespace

CTPelmoKapSnittRec::CTPelmoKapSnittRec() = default;
CTPelmoKapSnittRec::~CTPelmoKapSnittRec() = default;

void CTPelmoKapSnittRec::DefineColumns(CVnDataExchange& ex) {
  CTreKapTverrRec::DefineColumns(ex);
  // The section forces of a case are what the results are computed from.
  SetClassChangeFlags(ex, 0);
}

void CTPelmoKapSnittRec::OnAttached(BOOL loadingOrUndoing) {
  // The linked records are made before the base handles the attachment. A case that already points
  // to a capacity record is left as it is, so attaching it again adds no second set.
  if (!loadingOrUndoing && !HasState(kStateReplacing) && !m_memberCapacity.GetTarget()) InsertLinkedRecords();
  CTreKapTverrRec::OnAttached(loadingOrUndoing);
}

void CTPelmoKapSnittRec::InsertLinkedRecords() {
  auto* point = dynamic_cast<CPelmora*>(GetParentRecord());
  auto* member = dynamic_cast<CTreStavVnElem*>(point ? point->GetParentRecord() : nullptr);
  CVnRecordList* cases = GetOwnerList();
  if (!point || !member || !cases) return;
  const int index = cases->IndexOf(this);
  CVnRecordList* capacities = member->GetCapacityList();
  CVnRecordList* results = member->GetResultList();
  CVnRecordList* sectionResults = point->GetSectionResultList();
  // All three lists are checked before the first insertion, so a missing one leaves the others
  // untouched.
  if (!capacities || !results || !sectionResults) return;

  // The member's result first, so that the capacity record finds its result
  // linked when it is attached and makes none of its own.
  CVnRecord* result = InsertAt(results, index, member->CreateListRecord(results, -1, -1));
  std::unique_ptr<CVnRecord> made = member->CreateListRecord(capacities, -1, -1);
  if (!result || !made) return;
  made->SetPointer(result, CTreKapStavRec::kColResult);
  CVnRecord* capacity = InsertAt(capacities, index, std::move(made));
  if (!capacity) return;
  // With the capacity record now in its list, the result gets its link back and the case its own
  // pointer to the capacity, the one OnDelete starts from.
  result->SetPointer(capacity, CTreKapStavResult::kColCapacity);
  SetPointer(capacity, kColMemberCapacity);

  CVnRecord* sectionResult = InsertAt(sectionResults, index, point->CreateListRecord(sectionResults, -1, -1));
  if (!sectionResult) return;
  SetPointer(sectionResult, kColResult);
  sectionResult->SetPointer(this, CTreKapTverrResult::kColForces);
}

void CTPelmoKapSnittRec::OnDelete(BOOL closingOrUndoing) {
  // The capacity pointer is read before the base handles the deletion.
  if (!closingOrUndoing && !HasState(kStateReplacing)) RemoveLinkedResult(GetPointer(kColMemberCapacity));
  CTreKapTverrRec::OnDelete(closingOrUndoing);
}
