/*
 * Delegates drawing to the help source and, after each resize, erases and repaints the whole view
 * before returning.
 */
#include "framework/ui/HelpGraphicView.h"

#include "framework/ui/TegneInfo.h"

IMPLEMENT_DYNCREATE(CHelpGraphicView, CHelpAllView)

void CHelpGraphicView::OnSize(UINT nType, int cx, int cy) {
  CHelpAllView::OnSize(nType, cx, cy);
  RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CHelpGraphicView::ShowHelp(CTegneInfo* pInfo, CWnd* pText) { pInfo->Draw(pText); }
