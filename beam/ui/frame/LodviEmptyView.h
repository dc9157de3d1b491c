#pragma once
// The plain view of a pane of the beam's document window that shows no data
// group yet: a white area.

#include "platform/gui/View.h"

class CLodviEmptyView : public CView {
  DECLARE_DYNCREATE(CLodviEmptyView)

 public:
  void OnDraw(CDC* pDC) override;
};
