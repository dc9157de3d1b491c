/*
 * Pulls the help text anew on every paint: OnPaint finds the pane's help source through the parent
 * windows, passes it to the derived ShowHelp and then fits the control. The fit also runs on
 * resizing; it sets the width, measures the wrapped text, and then sets the height and the scroll
 * range. The view and its static text share the main frame's brush.
 */
#include "framework/ui/HelpAllView.h"

#include "framework/ui/HelpContexts.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Static.h"

IMPLEMENT_DYNCREATE(CHelpAllView, CVnFormView)

BEGIN_MESSAGE_MAP(CHelpAllView, CVnFormView)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStatic)
END_MESSAGE_MAP()

namespace {

HBRUSH HelpBackgroundBrush() {
  CVnMDIFrameWnd* main = GetMainFrame();
  return main ? main->GetHelpBackgroundBrush() : nullptr;
}

}  // namespace

CHelpAllView::CHelpAllView() : CVnFormView(kFormId, TRUE) { SetHelpId(HelpContexts::kHelpWindow); }

CTegneInfo* CHelpAllView::GetHelpInfoOfPane() const {
  CWnd* splitter = GetParent();
  auto* pane = dynamic_cast<CHelpDockingWnd*>(splitter ? splitter->GetParent() : nullptr);
  return pane ? pane->GetHelpInfo() : nullptr;
}

void CHelpAllView::OnInitialUpdate() {
  CVnFormView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(0, 0));
}

void CHelpAllView::OnSize(UINT nType, int cx, int cy) {
  CVnFormView::OnSize(nType, cx, cy);
  // A view squeezed to 10 or less is not fitted; the next paint does it.
  if (cy > 10) FitTextToView();
}

void CHelpAllView::FitTextToView() {
  CWnd* text = GetTextControl();
  if (!text) return;
  CRect view;
  GetClientRect(&view);
  // The width first: the height the text needs depends on where it wraps.
  CRect was;
  text->GetWindowRect(&was);
  if (was.Width() != view.Width())
    text->SetWindowPos(nullptr, 0, 0, view.Width(), std::max<int>(was.Height(), view.Height()),
                       SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  auto* label = dynamic_cast<CStatic*>(text);
  // (A line's leading below the last line, so that its descenders show.)
  const int needed = label && !label->GetWindowText().empty() ? label->GetTextExtentNeeded().cy + 4 : 0;
  // In a view 80 high, a text extent of 96 needs 100, so the control and the scroll range become
  // 100. An extent of 60 needs 64: the control gets 80 and nothing scrolls.
  const int height = std::max<int>(view.Height(), needed);
  text->GetWindowRect(&was);
  if (was.Height() != height)
    text->SetWindowPos(nullptr, 0, 0, view.Width(), height, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  const CSize scroll(0, height > view.Height() ? height : 0);
  // Set only on a change, since a scroll bar that comes or goes resizes the client area and leads
  // back here through OnSize.
  if (GetTotalSize() != scroll) SetScrollSizes(MM_TEXT, scroll);
}

BOOL CHelpAllView::OnEraseBkgnd(CDC* pDC) {
  CBrush* brush = CBrush::FromHandle(HelpBackgroundBrush());
  if (!pDC || !brush) return CVnFormView::OnEraseBkgnd(pDC);
  CRect r;
  GetClientRect(&r);
  pDC->FillRect(&r, brush);
  return TRUE;
}

LRESULT CHelpAllView::OnCtlColorStatic(WPARAM wParam, LPARAM lParam) {
  CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
  // A window without a known object is treated as static text.
  if (control && CVnFormData::ClassifyWindow(control) != CVnFormData::kStaticText)
    return CVnFormView::OnCtlColorStatic(wParam, lParam);
  if (auto* dc = reinterpret_cast<CDC*>(wParam)) dc->SetBkMode(TRANSPARENT);
  return reinterpret_cast<LRESULT>(HelpBackgroundBrush());
}

void CHelpAllView::OnPaint() {
  CVnFormView::OnPaint();
  CWnd* text = GetTextControl();
  if (!text) return;
  if (CTegneInfo* info = GetHelpInfoOfPane()) {
    ShowHelp(info, text);
  } else if (!text->GetWindowText().empty()) {
    // Cleared only when it holds text, so that repeated paints do not set it again.
    text->SetWindowText("");
  }
  // Follows the text change, because the height depends on the new text.
  FitTextToView();
}

void CHelpAllView::ShowHelp(CTegneInfo*, CWnd*) {}
