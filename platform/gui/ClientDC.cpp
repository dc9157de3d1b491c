#include "platform/gui/ClientDC.h"

#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DCImpl.h"
#include "platform/gui/impl/DrawnOverlay.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
  qv::WndImpl* impl = pWnd ? pWnd->Impl() : nullptr;
  if (!impl) return;
  // A control that paints itself is drawn on through an overlay.
  m_pImpl->surface = impl->m_surface ? impl->m_surface : qv::DrawnOverlaySurface(*impl);
}
