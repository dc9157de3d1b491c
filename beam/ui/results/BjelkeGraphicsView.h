#pragma once
// The base of the beam's graphic views (the graphic input and the result
// diagrams): a draw view that, when it activates itself, becomes the active
// view of the window around its frame and tells its owner window (its
// frame, for the views that have one) of the activation.

#include "framework/output/VnDrawView.h"

class CWnd;

class CBjelkeGraphicsView : public CVnDrawView {
  DECLARE_DYNAMIC(CBjelkeGraphicsView)

 public:
  CBjelkeGraphicsView();
  ~CBjelkeGraphicsView() override;

  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  // The window told of the view's activation; none here.
  virtual CWnd* GetOwnerWindow();
};
