#pragma once
// The framework's status bar: a text of several lines shows only what comes
// before its last line break (the rest is a tool tip).

#include "platform/gui/StatusBar.h"

class CVnStatusBar : public CStatusBar {
  DECLARE_DYNAMIC(CVnStatusBar)
  DECLARE_MESSAGE_MAP()

 public:
  CVnStatusBar();
  ~CVnStatusBar() override;

 protected:
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
};
