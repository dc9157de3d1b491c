#pragma once
// The base of the modal dialogs of one profile of a table: the profile
// shown (none at construction), the controls bound to it after the dialog
// is initialised, then every bound control showing its value.

#include "framework/ui/forms/VnDialog.h"

class CProLibProfil;

class CProLibProfilDialog : public CVnDialog {
  DECLARE_DYNAMIC(CProLibProfilDialog)

 public:
  explicit CProLibProfilDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
  ~CProLibProfilDialog() override;

  BOOL OnInitDialog() override;
  // Binds the dialog's controls to the profile; nothing here.
  virtual void BindControls();
  virtual void SetProfil(CProLibProfil* profile) { m_pProfil = profile; }
  CProLibProfil* GetProfil() const { return m_pProfil; }

 protected:
  CProLibProfil* m_pProfil = nullptr;
};
