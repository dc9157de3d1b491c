#pragma once
// The base of the beam dialogs: a dialog on the document's statics run
// record that may run as one undo step "Egenskaper..." (OK keeps it, Avbryt
// rolls it back); the binding after initialisation (InitDialogData) and the
// step are the framework's (CVnUndoStepDialog).

#include "framework/ui/forms/VnUndoStepDialog.h"

class CBjelkeDialog : public CVnUndoStepDialog {
  DECLARE_DYNAMIC(CBjelkeDialog)

 public:
  // Option bit of the calculation dialogs.
  static constexpr DWORD kCalculationOption = 0x20;

  CBjelkeDialog(UINT nIDTemplate, BOOL bFlag = FALSE, CWnd* pParentWnd = nullptr);
  ~CBjelkeDialog() override;
};
