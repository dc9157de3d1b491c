// The input side of the draw view: mouse and keys to the current tool, the
// deferred press, the undo action of a drag, and the framework messages.

#include <algorithm>

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/output/VnDrawFrameHost.h"
#include "framework/output/VnDrawTool.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnFigure.h"
#include "framework/output/VnMouseData.h"
#include "platform/base/GdiConstants.h"
#include "platform/gui/ClientDC.h"

// ---------------------------------------------------------------------------
// Creation and size

int CVnDrawView::OnCreate(CREATESTRUCT* lpCreateStruct) {
  // The frame learns its view before the view is made.
  if (CVnDrawFrameHost* frame = GetFrameHost()) frame->SetView(this);
  return CScrollView::OnCreate(lpCreateStruct);
}

void CVnDrawView::OnDestroy() {
  // A drag open when the view goes is rolled back.
  HandlePendingPress();
  CancelDrag();
  CScrollView::OnDestroy();
}

void CVnDrawView::OnSize(UINT nType, int cx, int cy) {
  CScrollView::OnSize(nType, cx, cy);
  UpdateVisibleRect();
}

// ---------------------------------------------------------------------------
// The deferred press

void CVnDrawView::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press still waiting goes first, as it came first.
  HandlePendingPress();
  auto data = std::make_unique<CVnMouseData>(nFlags, point);
  CVnMouseData* posted = data.get();
  m_posted.push_back(std::move(data));
  m_pUnhandledPress = posted;
  if (!PostMessage(VNM_DEFERREDLBUTTONDOWN, 0, reinterpret_cast<LPARAM>(posted))) HandlePendingPress();
}

LRESULT CVnDrawView::OnDeferredLButtonDown(WPARAM, LPARAM lParam) {
  auto* data = reinterpret_cast<CVnMouseData*>(lParam);
  if (!data) return 0;
  auto it = std::find_if(m_posted.begin(), m_posted.end(), [data](const auto& p) { return p.get() == data; });
  if (it == m_posted.end()) {
    // A press posted by someone else: its payload is this view's now.
    std::unique_ptr<CVnMouseData> own = TakeMouseData(lParam);
    HandlePendingPress();
    HandlePress(own->m_nFlags, own->m_point);
    return 0;
  }
  std::unique_ptr<CVnMouseData> own = std::move(*it);
  m_posted.erase(it);
  // A press handled early (before a release, a double click or a loss of
  // focus) only lets go of its payload now.
  if (own.get() != m_pUnhandledPress) return 0;
  m_pUnhandledPress = nullptr;
  HandlePress(own->m_nFlags, own->m_point);
  return 0;
}

void CVnDrawView::HandlePendingPress() {
  CVnMouseData* press = m_pUnhandledPress;
  if (!press) return;
  // The payload stays until its message arrives.
  m_pUnhandledPress = nullptr;
  HandlePress(press->m_nFlags, press->m_point);
}

void CVnDrawView::HandlePress(UINT nFlags, CPoint point) {
  m_lastMouse = point;
  m_bDragRecording = TRUE;
  UpdateCurrentFigure(point);
  if (m_hWnd) SetCapture();
  // A drag whose release never came is rolled back before the next begins.
  if (std::unique_ptr<CUserAction> stale = std::move(m_pDragAction)) stale->Abort();
  m_pDragAction = CUserEdit::OpenDrag(GetZebDocument(), CUserAction::Bracket{CUserAction::kTreeViews, this});
  for (size_t i = 0; i < m_figures.size(); ++i) {
    CVnFigure* figure = m_figures[i].get();
    if (figure != m_pCurrentFigure && figure->GetSelectionCount() > 0) figure->ClearSelection(FALSE);
  }
  if (CVnDrawFrameHost* frame = GetFrameHost()) frame->OnViewLButtonDown(nFlags, point.x, point.y);
  if (m_pTool) m_pTool->OnLButtonDown(nFlags, point);
}

void CVnDrawView::EndDragRecording(BOOL bCommit) {
  if (!m_bDragRecording) return;
  m_bDragRecording = FALSE;
  // Only the action this view opened ends here.
  std::unique_ptr<CUserAction> action = std::move(m_pDragAction);
  if (!action) return;
  if (bCommit)
    action->Commit();
  else
    action->Abort();
}

void CVnDrawView::CancelDrag() {
  const BOOL dragging = m_bDragRecording || GetCaptureView() == this;
  EndDragRecording(FALSE);
  if (GetCaptureView() == this) ReleaseCaptureView();
  if (dragging) {
    if (m_pTool) m_pTool->CancelDrag();
    // Bands and tracking rectangles on the screen go with a repaint.
    if (m_hWnd) Invalidate(FALSE);
  }
  if (m_hWnd && CWnd::GetCapture() == this) CWnd::ReleaseCapture();
}

// ---------------------------------------------------------------------------
// Mouse

void CVnDrawView::OnLButtonUp(UINT nFlags, CPoint point) {
  HandlePendingPress();
  if (m_pTool) m_pTool->OnLButtonUp(nFlags, point);
  EndDragRecording(TRUE);
  if (m_hWnd && CWnd::GetCapture() == this) CWnd::ReleaseCapture();
}

void CVnDrawView::OnLButtonDblClk(UINT nFlags, CPoint point) {
  HandlePendingPress();
  if (m_bDragRecording) {
    EndDragRecording(FALSE);
    if (m_pTool) m_pTool->CancelDrag();
    if (GetCaptureView() == this) ReleaseCaptureView();
  }
  if (m_pTool) m_pTool->OnLButtonDblClk(nFlags, point);
}

void CVnDrawView::OnMouseMove(UINT nFlags, CPoint point) {
  HandlePendingPress();
  m_lastMouse = point;
  UpdateCurrentFigure(point);
  if (m_bCrosshairVisible && m_hWnd) {
    CClientDC dc(this);
    DrawCrosshair(&dc, point, FALSE, R2_NOT);
  }
  if (CVnDrawFrameHost* frame = GetFrameHost()) frame->ShowCursorPosition(nFlags, point.x, point.y);
  if (m_pTool) m_pTool->OnMouseMove(nFlags, point);
}

LRESULT CVnDrawView::OnNcMouseMoveMessage(WPARAM, LPARAM) {
  if (CVnDrawFrameHost* frame = GetFrameHost()) {
    frame->HideCursorMarks();
  } else {
    HideCrosshair();
  }
  return 0;
}

void CVnDrawView::OnRButtonDown(UINT nFlags, CPoint point) {
  HandlePendingPress();
  m_lastMouse = point;
  UpdateCurrentFigure(point);
  if (CVnDrawFrameHost* frame = GetFrameHost()) frame->OnViewRButtonDown(nFlags, point.x, point.y);
  CPoint screen = point;
  ClientToScreen(&screen);
  ShowContextMenu(screen);
}

void CVnDrawView::OnContextMenu(CWnd*, CPoint) {
  // The view's menu came with the press of the right button.
}

BOOL CVnDrawView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (!(nFlags & MK_CONTROL)) return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
  // Ctrl+wheel zooms, in the steps and limits of the zoom commands.
  if (zDelta > 0 && CanZoomIn()) OnZoomIn();
  if (zDelta < 0 && CanZoomOut()) OnZoomOut();
  return TRUE;
}

BOOL CVnDrawView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest == HTCLIENT && m_pTool && m_pTool->OnSetCursor(m_lastMouse)) return TRUE;
  return CScrollView::OnSetCursor(pWnd, nHitTest, message);
}

// ---------------------------------------------------------------------------
// Keys, focus, capture

void CVnDrawView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE && (m_pUnhandledPress || m_bDragRecording || GetCaptureView() == this)) {
    // Esc ends a drag as a loss of capture does.
    HandlePendingPress();
    CancelDrag();
    return;
  }
  if (m_pTool) {
    m_pTool->OnKeyDown(nChar, nRepCnt, nFlags);
  } else {
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CVnDrawView::OnKillFocus(CWnd* pNewWnd) {
  HandlePendingPress();
  if (m_bDragRecording) CancelDrag();
  CScrollView::OnKillFocus(pNewWnd);
}

void CVnDrawView::OnCaptureChanged(CWnd* pWnd) {
  if (m_bDragRecording) CancelDrag();
  CScrollView::OnCaptureChanged(pWnd);
}

// ---------------------------------------------------------------------------
// Messages of the framework

LRESULT CVnDrawView::OnHelpHitTest(WPARAM, LPARAM) { return m_nHelpId; }

LRESULT CVnDrawView::OnRepaintMessage(WPARAM, LPARAM) {
  RepaintNow();
  return 1;
}

LRESULT CVnDrawView::OnCalcFlagsMessage(WPARAM wParam, LPARAM) {
  for (size_t i = 0; i < m_figures.size(); ++i) m_figures[i]->OnCalcFlagsChanged(static_cast<DWORD>(wParam));
  return 0;
}

LRESULT CVnDrawView::OnRefreshMessage(WPARAM, LPARAM) { return 0; }

LRESULT CVnDrawView::OnBeginUpdateMessage(WPARAM, LPARAM) {
  BeginUpdate();
  return 0;
}

LRESULT CVnDrawView::OnEndUpdateMessage(WPARAM, LPARAM) {
  EndUpdate();
  return 0;
}

LRESULT CVnDrawView::OnBeginChangeMessage(WPARAM, LPARAM lParam) {
  // Brackets for all views or with the drawing views' bit.
  if (lParam == CUserAction::kAllViews || (lParam & CUserAction::kDrawViews)) BeginUpdate();
  return 0;
}

LRESULT CVnDrawView::OnEndChangeMessage(WPARAM, LPARAM lParam) {
  if (lParam == CUserAction::kAllViews || (lParam & CUserAction::kDrawViews)) EndUpdate();
  return 0;
}

LRESULT CVnDrawView::OnRebuildMessage(WPARAM, LPARAM) {
  for (size_t i = 0; i < m_figures.size(); ++i) m_figures[i]->RebuildObjects();
  if (m_hWnd) Invalidate(TRUE);
  return 0;
}
