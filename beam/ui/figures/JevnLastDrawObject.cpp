/*
 * Makes the trapezoid drawing serve a load that fills its span, by taking start, length and level
 * from the load figure and using one intensity at both ends. Drags are turned into beam positions
 * and handed to the figure, which writes the rows. The span index and last copy live from the
 * drag's start to EndDrag.
 */
#include "beam/ui/figures/JevnLastDrawObject.h"

#include "beam/ui/figures/LoadFigure.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CJevnLastDrawObject, CTrapesLastDrawObject)

CJevnLastDrawObject::CJevnLastDrawObject() : CTrapesLastDrawObject(0, kColor, kLoadFlags | kResizeFlags) {}

float CJevnLastDrawObject::GetDrawnStart() {
  CLoadFigure* figure = GetLoadFigure();
  return figure ? figure->GetRowSpanStart(GetRow()) : 0.0f;
}

float CJevnLastDrawObject::GetDrawnLength() {
  CLoadFigure* figure = GetLoadFigure();
  return figure ? figure->GetRowSpanLength(GetRow()) : 1000.0f;
}

float CJevnLastDrawObject::GetRowLevel() {
  CLoadFigure* figure = GetLoadFigure();
  return figure ? figure->GetUniformLevel() : 0.0f;
}

void CJevnLastDrawObject::DrawLabels(CVnDrawing* pDrawing, float x1, float length, float base, float b,
                                     float h) {
  DrawLabel(pDrawing, x1 + length / 2, base + (b + h) / 2, m_fIntensity1);
}

void CJevnLastDrawObject::OnHandleDragStart() {
  CLoadFigure* figure = GetLoadFigure();
  m_nSpanIndex = figure ? figure->GetRowSpanIndex(GetRow()) : -1;
  m_nLastCopy = -1;
  BeginDrag();
}

void CJevnLastDrawObject::EndDrag() {
  CTrapesLastDrawObject::EndDrag();
  m_nSpanIndex = -1;
  m_nLastCopy = -1;
}

void CJevnLastDrawObject::DragBy(const CVnSize& offset) {
  CLoadFigure* figure = GetLoadFigure();
  // A span from 2000 to 6000 has its middle at 4000, so an offset of 2500 asks for 6500 and the
  // load moves to the next span.
  if (!figure || offset.cx == 0.0f) return;
  // The mouse holds the load at the middle of its span.
  figure->MoveUniformLoad(this, GetDrawnStart() + GetDrawnLength() / 2 + offset.cx);
}

void CJevnLastDrawObject::ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight) {
  CLoadFigure* figure = GetLoadFigure();
  if (!figure) return;
  // Without a span index WidenUniformLoad does nothing, so a resize that had no drag start makes
  // up for it here.
  if (m_nSpanIndex < 0) OnHandleDragStart();
  // The edges stay with the load's own span: the offsets are where the mouse
  // is.
  const float start = GetDrawnStart(), end = start + GetDrawnLength();
  // The returned copy index is kept for the next step, so spans already given a copy are not
  // filled again.
  if (topLeft.cx != 0.0f)
    m_nLastCopy = figure->WidenUniformLoad(this, start + topLeft.cx, FALSE, m_nSpanIndex, m_nLastCopy);
  if (bottomRight.cx != 0.0f)
    m_nLastCopy = figure->WidenUniformLoad(this, end + bottomRight.cx, TRUE, m_nSpanIndex, m_nLastCopy);
}
