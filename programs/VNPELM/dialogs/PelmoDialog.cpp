/*
 * Hands the shared option bit to the undo-step dialog base and gives derived dialogs the
 * document's root record in its own type.
 */
#include "programs/VNPELM/dialogs/PelmoDialog.h"

#include "programs/VNPELM/records/PelmoAnalVnRec.h"

IMPLEMENT_DYNAMIC(CPelmoDialog, CVnUndoStepDialog)

CPelmoDialog::CPelmoDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CVnUndoStepDialog(nIDTemplate, FALSE, pParentWnd, kDialogOption) {}

CPelmoDialog::~CPelmoDialog() = default;

CPelmoAnalVnRec* CPelmoDialog::GetPelmoRoot() const { return AsPelmoAnalVnRec(GetRootRecord()); }
