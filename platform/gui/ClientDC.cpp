#include "platform/gui/ClientDC.h"

#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DCImpl.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
  if (pWnd && pWnd->Impl() && pWnd->Impl()->m_surface) m_pImpl->surface = pWnd->Impl()->m_surface;
}
