#pragma once
// The base of the calculation dialogs: a beam dialog with the calculation
// option. The check boxes say what is calculated; the statics beside them
// (the marks of valid results) stay empty: a tick drawn beside a ticked box
// reads as a stray mark, and the tree shows which results there are.

#include "beam/ui/dialogs/BjelkeDialog.h"

class CBjeBerDial : public CBjelkeDialog {
  DECLARE_DYNAMIC(CBjeBerDial)
  DECLARE_MESSAGE_MAP()

 public:
  CBjeBerDial(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CBjeBerDial() override;
};
