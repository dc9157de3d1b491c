/*
 * Paints the whole client area white, whatever the document holds.
 */
#include "beam/ui/frame/LodviEmptyView.h"

#include "platform/gui/DC.h"

IMPLEMENT_DYNCREATE(CLodviEmptyView, CView)

void CLodviEmptyView::OnDraw(CDC* pDC) {
  CRect r;
  GetClientRect(&r);
  pDC->FillSolidRect(&r, RGB(255, 255, 255));
}
