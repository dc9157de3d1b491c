/*
 * Ties a form's button to a data cell through messages: binding creates the control source,
 * unbinding destroys it, and reattaching makes the existing source build its cell again. The form
 * is told when the button gains the focus and is asked whether storing is deferred.
 */
#include "framework/ui/controls/VnButton.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"

IMPLEMENT_DYNAMIC(CVnButton, CButton)

BEGIN_MESSAGE_MAP(CVnButton, CButton)
ON_MESSAGE(VNM_BINDCELL, OnBindCell)
ON_MESSAGE(VNM_UNBIND, OnUnbindCell)
ON_MESSAGE(VNM_REATTACH, OnReattach)
END_MESSAGE_MAP()

CVnButton::CVnButton() = default;

// Defined here because deleting the control source needs its complete type, which the header only
// forward-declares.
CVnButton::~CVnButton() = default;

BOOL CVnButton::Create(int nID, CWnd* pForm) {
  if (!pForm) return FALSE;
  const DWORD kinds = pForm->GetTargetKinds();
  if (kinds & CMessageTarget::kDialog) m_nOptions |= kFormDialog;
  if (kinds & CMessageTarget::kView) m_nOptions |= kFormView;
  return SubclassDlgItem(static_cast<UINT>(nID), pForm);
}

BOOL CVnButton::Bind(CVnSpreadInfo* pInfo, int column, int row) {
  // The new source is constructed before a previous one is destroyed, so the two exist together
  // briefly when a bound button is bound again.
  m_pControlSource = std::make_unique<CVnControlSource>(pInfo, column, row, this);
  return TRUE;
}

void CVnButton::Unbind() { m_pControlSource.reset(); }

void CVnButton::OnSetFocus(CWnd* pOldWnd) {
  CButton::OnSetFocus(pOldWnd);
  if (CWnd* form = GetOwner()) form->SendMessage(VNM_CONTROLFOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 1);
}

BOOL CVnButton::IsStoreDeferred() {
  CWnd* form = GetOwner();
  return form && form->SendMessage(VNM_ISSTOREDEFERRED) != 0;
}

LRESULT CVnButton::OnBindCell(WPARAM wParam, LPARAM lParam) {
  Bind(reinterpret_cast<CVnSpreadInfo*>(lParam), static_cast<int>(wParam), 0);
  return 1;
}

LRESULT CVnButton::OnUnbindCell(WPARAM, LPARAM) {
  Unbind();
  return 1;
}

LRESULT CVnButton::OnReattach(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  m_pControlSource->BuildCell();
  return 1;
}
