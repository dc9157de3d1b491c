#include "framework/data/undo/UserAction.h"

#include <exception>

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

CVnUndoList* UndoListOf(CDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  return zeb ? zeb->GetUndoList() : nullptr;
}

}  // namespace

CUserAction::CUserAction(CDocument* document, UINT nameId) { Open(document, nameId); }

CUserAction::CUserAction(CDocument* document, UINT nameId, Bracket bracket) : m_bracket(bracket) {
  m_pViews = dynamic_cast<CVnDocument*>(document);
  if (m_pViews) m_pViews->SendMessageToViews(VNM_BEGINCHANGE, 0, m_bracket.kind, m_bracket.exceptView);
  try {
    Open(document, nameId);
  } catch (...) {
    // No destructor runs for a scope that did not finish opening.
    if (m_pViews) m_pViews->SendMessageToViews(VNM_ENDCHANGE, 0, m_bracket.kind, m_bracket.exceptView);
    throw;
  }
}

CUserAction::CUserAction(CDocument* document, Unrecorded)
    : m_pUndo(UndoListOf(document)),
      m_nUncaught(std::uncaught_exceptions()),
      m_bOpen(TRUE),
      m_bUnrecorded(TRUE) {
  if (!m_pUndo) return;
  m_pUndo->Suspend();
  m_pUndo->Lock();
}

void CUserAction::Open(CDocument* document, UINT nameId) {
  m_pUndo = UndoListOf(document);
  m_nUncaught = std::uncaught_exceptions();
  m_bOpen = TRUE;
  // An action already open takes the edits (the outer user action, a drag,
  // a dialog's step), and a replay or a calculation records its own way.
  if (!m_pUndo || m_pUndo->GetCurrentAction() || m_pUndo->IsLocked() || m_pUndo->IsSuspended()) return;
  if (m_pUndo->GetState() != CVnUndoList::kIdle) return;
  m_bOwns = m_pUndo->BeginAction(nameId);
}

CUserAction::~CUserAction() noexcept(false) {
  if (!m_bOpen) return;
  const BOOL unwinding = std::uncaught_exceptions() > m_nUncaught;
  Close(!unwinding, unwinding);
}

void CUserAction::Commit() {
  if (m_bOpen) Close(TRUE, FALSE);
}

void CUserAction::Abort() {
  if (m_bOpen) Close(FALSE, FALSE);
}

BOOL CUserAction::IsRecording() const { return m_bOpen && m_pUndo && m_pUndo->IsRecording(); }

void CUserAction::RollBack() {
  if (!m_bOpen || !m_bOwns) return;
  if (m_bSealed) {
    m_pUndo->Unlock();
    m_bSealed = FALSE;
  }
  m_bOwns = FALSE;
  m_pUndo->AbortAction();
}

void CUserAction::Seal() {
  if (!m_bOpen || !m_bOwns || m_bSealed) return;
  m_pUndo->Lock();
  m_bSealed = TRUE;
}

void CUserAction::Close(BOOL commit, BOOL unwinding) {
  m_bOpen = FALSE;
  // Each step runs even when the one before it threw; the first exception
  // leaves afterwards, unless one is already on its way out.
  std::exception_ptr failure;
  auto step = [&](auto&& run) {
    try {
      run();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  if (m_bUnrecorded) {
    if (m_pUndo) {
      m_pUndo->Unlock();
      m_pUndo->Resume();
    }
    return;
  }
  if (m_bSealed) {
    m_pUndo->Unlock();
    m_bSealed = FALSE;
  }
  if (m_bOwns) {
    m_bOwns = FALSE;
    step([&] {
      if (commit)
        m_pUndo->EndAction();
      else
        m_pUndo->AbortAction();
    });
  }
  if (m_pViews)
    step([&] { m_pViews->SendMessageToViews(VNM_ENDCHANGE, 0, m_bracket.kind, m_bracket.exceptView); });
  if (failure && !unwinding) std::rethrow_exception(failure);
}
