// The drawing operations of CDC: lines, shapes, paths, fills and block
// transfers, done in device pixels with the Windows conventions.

#include <QPaintEngine>
#include <cmath>
#include <numbers>

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/impl/DCImpl.h"

namespace {

// Each value gets a leading space, so the result can be joined straight to a call name:
// "Rectangle" with 0, 0, 10, 5 is recorded as "Rectangle 0 0 10 5".
std::string Args(std::initializer_list<long long> values) {
  std::string s;
  for (long long v : values) {
    s += ' ';
    s += std::to_string(v);
  }
  return s;
}

// The count comes first, then the points in order: two points give " 2 (0,0) (5,7)". The callers
// check the pointer and the count before calling, since every point up to count is read.
std::string PointList(const POINT* pts, int count) {
  std::string s = " " + std::to_string(count);
  for (int i = 0; i < count; ++i) s += " (" + std::to_string(pts[i].x) + "," + std::to_string(pts[i].y) + ")";
  return s;
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The device rectangle of two logical corners, normalised: left/top inclusive,
// right/bottom exclusive.
QRect DeviceBox(const qv::DCImpl& impl, int x1, int y1, int x2, int y2) {
  // Both corners are mapped before they are sorted, because a map mode whose y axis points up, or
  // a negative extent, swaps them. Device x values 30 and 10 give left 10 and width 20, which
  // covers pixels 10 to 29. Draw3dRect relies on this sorting when it passes negative sizes.
  QPoint a = impl.ToDevice(x1, y1), b = impl.ToDevice(x2, y2);
  int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
  int t = std::min(a.y(), b.y()), bo = std::max(a.y(), b.y());
  return QRect(l, t, r - l, bo - t);
}

// The shape rectangle of an exclusive device box: through the centres of its
// first and last pixels.
QRectF ShapeRect(const QRect& box) {
  // A box from 10 to 20 has width 10 and covers pixels 10 to 19, so the outline must run from 10
  // to 19, a width of 9. Without the subtraction the right and bottom edges would fall on the
  // excluded pixel.
  return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

// Maps a ROP2 drawing mode to the painter's raster operation. R2_BLACK and R2_WHITE end in the
// default branch on purpose of their colour: BuildPen and MakeBrush replace the colour with black
// or white, and plain painting then does the rest.
QPainter::CompositionMode ModeFor(int rop2) {
  switch (rop2) {
    case R2_NOT:
      return QPainter::RasterOp_NotDestination;
    case R2_XORPEN:
      return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN:
      return QPainter::RasterOp_NotSourceXorDestination;
    case R2_NOTCOPYPEN:
      return QPainter::RasterOp_NotSource;
    case R2_MASKPEN:
      return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN:
      return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTMASKPEN:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_NOTMERGEPEN:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN:
      return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MASKPENNOT:
      return QPainter::RasterOp_SourceAndNotDestination;
    case R2_MERGENOTPEN:
      return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT:
      return QPainter::RasterOp_SourceOrNotDestination;
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

// The bitwise raster operations are used only when this holds; other paint engines get plain
// painting. The engine pointer is tested first because a painter has none while it is not active.
bool IsRaster(QPainter* p) { return p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster; }

constexpr double kPi = std::numbers::pi;

}  // namespace

namespace qv {

// Returns the pen width in device pixels, with 0 for a pen of no width. A pen that has a width
// never drops below one pixel: width 1 at scale 0.2 rounds to 0 and is raised to 1. The horizontal
// scale alone decides, and its sign is dropped for mirrored axes.
int DCImpl::PenDeviceWidth() const {
  int w = state.pen.lopnWidth.x;
  if (w <= 0) return 0;
  double d = std::abs(w * ScaleX());
  return std::max(1, static_cast<int>(std::lround(d)));
}

QPen DCImpl::MakePen() const {
  // The same pen object for a run of lines in one pen: the paint engine
  // takes a pen it already has without setting it up again.
  const int width = PenDeviceWidth();
  // The device width is part of the key because a change of mapping alters it while the logical
  // pen stays the same. Anything new that BuildPen reads must be added to this comparison and to
  // the key, or a stale pen is handed out.
  if (penCache && penCacheKey.pen.lopnStyle == state.pen.lopnStyle &&
      penCacheKey.pen.lopnColor == state.pen.lopnColor &&
      penCacheKey.pen.lopnWidth.x == state.pen.lopnWidth.x && penCacheKey.rop2 == state.rop2 &&
      penCacheKey.width == width)
    return *penCache;
  penCacheKey = {state.pen, state.rop2, width};
  penCache = BuildPen();
  return *penCache;
}

QPen DCImpl::BuildPen() const {
  COLORREF c = state.pen.lopnColor;
  // These two modes ignore the pen's own colour. They are carried out by the colour here, since
  // ModeFor has no raster operation for them.
  if (state.rop2 == R2_BLACK) c = RGB(0, 0, 0);
  if (state.rop2 == R2_WHITE) c = RGB(255, 255, 255);
  int w = PenDeviceWidth();
  QPen pen(ToQColor(c));
  if (w <= 1) {
    pen.setWidth(0);  // one pixel whatever the scale
    // Flat caps keep each dash at its pattern length; round or square caps would grow into the
    // gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // The patterns list drawn and skipped lengths in turn, so PS_DASH draws 18 and skips 6. Styles
    // without a pattern of their own stay solid.
    switch (state.pen.lopnStyle & PS_STYLE_MASK) {
      case PS_DASH:
        pen.setDashPattern({18, 6});
        break;
      case PS_DOT:
        pen.setDashPattern({3, 3});
        break;
      case PS_DASHDOT:
        pen.setDashPattern({9, 6, 3, 6});
        break;
      case PS_DASHDOTDOT:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
      default:
        break;
    }
  } else {
    // Wide pens are solid with round ends and joins.
    pen.setWidth(w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

// Builds the brush for shapes and PatBlt from the selected brush, with the same colour override
// for R2_BLACK and R2_WHITE as the pen. A null brush is returned as NoBrush whatever the mode.
QBrush DCImpl::MakeBrush() const {
  COLORREF c = state.brush.lbColor;
  if (state.rop2 == R2_BLACK) c = RGB(0, 0, 0);
  if (state.rop2 == R2_WHITE) c = RGB(255, 255, 255);
  if (state.brush.lbStyle == BS_NULL) return QBrush(Qt::NoBrush);
  if (state.brush.lbStyle == BS_HATCHED) {
    // Horizontal lines are the starting value, so they also serve a hatch value that none of the
    // cases names.
    Qt::BrushStyle style = Qt::HorPattern;
    switch (state.brush.lbHatch) {
      case HS_VERTICAL:
        style = Qt::VerPattern;
        break;
      case HS_FDIAGONAL:
        style = Qt::FDiagPattern;
        break;
      case HS_BDIAGONAL:
        style = Qt::BDiagPattern;
        break;
      case HS_CROSS:
        style = Qt::CrossPattern;
        break;
      case HS_DIAGCROSS:
        style = Qt::DiagCrossPattern;
        break;
      default:
        break;
    }
    return QBrush(ToQColor(c), style);
  }
  return QBrush(ToQColor(c));
}

// Prepares the surface's painter and returns it, or null when there is nothing to draw on, so
// every caller must test the result. With forText set, the ROP2 mode is ignored: block fills,
// BitBlt and SetPixel pass true for that reason and choose their own operation afterwards.
QPainter* DCImpl::BeginDraw(bool forText) {
  if (!surface) return nullptr;
  // R2_NOP leaves the pixels as they are, so shapes stop here. Text and block fills do not follow
  // ROP2 and go on.
  if (!forText && state.rop2 == R2_NOP) return nullptr;
  QPainter* p = surface->Painter();
  if (!p) return nullptr;
  // The painter keeps what was set on it: only what differs from the last
  // drawing is set again (a diagram's thousand lines set it once).
  Surface::PainterSetup& setup = surface->setup;
  bool any = false;
  QRegion clip = EffectiveClip(&any);
  // The remembered setup lives on the surface, not in this device context, so it describes the
  // painter whichever context drew last. An invalid setup counts as moved, which forces both the
  // transform and the clip to be set.
  const bool moved = !setup.valid || setup.transform != surface->deviceTransform;
  if (moved) {
    p->setTransform(surface->deviceTransform);
    setup.transform = surface->deviceTransform;
  }
  // The clip is given in the painter's coordinates: set again after a move.
  if (moved || setup.clipped != any || (any && setup.clip != clip)) {
    if (any) {
      p->setClipRegion(clip);
    } else {
      p->setClipping(false);
    }
    // The region is stored only while clipping is on; otherwise an empty one is kept, so no old
    // region lingers. The comparison above looks at the region only when a clip is wanted.
    setup.clipped = any;
    setup.clip = any ? clip : QRegion();
  }
  // These settings do not change between drawings and are made once for each valid setup. The flag
  // is raised last, after the transform and clip above have been set for the first time.
  if (!setup.valid) {
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setBackgroundMode(Qt::TransparentMode);
    p->setBrushOrigin(0, 0);
    setup.valid = true;
  }
  // This is set on every call, unlike the settings above, because FillDevice and BitBlt change the
  // composition mode after BeginDraw and do not put it back.
  p->setCompositionMode(!forText && IsRaster(p) ? ModeFor(state.rop2) : QPainter::CompositionMode_SourceOver);
  return p;
}

// Reports the changed area to the surface. The bounds go through the same transform as the
// drawing, are rounded outwards to whole pixels and widened by two on each side, so that rounding
// and line edges stay inside the reported area.
void DCImpl::EndDraw(const QRectF& bounds) {
  if (!surface) return;
  QRect r = surface->deviceTransform.mapRect(bounds).toAlignedRect().adjusted(-2, -2, 2, 2);
  surface->Touched(r);
}

// The common end of all shape and line calls: fills first, then strokes, so the outline lies over
// the fill. The shape must already be in device coordinates, since no mapping is done here; the
// mapping is done by the CDC methods.
void DCImpl::DrawShape(const QPainterPath& deviceShape, bool fill, bool stroke) {
  QPainter* p = BeginDraw();
  if (!p) return;
  // Aliased painting puts a point with whole device coordinates on that pixel.
  const QPainterPath& shape = deviceShape;
  if (fill && HasBrush()) {
    // A hatch brush paints only its lines. With an opaque background the spaces between them must
    // be filled with the background colour first, or the old pixels would show through.
    if (state.brush.lbStyle == BS_HATCHED && state.bkMode == OPAQUE)
      p->fillPath(shape, ToQColor(state.bkColor));
    p->fillPath(shape, MakeBrush());
  }
  int w = PenDeviceWidth();
  if (stroke && HasPen()) {
    UINT style = state.pen.lopnStyle & PS_STYLE_MASK;
    // Only thin pens can be dashed, so only they have gaps to fill. A solid line in the background
    // colour goes down first and the dashes are drawn over it; in transparent mode the gaps keep
    // what was there.
    if (w <= 1 && style >= PS_DASH && style <= PS_DASHDOTDOT && state.bkMode == OPAQUE) {
      QPen gaps(ToQColor(state.bkColor));
      gaps.setWidth(0);
      gaps.setCapStyle(Qt::FlatCap);
      p->strokePath(shape, gaps);
    }
    p->strokePath(shape, MakePen());
  }
  // The outline reaches beyond the shape's own bounds by up to half the pen width, so the full
  // width is added on each side, with one pixel more at the right and bottom.
  EndDraw(shape.boundingRect().adjusted(-w, -w, w + 1, w + 1));
}

// Path points are kept in device coordinates, fixed at the time of the call. A later change of
// mapping does not move them; GetPath converts them back with the mapping in force when it is
// called.
void DCImpl::PathMoveTo(QPointF p) { path.push_back({p.x(), p.y(), PT_MOVETO}); }

void DCImpl::PathLineTo(QPointF p) {
  if (path.empty()) {
    QPointF c = ToDeviceF(state.cp.x, state.cp.y);
    path.push_back({c.x(), c.y(), PT_MOVETO});
  }
  path.push_back({p.x(), p.y(), PT_LINETO});
}

// Appends a painter path to the recorded path. With startWithLine the leading move is stored as a
// line, so that the calls which continue from the current position extend the present figure
// rather than begin a new one.
void DCImpl::PathAdd(const QPainterPath& devicePath, bool startWithLine) {
  bool first = true;
  for (int i = 0; i < devicePath.elementCount(); ++i) {
    const QPainterPath::Element& e = devicePath.elementAt(i);
    if (e.isMoveTo()) {
      if (first && startWithLine) {
        PathLineTo(QPointF(e.x, e.y));
      } else {
        PathMoveTo(QPointF(e.x, e.y));
      }
    } else if (e.isLineTo()) {
      path.push_back({e.x, e.y, PT_LINETO});
    } else if (e.isCurveTo()) {
      // A cubic curve comes as one curve element and two data elements. All three are stored as
      // PT_BEZIERTO, the data elements by the last branch, because PathToQt and FlattenPath read
      // such points in groups of three.
      path.push_back({e.x, e.y, PT_BEZIERTO});
    } else {
      path.push_back({e.x, e.y, PT_BEZIERTO});
    }
    first = false;
  }
}

QPainterPath DCImpl::PathToQt() const {
  QPainterPath qp;
  // The fill rule is taken from the state when the path is drawn, not from the time when its
  // figures were added.
  qp.setFillRule(state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  for (size_t i = 0; i < path.size(); ++i) {
    const PathPoint& pt = path[i];
    // The close flag shares the byte with the point type, so it is masked off before the type is
    // compared and tested on its own afterwards.
    BYTE type = pt.type & ~PT_CLOSEFIGURE;
    if (type == PT_MOVETO) {
      qp.moveTo(pt.x, pt.y);
    } else if (type == PT_LINETO) {
      qp.lineTo(pt.x, pt.y);
    } else if (type == PT_BEZIERTO && i + 2 < path.size()) {
      qp.cubicTo(pt.x, pt.y, path[i + 1].x, path[i + 1].y, path[i + 2].x, path[i + 2].y);
      // The two further points of the curve are skipped, and with the loop's own step the index
      // moves on by three. The close flag of a curve sits on its last point, so it is read after
      // the step.
      i += 2;
      if (path[i].type & PT_CLOSEFIGURE) qp.closeSubpath();
      continue;
    }
    if (pt.type & PT_CLOSEFIGURE) qp.closeSubpath();
  }
  return qp;
}

void DCImpl::ArcGeometry(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, QRectF* box,
                         double* start, double* sweep) const {
  *box = ShapeRect(DeviceBox(*this, x1, y1, x2, y2));
  QPointF c = box->center();
  // The radii divide below, so a box of one pixel or less gets a tiny positive radius instead of
  // zero.
  double rx = std::max(box->width() / 2, 1e-9), ry = std::max(box->height() / 2, 1e-9);
  auto angleOf = [&](int x, int y) {
    QPointF p = ToDeviceF(x, y);
    // Dividing by the radii turns the ellipse into a unit circle, so the point need only lie on
    // the ray, not on the curve. Device y grows downwards while the painter's angles run
    // counterclockwise, hence the minus sign.
    double a = std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180.0 / kPi;
    return a;
  };
  double a0 = angleOf(x3, y3), a1 = angleOf(x4, y4);
  // Both angles lie within -180 to 180, so adding 720 keeps the remainder positive. From 90 to 0
  // degrees the counterclockwise sweep is 630 mod 360, which is 270; the clockwise one is 810 mod
  // 360, which is 90, and is returned as -90.
  double ccw = std::fmod(a1 - a0 + 720.0, 360.0);
  // Equal start and end angles mean the whole ellipse, not an empty arc.
  if (ccw < 1e-9) ccw = 360.0;
  *start = a0;
  if (state.arcDirection == AD_CLOCKWISE) {
    double cw = std::fmod(a0 - a1 + 720.0, 360.0);
    if (cw < 1e-9) cw = 360.0;
    *sweep = -cw;
  } else {
    *sweep = ccw;
  }
}

}  // namespace qv

// ---------------------------------------------------------------------------
// Lines

CPoint CDC::MoveTo(int x, int y) {
  if (m_pImpl->recording) m_pImpl->Record("MoveTo" + Args({x, y}));
  CPoint old(m_pImpl->state.cp);
  // The position is kept in logical units, so a later change of mapping moves its place on the
  // device.
  m_pImpl->state.cp = {x, y};
  if (m_pImpl->inPath) m_pImpl->PathMoveTo(m_pImpl->ToDevice(x, y));
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  if (m_pImpl->recording) m_pImpl->Record("LineTo" + Args({x, y}));
  auto& impl = *m_pImpl;
  QPointF a = impl.ToDevice(impl.state.cp), b = impl.ToDevice(x, y);
  impl.state.cp = {x, y};
  if (impl.inPath) {
    impl.PathLineTo(b);
    return TRUE;
  }
  QPainterPath line(a);
  // Both ends were mapped above, before the position changed; the line itself is stroked with no
  // fill.
  line.lineTo(b);
  impl.DrawShape(line, false, true);
  return TRUE;
}

BOOL CDC::Polyline(const POINT* pts, int count) {
  // Bad arguments are refused before the recording, so a refused call leaves no line in it. The
  // current position is neither used nor changed here, unlike in PolylineTo.
  if (!pts || count < 2) return FALSE;
  if (m_pImpl->recording) m_pImpl->Record("Polyline" + PointList(pts, count));
  auto& impl = *m_pImpl;
  QPainterPath line(impl.ToDevice(pts[0]));
  for (int i = 1; i < count; ++i) line.lineTo(impl.ToDevice(pts[i]));
  if (impl.inPath) {
    impl.PathAdd(line, false);
    return TRUE;
  }
  impl.DrawShape(line, false, true);
  return TRUE;
}

BOOL CDC::PolylineTo(const POINT* pts, int count) {
  // One point is enough, because the current position supplies the start.
  if (!pts || count < 1) return FALSE;
  if (m_pImpl->recording) m_pImpl->Record("PolylineTo" + PointList(pts, count));
  auto& impl = *m_pImpl;
  QPainterPath line(impl.ToDevice(impl.state.cp));
  for (int i = 0; i < count; ++i) line.lineTo(impl.ToDevice(pts[i]));
  impl.state.cp = pts[count - 1];
  if (impl.inPath) {
    impl.PathAdd(line, true);
    return TRUE;
  }
  impl.DrawShape(line, false, true);
  return TRUE;
}

BOOL CDC::PolyBezier(const POINT* pts, int count) {
  // The first point is the start and each curve takes three more, so the valid counts are 4, 7, 10
  // and so on.
  if (!pts || count < 4 || (count - 1) % 3 != 0) return FALSE;
  if (m_pImpl->recording) m_pImpl->Record("PolyBezier" + PointList(pts, count));
  auto& impl = *m_pImpl;
  QPainterPath curve(impl.ToDevice(pts[0]));
  for (int i = 1; i + 2 < count; i += 3)
    curve.cubicTo(impl.ToDevice(pts[i]), impl.ToDevice(pts[i + 1]), impl.ToDevice(pts[i + 2]));
  if (impl.inPath) {
    impl.PathAdd(curve, false);
    return TRUE;
  }
  impl.DrawShape(curve, false, true);
  return TRUE;
}

BOOL CDC::PolyBezierTo(const POINT* pts, int count) {
  // The start is the current position, so the count must be a multiple of three: 6 points make two
  // curves.
  if (!pts || count < 3 || count % 3 != 0) return FALSE;
  if (m_pImpl->recording) m_pImpl->Record("PolyBezierTo" + PointList(pts, count));
  auto& impl = *m_pImpl;
  // The curve takes its start from the old position and must be built before the position moves to
  // the last point.
  QPainterPath curve(impl.ToDevice(impl.state.cp));
  for (int i = 0; i + 2 < count; i += 3)
    curve.cubicTo(impl.ToDevice(pts[i]), impl.ToDevice(pts[i + 1]), impl.ToDevice(pts[i + 2]));
  impl.state.cp = pts[count - 1];
  if (impl.inPath) {
    impl.PathAdd(curve, true);
    return TRUE;
  }
  impl.DrawShape(curve, false, true);
  return TRUE;
}

// ---------------------------------------------------------------------------
// Closed shapes

namespace {

// Adds a closed shape to an open path, or draws it.
void ClosedShape(qv::DCImpl& impl, const QPainterPath& shape) {
  if (impl.inPath) {
    impl.PathAdd(shape, false);
    // The flag goes on the last point just added, so the figure is closed when PathToQt rebuilds
    // it.
    if (!impl.path.empty()) impl.path.back().type |= PT_CLOSEFIGURE;
    return;
  }
  impl.DrawShape(shape, true, true);
}

}  // namespace

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
  if (m_pImpl->recording) m_pImpl->Record("Rectangle" + Args({x1, y1, x2, y2}));
  QRect box = DeviceBox(*m_pImpl, x1, y1, x2, y2);
  // An empty box draws nothing but still counts as success, and the call has already been
  // recorded.
  if (box.width() < 1 || box.height() < 1) return TRUE;
  QPainterPath shape;
  shape.addRect(ShapeRect(box));
  ClosedShape(*m_pImpl, shape);
  return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (m_pImpl->recording) m_pImpl->Record("RoundRect" + Args({x1, y1, x2, y2, x3, y3}));
  QRect box = DeviceBox(*m_pImpl, x1, y1, x2, y2);
  if (box.width() < 1 || box.height() < 1) return TRUE;
  // x3 and y3 are the full width and height of the corner ellipse in logical units, while the
  // painter wants radii. A corner width of 20 at scale 1 gives a radius of 10.
  double w = std::abs(x3 * m_pImpl->ScaleX()), h = std::abs(y3 * m_pImpl->ScaleY());
  QPainterPath shape;
  shape.addRoundedRect(ShapeRect(box), w / 2, h / 2);
  ClosedShape(*m_pImpl, shape);
  return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
  if (m_pImpl->recording) m_pImpl->Record("Ellipse" + Args({x1, y1, x2, y2}));
  QRect box = DeviceBox(*m_pImpl, x1, y1, x2, y2);
  if (box.width() < 1 || box.height() < 1) return TRUE;
  QPainterPath shape;
  shape.addEllipse(ShapeRect(box));
  ClosedShape(*m_pImpl, shape);
  return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (m_pImpl->recording) m_pImpl->Record("Arc" + Args({x1, y1, x2, y2, x3, y3, x4, y4}));
  QRectF box;
  double start = 0, sweep = 0;
  m_pImpl->ArcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, &box, &start, &sweep);
  QPainterPath arc;
  // The move to the start angle is needed because arcTo joins the path's present point to the arc
  // with a line; without it a stray line from the origin would appear.
  arc.arcMoveTo(box, start);
  arc.arcTo(box, start, sweep);
  if (m_pImpl->inPath) {
    m_pImpl->PathAdd(arc, false);
    return TRUE;
  }
  m_pImpl->DrawShape(arc, false, true);
  return TRUE;
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (m_pImpl->recording) m_pImpl->Record("ArcTo" + Args({x1, y1, x2, y2, x3, y3, x4, y4}));
  auto& impl = *m_pImpl;
  QRectF box;
  double start = 0, sweep = 0;
  impl.ArcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, &box, &start, &sweep);
  QPainterPath arc(impl.ToDevice(impl.state.cp));
  // This scratch path serves only to find the point where the arc starts, so that the line from
  // the current position can end there.
  QPainterPath tmp;
  tmp.arcMoveTo(box, start);
  arc.lineTo(tmp.currentPosition());
  arc.arcTo(box, start, sweep);
  QPointF end = arc.currentPosition();
  // The end is computed on the device and converted back, so the new position is where the arc
  // really stops, not the point x4, y4 that only gives its direction.
  impl.state.cp = impl.ToLogical(end.x(), end.y());
  if (impl.inPath) {
    impl.PathAdd(arc, true);
    return TRUE;
  }
  impl.DrawShape(arc, false, true);
  return TRUE;
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (m_pImpl->recording) m_pImpl->Record("Chord" + Args({x1, y1, x2, y2, x3, y3, x4, y4}));
  QRectF box;
  double start = 0, sweep = 0;
  m_pImpl->ArcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, &box, &start, &sweep);
  QPainterPath shape;
  shape.arcMoveTo(box, start);
  shape.arcTo(box, start, sweep);
  // Closing the arc draws the straight line from its end back to its start.
  shape.closeSubpath();
  ClosedShape(*m_pImpl, shape);
  return TRUE;
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (m_pImpl->recording) m_pImpl->Record("Pie" + Args({x1, y1, x2, y2, x3, y3, x4, y4}));
  QRectF box;
  double start = 0, sweep = 0;
  m_pImpl->ArcGeometry(x1, y1, x2, y2, x3, y3, x4, y4, &box, &start, &sweep);
  // The path starts at the centre, so arcTo adds the first radius and the closing line adds the
  // second.
  QPainterPath shape(box.center());
  shape.arcTo(box, start, sweep);
  shape.closeSubpath();
  ClosedShape(*m_pImpl, shape);
  return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int count) {
  if (!pts || count < 2) return FALSE;
  if (m_pImpl->recording) m_pImpl->Record("Polygon" + PointList(pts, count));
  auto& impl = *m_pImpl;
  QPainterPath shape(impl.ToDevice(pts[0]));
  for (int i = 1; i < count; ++i) shape.lineTo(impl.ToDevice(pts[i]));
  shape.closeSubpath();
  shape.setFillRule(impl.state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  ClosedShape(impl, shape);
  return TRUE;
}

BOOL CDC::PolyPolygon(const POINT* pts, const int* counts, int nPolygons) {
  if (!pts || !counts || nPolygons < 1) return FALSE;
  std::string line = "PolyPolygon" + Args({nPolygons});
  auto& impl = *m_pImpl;
  // All polygons go into one path and are filled together, so the fill rule decides where they
  // overlap. With the alternate rule an inner polygon becomes a hole, which separate fills could
  // not give.
  QPainterPath shape;
  shape.setFillRule(impl.state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  // Index of the present polygon's first point. The points follow one another without gaps: with
  // counts 3 and 4 the second polygon starts at index 3 and ends at 6.
  int at = 0;
  for (int k = 0; k < nPolygons; ++k) {
    int n = counts[k];
    if (n < 2) return FALSE;
    line += PointList(pts + at, n);
    shape.moveTo(impl.ToDevice(pts[at]));
    for (int i = 1; i < n; ++i) shape.lineTo(impl.ToDevice(pts[at + i]));
    shape.closeSubpath();
    if (impl.inPath) {
      QPainterPath one(impl.ToDevice(pts[at]));
      for (int i = 1; i < n; ++i) one.lineTo(impl.ToDevice(pts[at + i]));
      impl.PathAdd(one, false);
      impl.path.back().type |= PT_CLOSEFIGURE;
    }
    at += n;
  }
  impl.Record(line);
  if (!impl.inPath) impl.DrawShape(shape, true, true);
  return TRUE;
}

// ---------------------------------------------------------------------------
// Fills and block transfers

namespace {

// Fills a device rectangle for the fill calls and PatBlt, without pen or ROP2. An empty rectangle
// or a missing surface is passed over silently.
void FillDevice(qv::DCImpl& impl, const QRect& r, const QBrush& brush, QPainter::CompositionMode mode,
                bool opaqueBk) {
  if (r.isEmpty() || !impl.surface) return;
  QPainter* p = impl.BeginDraw(true);
  if (!p) return;
  // This must come after BeginDraw, which has just set plain painting and would undo an earlier
  // choice.
  if (mode != QPainter::CompositionMode_SourceOver && IsRaster(p)) p->setCompositionMode(mode);
  if (opaqueBk) p->fillRect(r, ToQColor(impl.state.bkColor));
  p->fillRect(r, brush);
  impl.EndDraw(r);
}

// Builds a painter brush from a brush object passed as an argument. A null pointer, a brush whose
// data can't be read and the null style all become a brush that paints nothing.
QBrush BrushOf(CBrush* pBrush) {
  LOGBRUSH lb;
  if (!pBrush || !pBrush->GetLogBrush(&lb) || lb.lbStyle == BS_NULL) return QBrush(Qt::NoBrush);
  if (lb.lbStyle == BS_HATCHED) {
    static const Qt::BrushStyle styles[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                            Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // The array is in the order of the HS_ values 0 to 5, and that order must be kept. A value
    // outside the range is moved to the nearest end, so 7 gives the diagonal cross.
    return QBrush(ToQColor(lb.lbColor), styles[std::clamp<LONG>(lb.lbHatch, 0, 5)]);
  }
  return QBrush(ToQColor(lb.lbColor));
}

}  // namespace

void CDC::FillRect(const RECT* r, CBrush* pBrush) {
  if (!r) return;
  if (m_pImpl->recording) m_pImpl->Record("FillRect" + Args({r->left, r->top, r->right, r->bottom}));
  LOGBRUSH lb;
  // The record is read only after GetLogBrush has filled it, so the order of these conditions
  // matters.
  bool hatched = pBrush && pBrush->GetLogBrush(&lb) && lb.lbStyle == BS_HATCHED;
  FillDevice(*m_pImpl, DeviceBox(*m_pImpl, r->left, r->top, r->right, r->bottom), BrushOf(pBrush),
             QPainter::CompositionMode_SourceOver, hatched && m_pImpl->state.bkMode == OPAQUE);
}

void CDC::FillSolidRect(const RECT* r, COLORREF color) {
  if (!r) return;
  if (m_pImpl->recording)
    m_pImpl->Record("FillSolidRect" + Args({r->left, r->top, r->right, r->bottom}) + " " + [&] {
      char b[16];
      std::snprintf(b, sizeof b, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
      return std::string(b);
    }());
  // The fill is done through the background colour, which keeps the colour.
  m_pImpl->state.bkColor = color;
  FillDevice(*m_pImpl, DeviceBox(*m_pImpl, r->left, r->top, r->right, r->bottom), QBrush(ToQColor(color)),
             QPainter::CompositionMode_SourceOver, false);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::FrameRect(const RECT* r, CBrush* pBrush) {
  if (!r) return;
  if (m_pImpl->recording) m_pImpl->Record("FrameRect" + Args({r->left, r->top, r->right, r->bottom}));
  QRect b = DeviceBox(*m_pImpl, r->left, r->top, r->right, r->bottom);
  if (b.isEmpty()) return;
  QBrush brush = BrushOf(pBrush);
  auto& impl = *m_pImpl;
  // The frame is four strips one pixel thick inside the box, whatever the scale. For a box at 10
  // with width 5, right() is 14, its last pixel. The corners are painted twice, which does no harm
  // with plain painting.
  FillDevice(impl, QRect(b.left(), b.top(), b.width(), 1), brush, QPainter::CompositionMode_SourceOver,
             false);
  FillDevice(impl, QRect(b.left(), b.bottom(), b.width(), 1), brush, QPainter::CompositionMode_SourceOver,
             false);
  FillDevice(impl, QRect(b.left(), b.top(), 1, b.height()), brush, QPainter::CompositionMode_SourceOver,
             false);
  FillDevice(impl, QRect(b.right(), b.top(), 1, b.height()), brush, QPainter::CompositionMode_SourceOver,
             false);
}

void CDC::InvertRect(const RECT* r) {
  if (!r) return;
  if (m_pImpl->recording) m_pImpl->Record("InvertRect" + Args({r->left, r->top, r->right, r->bottom}));
  // The operation inverts what is already there and ignores the source, so the brush only has to
  // cover the area.
  FillDevice(*m_pImpl, DeviceBox(*m_pImpl, r->left, r->top, r->right, r->bottom), QBrush(Qt::white),
             QPainter::RasterOp_NotDestination, false);
}

void CDC::DrawFocusRect(const RECT* r) {
  if (!r) return;
  if (m_pImpl->recording) m_pImpl->Record("DrawFocusRect" + Args({r->left, r->top, r->right, r->bottom}));
  auto& impl = *m_pImpl;
  // The pixels are changed directly and not through the painter, so the device coordinates must be
  // the image's own. With any transform on the surface nothing is drawn.
  if (!impl.surface || !impl.surface->deviceTransform.isIdentity()) return;
  QImage* image = impl.surface->Pixels();
  if (!image || image->isNull()) return;
  QRect b = DeviceBox(impl, r->left, r->top, r->right, r->bottom);
  if (b.isEmpty()) return;
  bool anyClip = false;
  QRegion clip = impl.EffectiveClip(&anyClip);
  // Every other pixel of the one-pixel frame is inverted.
  auto invert = [&](int x, int y) {
    // The pixel choice depends on absolute coordinates, not on the rectangle, so the same pixels
    // are hit again when the frame is redrawn and the second inversion restores them.
    if (!image->rect().contains(x, y) || ((x + y) & 1)) return;
    if (anyClip && !clip.contains(QPoint(x, y))) return;
    QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    // The three colour bytes are inverted and the alpha byte is set to opaque.
    line[x] = (~line[x] & 0x00FFFFFF) | 0xFF000000;
  };
  int l = b.left(), t = b.top(), rr = b.left() + b.width() - 1, bb = b.top() + b.height() - 1;
  for (int x = l; x <= rr; ++x) {
    invert(x, t);
    // In a frame one pixel high the top and bottom rows are the same, and inverting twice would
    // undo the dots. The vertical loop guards one-pixel widths likewise and leaves out the
    // corners, which belong to the rows.
    if (bb != t) invert(x, bb);
  }
  for (int y = t + 1; y < bb; ++y) {
    invert(l, y);
    if (rr != l) invert(rr, y);
  }
  impl.surface->Touched(b.adjusted(-1, -1, 1, 1));
}

void CDC::Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight) {
  if (!r) return;
  int x = r->left, y = r->top, cx = r->right - r->left, cy = r->bottom - r->top;
  // The top and left strips stop one unit short, so the top right and bottom left corners take the
  // second colour. The call is recorded as its four fills and leaves the background colour at
  // bottomRight.
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  // The width of -1 runs back from the right edge: for a rectangle from 0 to 10 the strip covers 9
  // to 10, which DeviceBox sorts into order. The bottom strip uses a negative height in the same
  // way.
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  if (m_pImpl->recording) m_pImpl->Record("PatBlt" + Args({x, y, width, height, rop}));
  auto& impl = *m_pImpl;
  QRect box = DeviceBox(impl, x, y, x + width, y + height);
  switch (rop) {
    case PATCOPY:
      FillDevice(impl, box, impl.MakeBrush(), QPainter::CompositionMode_SourceOver, false);
      break;
    case PATINVERT:
      FillDevice(impl, box, impl.MakeBrush(), QPainter::RasterOp_SourceXorDestination, false);
      break;
    case DSTINVERT:
      FillDevice(impl, box, QBrush(Qt::white), QPainter::RasterOp_NotDestination, false);
      break;
    case BLACKNESS:
      FillDevice(impl, box, QBrush(Qt::black), QPainter::CompositionMode_SourceOver, false);
      break;
    case WHITENESS:
      FillDevice(impl, box, QBrush(Qt::white), QPainter::CompositionMode_SourceOver, false);
      break;
    default:
      // Any other operation is refused without drawing, though the call has already been recorded.
      return FALSE;
  }
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, DWORD rop) {
  if (m_pImpl->recording) m_pImpl->Record("BitBlt" + Args({x, y, width, height, xSrc, ySrc, rop}));
  // Operations that need no source are handed to PatBlt, as is a call without a source context.
  // The recording then holds a BitBlt line followed by a PatBlt line.
  if (!pSrcDC || rop == DSTINVERT || rop == PATCOPY || rop == PATINVERT || rop == BLACKNESS ||
      rop == WHITENESS)
    return PatBlt(x, y, width, height, rop);
  auto& impl = *m_pImpl;
  auto& src = *pSrcDC->m_pImpl;
  if (!src.surface || !impl.surface) return TRUE;
  QImage* pixels = src.surface->Pixels();
  if (!pixels) return FALSE;
  QRect to = DeviceBox(impl, x, y, x + width, y + height);
  QPoint from = src.ToDevice(xSrc, ySrc);
  // The source is drawn from where it lies, unless it is the surface drawn
  // on or the rectangle reaches past its pixels: then from a copy, which
  // reads black past the edge.
  const QRect fromBox(from, to.size());
  if (fromBox.isEmpty()) return TRUE;
  const bool inPlace = src.surface != impl.surface && pixels->rect().contains(fromBox);
  QImage part;
  if (!inPlace) part = pixels->copy(fromBox);
  QPainter* p = impl.BeginDraw(true);
  if (!p) return TRUE;
  // Plain copying replaces the destination outright, alpha included, instead of blending with it.
  // SRCCOPY and operations not listed below keep this mode.
  QPainter::CompositionMode mode = QPainter::CompositionMode_Source;
  switch (rop) {
    case SRCINVERT:
      mode = QPainter::RasterOp_SourceXorDestination;
      break;
    case SRCAND:
      mode = QPainter::RasterOp_SourceAndDestination;
      break;
    case SRCPAINT:
      mode = QPainter::RasterOp_SourceOrDestination;
      break;
    case NOTSRCCOPY:
      mode = QPainter::RasterOp_NotSource;
      break;
    default:
      break;
  }
  if (!IsRaster(p)) mode = QPainter::CompositionMode_SourceOver;
  p->setCompositionMode(mode);
  if (inPlace)
    p->drawImage(to.topLeft(), *pixels, fromBox);
  else
    p->drawImage(to.topLeft(), part);
  impl.EndDraw(to);
  return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  if (m_pImpl->recording) m_pImpl->Record("SetPixel" + Args({x, y, static_cast<long long>(color)}));
  auto& impl = *m_pImpl;
  QPoint d = impl.ToDevice(x, y);
  QPainter* p = impl.BeginDraw(true);
  if (!p) return color;
  p->fillRect(QRect(d, QSize(1, 1)), ToQColor(color));
  impl.EndDraw(QRect(d, QSize(1, 1)));
  // The result is the colour asked for, not the pixel's former colour, and it is the same when
  // nothing could be drawn.
  return color;
}

COLORREF CDC::GetPixel(int x, int y) const {
  auto& impl = *m_pImpl;
  if (!impl.surface) return static_cast<COLORREF>(-1);
  QImage* image = impl.surface->Pixels();
  QPoint d = impl.ToDevice(x, y);
  // A point outside the image gives -1, as a context without a surface does. That value can't be
  // mistaken for a colour, because RGB leaves the top byte zero.
  if (!image || !image->rect().contains(d)) return static_cast<COLORREF>(-1);
  QRgb c = image->pixel(d);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

// ---------------------------------------------------------------------------
// Paths

BOOL CDC::BeginPath() {
  if (m_pImpl->recording) m_pImpl->Record("BeginPath");
  // Any earlier path, open or finished, is dropped. From here inPath diverts the drawing calls
  // into the path, and pathDone is cleared; the two flags are never both set.
  m_pImpl->path.clear();
  m_pImpl->inPath = true;
  m_pImpl->pathDone = false;
  return TRUE;
}

BOOL CDC::EndPath() {
  if (m_pImpl->recording) m_pImpl->Record("EndPath");
  // Without an open path the call fails and leaves a finished path untouched.
  if (!m_pImpl->inPath) return FALSE;
  m_pImpl->inPath = false;
  m_pImpl->pathDone = true;
  return TRUE;
}

BOOL CDC::AbortPath() {
  if (m_pImpl->recording) m_pImpl->Record("AbortPath");
  m_pImpl->path.clear();
  m_pImpl->inPath = false;
  m_pImpl->pathDone = false;
  return TRUE;
}

BOOL CDC::CloseFigure() {
  if (m_pImpl->recording) m_pImpl->Record("CloseFigure");
  if (!m_pImpl->inPath || m_pImpl->path.empty()) return FALSE;
  // No point is added; the last one is only marked, and the closing line arises when the path is
  // rebuilt for drawing.
  m_pImpl->path.back().type |= PT_CLOSEFIGURE;
  return TRUE;
}

BOOL CDC::FlattenPath() {
  if (m_pImpl->recording) m_pImpl->Record("FlattenPath");
  auto& impl = *m_pImpl;
  // Only a finished path can be flattened. It stays finished afterwards, so it can still be read,
  // filled or stroked.
  if (!impl.pathDone) return FALSE;
  std::vector<qv::PathPoint> flat;
  for (size_t i = 0; i < impl.path.size(); ++i) {
    const qv::PathPoint& pt = impl.path[i];
    // A curve starts at the point before it, so at least one point must already be in the output.
    if ((pt.type & ~PT_CLOSEFIGURE) == PT_BEZIERTO && i + 2 < impl.path.size() && !flat.empty()) {
      QPointF p0(flat.back().x, flat.back().y), p1(pt.x, pt.y), p2(impl.path[i + 1].x, impl.path[i + 1].y),
          p3(impl.path[i + 2].x, impl.path[i + 2].y);
      BYTE close = impl.path[i + 2].type & PT_CLOSEFIGURE;
      const int steps = 16;
      for (int k = 1; k <= steps; ++k) {
        double t = static_cast<double>(k) / steps, u = 1 - t;
        // The cubic Bezier formula, evaluated at 16 even steps of t. At k = 8, t is 0.5 and the
        // four points weigh 1/8, 3/8, 3/8 and 1/8; at k = 16 the result is the curve's end point.
        QPointF q = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
        // Only the last short line takes over the curve's close flag; on an earlier one it would
        // close the figure halfway along the curve.
        flat.push_back({q.x(), q.y(), static_cast<BYTE>(PT_LINETO | (k == steps ? close : 0))});
      }
      i += 2;
      continue;
    }
    flat.push_back(pt);
  }
  impl.path = std::move(flat);
  return TRUE;
}

namespace {

// Draws a finished path with the current pen and brush, then discards it. Each path can therefore
// be output once, and a second call returns FALSE until another path has been ended.
BOOL PathOutput(qv::DCImpl& impl, bool fill, bool stroke) {
  if (!impl.pathDone) return FALSE;
  QPainterPath qp = impl.PathToQt();
  if (fill) {
    // Filling closes every open figure.
    QPainterPath closed;
    closed.setFillRule(qp.fillRule());
    // Curves are turned into polygons here, one for each figure, and each is closed for the fill
    // alone.
    for (const QPolygonF& poly : qp.toSubpathPolygons()) closed.addPolygon(poly), closed.closeSubpath();
    if (stroke) {
      impl.DrawShape(closed, true, false);
      // The outline uses the original path, so a figure left open is filled as if closed but gets
      // no line along the missing side.
      impl.DrawShape(qp, false, true);
    } else {
      impl.DrawShape(closed, true, false);
    }
  } else {
    impl.DrawShape(qp, false, true);
  }
  impl.path.clear();
  impl.pathDone = false;
  return TRUE;
}

}  // namespace

BOOL CDC::FillPath() {
  if (m_pImpl->recording) m_pImpl->Record("FillPath");
  return PathOutput(*m_pImpl, true, false);
}

BOOL CDC::StrokePath() {
  if (m_pImpl->recording) m_pImpl->Record("StrokePath");
  return PathOutput(*m_pImpl, false, true);
}

BOOL CDC::StrokeAndFillPath() {
  if (m_pImpl->recording) m_pImpl->Record("StrokeAndFillPath");
  return PathOutput(*m_pImpl, true, true);
}

int CDC::GetPath(POINT* pts, BYTE* types, int count) const {
  auto& impl = *m_pImpl;
  if (!impl.pathDone) return -1;
  int n = static_cast<int>(impl.path.size());
  // The size query comes before the pointer checks, so a caller may pass null buffers with count 0
  // and then allocate.
  if (count == 0) return n;
  // The path is copied whole or not at all: buffers that are too small give -1 and are left
  // unwritten.
  if (count < n || !pts || !types) return -1;
  for (int i = 0; i < n; ++i) {
    pts[i] = impl.ToLogical(impl.path[static_cast<size_t>(i)].x, impl.path[static_cast<size_t>(i)].y);
    types[i] = impl.path[static_cast<size_t>(i)].type;
  }
  return n;
}
