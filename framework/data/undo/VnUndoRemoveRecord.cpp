// Undo of a removal: the replay puts the held record back at its index.
#include "framework/data/undo/VnUndoRemoveRecord.h"

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNAMIC(CVnUndoRemoveRecord, CVnUndoItem)

CVnUndoRemoveRecord::CVnUndoRemoveRecord(CVnRecordList* list, std::unique_ptr<CVnRecord> record, int index)
    : m_pList(list), m_pRecord(std::move(record)), m_nIndex(index) {
  // Only the list is counted; the record is owned by the item itself.
  Refer(list);
}

CVnUndoRemoveRecord::~CVnUndoRemoveRecord() {
  // Runs while the record still exists, since the member deletes it only after this body.
  if (m_pRecord) m_pRecord->PrepareDelete();
}

void CVnUndoRemoveRecord::Undo() {
  CSerializeModeScope mode(kSerializeUndo);
  // Later changes have been replayed before this one, so the index fits the list again.
  m_pList->InsertRecordAt(m_nIndex, std::move(m_pRecord), VNCF_REPLAY, nullptr);
  m_pList->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoRemoveRecord::GetTargetClass() {
  if (m_pRecord) m_pRecord->GetRuntimeClass();
  return m_pList->GetRuntimeClass();
}

// Lets go without deleting, as the record is still the caller's.
void CVnUndoRemoveRecord::Detach() { static_cast<void>(m_pRecord.release()); }
