#pragma once
// A docking pane: a bar with a title that docks at a side of the frame or
// floats, and whose inside is a window of its own (its client area is the
// inside rectangle). Its contents are child windows the derived class makes
// in OnCreate and places in OnSize.

#include <string>

#include "platform/base/Rect.h"
#include "platform/gui/ControlBar.h"

class CDockingBar : public CControlBar {
  DECLARE_DYNAMIC(CDockingBar)
  DECLARE_MESSAGE_MAP()

 public:
  CDockingBar();
  ~CDockingBar() override;

  BOOL Create(CWnd* pParentWnd, const std::string& title, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
              UINT nID = 0);
  // The rectangle inside the bar's borders, in the bar's client coordinates.
  void GetInsideRect(CRect& rect) const;
  // The docked bar's height (at the top or bottom) or width (at a side), in
  // pixels, until the user or a stored layout sets another.
  void SetDockedSize(int nPixels);

  BOOL IsVisible() const override;
  void ShowBar(BOOL bShow) override;
  QWidget* GetBarWidget() const override;

 private:
  struct DockState;
  std::unique_ptr<DockState> m_pDock;
};
