// The value items: each puts the old value back through the plain setter of
// its type, then tells the record and its displays.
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
  Refer(record);
}

CVnUndoChangePtr::CVnUndoChangePtr(CVnRecord* record, int column, CVnRecord* oldValue)
    : CVnUndoChangeData(record, column), m_pOld(oldValue) {
  Refer(oldValue);
}

const CRuntimeClass* CVnUndoChangeData::GetTargetClass() {
  return m_pRecord ? m_pRecord->GetRuntimeClass() : nullptr;
}

void CVnUndoChangeData::Finish(int kind) {
  m_pRecord->OnUndo(this, kind);
  m_pRecord->NotifyChange(m_pRecord, VNCF_REPLAY, nullptr, m_nColumn, -1, FALSE);
}

void CVnUndoChangeBool::Undo() {
  m_pRecord->SetBool(m_bOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeByte::Undo() {
  m_pRecord->SetByte(m_nOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeDouble::Undo() {
  m_pRecord->SetDouble(m_dOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeFloat::Undo() {
  m_pRecord->SetFloat(m_fOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeInt::Undo() {
  m_pRecord->SetInt(m_nOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeLong::Undo() {
  m_pRecord->SetLong(m_nOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangePtr::Undo() {
  m_pRecord->SetPointer(m_pOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeString::Undo() {
  m_pRecord->SetString(m_strOld, m_nColumn);
  Finish(kKind);
}

void CVnUndoChangeTime::Undo() {
  m_pRecord->SetTime(m_tOld, m_nColumn);
  Finish(kKind);
}
