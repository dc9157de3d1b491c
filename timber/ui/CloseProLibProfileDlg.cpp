/*
 * Turns each answer button into the dialog's result. Whether saving is allowed is fixed at
 * construction and used twice: OnInitDialog greys the two saving buttons, and their handlers test
 * it again, so a command that arrives without a click on an enabled button leaves the dialog open.
 */
#include "timber/ui/CloseProLibProfileDlg.h"

IMPLEMENT_DYNAMIC(CCloseProLibProfileDlg, CVnDialog)

BEGIN_MESSAGE_MAP(CCloseProLibProfileDlg, CVnDialog)
ON_COMMAND(21532, OnCloseTable)
ON_COMMAND(21533, OnSaveAndCloseTable)
ON_COMMAND(21534, OnHideTable)
ON_COMMAND(21535, OnHideAndSaveTable)
END_MESSAGE_MAP()

CCloseProLibProfileDlg::CCloseProLibProfileDlg(BOOL canSave, CWnd* pParent)
    : CVnDialog(IDD, FALSE, pParent), m_bCanSave(canSave) {}

CCloseProLibProfileDlg::~CCloseProLibProfileDlg() = default;

BOOL CCloseProLibProfileDlg::OnInitDialog() {
  const BOOL result = CVnDialog::OnInitDialog();
  for (int id : {kSaveAndClose, kHideAndSave}) {
    // A button missing from the template is skipped.
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(m_bCanSave);
  }
  return result;
}

void CCloseProLibProfileDlg::OnCloseTable() { EndDialog(kClose); }

void CCloseProLibProfileDlg::OnSaveAndCloseTable() {
  if (m_bCanSave) EndDialog(kSaveAndClose);
}

void CCloseProLibProfileDlg::OnHideTable() { EndDialog(kHide); }

void CCloseProLibProfileDlg::OnHideAndSaveTable() {
  if (m_bCanSave) EndDialog(kHideAndSave);
}
