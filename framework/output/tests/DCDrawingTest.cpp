// The device drawings on a recording device context: the composite symbols
// against hand-computed device coordinates, the world windows of a page area
// and of a figure, the pen, font and brush stacks, and what a drawing leaves
// on the device context when it lets go of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CallRuns.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/output/FigureDCDrawing.h"
#include "platform/gui/RecordingDC.h"

namespace {

// 2000 x 1000 pixels over 200 x 100 mm at 254 pixels per inch: one pixel is
// a tenth of a millimetre both ways.
CDeviceCaps TenthMillimetrePixels() {
  CDeviceCaps c = CDeviceCaps::Screen(2000, 1000, 254);
  c.horzSize = 200;
  c.vertSize = 100;
  return c;
}

// A page area of 1000 x 500 pixels at the device's corner showing a world of
// 1000 x 500: device x = world x, device y = 499 - world y.
struct Surface {
  CRecordingDC dc{TenthMillimetrePixels()};
  CClientDCDrawing drawing;
  Surface() {
    drawing.AttachDC(&dc, FALSE);
    drawing.SetPageSize(1000, 500, FALSE);
    drawing.SetWorld(0.0f, 0.0f, 1000.0f, 500.0f);
    dc.ClearRecording();
  }
};

struct SymbolCase {
  const char* name;
  std::function<void(CVnDrawing&)> draw;
  Calls expected;  // one run of the recorded calls
};

// Every coordinate below is worked out by hand from the mapping above, with
// sizes on paper in tenths of a millimetre (one pixel each): ticks of a
// dimension line 2 mm, arrowheads 1 mm, marker circles 2 mm.
const SymbolCase kSymbols[] = {
    {"dimension line: line, end ticks across and slanted, value left at the first end",
     [](CVnDrawing& d) { d.DimensionLine(100, 100, 300, 100, 12.5f, "%.1f", 1 | 4); },
     {"MoveTo 100 399", "LineTo 300 399",
      // across the first end: 10 above and below the line
      "MoveTo 100 409", "LineTo 100 389",
      // slanted: 1 mm either side, split 0.6 along and 0.8 across
      "MoveTo 106 391", "LineTo 94 407", "MoveTo 300 409", "LineTo 300 389", "MoveTo 306 391",
      "LineTo 294 407",
      // the 8-point standard font: 8 / 72 inch at 254 per inch is 28 pixels
      "SelectObject font -28 0 0 0 0 0 0 \"Arial\"", "SetTextAlign 8", "SetBkMode 1",
      "TextOut 100 399 \"12.5\"", "SetBkMode 2", "SetTextAlign 0"}},
    {"dimension line with doubled ticks and its value under the middle",
     [](CVnDrawing& d) { d.DimensionLine(100, 100, 300, 100, 7.0f, nullptr, 1 | 0x10 | 0x80); },
     {"MoveTo 100 419", "LineTo 100 379", "MoveTo 112 383", "LineTo 88 415", "MoveTo 300 419",
      "LineTo 300 379", "MoveTo 312 383", "LineTo 288 415", "SelectObject font -28 0 0 0 0 0 0 \"Arial\"",
      "SetTextAlign 6", "SetBkMode 1", "TextOut 200 399 \"7\""}},
    {"vertical dimension line: value at the second end, turned a quarter",
     [](CVnDrawing& d) { d.DimensionLine(500, 100, 500, 300, 200.0f, "%.0f", 1 | 8); },
     {"MoveTo 500 399", "LineTo 500 199", "MoveTo 490 399", "LineTo 510 399", "MoveTo 508 393",
      "LineTo 492 405", "MoveTo 490 199", "LineTo 510 199", "MoveTo 508 193", "LineTo 492 205",
      "SelectObject font -28 0 900 0 0 0 0 \"Arial\"", "SetTextAlign 10", "SetBkMode 1",
      "TextOut 500 199 \"200\""}},
    {"arrow: shaft and open head of 1 mm",
     [](CVnDrawing& d) { d.Arrow(0, 100, 100, 100, 0); },
     {"MoveTo 0 399", "LineTo 100 399", "MoveTo 100 399", "LineTo 90 404", "MoveTo 100 399",
      "LineTo 90 394"}},
    {"arrow with a filled head and no shaft",
     [](CVnDrawing& d) { d.Arrow(0, 100, 100, 100, 1 | 0x800); },
     {"BeginPath", "MoveTo 90 404", "LineTo 100 399", "LineTo 90 394", "LineTo 90 404", "EndPath",
      "FillPath"}},
    {"moment arrow: two heads one behind the other, double size",
     [](CVnDrawing& d) { d.Arrow(0, 100, 100, 100, 0x800 | 0x1000 | 0x2000); },
     {"MoveTo 100 399", "LineTo 80 409", "MoveTo 100 399", "LineTo 80 389", "MoveTo 80 399", "LineTo 60 409",
      "MoveTo 80 399", "LineTo 60 389"}},
    {"arrow with its text standing at the middle",
     [](CVnDrawing& d) { d.ArrowWithText(0, 100, 200, 100, "F", 0x4000); },
     {"MoveTo 0 399", "LineTo 200 399", "SelectObject font -28 0 0 0 0 0 0 \"Arial\"", "SetTextAlign 14",
      "SetBkMode 1", "TextOut 100 399 \"F\""}},
    {"scale line: major ticks every 100 from 0 to 250, no line",
     [](CVnDrawing& d) { d.ScaleLine(0, 100, 250, 100, 0, 250, nullptr, 4); },
     {"MoveTo 0 409", "LineTo 0 389", "MoveTo 100 409", "LineTo 100 389", "MoveTo 200 409",
      "LineTo 200 389"}},
    {"marker circle of 2 mm filled red, its number at the top right",
     [](CVnDrawing& d) { d.FilledCircle(500, 250, RGB(255, 0, 0), RGB(0, 0, 255), -1, 7, 1 | 8 | 0x10); },
     {"SelectObject brush 0 #FF0000 0", "Ellipse 490 239 511 260", "SelectObject brush 0 #FFFFFF 0",
      "SelectObject font -28 0 0 0 0 0 0 \"Arial\"", "SetTextAlign 8", "SetTextColor #0000FF", "SetBkMode 1",
      "TextOut 511 239 \"7\""}},
    {"coloured line 0.5 mm wide, the pen before it kept",
     [](CVnDrawing& d) { d.ColoredLine(0, 0, 0, 100, RGB(0, 255, 0), 5); },
     {"SelectObject pen 0 5 #00FF00", "MoveTo 0 499", "LineTo 0 399", "SelectObject pen 0 0 #000000"}},
    {"zigzag symbol in its normalised rectangle",
     [](CVnDrawing& d) { d.DrawZigzagSymbol(10, 100, 0, 0); },
     {"MoveTo 0 399", "LineTo 10 399", "LineTo 10 454", "LineTo 8 434", "LineTo 8 419", "LineTo 5 419",
      "LineTo 10 469", "LineTo 10 499", "LineTo 0 399"}},
    {"ellipse of fixed paper size around a point",
     [](CVnDrawing& d) { d.EllipseAtPoint(500, 250, 40, 20); },
     {"Ellipse 480 239 521 260"}},
    {"rounded rectangle: corners converted as sizes",
     [](CVnDrawing& d) { d.RoundRect(100, 200, 300, 100, 20, 10); },
     {"RoundRect 100 299 301 400 20 10"}},
    {"fillet corner: quarter square, the quarter disc cut out in the window colour",
     [](CVnDrawing& d) { d.QuarterArc(500, 250, 50, 0, FALSE); },
     {"Rectangle 500 199 551 250", "SelectObject pen 0 0 #FFFFFF", "SelectObject brush 0 #FFFFFF 0",
      "Pie 450 199 551 300 550 249 500 199", "SelectObject brush 0 #FFFFFF 0",
      "SelectObject pen 0 0 #000000"}},
};

TEST(DeviceDrawing, CompositeSymbolsAtHandComputedCoordinates) {
  for (const SymbolCase& c : kSymbols) {
    SCOPED_TRACE(c.name);
    Surface s;
    c.draw(s.drawing);
    EXPECT_TRUE(HasRun(s.dc.GetRecording(), c.expected)) << Joined(s.dc.GetRecording());
    EXPECT_EQ(s.drawing.GetArrowSize(), 10);
    EXPECT_EQ(s.drawing.GetDimensionArrowSize(), 20);
  }
}

TEST(DeviceDrawing, ShapesEnterTheirDeviceRectangleInTheOutputBounds) {
  Surface s;
  RECT none;
  s.drawing.GetOutputBounds(none);
  EXPECT_EQ(none.left, 0);
  EXPECT_EQ(none.right, 0);
  s.drawing.Rectangle(100, 200, 300, 100);
  const RECT& last = s.drawing.GetLastOutputRect();
  EXPECT_EQ(last.left, 100);
  EXPECT_EQ(last.top, 299);
  EXPECT_EQ(last.right, 301);
  EXPECT_EQ(last.bottom, 400);
  s.drawing.MoveTo(900, 450);
  CVnPoint poly[] = {{10, 10}, {20, 490}, {15, 5}};
  s.drawing.Polygon(poly, 3);
  const RECT& box = s.drawing.GetLastOutputRect();
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 9);
  EXPECT_EQ(box.right, 21);
  EXPECT_EQ(box.bottom, 495);
  RECT all;
  s.drawing.GetOutputBounds(all);
  EXPECT_EQ(all.left, 10);
  EXPECT_EQ(all.top, 9);
  EXPECT_EQ(all.right, 901);
  EXPECT_EQ(all.bottom, 495);
  s.drawing.TextOut(1500, 10, "x");
  RECT after;
  s.drawing.GetOutputBounds(after);
  EXPECT_EQ(after.right, 901) << "text enters no bounds";
}

TEST(DeviceDrawing, PushedObjectsComeBackAndTheDeviceContextIsLeftAsFound) {
  CRecordingDC dc(TenthMillimetrePixels());
  {
    CClientDCDrawing d;
    d.AttachDC(&dc, FALSE);
    d.SetPageSize(1000, 500, FALSE);
    d.SetWorld(0, 0, 1000, 500);
    dc.ClearRecording();
    ASSERT_TRUE(d.PushPen(PS_DASH, 3, RGB(255, 0, 0), TRUE));
    ASSERT_TRUE(d.PushPen(PS_SOLID, 5, RGB(0, 255, 0), TRUE));
    d.PopPen();
    d.PopPen();
    EXPECT_EQ(dc.GetRecording(), (Calls{"SelectObject pen 1 3 #FF0000", "SelectObject pen 0 5 #00FF00",
                                        "SelectObject pen 1 3 #FF0000", "SelectObject pen 0 0 #000000"}));
    // Replaced without saving, then left selected: detaching selects what
    // the device context had.
    dc.ClearRecording();
    d.PushSolidBrush(RGB(1, 2, 3), FALSE);
    d.PushSolidBrush(RGB(4, 5, 6), FALSE);
    d.PushTextAlign(TA_RIGHT, TRUE);
    d.PopTextAlign();
    d.PopTextAlign();  // nothing saved: nothing done
    d.PushMapMode(MM_LOMETRIC, TRUE);
    d.PopMapMode();
    EXPECT_EQ(dc.GetRecording(), (Calls{"SelectObject brush 0 #010203 0", "SelectObject brush 0 #040506 0",
                                        "SetTextAlign 2", "SetTextAlign 0", "SetMapMode 2", "SetMapMode 1"}));
    dc.ClearRecording();
  }
  // The drawing's brush goes, then its standard font.
  EXPECT_EQ(dc.GetRecording(),
            (Calls{"SelectObject brush 0 #FFFFFF 0", "SelectObject font 16 0 0 700 0 0 0 \"System\""}));
}

TEST(DeviceDrawing, ACopyDrawsOnTheSameDeviceContextWithItsOwnObjects) {
  Surface s;
  s.drawing.PushTextColor(RGB(9, 9, 9), TRUE);
  s.drawing.SetArrowSize(35);
  s.drawing.PushPen(PS_SOLID, 2, RGB(1, 1, 1), TRUE);
  {
    CClientDCDrawing copy(s.drawing);
    EXPECT_EQ(copy.GetDC(), &s.dc);
    EXPECT_EQ(copy.GetArrowSize(), 35);
    EXPECT_EQ(copy.WorldToDeviceY(100), 399);
    s.dc.ClearRecording();
    copy.PopPen();  // the copy saved no pens
    copy.PopTextColor();
    EXPECT_EQ(s.dc.GetRecording(), Calls{"SetTextColor #000000"});
    s.dc.ClearRecording();
  }
  EXPECT_TRUE(s.dc.GetRecording().empty()) << "the copy leaves the original's pen selected";
  s.dc.ClearRecording();
  s.drawing.PopPen();
  EXPECT_EQ(s.dc.GetRecording(), Calls{"SelectObject pen 0 0 #000000"});
}

struct WindowCase {
  const char* name;
  int pageW, pageH, marginX, marginY;
  float worldW, worldH;
  bool fitByMargins;
  int drawableW, drawableH, expectMarginX, expectMarginY, pageWAfter, pageHAfter;
};

TEST(DeviceDrawing, WorldWindowsOnPageAreas) {
  const WindowCase cases[] = {
      // The world is square on a page twice as wide: the margins take the
      // rest across.
      {"fit by margins", 1000, 500, 0, 0, 200, 200, true, 500, 500, 250, 0, 1000, 500},
      // The same by shrinking the page.
      {"fit by page size", 1000, 500, 0, 0, 200, 200, false, 500, 500, 0, 0, 500, 500},
      // A world twice as wide as high on a square page: 100 high.
      {"wide world", 200, 200, 0, 0, 400, 200, true, 200, 100, 0, 50, 200, 200},
      // Margins wider than the page leave at least 10 pixels.
      {"no room", 30, 30, 20, 20, 10, 10, true, 10, 10, 20, 20, 30, 30},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s;
    s.drawing.SetPageSize(c.pageW, c.pageH, FALSE);
    s.drawing.SetMargins(c.marginX, c.marginY, FALSE);
    s.drawing.SetWorld(0, 0, c.worldW, c.worldH);
    if (c.fitByMargins) {
      s.drawing.FitAspectByMargins();
    } else {
      s.drawing.FitAspectByPageSize();
    }
    EXPECT_EQ(s.drawing.GetDrawableWidth(), c.drawableW);
    EXPECT_EQ(s.drawing.GetDrawableHeight(), c.drawableH);
    EXPECT_EQ(s.drawing.GetMarginX(), c.expectMarginX);
    EXPECT_EQ(s.drawing.GetMarginY(), c.expectMarginY);
    EXPECT_EQ(s.drawing.GetPageWidth(), c.pageWAfter);
    EXPECT_EQ(s.drawing.GetPageHeight(), c.pageHAfter);
  }
  // Margins in tenths of a millimetre, a world width of 0 taken as 1, the
  // origin shifting the world: world (-5, -2) lands on the drawable area's
  // bottom-left pixel.
  Surface s;
  s.drawing.SetPageOrigin(100, 50, FALSE);
  s.drawing.SetPageSize(400, 300, FALSE);
  // A world of 0 x 0 counts as 1 x 1: square, so the 5 mm margins widen to
  // centre a drawable square of 200 in the 400 x 300 page.
  s.drawing.SetWorldWindow(0, 0, 50, 50, 5.0f, 2.0f, 0.0f, 0.0f, 0);
  EXPECT_EQ(s.drawing.GetWorldSize(), CVnSize(1.0f, 1.0f));
  EXPECT_EQ(s.drawing.GetMarginX(), 100);
  EXPECT_EQ(s.drawing.GetMarginY(), 50);
  EXPECT_EQ(s.drawing.GetDrawableWidth(), 200);
  EXPECT_EQ(s.drawing.WorldToDeviceX(-5.0f), 200);
  EXPECT_EQ(s.drawing.WorldToDeviceY(-2.0f), 299);
  EXPECT_EQ(s.drawing.WorldToDeviceX(-4.5f), 300);
  EXPECT_FLOAT_EQ(s.drawing.DeviceToWorldX(200), -5.0f);
  EXPECT_FLOAT_EQ(s.drawing.DeviceToWorldY(299), -2.0f);
  CVnPoint origin;
  EXPECT_TRUE(s.drawing.GetOrigin(origin));
  EXPECT_EQ(origin, CVnPoint(5.0f, 2.0f));
}

TEST(DeviceDrawing, FigureWorldThroughTheViewToTheDevice) {
  CRecordingDC dc(TenthMillimetrePixels());
  CFigureDCDrawing d;
  d.AttachDC(&dc, FALSE);
  CVnFigureMapping m;
  // A figure world 0..10000 by 0..5000 shown in a view-world box of 100 x 50
  // whose lower-left corner is at (20, 10); the visible rectangle starts at
  // view-world (0, 80), half a view-world unit per pixel.
  m.worldWidth = 10000;
  m.worldHeight = 5000;
  m.sizeX = 100;
  m.sizeY = 50;
  m.positionX = 20;
  m.positionY = 10;
  m.layoutLeft = 0;
  m.layoutTop = 80;
  m.scaleX = m.scaleY = 0.5f;
  d.SetFigureMapping(m);
  // x 5000 -> view 70 -> pixel 140; y 2500 -> view 35 -> (80 - 35) / 0.5 = 90.
  EXPECT_EQ(d.WorldToDeviceX(5000), 140);
  EXPECT_EQ(d.WorldToDeviceY(2500), 90);
  EXPECT_FLOAT_EQ(d.DeviceToWorldX(140), 5000.0f);
  EXPECT_FLOAT_EQ(d.DeviceToWorldY(90), 2500.0f);
  dc.ClearRecording();
  d.MoveTo(0, 0);
  d.LineTo(10000, 5000);
  EXPECT_EQ(dc.GetRecording(), (Calls{"MoveTo 40 140", "LineTo 240 40"}));
}

TEST(DeviceDrawing, WithoutADeviceContextNothingHappens) {
  CClientDCDrawing d;
  d.SetPageSize(100, 100, FALSE);
  d.SetWorld(0, 0, 100, 100);
  EXPECT_FALSE(d.PushPen(PS_SOLID, 1, 0, TRUE));
  d.PopPen();
  d.MoveTo(1, 1);
  d.DimensionLine(0, 0, 10, 0, 1, nullptr, 1);
  d.Arrow(0, 0, 10, 0, 0);
  EXPECT_EQ(d.GetDC(), nullptr);
}

}  // namespace

namespace {

TEST(DeviceDrawing, ValueFormatsOtherThanOneFloatingConversionWriteNoText) {
  const char* formats[] = {"%s", "%d mm", "%n", "%.1f %.1f", "%*f", "%.99f"};
  for (const char* format : formats) {
    SCOPED_TRACE(format);
    Surface s;
    s.drawing.DimensionLine(100, 100, 300, 100, 12.5f, format, 1);
    s.drawing.ScaleLine(0, 100, 250, 100, 0, 250, format, 1 | 2 | 0x10 | 0x20);
    const Calls& calls = s.dc.GetRecording();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("TextOut", 0) == 0; }));
    EXPECT_TRUE(HasRun(calls, {"MoveTo 100 399", "LineTo 300 399"})) << "the line itself is drawn";
  }
  Surface s;
  s.drawing.ScaleLine(0, 100, 250, 100, 0, 250, "%.1f m", 2 | 0x20);
  EXPECT_TRUE(HasRun(s.dc.GetRecording(), {"TextOut 250 409 \"250.0 m\""})) << Joined(s.dc.GetRecording());
}

}  // namespace
