/*
 * Binds one grid to the document's root record and commits its edits on OK within a single undo
 * action; the dialog closes only if the commit is accepted.
 */
#include "beam/ui/KSnittDelKBDial.h"

#include "framework/data/KjoringRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"

IMPLEMENT_DYNAMIC(CKSnittDelKBDial, CBjelkeDialog)

namespace {

constexpr UINT kIdsProperties = 27443;

}  // namespace

CKSnittDelKBDial::CKSnittDelKBDial(CWnd* pParentWnd) : CBjelkeDialog(kDialogId, FALSE, pParentWnd) {}

CKSnittDelKBDial::~CKSnittDelKBDial() = default;

void CKSnittDelKBDial::InitDialogData() {
  if (CKjoringRecord* root = GetRootRecord()) m_info.Init(root);
  m_formData.BindSpreadInfo(kAllSections, &m_info, 0);
}

void CKSnittDelKBDial::OnOK() {
  auto* document = dynamic_cast<CZebDocument*>(GetVnDocument());
  CVnUndoList* undo = document ? document->GetUndoList() : nullptr;
  const BOOL recording = undo && undo->BeginAction(kIdsProperties);
  if (undo) undo->Lock();
  const BOOL accepted = m_formData.CommitControls(TRUE);
  if (undo) undo->Unlock();
  // Ended only if BeginAction returned true, and also after a refused commit, so that no action
  // stays open.
  if (recording) undo->EndAction();
  if (accepted) CBjelkeDialog::OnOK();
}
