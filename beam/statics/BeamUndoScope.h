#pragma once
// One user operation of the statics records as one undo action: an action is
// begun under the name unless one is being recorded already, which the
// operation then joins. An operation that fails may roll back its own action
// (a joined action is left to its owner).

#include "platform/base/Types.h"

class CVnDataSource;
class CVnUndoList;

class CBeamUndoScope {
 public:
  CBeamUndoScope(CVnDataSource* source, UINT nameId);
  // Ends the action it began.
  ~CBeamUndoScope();
  CBeamUndoScope(const CBeamUndoScope&) = delete;
  CBeamUndoScope& operator=(const CBeamUndoScope&) = delete;

  // Rolls back and forgets the action it began; FALSE when it began none.
  BOOL Abort();
  BOOL OwnsAction() const { return m_bOwns; }

 private:
  CVnUndoList* m_pUndo = nullptr;
  BOOL m_bOwns = FALSE;
};
