// Undo of a child-list replacement: the replay exchanges the lists again.
#include "framework/data/undo/VnUndoReplaceRecordList.h"

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNAMIC(CVnUndoReplaceRecordList, CVnUndoItem)

CVnUndoReplaceRecordList::CVnUndoReplaceRecordList(CVnRecord* record, CVnRecordList* oldList,
                                                   CVnRecordList* newList, CVnRecordList** newOut,
                                                   CVnRecord* other, CVnRecordList** oldOut)
    : m_pRecord(record),
      m_pOldList(oldList),
      m_pNewList(newList),
      m_ppNewOut(newOut),
      m_pOther(other),
      m_ppOldOut(oldOut) {
  Refer(record);
  Refer(oldList);
  Refer(newList);
  Refer(other);
}

CVnUndoReplaceRecordList::~CVnUndoReplaceRecordList() {
  ReleaseReferences();
  if (m_bOwnsOldList && m_pOldList && m_pOldList->IsOwned()) {
    m_pOldList->PrepareDelete();
    delete m_pOldList;
  }
}

void CVnUndoReplaceRecordList::Undo() {
  m_bOwnsOldList = FALSE;  // the list goes back to the record
  CSerializeModeScope mode(kSerializeUndo);
  m_pRecord->ReplaceChildList(m_pNewList, m_pOldList, m_ppNewOut, m_pOther, m_ppOldOut);
  m_pRecord->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoReplaceRecordList::GetTargetClass() { return m_pRecord->GetRuntimeClass(); }

void CVnUndoReplaceRecordList::Detach() { m_bOwnsOldList = FALSE; }
