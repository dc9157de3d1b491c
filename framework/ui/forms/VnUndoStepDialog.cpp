/*
 * Holds at most one undo step for the life of a dialog. OpenUndoStep takes the step and sets
 * m_bStepOpen, and CloseUndoStep clears both and ends the step, so a repeated call to either does
 * nothing. Cancelling and destruction both close by aborting.
 */
#include "framework/ui/forms/VnUndoStepDialog.h"

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/UserEdit.h"

IMPLEMENT_DYNAMIC(CVnUndoStepDialog, CVnDialog)

CVnUndoStepDialog::CVnUndoStepDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd, DWORD options)
    : CVnDialog(nIDTemplate, bFlag, pParentWnd), m_dwOptions(options) {}

CVnUndoStepDialog::~CVnUndoStepDialog() { CloseUndoStep(FALSE); }

BOOL CVnUndoStepDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  InitDialogData();
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return TRUE;
}

void CVnUndoStepDialog::InitDialogData() {}

void CVnUndoStepDialog::OpenUndoStep() {
  if (m_bStepOpen) return;
  auto step = CUserEdit::OpenProperties(GetVnDocument());
  // A step that does not own its action is dropped here with the flag still FALSE, so a later
  // close does nothing.
  if (!step->OwnsAction()) return;
  step->Seal();
  m_pStep = std::move(step);
  m_bStepOpen = TRUE;
}

void CVnUndoStepDialog::CloseUndoStep(BOOL keep) {
  if (!m_bStepOpen) return;
  // Cleared before the step ends, so a nested close returns at once.
  m_bStepOpen = FALSE;
  std::unique_ptr<CUserAction> step = std::move(m_pStep);
  if (keep)
    step->Commit();
  else
    step->Abort();
}

void CVnUndoStepDialog::OnCancel() {
  CloseUndoStep(FALSE);
  CVnDialog::OnCancel();
}
