/*
 * Runs a property dialog from blanking the fields that differ to storing them inside one undo
 * step. Opening it defers the writes and, in a multi-edit, lets the derived dialog blank fields,
 * whose ids gather in m_blank. OnOK sorts out which of these are still blank, then checks and
 * commits between OpenUndoStep and CloseUndoStep. Derived dialogs fill in the virtual steps, whose
 * defaults do nothing except CommitFields, which commits all bound controls.
 */
#include "beam/ui/dialogs/BjelkePropDialog.h"

#include <algorithm>

#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/controls/VnComboBox.h"
#include "framework/ui/controls/VnEdit.h"

IMPLEMENT_DYNAMIC(CBjelkePropDialog, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CBjelkePropDialog, CBjelkeDialog)
END_MESSAGE_MAP()

CBjelkePropDialog::CBjelkePropDialog(UINT nIDTemplate, CVnRecord* pRecord, BOOL bMultiEdit, CWnd* pParentWnd)
    : CBjelkeDialog(nIDTemplate, FALSE, pParentWnd), m_pRecord(pRecord), m_bMultiEdit(bMultiEdit) {
  m_dwOptions |= kPropertyOption;
}

CBjelkePropDialog::~CBjelkePropDialog() = default;

BOOL CBjelkePropDialog::OnInitDialog() {
  // The fields write only when OK commits them.
  m_formData.ModifyFlags(0, CVnFormData::kDeferredStore);
  CBjelkeDialog::OnInitDialog();
  if (m_bMultiEdit) BlankDifferingFields();
  UpdateControls();
  return TRUE;
}

BOOL CBjelkePropDialog::BeforeCommit() { return TRUE; }
BOOL CBjelkePropDialog::CommitFields() { return m_formData.CommitControls(TRUE); }
void CBjelkePropDialog::AfterCommit() {}
void CBjelkePropDialog::UpdateControls() {}
void CBjelkePropDialog::BlankDifferingFields() {}

namespace {

// Compares floats exactly, so the smallest difference counts. Null entries and the record itself
// are skipped, and with no other records nothing differs.
bool Differs(CVnRecord* record, const std::vector<CVnRecord*>& others,
             const std::function<float(CVnRecord*)>& value) {
  if (!record) return false;
  const float own = value(record);
  for (CVnRecord* other : others) {
    if (other && other != record && value(other) != own) return true;
  }
  return false;
}

}  // namespace

void CBjelkePropDialog::BlankEditIfDiffering(int nID, const std::function<float(CVnRecord*)>& value) {
  auto* edit = dynamic_cast<CVnEdit*>(m_formData.FindControl(nID));
  if (!edit || !Differs(m_pRecord, m_others, value)) return;
  edit->SetWindowText("");
  // Without the mark ValidateChangedFields passes over the emptied edit instead of trying to read
  // it.
  edit->ClearChangedMark();
  m_blank.insert(nID);
}

void CBjelkePropDialog::BlankComboIfDiffering(int nID, const std::function<float(CVnRecord*)>& value) {
  auto* combo = dynamic_cast<CComboBox*>(m_formData.FindControl(nID));
  // Falls back to the dialog's own control, so a list that is not bound to the form can be blanked
  // too.
  if (!combo) combo = dynamic_cast<CComboBox*>(GetDlgItem(nID));
  if (!combo || !Differs(m_pRecord, m_others, value)) return;
  combo->SetCurSel(-1);
  m_blank.insert(nID);
}

void CBjelkePropDialog::EnableControl(int nID, BOOL bEnable) {
  if (CWnd* control = GetDlgItem(nID)) control->EnableWindow(bEnable);
}

void CBjelkePropDialog::SetFieldText(int nID, const std::string& text) {
  CWnd* control = GetDlgItem(nID);
  if (!control) return;
  control->SetWindowText(text);
  // Marked as changed so that ValidateChangedFields checks this text like typed input.
  if (auto* edit = dynamic_cast<CVnEdit*>(m_formData.FindControl(nID))) edit->SetChangedMark();
}

BOOL CBjelkePropDialog::ValidateChangedFields() {
  for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    auto* edit = dynamic_cast<CVnEdit*>(m_formData.FindControl(child->GetDlgCtrlID()));
    if (!edit || !edit->IsChanged()) continue;
    if (m_formData.ValidateControl(edit) != 0) return FALSE;
  }
  return TRUE;
}

// With bound controls 10, 11, 12 in the template and last = {10}, the order is 11, 12, 10. Ids
// without a bound control are skipped.
BOOL CBjelkePropDialog::CommitFieldsInOrder(const std::vector<int>& last) {
  std::vector<CWnd*> controls;
  for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    const int id = child->GetDlgCtrlID();
    CWnd* control = m_formData.FindControl(id);
    if (control && std::find(last.begin(), last.end(), id) == last.end()) controls.push_back(control);
  }
  for (int id : last) {
    if (CWnd* control = m_formData.FindControl(id)) controls.push_back(control);
  }
  // A quiet commit, as the form's own.
  const DWORD quiet = m_formData.GetFlags() & CVnFormData::kQuietCommit;
  m_formData.ModifyFlags(0, CVnFormData::kQuietCommit);
  BOOL ok = TRUE;
  for (CWnd* control : controls) {
    if (control->SendMessage(VNM_COMMIT, 0, 0) != 0) {
      ok = FALSE;
      // Controls before the refusing one have already been told to commit; OnOK undoes their
      // writes by closing the step with FALSE.
      break;
    }
  }
  // Puts back only the bit saved above, so a form that was quiet before stays quiet.
  m_formData.ModifyFlags(CVnFormData::kQuietCommit, quiet);
  return ok;
}

void CBjelkePropDialog::OnOK() {
  // Which blank fields the user left blank.
  m_leftAlone.clear();
  // Worked out anew at each OK, since a refused one leaves the dialog open and the user may fill a
  // blank field before the next. A list counts as blank while nothing is selected.
  for (int nID : m_blank) {
    CWnd* control = GetDlgItem(nID);
    if (!control) continue;
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (combo ? combo->GetCurSel() < 0 : control->GetWindowText().empty()) m_leftAlone.insert(nID);
  }
  OpenUndoStep();
  // The order matters: each check stops the ones after it, so no field is committed until every
  // changed one can be read.
  if (!BeforeCommit() || !ValidateChangedFields() || !CommitFields()) {
    // Nothing is stored; the next edit is a step of its own.
    CloseUndoStep(FALSE);
    return;
  }
  AfterCommit();
  if (!m_bMultiEdit) CloseUndoStep(TRUE);
  CBjelkeDialog::OnOK();
}
