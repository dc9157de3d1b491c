#pragma once
// A dialog on a document's records that may run as one undo step. After the
// framework's initialisation it binds its controls (InitDialogData) and the
// controls show the records' values. It may hold the step "Egenskaper..."
// open while it runs, with the undo list locked so that every edit made
// meanwhile joins it: OK keeps the step, Avbryt rolls it back (the records
// are as they were and no step is left). The programs' dialog bases derive
// from it.

#include <memory>

#include "framework/ui/forms/VnDialog.h"

class CUserAction;

class CVnUndoStepDialog : public CVnDialog {
  DECLARE_DYNAMIC(CVnUndoStepDialog)

 public:
  CVnUndoStepDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd, DWORD options);
  // A step still open is rolled back.
  ~CVnUndoStepDialog() override;

  // The framework's initialisation, InitDialogData, then every framework
  // control shows its value. TRUE.
  BOOL OnInitDialog() override;
  // Binds the controls to the document's records (nothing here).
  virtual void InitDialogData();

  DWORD GetOptions() const { return m_dwOptions; }

 protected:
  // Opens the step (once); closes it, kept or rolled back.
  void OpenUndoStep();
  void CloseUndoStep(BOOL keep);
  // Avbryt rolls the step back.
  void OnCancel() override;

  DWORD m_dwOptions;
  BOOL m_bStepOpen = FALSE;

 private:
  std::unique_ptr<CUserAction> m_pStep;
};
