#pragma once
// The splitter of the document windows: its active pane is the frame's
// active view, or, while the frame has none, the window with the keyboard
// focus (when either is one of its panes). Its owner may fit the panes'
// limits to what they show before every layout (a hook run first).

#include <functional>
#include <utility>

#include "platform/gui/SplitterWnd.h"

class CViewExSplitWnd : public CSplitterWnd {
  DECLARE_DYNAMIC(CViewExSplitWnd)

 public:
  CViewExSplitWnd();
  ~CViewExSplitWnd() override;

  CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
  // The hook, then the layout by the ideal sizes.
  void RecalcLayout() override;
  // Run at the start of every layout (none: nothing).
  void SetLayoutHook(std::function<void()> hook) { m_layoutHook = std::move(hook); }

 private:
  std::function<void()> m_layoutHook;
};
