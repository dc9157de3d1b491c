/*
 * Ties the wrapper window to a spreadsheet control, taken over from a dialog or newly made, and
 * passes the control's events on. Both ways end by setting m_pSheet; until then property reads
 * give zero or empty text and writes do nothing.
 */
#include "framework/ui/SpreadSheet.h"

#include "platform/gui/SpreadEvent.h"
#include "platform/gui/SpreadSheetControl.h"

IMPLEMENT_DYNCREATE(CSpreadSheet, CWnd)

CSpreadSheet::CSpreadSheet() = default;

CSpreadSheet::~CSpreadSheet() = default;

BOOL CSpreadSheet::SubclassControl(UINT nID, CWnd* pParent) {
  CWnd* control = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
  if (!control || !GetSpreadDispatch(control)) return FALSE;
  if (!SubclassWindow(control->m_hWnd)) return FALSE;
  m_pSheet = GetSpreadDispatch(this);
  return TRUE;
}

BOOL CSpreadSheet::CreateControl(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) {
  if (!CreateSpreadSheetControl(this, dwStyle, rect, pParent, nID)) return FALSE;
  m_pSheet = GetSpreadDispatch(this);
  return TRUE;
}

BOOL CSpreadSheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  if (nCode == CN_EVENT) {
    // With pHandlerInfo set the caller only asks who would handle the command, so no event may
    // run.
    if (!pExtra || pHandlerInfo || static_cast<int>(nID) != GetDlgCtrlID()) return FALSE;
    auto& event = *static_cast<CSpreadEvent*>(pExtra);
    if (!OnSpreadEvent(event)) return FALSE;
    event.m_bHandled = TRUE;
    return TRUE;
  }
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CSpreadSheet::OnSpreadEvent(CSpreadEvent&) { return FALSE; }
