/*
 * Keeps the mouse points of the running drag in static members that all tools share, and turns
 * double clicks and three keys into WM_COMMAND messages for the attached view. The base handlers
 * change no figure themselves, so a derived tool that overrides one must still call it if the
 * shared points are to stay current.
 */
#include "framework/output/VnDrawTool.h"

#include "framework/output/VnDrawView.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNAMIC(CVnDrawTool, CObject)

UINT CVnDrawTool::s_nPressFlags = 0;
CPoint CVnDrawTool::s_pressPoint;
CPoint CVnDrawTool::s_lastPoint;
CPoint CVnDrawTool::s_releasePoint;
HCURSOR CVnDrawTool::s_hToolCursor = nullptr;

CVnDrawTool::CVnDrawTool() {
  // As long as the handle is null, each new tool tries the load again.
  if (!s_hToolCursor) s_hToolCursor = LoadAppCursor(kToolCursor);
}

CVnDrawTool::~CVnDrawTool() = default;

void CVnDrawTool::OnLButtonDown(UINT nFlags, CPoint point) {
  s_nPressFlags = nFlags;
  s_pressPoint = point;
  s_lastPoint = point;
}

void CVnDrawTool::OnLButtonUp(UINT, CPoint point) {
  s_releasePoint = point;
  s_lastPoint = point;
}

void CVnDrawTool::OnLButtonDblClk(UINT nFlags, CPoint) {
  // The mouse message's flags carry Shift and Ctrl but not Alt, so Alt does not hold back this
  // command.
  if (!(nFlags & (MK_SHIFT | MK_CONTROL)) && m_pView)
    m_pView->SendMessage(WM_COMMAND, CVnDrawView::kCmdProperties, 0);
}

void CVnDrawTool::OnMouseMove(UINT, CPoint point) { s_lastPoint = point; }

void CVnDrawTool::OnKeyDown(UINT nChar, UINT, UINT) {
  if (!m_pView || !NoModifierKeys()) return;
  UINT command = 0;
  switch (nChar) {
    case VK_RETURN:
      command = CVnDrawView::kCmdProperties;
      break;
    case VK_INSERT:
      command = CVnDrawView::kCmdInsert;
      break;
    case VK_DELETE:
      command = CVnDrawView::kCmdDelete;
      break;
    default:
      return;
  }
  m_pView->SendMessage(WM_COMMAND, command, 0);
}

void CVnDrawTool::CancelDrag() {}

BOOL CVnDrawTool::OnSetCursor(CPoint) { return FALSE; }

namespace {

// The high bit means the key is down; the low bit is its toggle state.
bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

BOOL CVnDrawTool::NoModifierKeys() { return !IsDown(VK_CONTROL) && !IsDown(VK_SHIFT) && !IsDown(VK_MENU); }

BOOL CVnDrawTool::OnlyShiftHeld() { return IsDown(VK_SHIFT) && !IsDown(VK_CONTROL) && !IsDown(VK_MENU); }
