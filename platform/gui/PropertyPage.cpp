/*
 * Gives a page its default answers to the sheet's calls: data goes into the controls when the page
 * is activated again and comes out, validated, when it is left. Changes are reported upward as
 * messages to the parent window, and applying or resetting ends in OnOK or OnCancel, which derived
 * pages can override.
 */
#include "platform/gui/PropertyPage.h"

#include "platform/base/StringTable.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/PropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) { Construct(nIDTemplate, nIDCaption); }

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption) {
  m_nIDTemplate = nIDTemplate;
  m_nIDHelp = nIDTemplate;
  m_nIDCaption = nIDCaption;
}

BOOL CPropertyPage::CreatePage(CPropertySheet* pSheet, CPoint topLeft) {
  m_bFirstSetActive = TRUE;
  return CreateChildFromTemplate(pSheet, topLeft);
}

BOOL CPropertyPage::OnSetActive() {
  if (m_bFirstSetActive) {
    m_bFirstSetActive = FALSE;
  } else {
    UpdateData(FALSE);
  }
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL bChanged) {
  // The sheet knows a changed page by its window handle, so without a window nothing can be
  // reported.
  if (!m_hWnd) return;
  if (CWnd* sheet = GetParent())
    sheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

CPropertySheet* CPropertyPage::GetSheet() const { return dynamic_cast<CPropertySheet*>(GetParent()); }

std::string CPropertyPage::GetCaption() const {
  // The caption string wins, then the page's own template, then the caption the sheet read before
  // the page had a window.
  if (m_nIDCaption) return LoadString(m_nIDCaption);
  if (const CDialogTemplate* t = GetTemplate()) return t->m_strCaption;
  return m_strTemplateCaption;
}
