/*
 * Builds dimension lines, arrows, scales, quarter arcs and marked circles from simple steps such
 * as MoveTo, LineTo, Pie and TextOut. Shapes with a fixed size on paper are computed in device
 * points by PaperSegment and converted back to world coordinates for drawing. That needs
 * GetDeviceMetrics; where it returns false, arrows, dimension lines, scales and circles draw
 * nothing. Pens, brushes, fonts and text settings are pushed before use and popped in reverse
 * order. Arrow sizes live in members that some methods change for a while and then restore.
 */
#include "framework/output/VnDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "framework/output/DrawingValueFormat.h"
#include "platform/base/SysColors.h"

IMPLEMENT_DYNAMIC(CVnDrawing, CObject)

namespace {

// Nearest integer, halves upwards; values outside the int range (and NaN)
// are held to the range so that no conversion overflows.
int RoundToInt(double value) {
  // NaN would fail both range tests below and reach the cast, so it becomes 0 here.
  if (std::isnan(value)) return 0;
  // 2.5 gives 3 and -2.5 gives -2.
  double rounded = std::floor(value + 0.5);
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

// Unit direction of a line form: up for a vertical form, right for a
// horizontal one, else towards growing x.
CVnPoint FormDirection(const CVnLineForm& form) {
  if (form.vertical) return CVnPoint(0.0f, 1.0f);
  if (form.slope == 0.0f) return CVnPoint(1.0f, 0.0f);
  // Scales (1, slope) to length 1: a slope of 0.75 gives n = 1.25 and the direction (0.8, 0.6).
  double n = std::sqrt(1.0 + static_cast<double>(form.slope) * form.slope);
  return CVnPoint(static_cast<float>(1.0 / n), static_cast<float>(form.slope / n));
}

// Longest run of major or minor ticks a scale line draws.
constexpr int kMaxScaleTicks = 10000;

}  // namespace

int CVnDrawing::WorldToDeviceX(float) { return 0; }
int CVnDrawing::WorldToDeviceY(float) { return 0; }
float CVnDrawing::DeviceToWorldX(int) { return 0.0f; }
float CVnDrawing::DeviceToWorldY(int) { return 0.0f; }
CDC* CVnDrawing::GetDC() { return nullptr; }
void CVnDrawing::AttachDC(CDC*, BOOL) {}
BOOL CVnDrawing::IsDeviceDrawing() { return FALSE; }
void CVnDrawing::SetWorldWindow(int, int, int, int, float, float, float, float, int) {}
void CVnDrawing::EndFigureArea() {}

// The origin is set even though the result is FALSE; TextOutFromOrigin counts on this, as it does
// not look at the result.
BOOL CVnDrawing::GetOrigin(CVnPoint& origin) {
  origin = CVnPoint(0.0f, 0.0f);
  return FALSE;
}

// Only -1 selects the default; any other value, 0 included, is taken as it is.
void CVnDrawing::SetDimensionArrowSize(int size) {
  m_nDimensionArrowSize = size == -1 ? kDefaultDimensionArrowSize : size;
}

void CVnDrawing::SetArrowSize(int size) { m_nArrowSize = size == -1 ? kDefaultArrowSize : size; }

// Hands on the result of PushPenIndirect, so that a caller can pop only what was really pushed, as
// ColoredLine does.
BOOL CVnDrawing::PushPen(int style, int width, COLORREF color, BOOL push) {
  LOGPEN pen;
  pen.lopnStyle = static_cast<UINT>(style);
  pen.lopnWidth = POINT{width, 0};
  pen.lopnColor = color;
  return PushPenIndirect(&pen, push);
}

BOOL CVnDrawing::PushFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                          BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                          BYTE quality, BYTE pitchAndFamily, const char* faceName, BOOL push) {
  LOGFONT font;
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = escapement;
  font.lfOrientation = orientation;
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfUnderline = underline;
  font.lfStrikeOut = strikeOut;
  font.lfCharSet = charSet;
  font.lfOutPrecision = outPrecision;
  font.lfClipPrecision = clipPrecision;
  font.lfQuality = quality;
  font.lfPitchAndFamily = pitchAndFamily;
  font.SetFaceName(faceName ? faceName : "Arial");
  return PushFontIndirect(&font, push);
}

void CVnDrawing::SetArcDirection(int direction) { m_nArcDirection = direction; }

void CVnDrawing::DrawLineObject(const CVnLine& line, COLORREF color, int width) {
  ColoredLine(line.p1.x, line.p1.y, line.p2.x, line.p2.y, color, width);
}

// ---------------------------------------------------------------------------
// Output bounds and conversions

void CVnDrawing::SetOutputRect(int left, int top, int right, int bottom) {
  m_rcLastOutput = RECT{left, top, right, bottom};
  AddOutputRect(m_rcLastOutput);
}

// Edges are merged one by one, so a rectangle should come with left <= right and top <= bottom.
// (0, 0, 10, 10) and (5, -3, 8, 20) give (0, -3, 10, 20).
void CVnDrawing::AddOutputRect(const RECT& rect) {
  if (m_bBoundsEmpty) {
    m_rcBounds = rect;
    m_bBoundsEmpty = false;
    return;
  }
  m_rcBounds.left = std::min(m_rcBounds.left, rect.left);
  m_rcBounds.top = std::min(m_rcBounds.top, rect.top);
  m_rcBounds.right = std::max(m_rcBounds.right, rect.right);
  m_rcBounds.bottom = std::max(m_rcBounds.bottom, rect.bottom);
}

// A point counts as a rectangle one unit wide and high, since right and bottom lie just outside.
// At the largest int the edge stays put, because adding 1 would overflow.
void CVnDrawing::AddOutputPoint(int x, int y) {
  int right = x == std::numeric_limits<int>::max() ? x : x + 1;
  int bottom = y == std::numeric_limits<int>::max() ? y : y + 1;
  AddOutputRect(RECT{x, y, right, bottom});
}

void CVnDrawing::ResetOutputBounds() {
  m_bBoundsEmpty = true;
  // Inverted extremes, which any real rectangle would replace in a merge. The minimum is written
  // as a subtraction because 2147483648 does not fit an int literal.
  m_rcBounds = RECT{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1};
}

// Callers get an all-zero rectangle when nothing was output, not the inverted extremes.
void CVnDrawing::GetOutputBounds(RECT& rect) const { rect = m_bBoundsEmpty ? RECT{} : m_rcBounds; }

RECT CVnDrawing::WorldRectToDevice(const CVnRect& rect) {
  return RECT{WorldToDeviceX(rect.p1.x), WorldToDeviceY(rect.p1.y), WorldToDeviceX(rect.p2.x),
              WorldToDeviceY(rect.p2.y)};
}

CVnRect CVnDrawing::DeviceRectToWorld(const RECT& rect) {
  return CVnRect(DeviceToWorldX(rect.left), DeviceToWorldY(rect.top), DeviceToWorldX(rect.right),
                 DeviceToWorldY(rect.bottom));
}

// ---------------------------------------------------------------------------
// Orientation

BOOL CVnDrawing::RotatePoint(float& x, float& y) const {
  // Both values are copied first, because x is overwritten before y is worked out. Orientation 1
  // is a quarter turn counterclockwise with y upwards: (1, 0) becomes (0, 1).
  float px = x;
  float py = y;
  switch (m_nOrientation) {
    case 0:
      return TRUE;
    case 1:
      x = -py;
      y = px;
      return TRUE;
    case 2:
      x = -px;
      y = -py;
      return TRUE;
    case 3:
      x = py;
      y = -px;
      return TRUE;
    default:
      // An unknown orientation leaves the point as it was.
      return FALSE;
  }
}

// Turns the rectangle and picks the corners anew, so that the first is still upper left and the
// second lower right with y upwards. For orientation 1, (1, 4)-(3, 2) becomes (-4, 3)-(-2, 1);
// turning the two corners alone would give (-4, 1)-(-2, 3).
void CVnDrawing::RotateRect(float& x1, float& y1, float& x2, float& y2) const {
  float a = x1, b = y1, c = x2, d = y2;
  switch (m_nOrientation) {
    case 1:
      x1 = -b, y1 = c, x2 = -d, y2 = a;
      break;
    case 2:
      x1 = -c, y1 = -d, x2 = -a, y2 = -b;
      break;
    case 3:
      x1 = d, y1 = -a, x2 = b, y2 = -c;
      break;
    default:
      break;
  }
}

// Quarter turns swap width and height of area, margins and world, and the origin moves with them.
// A world of 200 by 100 with origin (20, 30) becomes 100 by 200 with origin (70, 20) for
// orientation 1, and (30, 180) for orientation 3.
void CVnDrawing::SetWorldWindowOriented(int areaWidth, int areaHeight, int marginX, int marginY,
                                        float originX, float originY, float worldWidth, float worldHeight,
                                        int flags) {
  switch (m_nOrientation) {
    case 1:
      SetWorldWindow(areaHeight, areaWidth, marginY, marginX, worldHeight - originY, originX, worldHeight,
                     worldWidth, flags);
      break;
    case 2:
      SetWorldWindow(areaWidth, areaHeight, marginX, marginY, worldWidth - originX, worldHeight - originY,
                     worldWidth, worldHeight, flags);
      break;
    case 3:
      SetWorldWindow(areaHeight, areaWidth, marginY, marginX, originY, worldWidth - originX, worldHeight,
                     worldWidth, flags);
      break;
    default:
      SetWorldWindow(areaWidth, areaHeight, marginX, marginY, originX, originY, worldWidth, worldHeight,
                     flags);
      break;
  }
}

void CVnDrawing::DrawRectangleOriented(float x1, float y1, float x2, float y2) {
  RotateRect(x1, y1, x2, y2);
  Rectangle(x1, y1, x2, y2);
}

void CVnDrawing::DimensionLineOriented(float x1, float y1, float x2, float y2, float value,
                                       const char* format, int flags) {
  RotatePoint(x1, y1);
  RotatePoint(x2, y2);
  DimensionLine(x1, y1, x2, y2, value, format, flags);
}

void CVnDrawing::TextOutFromOrigin(float x, float y, std::string_view text) {
  CVnPoint origin;
  GetOrigin(origin);
  TextOut(x - origin.x, y - origin.y, text);
}

// ---------------------------------------------------------------------------
// Quarter arcs

void CVnDrawing::GetQuarterArcPoints(float cx, float cy, float radius, int quadrant, CVnRect& square,
                                     CVnPoint& start, CVnPoint& end) const {
  // Quadrants count counterclockwise from the upper right with y upwards. Around (0, 0) with
  // radius 10, quadrant 0 runs from (10, 0) to (0, 10).
  float left = cx - radius;
  float right = cx + radius;
  float top = cy + radius;
  float bottom = cy - radius;
  square = CVnRect(left, top, right, bottom);
  switch (quadrant) {
    case 0:
      start = CVnPoint(right, cy), end = CVnPoint(cx, top);
      break;
    case 1:
      start = CVnPoint(cx, top), end = CVnPoint(left, cy);
      break;
    case 2:
      start = CVnPoint(left, cy), end = CVnPoint(cx, bottom);
      break;
    case 3:
      start = CVnPoint(cx, bottom), end = CVnPoint(right, cy);
      break;
    default:
      start = CVnPoint(left, top), end = CVnPoint(right, bottom);
      break;
  }
  // Pie follows the arc direction, so for clockwise drawing the ends change places; otherwise the
  // other three quarters would be drawn.
  if (m_nArcDirection == AD_CLOCKWISE) std::swap(start, end);
}

void CVnDrawing::QuarterArc(float cx, float cy, float radius, int quadrant, BOOL pieOnly) {
  CVnRect square;
  CVnPoint start;
  CVnPoint end;
  GetQuarterArcPoints(cx, cy, radius, quadrant, square, start, end);
  float left = square.p1.x, top = square.p1.y, right = square.p2.x, bottom = square.p2.y;
  // Unless only the pie is wanted, the quarter's square is drawn with the current pen and brush
  // and the pie then covers it in the window colour. What remains is the corner outside the arc.
  if (!pieOnly) {
    switch (quadrant) {
      case 0:
        Rectangle(cx, top, right, cy);
        break;
      case 1:
        Rectangle(left, top, cx, cy);
        break;
      case 2:
        Rectangle(left, cy, cx, bottom);
        break;
      case 3:
        Rectangle(cx, cy, right, bottom);
        break;
      default:
        Rectangle(left, top, right, bottom);
        break;
    }
    PushPen(PS_SOLID, -1, GetSysColor(COLOR_WINDOW), TRUE);
    PushSolidBrush(GetSysColor(COLOR_WINDOW), TRUE);
  }
  Pie(left, top, right, bottom, start.x, start.y, end.x, end.y);
  if (!pieOnly) {
    PopBrush();
    PopPen();
  }
}

void CVnDrawing::QuarterArcOriented(float cx, float cy, float radius, int quadrant, BOOL pieOnly) {
  RotatePoint(cx, cy);
  // Each orientation step moves the quarter on by one: quadrant 3 with orientation 1 becomes
  // quadrant 0.
  QuarterArc(cx, cy, radius, (m_nOrientation + quadrant) % 4, pieOnly);
}

// ---------------------------------------------------------------------------
// Composite shapes, sized on paper through the device

bool CVnDrawing::GetDeviceMetrics(DeviceMetrics&) { return false; }

SIZE CVnDrawing::GetTextExtent(std::string_view) { return SIZE{}; }

LOGFONT CVnDrawing::MakeStandardFont(const DeviceMetrics& metrics, int escapement) const {
  LOGFONT font;
  // Eight points in device pixels: at 96 pixels per inch, 8 * 96 / 72 rounds to 11. The minus sign
  // asks for the character height without internal leading.
  font.lfHeight = -MulDiv(8, metrics.logPixelsY, 72);
  font.lfEscapement = escapement;
  font.lfCharSet = ANSI_CHARSET;
  font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  font.lfPitchAndFamily = VARIABLE_PITCH;
  font.SetFaceName("Arial");
  return font;
}

// Gives the angle in tenths of a degree, as fonts take it. Horizontal and vertical lines give 0
// and 900 whichever way they run; others depend on direction, so (0, 0) to (1, -1) gives -450 and
// thus 3150.
int CVnDrawing::TextAngle(float x1, float y1, float x2, float y2) const {
  if (y1 == y2) return 0;
  if (x1 == x2) return 900;
  double degrees =
      std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1) * 180.0 / std::numbers::pi;
  int angle = RoundToInt(degrees * 10.0);
  return angle < 0 ? angle + 3600 : angle;
}

// Finds the piece of the given paper length at the start, centre or end of a line, in device
// points. The line only sets direction and anchor; if it is shorter than the piece, the result
// reaches beyond it.
void CVnDrawing::PaperSegment(const DeviceMetrics& m, float x1, float y1, float x2, float y2, int length,
                              SegmentAt at, DevicePoint& from, DevicePoint& to) {
  int X1 = WorldToDeviceX(x1), Y1 = WorldToDeviceY(y1);
  int X2 = WorldToDeviceX(x2), Y2 = WorldToDeviceY(y2);
  double dx = static_cast<double>(X2) - X1;
  double dy = static_cast<double>(Y2) - Y1;
  // Each axis has its own scale, as pixels need not be square. With horzSize in millimetres, as
  // GetDeviceCaps reports it, the lengths are tenths of a millimetre.
  double px = m.horzRes > 0 ? dx * m.horzSize * 10.0 / m.horzRes : 0.0;
  double py = m.vertRes > 0 ? dy * m.vertSize * 10.0 / m.vertRes : 0.0;
  double paper = std::sqrt(px * px + py * py);
  // A line without length has no direction, so both ends fall on its start and the divisions below
  // are avoided.
  if (paper == 0.0 || !std::isfinite(paper)) {
    from = to = DevicePoint{X1, Y1};
    return;
  }
  // With one pixel per paper unit, a line from (0, 0) to (300, 400) has paper length 500. A length
  // of 100 at the end gives t0 = 400, hence (240, 320) to (300, 400).
  double t0 = 0.0, t1 = length;
  if (at == SegmentAt::end) {
    t0 = paper - length, t1 = paper;
  } else if (at == SegmentAt::centre) {
    t0 = paper / 2 - length / 2.0, t1 = paper / 2 + length / 2.0;
  }
  from = DevicePoint{RoundToInt(X1 + dx * t0 / paper), RoundToInt(Y1 + dy * t0 / paper)};
  to = DevicePoint{RoundToInt(X1 + dx * t1 / paper), RoundToInt(Y1 + dy * t1 / paper)};
}

CVnPoint CVnDrawing::ToWorld(const DevicePoint& p) {
  return CVnPoint(DeviceToWorldX(p.x), DeviceToWorldY(p.y));
}

void CVnDrawing::DeviceLine(const DevicePoint& from, const DevicePoint& to) {
  // MoveTo and LineTo take world coordinates, so device points go back through the conversion.
  CVnPoint a = ToWorld(from);
  CVnPoint b = ToWorld(to);
  MoveTo(a.x, a.y);
  LineTo(b.x, b.y);
}

// The tick across a line at one of its points: the centred paper segment of
// the perpendicular through the point (100 world units to either side).
void CVnDrawing::Tick(const DeviceMetrics& m, const CVnLine& line, const CVnPoint& at, int length,
                      DevicePoint& from, DevicePoint& to) {
  CVnLineForm normal = line.GetNormal(at);
  // The 100 units only fix the direction; PaperSegment cuts the tick to its length on paper.
  CVnPoint a = CVnLine::PointAlongForm(normal, at, -100.0f);
  CVnPoint b = CVnLine::PointAlongForm(normal, at, 100.0f);
  PaperSegment(m, a.x, a.y, b.x, b.y, length, SegmentAt::centre, from, to);
}

void CVnDrawing::StandardText(const DeviceMetrics& m, float x, float y, std::string_view text, int angle,
                              UINT align, int bkMode) {
  LOGFONT font = MakeStandardFont(m, angle);
  // Nothing has been pushed if the font fails, so leaving here keeps the pushes and pops balanced.
  if (!PushFontIndirect(&font, TRUE)) return;
  PushTextAlign(align, TRUE);
  PushBkMode(bkMode, TRUE);
  TextOut(x, y, text);
  PopBkMode();
  PopTextAlign();
  PopFont();
}

void CVnDrawing::ColoredLine(float x1, float y1, float x2, float y2, COLORREF color, int width) {
  int deviceWidth = 0;
  DeviceMetrics m;
  // With -1, or without metrics, the width stays 0, for which GDI draws a pen one pixel wide.
  if (width != -1 && GetDeviceMetrics(m)) {
    // The thickness of a vertical line runs horizontally and uses the horizontal resolution; all
    // other lines use the vertical one.
    deviceWidth =
        x1 == x2 ? MulDiv(width, m.horzRes, m.horzSize * 10) : MulDiv(width, m.vertRes, m.vertSize * 10);
  }
  BOOL pushed = PushPen(PS_SOLID, deviceWidth, color, TRUE);
  MoveTo(x1, y1);
  LineTo(x2, y2);
  if (pushed) PopPen();
}

void CVnDrawing::DimensionLine(float x1, float y1, float x2, float y2, float value, const char* format,
                               int flags) {
  DeviceMetrics m;
  if (!GetDeviceMetrics(m)) return;
  int saved = m_nDimensionArrowSize;
  // Flag 0x80 doubles the marks. Tick takes the length as an argument, but the member is changed
  // too and must be restored at the end.
  int s = (flags & 0x80) ? saved * 2 : saved;
  m_nDimensionArrowSize = s;
  MoveTo(x1, y1);
  LineTo(x2, y2);
  CVnLine line(x1, y1, x2, y2);
  CVnPoint along = FormDirection(line.GetLineForm());
  for (const CVnPoint& end : {line.p1, line.p2}) {
    DevicePoint a, b;
    Tick(m, line, end, s, a, b);
    DeviceLine(a, b);
    CVnLineForm normal = line.GetNormal(end);
    CVnPoint up = CVnLine::PointAlongForm(normal, end, 100.0f);
    CVnPoint down = CVnLine::PointAlongForm(normal, end, -100.0f);
    // The second stroke at each end leans: 75 units along the line for every 100 across it. It
    // passes through the end point and is cut to the same paper length as the tick.
    CVnPoint slantFrom(up.x + 75.0f * along.x, up.y + 75.0f * along.y);
    CVnPoint slantTo(down.x - 75.0f * along.x, down.y - 75.0f * along.y);
    PaperSegment(m, slantFrom.x, slantFrom.y, slantTo.x, slantTo.y, s, SegmentAt::centre, a, b);
    DeviceLine(a, b);
  }
  std::string text;
  if ((flags & 1) && FormatDrawingValue(format, value, text)) {
    // The reference point is the text's top edge with flag 0x10, so the text hangs below the line;
    // otherwise it stands above it.
    UINT vertical = (flags & 0x10) ? TA_TOP : TA_BOTTOM;
    int angle = TextAngle(x1, y1, x2, y2);
    // Flag 4 puts the text at the first point and flag 8 at the second, with 4 winning if both are
    // set; without either it is centred.
    if (flags & 4) {
      StandardText(m, x1, y1, text, angle, TA_LEFT | vertical, TRANSPARENT);
    } else if (flags & 8) {
      StandardText(m, x2, y2, text, angle, TA_RIGHT | vertical, TRANSPARENT);
    } else {
      StandardText(m, (x1 + x2) / 2.0f, (y1 + y2) / 2.0f, text, angle, TA_CENTER | vertical, TRANSPARENT);
    }
  }
  m_nDimensionArrowSize = saved;
}

// One arrowhead on the line from tail to tip; returns the head's base.
void CVnDrawing::ArrowHead(const DeviceMetrics& m, const CVnPoint& tail, const CVnPoint& tip, int flags,
                           CVnPoint& base) {
  int s = m_nArrowSize;
  DevicePoint b, t;
  // The head takes up the last s paper units of the line, and its base lies that far from the tip.
  PaperSegment(m, tail.x, tail.y, tip.x, tip.y, s, SegmentAt::end, b, t);
  base = ToWorld(b);
  DevicePoint d1, d2;
  // The barbs are the ends of a tick of length s across the base, so the head is as wide as it is
  // long: with s = 30, 15 to either side.
  Tick(m, CVnLine(tail, tip), base, s, d1, d2);
  CVnPoint barb1 = ToWorld(d1);
  CVnPoint barb2 = ToWorld(d2);
  // The dot takes precedence over the other head styles. It lies 50 world units from the tip
  // towards the base, while its size is s.
  if (flags & 0x8000) {
    CVnPoint dot = CVnLine(tip, base).PointAtDistance(50.0f);
    EllipseAtPoint(dot.x, dot.y, s, s);
  } else if (flags & 1) {
    // The triangle must be closed as a path before it can be filled; flag 2 also strokes its
    // outline.
    BeginPath();
    MoveTo(barb1.x, barb1.y);
    LineTo(tip.x, tip.y);
    LineTo(barb2.x, barb2.y);
    LineTo(barb1.x, barb1.y);
    EndPath();
    if (flags & 2) {
      StrokeAndFillPath();
    } else {
      FillPath();
    }
  } else {
    MoveTo(tip.x, tip.y);
    LineTo(barb1.x, barb1.y);
    MoveTo(tip.x, tip.y);
    LineTo(barb2.x, barb2.y);
  }
}

void CVnDrawing::Arrow(float x1, float y1, float x2, float y2, int flags) {
  DeviceMetrics m;
  if (!GetDeviceMetrics(m)) return;
  int saved = m_nArrowSize;
  // Both heads read the size from the member, so it is doubled here and restored below.
  if (flags & 0x1000) m_nArrowSize = saved * 2;
  if (!(flags & 0x800)) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  if (!(flags & 0x4000)) {
    CVnPoint tail(x1, y1);
    CVnPoint base;
    ArrowHead(m, tail, CVnPoint(x2, y2), flags, base);
    if (flags & 0x2000) {
      CVnPoint second;
      // The second head has its tip at the base of the first, so the two stand one behind the
      // other on the same line.
      ArrowHead(m, tail, base, flags, second);
    }
  }
  m_nArrowSize = saved;
}

void CVnDrawing::ArrowWithText(float x1, float y1, float x2, float y2, const char* text, int flags) {
  Arrow(x1, y1, x2, y2, flags);
  DeviceMetrics m;
  // The arrow is already drawn, so a null text leaves a plain arrow.
  if (text == nullptr || !GetDeviceMetrics(m)) return;
  int angle = TextAngle(x1, y1, x2, y2);
  // 0 is TA_TOP, which puts the text below the line instead of above it.
  UINT vertical = (flags & 0x80) ? 0 : TA_BOTTOM;
  if ((flags & 0x100) && (flags & 0x200)) {
    StandardText(m, x2, y2, text, angle, TA_BASELINE, TRANSPARENT);
  } else if ((flags & 0x100) && (flags & 0x400)) {
    // A quarter turn further than the arrow, kept within one full turn: 3150 becomes 4050 and then
    // 450.
    int turned = angle + 900;
    if (turned > 3600) turned -= 3600;
    StandardText(m, x2, y2, text, turned, TA_BOTTOM | TA_CENTER, TRANSPARENT);
  } else if (flags & 0x100) {
    LOGFONT font = MakeStandardFont(m, 0);
    if (!PushFontIndirect(&font, TRUE)) return;
    SIZE extent = GetTextExtent(text);
    float x = x2;
    float y = y2;
    // Level text beside the tip is centred on it by hand. For a horizontal arrow the bottom edge
    // moves down half the text height, as device y grows downwards; for a vertical one the text
    // moves left by half its width.
    if (y1 == y2) {
      y = DeviceToWorldY(WorldToDeviceY(y2) + extent.cy / 2);
    } else if (x1 == x2) {
      x = DeviceToWorldX(WorldToDeviceX(x2) - extent.cx / 2);
    }
    PushTextAlign(TA_BOTTOM, TRUE);
    PushBkMode(TRANSPARENT, TRUE);
    TextOut(x, y, text);
    PopBkMode();
    PopTextAlign();
    PopFont();
  } else if (flags & 0x20) {
    StandardText(m, x1, y1, text, angle, TA_LEFT | vertical, TRANSPARENT);
  } else if (flags & 0x40) {
    StandardText(m, x2, y2, text, angle, TA_RIGHT | vertical, TRANSPARENT);
  } else {
    StandardText(m, (x1 + x2) / 2.0f, (y1 + y2) / 2.0f, text, angle, TA_CENTER | vertical, TRANSPARENT);
  }
}

void CVnDrawing::ScaleTick(const DeviceMetrics& m, const CVnLine& line, const CVnPoint& at, float value,
                           const char* format, bool withText) {
  DevicePoint a, b;
  Tick(m, line, at, m_nDimensionArrowSize, a, b);
  DeviceLine(a, b);
  std::string text;
  // The tick is already drawn; only the label is left out when it is not wanted or cannot be
  // formatted.
  if (!withText || !FormatDrawingValue(format, value, text)) return;
  // These describe the tick and not the scale: a vertical tick belongs to a horizontal scale,
  // whose label is centred under the tick's lower end.
  bool vertical = a.x == b.x;
  bool horizontal = !vertical && a.y == b.y;
  int angle = (vertical || horizontal) ? 0 : TextAngle(line.p1.x, line.p1.y, line.p2.x, line.p2.y);
  LOGFONT font = MakeStandardFont(m, angle);
  if (!PushFontIndirect(&font, TRUE)) return;
  SIZE extent = GetTextExtent(text);
  DevicePoint where;
  UINT align;
  if (vertical) {
    where = DevicePoint{a.x, std::max(a.y, b.y)};
    align = TA_CENTER;
  } else if (horizontal) {
    where = DevicePoint{std::min(a.x, b.x), a.y - extent.cy / 2};
    // Beside a horizontal tick the label ends at its left end, raised by half its height to sit
    // level with it.
    align = TA_RIGHT;
  } else {
    where = DevicePoint{b.x, a.y - extent.cy / 2};
    align = TA_LEFT;
  }
  CVnPoint p = ToWorld(where);
  PushTextAlign(align, TRUE);
  // An opaque background keeps the number readable where it covers other lines.
  PushBkMode(OPAQUE, TRUE);
  TextOut(p.x, p.y, text);
  PopBkMode();
  PopTextAlign();
  PopFont();
}

void CVnDrawing::ScaleLine(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                           int flags) {
  if (from > to) return;
  DeviceMetrics m;
  if (!GetDeviceMetrics(m)) return;
  CVnLine line(x1, y1, x2, y2);
  double range = static_cast<double>(to) - from;
  double length = line.Length();
  auto pointAt = [&](double v) {
    // Maps an offset from the start value to a distance along the line: with range 20 and length
    // 100, offset 5 lies at 25. A zero range would divide by zero, so it stays at the first point.
    return range > 0.0 ? line.PointAtDistance(static_cast<float>(v * length / range)) : line.p1;
  };
  auto ticks = [&](double step, bool withText) {
    if (!(step > 0.0) || !std::isfinite(step)) return;
    // The first multiple of step not below the start, as an offset: from 3 with step 10 gives 7,
    // and the label reads 10.
    double v = std::ceil(from / step) * step - from;
    // The count limit ends the loop when a range holds very many steps.
    for (int n = 0; v <= range && n < kMaxScaleTicks; ++n, v += step) {
      ScaleTick(m, line, pointAt(v), static_cast<float>(from + v), format, withText);
    }
  };
  if (flags & 1) ScaleTick(m, line, line.p1, from, format, (flags & 0x10) != 0);
  // The step is the largest power of ten within the range, but at least 1: a range of 250 gives
  // 100. For a zero range the logarithm is minus infinity, and the lower limit makes the step 1.
  if (flags & 4) ticks(std::pow(10.0, std::max(std::floor(std::log10(range)), 0.0)), (flags & 0x40) != 0);
  if (flags & 8) {
    int saved = m_nDimensionArrowSize;
    m_nDimensionArrowSize = saved / 2;
    // Minor steps are one power lower, again at least 1: a range of 250 gives 10. Below a range of
    // 100 both kinds may use the step 1, as for a range of 5.
    ticks(std::pow(10.0, std::max(std::floor(std::log10(range * 0.1)), 0.0)), (flags & 0x80) != 0);
    m_nDimensionArrowSize = saved;
  }
  if (flags & 2) ScaleTick(m, line, line.p2, to, format, (flags & 0x20) != 0);
}

void CVnDrawing::DrawZigzagSymbol(float x1, float y1, float x2, float y2) {
  CVnRect rect(x1, y1, x2, y2);
  // The corners may come in any order; the fractions below need them sorted.
  rect.Normalize();
  x1 = rect.p1.x, y1 = rect.p1.y, x2 = rect.p2.x, y2 = rect.p2.y;
  float w = x2 - x1;
  float h = y2 - y1;
  // The outline starts and ends at the same point, and its points are fractions of width and
  // height, so the symbol grows with the rectangle.
  MoveTo(x1, y2);
  LineTo(x2, y2);
  LineTo(x2, y2 - 0.55f * h);
  LineTo(x1 + 0.8f * w, y2 - 0.35f * h);
  LineTo(x1 + 0.8f * w, y2 - 0.2f * h);
  LineTo(x1 + 0.5f * w, y2 - 0.2f * h);
  LineTo(x2, y2 - 0.7f * h);
  LineTo(x2, y1);
  LineTo(x1, y2);
}

void CVnDrawing::FilledCircle(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                              int flags) {
  DeviceMetrics m;
  if (!GetDeviceMetrics(m)) return;
  if (diameter == -1) diameter = 20;
  // Each axis is converted on its own, so the circle stays round on paper even if pixels are not
  // square.
  int w = MulDiv(diameter, m.horzRes, m.horzSize * 10);
  int h = MulDiv(diameter, m.vertRes, m.vertSize * 10);
  int cx = WorldToDeviceX(x);
  int cy = WorldToDeviceY(y);
  // Right and bottom lie one past the circle, hence the -1 in the call below: cx = 100 and w = 21
  // give 90 to 111, drawn to 110.
  int left = cx - w / 2, top = cy - h / 2, right = cx + w / 2 + 1, bottom = cy + h / 2 + 1;
  // Without flag 4 or 8 the current pen or brush is used; only what was pushed is popped.
  BOOL pen = (flags & 4) ? PushPen(PS_SOLID, 1, color, TRUE) : FALSE;
  BOOL brush = (flags & 8) ? PushSolidBrush(color, TRUE) : FALSE;
  Ellipse(DeviceToWorldX(left), DeviceToWorldY(top), DeviceToWorldX(right - 1), DeviceToWorldY(bottom - 1));
  if (brush) PopBrush();
  if (pen) PopPen();
  if ((flags & 2) && PushPen(PS_DOT, 1, RGB(0, 0, 0), TRUE)) {
    DevicePoint corners[] = {
        {left - 2, top - 2}, {right + 1, top - 2}, {right + 1, bottom + 1}, {left - 2, bottom + 1}};
    CVnPoint first = ToWorld(corners[0]);
    MoveTo(first.x, first.y);
    // The remainder leads the last step back to the first corner and closes the dotted frame,
    // which keeps two pixels clear of the circle's box.
    for (int i = 1; i <= 4; ++i) {
      CVnPoint p = ToWorld(corners[i % 4]);
      LineTo(p.x, p.y);
    }
    PopPen();
  }
  if (flags & 1) {
    std::string text = std::to_string(number);
    CVnPoint at = ToWorld(DevicePoint{right, top});
    // Flag 0x10 brings its own font, colour and alignment; otherwise the number takes the settings
    // now in force.
    if (flags & 0x10) {
      LOGFONT font = MakeStandardFont(m, 0);
      if (!PushFontIndirect(&font, TRUE)) return;
      PushTextAlign(TA_BOTTOM, TRUE);
      PushTextColor(textColor, TRUE);
      PushBkMode(TRANSPARENT, TRUE);
      TextOut(at.x, at.y, text);
      PopBkMode();
      PopTextColor();
      PopTextAlign();
      PopFont();
    } else {
      TextOut(at.x, at.y, text);
    }
  }
}
