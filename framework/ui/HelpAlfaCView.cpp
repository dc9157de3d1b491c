/*
 * On paint, the pane's help source fills the control through ShowText.
 */
#include "framework/ui/HelpAlfaCView.h"

#include "framework/ui/TegneInfo.h"

IMPLEMENT_DYNCREATE(CHelpAlfaCView, CHelpAllView)

void CHelpAlfaCView::ShowHelp(CTegneInfo* pInfo, CWnd* pText) { pInfo->ShowText(pText); }
