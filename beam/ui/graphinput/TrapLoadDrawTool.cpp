/*
 * Draws a trapezoidal load by click or drag, as a small state machine. A press on free beam arms
 * it; the first clear sideways move adds the load, fixes the direction and captures the mouse, and
 * later moves rewrite that load's row. The release either adds a load for a plain click or applies
 * the snapped extent, then everything returns to idle.
 */
#include "beam/ui/graphinput/TrapLoadDrawTool.h"

#include <algorithm>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "framework/output/VnDrawView.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CTrapLoadDrawTool, CLoadDrawTool)

CTrapLoadDrawTool::CTrapLoadDrawTool() : CLoadDrawTool(CEnkLastVnRec::kTrapezoid) {}
CTrapLoadDrawTool::~CTrapLoadDrawTool() = default;

void CTrapLoadDrawTool::Reset() {
  m_nState = kIdle;
  m_nRow = -1;
  m_pFigure = nullptr;
}

void CTrapLoadDrawTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnDrawTool::OnLButtonDown(nFlags, point);
  // State left from an earlier press is dropped first. If a load is hit, the tool stays idle, so
  // the moves and the release that follow add nothing.
  Reset();
  CLoadFigure* figure = GetPressedLoadFigure();
  if (!figure || ChangeHitLoad(figure, point)) return;
  m_pFigure = figure;
  m_nState = kPressed;
}

void CTrapLoadDrawTool::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_nState == kPressed && m_pFigure) {
    const int dx = point.x - GetPressPoint().x;
    // A shift of one pixel still counts as a click. Pressed at 200, a move to 201 changes nothing,
    // while 202 starts a drag to the right.
    if (dx < -1 || dx > 1) {
      m_nState = dx < 0 ? kDragLeft : kDragRight;
      CVnDrawView::SetCaptureView(m_pView);
      const float pressX = m_pFigure->ViewToWorld(GetPressPoint()).x;
      const float x = m_pFigure->ViewToWorld(point).x;
      if (m_pFigure->AddLoadAt(CEnkLastVnRec::kTrapezoid, pressX, x))
        m_nRow = m_pFigure->GetLoadObjectCount() - 1;
    }
  } else if ((m_nState == kDragLeft || m_nState == kDragRight) && m_pFigure &&
             CVnDrawView::GetCaptureView() == m_pView) {
    ApplyExtent(m_pFigure->ViewToWorld(GetPressPoint()).x, m_pFigure->ViewToWorld(point).x);
  }
  CVnDrawTool::OnMouseMove(nFlags, point);
}

void CTrapLoadDrawTool::ApplyExtent(float pressX, float x) {
  if (!m_pFigure || m_nRow < 0 || m_nRow >= m_pFigure->GetLoadObjectCount()) return;
  // The load stays on the beam.
  const int spans = m_pFigure->GetSpanCount();
  if (spans == 0) return;
  const float beamEnd = m_pFigure->GetSpanStart(spans - 1) + m_pFigure->GetSpanLength(spans - 1);
  x = std::clamp(x, 0.0f, beamEnd);
  const float minimum = m_pView && m_pView->GetSnap() ? m_pView->GetGridSpacing() : kMinExtent;
  float extent = minimum;
  if (m_nState == kDragRight) {
    // The direction is not chosen again during a drag, so moving back past the press gives a
    // negative difference and the minimum is used.
    extent = std::max(minimum, x - pressX);
  } else if (pressX - x >= minimum) {
    // Dragged to the left: the load starts where the mouse is.
    for (int i = 0; i < spans; ++i) {
      const float start = m_pFigure->GetSpanStart(i);
      // With spans of 1000 and 4000, a press at 3000 and the mouse at 1800, the load goes to the
      // second span at distance 800 with extent 1200. A place exactly on a joint belongs to the
      // span on its left, and the last span takes what rounding leaves over.
      if (x >= start && (x <= start + m_pFigure->GetSpanLength(i) || i == spans - 1)) {
        m_pView->BeginUpdate();
        m_pFigure->WriteSpan(m_nRow, m_pFigure->GetSpan(i));
        m_pFigure->WriteDistance(m_nRow, x - start);
        m_pView->EndUpdate();
        break;
      }
    }
    extent = pressX - x;
  }
  m_pFigure->WriteExtent(m_nRow, extent);
  ShowExtent(extent, FALSE);
}

void CTrapLoadDrawTool::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_nState == kPressed && m_pFigure) {
    m_pFigure->AddLoadAt(CEnkLastVnRec::kTrapezoid, m_pFigure->ViewToWorld(GetPressPoint()).x,
                         m_pFigure->ViewToWorld(point).x);
  } else if ((m_nState == kDragLeft || m_nState == kDragRight) && m_pFigure &&
             CVnDrawView::GetCaptureView() == m_pView) {
    // Both ends are snapped only now; during the drag the extent followed the unsnapped mouse.
    ApplyExtent(m_pFigure->SnapX(m_pFigure->ViewToWorld(GetPressPoint()).x),
                m_pFigure->SnapX(m_pFigure->ViewToWorld(point).x));
    CVnDrawView::ReleaseCaptureView();
  }
  ShowExtent(0.0f, TRUE);
  // The base handler runs while the drag state is still set, and Reset comes last.
  CLoadDrawTool::OnLButtonUp(nFlags, point);
  Reset();
}

void CTrapLoadDrawTool::CancelDrag() {
  ShowExtent(0.0f, TRUE);
  // Forgetting figure and row makes later moves and the release do nothing until the next press.
  Reset();
  CLoadDrawTool::CancelDrag();
}

void CTrapLoadDrawTool::ShowExtent(float value, BOOL bClear) {
  auto* frame = m_pView ? dynamic_cast<CKnuteOpplKBGrafFrame*>(m_pView->GetParentFrame()) : nullptr;
  if (!frame) return;
  if (bClear) {
    frame->ClearExtent();
  } else {
    frame->SetExtent(value);
  }
}
