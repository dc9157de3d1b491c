/*
 * Keeps the state of a device context: mapping, selected objects, colours, clipping and saved
 * levels. Callers pass logical coordinates, which ToDevice converts with the current origins and
 * extents; clip regions are kept in device pixels, so a later mapping change does not move them.
 * SaveDC and RestoreDC copy the state structure as a whole, while the bitmap, surface,
 * capabilities and recording sit outside it and are not restored. While recording is on,
 * state-changing calls such as SetMapMode or SelectObject also append a text line, which makes a
 * sequence of calls comparable as text.
 */
#include "platform/gui/DC.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Rgn.h"
#include "platform/gui/impl/DCImpl.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

std::string Hex(COLORREF c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

// Puts a blank before each number, so the result can follow a call name directly: {3, 4} gives " 3
// 4".
std::string Args(std::initializer_list<long long> values) {
  std::string s;
  for (long long v : values) {
    s += ' ';
    s += std::to_string(v);
  }
  return s;
}

// Writes a newline as the two characters \n, so that text containing one still takes a single line
// of the recording.
std::string Quoted(std::string_view text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    s += c;
  }
  return s + "\"";
}

// Halves move away from zero, 2.5 to 3 and -2.5 to -3, so an axis that runs backwards rounds as
// the mirror image of one that runs forwards.
long long RoundHalfAway(double v) { return std::llround(v); }

}  // namespace

// ---------------------------------------------------------------------------
// Device capabilities

CDeviceCaps CDeviceCaps::Screen(int width, int height, int dpi) {
  CDeviceCaps c;
  c.technology = DT_RASDISPLAY;
  c.horzRes = width;
  c.vertRes = height;
  c.logPixelsX = c.logPixelsY = dpi;
  // Pixels to millimetres: 960 pixels at 96 dpi are 10 inches, or 254 mm. The dpi is a divisor and
  // must not be 0.
  c.horzSize = static_cast<int>(std::lround(width * 25.4 / dpi));
  c.vertSize = static_cast<int>(std::lround(height * 25.4 / dpi));
  return c;
}

CDeviceCaps CDeviceCaps::Printer(int paperWidth, int paperHeight, int dpi, int marginLeft, int marginTop,
                                 int marginRight, int marginBottom) {
  // Paper and margins come in tenths of a millimetre, 254 to the inch: 2100 at 300 dpi is 2480.3,
  // rounded to 2480 pixels.
  auto px = [dpi](int tenthsMm) { return static_cast<int>(std::lround(tenthsMm * dpi / 254.0)); };
  CDeviceCaps c;
  c.technology = DT_RASPRINTER;
  c.logPixelsX = c.logPixelsY = dpi;
  c.physicalWidth = px(paperWidth);
  c.physicalHeight = px(paperHeight);
  c.physicalOffsetX = px(marginLeft);
  c.physicalOffsetY = px(marginTop);
  // The resolution is what the margins leave of the paper. The sizes in millimetres below are
  // derived from it, so the metric and inch modes are scaled to the printable area and not to the
  // whole sheet.
  c.horzRes = c.physicalWidth - c.physicalOffsetX - px(marginRight);
  c.vertRes = c.physicalHeight - c.physicalOffsetY - px(marginBottom);
  c.horzSize = static_cast<int>(std::lround(c.horzRes * 25.4 / dpi));
  c.vertSize = static_cast<int>(std::lround(c.vertRes * 25.4 / dpi));
  return c;
}

// ---------------------------------------------------------------------------
// Implementation: mapping and objects

namespace qv {

DCImpl::DCImpl() { SelectDefaults(); }

// Each object is held twice: the handle is what the next selection returns as the old object, and
// the copied contents are what the font calculations here read. The stock handles are looked up
// without a null check, so they must exist before the first context is constructed.
void DCImpl::SelectDefaults() {
  state.hPen = GetStockObject(BLACK_PEN);
  state.hBrush = GetStockObject(WHITE_BRUSH);
  state.hFont = GetStockObject(SYSTEM_FONT);
  state.pen = LookupGdi(state.hPen)->pen;
  state.brush = LookupGdi(state.hBrush)->brush;
  state.font = LookupGdi(state.hFont)->font;
}

// Device units per logical unit; a negative result means the axis is flipped. A zero window extent
// counts as scale 1 instead of dividing by zero.
double DCImpl::ScaleX() const {
  return state.windowExt.cx ? static_cast<double>(state.viewportExt.cx) / state.windowExt.cx : 1.0;
}

double DCImpl::ScaleY() const {
  return state.windowExt.cy ? static_cast<double>(state.viewportExt.cy) / state.windowExt.cy : 1.0;
}

// The window origin lands on the viewport origin. With window origin 100, scale 0.5 and viewport
// origin 10, x = 140 becomes 40 * 0.5 + 10 = 30.
QPointF DCImpl::ToDeviceF(double x, double y) const {
  return QPointF((x - state.windowOrg.x) * ScaleX() + state.viewportOrg.x,
                 (y - state.windowOrg.y) * ScaleY() + state.viewportOrg.y);
}

QPoint DCImpl::ToDevice(int x, int y) const {
  QPointF p = ToDeviceF(x, y);
  return QPoint(static_cast<int>(RoundHalfAway(p.x())), static_cast<int>(RoundHalfAway(p.y())));
}

// The inverse of ToDeviceF: with the same numbers 30 gives (30 - 10) / 0.5 + 100 = 140. The result
// is rounded, so when one pixel spans several logical units a round trip may not return the
// starting value.
POINT DCImpl::ToLogical(double dx, double dy) const {
  double sx = ScaleX(), sy = ScaleY();
  double lx = (dx - state.viewportOrg.x) / (sx ? sx : 1.0) + state.windowOrg.x;
  double ly = (dy - state.viewportOrg.y) / (sy ? sy : 1.0) + state.windowOrg.y;
  return POINT{static_cast<LONG>(RoundHalfAway(lx)), static_cast<LONG>(RoundHalfAway(ly))};
}

// The window extent is the device size in units of the mode, and the viewport extent is the same
// size in pixels, so their ratio is pixels per unit. A device 254 mm wide is 2540 units in
// MM_LOMETRIC, 1000 in MM_LOENGLISH and 14400 in MM_TWIPS. Modes not listed get a 1:1 mapping.
void DCImpl::SetFixedExtents() {
  auto& s = state;
  switch (s.mapMode) {
    case MM_LOMETRIC:
      s.windowExt = {caps.horzSize * 10, caps.vertSize * 10};
      break;
    case MM_HIMETRIC:
      s.windowExt = {caps.horzSize * 100, caps.vertSize * 100};
      break;
    case MM_LOENGLISH:
      s.windowExt = {MulDiv(caps.horzSize, 1000, 254), MulDiv(caps.vertSize, 1000, 254)};
      break;
    case MM_HIENGLISH:
      s.windowExt = {MulDiv(caps.horzSize, 10000, 254), MulDiv(caps.vertSize, 10000, 254)};
      break;
    case MM_TWIPS:
      s.windowExt = {MulDiv(caps.horzSize, 14400, 254), MulDiv(caps.vertSize, 14400, 254)};
      break;
    default:
      s.windowExt = {1, 1};
      s.viewportExt = {1, 1};
      return;
  }
  // The minus sign makes y grow upwards in the metric and inch modes.
  s.viewportExt = {caps.horzRes, -caps.vertRes};
}

void DCImpl::AdjustIsotropic() {
  auto& s = state;
  if (s.mapMode != MM_ISOTROPIC || !s.windowExt.cx || !s.windowExt.cy || !s.viewportExt.cx ||
      !s.viewportExt.cy)
    return;
  // Millimetres per logical unit on each axis; the larger one shrinks.
  double mmPerPixelX = caps.horzRes ? static_cast<double>(caps.horzSize) / caps.horzRes : 1.0;
  double mmPerPixelY = caps.vertRes ? static_cast<double>(caps.vertSize) / caps.vertRes : 1.0;
  double ux = std::abs(static_cast<double>(s.viewportExt.cx) / s.windowExt.cx) * mmPerPixelX;
  double uy = std::abs(static_cast<double>(s.viewportExt.cy) / s.windowExt.cy) * mmPerPixelY;
  // Window 100 x 100 and viewport 200 x 100 on square pixels give ux twice uy, so the width
  // shrinks to 200 * 1 / 2 = 100. The sign is kept, so a flipped axis stays flipped, and the size
  // stays at least 1, so the scale cannot become zero.
  if (ux > uy) {
    double cx = std::abs(s.viewportExt.cx) * uy / ux;
    s.viewportExt.cx =
        static_cast<LONG>((s.viewportExt.cx < 0 ? -1 : 1) * std::max<long long>(1, RoundHalfAway(cx)));
  } else if (uy > ux) {
    double cy = std::abs(s.viewportExt.cy) * ux / uy;
    s.viewportExt.cy =
        static_cast<LONG>((s.viewportExt.cy < 0 ? -1 : 1) * std::max<long long>(1, RoundHalfAway(cy)));
  }
}

// Callers test the flag themselves first, which saves building the text when nothing is being
// recorded.
void DCImpl::Record(const std::string& line) {
  if (recording) lines.push_back(line);
}

int DCImpl::DeviceFontHeight() const {
  if (state.font.lfHeight == 0) return 0;
  double h = std::abs(state.font.lfHeight * ScaleY());
  int dh = std::max(1, static_cast<int>(RoundHalfAway(h)));
  return state.font.lfHeight < 0 ? -dh : dh;
}

// Uses the scale in force at the moment of the call, so a font fetched before a mapping change has
// the old size and must be fetched again. Width 0 stays 0; other widths are at least 1.
std::shared_ptr<RealFont> DCImpl::Font() const {
  int width = state.font.lfWidth
                  ? std::max(1, static_cast<int>(RoundHalfAway(std::abs(state.font.lfWidth * ScaleX()))))
                  : 0;
  return RealizeFont(state.font, DeviceFontHeight(), width, caps.logPixelsY, fixedMetrics);
}

}  // namespace qv

// ---------------------------------------------------------------------------
// CDC: construction, capabilities, mapping

CDC::CDC() : m_pImpl(std::make_unique<qv::DCImpl>()) {
  // Screens can be queried only with a GUI application. Without one, or without a screen, the
  // default capabilities are used, so a context can still be constructed.
  QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                        ? QGuiApplication::primaryScreen()
                        : nullptr;
  if (screen) {
    // Screen() divides by the dpi, hence the minimum of 1.
    int dpi = std::max(1, static_cast<int>(std::lround(screen->logicalDotsPerInchY())));
    m_pImpl->caps = CDeviceCaps::Screen(screen->geometry().width(), screen->geometry().height(), dpi);
  } else {
    m_pImpl->caps = CDeviceCaps::Screen();
  }
}

CDC::~CDC() = default;

// Replaces the capabilities without recomputing the extents, so a fixed mapping mode has to be set
// after this call to match the new device.
void CDC::AttachSurface(std::shared_ptr<qv::Surface> surface, const CDeviceCaps& caps) {
  m_pImpl->surface = std::move(surface);
  m_pImpl->caps = caps;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  // With a null pDC the capabilities found by the constructor stay. A context made from a printer
  // keeps the printer's resolution, but counts as a display, so Escape refuses the page queries
  // for it.
  if (pDC) m_pImpl->caps = pDC->m_pImpl->caps;
  m_pImpl->caps.technology = DT_RASDISPLAY;
  m_pImpl->printing = false;
  // A new memory device context holds a one-pixel bitmap until one is selected.
  static HGDIOBJ s_default = [] {
    // Runs once; the resulting bitmap is shared by the memory contexts. Detach releases the handle
    // from b, whose destructor would otherwise take the bitmap with it.
    CBitmap b;
    b.CreateBitmap(1, 1);
    return b.Detach();
  }();
  m_pImpl->hBitmap = s_default;
  m_pImpl->surface = qv::LookupGdi(s_default)->bitmap;
  if (m_pImpl->recording) m_pImpl->Record("CreateCompatibleDC");
  return TRUE;
}

// Gives up the surface and the bitmap handle; mapping, pen, brush and font stay as they are.
BOOL CDC::DeleteDC() {
  m_pImpl->surface.reset();
  m_pImpl->hBitmap = nullptr;
  return TRUE;
}

BOOL CDC::IsPrinting() const { return m_pImpl->printing; }

void CDC::SetPrinting(BOOL bPrinting) { m_pImpl->printing = bPrinting != 0; }

const CDeviceCaps& CDC::GetCaps() const { return m_pImpl->caps; }

int CDC::GetDeviceCaps(int nIndex) const {
  const CDeviceCaps& c = m_pImpl->caps;
  switch (nIndex) {
    case TECHNOLOGY:
      return c.technology;
    case HORZSIZE:
      return c.horzSize;
    case VERTSIZE:
      return c.vertSize;
    case HORZRES:
      return c.horzRes;
    case VERTRES:
      return c.vertRes;
    case BITSPIXEL:
      return c.bitsPixel;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return -1;
    case RASTERCAPS:
      return RC_BITBLT;
    case LOGPIXELSX:
      return c.logPixelsX;
    case LOGPIXELSY:
      return c.logPixelsY;
    case PHYSICALWIDTH:
      return c.physicalWidth;
    case PHYSICALHEIGHT:
      return c.physicalHeight;
    case PHYSICALOFFSETX:
      return c.physicalOffsetX;
    case PHYSICALOFFSETY:
      return c.physicalOffsetY;
    default:
      return 0;
  }
}

int CDC::SetMapMode(int nMapMode) {
  auto& s = m_pImpl->state;
  int old = s.mapMode;
  // A mode out of range returns 0, which is no mapping mode, and is neither stored nor recorded.
  if (nMapMode < MM_TEXT || nMapMode > MM_ANISOTROPIC) return 0;
  if (m_pImpl->recording) m_pImpl->Record("SetMapMode" + Args({nMapMode}));
  s.mapMode = nMapMode;
  if (nMapMode == MM_ISOTROPIC) {
    // Starts from the extents of MM_LOMETRIC.
    s.mapMode = MM_LOMETRIC;
    // SetFixedExtents chooses by state.mapMode, so the mode is switched just for this call. With
    // MM_ISOTROPIC it would reach the default case and set 1:1.
    m_pImpl->SetFixedExtents();
    s.mapMode = MM_ISOTROPIC;
  } else if (nMapMode != MM_ANISOTROPIC) {
    // MM_ANISOTROPIC skips this and keeps the extents of the previous mode until the caller sets
    // its own. The origins are left alone in every mode.
    m_pImpl->SetFixedExtents();
  }
  return old;
}

int CDC::GetMapMode() const { return m_pImpl->state.mapMode; }

CPoint CDC::SetViewportOrg(int x, int y) {
  if (m_pImpl->recording) m_pImpl->Record("SetViewportOrg" + Args({x, y}));
  CPoint old(m_pImpl->state.viewportOrg);
  m_pImpl->state.viewportOrg = {x, y};
  return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  CPoint old(m_pImpl->state.viewportOrg);
  // Goes through SetViewportOrg, so the recording shows the absolute result: origin (10, 10) moved
  // by (5, 0) appears as "SetViewportOrg 15 10".
  return SetViewportOrg(old.x + dx, old.y + dy);
}

CPoint CDC::GetViewportOrg() const { return CPoint(m_pImpl->state.viewportOrg); }

CPoint CDC::SetWindowOrg(int x, int y) {
  if (m_pImpl->recording) m_pImpl->Record("SetWindowOrg" + Args({x, y}));
  CPoint old(m_pImpl->state.windowOrg);
  m_pImpl->state.windowOrg = {x, y};
  return old;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  CPoint old(m_pImpl->state.windowOrg);
  return SetWindowOrg(old.x + dx, old.y + dy);
}

CPoint CDC::GetWindowOrg() const { return CPoint(m_pImpl->state.windowOrg); }

CSize CDC::SetViewportExt(int cx, int cy) {
  // Recorded before the checks below, so the recording also contains calls that had no effect.
  if (m_pImpl->recording) m_pImpl->Record("SetViewportExt" + Args({cx, cy}));
  auto& s = m_pImpl->state;
  CSize old(s.viewportExt);
  // Fixed modes own their extents, and a zero extent would make the mapping impossible to invert.
  // The return value is the old extent in either case, so a refusal does not show in it.
  if ((s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0) return old;
  s.viewportExt = {cx, cy};
  m_pImpl->AdjustIsotropic();
  return old;
}

CSize CDC::GetViewportExt() const { return CSize(m_pImpl->state.viewportExt); }

CSize CDC::SetWindowExt(int cx, int cy) {
  if (m_pImpl->recording) m_pImpl->Record("SetWindowExt" + Args({cx, cy}));
  auto& s = m_pImpl->state;
  CSize old(s.windowExt);
  if ((s.mapMode != MM_ISOTROPIC && s.mapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0) return old;
  s.windowExt = {cx, cy};
  // This can shrink a viewport extent that was set earlier, and it does not grow back. In
  // MM_ISOTROPIC with square pixels, viewport 200 x 200 becomes 100 x 200 on window 100 x 200,
  // then 100 x 100 on window 200 x 200. Setting the window extent before the viewport extent
  // avoids this.
  m_pImpl->AdjustIsotropic();
  return old;
}

CSize CDC::GetWindowExt() const { return CSize(m_pImpl->state.windowExt); }

void CDC::DPtoLP(POINT* pts, int count) const {
  for (int i = 0; i < count; ++i) pts[i] = m_pImpl->ToLogical(pts[i].x, pts[i].y);
}

// Treats the rectangle as its two corner points, relying on RECT being laid out as left, top,
// right, bottom. The corners are not reordered, so with a flipped axis top and bottom change their
// order.
void CDC::DPtoLP(RECT* r) const { DPtoLP(reinterpret_cast<POINT*>(r), 2); }

// Sizes use the scale without the origins and come out non-negative, even when an axis is flipped.
void CDC::DPtoLP(SIZE* s) const {
  double sx = m_pImpl->ScaleX(), sy = m_pImpl->ScaleY();
  s->cx = static_cast<LONG>(RoundHalfAway(std::abs(s->cx / (sx ? sx : 1.0))));
  s->cy = static_cast<LONG>(RoundHalfAway(std::abs(s->cy / (sy ? sy : 1.0))));
}

void CDC::LPtoDP(POINT* pts, int count) const {
  for (int i = 0; i < count; ++i) {
    QPoint d = m_pImpl->ToDevice(pts[i]);
    pts[i] = {d.x(), d.y()};
  }
}

void CDC::LPtoDP(RECT* r) const { LPtoDP(reinterpret_cast<POINT*>(r), 2); }

void CDC::LPtoDP(SIZE* s) const {
  s->cx = static_cast<LONG>(RoundHalfAway(std::abs(s->cx * m_pImpl->ScaleX())));
  s->cy = static_cast<LONG>(RoundHalfAway(std::abs(s->cy * m_pImpl->ScaleY())));
}

CPoint CDC::GetCurrentPosition() const { return CPoint(m_pImpl->state.cp); }

// ---------------------------------------------------------------------------
// Selected objects

HGDIOBJ CDC::SelectObject(HGDIOBJ h) {
  // Returns the handle selected before, for the caller to select again when done, or null for an
  // unknown handle. Pen, brush and font contents are copied into the state here.
  qv::GdiData* d = qv::LookupGdi(h);
  if (!d) return nullptr;
  auto& s = m_pImpl->state;
  HGDIOBJ old = nullptr;
  switch (d->kind) {
    case OBJ_PEN:
      old = s.hPen;
      s.hPen = h;
      s.pen = d->pen;
      if (m_pImpl->recording)
        m_pImpl->Record("SelectObject pen" + Args({d->pen.lopnStyle, d->pen.lopnWidth.x}) + " " +
                        Hex(d->pen.lopnColor));
      break;
    case OBJ_BRUSH:
      old = s.hBrush;
      s.hBrush = h;
      s.brush = d->brush;
      if (m_pImpl->recording)
        m_pImpl->Record("SelectObject brush" + Args({d->brush.lbStyle}) + " " + Hex(d->brush.lbColor) +
                        Args({d->brush.lbHatch}));
      break;
    case OBJ_FONT:
      old = s.hFont;
      s.hFont = h;
      s.font = d->font;
      if (m_pImpl->recording)
        m_pImpl->Record("SelectObject font" +
                        Args({d->font.lfHeight, d->font.lfWidth, d->font.lfEscapement, d->font.lfWeight,
                              d->font.lfItalic, d->font.lfUnderline, d->font.lfStrikeOut}) +
                        " " + Quoted(d->font.FaceName()));
      break;
    case OBJ_BITMAP:
      // Checked before anything changes, so a bitmap without a surface leaves the current one
      // selected.
      if (!d->bitmap) return nullptr;
      old = m_pImpl->hBitmap;
      m_pImpl->hBitmap = h;
      // From here on the context refers to the bitmap's own surface. RestoreDC does not bring the
      // former bitmap back; the caller has to select it again.
      m_pImpl->surface = d->bitmap;
      if (m_pImpl->recording)
        m_pImpl->Record("SelectObject bitmap" +
                        Args({d->bitmap->Image().width(), d->bitmap->Image().height()}));
      break;
    case OBJ_REGION:
      s.hasClip = true;
      s.clip = d->region;
      if (m_pImpl->recording) m_pImpl->Record("SelectClipRgn");
      // For a region the result is a region code cast to a handle, not an object, and must not be
      // selected again.
      return reinterpret_cast<HGDIOBJ>(
          static_cast<std::uintptr_t>(d->region.isEmpty() ? NULLREGION : SIMPLEREGION));
    default:
      return nullptr;
  }
  return old;
}

CPen* CDC::SelectObject(CPen* p) { return p ? CPen::FromHandle(SelectObject(p->m_hObject)) : nullptr; }
CBrush* CDC::SelectObject(CBrush* p) { return p ? CBrush::FromHandle(SelectObject(p->m_hObject)) : nullptr; }
CFont* CDC::SelectObject(CFont* p) { return p ? CFont::FromHandle(SelectObject(p->m_hObject)) : nullptr; }
CBitmap* CDC::SelectObject(CBitmap* p) {
  return p ? CBitmap::FromHandle(SelectObject(p->m_hObject)) : nullptr;
}
int CDC::SelectObject(CRgn* p) { return SelectClipRgn(p); }
CGdiObject* CDC::SelectObject(CGdiObject* p) {
  if (!p) return nullptr;
  // A region has no previous object to hand back, so null here does not mean failure, as it does
  // for a null p.
  if (auto* rgn = dynamic_cast<CRgn*>(p)) {
    SelectClipRgn(rgn);
    return nullptr;
  }
  return CGdiObject::FromHandle(SelectObject(p->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
  HGDIOBJ h = GetStockObject(nIndex);
  return h ? CGdiObject::FromHandle(SelectObject(h)) : nullptr;
}

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(m_pImpl->state.hPen); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(m_pImpl->state.hBrush); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(m_pImpl->state.hFont); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(m_pImpl->hBitmap); }

// ---------------------------------------------------------------------------
// Colours and modes

COLORREF CDC::SetTextColor(COLORREF c) {
  if (m_pImpl->recording) m_pImpl->Record("SetTextColor " + Hex(c));
  return std::exchange(m_pImpl->state.textColor, c);
}
COLORREF CDC::GetTextColor() const { return m_pImpl->state.textColor; }

COLORREF CDC::SetBkColor(COLORREF c) {
  if (m_pImpl->recording) m_pImpl->Record("SetBkColor " + Hex(c));
  return std::exchange(m_pImpl->state.bkColor, c);
}
COLORREF CDC::GetBkColor() const { return m_pImpl->state.bkColor; }

int CDC::SetBkMode(int mode) {
  // Values outside the supported set return 0 before the state or the recording is touched;
  // SetROP2, SetPolyFillMode and SetArcDirection work the same way.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  if (m_pImpl->recording) m_pImpl->Record("SetBkMode" + Args({mode}));
  return std::exchange(m_pImpl->state.bkMode, mode);
}
int CDC::GetBkMode() const { return m_pImpl->state.bkMode; }

int CDC::SetROP2(int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  if (m_pImpl->recording) m_pImpl->Record("SetROP2" + Args({mode}));
  return std::exchange(m_pImpl->state.rop2, mode);
}
int CDC::GetROP2() const { return m_pImpl->state.rop2; }

int CDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  if (m_pImpl->recording) m_pImpl->Record("SetPolyFillMode" + Args({mode}));
  return std::exchange(m_pImpl->state.polyFillMode, mode);
}
int CDC::GetPolyFillMode() const { return m_pImpl->state.polyFillMode; }

UINT CDC::SetTextAlign(UINT flags) {
  // The flags are stored unchecked, unlike the mode values.
  if (m_pImpl->recording) m_pImpl->Record("SetTextAlign" + Args({flags}));
  return std::exchange(m_pImpl->state.textAlign, flags);
}
UINT CDC::GetTextAlign() const { return m_pImpl->state.textAlign; }

int CDC::SetArcDirection(int dir) {
  if (dir != AD_COUNTERCLOCKWISE && dir != AD_CLOCKWISE) return 0;
  if (m_pImpl->recording) m_pImpl->Record("SetArcDirection" + Args({dir}));
  return std::exchange(m_pImpl->state.arcDirection, dir);
}
int CDC::GetArcDirection() const { return m_pImpl->state.arcDirection; }

// Handed to RealizeFont each time Font() runs. The flag is not part of the saved state, so
// RestoreDC leaves it alone.
void CDC::SetFixedFontMetrics(BOOL bFixed) { m_pImpl->fixedMetrics = bFixed != 0; }
BOOL CDC::GetFixedFontMetrics() const { return m_pImpl->fixedMetrics; }

// ---------------------------------------------------------------------------
// Clipping

namespace {

// Sorts the corners after mapping, since a flipped axis swaps them. The right and bottom edges are
// excluded: at scale 1, 10 to 20 covers pixels 10 to 19.
QRect DeviceRectOf(const qv::DCImpl& impl, int x1, int y1, int x2, int y2) {
  QPoint a = impl.ToDevice(x1, y1), b = impl.ToDevice(x2, y2);
  int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
  int t = std::min(a.y(), b.y()), bo = std::max(a.y(), b.y());
  return QRect(l, t, r - l, bo - t);
}

int RegionKind(const QRegion& r) {
  if (r.isEmpty()) return NULLREGION;
  return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

// Combines the caller's clip with the system clip, which SelectClipRgn(nullptr) does not remove.
// Check *any before the region: an empty region with *any true means nothing is visible, while
// *any false means there is no clipping at all.
QRegion qv::DCImpl::EffectiveClip(bool* any) const {
  QRegion r;
  *any = false;
  if (state.hasClip) {
    r = state.clip;
    *any = true;
  }
  if (systemClip) {
    r = *any ? (r & *systemClip) : *systemClip;
    *any = true;
  }
  return r;
}

int CDC::SelectClipRgn(CRgn* pRgn) {
  auto& s = m_pImpl->state;
  if (!pRgn) {
    if (m_pImpl->recording) m_pImpl->Record("SelectClipRgn null");
    s.hasClip = false;
    s.clip = QRegion();
    return SIMPLEREGION;
  }
  qv::GdiData* d = qv::LookupGdi(pRgn->m_hObject);
  // An error leaves the current clip in place.
  if (!d || d->kind != OBJ_REGION) return RGN_ERROR;
  // Only the bounding box is recorded, so regions of different shape can give the same line. Left
  // plus width is used because QRect::right() is one less.
  QRect b = d->region.boundingRect();
  if (m_pImpl->recording)
    m_pImpl->Record("SelectClipRgn" + Args({b.left(), b.top(), b.left() + b.width(), b.top() + b.height()}));
  s.hasClip = true;
  // The region is taken as device pixels without mapping, unlike the rectangles given to
  // IntersectClipRect and ExcludeClipRect.
  s.clip = d->region;
  return RegionKind(s.clip);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  if (m_pImpl->recording) m_pImpl->Record("IntersectClipRect" + Args({x1, y1, x2, y2}));
  auto& s = m_pImpl->state;
  QRegion r(DeviceRectOf(*m_pImpl, x1, y1, x2, y2));
  if (s.hasClip) {
    s.clip &= r;
  } else {
    // Without a clip region the whole device area counts.
    s.clip = r & QRegion(-0x3FFFFFFF / 2, -0x3FFFFFFF / 2, 0x3FFFFFFF, 0x3FFFFFFF);
    s.hasClip = true;
  }
  return RegionKind(s.clip);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  if (m_pImpl->recording) m_pImpl->Record("ExcludeClipRect" + Args({x1, y1, x2, y2}));
  auto& s = m_pImpl->state;
  QRegion r(DeviceRectOf(*m_pImpl, x1, y1, x2, y2));
  // Subtracting needs an area to start from: the image of the surface if it has one, otherwise the
  // device resolution, at least 1 x 1.
  if (!s.hasClip) {
    s.clip = QRegion(0, 0, std::max(1, m_pImpl->caps.horzRes), std::max(1, m_pImpl->caps.vertRes));
    if (m_pImpl->surface) {
      if (QImage* img = m_pImpl->surface->Pixels()) s.clip = QRegion(img->rect());
    }
    s.hasClip = true;
  }
  s.clip -= r;
  return RegionKind(s.clip);
}

// Reports the effective clip, system clip included, in logical units. Without clipping it is the
// whole image or device area.
int CDC::GetClipBox(RECT* r) const {
  bool any = false;
  QRegion clip = m_pImpl->EffectiveClip(&any);
  QRect b;
  if (any) {
    b = clip.boundingRect();
  } else {
    b = QRect(0, 0, m_pImpl->caps.horzRes, m_pImpl->caps.vertRes);
    if (m_pImpl->surface) {
      if (QImage* img = m_pImpl->surface->Pixels()) b = img->rect();
    }
  }
  POINT pts[2] = {{b.left(), b.top()}, {b.left() + b.width(), b.top() + b.height()}};
  // Mapping back can reverse the corners when an axis is flipped, so the result is sorted to keep
  // left <= right and top <= bottom.
  DPtoLP(pts, 2);
  *r = RECT{std::min(pts[0].x, pts[1].x), std::min(pts[0].y, pts[1].y), std::max(pts[0].x, pts[1].x),
            std::max(pts[0].y, pts[1].y)};
  return any ? RegionKind(clip) : SIMPLEREGION;
}

BOOL CDC::PtVisible(int x, int y) const {
  bool any = false;
  QRegion clip = m_pImpl->EffectiveClip(&any);
  // Without a clip every point counts as visible, even one beyond the edge of the surface.
  return !any || clip.contains(m_pImpl->ToDevice(x, y));
}

BOOL CDC::RectVisible(const RECT* r) const {
  bool any = false;
  QRegion clip = m_pImpl->EffectiveClip(&any);
  return !any || clip.intersects(DeviceRectOf(*m_pImpl, r->left, r->top, r->right, r->bottom));
}

// ---------------------------------------------------------------------------
// Saved states

int CDC::SaveDC() {
  // The returned level is the stack depth after the push, so the first save is level 1.
  m_pImpl->saved.push_back(m_pImpl->state);
  int level = static_cast<int>(m_pImpl->saved.size());
  if (m_pImpl->recording) m_pImpl->Record("SaveDC");
  return level;
}

BOOL CDC::RestoreDC(int nSavedDC) {
  auto& saved = m_pImpl->saved;
  // Negative numbers count back from the newest save: with three saved, -1 is level 3 and -3 is
  // level 1. Zero and levels that do not exist are refused before anything is recorded.
  int level = nSavedDC < 0 ? static_cast<int>(saved.size()) + 1 + nSavedDC : nSavedDC;
  if (level < 1 || level > static_cast<int>(saved.size())) return FALSE;
  if (m_pImpl->recording) m_pImpl->Record("RestoreDC" + Args({nSavedDC}));
  // Copy first, then cut: resize drops the restored level along with the newer ones. With three
  // saved, restoring level 2 leaves just level 1.
  m_pImpl->state = saved[static_cast<size_t>(level - 1)];
  saved.resize(static_cast<size_t>(level - 1));
  return TRUE;
}

// ---------------------------------------------------------------------------
// Printing defaults and escapes

int CDC::StartDoc(const DOCINFO* info) {
  // The name is recorded, but no print job starts here: this and the page and document calls below
  // report -1.
  if (m_pImpl->recording) m_pImpl->Record("StartDoc " + Quoted(info ? info->lpszDocName : ""));
  return -1;
}
int CDC::StartDoc(const char* docName) {
  DOCINFO info;
  // A null name becomes an empty one, because the recording reads it as text.
  info.lpszDocName = docName ? docName : "";
  return StartDoc(&info);
}
int CDC::StartPage() { return -1; }
int CDC::EndPage() { return -1; }
int CDC::EndDoc() { return -1; }
int CDC::AbortDoc() { return -1; }

int CDC::Escape(int nEscape, int, const void* lpInData, void* lpOutData) {
  const CDeviceCaps& c = m_pImpl->caps;
  switch (nEscape) {
    // Here lpInData must point to an int holding the escape asked about. The answer is 1 just for
    // the two page queries below, and just on a printer.
    case QUERYESCSUPPORT: {
      if (!lpInData) return 0;
      int which = *static_cast<const int*>(lpInData);
      return (which == GETPHYSPAGESIZE || which == GETPRINTINGOFFSET) && c.technology == DT_RASPRINTER ? 1
                                                                                                       : 0;
    }
    case GETPHYSPAGESIZE:
      // The output buffer must have room for a POINT; the sizes are in device pixels and cover the
      // whole sheet, margins included.
      if (c.technology != DT_RASPRINTER || !lpOutData) return 0;
      *static_cast<POINT*>(lpOutData) = POINT{c.physicalWidth, c.physicalHeight};
      return 1;
    case GETPRINTINGOFFSET:
      if (c.technology != DT_RASPRINTER || !lpOutData) return 0;
      *static_cast<POINT*>(lpOutData) = POINT{c.physicalOffsetX, c.physicalOffsetY};
      return 1;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------
// Recording

void CDC::StartRecording() { m_pImpl->recording = true; }
void CDC::StopRecording() { m_pImpl->recording = false; }
// Returns the live list, not a copy, so it changes with further recorded calls and must not be
// used after the context is gone.
const std::vector<std::string>& CDC::GetRecording() const { return m_pImpl->lines; }
void CDC::ClearRecording() { m_pImpl->lines.clear(); }

