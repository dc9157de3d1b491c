/*
 * Keeps a record and its result pointing at each other, and takes a result out of its list again.
 */
#include "timber/checks/LinkedResultRecords.h"

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

void AppendLinkedResult(CVnRecord* record, int resultColumn, CVnRecordList* results, int backColumn) {
  if (!results) return;
  CVnRecord* result = results->GetAt(results->AddTail(nullptr, 0, nullptr));
  if (!result) return;
  // The caller must pass a record; only the list and the new result are tested.
  record->SetPointer(result, resultColumn);
  result->SetPointer(record, backColumn);
}

void RemoveLinkedResult(CVnRecord* result) {
  // The result itself names its list, so one that is in no list is left alone.
  CVnRecordList* results = result ? result->GetOwnerList() : nullptr;
  if (!results) return;
  const int index = results->IndexOf(result);
  if (index >= 0) results->RemoveRecordAt(index, 0, nullptr);
}

CVnRecord* RecordAtStoredIndex(CVnRecordList* list, int storedIndex) {
  return list && storedIndex >= 0 ? list->GetRecordAt(storedIndex) : nullptr;
}
