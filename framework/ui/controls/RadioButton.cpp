/*
 * Treats a run of sibling windows as one value, the index of the checked button. Create finds each
 * button's index and the group's first window, on which the other methods rely. The first button
 * holds the source and the pending mark, so a click on another button is written through it.
 */
#include "framework/ui/controls/RadioButton.h"

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/ui/controls/BoundControlUpdate.h"

IMPLEMENT_DYNAMIC(CRadioButton, CVnButton)

BEGIN_MESSAGE_MAP(CRadioButton, CVnButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
END_MESSAGE_MAP()

BOOL CRadioButton::Create(int nID, CWnd* pForm) {
  if (!CVnButton::Create(nID, pForm)) return FALSE;
  int steps = 0;
  // Walks back through the siblings to the nearest group style. Every window passed counts, radio
  // button or not: two steps back gives index 2. If none is found, the index stays -1 and the
  // first handle null.
  for (CWnd* w = this; w; w = w->GetWindow(GW_HWNDPREV), ++steps) {
    if (w->GetStyle() & WS_GROUP) {
      m_nIndex = steps;
      m_hFirst = w->m_hWnd;
      break;
    }
  }
  return TRUE;
}

CRadioButton* CRadioButton::GetFirstButton() const {
  // Also null when the group starts with a window that is not a CRadioButton.
  return dynamic_cast<CRadioButton*>(CWnd::FromHandle(m_hFirst));
}

void CRadioButton::ShowValue(int value) {
  // Round the group: from the first button to the next window with the group
  // style.
  CRadioButton* first = GetFirstButton();
  if (!first) {
    SetCheck(m_nIndex == value ? BST_CHECKED : BST_UNCHECKED);
    return;
  }
  for (CWnd* w = first; w; w = w->GetWindow(GW_HWNDNEXT)) {
    // The first button has the group style itself, so it is exempt; otherwise the loop would end
    // at once.
    if (w != first && (w->GetStyle() & WS_GROUP)) break;
    if (auto* radio = dynamic_cast<CRadioButton*>(w))
      radio->SetCheck(radio->m_nIndex == value ? BST_CHECKED : BST_UNCHECKED);
  }
}

// Runs on the first button, whose source is used; the index comes from pChecked.
void CRadioButton::WriteIndex(CRadioButton* pChecked) {
  m_bPending = FALSE;
  if (!m_pControlSource || !pChecked) return;
  CUserEdit::Write(m_pControlSource->GetDocument(), [&](CUserAction&) {
    CVnWndDestination destination(pChecked, m_pControlSource->GetColumn());
    m_pControlSource->SetInt(pChecked->m_nIndex, kWriteFlags, &destination);
    m_pControlSource->AfterWrite();
  });
}

void CRadioButton::WriteChecked() {
  CRadioButton* first = GetFirstButton();
  if (!first) return;
  for (CWnd* w = first; w; w = w->GetWindow(GW_HWNDNEXT)) {
    if (w != first && (w->GetStyle() & WS_GROUP)) break;
    auto* radio = dynamic_cast<CRadioButton*>(w);
    if (radio && radio->GetCheck() == BST_CHECKED) {
      first->WriteIndex(radio);
      return;
    }
  }
  // With no button checked there is no index to write, and the pending mark is dropped.
  first->m_bPending = FALSE;
}

BOOL CRadioButton::OnClicked() {
  CRadioButton* first = GetFirstButton();
  if (!first || GetCheck() != BST_CHECKED) return FALSE;
  if (IsStoreDeferred()) {
    // Marked on the first button and not on the clicked one, because OnCommit looks for the mark
    // where the binding is.
    first->m_bPending = TRUE;
    return FALSE;
  }
  first->WriteIndex(this);
  return FALSE;
}

LRESULT CRadioButton::OnRefresh(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  int value = 0;
  // A failed read leaves the group as it is.
  if (m_pControlSource->GetInt(value)) ShowValue(value);
  return 1;
}

LRESULT CRadioButton::OnRecordUpdated(WPARAM, LPARAM lParam) {
  // Here a missing record or unreadable value is shown as 0, which checks the first button, unlike
  // in OnRefresh.
  return AnswerRecordUpdate(
      GetOwner(), m_pControlSource.get(), lParam,
      [this](const CVnDataCell& cell) { ShowValue(cell.GetRecord() ? cell.GetInt() : 0); },
      [this] {
        int value = 0;
        ShowValue(m_pControlSource->GetInt(value) ? value : 0);
      });
}

LRESULT CRadioButton::OnCommit(WPARAM, LPARAM) {
  if (m_bPending) WriteChecked();
  return 0;
}
