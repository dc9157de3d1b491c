/*
 * Gives a QRegion, kept in the data behind a GDI handle, the calls of a Windows region. The Create
 * methods fill a GdiData and take a new handle for it; the other methods look the region up again
 * through RegionOf on each call. An object without a region handle is left as it is, and the
 * methods with a result answer FALSE or RGN_ERROR.
 */
#include "platform/gui/Rgn.h"

#include <QPolygon>

#include "platform/gui/impl/GdiData.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// The pointer leads into the handle's own data, so writing through it changes the region itself.
// It is null for an unknown handle and for a GDI object of another kind.
QRegion* RegionOf(HGDIOBJ h) {
  qv::GdiData* d = qv::LookupGdi(h);
  return d && d->kind == OBJ_REGION ? &d->region : nullptr;
}

int Complexity(const QRegion& r) {
  if (r.isEmpty()) return NULLREGION;
  return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Corners may come in any order, and the right and bottom edges lie outside: (10, 20, 4, 8)
// becomes the rectangle at (4, 8), 6 wide and 12 high.
QRect DeviceRect(int x1, int y1, int x2, int y2) {
  CRect r(x1, y1, x2, y2);
  r.NormalizeRect();
  return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
  qv::GdiData d;
  d.kind = OBJ_REGION;
  d.region = QRegion(DeviceRect(x1, y1, x2, y2));
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* r) {
  return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  qv::GdiData d;
  d.kind = OBJ_REGION;
  d.region = QRegion(DeviceRect(x1, y1, x2, y2), QRegion::Ellipse);
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (!points || count < 2) return FALSE;
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  qv::GdiData d;
  d.kind = OBJ_REGION;
  // Any fill mode other than WINDING counts as alternate filling.
  d.region = QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
  if (QRegion* r = RegionOf(m_hObject)) *r = QRegion(DeviceRect(x1, y1, x2, y2));
}

// This region must exist already, as it only receives the result. It may also be one of the
// operands, because each operator builds a new region before the assignment. RGN_COPY needs no
// second region.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  QRegion* self = RegionOf(m_hObject);
  QRegion* ra = a ? RegionOf(a->m_hObject) : nullptr;
  QRegion* rb = b ? RegionOf(b->m_hObject) : nullptr;
  if (!self || !ra || (mode != RGN_COPY && !rb)) return RGN_ERROR;
  switch (mode) {
    case RGN_AND:
      *self = *ra & *rb;
      break;
    case RGN_OR:
      *self = *ra | *rb;
      break;
    case RGN_XOR:
      *self = *ra ^ *rb;
      break;
    case RGN_DIFF:
      *self = *ra - *rb;
      break;
    case RGN_COPY:
      *self = *ra;
      break;
    default:
      return RGN_ERROR;
  }
  return Complexity(*self);
}

int CRgn::OffsetRgn(int x, int y) {
  QRegion* self = RegionOf(m_hObject);
  if (!self) return RGN_ERROR;
  self->translate(x, y);
  return Complexity(*self);
}

int CRgn::GetRgnBox(RECT* rect) const {
  QRegion* self = RegionOf(m_hObject);
  if (!self || !rect) return RGN_ERROR;
  // QRect's right() and bottom() are the last pixels inside, one less than a RECT's edges, so the
  // edges are computed from the width and height.
  QRect b = self->boundingRect();
  *rect = self->isEmpty() ? RECT{} : RECT{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
  return Complexity(*self);
}

BOOL CRgn::PtInRegion(int x, int y) const {
  QRegion* self = RegionOf(m_hObject);
  return self && self->contains(QPoint(x, y));
}

BOOL CRgn::RectInRegion(const RECT* r) const {
  QRegion* self = RegionOf(m_hObject);
  return self && r && self->intersects(DeviceRect(r->left, r->top, r->right, r->bottom));
}

CRgn* CRgn::FromHandle(HRGN hRgn) { return dynamic_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }
