/*
 * Answers questions about result records and their targets while section points are reset, and
 * remembers each answer so that later calls skip the work.
 */
#include "beam/statics/model/SectionReset.h"

#include <memory>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordInfo.h"

const CRuntimeClass* CSectionReset::RecordClass(CVnTverrElem* point, CVnRecordList* list, int dataId) {
  return m_classes.RecordClass(point, list, dataId);
}

// True if column 0 is the sole pointer column and not weak; pointer columns 0 and 3 give false.
// The first record of a class decides for the class.
bool CSectionReset::RefersByColumnZero(CVnRecord* record) {
  const CRuntimeClass* recordClass = record->GetRuntimeClass();
  for (const auto& [known, zero] : m_columnZero) {
    if (known == recordClass) return zero;
  }
  const std::vector<WORD>& pointers = record->EnsureRecordInfo()->GetPointerColumns();
  const bool zero = pointers.size() == 1 && pointers.front() == 0 && !record->IsWeakPointerColumn(0);
  m_columnZero.emplace_back(recordClass, zero);
  return zero;
}

// The first call fixes the result; later arguments are ignored. Serviceability combinations are a
// subset of the calculated ones.
const CKeptResultRecords& CSectionReset::Targets(const std::vector<CVnRecord*>& loadCases,
                                                 const std::vector<CVnRecord*>& combinations) {
  if (m_bTargets) return kept;
  m_bTargets = true;
  kept.loadCases = loadCases;
  for (CVnRecord* combination : combinations) {
    const CombinationKind kind = CKombVnRec::KindOfRecord(combination);
    if (!IsCalculated(kind)) continue;
    kept.calculated.push_back(combination);
    if (GivesDeflections(kind)) kept.serviceability.push_back(combination);
  }
  return kept;
}
