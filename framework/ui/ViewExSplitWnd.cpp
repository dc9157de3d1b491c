/*
 * Finds the splitter's active pane and runs the owner's hook ahead of the base layout.
 */
#include "framework/ui/ViewExSplitWnd.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNAMIC(CViewExSplitWnd, CSplitterWnd)

CViewExSplitWnd::CViewExSplitWnd() = default;

CViewExSplitWnd::~CViewExSplitWnd() = default;

CWnd* CViewExSplitWnd::GetActivePane(int* pRow, int* pCol) {
  CFrameWnd* frame = GetParentFrame();
  CWnd* pane = frame ? frame->GetActiveView() : nullptr;
  if (!pane) pane = GetFocus();
  // An active view outside this splitter gives null; the focus is not tried instead.
  return pane && IsChildPane(pane, pRow, pCol) ? pane : nullptr;
}

void CViewExSplitWnd::RecalcLayout() {
  if (!m_hWnd) return;
  if (m_layoutHook) m_layoutHook();
  CSplitterWnd::RecalcLayout();
}
