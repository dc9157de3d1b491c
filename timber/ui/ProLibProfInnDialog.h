#pragma once
// The base of the modal input dialogs of a new or changed profile. Its
// controls write to the profile only when the dialog is confirmed: OK first
// lets every bound control commit its value, and a value the profile
// refuses keeps the dialog open. While the user types, the dialog's own
// members follow the controls and the dialog repaints (its sketch follows
// the typed values).

#include "timber/ui/ProLibProfilDialog.h"

class CProLibProfInnDialog : public CProLibProfilDialog {
  DECLARE_DYNAMIC(CProLibProfInnDialog)

 public:
  explicit CProLibProfInnDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
  ~CProLibProfInnDialog() override;

  // The profile dialog's initialisation, then the members read from the
  // controls.
  BOOL OnInitDialog() override;

 protected:
  void OnOK() override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
