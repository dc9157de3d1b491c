/*
 * Turns mouse and key events into selection changes, moves, resizes and a rubber band on the
 * view's current figure. A press only selects and sets m_bPending; the first movement calls
 * StartDrag, which picks one mode, and later movements and the release act on that mode for the
 * figure the drag began in. The mouse handlers read s_pressPoint and s_lastPoint before they call
 * the base class, so that these still hold the earlier positions.
 */
#include "framework/output/SelectDrawTool.h"

#include <algorithm>

#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnFigure.h"
#include "platform/gui/ClientDC.h"

IMPLEMENT_DYNAMIC(CSelectDrawTool, CVnDrawTool)

namespace {

// The rectangle of two points, normalised.
CRect BandRect(CPoint a, CPoint b) {
  // A press at (50, 40) and a current point of (20, 90) give (20, 40, 50, 90).
  return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace

void CSelectDrawTool::OnLButtonDown(UINT nFlags, CPoint point) {
  m_bPending = TRUE;
  CVnFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
  if (figure) {
    CVnDrawObject* current = figure->GetCurrentObject();
    // A press on an enabled handle or the movable inside of the current
    // object keeps the selection for the drag.
    if (!current || current->HitTest(point, TRUE) == -1) {
      CVnDrawObject* object = m_pView->HitTest(point);
      // An object that cannot be selected is passed on as null, just like empty space.
      if (object && !object->IsSelectable()) object = nullptr;
      const BOOL adding = (nFlags & MK_CONTROL) ? TRUE : FALSE;
      figure->SelectDrawObject(object, adding, TRUE);
    }
  }
  CVnDrawTool::OnLButtonDown(nFlags, point);
}

void CSelectDrawTool::StartDrag(CVnFigure* pFigure, UINT nFlags) {
  m_bPending = FALSE;
  CVnDrawView::SetCaptureView(m_pView);
  m_nMode = kNone;
  const BOOL control = (nFlags & MK_CONTROL) ? TRUE : FALSE;
  if (pFigure->GetSelectionCount() == 1) {
    CVnDrawObject* only = pFigure->GetSelection().front();
    const int handle = only->HitTest(s_pressPoint, TRUE);
    // Handles are tried before a move, and only with a single selected object, since a resize
    // applies to one object.
    if (handle >= 0 && handle < CVnDrawObject::kHandleWhole && only->IsHandleEnabled(handle)) {
      m_nMode = kHandle;
      m_nHandle = handle;
      const CRect square = only->GetHandleRect(handle);
      // Keeps the grabbed spot of the square under the mouse. A square at (100, 60) pressed at
      // (102, 63) gives (-2, -3), so a mouse at (112, 73) asks for the handle at (110, 70) and the
      // square does not jump.
      m_handleOffset = CSize(square.left - s_pressPoint.x, square.top - s_pressPoint.y);
      pFigure->BeginHandleDrag(only);
    }
  }
  if (m_nMode == kNone) {
    CVnDrawObject* object = m_pView->HitTest(s_pressPoint);
    // A press on an object that is selectable but not movable falls through to the band.
    if (object && object->IsSelectable() && object->IsMovable()) {
      m_nMode = kMove;
      pFigure->BeginMoveSelection(object, control);
      object->SetCursorForPoint(s_pressPoint);
    } else {
      m_nMode = kBand;
      // The band adds to the selection only with Ctrl.
      pFigure->ClearSelection(control);
      DrawBand(s_pressPoint);
    }
  }
  m_pDragFigure = pFigure;
}

void CSelectDrawTool::DrawBand(CPoint to) {
  if (!m_pView || !m_pView->m_hWnd) return;
  CClientDC dc(m_pView);
  const CRect band = BandRect(s_pressPoint, to);
  // DrawFocusRect inverts pixels, so a second call with the same rectangle takes the band off
  // again; OnMouseMove and OnLButtonUp depend on that.
  dc.DrawFocusRect(&band);
}

void CSelectDrawTool::OnMouseMove(UINT nFlags, CPoint point) {
  CVnFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
  if (figure) {
    // No threshold: the first movement after a press starts the drag.
    if (m_bPending) StartDrag(figure, nFlags);
    // Both are needed: the capture may belong to another view, and CancelDrag clears the figure.
    if (CVnDrawView::GetCaptureView() == m_pView && m_pDragFigure) {
      CVnDrawObject* current = m_pDragFigure->GetCurrentObject();
      switch (m_nMode) {
        case kBand:
          // The first call removes the band at the previous point, the second shows it at the new
          // one.
          DrawBand(s_lastPoint);
          DrawBand(point);
          break;
        case kMove:
          if (current) {
            // A movement passes the step since the last point, while the release passes the whole
            // way from the press: x values 10, 14 and 20 give steps of 4 and 6, then a total of
            // 10.
            m_pDragFigure->MoveSelection(current, CSize(point.x - s_lastPoint.x, point.y - s_lastPoint.y));
            // The move may have rebuilt the objects.
            if (CVnDrawObject* now = m_pDragFigure->GetCurrentObject()) now->SetCursorForPoint(point);
          }
          break;
        case kHandle:
          if (current) {
            m_pDragFigure->DragHandle(current, m_nHandle,
                                      CPoint(point.x + m_handleOffset.cx, point.y + m_handleOffset.cy));
            if (CVnDrawObject* now = m_pDragFigure->GetCurrentObject()) now->SetHandleCursor(m_nHandle);
          }
          break;
        default:
          break;
      }
    }
  }
  CVnDrawTool::OnMouseMove(nFlags, point);
}

void CSelectDrawTool::OnLButtonUp(UINT nFlags, CPoint point) {
  m_bPending = FALSE;
  // A plain click never reached StartDrag, so this view did not take the capture for it and there
  // is no drag to finish.
  if (m_pView && CVnDrawView::GetCaptureView() == m_pView) {
    CVnFigure* figure = m_pDragFigure;
    CVnDrawObject* current = figure ? figure->GetCurrentObject() : nullptr;
    switch (m_nMode) {
      case kBand:
        DrawBand(s_lastPoint);
        // Selects with the band last shown on the screen, not with the release point.
        if (figure) figure->SelectInRect(BandRect(s_pressPoint, s_lastPoint));
        break;
      case kMove:
        if (figure && current)
          figure->EndMoveSelection(current, CSize(point.x - s_pressPoint.x, point.y - s_pressPoint.y));
        break;
      case kHandle:
        if (figure && current)
          figure->EndHandleDrag(current, m_nHandle,
                                CPoint(point.x + m_handleOffset.cx, point.y + m_handleOffset.cy));
        break;
      default:
        break;
    }
    m_pDragFigure = nullptr;
    m_nMode = kNone;
    CVnDrawView::ReleaseCaptureView();
  }
  CVnDrawTool::OnLButtonUp(nFlags, point);
}

void CSelectDrawTool::CancelDrag() {
  // The band or tracking rectangles on the screen go with the repaint the
  // view makes.
  m_bPending = FALSE;
  // With the pending flag and the figure cleared, further movements of the same press neither
  // start nor continue a drag.
  m_nMode = kNone;
  m_pDragFigure = nullptr;
}

void CSelectDrawTool::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if ((nFlags & MK_SHIFT) && !(nFlags & MK_CONTROL) && m_pView) {
    CVnFigure* figure = m_pView->GetCurrentFigure();
    if (CVnDrawObject* object = m_pView->HitTest(point); object && figure) figure->Deselect(object);
  }
  CVnDrawTool::OnLButtonDblClk(nFlags, point);
}

void CSelectDrawTool::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar != VK_TAB) {
    CVnDrawTool::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  // Tab is used up here: with other modifiers held it does nothing, and the base class does not
  // see it.
  if (!m_pView) return;
  if (NoModifierKeys()) {
    m_pView->SelectNextObject();
  } else if (OnlyShiftHeld()) {
    m_pView->SelectPreviousObject();
  }
}

BOOL CSelectDrawTool::OnSetCursor(CPoint point) {
  CVnFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
  CVnDrawObject* current = figure ? figure->GetCurrentObject() : nullptr;
  // FALSE means no cursor was set, either for want of a current object or because the point is on
  // none of its active parts.
  return current ? current->SetCursorForPoint(point) : FALSE;
}
