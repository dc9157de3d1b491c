#pragma once
// The one drawing surface of the system. Figures, sketches, graphic views and
// printed pages draw through it: device drawings turn each call into output on
// a screen, printer or preview device context, print streams record each call
// as one record that the print player replays later.
//
// Positions are world coordinates (floats, y upwards) that the surface maps
// onto its area. Sizes that must look the same at every scale (arrowheads,
// ticks, marker circles) are tenths of a millimetre on paper. Every Push
// operation applies its setting at once; with push set it also saves the
// replaced setting on the stack of its kind so that the matching Pop restores
// it, without push it replaces the setting and saves nothing. Each kind has its
// own stack, and a drawing routine pops exactly what it pushed.
//
// This base holds the state all surfaces share and builds the composite shapes
// (dimension lines, arrows, scale lines, marker circles, coloured lines,
// zigzag symbols, quarter arcs) from the other operations; a surface that
// knows its device (GetDeviceMetrics, GetTextExtent) gets them with sizes fixed
// on paper. Texts are UTF-8.

#include <string>
#include <string_view>

#include "framework/output/VnLine.h"
#include "framework/output/VnPoint.h"
#include "framework/output/VnRect.h"
#include "platform/base/GdiConstants.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/Object.h"

class CDC;

class CVnDrawing : public CObject {
  DECLARE_DYNAMIC(CVnDrawing)

 public:
  static constexpr int kDefaultArrowSize = 10;
  static constexpr int kDefaultDimensionArrowSize = 20;

  ~CVnDrawing() override = default;

  // World <-> device conversions; the base has no device and answers 0.
  virtual int WorldToDeviceX(float x);
  virtual int WorldToDeviceY(float y);
  virtual float DeviceToWorldX(int x);
  virtual float DeviceToWorldY(int y);
  // The device context drawn on; null in the base and on print streams.
  virtual CDC* GetDC();
  virtual void AttachDC(CDC* dc, BOOL owned);
  virtual BOOL IsDeviceDrawing();
  // Declares the world window of a figure area: area size and margins in
  // tenths of a millimetre, world origin and size, flags of the print stream's
  // figure areas. The base does nothing.
  virtual void SetWorldWindow(int areaWidth, int areaHeight, int marginX, int marginY, float originX,
                              float originY, float worldWidth, float worldHeight, int flags);
  virtual void EndFigureArea();

  virtual void PushMapMode(int mode, BOOL push) = 0;
  virtual void PopMapMode() = 0;
  virtual void PushViewportOrg(int x, int y, BOOL push) = 0;
  // The world origin of the current world window; the base gives (0, 0) and
  // answers 0.
  virtual BOOL GetOrigin(CVnPoint& origin);
  virtual void PopViewportOrg() = 0;
  virtual void PushTextAlign(UINT align, BOOL push) = 0;
  virtual void PopTextAlign() = 0;
  virtual void PushTextColor(COLORREF color, BOOL push) = 0;
  virtual void PopTextColor() = 0;
  virtual void PushBkColor(COLORREF color, BOOL push) = 0;
  virtual void PopBkColor() = 0;
  virtual void PushBkMode(int mode, BOOL push) = 0;
  virtual void PopBkMode() = 0;
  virtual void PushPolyFillMode(int mode, BOOL push) = 0;
  virtual void PopPolyFillMode() = 0;
  // Sizes in tenths of a millimetre; -1 restores the default.
  virtual void SetDimensionArrowSize(int size);
  virtual void SetArrowSize(int size);
  // The pen, font and brush operations answer FALSE when the object could
  // not be made; nothing is then changed or saved.
  virtual BOOL PushPenIndirect(const LOGPEN* pen, BOOL push) = 0;
  // Builds the LOGPEN {style, {width, 0}, colour} and calls PushPenIndirect.
  virtual BOOL PushPen(int style, int width, COLORREF color, BOOL push);
  virtual void PopPen() = 0;
  virtual BOOL PushFontIndirect(const LOGFONT* font, BOOL push) = 0;
  // Builds the LOGFONT (face name null = "Arial", cut to 31 bytes) and calls
  // PushFontIndirect.
  virtual BOOL PushFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                        BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                        BYTE quality, BYTE pitchAndFamily, const char* faceName, BOOL push);
  virtual void PopFont() = 0;
  virtual BOOL PushSolidBrush(COLORREF color, BOOL push) = 0;
  virtual BOOL PushHatchBrush(int hatchStyle, COLORREF color, BOOL push) = 0;
  virtual void PopBrush() = 0;

  // Text at a world point with the current font and alignment.
  virtual void TextOut(float x, float y, std::string_view text) = 0;
  // Text formatted (DT_*) inside a world rectangle.
  virtual void DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) = 0;
  virtual void MoveTo(float x, float y) = 0;
  virtual void LineTo(float x, float y) = 0;
  virtual void Rectangle(float x1, float y1, float x2, float y2) = 0;
  virtual void RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight) = 0;
  virtual void Ellipse(float x1, float y1, float x2, float y2) = 0;
  // An ellipse of fixed paper size (tenths of a millimetre) centred on a
  // world point.
  virtual void EllipseAtPoint(float x, float y, int width, int height) = 0;
  // Arcs, chords and pies from a bounding rectangle and two radial points.
  virtual void Arc(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                   float endY) = 0;
  virtual void Chord(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                     float endY) = 0;
  virtual void Pie(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                   float endY) = 0;
  virtual void Polyline(const CVnPoint* points, int count) = 0;
  virtual void Polygon(const CVnPoint* points, int count) = 0;
  // Polygons one after the other in points; counts holds the number of
  // points of each.
  virtual void PolyPolygon(const CVnPoint* points, const int* counts, int polygonCount) = 0;
  // ColoredLine with the two ends of the line.
  virtual void DrawLineObject(const CVnLine& line, COLORREF color, int width);
  // A line in its own colour and paper width (-1: the thinnest pen); the
  // current pen is left as it was.
  virtual void ColoredLine(float x1, float y1, float x2, float y2, COLORREF color, int width);
  // A dimension line with end ticks; flag 1 writes the value with the format
  // (null or empty: "%.0f"), at the first end with flag 4, at the second with
  // 8, else at the middle; below the line with 0x10; 0x80 doubles the ticks.
  virtual void DimensionLine(float x1, float y1, float x2, float y2, float value, const char* format,
                             int flags);
  // An arrow from the first point to the second. Flags: 0x800 no shaft,
  // 0x4000 no head, 0x2000 a second head behind the first, 0x1000 double
  // size, 0x8000 a dot instead of the head, 1 a filled head (2: also
  // outlined).
  virtual void Arrow(float x1, float y1, float x2, float y2, int flags);
  // Arrow, then the text placed at it by the flags 0x20, 0x40, 0x80, 0x100,
  // 0x200, 0x400.
  virtual void ArrowWithText(float x1, float y1, float x2, float y2, const char* text, int flags);
  // Ticks along the line for the values from..to: 1 the first, 2 the last,
  // 4 major ticks, 8 minor ticks; 0x10, 0x20, 0x40, 0x80 write their values.
  virtual void ScaleLine(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                         int flags);
  // The fixed zigzag outline inside a rectangle.
  virtual void DrawZigzagSymbol(float x1, float y1, float x2, float y2);
  // A marker circle of a paper diameter (-1: 20) with an optional number.
  virtual void FilledCircle(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                            int flags);
  virtual void BeginPath() = 0;
  virtual void EndPath() = 0;
  virtual void FlattenPath() = 0;
  virtual void FillPath() = 0;
  virtual void StrokePath() = 0;
  virtual void StrokeAndFillPath() = 0;
  // Stores the direction (AD_*); surfaces also apply it to their device.
  virtual void SetArcDirection(int direction);
  virtual void ArcTo(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
                     float endY) = 0;
  // A quarter circle of the quadrant (0 upper right, 1 upper left, 2 lower
  // left, 3 lower right); with pieOnly the pie alone, otherwise the quarter
  // square with the quarter disc cut out in the window colour (a fillet).
  virtual void QuarterArc(float cx, float cy, float radius, int quadrant, BOOL pieOnly);
  // QuarterArc turned by the orientation.
  virtual void QuarterArcOriented(float cx, float cy, float radius, int quadrant, BOOL pieOnly);

  // Output bounds, in device units; kept by device drawings only.
  void SetOutputRect(int left, int top, int right, int bottom);
  void AddOutputRect(const RECT& rect);
  void AddOutputPoint(int x, int y);
  void ResetOutputBounds();
  // All zero while the bounds are empty.
  void GetOutputBounds(RECT& rect) const;
  const RECT& GetLastOutputRect() const { return m_rcLastOutput; }
  bool AreOutputBoundsEmpty() const { return m_bBoundsEmpty; }

  RECT WorldRectToDevice(const CVnRect& rect);
  CVnRect DeviceRectToWorld(const RECT& rect);

  // Turns a world point or rectangle by the orientation; FALSE (and nothing
  // changed) for an orientation outside 0..3.
  BOOL RotatePoint(float& x, float& y) const;
  void RotateRect(float& x1, float& y1, float& x2, float& y2) const;
  void SetWorldWindowOriented(int areaWidth, int areaHeight, int marginX, int marginY, float originX,
                              float originY, float worldWidth, float worldHeight, int flags);
  void DrawRectangleOriented(float x1, float y1, float x2, float y2);
  void DimensionLineOriented(float x1, float y1, float x2, float y2, float value, const char* format,
                             int flags);
  // TextOut with the world origin of the current window subtracted.
  void TextOutFromOrigin(float x, float y, std::string_view text);
  // The bounding square and the start and end points of a quarter arc
  // (swapped when the arc direction is clockwise).
  void GetQuarterArcPoints(float cx, float cy, float radius, int quadrant, CVnRect& square, CVnPoint& start,
                           CVnPoint& end) const;

  int GetArrowSize() const { return m_nArrowSize; }
  int GetDimensionArrowSize() const { return m_nDimensionArrowSize; }
  int GetArcDirection() const { return m_nArcDirection; }

  // Quarter turns applied by the oriented operations: 0 none, 1 = 90, 2 =
  // 180, 3 = 270 degrees counter-clockwise; -1 none. Set by the owner only.
  int m_nOrientation = -1;

 protected:
  // What the composite shapes need of a device: its size in millimetres and
  // pixels on both axes and its vertical pixels per inch.
  struct DeviceMetrics {
    int horzSize = 0;  // mm
    int horzRes = 0;   // pixels
    int vertSize = 0;  // mm
    int vertRes = 0;   // pixels
    int logPixelsY = 0;
  };

  CVnDrawing() = default;

  // FALSE when the surface has no device; the composite shapes then draw
  // nothing.
  virtual bool GetDeviceMetrics(DeviceMetrics& metrics);
  // Size in device units of a text in the current font; the base answers 0.
  virtual SIZE GetTextExtent(std::string_view text);

  // The standard 8-point Arial of the composite shapes' texts at an angle in
  // tenths of a degree.
  LOGFONT MakeStandardFont(const DeviceMetrics& metrics, int escapement) const;

  int m_nArrowSize = kDefaultArrowSize;
  int m_nDimensionArrowSize = kDefaultDimensionArrowSize;
  bool m_bBoundsEmpty = true;
  RECT m_rcLastOutput;
  RECT m_rcBounds{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1};
  int m_nArcDirection = AD_COUNTERCLOCKWISE;

 private:
  struct DevicePoint {
    int x = 0;
    int y = 0;
  };
  enum class SegmentAt { end, centre, start };

  // The composite shapes' geometry (DrawingShapes in VnDrawing.cpp).
  int TextAngle(float x1, float y1, float x2, float y2) const;
  void PaperSegment(const DeviceMetrics& m, float x1, float y1, float x2, float y2, int length, SegmentAt at,
                    DevicePoint& from, DevicePoint& to);
  CVnPoint ToWorld(const DevicePoint& p);
  void DeviceLine(const DevicePoint& from, const DevicePoint& to);
  void Tick(const DeviceMetrics& m, const CVnLine& line, const CVnPoint& at, int length, DevicePoint& from,
            DevicePoint& to);
  void ArrowHead(const DeviceMetrics& m, const CVnPoint& tail, const CVnPoint& tip, int flags,
                 CVnPoint& base);
  void StandardText(const DeviceMetrics& m, float x, float y, std::string_view text, int angle, UINT align,
                    int bkMode);
  void ScaleTick(const DeviceMetrics& m, const CVnLine& line, const CVnPoint& at, float value,
                 const char* format, bool withText);
};
