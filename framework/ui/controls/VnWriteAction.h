#pragma once
// The bracket of one value a control writes into its cell: one undo action
// "Skrive data" (27446) on the undo list of the document behind the control's
// grid description, begun when the list can begin one (an action the caller
// already opened takes the change instead) and ended when the bracket goes.

#include "platform/base/Types.h"

class CVnControlSource;
class CVnUndoList;

class CVnWriteAction {
 public:
  static constexpr UINT kNameId = 27446;

  explicit CVnWriteAction(CVnControlSource* source);
  ~CVnWriteAction();
  CVnWriteAction(const CVnWriteAction&) = delete;
  CVnWriteAction& operator=(const CVnWriteAction&) = delete;

 private:
  CVnUndoList* m_pUndo = nullptr;
  BOOL m_bOwn = FALSE;
};
