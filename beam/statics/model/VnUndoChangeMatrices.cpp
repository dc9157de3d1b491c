/*
 * Copies a record's matrices into an undo item and writes the copies back when the item is
 * replayed. Undo first stores the present values in an inverse item, so that a replay can itself
 * be reversed.
 */
#include "beam/statics/model/VnUndoChangeMatrices.h"

#include <memory>

#include "framework/data/VnRecord.h"
#include "framework/data/undo/VnUndoAction.h"
#include "framework/data/undo/VnUndoList.h"

IMPLEMENT_DYNAMIC(CVnUndoChangeMatrices, CVnUndoItem)

CVnUndoChangeMatrices::CVnUndoChangeMatrices(CVnRecord* record, std::initializer_list<CVnMatrise*> matrices)
    : m_pRecord(record), m_targets(matrices) {
  for (CVnMatrise* matrix : m_targets) m_kept.push_back(*matrix);
  Refer(record);
}

void CVnUndoChangeMatrices::Undo() {
  // The replay's inverse keeps the matrices as they are now.
  if (CVnUndoList* undo = m_pRecord->GetRecordingUndoList()) {
    auto inverse = std::make_unique<CVnUndoChangeMatrices>(m_pRecord, std::initializer_list<CVnMatrise*>{});
    // The constructor takes a fixed list, not a vector, so targets and copies are filled in here.
    // Both keep one order, because the write-back pairs them by index.
    inverse->m_targets = m_targets;
    for (CVnMatrise* matrix : m_targets) inverse->m_kept.push_back(*matrix);
    undo->AddItem(std::move(inverse));
  }
  for (size_t i = 0; i < m_targets.size(); ++i) *m_targets[i] = m_kept[i];
}

const CRuntimeClass* CVnUndoChangeMatrices::GetTargetClass() { return m_pRecord->GetRuntimeClass(); }

void KeepMatricesForUndo(CVnRecord* record, std::initializer_list<CVnMatrise*> matrices,
                         unsigned long long& keptFor) {
  CVnUndoList* undo = record->GetRecordingUndoList();
  CVnUndoAction* action = undo ? undo->GetCurrentAction() : nullptr;
  // Further calls within the same action stop here, which preserves the earliest copy.
  if (!action || action->GetSerial() == keptFor) return;
  keptFor = action->GetSerial();
  undo->AddItem(std::make_unique<CVnUndoChangeMatrices>(record, matrices));
}
