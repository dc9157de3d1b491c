#pragma once
// The splitter of the document windows: its active pane is the frame's
// active view, or, while the frame has none, the window with the keyboard
// focus (when either is one of its panes).

#include "platform/gui/SplitterWnd.h"

class CViewExSplitWnd : public CSplitterWnd {
  DECLARE_DYNAMIC(CViewExSplitWnd)

 public:
  CViewExSplitWnd();
  ~CViewExSplitWnd() override;

  CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
};
