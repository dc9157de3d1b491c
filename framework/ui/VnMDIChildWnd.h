#pragma once
// The base of the framework's document frames. Before it is activated the
// application may change its show command; while the main frame cascades its
// windows, it keeps its size.

#include "platform/gui/MDIChildWnd.h"

class CVnMDIChildWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CVnMDIChildWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CVnMDIChildWnd();
  ~CVnMDIChildWnd() override;

  void ActivateFrame(int nCmdShow = -1) override;

 protected:
  LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);
};
