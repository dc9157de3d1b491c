/*
 * Turns drawing calls in world coordinates into calls on an attached device context, passing each
 * point through the virtual WorldToDeviceX and WorldToDeviceY. AttachDC comes first: without a
 * context the drawing and Push calls do nothing. Settings are saved as plain values, while pens,
 * fonts and brushes go through SelectOwn, PopOwn and Unwind, which also track who deletes them.
 * Those three keep one order throughout: another object is selected before the old one is deleted,
 * because GDI objects must not be deleted while selected.
 */
#include "framework/output/DCDrawing.h"

#include <algorithm>
#include <limits>

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

IMPLEMENT_DYNAMIC(CDCDrawing, CVnDrawing)

CDCDrawing::CDCDrawing() = default;

// The context stays with the other drawing, which must outlive this one's use of it. The value
// stacks are separate copies: a pop here changes the shared context but leaves the other drawing's
// stack as it was.
CDCDrawing::CDCDrawing(const CDCDrawing& other)
    : m_pDC(other.m_pDC),
      m_nHorzSize(other.m_nHorzSize),
      m_nHorzRes(other.m_nHorzRes),
      m_nVertSize(other.m_nVertSize),
      m_nVertRes(other.m_nVertRes),
      m_nLogPixelsY(other.m_nLogPixelsY),
      m_mapModes(other.m_mapModes),
      m_viewportOrgs(other.m_viewportOrgs),
      m_textAligns(other.m_textAligns),
      m_textColors(other.m_textColors),
      m_bkColors(other.m_bkColors),
      m_bkModes(other.m_bkModes),
      m_polyFillModes(other.m_polyFillModes) {
  // These fields belong to the base class, which is default-constructed here, so they have to be
  // carried over one by one.
  m_nArrowSize = other.m_nArrowSize;
  m_nDimensionArrowSize = other.m_nDimensionArrowSize;
  m_rcLastOutput = other.m_rcLastOutput;
  m_nArcDirection = other.m_nArcDirection;
  m_nOrientation = other.m_nOrientation;
}

CDCDrawing::~CDCDrawing() { Detach(); }

void CDCDrawing::AttachDC(CDC* dc, BOOL owned) {
  // Attaching the same context again skips the detach: selected objects and the standard font
  // stay, and just the ownership and device sizes are refreshed.
  if (m_pDC != dc || (m_pDC && !dc)) Detach();
  if (!dc) return;
  m_pDC = dc;
  m_bOwnsDC = owned != FALSE;
  m_nHorzSize = dc->GetDeviceCaps(HORZSIZE);
  m_nHorzRes = dc->GetDeviceCaps(HORZRES);
  m_nVertSize = dc->GetDeviceCaps(VERTSIZE);
  m_nVertRes = dc->GetDeviceCaps(VERTRES);
  m_nLogPixelsY = dc->GetDeviceCaps(LOGPIXELSY);
  if (!m_pDefaultFont) {
    DeviceMetrics metrics;
    GetDeviceMetrics(metrics);
    LOGFONT standard = MakeStandardFont(metrics, 0);
    auto font = std::make_unique<CFont>();
    if (font->CreateFontIndirect(&standard)) {
      HGDIOBJ old = dc->SelectObject(font->m_hObject);
      // A null result means the context refused the font. It is then deleted at the end of this
      // block and the context keeps the font it had.
      if (old) {
        m_hFontBeforeDefault = old;
        m_pDefaultFont = std::move(font);
      }
    }
  }
}

// The order matters. The first pushed font replaced the standard font, so unwinding m_fonts brings
// the standard font back, and only then can the context's earlier font be selected and the
// standard one deleted. An owned context goes last, once nothing of this drawing is selected in
// it.
void CDCDrawing::Detach() {
  if (m_pDC) {
    Unwind(m_pens);
    Unwind(m_fonts);
    Unwind(m_brushes);
    if (m_pDefaultFont) m_pDC->SelectObject(m_hFontBeforeDefault);
  }
  m_pDefaultFont.reset();
  m_hFontBeforeDefault = nullptr;
  if (m_pDC && m_bOwnsDC) delete m_pDC;
  m_pDC = nullptr;
  m_bOwnsDC = false;
}

// MulDiv multiplies in 64 bits and rounds to the nearest unit. On a device 480 mm and 1920 pixels
// wide, 100 tenths give 100 * 1920 / 4800 = 40. Before a device's size is known the result is 0.
int CDCDrawing::PaperToDeviceX(int tenths) const {
  return m_nHorzSize > 0 ? MulDiv(tenths, m_nHorzRes, m_nHorzSize * 10) : 0;
}

int CDCDrawing::PaperToDeviceY(int tenths) const {
  return m_nVertSize > 0 ? MulDiv(tenths, m_nVertRes, m_nVertSize * 10) : 0;
}

bool CDCDrawing::GetDeviceMetrics(DeviceMetrics& metrics) {
  if (!m_pDC || m_nHorzSize <= 0 || m_nVertSize <= 0 || m_nHorzRes <= 0 || m_nVertRes <= 0) return false;
  metrics.horzSize = m_nHorzSize;
  metrics.horzRes = m_nHorzRes;
  metrics.vertSize = m_nVertSize;
  metrics.vertRes = m_nVertRes;
  metrics.logPixelsY = m_nLogPixelsY;
  return true;
}

// Measured with the font selected at the moment, so the font has to be pushed before the text is
// measured.
SIZE CDCDrawing::GetTextExtent(std::string_view text) {
  if (!m_pDC) return SIZE{};
  CSize size = m_pDC->GetTextExtent(text);
  return SIZE{size.cx, size.cy};
}

// ---------------------------------------------------------------------------
// Settings on value stacks

void CDCDrawing::PushMapMode(int mode, BOOL push) {
  if (!m_pDC) return;
  int old = m_pDC->SetMapMode(mode);
  // Without push the replaced mode is forgotten: after mode A with push and mode B without, one
  // pop goes back to the mode before A. The other value settings work alike, and a pop on an empty
  // stack does nothing.
  if (push) m_mapModes.push_back(old);
}

void CDCDrawing::PopMapMode() {
  if (!m_pDC || m_mapModes.empty()) return;
  m_pDC->SetMapMode(m_mapModes.back());
  m_mapModes.pop_back();
}

void CDCDrawing::PushViewportOrg(int x, int y, BOOL push) {
  if (!m_pDC) return;
  CPoint old = m_pDC->SetViewportOrg(x, y);
  if (push) m_viewportOrgs.push_back(old);
}

void CDCDrawing::PopViewportOrg() {
  if (!m_pDC || m_viewportOrgs.empty()) return;
  m_pDC->SetViewportOrg(m_viewportOrgs.back().x, m_viewportOrgs.back().y);
  m_viewportOrgs.pop_back();
}

void CDCDrawing::PushTextAlign(UINT align, BOOL push) {
  if (!m_pDC) return;
  UINT old = m_pDC->SetTextAlign(align);
  if (push) m_textAligns.push_back(old);
}

void CDCDrawing::PopTextAlign() {
  if (!m_pDC || m_textAligns.empty()) return;
  m_pDC->SetTextAlign(m_textAligns.back());
  m_textAligns.pop_back();
}

void CDCDrawing::PushTextColor(COLORREF color, BOOL push) {
  if (!m_pDC) return;
  COLORREF old = m_pDC->SetTextColor(color);
  if (push) m_textColors.push_back(old);
}

void CDCDrawing::PopTextColor() {
  if (!m_pDC || m_textColors.empty()) return;
  m_pDC->SetTextColor(m_textColors.back());
  m_textColors.pop_back();
}

void CDCDrawing::PushBkColor(COLORREF color, BOOL push) {
  if (!m_pDC) return;
  COLORREF old = m_pDC->SetBkColor(color);
  if (push) m_bkColors.push_back(old);
}

void CDCDrawing::PopBkColor() {
  if (!m_pDC || m_bkColors.empty()) return;
  m_pDC->SetBkColor(m_bkColors.back());
  m_bkColors.pop_back();
}

void CDCDrawing::PushBkMode(int mode, BOOL push) {
  if (!m_pDC) return;
  int old = m_pDC->SetBkMode(mode);
  if (push) m_bkModes.push_back(old);
}

void CDCDrawing::PopBkMode() {
  if (!m_pDC || m_bkModes.empty()) return;
  m_pDC->SetBkMode(m_bkModes.back());
  m_bkModes.pop_back();
}

// The mode decides which parts of self-crossing or nested outlines are filled, so it must be set
// before Polygon, PolyPolygon or the path fills.
void CDCDrawing::PushPolyFillMode(int mode, BOOL push) {
  if (!m_pDC) return;
  int old = m_pDC->SetPolyFillMode(mode);
  if (push) m_polyFillModes.push_back(old);
}

void CDCDrawing::PopPolyFillMode() {
  if (!m_pDC || m_polyFillModes.empty()) return;
  m_pDC->SetPolyFillMode(m_polyFillModes.back());
  m_polyFillModes.pop_back();
}

// ---------------------------------------------------------------------------
// Pens, fonts and brushes

BOOL CDCDrawing::SelectOwn(ObjectKind& kind, std::unique_ptr<CGdiObject> object, BOOL push) {
  // Callers have checked the context. Say it holds pen P: pushing A saves P and makes A current; B
  // without push then replaces and deletes A; a pop selects P again and deletes B. On refusal the
  // stack and the current object stay untouched.
  HGDIOBJ old = m_pDC->SelectObject(object->m_hObject);
  if (!old) return FALSE;
  // The first object of the drawing's own replaces the device context's.
  if (!kind.current && kind.stack.IsEmpty()) kind.original = old;
  if (push) {
    kind.stack.Push(old, std::move(kind.current));
  } else {
    kind.current.reset();
  }
  kind.current = std::move(object);
  return TRUE;
}

void CDCDrawing::PopOwn(ObjectKind& kind) {
  if (!m_pDC || kind.stack.IsEmpty()) return;
  CVnHandleStack::Entry entry = kind.stack.Pop();
  // Must precede the assignment below, which deletes the object that was selected until now.
  m_pDC->SelectObject(entry.handle);
  // The popped object is the drawing's own again when it made it; the one
  // selected before it goes.
  kind.current = std::move(entry.owned);
}

void CDCDrawing::Unwind(ObjectKind& kind) {
  // One selection is enough however deep the stack is, since all entries are dropped together. The
  // test matters because original is null when nothing of this kind was selected.
  if (kind.current || !kind.stack.IsEmpty()) m_pDC->SelectObject(kind.original);
  kind.stack.RemoveAll();
  kind.current.reset();
  kind.original = nullptr;
}

BOOL CDCDrawing::PushPenIndirect(const LOGPEN* pen, BOOL push) {
  if (!m_pDC) return FALSE;
  // A null description gives a zeroed LOGPEN, which is a solid black pen one pixel wide.
  LOGPEN description = pen ? *pen : LOGPEN{};
  auto object = std::make_unique<CPen>();
  if (!object->CreatePenIndirect(&description)) return FALSE;
  return SelectOwn(m_pens, std::move(object), push);
}

void CDCDrawing::PopPen() { PopOwn(m_pens); }

BOOL CDCDrawing::PushFontIndirect(const LOGFONT* font, BOOL push) {
  // On FALSE nothing was saved, so the caller must not pop: that would undo an earlier push
  // instead.
  if (!m_pDC || !font) return FALSE;
  auto object = std::make_unique<CFont>();
  if (!object->CreateFontIndirect(font)) return FALSE;
  return SelectOwn(m_fonts, std::move(object), push);
}

void CDCDrawing::PopFont() { PopOwn(m_fonts); }

BOOL CDCDrawing::PushSolidBrush(COLORREF color, BOOL push) {
  if (!m_pDC) return FALSE;
  auto object = std::make_unique<CBrush>();
  if (!object->CreateSolidBrush(color)) return FALSE;
  return SelectOwn(m_brushes, std::move(object), push);
}

// Shares its stack with the solid brushes, so PopBrush undoes whichever was pushed last. The gaps
// between the hatch lines follow the background mode and colour.
BOOL CDCDrawing::PushHatchBrush(int hatchStyle, COLORREF color, BOOL push) {
  if (!m_pDC) return FALSE;
  auto object = std::make_unique<CBrush>();
  if (!object->CreateHatchBrush(hatchStyle, color)) return FALSE;
  return SelectOwn(m_brushes, std::move(object), push);
}

void CDCDrawing::PopBrush() { PopOwn(m_brushes); }

// ---------------------------------------------------------------------------
// Output

RECT CDCDrawing::ShapeRect(float x1, float y1, float x2, float y2) {
  // GDI leaves out the right and bottom edges, so device corners 10 and 20 become 10 and 21 to
  // cover pixels 10 to 20. The corners are not sorted: the second one has to be the right, lower
  // one on the device.
  auto further = [](int v) { return v == std::numeric_limits<int>::max() ? v : v + 1; };
  return RECT{WorldToDeviceX(x1), WorldToDeviceY(y1), further(WorldToDeviceX(x2)),
              further(WorldToDeviceY(y2))};
}

std::vector<POINT> CDCDrawing::DevicePoints(const CVnPoint* points, int count) {
  std::vector<POINT> out;
  if (!points || count <= 0) return out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    out.push_back(POINT{WorldToDeviceX(points[i].x), WorldToDeviceY(points[i].y)});
  // Starting from the first point rather than from zeros keeps the device origin out of the
  // bounds. Points (5,7) and (9,3) give 5, 3, 10, 8 after the step that includes the last column
  // and row.
  RECT box{out[0].x, out[0].y, out[0].x, out[0].y};
  for (const POINT& p : out) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  if (box.right < std::numeric_limits<int>::max()) ++box.right;
  if (box.bottom < std::numeric_limits<int>::max()) ++box.bottom;
  SetOutputRect(box.left, box.top, box.right, box.bottom);
  return out;
}

void CDCDrawing::TextOut(float x, float y, std::string_view text) {
  if (!m_pDC) return;
  m_pDC->TextOut(WorldToDeviceX(x), WorldToDeviceY(y), text);
}

// The rectangle handed to the context is a local copy, so a size calculated through the format
// flags does not reach the caller.
void CDCDrawing::DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->DrawText(text, &r, format);
}

void CDCDrawing::MoveTo(float x, float y) {
  if (!m_pDC) return;
  int dx = WorldToDeviceX(x), dy = WorldToDeviceY(y);
  AddOutputPoint(dx, dy);
  m_pDC->MoveTo(dx, dy);
}

void CDCDrawing::LineTo(float x, float y) {
  if (!m_pDC) return;
  int dx = WorldToDeviceX(x), dy = WorldToDeviceY(y);
  // Just the end point is entered; the start of the line is in the bounds through the MoveTo or
  // LineTo before it.
  AddOutputPoint(dx, dy);
  m_pDC->LineTo(dx, dy);
}

void CDCDrawing::Rectangle(float x1, float y1, float x2, float y2) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->Rectangle(r.left, r.top, r.right, r.bottom);
}

void CDCDrawing::RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  // A corner size is a distance: its extent on the device, whatever the
  // direction of the axes.
  auto extent = [](int a, int b) {
    long long d = static_cast<long long>(a) - b;
    return static_cast<int>(std::min<long long>(d < 0 ? -d : d, std::numeric_limits<int>::max()));
  };
  // Subtracting the position of 0 cancels origin and margins. At 2 units per world unit and an
  // offset of 30, a corner of 5 maps to 40 and 0 to 30, which leaves 10.
  int w = extent(WorldToDeviceX(cornerWidth), WorldToDeviceX(0.0f));
  int h = extent(WorldToDeviceY(cornerHeight), WorldToDeviceY(0.0f));
  m_pDC->RoundRect(r.left, r.top, r.right, r.bottom, w, h);
}

void CDCDrawing::Ellipse(float x1, float y1, float x2, float y2) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->Ellipse(r.left, r.top, r.right, r.bottom);
}

void CDCDrawing::EllipseAtPoint(float x, float y, int width, int height) {
  if (!m_pDC) return;
  int w = PaperToDeviceX(width);
  int h = PaperToDeviceY(height);
  int cx = WorldToDeviceX(x), cy = WorldToDeviceY(y);
  // The size comes from paper units, so it does not follow the world scale. With cx = 100, w = 10
  // covers pixels 95 to 105 and w = 5 covers 98 to 102; even a width of 0 leaves one pixel.
  RECT r{cx - w / 2, cy - h / 2, cx + w / 2 + 1, cy + h / 2 + 1};
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->Ellipse(r.left, r.top, r.right, r.bottom);
}

// The start and end points only give directions from the centre of the ellipse and need not lie on
// it. The bounds take the whole ellipse, however short the arc is.
void CDCDrawing::Arc(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                     float endY) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->Arc(r.left, r.top, r.right, r.bottom, WorldToDeviceX(startX), WorldToDeviceY(startY),
             WorldToDeviceX(endX), WorldToDeviceY(endY));
}

void CDCDrawing::Chord(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                       float endY) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->Chord(r.left, r.top, r.right, r.bottom, WorldToDeviceX(startX), WorldToDeviceY(startY),
               WorldToDeviceX(endX), WorldToDeviceY(endY));
}

void CDCDrawing::Pie(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                     float endY) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->Pie(r.left, r.top, r.right, r.bottom, WorldToDeviceX(startX), WorldToDeviceY(startY),
             WorldToDeviceX(endX), WorldToDeviceY(endY));
}

// Also draws a line from the current position to the start of the arc and leaves the position at
// its end, so a MoveTo or LineTo belongs before it.
void CDCDrawing::ArcTo(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                       float endY) {
  if (!m_pDC) return;
  RECT r = ShapeRect(x1, y1, x2, y2);
  SetOutputRect(r.left, r.top, r.right, r.bottom);
  m_pDC->ArcTo(r.left, r.top, r.right, r.bottom, WorldToDeviceX(startX), WorldToDeviceY(startY),
               WorldToDeviceX(endX), WorldToDeviceY(endY));
}

void CDCDrawing::Polyline(const CVnPoint* points, int count) {
  if (!m_pDC) return;
  std::vector<POINT> p = DevicePoints(points, count);
  if (!p.empty()) m_pDC->Polyline(p.data(), static_cast<int>(p.size()));
}

void CDCDrawing::Polygon(const CVnPoint* points, int count) {
  if (!m_pDC) return;
  std::vector<POINT> p = DevicePoints(points, count);
  if (!p.empty()) m_pDC->Polygon(p.data(), static_cast<int>(p.size()));
}

void CDCDrawing::PolyPolygon(const CVnPoint* points, const int* counts, int polygonCount) {
  if (!m_pDC || !points || !counts || polygonCount <= 0) return;
  long long total = 0;
  // The points of all polygons lie end to end, so counts of 4 and 3 read 7 points. One negative
  // count rejects the whole call before a point is read, and the 64-bit sum is checked before it
  // is narrowed to int.
  for (int i = 0; i < polygonCount; ++i) {
    if (counts[i] < 0) return;
    total += counts[i];
  }
  if (total <= 0 || total > std::numeric_limits<int>::max()) return;
  std::vector<POINT> p = DevicePoints(points, static_cast<int>(total));
  m_pDC->PolyPolygon(p.data(), counts, polygonCount);
}

// Until EndPath the context records shapes instead of drawing them, though they still enter the
// output bounds.
void CDCDrawing::BeginPath() {
  if (m_pDC) m_pDC->BeginPath();
}

void CDCDrawing::EndPath() {
  if (m_pDC) m_pDC->EndPath();
}

void CDCDrawing::FlattenPath() {
  if (m_pDC) m_pDC->FlattenPath();
}

void CDCDrawing::FillPath() {
  if (m_pDC) m_pDC->FillPath();
}

void CDCDrawing::StrokePath() {
  if (m_pDC) m_pDC->StrokePath();
}

// Not the same as StrokePath followed by FillPath, because either of these uses up the path.
void CDCDrawing::StrokeAndFillPath() {
  if (m_pDC) m_pDC->StrokeAndFillPath();
}

// The base class gets the direction even without a context. AttachDC does not pass it on, so set
// it after attaching and before drawing arcs.
void CDCDrawing::SetArcDirection(int direction) {
  CVnDrawing::SetArcDirection(direction);
  if (m_pDC) m_pDC->SetArcDirection(direction);
}
