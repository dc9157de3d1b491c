/*
 * Lets the user pick one of two models by radio button and edit the title. Both models' titles are
 * fetched first, and clicking a radio replaces whatever stands in the title field with that
 * model's title. OK reads the radio and the field, gives the title to the application and closes
 * the dialog.
 */
#include "programs/VNKALB/dialogs/TreModelDlg.h"

#include "beam/ui/app/BjelkeApp.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CTreModelDlg, CVnDialog)

BEGIN_MESSAGE_MAP(CTreModelDlg, CVnDialog)
ON_BN_CLICKED(CTreModelDlg::kStaticsRadio, OnStatics)
ON_BN_CLICKED(CTreModelDlg::kKalbroRadio, OnKalbro)
END_MESSAGE_MAP()

CTreModelDlg::CTreModelDlg(CWnd* pParentWnd) : CVnDialog(kDialogId, FALSE, pParentWnd) {}

CTreModelDlg::~CTreModelDlg() = default;

BOOL CTreModelDlg::OnInitDialog() {
  CBjelkeApp* app = GetBjelkeApp();
  for (int choice = 0; choice < 2; ++choice) {
    // Choice 0 asks for model 0, choice 1 for model 1 + 3 = 4.
    if (app) app->GetModelTitle(ModelOfChoice(choice), m_titles[choice]);
  }
  const BOOL result = CVnDialog::OnInitDialog();
  // The check keeps the preset -1 from being used as an index into m_titles.
  if (m_nChoice == 0 || m_nChoice == 1) SetDlgItemText(kTitleEdit, m_titles[m_nChoice]);
  return result;
}

void CTreModelDlg::DoDataExchange(CDataExchange* pDX) {
  CVnDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kStaticsRadio, m_nChoice);
}

void CTreModelDlg::OnStatics() { SetDlgItemText(kTitleEdit, m_titles[0]); }
void CTreModelDlg::OnKalbro() { SetDlgItemText(kTitleEdit, m_titles[1]); }

void CTreModelDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_strTitle = GetDlgItemText(kTitleEdit);
  if (CBjelkeApp* app = GetBjelkeApp()) app->SetModelTitleText(m_strTitle);
  EndDialog(IDOK);
}
