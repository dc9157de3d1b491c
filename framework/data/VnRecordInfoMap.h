#pragma once
// The one global map from record class to schema. It owns the schemas and
// deletes them at exit.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Object.h"

class CVnRecordInfo;

class CVnRecordInfoMap {
 public:
  CVnRecordInfoMap();
  ~CVnRecordInfoMap();
  CVnRecordInfoMap(const CVnRecordInfoMap&) = delete;
  CVnRecordInfoMap& operator=(const CVnRecordInfoMap&) = delete;

  // Takes the schema over; it becomes the schema found for its class.
  void Add(CVnRecordInfo* info);
  CVnRecordInfo* Lookup(const CRuntimeClass* recordClass) const;

 private:
  std::vector<std::unique_ptr<CVnRecordInfo>> m_schemas;
  std::unordered_map<const CRuntimeClass*, CVnRecordInfo*> m_byClass;
};

CVnRecordInfoMap& GetRecordInfoMap();
