#pragma once
// A view whose window is a tree control: the items, keys, mouse handling and
// notifications of CTreeCtrlBase in a pane of a frame. The view serves as its
// own tree control (GetTreeCtrl); its notifications come back to it from its
// parent (ON_NOTIFY_REFLECT).

#include "platform/gui/TreeCtrlBase.h"
#include "platform/gui/View.h"

class CTreeView : public CView, public CTreeCtrlBase {
  DECLARE_DYNAMIC(CTreeView)
  DECLARE_MESSAGE_MAP()

 public:
  CTreeView();
  // The items go with the window (the view hears of each).
  ~CTreeView() override;

  BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

  CTreeCtrlBase& GetTreeCtrl() { return *this; }
  CWnd* GetTreeWnd() const override { return const_cast<CTreeView*>(this); }
  // The control draws itself.
  void OnDraw(CDC* pDC) override;
};
