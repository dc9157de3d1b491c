#pragma once
// The base of the cross-section program's dialogs: the framework's dialog on
// the document's root record. After the framework's initialisation the
// dialog binds its controls (InitDialogData) and the controls show the
// records' values. It may hold one undo step "Egenskaper..." open while it
// runs: OK keeps it, Avbryt rolls it back.

#include "framework/ui/forms/VnDialog.h"

class CPelmoAnalVnRec;

class CPelmoDialog : public CVnDialog {
  DECLARE_DYNAMIC(CPelmoDialog)

 public:
  // Option bit of the dialogs that run with the calculation.
  static constexpr DWORD kDialogOption = 0x20;

  CPelmoDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // A step still open is rolled back.
  ~CPelmoDialog() override;

  BOOL OnInitDialog() override;
  virtual void InitDialogData();
  CPelmoAnalVnRec* GetPelmoRoot() const;
  DWORD GetOptions() const { return m_dwOptions; }

 protected:
  void OpenUndoStep();
  void CloseUndoStep(BOOL keep);
  void OnCancel() override;

  DWORD m_dwOptions = kDialogOption;
  BOOL m_bStepOpen = FALSE;
};
