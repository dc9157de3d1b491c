#include "framework/data/VnDeletedRecords.h"

#include <vector>

#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordInfoMap.h"

CVnDeletedRecords::~CVnDeletedRecords() { Purge(); }

void CVnDeletedRecords::AddRecord(CVnRecord* record) {
  if (record) AddTail(record);
}

void CVnDeletedRecords::Purge() {
  // Deleting a record may put further records here: go on until none is left.
  while (!IsEmpty()) {
    std::vector<CObject*> records(begin(), end());
    RemoveAll();
    for (CObject* object : records) {
      auto* record = static_cast<CVnRecord*>(object);
      record->PrepareDelete();
      delete record;
    }
  }
}

void CVnDeletedRecords::PurgeDocument(const CVnDocument* document) {
  std::vector<CVnRecord*> mine;
  for (CObject* object : *this) {
    auto* record = static_cast<CVnRecord*>(object);
    if (record->GetDocument() == document) mine.push_back(record);
  }
  for (CVnRecord* record : mine) Remove(record);
  for (CVnRecord* record : mine) {
    record->PrepareDelete();
    delete record;
  }
}

CVnDeletedRecords& GetDeletedRecords() {
  // The schemas must outlive the records purged at exit: make sure their map
  // is built first, so that it is destroyed after this list.
  GetRecordInfoMap();
  static CVnDeletedRecords records;
  return records;
}

void PurgeDeletedRecords() { GetDeletedRecords().Purge(); }
