/*
 * Holds the title, control and sub ids that SetFocusInfo last stored, from which ShowTitle and
 * ShowText pick a window's string and Highlight decides whether a sketch's label gets the
 * highlight colour.
 */
#include "framework/ui/TegneInfo.h"

#include "framework/output/VnDrawing.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnWinApp.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CTegneInfo, CObject)

CTegneInfo::CTegneInfo() = default;

CTegneInfo::~CTegneInfo() {
  if (m_pHelpWindow) m_pHelpWindow->ForgetHelpInfo(this);
}

void CTegneInfo::ShowTitle(CWnd* pWnd) {
  if (pWnd) pWnd->SetWindowText(LoadString(static_cast<UINT>(m_nTitleId)));
}

void CTegneInfo::ShowText(CWnd* pWnd) {
  if (!pWnd) return;
  // Only -1 falls back to the control id: with control id 1200, a sub id of -1 gives string 1200,
  // while a sub id of 0 stays 0 and empties the window's text.
  const int id = m_nSubId == -1 ? m_nControlId : m_nSubId;
  pWnd->SetWindowText(id > 0 ? LoadString(static_cast<UINT>(id)) : std::string());
}

void CTegneInfo::Draw(CWnd*) {}

void CTegneInfo::PrepareGroup(CVnDrawing*, int) {}

void CTegneInfo::SetFocusInfo(int titleId, int controlId, int subId, CHelpDockingWnd* pane) {
  m_nTitleId = titleId;
  m_nControlId = controlId;
  m_nSubId = subId;
  m_pHelpWindow = pane;
}

void CTegneInfo::Highlight(CVnDrawing* pDrawing, int a, int b, BOOL keep) {
  if (!pDrawing) return;
  if (!m_bHighlighting) {
    const BOOL current =
        (a == m_nControlId && (b < 0 || b == m_nSubId)) || (m_nControlId == m_nSubId && b == m_nControlId);
    if (!current) return;
    CVnWinApp* app = GetVnApp();
    const COLORREF colour = app ? app->GetHighlightColor() : RGB(255, 0, 0);
    // The flag carries over to later calls: the first one with keep 0 pops the pen and text colour
    // pushed here.
    m_bHighlighting = TRUE;
    pDrawing->PushPen(PS_SOLID, 2, colour, TRUE);
    pDrawing->PushTextColor(colour, TRUE);
  } else if (!keep) {
    m_bHighlighting = FALSE;
    pDrawing->PopPen();
    pDrawing->PopTextColor();
  }
}
