// Undo of a child-list replacement: the replay exchanges the lists again.
#include "framework/data/undo/VnUndoReplaceRecordList.h"

#include <utility>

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
  // The references go first, so that the held list is no longer counted by this item when it is
  // prepared and deleted.
  ReleaseReferences();
  if (m_pHeldList) {
    m_pHeldList->PrepareDelete();
    m_pHeldList.reset();
  }
}

void CVnUndoReplaceRecordList::HoldReplacedList(std::unique_ptr<CVnRecordList> list) {
  // Only ownership moves here; the replay still names the list through m_pOldList.
  m_pHeldList = std::move(list);
}

void CVnUndoReplaceRecordList::Undo() {
  // Must come before the exchange, otherwise the item's destructor would delete a list the record
  // uses again. When nothing is held this does nothing.
  static_cast<void>(m_pHeldList.release());  // the list goes back to the record
  CSerializeModeScope mode(kSerializeUndo);
  // The new list is passed ahead of the old one, the reverse of the constructor, because the list
  // to be replaced now is the one that came in then.
  m_pRecord->ReplaceChildList(m_pNewList, m_pOldList, m_ppNewOut, m_pOther, m_ppOldOut);
  m_pRecord->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoReplaceRecordList::GetTargetClass() { return m_pRecord->GetRuntimeClass(); }

// The list now belongs to whoever took it from the item.
void CVnUndoReplaceRecordList::Detach() { static_cast<void>(m_pHeldList.release()); }
