/*
 * Attaches to a form's existing button and picks its bitmaps by the caption, then tells the form
 * whenever the button gains the focus.
 */
#include "framework/ui/controls/VnBitmapButton.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CVnBitmapButton, CBitmapButton)

BOOL CVnBitmapButton::Create(int nID, CWnd* pForm) {
  if (!pForm) return FALSE;
  const DWORD kinds = pForm->GetTargetKinds();
  if (kinds & CMessageTarget::kDialog) m_nOptions |= kFormDialog;
  if (kinds & CMessageTarget::kView) m_nOptions |= kFormView;
  if (!SubclassDlgItem(static_cast<UINT>(nID), pForm)) return FALSE;
  // The caption can be read only once the control is attached; a button captioned "Ok" loads
  // "OkU", "OkD", "OkF" and "OkX".
  const std::string name = GetWindowText();
  const std::string up = name + "U", down = name + "D", focus = name + "F", disabled = name + "X";
  if (LoadBitmaps(up.c_str(), down.c_str(), focus.c_str(), disabled.c_str())) SizeToContent();
  return TRUE;
}

void CVnBitmapButton::OnSetFocus(CWnd* pOldWnd) {
  CBitmapButton::OnSetFocus(pOldWnd);
  if (CWnd* form = GetOwner()) form->SendMessage(VNM_CONTROLFOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}
