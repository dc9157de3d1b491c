#pragma once
// The base of the framework's document frames. Before it is activated the
// application may change its show command; while the main frame cascades its
// windows, it keeps its size where that fits in the client area from its new
// place.

#include "platform/gui/MDIChildWnd.h"

class CVnMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CVnMDIChildWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CVnMDIChildWnd();
  ~CVnMDIChildWnd() override;

  void ActivateFrame(int nCmdShow = -1) override;

 protected:
  // The main window follows the document windows that are left: with the
  // last one gone it has the program's own title and menus again.
  void PostNcDestroy() override;
  LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);
};
