#include "framework/ui/forms/VnUndoStepDialog.h"

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"

IMPLEMENT_DYNAMIC(CVnUndoStepDialog, CVnDialog)

namespace {

constexpr UINT kIdsProperties = 27443;  // "Egenskaper..."

CVnUndoList* UndoListOf(CVnDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  return zeb ? zeb->GetUndoList() : nullptr;
}

}  // namespace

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
  CVnUndoList* undo = UndoListOf(GetVnDocument());
  if (m_bStepOpen || !undo || !undo->BeginAction(kIdsProperties)) return;
  undo->Lock();
  m_bStepOpen = TRUE;
}

void CVnUndoStepDialog::CloseUndoStep(BOOL keep) {
  CVnUndoList* undo = UndoListOf(GetVnDocument());
  if (!m_bStepOpen || !undo) return;
  m_bStepOpen = FALSE;
  undo->Unlock();
  if (keep)
    undo->EndAction();
  else
    undo->AbortAction();
}

void CVnUndoStepDialog::OnCancel() {
  CloseUndoStep(FALSE);
  CVnDialog::OnCancel();
}
