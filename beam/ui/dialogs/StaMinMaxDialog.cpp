/*
 * Fixes the template of the section point dialog to 219; finding and binding the values stays with
 * CMinMaxDialog.
 */
#include "beam/ui/dialogs/StaMinMaxDialog.h"

IMPLEMENT_DYNAMIC(CStaMinMaxDialog, CMinMaxDialog)

CStaMinMaxDialog::CStaMinMaxDialog(CVnTverrElem* pPoint, int spanIndex, int mode, CVnRecord* pCombination,
                                   CWnd* pParentWnd)
    : CMinMaxDialog(pPoint, spanIndex, mode, pCombination, kDialogId, pParentWnd) {}

CStaMinMaxDialog::~CStaMinMaxDialog() = default;
