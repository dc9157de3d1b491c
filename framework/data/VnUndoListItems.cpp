// The list items: a replay goes through the list operations themselves (as an
// undo replay), so that it records its own inverse.
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnUndoInsertRecord.h"
#include "framework/data/VnUndoRemoveRecord.h"
#include "framework/data/VnUndoReplaceRecord.h"
#include "framework/data/VnUndoReplaceRecordList.h"

IMPLEMENT_DYNAMIC(CVnUndoInsertRecord, CVnUndoItem)
IMPLEMENT_DYNAMIC(CVnUndoRemoveRecord, CVnUndoItem)
IMPLEMENT_DYNAMIC(CVnUndoReplaceRecord, CVnUndoItem)
IMPLEMENT_DYNAMIC(CVnUndoReplaceRecordList, CVnUndoItem)

// --- Insertion --------------------------------------------------------------------

CVnUndoInsertRecord::CVnUndoInsertRecord(CVnRecordList* list, int index) : m_pList(list), m_nIndex(index) {
  Refer(list);
}

// The index fits only while later changes to the list have already been undone, which the
// newest-first order of CVnUndoAction::Undo sees to.
void CVnUndoInsertRecord::Undo() {
  CSerializeModeScope mode(kSerializeUndo);
  m_pList->RemoveRecordAt(m_nIndex, VNCF_REPLAY, nullptr);
  // Told after the removal, so the list already has its earlier content when it handles the call.
  m_pList->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoInsertRecord::GetTargetClass() { return m_pList->GetRuntimeClass(); }

// --- Removal ----------------------------------------------------------------------

CVnUndoRemoveRecord::CVnUndoRemoveRecord(CVnRecordList* list, std::unique_ptr<CVnRecord> record, int index)
    : m_pList(list), m_pRecord(std::move(record)), m_nIndex(index) {
  Refer(list);
}

// A record still held here was neither put back nor detached. It is prepared while still whole;
// the smart pointer deletes it after this body.
CVnUndoRemoveRecord::~CVnUndoRemoveRecord() {
  if (m_pRecord) m_pRecord->PrepareDelete();
}

void CVnUndoRemoveRecord::Undo() {
  CSerializeModeScope mode(kSerializeUndo);
  // Ownership is handed to the list along with the record, so the item has one replay to give.
  m_pList->InsertRecordAt(m_nIndex, std::move(m_pRecord), VNCF_REPLAY, nullptr);
  m_pList->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoRemoveRecord::GetTargetClass() {
  if (m_pRecord) m_pRecord->GetRuntimeClass();
  return m_pList->GetRuntimeClass();
}

// Gives the record up without preparing or deleting it; from here on something else must own it.
void CVnUndoRemoveRecord::Detach() { static_cast<void>(m_pRecord.release()); }

// --- Replacement ------------------------------------------------------------------

CVnUndoReplaceRecord::CVnUndoReplaceRecord(CVnRecordList* list, std::unique_ptr<CVnRecord> oldRecord,
                                           CVnRecord* newRecord, int newType, int oldType, int column)
    : m_pList(list),
      m_pOldRecord(std::move(oldRecord)),
      m_pNewRecord(newRecord),
      m_nNewType(newType),
      m_nOldType(oldType),
      m_nColumn(column) {
  Refer(list);
  Refer(newRecord);
}

CVnUndoReplaceRecord::~CVnUndoReplaceRecord() {
  if (m_pOldRecord) m_pOldRecord->PrepareDelete();
}

// The new record is the one to be replaced now, and the old one takes its place. The types are
// passed old first, the reverse of the constructor's order: for a change from type 1 to type 2 the
// call gets 1, then 2.
void CVnUndoReplaceRecord::Undo() {
  CSerializeModeScope mode(kSerializeUndo);
  m_pList->ReplaceRecord(m_pNewRecord, std::move(m_pOldRecord), m_nOldType, m_nNewType, m_nColumn);
  m_pList->OnUndo(this, kKind);
}

// The new record is not owned by this item, so it must still exist when this is asked.
const CRuntimeClass* CVnUndoReplaceRecord::GetTargetClass() { return m_pNewRecord->GetRuntimeClass(); }

// As for a removed record, the destructor then finds nothing to prepare or delete.
void CVnUndoReplaceRecord::Detach() { static_cast<void>(m_pOldRecord.release()); }

// --- Child list -------------------------------------------------------------------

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
  // Comes before the deletion below, since the old list is among the objects passed to Refer.
  ReleaseReferences();
  // The list is deleted only while this item owns it and the list itself reports being owned;
  // after Undo or Detach the flag is clear and the list is left alone.
  if (m_bOwnsOldList && m_pOldList && m_pOldList->IsOwned()) {
    m_pOldList->PrepareDelete();
    delete m_pOldList;
  }
}

void CVnUndoReplaceRecordList::Undo() {
  m_bOwnsOldList = FALSE;  // the list goes back to the record
  CSerializeModeScope mode(kSerializeUndo);
  // The lists change places against the constructor's order: the new one is given first, as the
  // one to be replaced, then the old one.
  m_pRecord->ReplaceChildList(m_pNewList, m_pOldList, m_ppNewOut, m_pOther, m_ppOldOut);
  m_pRecord->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoReplaceRecordList::GetTargetClass() { return m_pRecord->GetRuntimeClass(); }

// The pointer stays set; clearing the flag alone keeps the destructor from deleting the list.
void CVnUndoReplaceRecordList::Detach() { m_bOwnsOldList = FALSE; }
