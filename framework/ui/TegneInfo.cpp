#include "framework/ui/TegneInfo.h"

#include "framework/ui/HelpDockingWnd.h"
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
