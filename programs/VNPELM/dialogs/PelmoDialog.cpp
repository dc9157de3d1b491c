#include "programs/VNPELM/dialogs/PelmoDialog.h"

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"

IMPLEMENT_DYNAMIC(CPelmoDialog, CVnDialog)

namespace {

constexpr UINT kIdsProperties = 27443;  // "Egenskaper..."

CVnUndoList* UndoListOf(CVnDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  return zeb ? zeb->GetUndoList() : nullptr;
}

}  // namespace

CPelmoDialog::CPelmoDialog(UINT nIDTemplate, CWnd* pParentWnd) : CVnDialog(nIDTemplate, FALSE, pParentWnd) {}

CPelmoDialog::~CPelmoDialog() { CloseUndoStep(FALSE); }

BOOL CPelmoDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  InitDialogData();
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  return TRUE;
}

void CPelmoDialog::InitDialogData() {}

CPelmoAnalVnRec* CPelmoDialog::GetPelmoRoot() const { return AsPelmoAnalVnRec(GetRootRecord()); }

void CPelmoDialog::OpenUndoStep() {
  CVnUndoList* undo = UndoListOf(GetVnDocument());
  if (m_bStepOpen || !undo || !undo->BeginAction(kIdsProperties)) return;
  undo->Lock();
  m_bStepOpen = TRUE;
}

void CPelmoDialog::CloseUndoStep(BOOL keep) {
  CVnUndoList* undo = UndoListOf(GetVnDocument());
  if (!m_bStepOpen || !undo) return;
  m_bStepOpen = FALSE;
  undo->Unlock();
  if (keep)
    undo->EndAction();
  else
    undo->AbortAction();
}

void CPelmoDialog::OnCancel() {
  CloseUndoStep(FALSE);
  CVnDialog::OnCancel();
}
