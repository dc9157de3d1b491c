#pragma once
// The section drawing below the input and result views: the chosen profile
// of the document's geometry drawn with its name and dimensions, filling the
// pane. It follows the geometry's profile (a refresh shows the current one)
// and repaints at once when the user's colours change.

#include "platform/gui/View.h"

class CPelmGeomGrafView : public CView {
  DECLARE_DYNCREATE(CPelmGeomGrafView)
  DECLARE_MESSAGE_MAP()

 public:
  CPelmGeomGrafView();
  ~CPelmGeomGrafView() override;

  void OnDraw(CDC* pDC) override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

 protected:
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
};
