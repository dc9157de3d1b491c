/*
 * Finds the schema of a record class, or null for a class never added; when a class is added
 * twice, the earlier schema stays owned but is no longer found.
 */
#include "framework/data/VnRecordInfoMap.h"

#include "framework/data/VnRecordInfo.h"

CVnRecordInfoMap::CVnRecordInfoMap() = default;
CVnRecordInfoMap::~CVnRecordInfoMap() = default;

void CVnRecordInfoMap::Add(CVnRecordInfo* info) {
  m_schemas.emplace_back(info);
  m_byClass[info->GetRecordClass()] = info;
}

CVnRecordInfo* CVnRecordInfoMap::Lookup(const CRuntimeClass* recordClass) const {
  auto it = m_byClass.find(recordClass);
  return it == m_byClass.end() ? nullptr : it->second;
}

CVnRecordInfoMap& GetRecordInfoMap() {
  static CVnRecordInfoMap map;
  return map;
}
