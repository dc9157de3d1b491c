/*
 * Moves a bool between a cell and the check state. A click either writes at once or sets a pending
 * mark, which the commit message turns into the same write. Refresh and record updates run the
 * other way and only set the check state.
 */
#include "framework/ui/controls/CheckBox.h"

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/ui/controls/BoundControlUpdate.h"

IMPLEMENT_DYNAMIC(CCheckBox, CVnButton)

BEGIN_MESSAGE_MAP(CCheckBox, CVnButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
END_MESSAGE_MAP()

void CCheckBox::SetDisplayOnly(BOOL bOn) {
  if (bOn)
    m_nOptions |= kDisplayOnly;
  else
    m_nOptions &= static_cast<BYTE>(~kDisplayOnly);
}

BOOL CCheckBox::OnClicked() {
  if (m_nOptions & kDisplayOnly) {
    // The click changes nothing: the cell's value stays shown.
    if (m_pControlSource) {
      // A value that can't be read is shown as unchecked.
      BOOL value = FALSE;
      SetCheck(m_pControlSource->GetBool(value) && value ? BST_CHECKED : BST_UNCHECKED);
    } else {
      // With no cell to read, the state is inverted here; an indeterminate one becomes checked.
      SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
    return FALSE;
  }
  if (IsStoreDeferred()) {
    m_bPending = TRUE;
    return FALSE;
  }
  Write();
  return FALSE;
}

void CCheckBox::Write() {
  // Cleared before the source is tested, so an unbound box doesn't stay pending.
  m_bPending = FALSE;
  if (!m_pControlSource) return;
  const int state = GetCheck();
  CUserEdit::Write(m_pControlSource->GetDocument(), [&](CUserAction&) {
    // BST_UNCHECKED is 0 and BST_CHECKED is 1, so the state itself is the number stored. An
    // indeterminate state skips the store, but AfterWrite still runs.
    if (state == BST_CHECKED || state == BST_UNCHECKED) {
      CVnWndDestination destination(this, m_pControlSource->GetColumn());
      m_pControlSource->SetInt(state, kWriteFlags, &destination);
    }
    m_pControlSource->AfterWrite();
  });
}

LRESULT CCheckBox::OnRefresh(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  BOOL value = FALSE;
  // A failed read leaves the check state as it was; OnRecordUpdated clears it instead.
  if (m_pControlSource->GetBool(value)) SetCheck(value ? BST_CHECKED : BST_UNCHECKED);
  return 1;
}

LRESULT CCheckBox::OnRecordUpdated(WPARAM, LPARAM lParam) {
  return AnswerRecordUpdate(
      GetOwner(), m_pControlSource.get(), lParam,
      [this](const CVnDataCell& cell) {
        SetCheck(cell.GetRecord() && cell.GetInt() ? BST_CHECKED : BST_UNCHECKED);
      },
      [this] {
        BOOL value = FALSE;
        // The source needs no null test here: AnswerRecordUpdate returns before it calls either
        // function when there is none.
        SetCheck(m_pControlSource->GetBool(value) && value ? BST_CHECKED : BST_UNCHECKED);
      });
}

LRESULT CCheckBox::OnCommit(WPARAM, LPARAM) {
  if (m_bPending) Write();
  return 0;
}
