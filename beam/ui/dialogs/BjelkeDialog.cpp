#include "beam/ui/dialogs/BjelkeDialog.h"

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"

IMPLEMENT_DYNAMIC(CBjelkeDialog, CVnDialog)

CBjelkeDialog::CBjelkeDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd)
    : CVnDialog(nIDTemplate, bFlag, pParentWnd) {}

CBjelkeDialog::~CBjelkeDialog() { CloseUndoStep(FALSE); }

BOOL CBjelkeDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  InitDialogData();
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return TRUE;
}

void CBjelkeDialog::InitDialogData() {}

namespace {

constexpr UINT kIdsProperties = 27443;

CVnUndoList* UndoListOf(CVnDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  return zeb ? zeb->GetUndoList() : nullptr;
}

}  // namespace

void CBjelkeDialog::OpenUndoStep() {
  CVnUndoList* undo = UndoListOf(GetVnDocument());
  if (m_bStepOpen || !undo || !undo->BeginAction(kIdsProperties)) return;
  undo->Lock();
  m_bStepOpen = TRUE;
}

void CBjelkeDialog::CloseUndoStep(BOOL keep) {
  CVnUndoList* undo = UndoListOf(GetVnDocument());
  if (!m_bStepOpen || !undo) return;
  m_bStepOpen = FALSE;
  undo->Unlock();
  if (keep)
    undo->EndAction();
  else
    undo->AbortAction();
}

void CBjelkeDialog::OnCancel() {
  CloseUndoStep(FALSE);
  CVnDialog::OnCancel();
}
