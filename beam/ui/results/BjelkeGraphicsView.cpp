/*
 * Passes a view's activation on to the enclosing frame and then to the owner window, which is null
 * unless a derived view overrides GetOwnerWindow.
 */
#include "beam/ui/results/BjelkeGraphicsView.h"

#include "beam/ui/results/BjelkeGraphicsFrame.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CBjelkeGraphicsView, CVnDrawView)

CBjelkeGraphicsView::CBjelkeGraphicsView() = default;
CBjelkeGraphicsView::~CBjelkeGraphicsView() = default;

CWnd* CBjelkeGraphicsView::GetOwnerWindow() { return nullptr; }

void CBjelkeGraphicsView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  CVnDrawView::OnActivateView(bActivate, pActivateView, pDeactiveView);
  if (!bActivate || pActivateView != this) return;
  // Inside the lower pane of a document window that window's active view is
  // this one too.
  CFrameWnd* frame = GetParentFrame();
  CFrameWnd* outer = frame ? frame->GetEnclosingFrame() : nullptr;
  // The test skips a view that is already active there. FALSE, as in MFC, suppresses the
  // notification, which would otherwise enter this method again.
  if (outer && outer->GetActiveView() != this) outer->SetActiveView(this, FALSE);
  if (auto* owner = dynamic_cast<CBjelkeGraphicsFrame*>(GetOwnerWindow())) owner->OnViewActivated(this);
}
