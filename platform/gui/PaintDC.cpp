/*
 * Prepares a window's painting on construction; a null window prepares nothing.
 */
#include "platform/gui/PaintDC.h"

#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
  m_ps.hdc = this;
  if (pWnd && pWnd->Impl()) pWnd->Impl()->PreparePaint(*this, &m_ps);
}
