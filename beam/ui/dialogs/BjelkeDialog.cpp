/*
 * Hands template, flag and parent on to the undo-step dialog, with 0 as its last argument.
 */
#include "beam/ui/dialogs/BjelkeDialog.h"

IMPLEMENT_DYNAMIC(CBjelkeDialog, CVnUndoStepDialog)

CBjelkeDialog::CBjelkeDialog(UINT nIDTemplate, BOOL bFlag, CWnd* pParentWnd)
    : CVnUndoStepDialog(nIDTemplate, bFlag, pParentWnd, 0) {}

CBjelkeDialog::~CBjelkeDialog() = default;
