// Undo of an insertion: the replay removes the record again (as an undo
// replay, so that the removal item it records takes the record over).
#include "framework/data/undo/VnUndoInsertRecord.h"

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNAMIC(CVnUndoInsertRecord, CVnUndoItem)

CVnUndoInsertRecord::CVnUndoInsertRecord(CVnRecordList* list, int index) : m_pList(list), m_nIndex(index) {
  Refer(list);
}

void CVnUndoInsertRecord::Undo() {
  CSerializeModeScope mode(kSerializeUndo);
  m_pList->RemoveRecordAt(m_nIndex, VNCF_REPLAY, nullptr);
  m_pList->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoInsertRecord::GetTargetClass() { return m_pList->GetRuntimeClass(); }
