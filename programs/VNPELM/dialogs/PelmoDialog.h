#pragma once
// The base of the cross-section program's dialogs: a dialog on the
// document's root record that may run as one undo step "Egenskaper..."
// (OK keeps it, Avbryt rolls it back).

#include "framework/ui/forms/VnUndoStepDialog.h"

class CPelmoAnalVnRec;

class CPelmoDialog : public CVnUndoStepDialog {
  DECLARE_DYNAMIC(CPelmoDialog)

 public:
  // Option bit of the dialogs that run with the calculation.
  static constexpr DWORD kDialogOption = 0x20;

  CPelmoDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CPelmoDialog() override;

  CPelmoAnalVnRec* GetPelmoRoot() const;
};
