#pragma once
// Raises an undo list's (if any) suspend and lock counters for the life of
// a scope: nothing is recorded and no action begins or ends, and both are
// released also when the scope is left by an exception. The calculation
// command and the calculation dialogs hold the undo list this way.

#include "framework/data/undo/VnUndoList.h"

class CVnUndoHold {
 public:
  explicit CVnUndoHold(CVnUndoList* list) : m_pList(list) {
    if (!m_pList) return;
    m_pList->Suspend();
    m_pList->Lock();
  }
  ~CVnUndoHold() {
    if (!m_pList) return;
    m_pList->Unlock();
    m_pList->Resume();
  }
  CVnUndoHold(const CVnUndoHold&) = delete;
  CVnUndoHold& operator=(const CVnUndoHold&) = delete;

 private:
  CVnUndoList* m_pList;
};
