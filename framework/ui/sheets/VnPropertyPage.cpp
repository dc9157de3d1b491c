#include "framework/ui/sheets/VnPropertyPage.h"

#include "framework/data/VnMessages.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/sheets/VnPropertyInfo.h"
#include "platform/gui/PropertySheet.h"

IMPLEMENT_DYNAMIC(CVnPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVnPropertyPage, CPropertyPage)
ON_MESSAGE(VNM_SETMODIFIED, OnSetModifiedMessage)
ON_MESSAGE(VNM_ISMODIFIED, OnGetModifiedMessage)
ON_MESSAGE(VNM_REFRESH, OnRefreshMessage)
END_MESSAGE_MAP()

CVnPropertyPage::CVnPropertyPage(UINT nIDTemplate, BOOL bGridOption)
    : CPropertyPage(nIDTemplate), m_nPageId(static_cast<int>(nIDTemplate)), m_bGridOption(bGridOption) {}

CVnPropertyPage::~CVnPropertyPage() {
  if (m_hWnd) DestroyWindow();
}

void CVnPropertyPage::ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId,
                                   int nSubId) {
  ::ShowHelpInfo(pHelpSource, nFormId, nTitleId, nControlId, nSubId);
}

void CVnPropertyPage::RefreshPage() {}

void CVnPropertyPage::OnPageLeft() {}

void CVnPropertyPage::InitPageData() {}

void CVnPropertyPage::OnPageShown() {}

void CVnPropertyPage::OnPageLeaving() {}

void CVnPropertyPage::SetHelpSource(std::unique_ptr<CTegneInfo> pSource) {
  m_pHelpSource = std::move(pSource);
}

BOOL CVnPropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  InitPageData();
  EnableToolTips(TRUE);
  if (m_pHelpSource) {
    CWnd* focus = GetFocus();
    const int control =
        focus && (focus->GetParent() == this || focus->GetOwner() == this) ? focus->GetDlgCtrlID() : 0;
    ShowHelpInfo(m_pHelpSource.get(), m_nPageId, m_nHelpContext, control, -1);
  }
  return TRUE;
}

BOOL CVnPropertyPage::OnSetActive() {
  RefreshPage();
  const BOOL result = CPropertyPage::OnSetActive();
  UpdateData(FALSE);
  OnPageShown();
  return result;
}

BOOL CVnPropertyPage::OnKillActive() {
  // A focused field writes its input when it loses the focus.
  if (m_hWnd && IsChild(GetFocus())) SetFocus();
  if (!CPropertyPage::OnKillActive()) return FALSE;
  OnPageLeaving();
  OnPageLeft();
  return TRUE;
}

LRESULT CVnPropertyPage::OnSetModifiedMessage(WPARAM wParam, LPARAM) {
  m_bModified = wParam != 0;
  if (CWnd* sheet = GetParent())
    sheet->SendMessage(wParam ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
  return 0;
}

LRESULT CVnPropertyPage::OnGetModifiedMessage(WPARAM, LPARAM) { return m_bModified ? 1 : 0; }

LRESULT CVnPropertyPage::OnRefreshMessage(WPARAM, LPARAM) {
  RefreshPage();
  return 0;
}
