/*
 * Once the base dialog is initialised, lets a derived dialog bind its data in InitDialogData, then
 * fills the controls; data bound later would miss that refresh.
 */
#include "beam/ui/BjelkeDialog.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CBjelkeDialog, CVnDialog)

CBjelkeDialog::CBjelkeDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd)
    : CVnDialog(nIDTemplate, bFlag, pParentWnd) {}

CBjelkeDialog::~CBjelkeDialog() = default;

BOOL CBjelkeDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  InitDialogData();
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return TRUE;
}

void CBjelkeDialog::InitDialogData() {}
