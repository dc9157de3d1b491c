/*
 * Opens an undo action only when none is running, and closes only what it opened.
 */
#include "beam/statics/BeamUndoScope.h"

#include "framework/data/VnDataSource.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"

CBeamUndoScope::CBeamUndoScope(CVnDataSource* source, UINT nameId) {
  CZebDocument* document = source ? source->GetZebDocument() : nullptr;
  m_pUndo = document ? document->GetUndoList() : nullptr;
  // Each early return leaves m_bOwns FALSE, which turns Abort and the destructor into no-ops.
  if (!m_pUndo || m_pUndo->GetCurrentAction() || m_pUndo->IsLocked()) return;
  if (m_pUndo->GetState() != CVnUndoList::kIdle) return;  // a replay records its own
  m_bOwns = m_pUndo->BeginAction(nameId);
}

CBeamUndoScope::~CBeamUndoScope() {
  if (m_bOwns) m_pUndo->EndAction();
}

BOOL CBeamUndoScope::Abort() {
  if (!m_bOwns) return FALSE;
  m_pUndo->AbortAction();
  // Keeps the destructor from ending the action just rolled back.
  m_bOwns = FALSE;
  return TRUE;
}
