/*
 * Binds one radio group to the first span's division mode and commits it within an undo step
 * opened by InitDialogData and closed by OnOK.
 */
#include "beam/ui/dialogs/KSnittDelKBDial.h"

#include "framework/data/KjoringRecord.h"

IMPLEMENT_DYNAMIC(CKSnittDelKBDial, CBjelkeDialog)

CKSnittDelKBDial::CKSnittDelKBDial(CWnd* pParentWnd) : CBjelkeDialog(kDialogId, FALSE, pParentWnd) {}

CKSnittDelKBDial::~CKSnittDelKBDial() = default;

void CKSnittDelKBDial::InitDialogData() {
  OpenUndoStep();
  if (CKjoringRecord* root = GetRootRecord()) m_info.Init(root);
  m_formData.BindSpreadInfo(kAllSections, &m_info, 0);
}

void CKSnittDelKBDial::OnOK() {
  // A refused commit leaves both the dialog and the undo step open.
  if (!m_formData.CommitControls(TRUE)) return;
  CloseUndoStep(TRUE);
  CBjelkeDialog::OnOK();
}
