/*
 * Copies the document's header into the controls when the dialog opens and writes only the
 * contents text back on OK. Both steps use the document given to the constructor, which must
 * outlive the dialog's use of it; with a null one the header texts are not filled in and OK stores
 * nothing.
 */
#include "framework/ui/DocumentInfoDialog.h"

#include <string>

#include "framework/data/VnDocument.h"
#include "framework/ui/VnAppFunctions.h"
#include "platform/gui/Edit.h"

IMPLEMENT_DYNAMIC(CDocumentInfoDialog, CVnDialog)

CDocumentInfoDialog::CDocumentInfoDialog(CVnDocument* pDocument) : CVnDialog(IDD) { m_pDocument = pDocument; }

CDocumentInfoDialog::~CDocumentInfoDialog() = default;

BOOL CDocumentInfoDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  if (m_pDocument) {
    std::string created, saved;
    FormatTimeStamp(m_pDocument->GetCreated(), m_pDocument->GetCreatedBy(), created);
    FormatTimeStamp(m_pDocument->GetSaved(), m_pDocument->GetSavedBy(), saved);
    SetDlgItemText(kCreatedId, created);
    SetDlgItemText(kSavedId, saved);
    SetDlgItemText(kModuleId, m_pDocument->GetModuleName());
    SetDlgItemText(kLanguageId, m_pDocument->GetLanguageText());
    SetDlgItemText(kNormId, m_pDocument->GetDesignCodeName());
    SetDlgItemText(kContentsId, m_pDocument->GetContents());
  }
  if (auto* contents = dynamic_cast<CEdit*>(GetDlgItem(kContentsId))) contents->LimitText(kMaxContentsLength);
  return TRUE;
}

void CDocumentInfoDialog::OnOK() {
  // Comes before the text is read, so that the document gets the text with its replacements made.
  MakeEditTextsStorable(this, {kContentsId});
  if (m_pDocument) {
    m_pDocument->SetContents(GetDlgItemText(kContentsId).c_str());
    // Set on every OK, even when the contents were not edited.
    m_pDocument->SetModifiedFlag(TRUE);
  }
  CVnDialog::OnOK();
}
