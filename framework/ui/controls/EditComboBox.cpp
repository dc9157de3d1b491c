/*
 * Keeps list and typed edit together, with the edit holding the binding and the value. Value
 * messages sent to the combo box are passed on to the edit. The list's notifications build up
 * m_nState between drop-down and close-up, and a confirmed choice is then copied into the edit and
 * written from there.
 */
#include "framework/ui/controls/EditComboBox.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/ui/controls/ComboEdit.h"
#include "framework/ui/controls/VnEditData.h"

IMPLEMENT_DYNAMIC(CEditComboBox, CVnComboBox)

BEGIN_MESSAGE_MAP(CEditComboBox, CVnComboBox)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
ON_CONTROL_REFLECT_EX(CBN_SETFOCUS, OnSetFocusNotify)
ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDownNotify)
ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelEndOk)
ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseUp)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
ON_MESSAGE(VNM_CALCFLAGS, OnCalcFlags)
ON_MESSAGE(VNM_CANEDITLIMITS, OnCanEditLimits)
ON_MESSAGE(VNM_REATTACH, OnReattachEdit)
END_MESSAGE_MAP()

CEditComboBox::CEditComboBox() = default;

CEditComboBox::~CEditComboBox() {
  // The edit keeps a raw pointer to this combo box, so it goes while this object is still a whole
  // CEditComboBox.
  m_pEdit.reset();
}

BOOL CEditComboBox::Create(int nID, CWnd* pForm) {
  if (!CVnComboBox::Create(nID, pForm)) return FALSE;
  if (CWnd* edit = GetEditWindow()) {
    auto comboEdit = std::make_unique<CComboEdit>(this);
    // The edit is kept only if it could be taken over. Otherwise Create still returns TRUE, but
    // Bind fails, GetControlSource gives null and passed-on messages answer 0.
    if (comboEdit->Create(edit->GetDlgCtrlID(), this, CVnEditData::kText, CVnEditData::kAllCharacters))
      m_pEdit = std::move(comboEdit);
  }
  return TRUE;
}

CVnControlSource* CEditComboBox::GetControlSource() { return m_pEdit ? m_pEdit->GetControlSource() : nullptr; }

BOOL CEditComboBox::Bind(CVnSpreadInfo* pInfo, int column, int row) {
  return m_pEdit && m_pEdit->Bind(pInfo, column, row);
}

void CEditComboBox::Unbind() {
  if (m_pEdit) m_pEdit->Unbind();
  DropMap();
}

CVnSpreadInfo* CEditComboBox::GetSpreadInfo() {
  CVnControlSource* source = GetControlSource();
  return source ? source->GetSpreadInfo() : nullptr;
}

BOOL CEditComboBox::OnEditSetFocus(CWnd*) { return FALSE; }
BOOL CEditComboBox::OnEditKillFocus(CWnd*) { return FALSE; }
BOOL CEditComboBox::OnEditKeyDown(UINT, UINT, UINT) { return FALSE; }
BOOL CEditComboBox::OnEditChar(UINT, UINT, UINT) { return FALSE; }
BOOL CEditComboBox::OnEditValidateAndWrite() { return FALSE; }
BOOL CEditComboBox::OnEditWrite() { return FALSE; }

BOOL CEditComboBox::OnSelChange() {
  // Only noted: OnCloseUp doesn't look at this bit, so moving through the list without confirming
  // writes nothing by itself.
  m_nState |= kSelectionChanged;
  return FALSE;
}

BOOL CEditComboBox::OnSetFocusNotify() {
  m_nState = 0;
  return FALSE;
}

BOOL CEditComboBox::OnDropDownNotify() {
  // Cleared at each opening, or a choice confirmed earlier would make the next close-up write
  // again even when cancelled.
  m_nState = 0;
  OnDropDown();
  return FALSE;
}

BOOL CEditComboBox::OnSelEndOk() {
  m_nState |= kSelectionConfirmed;
  return FALSE;
}

BOOL CEditComboBox::OnCloseUp() {
  // Windows sends CBN_SELENDOK before CBN_CLOSEUP, so the confirmed bit is already set here.
  // Leaving the list with Escape sends no CBN_SELENDOK, and the edit keeps its text.
  const int index = GetCurSel();
  if ((m_nState & kSelectionConfirmed) && index != CB_ERR && m_pEdit) {
    // The chosen item goes through the edit: its checks and limits apply.
    m_pEdit->SetWindowText(GetLBText(index));
    // The text was set by code and not typed, so the changed mark is set by hand before the edit
    // validates.
    m_pEdit->SetChangedMark();
    m_pEdit->ValidateAndWrite();
  }
  return FALSE;
}

LRESULT CEditComboBox::PassToEdit(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_pEdit ? m_pEdit->SendMessage(message, wParam, lParam) : 0;
}

LRESULT CEditComboBox::OnRefresh(WPARAM w, LPARAM l) { return PassToEdit(VNM_REFRESH, w, l); }
LRESULT CEditComboBox::OnRecordUpdated(WPARAM w, LPARAM l) { return PassToEdit(VNM_RECORDUPDATED, w, l); }
LRESULT CEditComboBox::OnCommit(WPARAM w, LPARAM l) { return PassToEdit(VNM_COMMIT, w, l); }
LRESULT CEditComboBox::OnCalcFlags(WPARAM w, LPARAM l) { return PassToEdit(VNM_CALCFLAGS, w, l); }
LRESULT CEditComboBox::OnCanEditLimits(WPARAM w, LPARAM l) { return PassToEdit(VNM_CANEDITLIMITS, w, l); }
LRESULT CEditComboBox::OnReattachEdit(WPARAM w, LPARAM l) { return PassToEdit(VNM_REATTACH, w, l); }
