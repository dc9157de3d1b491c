/*
 * Keeps a combo box's list in step with an optional map of values and texts, and passes the
 * binding messages on to the derived class. Items added go into the map only; they reach the list
 * when FillList runs, directly or as the list drops down after a change. Reading the selection
 * goes the other way, from the text shown back to its value.
 */
#include "framework/ui/controls/VnComboBox.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/ui/controls/VnStringMap.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CVnComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CVnComboBox, CComboBox)
ON_MESSAGE(VNM_BINDCELL, OnBindCell)
ON_MESSAGE(VNM_UNBIND, OnUnbindCell)
ON_MESSAGE(VNM_REATTACH, OnReattach)
ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDownNotify)
END_MESSAGE_MAP()

CVnComboBox::CVnComboBox() = default;

CVnComboBox::~CVnComboBox() = default;

BOOL CVnComboBox::Create(int nID, CWnd* pForm) {
  if (!pForm) return FALSE;
  const DWORD kinds = pForm->GetTargetKinds();
  if (kinds & CMessageTarget::kDialog) m_nOptions |= kFormDialog;
  if (kinds & CMessageTarget::kView) m_nOptions |= kFormView;
  return SubclassDlgItem(static_cast<UINT>(nID), pForm);
}

void CVnComboBox::AddItem(int value, const std::string& text) {
  if (!m_pMap) m_pMap = std::make_unique<CVnStringMap>();
  m_pMap->SetAt(value, text);
  m_nOptions |= kOwnMap;
}

void CVnComboBox::AddItemFromResource(int value, UINT nStringId) { AddItem(value, LoadString(nStringId)); }

void CVnComboBox::FillList() {
  std::string selected;
  // The selection is kept as text because a refill can move an item: one at index 2 may come back
  // at index 0. A text no longer in the map leaves nothing selected.
  if (m_pMap && GetCount() > 0 && GetCurSel() != CB_ERR) selected = GetLBText(GetCurSel());
  ResetContent();
  if (!m_pMap) return;
  for (int value : m_pMap->GetOrder()) AddString(m_pMap->GetText(value));
  m_pMap->ClearChanged();
  if (!selected.empty()) SetCurSel(FindStringExact(-1, selected));
}

void CVnComboBox::ClearItems() {
  m_pMap.reset();
  // Value mode goes too, unlike in DropMap, which leaves it on.
  m_nOptions &= static_cast<BYTE>(~(kOwnMap | kValueMode));
}

void CVnComboBox::DropMap() {
  m_pMap.reset();
  m_nOptions &= static_cast<BYTE>(~kOwnMap);
}

void CVnComboBox::SetOptionBit8(BOOL bOn) {
  if (bOn)
    m_nOptions |= kValueMode;
  else
    m_nOptions &= static_cast<BYTE>(~kValueMode);
}

int CVnComboBox::GetSelectedValue() {
  if (!m_pMap) return -1;
  std::string text = GetWindowText();
  if (text.size() > 255) text.resize(255);
  const int value = m_pMap->ValueOfText(text);
  // The map's own "not found" answer is turned into kNoValue, so callers need to know only that
  // and the -1 for a missing map.
  return value == CVnStringMap::kNone ? kNoValue : value;
}

void CVnComboBox::OnDropDown() { RefillIfChanged(); }

void CVnComboBox::RefillIfChanged() {
  if ((m_nOptions & kOwnMap) && m_pMap && m_pMap->IsChanged()) FillList();
}

const CVnStringMap* CVnComboBox::ListMap() const { return (m_nOptions & kOwnMap) ? m_pMap.get() : nullptr; }

BOOL CVnComboBox::OnDropDownNotify() {
  OnDropDown();
  // FALSE lets the reflected notification go on to the parent, which can then handle the drop-down
  // as well.
  return FALSE;
}

LRESULT CVnComboBox::OnBindCell(WPARAM wParam, LPARAM lParam) {
  Bind(reinterpret_cast<CVnSpreadInfo*>(lParam), static_cast<int>(wParam), 0);
  return 1;
}

LRESULT CVnComboBox::OnUnbindCell(WPARAM, LPARAM) {
  Unbind();
  return 1;
}

LRESULT CVnComboBox::OnReattach(WPARAM, LPARAM) {
  CVnControlSource* source = GetControlSource();
  if (!source) return 0;
  source->BuildCell();
  return 1;
}
