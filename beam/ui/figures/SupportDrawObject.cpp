/*
 * Holds what the support symbols share: anchor, size, colour and the way back to the owning
 * support. Draw sets the brush around the derived shape. A drag goes to the beam figure, which is
 * asked to move the support, instead of shifting the symbol here.
 */
#include "beam/ui/figures/SupportDrawObject.h"

#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/FigureColor.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CSupportDrawObject, CVnDrawObject)

CSupportDrawObject::CSupportDrawObject(const CVnPoint& anchor, const CVnSize& size, int colorIndex)
    : CVnDrawObject(kSupportFlags, 0), m_anchor(anchor), m_size(size), m_nColorIndex(colorIndex) {}

CSupportFigObj* CSupportDrawObject::GetSupport() const { return dynamic_cast<CSupportFigObj*>(m_pOwner); }

void CSupportDrawObject::Draw(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  pDrawing->PushSolidBrush(GetFigureColor(m_nColorIndex), TRUE);
  CVnDrawObject::Draw(pDrawing);
  pDrawing->PopBrush();
}

void CSupportDrawObject::OffsetWorld(const CVnSize& offset) {
  m_anchor.x += offset.cx;
  m_anchor.y += offset.cy;
  CVnDrawObject::OffsetWorld(offset);
}

// Only the sideways part counts: a support at x = 1000 dragged by (50, 30) is asked to move to x =
// 1050.
void CSupportDrawObject::DragBy(const CVnSize& offset) {
  CSupportFigObj* support = GetSupport();
  auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
  if (support && figure) figure->MoveSupport(support, support->GetPosition().x + offset.cx);
}

// The record is looked up on every call, by the support's index in the figure.
CVnRecord* CSupportDrawObject::GetRecord() {
  auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
  CSupportFigObj* support = GetSupport();
  return figure && support ? figure->GetNodeRecord(figure->IndexOfSupport(support)) : nullptr;
}

const CRuntimeClass* CSupportDrawObject::GetObjectClass() const { return RUNTIME_CLASS(CSupportDrawObject); }
