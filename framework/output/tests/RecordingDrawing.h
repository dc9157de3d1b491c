/*
 * Stands in for a real drawing surface by turning drawing and state calls into text lines that a
 * test can compare. The overrides pass their name and numbers to Add, which formats them with Num
 * and appends to calls; Calls then picks lines out by prefix. Coordinate conversion, the origin,
 * device metrics and text measuring answer with fixed or preset values and leave no line. Pushes
 * and pops are only written down: no stack is kept, so a test that cares about their balance has
 * to check the lines.
 */
#pragma once
// A drawing surface for tests: a device of 0.1 mm pixels (254 mm over 2540
// pixels on both axes, 254 pixels per inch), world x = device x and world y
// = 1000 - device y, text of 10 by 20 pixels per character. Every call is
// recorded as one line of text.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/output/VnDrawing.h"

class CRecordingDrawing : public CVnDrawing {
 public:
  std::vector<std::string> calls;
  // Becomes the return value of GetDeviceMetrics; set it to false to act as a surface without a
  // device.
  bool hasDevice = true;
  // Handed out unchanged by GetOrigin; the coordinate conversions below do not add it.
  CVnPoint origin;

  // Ten significant digits without trailing zeros: 100.0 gives "100", while 0.1f gives
  // "0.1000000015" because the float is widened first. A 32-bit colour has at most ten digits and
  // so is written exactly.
  static std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
  }
  // Builds one line, for instance TextOut(10,20,"Ab"). Empty text is left out, except for TextOut,
  // where it shows as "" so that drawing an empty string stays visible. Quotes inside the text are
  // not escaped.
  void Add(const std::string& name, std::initializer_list<double> values, const std::string& text = {}) {
    std::string call = name + "(";
    bool first = true;
    for (double v : values) {
      if (!first) call += ",";
      call += Num(v);
      first = false;
    }
    if (!text.empty() || name == "TextOut") call += std::string(first ? "" : ",") + "\"" + text + "\"";
    calls.push_back(call + ")");
  }
  // The recorded calls whose name starts with the prefix.
  std::vector<std::string> Calls(const std::string& prefix) const {
    // A prefix can match several names: "Arc" also finds ArcTo and "Ellipse" also finds
    // EllipseAtPoint. Include the bracket, as in "Arc(", to get one name only.
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  // Rounds to the nearest pixel with halves away from zero, so 2.5 gives 3. A round trip from
  // device to world and back returns the same pixel for ordinary device values, but a fraction in
  // a world value is lost.
  int WorldToDeviceX(float x) override { return static_cast<int>(std::lround(x)); }
  // The axis is turned over: world 200 is device 800, and a larger world y lies higher up on the
  // device.
  int WorldToDeviceY(float y) override { return static_cast<int>(std::lround(1000.0f - y)); }
  float DeviceToWorldX(int x) override { return static_cast<float>(x); }
  float DeviceToWorldY(int y) override { return 1000.0f - static_cast<float>(y); }
  BOOL GetOrigin(CVnPoint& o) override {
    o = origin;
    return TRUE;
  }
  void SetWorldWindow(int w, int h, int mx, int my, float ox, float oy, float ww, float wh,
                      int flags) override {
    // The integers are cast because int to double counts as narrowing inside a braced list; the
    // floats widen by themselves.
    Add("SetWorldWindow", {double(w), double(h), double(mx), double(my), ox, oy, ww, wh, double(flags)});
  }
  // In the push calls the last number is the push flag, written as 1 for TRUE and 0 for FALSE.
  void PushMapMode(int mode, BOOL push) override { Add("PushMapMode", {double(mode), double(push)}); }
  void PopMapMode() override { Add("PopMapMode", {}); }
  void PushViewportOrg(int x, int y, BOOL push) override {
    Add("PushViewportOrg", {double(x), double(y), double(push)});
  }
  void PopViewportOrg() override { Add("PopViewportOrg", {}); }
  void PushTextAlign(UINT align, BOOL push) override { Add("PushTextAlign", {double(align), double(push)}); }
  void PopTextAlign() override { Add("PopTextAlign", {}); }
  void PushTextColor(COLORREF c, BOOL push) override { Add("PushTextColor", {double(c), double(push)}); }
  void PopTextColor() override { Add("PopTextColor", {}); }
  void PushBkColor(COLORREF c, BOOL push) override { Add("PushBkColor", {double(c), double(push)}); }
  void PopBkColor() override { Add("PopBkColor", {}); }
  void PushBkMode(int mode, BOOL push) override { Add("PushBkMode", {double(mode), double(push)}); }
  void PopBkMode() override { Add("PopBkMode", {}); }
  void PushPolyFillMode(int mode, BOOL push) override {
    Add("PushPolyFillMode", {double(mode), double(push)});
  }
  void PopPolyFillMode() override { Add("PopPolyFillMode", {}); }
  // Only the x part of the pen width is recorded. The pen is read straight away, so it must not be
  // null.
  BOOL PushPenIndirect(const LOGPEN* pen, BOOL push) override {
    Add("PushPenIndirect",
        {double(pen->lopnStyle), double(pen->lopnWidth.x), double(pen->lopnColor), double(push)});
    return TRUE;
  }
  void PopPen() override { Add("PopPen", {}); }
  // The line holds height, escapement, the push flag and the face name. Other attributes, such as
  // the weight, have to be read from lastFont.
  BOOL PushFontIndirect(const LOGFONT* font, BOOL push) override {
    Add("PushFontIndirect", {double(font->lfHeight), double(font->lfEscapement), double(push)},
        std::string(font->FaceName()));
    lastFont = *font;
    return TRUE;
  }
  void PopFont() override { Add("PopFont", {}); }
  BOOL PushSolidBrush(COLORREF c, BOOL push) override {
    Add("PushSolidBrush", {double(c), double(push)});
    return TRUE;
  }
  BOOL PushHatchBrush(int style, COLORREF c, BOOL push) override {
    Add("PushHatchBrush", {double(style), double(c), double(push)});
    return TRUE;
  }
  void PopBrush() override { Add("PopBrush", {}); }
  void TextOut(float x, float y, std::string_view text) override {
    Add("TextOut", {x, y}, std::string(text));
  }
  // The text comes first in the call but last in the recorded line, after the rectangle and the
  // format.
  void DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) override {
    Add("DrawText", {x1, y1, x2, y2, double(format)}, std::string(text));
  }
  void MoveTo(float x, float y) override { Add("MoveTo", {x, y}); }
  void LineTo(float x, float y) override { Add("LineTo", {x, y}); }
  void Rectangle(float x1, float y1, float x2, float y2) override { Add("Rectangle", {x1, y1, x2, y2}); }
  void RoundRect(float x1, float y1, float x2, float y2, float w, float h) override {
    Add("RoundRect", {x1, y1, x2, y2, w, h});
  }
  void Ellipse(float x1, float y1, float x2, float y2) override { Add("Ellipse", {x1, y1, x2, y2}); }
  void EllipseAtPoint(float x, float y, int w, int h) override {
    Add("EllipseAtPoint", {x, y, double(w), double(h)});
  }
  void Arc(float a, float b, float c, float d, float e, float f, float g, float h) override {
    Add("Arc", {a, b, c, d, e, f, g, h});
  }
  void Chord(float a, float b, float c, float d, float e, float f, float g, float h) override {
    Add("Chord", {a, b, c, d, e, f, g, h});
  }
  void Pie(float a, float b, float c, float d, float e, float f, float g, float h) override {
    Add("Pie", {a, b, c, d, e, f, g, h});
  }
  // The three polygon calls record only their count. The points are never read, so a test cannot
  // see from the line where they lie.
  void Polyline(const CVnPoint*, int count) override { Add("Polyline", {double(count)}); }
  void Polygon(const CVnPoint*, int count) override { Add("Polygon", {double(count)}); }
  void PolyPolygon(const CVnPoint*, const int*, int n) override { Add("PolyPolygon", {double(n)}); }
  void BeginPath() override { Add("BeginPath", {}); }
  void EndPath() override { Add("EndPath", {}); }
  void FlattenPath() override { Add("FlattenPath", {}); }
  void FillPath() override { Add("FillPath", {}); }
  void StrokePath() override { Add("StrokePath", {}); }
  void StrokeAndFillPath() override { Add("StrokeAndFillPath", {}); }
  void ArcTo(float a, float b, float c, float d, float e, float f, float g, float h) override {
    Add("ArcTo", {a, b, c, d, e, f, g, h});
  }

  // A full copy of the font most recently passed to PushFontIndirect; PopFont does not put the
  // earlier one back.
  LOGFONT lastFont;

 protected:
  // The metrics are filled in even when hasDevice is false; only the result differs. Ten pixels
  // per millimetre times 25.4 gives the 254 pixels per inch.
  bool GetDeviceMetrics(DeviceMetrics& m) override {
    m.horzSize = 254;
    m.horzRes = 2540;
    m.vertSize = 254;
    m.vertRes = 2540;
    m.logPixelsY = 254;
    return hasDevice;
  }
  // Width follows the number of bytes: "abcd" measures 40 by 20, and empty text is 0 wide but
  // still 20 high.
  SIZE GetTextExtent(std::string_view text) override { return SIZE{static_cast<LONG>(text.size() * 10), 20}; }
};
