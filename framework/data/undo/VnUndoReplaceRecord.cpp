// Undo of a replacement: the replay puts the held old record back in place
// of the replacing one, which the inverse item then holds.
#include "framework/data/undo/VnUndoReplaceRecord.h"

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNAMIC(CVnUndoReplaceRecord, CVnUndoItem)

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

void CVnUndoReplaceRecord::Undo() {
  CSerializeModeScope mode(kSerializeUndo);
  m_pList->ReplaceRecord(m_pNewRecord, std::move(m_pOldRecord), m_nOldType, m_nNewType, m_nColumn);
  m_pList->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoReplaceRecord::GetTargetClass() { return m_pNewRecord->GetRuntimeClass(); }

void CVnUndoReplaceRecord::Detach() { static_cast<void>(m_pOldRecord.release()); }
