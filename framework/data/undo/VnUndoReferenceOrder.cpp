/*
 * Takes a copy of the order of a record's back references when constructed and hands it to the
 * record on replay; without back references the order stays empty.
 */
#include "framework/data/undo/VnUndoReferenceOrder.h"

#include "framework/data/VnRecord.h"

IMPLEMENT_DYNAMIC(CVnUndoReferenceOrder, CVnUndoItem)

CVnUndoReferenceOrder::CVnUndoReferenceOrder(CVnRecord* target) : m_pTarget(target) {
  Refer(target);
  if (const CVnBackReferences* refs = target->GetBackReferences()) m_order = refs->GetOrder();
}

void CVnUndoReferenceOrder::Undo() {
  m_pTarget->RestoreBackReferenceOrder(m_order);
  m_pTarget->OnUndo(this, kKind);
}

const CRuntimeClass* CVnUndoReferenceOrder::GetTargetClass() { return m_pTarget->GetRuntimeClass(); }
