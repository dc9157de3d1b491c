/*
 * Ties a property page's life to its form data: the controls are attached when the dialog is
 * initialised, refreshed on each activation and detached when the window is destroyed. Messages
 * pass the message map first, and what it leaves unhandled is offered to the form data before the
 * default handling. The help source is optional, and without one the help calls are skipped.
 */
#include "framework/ui/sheets/VnPropertyPage.h"

#include "framework/data/VnMessages.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/sheets/VnPropertyInfo.h"
#include "platform/gui/PropertySheet.h"

IMPLEMENT_DYNAMIC(CVnPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVnPropertyPage, CPropertyPage)
ON_MESSAGE(VNM_SETMODIFIED, OnSetModifiedMessage)
ON_MESSAGE(VNM_REFRESH, OnRefreshMessage)
ON_MESSAGE(VNM_CONTROLFOCUS, OnControlFocus)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStatic)
END_MESSAGE_MAP()

CVnPropertyPage::CVnPropertyPage(UINT nIDTemplate, BOOL bGridOption)
    : CPropertyPage(nIDTemplate), m_nPageId(static_cast<int>(nIDTemplate)) {
  m_formData.ModifyFlags(CVnFormData::kGridOption, bGridOption ? CVnFormData::kGridOption : 0);
}

CVnPropertyPage::~CVnPropertyPage() = default;

// The leading :: picks the global function; without it the call would find this method again and
// recurse without end.
void CVnPropertyPage::ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId,
                                   int nSubId) {
  ::ShowHelpInfo(pHelpSource, nFormId, nTitleId, nControlId, nSubId);
}

void CVnPropertyPage::RefreshPage() { m_formData.RefreshControls(); }

void CVnPropertyPage::OnPageLeft() {}

void CVnPropertyPage::InitPageData() {}

void CVnPropertyPage::OnPageShown() {}

void CVnPropertyPage::OnPageLeaving() {}

void CVnPropertyPage::SetHelpSource(std::unique_ptr<CTegneInfo> pSource) {
  m_pHelpSource = std::move(pSource);
}

BOOL CVnPropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // Attached before the hook runs, so an InitPageData override already finds the framework
  // controls.
  m_formData.AttachControls(this);
  InitPageData();
  EnableToolTips(TRUE);
  if (m_pHelpSource) {
    CWnd* focus = GetFocus();
    // A focus outside the page, or none, gives control 0 here, while OnControlFocus passes -1 for
    // it.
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

LRESULT CVnPropertyPage::OnSetModifiedMessage(WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The map entry keeps this message from DefWindowProc, so the form data has to be handed it
  // here; its answer is not passed on.
  m_formData.AnswerFormMessage(VNM_SETMODIFIED, wParam, lParam, result, TRUE);
  // The sheet enables its Apply button while a page has changes.
  if (CWnd* sheet = GetParent())
    sheet->SendMessage(wParam ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
  return 0;
}

void CVnPropertyPage::OnDestroy() {
  // A parent gets WM_DESTROY while its children still exist, so the controls are let go before
  // their windows die.
  m_formData.DetachControls();
  CPropertyPage::OnDestroy();
}

BOOL CVnPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->code == TTN_NEEDTEXT) {
    // A TOOLTIPTEXT starts with its NMHDR, so once the code matches, the same pointer can be read
    // as the larger structure.
    m_formData.GetToolTipText(reinterpret_cast<TOOLTIPTEXT*>(lParam));
    *pResult = 0;
    return TRUE;
  }
  return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CVnPropertyPage::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (m_formData.AnswerFormMessage(message, wParam, lParam, result, TRUE)) return result;
  return CPropertyPage::DefWindowProc(message, wParam, lParam);
}

LRESULT CVnPropertyPage::OnControlFocus(WPARAM wParam, LPARAM lParam) {
  if (m_pHelpSource) {
    CWnd* focus = GetFocus();
    const int control = focus && focus->GetOwner() == this ? focus->GetDlgCtrlID() : -1;
    ShowHelpInfo(m_pHelpSource.get(), m_nPageId, m_nHelpContext, control, static_cast<int>(wParam));
  }
  // Outside the help check, so the status text also follows the focus on a page without a help
  // source.
  m_formData.ShowStatusText(wParam, lParam);
  return 0;
}

// Windows sends this message instead of WM_CTLCOLOREDIT for read-only and disabled edits, so their
// colour is chosen here.
LRESULT CVnPropertyPage::OnCtlColorStatic(WPARAM, LPARAM lParam) {
  // A read-only framework edit takes its field colour.
  auto* edit = dynamic_cast<CVnEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
  if (edit && CVnFormData::ClassifyWindow(edit) == CVnFormData::kEdit)
    if (HBRUSH brush = edit->GetFieldBrush()) return reinterpret_cast<LRESULT>(brush);
  return 0;
}

LRESULT CVnPropertyPage::OnRefreshMessage(WPARAM, LPARAM) {
  RefreshPage();
  return 0;
}
