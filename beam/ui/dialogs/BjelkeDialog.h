#pragma once
// The base of the beam dialogs: the framework's dialog on the document's
// statics run record. After the framework's initialisation the dialog binds
// its controls (InitDialogData) and the controls show the records' values.

#include "framework/ui/forms/VnDialog.h"

class CBjelkeDialog : public CVnDialog {
  DECLARE_DYNAMIC(CBjelkeDialog)

 public:
  // Option bit of the calculation dialogs.
  static constexpr DWORD kCalculationOption = 0x20;

  CBjelkeDialog(UINT nIDTemplate, BOOL bFlag = FALSE, CWnd* pParentWnd = nullptr);
  // A step still open is rolled back.
  ~CBjelkeDialog() override;

  // The framework's initialisation, InitDialogData, then every framework
  // control shows its value. TRUE.
  BOOL OnInitDialog() override;
  // Binds the controls to the document's records (nothing here).
  virtual void InitDialogData();

  DWORD GetOptions() const { return m_dwOptions; }

 protected:
  // The dialog's one undo step "Egenskaper...": opened with the undo list
  // locked, so that every edit made while the dialog runs joins it; closed
  // by OK (kept) or Avbryt (rolled back: the records are as they were and
  // no step is left).
  void OpenUndoStep();
  void CloseUndoStep(BOOL keep);
  void OnCancel() override;

  DWORD m_dwOptions = 0;
  BOOL m_bStepOpen = FALSE;
};
