// The value items: their base and run-time classes (CVnUndoChangeValue puts
// the old value back).
#include "framework/data/undo/VnUndoChangeData.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/undo/VnUndoChangeBool.h"
#include "framework/data/undo/VnUndoChangeByte.h"
#include "framework/data/undo/VnUndoChangeDouble.h"
#include "framework/data/undo/VnUndoChangeFloat.h"
#include "framework/data/undo/VnUndoChangeInt.h"
#include "framework/data/undo/VnUndoChangeLong.h"
#include "framework/data/undo/VnUndoChangePtr.h"
#include "framework/data/undo/VnUndoChangeString.h"
#include "framework/data/undo/VnUndoChangeTime.h"

// The value classes below name this class as their base, since the template between them has no
// run-time class. IsKindOf with CVnUndoChangeData therefore recognises them all, as the journal
// audit needs.
IMPLEMENT_DYNAMIC(CVnUndoChangeData, CVnUndoItem)
IMPLEMENT_DYNAMIC(CVnUndoChangeBool, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeByte, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeDouble, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeFloat, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeInt, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeLong, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangePtr, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeString, CVnUndoChangeData)
IMPLEMENT_DYNAMIC(CVnUndoChangeTime, CVnUndoChangeData)

CVnUndoChangeData::CVnUndoChangeData(CVnRecord* record, int column) : m_pRecord(record), m_nColumn(column) {
  // Counting the record also lets RefersTo find this item, so that it can be dropped when the
  // record is forgotten.
  Refer(record);
}

const CRuntimeClass* CVnUndoChangeData::GetTargetClass() {
  return m_pRecord ? m_pRecord->GetRuntimeClass() : nullptr;
}

// Called by Undo once the setter has run, with the item's own kind: kChangeInt, 4, for an int. The
// record must not be null here.
void CVnUndoChangeData::Finish(int kind) {
  m_pRecord->OnUndo(this, kind);
  m_pRecord->NotifyChange(m_pRecord, VNCF_REPLAY, nullptr, m_nColumn, -1, FALSE);
}
