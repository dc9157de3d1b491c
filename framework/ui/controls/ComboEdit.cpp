/*
 * Puts the combo box's hooks in front of the edit's own handling. Each handler asks the combo box
 * first and goes on to CVnEdit only on a zero answer. Create must have run before the form is
 * known as owner.
 */
#include "framework/ui/controls/ComboEdit.h"

#include "framework/ui/controls/EditComboBox.h"

IMPLEMENT_DYNAMIC(CComboEdit, CVnEdit)

CComboEdit::CComboEdit(CEditComboBox* pCombo) : m_pCombo(pCombo) {}

CComboEdit::~CComboEdit() = default;

int CComboEdit::GetStatusId() { return m_pCombo ? m_pCombo->GetDlgCtrlID() : GetDlgCtrlID(); }

BOOL CComboEdit::Create(int nID, CWnd* pCombo, int valueType, int charMask) {
  CWnd* form = pCombo ? pCombo->GetParent() : nullptr;
  // Tested before subclassing, so that on failure the edit child has not been taken over.
  if (!form) return FALSE;
  const DWORD kinds = form->GetTargetKinds();
  // Rebuilt from the parent's kinds; a parent of several kinds sets several bits.
  m_nFlags = 0;
  if (kinds & CMessageTarget::kDialog) m_nFlags |= kFormDialog;
  if (kinds & CMessageTarget::kView) m_nFlags |= kFormView;
  if (kinds & CMessageTarget::kControlBar) m_nFlags |= kFormDialogBar;
  if (!SubclassDlgItem(static_cast<UINT>(nID), pCombo)) return FALSE;
  SetOwner(form);
  m_editData.SetValueType(valueType);
  m_editData.SetCharMask(charMask);
  ClearChangedMark();
  return TRUE;
}

void CComboEdit::OnSetFocus(CWnd* pOldWnd) {
  if (m_pCombo && m_pCombo->OnEditSetFocus(pOldWnd)) return;
  CVnEdit::OnSetFocus(pOldWnd);
}

void CComboEdit::OnKillFocus(CWnd* pNewWnd) {
  if (m_pCombo && m_pCombo->OnEditKillFocus(pNewWnd)) return;
  CVnEdit::OnKillFocus(pNewWnd);
}

void CComboEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_pCombo && m_pCombo->OnEditChar(nChar, nRepCnt, nFlags)) return;
  CVnEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CComboEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_pCombo && m_pCombo->OnEditKeyDown(nChar, nRepCnt, nFlags)) return;
  // Up and Down take another item of the list into the edit.
  if (nChar == VK_UP || nChar == VK_DOWN) SetChangedMark();
  CVnEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CComboEdit::ValidateAndWrite() {
  // A hook that takes the call counts as success, so the caller sees TRUE without CVnEdit having
  // validated.
  if (m_pCombo && m_pCombo->OnEditValidateAndWrite()) return TRUE;
  return CVnEdit::ValidateAndWrite();
}

BOOL CComboEdit::Write() {
  if (m_pCombo && m_pCombo->OnEditWrite()) return TRUE;
  return CVnEdit::Write();
}

void CComboEdit::LeaveFocus() {
  // Without this test the call would pull the focus to the form from whichever other window has
  // it.
  if (GetFocus() != this) return;
  if (CWnd* form = GetForm()) form->SetFocus();
}
