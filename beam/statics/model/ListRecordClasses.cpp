/*
 * Finds the class of record a section point makes for a list by letting it make one, and caches
 * the answer.
 */
#include "beam/statics/model/ListRecordClasses.h"

#include <memory>

#include "beam/statics/model/VnTverrElem.h"

const CRuntimeClass* CListRecordClasses::RecordClass(CVnTverrElem* point, CVnRecordList* list, int dataId) {
  const CRuntimeClass* pointClass = point->GetRuntimeClass();
  for (const Probe& probe : m_probes) {
    if (probe.point == pointClass && probe.dataId == dataId) return probe.record;
  }
  const std::unique_ptr<CVnRecord> probe = point->CreateListRecord(list, -1, -1);
  // No record is an answer too: the null class is cached.
  m_probes.push_back({pointClass, dataId, probe ? probe->GetRuntimeClass() : nullptr});
  return m_probes.back().record;
}
