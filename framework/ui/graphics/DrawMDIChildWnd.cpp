/*
 * Keeps a draw view and the bars around it in step: scroll and mouse positions from the view go on
 * to the rulers that exist, and the commands switch bars and then lay the frame out again.
 * m_hCursorWnd joins the two mouse paths, as ShowCursorPosition records the view's window and
 * OnSetCursor compares with it to notice the mouse leaving. m_nShowCmd joins the two position
 * messages, holding the state before a change for comparison with the state after it. Any bar may
 * be absent, so pointers are tested before use.
 */
#include "framework/ui/graphics/DrawMDIChildWnd.h"

#include <algorithm>

#include "framework/output/VnDrawView.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/graphics/HorzRuler.h"
#include "framework/ui/graphics/VnRuler.h"
#include "platform/base/WindowPlacement.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/WinMessages.h"

IMPLEMENT_DYNCREATE(CDrawMDIChildWnd, CVnMDIChildWnd)

BEGIN_MESSAGE_MAP(CDrawMDIChildWnd, CVnMDIChildWnd)
ON_MESSAGE(WM_WINDOWPOSCHANGING, OnPosChanging)
ON_MESSAGE(WM_WINDOWPOSCHANGED, OnPosChanged)
ON_COMMAND(CDrawMDIChildWnd::kCmdToolBar, OnToolBar)
ON_UPDATE_COMMAND_UI(CDrawMDIChildWnd::kCmdToolBar, OnUpdateToolBar)
ON_COMMAND(CDrawMDIChildWnd::kCmdToolLine, OnToolLine)
ON_UPDATE_COMMAND_UI(CDrawMDIChildWnd::kCmdToolLine, OnUpdateToolLine)
ON_COMMAND(CDrawMDIChildWnd::kCmdStatusBar, OnStatusBar)
ON_UPDATE_COMMAND_UI(CDrawMDIChildWnd::kCmdStatusBar, OnUpdateStatusBar)
ON_COMMAND(CDrawMDIChildWnd::kCmdRulers, OnRulers)
ON_UPDATE_COMMAND_UI(CDrawMDIChildWnd::kCmdRulers, OnUpdateRulers)
END_MESSAGE_MAP()

namespace {

// A null bar or one without a window counts as hidden. A control bar answers for itself; another
// window is judged by its own WS_VISIBLE bit, which does not depend on whether its parents are
// shown.
BOOL IsShown(CWnd* pBar) {
  if (!pBar || !pBar->m_hWnd) return FALSE;
  if (auto* bar = dynamic_cast<CControlBar*>(pBar)) return bar->IsVisible();
  return (pBar->GetStyle() & WS_VISIBLE) != 0;
}

}  // namespace

CDrawMDIChildWnd::CDrawMDIChildWnd() = default;

CDrawMDIChildWnd::~CDrawMDIChildWnd() {
  DeleteBars();
}

BOOL CDrawMDIChildWnd::CreateDrawView(CCreateContext*, UINT) { return FALSE; }

// ---------------------------------------------------------------------------
// The view's requests

void CDrawMDIChildWnd::SetView(CVnDrawView* pView) {
  // Only rulers that already exist are told of the view, and CreateHorzRuler does not pass it on.
  m_pView = pView;
  if (m_pHorzRuler) m_pHorzRuler->SetView(pView);
  if (m_pVertRuler) m_pVertRuler->SetView(pView);
}

void CDrawMDIChildWnd::OnViewLButtonDown(UINT, int, int) {}

void CDrawMDIChildWnd::OnViewRButtonDown(UINT, int, int) {}

void CDrawMDIChildWnd::ShowCursorPosition(UINT nFlags, int x, int y) {
  // The mouse is in the view (whatever cursor its tool set).
  if (m_pView) m_hCursorWnd = m_pView->m_hWnd;
  if (m_pHorzRuler) m_pHorzRuler->ShowMarker(nFlags, x, y);
  if (m_pVertRuler) m_pVertRuler->ShowMarker(nFlags, x, y);
}

void CDrawMDIChildWnd::HideCursorMarks() {
  if (m_pView) m_pView->HideCrosshair();
  if (m_pHorzRuler) m_pHorzRuler->HideMarker();
  if (m_pVertRuler && m_pVertRuler->GetMarker() != -1) m_pVertRuler->HideMarker();
}

void CDrawMDIChildWnd::RepaintHorzRuler(int value) {
  if (m_pHorzRuler) m_pHorzRuler->OnViewScrolledX(value);
}

void CDrawMDIChildWnd::RepaintVertRuler(int value) {
  if (m_pVertRuler) m_pVertRuler->OnViewScrolledY(value);
}

CWnd* CDrawMDIChildWnd::GetFrameToolBar() { return m_pToolBar.get(); }

CWnd* CDrawMDIChildWnd::GetFrameStatusBar() { return m_pStatusBar.get(); }

CWnd* CDrawMDIChildWnd::GetHorzRuler() { return m_pHorzRuler.get(); }

CWnd* CDrawMDIChildWnd::GetVertRuler() { return m_pVertRuler.get(); }

// ---------------------------------------------------------------------------
// The bars

BOOL CDrawMDIChildWnd::CreateStatusBar(std::unique_ptr<CVnStatusBar> pBar) {
  // The frame owns a bar passed in from here on, so a failed Create destroys that bar too. A
  // status bar made earlier is destroyed by the assignment.
  m_pStatusBar = pBar ? std::move(pBar) : std::make_unique<CVnStatusBar>();
  if (!m_pStatusBar->Create(this, kStatusBarStyle, kStatusBarId)) {
    m_pStatusBar.reset();
    return FALSE;
  }
  return TRUE;
}

BOOL CDrawMDIChildWnd::CreateHorzRuler(std::unique_ptr<CVnRuler> pRuler) {
  m_pHorzRuler = pRuler ? std::move(pRuler) : std::make_unique<CHorzRuler>();
  if (!m_pHorzRuler->Create(this, kRulerStyle, kHorzRulerId)) {
    m_pHorzRuler.reset();
    return FALSE;
  }
  return TRUE;
}

// May run twice, from OnDestroy and again from the destructor, since resetting an empty pointer
// does nothing.
void CDrawMDIChildWnd::DeleteBars() {
  m_pToolBar.reset();
  m_pToolLine.reset();
  m_pStatusBar.reset();
  m_pHorzRuler.reset();
  m_pVertRuler.reset();
}

int CDrawMDIChildWnd::GetBarsHeight() const {
  int height = 0;
  // The casts give the braced list a single element type, which its deduction needs. The vertical
  // ruler is left out because it takes width from the view, not height.
  for (CControlBar* bar : {m_pToolBar.get(), m_pToolLine.get(), static_cast<CControlBar*>(m_pStatusBar.get()),
                           static_cast<CControlBar*>(m_pHorzRuler.get())}) {
    // A negative height counts as 0 and so takes nothing from the other bars: 28, -3 and 20 add up
    // to 48.
    if (bar && IsShown(bar)) height += std::max(0, static_cast<int>(bar->CalcFixedLayout(TRUE, TRUE).cy));
  }
  return height;
}

// Each command handler calls RecalcLayout itself once its bars are switched, so a new caller has
// to do the same.
void CDrawMDIChildWnd::ToggleBar(CWnd* pBar) {
  if (!pBar || !pBar->m_hWnd) return;
  const BOOL show = !IsShown(pBar);
  // The same type test as in IsShown, so a bar is switched through the interface its state was
  // read from.
  if (auto* bar = dynamic_cast<CControlBar*>(pBar)) {
    bar->ShowBar(show);
  } else {
    pBar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

void CDrawMDIChildWnd::OnToolBar() {
  if (!m_pToolBar) return;
  ToggleBar(m_pToolBar.get());
  RecalcLayout();
}

void CDrawMDIChildWnd::OnUpdateToolBar(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pToolBar != nullptr);
  // IsShown accepts null, so a missing bar gives a disabled command without a tick.
  pCmdUI->SetCheck(IsShown(m_pToolBar.get()) ? 1 : 0);
}

void CDrawMDIChildWnd::OnToolLine() {
  if (!m_pToolLine) return;
  ToggleBar(m_pToolLine.get());
  RecalcLayout();
}

void CDrawMDIChildWnd::OnUpdateToolLine(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pToolLine != nullptr);
  pCmdUI->SetCheck(IsShown(m_pToolLine.get()) ? 1 : 0);
}

void CDrawMDIChildWnd::OnStatusBar() {
  if (!m_pStatusBar) return;
  ToggleBar(m_pStatusBar.get());
  RecalcLayout();
}

void CDrawMDIChildWnd::OnUpdateStatusBar(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pStatusBar != nullptr);
  pCmdUI->SetCheck(IsShown(m_pStatusBar.get()) ? 1 : 0);
}

void CDrawMDIChildWnd::OnRulers() {
  if (!m_pHorzRuler && !m_pVertRuler) return;
  // Each ruler flips its own state.
  ToggleBar(m_pHorzRuler.get());
  // With one ruler shown and the other hidden the two swap, and a single layout pass serves both.
  ToggleBar(m_pVertRuler.get());
  RecalcLayout();
}

void CDrawMDIChildWnd::OnUpdateRulers(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pHorzRuler || m_pVertRuler);
  pCmdUI->SetCheck(IsShown(m_pHorzRuler.get()) || IsShown(m_pVertRuler.get()) ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Cursor marks and the window's state

BOOL CDrawMDIChildWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // A null window counts as being outside the view, so it also ends the view's turn.
  HWND now = pWnd ? pWnd->m_hWnd : nullptr;
  // The mouse left the view.
  if (now != m_hCursorWnd && m_pView && m_hCursorWnd && m_hCursorWnd == m_pView->m_hWnd) HideCursorMarks();
  // Stored after the test, which needs the previous window. The next message from the same window
  // then finds both equal and hides nothing again.
  m_hCursorWnd = now;
  return CVnMDIChildWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Going from normal (1) to maximised (3) gives TRUE. Going back from 3 to 1 gives FALSE, because
// the normal and plain show commands count only when the old command was SW_RESTORE (9).
BOOL CDrawMDIChildWnd::ShowChangeForgetsMarks(int oldShowCmd, int newShowCmd) {
  if (oldShowCmd == newShowCmd) return FALSE;
  switch (newShowCmd) {
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_SHOW:
      return oldShowCmd == SW_RESTORE;
    default:
      // After the cases above, this range leaves 0, 2, 3, 6 and 7, which hide, minimise or
      // maximise the window.
      if (newShowCmd >= 0 && newShowCmd <= 7) return TRUE;
      return oldShowCmd == SW_RESTORE;
  }
}

void CDrawMDIChildWnd::ForgetCursorMarks() {
  if (m_pView) m_pView->ResetCrosshair();
  if (m_pHorzRuler) m_pHorzRuler->ForgetMarker();
  if (m_pVertRuler) m_pVertRuler->ForgetMarker();
}

LRESULT CDrawMDIChildWnd::OnPosChanging(WPARAM wParam, LPARAM lParam) {
  WINDOWPLACEMENT placement;
  // Read before the change takes effect, because afterwards the placement reports the new state.
  // If the call fails, the earlier value stands.
  if (GetWindowPlacement(&placement)) m_nShowCmd = static_cast<int>(placement.showCmd);
  return CVnMDIChildWnd::OnWindowPosChanging(wParam, lParam);
}

LRESULT CDrawMDIChildWnd::OnPosChanged(WPARAM wParam, LPARAM lParam) {
  WINDOWPLACEMENT placement;
  if (GetWindowPlacement(&placement) &&
      ShowChangeForgetsMarks(m_nShowCmd, static_cast<int>(placement.showCmd)))
    ForgetCursorMarks();
  // DefWindowProc turns this message into WM_SIZE and WM_MOVE, so without this call those two
  // would not arrive.
  return DefWindowProc(WM_WINDOWPOSCHANGED, wParam, lParam);
}

void CDrawMDIChildWnd::OnDestroy() {
  // The settings are saved first, while the view pointer and the bars are still there. The view is
  // not owned here, so its pointer is only cleared, and later calls during the teardown skip it.
  if (m_pView) m_pView->SaveViewSettings();
  DeleteBars();
  m_pView = nullptr;
  m_hCursorWnd = nullptr;
  CVnMDIChildWnd::OnDestroy();
}

void CDrawMDIChildWnd::FixNegativeZero(std::string& text) {
  // Only the exact text is replaced: -0.3 printed with "%.0f" gives "-0" and becomes "0", while
  // "-0.0" stays.
  if (text == "-0") text = "0";
}
