#include "timber/ui/ProLibProfInnDialog.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CProLibProfInnDialog, CProLibProfilDialog)

CProLibProfInnDialog::CProLibProfInnDialog(UINT nIDTemplate, CWnd* pParent)
    : CProLibProfilDialog(nIDTemplate, pParent) {}

CProLibProfInnDialog::~CProLibProfInnDialog() = default;

BOOL CProLibProfInnDialog::OnInitDialog() {
  const BOOL result = CProLibProfilDialog::OnInitDialog();
  UpdateData(TRUE);
  return result;
}

void CProLibProfInnDialog::OnOK() {
  // A value the profile refuses keeps the dialog open (the control has said
  // why).
  if (!GetFormData().CommitControls()) return;
  CProLibProfilDialog::OnOK();
}

LRESULT CProLibProfInnDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CProLibProfilDialog::DefWindowProc(message, wParam, lParam);
  if (message == VNM_VALIDATE && result == 0) {
    UpdateData(TRUE);
  } else if (message == VNM_ISSTOREDEFERRED) {
    // The sketch follows the typed values.
    Invalidate(TRUE);
  }
  return result;
}
