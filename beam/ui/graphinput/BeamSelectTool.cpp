/*
 * Runs a support drag of its own on top of the framework's selection tool. The press arms the
 * drag, moves shift the support in the figure, and the release writes the pending lengths, while a
 * cancel rebuilds the figure instead. Mode, beam and moved flag belong together: they are reset at
 * the press and again at both ends of a drag. Other moves go to the base tool, after which the
 * frame may show a trapezoid's extent.
 */
#include "beam/ui/graphinput/BeamSelectTool.h"

#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/SupportDrawObject.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/figures/TrapesLastDrawObject.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnFigure.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CBeamSelectTool, CSelectDrawTool)

CBeamSelectTool::CBeamSelectTool() = default;
CBeamSelectTool::~CBeamSelectTool() = default;

void CBeamSelectTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
  // A figure that may not be edited takes no press at all.
  if (!figure || !figure->IsEditable()) return;
  m_bSupportMoved = FALSE;
  m_nDragMode = kDragNone;
  m_pPressBeam = nullptr;
  // The base tool handles the press first, since the selection count tested next must be the one
  // after this press.
  CSelectDrawTool::OnLButtonDown(nFlags, point);
  // One support selected (beam symbols have no handles) is dragged here.
  if (auto* beam = dynamic_cast<CBeamFigure*>(figure); beam && beam->GetSelectionCount() == 1) {
    m_nDragMode = kDragSupport;
    m_pPressBeam = beam;
  }
}

void CBeamSelectTool::OnMouseMove(UINT nFlags, CPoint point) {
  CBeamFigure* beam = m_pPressBeam;
  // The selection is tested again on each move, as it need not still be the single support of the
  // press.
  if (m_nDragMode == kDragSupport && beam && beam->GetSelectionCount() == 1) {
    auto* symbol = dynamic_cast<CSupportDrawObject*>(beam->GetSelection().front());
    CSupportFigObj* support = symbol ? symbol->GetSupport() : nullptr;
    // Only the support under the press, and never the first.
    if (support && beam->IndexOfSupport(support) > 0 &&
        (m_bSupportMoved || beam->HitTest(GetPressPoint()) == symbol)) {
      // Capture is taken at the first real move, so a plain click on a support does not take it.
      // From then on the moved flag replaces the hit test, because the symbol has left the press
      // point.
      if (!m_bSupportMoved) CVnDrawView::SetCaptureView(m_pView);
      m_bSupportMoved = TRUE;
      // If another window has taken the capture, the support stays put, but the move is still used
      // up here.
      if (CVnDrawView::GetCaptureView() == m_pView) {
        m_pView->BeginUpdate();
        symbol->SetCursorForPoint(GetPressPoint());
        CVnPoint world = beam->ViewToWorld(point);
        m_pView->SnapPoint(world);
        beam->MoveSupport(support, world.x);
        m_pView->EndUpdate();
      }
      // This goes past CSelectDrawTool on purpose: its own dragging must not run together with the
      // support drag.
      CVnDrawTool::OnMouseMove(nFlags, point);
      return;
    }
  }
  CSelectDrawTool::OnMouseMove(nFlags, point);
  // Called after the base tool, so that the extent is read after it has handled the move.
  ShowExtent(FALSE);
}

void CBeamSelectTool::OnLButtonUp(UINT nFlags, CPoint point) {
  // The lengths of the spans beside a dragged support.
  if (m_pPressBeam) m_pPressBeam->FlushPendingEdits();
  ShowExtent(TRUE);
  m_nDragMode = kDragNone;
  m_bSupportMoved = FALSE;
  m_pPressBeam = nullptr;
  CSelectDrawTool::OnLButtonUp(nFlags, point);
}

void CBeamSelectTool::CancelDrag() {
  // A support dragged and not written goes back to where the model has it.
  if (m_bSupportMoved && m_pPressBeam) m_pPressBeam->RebuildObjects();
  ShowExtent(TRUE);
  m_nDragMode = kDragNone;
  m_bSupportMoved = FALSE;
  m_pPressBeam = nullptr;
  CSelectDrawTool::CancelDrag();
}

void CBeamSelectTool::ShowExtent(BOOL bClear) {
  auto* frame = m_pView ? dynamic_cast<CKnuteOpplKBGrafFrame*>(m_pView->GetParentFrame()) : nullptr;
  if (!frame) return;
  if (bClear) {
    frame->ClearExtent();
    return;
  }
  CVnFigure* figure = GetDragFigure();
  // Other modes leave the pane as it is; only dragging a handle changes a trapezoid's extent here.
  if (GetMode() != kHandle || !figure) return;
  if (auto* trapezoid = dynamic_cast<CTrapesLastDrawObject*>(figure->GetCurrentObject()))
    frame->SetExtent(trapezoid->GetExtent());
}
