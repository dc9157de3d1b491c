/*
 * Initialisation runs the base first, then the virtual BindControls, so that a derived dialog's
 * bindings exist by the time the form data refreshes the controls.
 */
#include "timber/ui/ProLibProfilDialog.h"

IMPLEMENT_DYNAMIC(CProLibProfilDialog, CVnDialog)

CProLibProfilDialog::CProLibProfilDialog(UINT nIDTemplate, CWnd* pParent)
    : CVnDialog(nIDTemplate, FALSE, pParent) {}

CProLibProfilDialog::~CProLibProfilDialog() = default;

BOOL CProLibProfilDialog::OnInitDialog() {
  const BOOL result = CVnDialog::OnInitDialog();
  BindControls();
  GetFormData().RefreshControls();
  return result;
}

void CProLibProfilDialog::BindControls() {}
