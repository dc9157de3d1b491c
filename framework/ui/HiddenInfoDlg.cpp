/*
 * Binds its dialog template to the base dialog, adding no behaviour.
 */
#include "framework/ui/HiddenInfoDlg.h"

IMPLEMENT_DYNAMIC(CHiddenInfoDlg, CVnDialog)

CHiddenInfoDlg::CHiddenInfoDlg(CWnd* pParentWnd) : CVnDialog(kDialogId, FALSE, pParentWnd) {}

CHiddenInfoDlg::~CHiddenInfoDlg() = default;
