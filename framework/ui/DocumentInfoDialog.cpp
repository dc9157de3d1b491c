#include "framework/ui/DocumentInfoDialog.h"

#include "framework/ui/DocumentHeaderTexts.h"

IMPLEMENT_DYNAMIC(CDocumentInfoDialog, CDialog)

CDocumentInfoDialog::CDocumentInfoDialog(CDocumentHeaderTexts* pDocument)
    : CDialog(IDD), m_pDocument(pDocument) {}

CDocumentInfoDialog::~CDocumentInfoDialog() = default;

BOOL CDocumentInfoDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pDocument) {
    SetDlgItemText(kCreatedId, m_pDocument->GetCreatedText());
    SetDlgItemText(kSavedId, m_pDocument->GetSavedText());
    SetDlgItemText(kModuleId, m_pDocument->GetModuleName());
    SetDlgItemText(kLanguageId, m_pDocument->GetLanguageText());
    SetDlgItemText(kNormId, m_pDocument->GetDesignCodeName());
    SetDlgItemText(kContentsId, m_pDocument->GetContents());
  }
  return TRUE;
}

void CDocumentInfoDialog::OnOK() {
  if (m_pDocument) {
    m_pDocument->SetContents(GetDlgItemText(kContentsId));
    m_pDocument->SetModifiedFlag(TRUE);
  }
  CDialog::OnOK();
}
