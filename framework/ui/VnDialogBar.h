#pragma once
// The framework's dialog bar: a dialog bar that answers the form messages of
// its controls as the framework tool bar does. The programs create none.

#include "platform/gui/DialogBar.h"

class CVnDialogBar : public CDialogBar {
  DECLARE_DYNAMIC(CVnDialogBar)
  DECLARE_MESSAGE_MAP()

 public:
  CVnDialogBar();
  ~CVnDialogBar() override;

 protected:
  LRESULT OnInputRejected(WPARAM wParam, LPARAM lParam);
  LRESULT OnAnswerZero(WPARAM wParam, LPARAM lParam);
};
