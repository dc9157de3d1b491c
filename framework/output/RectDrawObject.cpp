/*
 * Keeps a rectangle as two figure-world corners and derives its device rectangle from them in
 * Draw, so changed corners show in m_rect only after the next drawing. The pixel moves inherited
 * from CVnDrawObject are emptied or rewritten to work on the corners. Nothing here calls
 * Invalidate, so a repaint is up to the caller.
 */
#include "framework/output/RectDrawObject.h"

#include "framework/output/VnDrawing.h"
#include "framework/output/VnFigure.h"

IMPLEMENT_DYNAMIC(CRectDrawObject, CVnDrawObject)

CRectDrawObject::CRectDrawObject(const CVnRect& rect, int tag)
    : CVnDrawObject(kRectFlags, 0), m_nTag(tag), m_corners(rect) {}

CRectDrawObject::CRectDrawObject() : CVnDrawObject(kRectFlags, 0) {}

void CRectDrawObject::Draw(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  pDrawing->Rectangle(m_corners.p1.x, m_corners.p1.y, m_corners.p2.x, m_corners.p2.y);
  if (pDrawing->IsDeviceDrawing() && GetView()) {
    // Corners in any order give the same area on the screen.
    CRect drawn = pDrawing->GetLastOutputRect();
    drawn.NormalizeRect();
    m_rect = drawn;
  }
}

// Empty because the base version would shift m_rect without touching the corners.
void CRectDrawObject::MoveTo(CPoint) {}

// The inherited DragHandle ends here, so it sets m_trackRect but leaves the corners as they are.
void CRectDrawObject::SetRect(const CRect&) {}

void CRectDrawObject::OffsetWorld(const CVnSize& offset) {
  m_corners.p1.x += offset.cx;
  m_corners.p1.y += offset.cy;
  m_corners.p2.x += offset.cx;
  m_corners.p2.y += offset.cy;
}

void CRectDrawObject::OffsetBy(CSize offset) {
  CVnFigure* figure = GetFigure();
  if (!figure || !figure->GetView()) return;
  for (CVnPoint* corner : {&m_corners.p1, &m_corners.p2}) {
    // Each corner goes through whole pixels and back, so rounding may shift it slightly;
    // OffsetWorld adds world values directly.
    CPoint device = figure->FigureToDevice(*corner);
    device.Offset(offset.cx, offset.cy);
    *corner = figure->ViewToWorld(device);
  }
}

void CRectDrawObject::DragBy(const CVnSize&) {}

void CRectDrawObject::MoveFirstCorner(const CVnSize& offset) {
  m_corners.p1.x += offset.cx;
  m_corners.p1.y += offset.cy;
}

void CRectDrawObject::MoveSecondCorner(const CVnSize& offset) {
  m_corners.p2.x += offset.cx;
  m_corners.p2.y += offset.cy;
}
