/*
 * On paint, the pane's help source fills the control through ShowTitle.
 */
#include "framework/ui/HelpAlfaVView.h"

#include "framework/ui/TegneInfo.h"

IMPLEMENT_DYNCREATE(CHelpAlfaVView, CHelpAllView)

void CHelpAlfaVView::ShowHelp(CTegneInfo* pInfo, CWnd* pText) { pInfo->ShowTitle(pText); }
