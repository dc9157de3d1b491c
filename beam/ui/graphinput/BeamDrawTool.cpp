/*
 * Turns a press on an editable beam into a support, with the object under the point deciding
 * between a new type for an existing support and a new support. A new one must lie at a positive x
 * and be accepted by the beam before anything is changed. The type is fixed when the tool is made
 * and also picks the cursor.
 */
#include "beam/ui/graphinput/BeamDrawTool.h"

#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/SupportDrawObject.h"
#include "framework/output/VnDrawView.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_DYNAMIC(CBeamDrawTool, CBeamInputTool)

CBeamDrawTool::CBeamDrawTool(int supportType) : m_nSupportType(supportType) {}
CBeamDrawTool::~CBeamDrawTool() = default;

UINT CBeamDrawTool::CursorOfType(int type) {
  switch (type) {
    case 0:
      return 150;
    case 1:
      return 151;
    case 6:
      return 152;
    case 3:
      return 153;
    case 4:
      return 154;
    case 5:
      return 155;
    // Type 2, for one, ends here; 0 leaves the view's own cursor over the beam.
    default:
      return 0;
  }
}

void CBeamDrawTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnDrawTool::OnLButtonDown(nFlags, point);
  CBeamFigure* beam = GetPressedFigure<CBeamFigure>();
  if (!beam) return;
  const CVnPoint world = beam->ViewToWorld(point);
  CVnDrawObject* hit = beam->HitTest(point);
  if (auto* symbol = dynamic_cast<CSupportDrawObject*>(hit)) {
    if (CSupportFigObj* support = symbol->GetSupport()) beam->SetSupportType(support, m_nSupportType, TRUE);
    return;
  }
  // A span band was hit: nothing.
  if (hit) return;
  if (world.x <= 0.0f) {
    ::MessageBox(kIdsNotPositive, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A refusal returns before the update begins, so BeginUpdate and EndUpdate stay paired.
  if (!beam->CanAppendSpan(world.x, m_nSupportType)) return;
  m_pView->BeginUpdate();
  CVnPoint snapped = world;
  m_pView->SnapPoint(snapped);
  beam->AddSupportAt(snapped.x, m_nSupportType);
  m_pView->EndUpdate();
}

BOOL CBeamDrawTool::OnSetCursor(CPoint point) {
  return SetCursorOverFigure<CBeamFigure>(point, CursorOfType(m_nSupportType));
}
