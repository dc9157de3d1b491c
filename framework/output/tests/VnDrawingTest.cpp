/*
 * Runs the geometry helpers and the composite drawing operations and compares what comes out with
 * numbers worked out by hand. CRecordingDrawing turns the primitive calls it receives into text in
 * its calls list, so an arrow or a scale line is judged by the moves, lines, pushes and pops it is
 * broken into. A test compares the whole list where the exact order matters, looks for an unbroken
 * run with HasRun, or filters the list by call name with Calls. Pushes and pops are recorded too,
 * so a state change left behind shows up as a difference in the tests that compare the whole list.
 */
#include <gtest/gtest.h>

#include "CallRuns.h"
#include "RecordingDrawing.h"
#include "framework/output/VnLine.h"
#include "framework/output/VnRect.h"


// The oblique line rises 20 over 10, so its slope is 2. The normal has slope -1/2 and must pass
// through (10, 20), which gives the intercept 20 + 10/2 = 25.
TEST(VnLine, LineFormsNormalsAndPointsAlong) {
  CVnLine oblique(0, 0, 10, 20);
  EXPECT_FLOAT_EQ(oblique.Length(), std::sqrt(500.0f));
  CVnLineForm form = oblique.GetLineForm();
  EXPECT_FALSE(form.vertical);
  EXPECT_FLOAT_EQ(form.slope, 2.0f);
  EXPECT_FLOAT_EQ(form.intercept, 0.0f);
  CVnLineForm normal = oblique.GetNormal(CVnPoint(10, 20));
  EXPECT_FLOAT_EQ(normal.slope, -0.5f);
  EXPECT_FLOAT_EQ(normal.intercept, 25.0f);

  // Nearly vertical (x extent below a hundredth of y) and nearly horizontal.
  CVnLineForm steep = CVnLine(5, 0, 5.5f, 100).GetLineForm();
  // The x extent 0.5 is below 100/100 = 1, so the form counts as vertical. The intercept then
  // holds an x value, that of the start point (5), not a mean of the two ends.
  EXPECT_TRUE(steep.vertical);
  EXPECT_FLOAT_EQ(steep.intercept, 5.0f);
  // The true slope would be 0.005; it is snapped to exactly 0, and the intercept is the y of the
  // start point.
  CVnLineForm flat = CVnLine(0, 3, 100, 3.5f).GetLineForm();
  EXPECT_FALSE(flat.vertical);
  EXPECT_FLOAT_EQ(flat.slope, 0.0f);
  EXPECT_FLOAT_EQ(flat.intercept, 3.0f);
  // The normal of a horizontal line is vertical, so its intercept is the x of the given point, 40.
  // The reverse case below is horizontal and holds the y of the point, 7.
  EXPECT_TRUE(CVnLine(0, 3, 100, 3).GetNormal(CVnPoint(40, 3)).vertical);
  EXPECT_FLOAT_EQ(CVnLine(0, 3, 100, 3).GetNormal(CVnPoint(40, 3)).intercept, 40.0f);
  EXPECT_FLOAT_EQ(CVnLine(5, 0, 5, 9).GetNormal(CVnPoint(5, 7)).intercept, 7.0f);

  CVnLine line(0, 0, 30, 40);
  // The line is 50 long, so a distance of 10 is one fifth of it: (6, 8). With false the distance
  // is measured back from the end, which is 40 from the start: (24, 32). A line of no length has
  // no direction and gives its own point.
  EXPECT_EQ(line.PointAtDistance(10), CVnPoint(6, 8));
  EXPECT_EQ(line.PointAtDistance(10, false), CVnPoint(24, 32));
  EXPECT_EQ(CVnLine(3, 4, 3, 4).PointAtDistance(10), CVnPoint(3, 4));

  // Only the direction of the form is used: (5, 1) does not lie on the flat line y = 3, yet the
  // result (2, 1) stays at the height of the given point. A vertical form moves y alone, a
  // horizontal one x alone, and a negative distance goes backwards.
  EXPECT_EQ(CVnLine::PointAlongForm(steep, CVnPoint(5, 1), 3), CVnPoint(5, 4));
  EXPECT_EQ(CVnLine::PointAlongForm(flat, CVnPoint(5, 1), -3), CVnPoint(2, 1));
  // With slope 2, a distance of sqrt(5) is 1 along x and 2 along y, since 1 + 4 = 5.
  CVnPoint along = CVnLine::PointAlongForm(form, CVnPoint(0, 0), std::sqrt(5.0f));
  EXPECT_NEAR(along.x, 1.0f, 1e-5);
  EXPECT_NEAR(along.y, 2.0f, 1e-5);

  // Just the x pair is out of order, so 5 and 2 change places while 1 and 7 stay.
  CVnRect rect(5, 1, 2, 7);
  rect.Normalize();
  EXPECT_EQ(rect, CVnRect(2, 1, 5, 7));
}

TEST(VnDrawing, NewDrawingState) {
  CRecordingDrawing d;
  EXPECT_EQ(d.GetArrowSize(), 10);
  EXPECT_EQ(d.GetDimensionArrowSize(), 20);
  EXPECT_EQ(d.GetArcDirection(), AD_COUNTERCLOCKWISE);
  EXPECT_EQ(d.m_nOrientation, -1);
  EXPECT_TRUE(d.AreOutputBoundsEmpty());
  // Filled with ones first, so that the zeros below must have been written by GetOutputBounds and
  // are not left over.
  RECT bounds{1, 1, 1, 1};
  d.GetOutputBounds(bounds);
  EXPECT_EQ(bounds, (RECT{0, 0, 0, 0}));

  d.SetArrowSize(35);
  EXPECT_EQ(d.GetArrowSize(), 35);
  // A size of -1 restores the default, 10 here and 20 for dimension arrows; it is not stored as a
  // size.
  d.SetArrowSize(-1);
  EXPECT_EQ(d.GetArrowSize(), 10);
  d.SetDimensionArrowSize(7);
  d.SetDimensionArrowSize(-1);
  EXPECT_EQ(d.GetDimensionArrowSize(), 20);
}

TEST(VnDrawing, OutputBoundsGrowAndReset) {
  CRecordingDrawing d;
  d.SetOutputRect(1, 2, 3, 4);
  EXPECT_EQ(d.GetLastOutputRect(), (RECT{1, 2, 3, 4}));
  // A point counts as a rectangle one unit wide and high, here (10, 0, 11, 1). Joined with (1, 2,
  // 3, 4) it gives (1, 0, 11, 4).
  d.AddOutputPoint(10, 0);
  RECT bounds;
  d.GetOutputBounds(bounds);
  EXPECT_EQ(bounds, (RECT{1, 0, 11, 4}));
  d.ResetOutputBounds();
  d.GetOutputBounds(bounds);
  EXPECT_EQ(bounds, (RECT{0, 0, 0, 0}));
  // After a reset the first point starts new bounds. If it were joined with the zero rectangle
  // instead, the right and bottom edges would come out as 0.
  d.AddOutputPoint(-5, -6);
  d.GetOutputBounds(bounds);
  EXPECT_EQ(bounds, (RECT{-5, -6, -4, -5}));
}

// Orientation 1 turns (x, y) into (-y, x), 2 into (-x, -y) and 3 into (y, -x). Orientation 0
// leaves the point alone but still answers TRUE, while -1 and 7 answer FALSE and change nothing.
TEST(VnDrawing, RotatesPointsAndRectanglesByOrientation) {
  struct Case {
    int orientation;
    float x, y;
    bool rotated;
    float rx1, ry1, rx2, ry2;  // (1, 2, 3, 4) turned
  };
  // The turned rectangles are not just two turned corners: the corner values are regrouped so that
  // the edges keep their order. For orientation 1, (1, 2) and (3, 4) turn into (-2, 1) and (-4,
  // 3), and the y values then change places, giving (-2, 3, -4, 1).
  const Case cases[] = {
      {-1, 2, 5, false, 1, 2, 3, 4},     {0, 2, 5, true, 1, 2, 3, 4},    {1, -5, 2, true, -2, 3, -4, 1},
      {2, -2, -5, true, -3, -4, -1, -2}, {3, 5, -2, true, 4, -1, 2, -3}, {7, 2, 5, false, 1, 2, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    CRecordingDrawing d;
    d.m_nOrientation = c.orientation;
    // RotatePoint changes its arguments in place, so each case needs fresh values.
    float x = 2, y = 5;
    EXPECT_EQ(d.RotatePoint(x, y), c.rotated ? TRUE : FALSE);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    d.DrawRectangleOriented(1, 2, 3, 4);
    EXPECT_EQ(d.calls.back(), "Rectangle(" + CRecordingDrawing::Num(c.rx1) + "," +
                                  CRecordingDrawing::Num(c.ry1) + "," + CRecordingDrawing::Num(c.rx2) + "," +
                                  CRecordingDrawing::Num(c.ry2) + ")");
  }
}

TEST(VnDrawing, OrientedWorldWindowFillsTheTurnedWindow) {
  // At orientations 1 and 3 the values of a pair trade places: (1, 2) becomes (2, 1), (3, 4)
  // becomes (4, 3) and (7, 8) becomes (8, 7). The expected 2s in the fifth and sixth places agree
  // with 7 - 5 and 8 - 6, the offset counted from the opposite side. The ninth argument passes
  // through unchanged.
  const std::pair<int, std::string> cases[] = {
      {-1, "SetWorldWindow(1,2,3,4,5,6,7,8,9)"},
      {1, "SetWorldWindow(2,1,4,3,2,5,8,7,9)"},
      {2, "SetWorldWindow(1,2,3,4,2,2,7,8,9)"},
      {3, "SetWorldWindow(2,1,4,3,6,2,8,7,9)"},
  };
  for (const auto& [orientation, expected] : cases) {
    CRecordingDrawing d;
    d.m_nOrientation = orientation;
    d.SetWorldWindowOriented(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(d.calls.back(), expected) << orientation;
  }
}

TEST(VnDrawing, OrientedDimensionLineAndTextFromOrigin) {
  CRecordingDrawing d;
  d.m_nOrientation = 1;
  d.DimensionLineOriented(100, 500, 300, 500, 1, nullptr, 0);
  // (100, 500) and (300, 500) turned a quarter: (-500, 100) and (-500, 300).
  EXPECT_EQ(d.calls[0], "MoveTo(-500,100)");
  EXPECT_EQ(d.calls[1], "LineTo(-500,300)");
  d.calls.clear();
  // The text position is taken relative to the origin: 15 - 10 = 5 and 5 - (-20) = 25.
  d.origin = CVnPoint(10, -20);
  d.TextOutFromOrigin(15, 5, "a");
  EXPECT_EQ(d.calls, Calls{"TextOut(5,25,\"a\")"});
}

TEST(VnDrawing, QuarterArcs) {
  CRecordingDrawing d;
  d.SetArcDirection(AD_CLOCKWISE);
  d.QuarterArc(100, 100, 50, 1, TRUE);
  // Quadrant 1 runs from (cx, top) to (left, cy); clockwise swaps the ends.
  EXPECT_EQ(d.calls, Calls{"Pie(50,150,150,50,50,100,100,150)"});

  // With FALSE the square of the quadrant is drawn first with the current pen and brush, then a
  // white pie covers the part inside the arc, so only the corner outside it remains. The pie must
  // come second, and the brush is popped before the pen, in reverse order of the pushes.
  CRecordingDrawing fillet;
  fillet.QuarterArc(100, 100, 50, 0, FALSE);
  EXPECT_EQ(fillet.calls, (Calls{"Rectangle(100,150,150,100)", "PushPenIndirect(0,-1,16777215,1)",
                                 "PushSolidBrush(16777215,1)", "Pie(50,150,150,50,150,100,100,150)",
                                 "PopBrush()", "PopPen()"}));

  CRecordingDrawing turned;
  turned.m_nOrientation = 3;
  turned.QuarterArcOriented(10, 20, 30, 2, TRUE);
  // Centre (10, 20) turned to (20, -10); quadrant (3 + 2) % 4 = 1.
  EXPECT_EQ(turned.calls, Calls{"Pie(-10,20,50,-40,20,20,-10,-10)"});

  CRecordingDrawing unturned;
  unturned.QuarterArcOriented(0, 0, 1, 0, TRUE);
  // Orientation -1 with quadrant 0 gives quadrant -1: the whole square's
  // corners.
  EXPECT_EQ(unturned.calls, Calls{"Pie(-1,1,1,-1,-1,1,1,-1)"});
}

TEST(VnDrawing, PenAndFontDescriptions) {
  CRecordingDrawing d;
  // PushPen goes through PushPenIndirect, so only that call is recorded. RGB keeps red in the
  // lowest byte, which is why pure red reads as 255.
  d.PushPen(PS_DASH, 3, RGB(255, 0, 0), TRUE);
  d.PopPen();
  EXPECT_EQ(d.calls, (Calls{"PushPenIndirect(1,3,255,1)", "PopPen()"}));

  // A null face name falls back to Arial. A long name is cut to 31 characters, which leaves room
  // for the closing zero in the 32 places of the face name field.
  d.PushFont(-20, 0, 900, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, nullptr, FALSE);
  EXPECT_EQ(d.lastFont.FaceName(), "Arial");
  EXPECT_EQ(d.lastFont.lfWeight, FW_BOLD);
  EXPECT_EQ(d.lastFont.lfItalic, 1);
  d.PushFont(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "A face name that is longer than thirty-one bytes",
             FALSE);
  EXPECT_EQ(d.lastFont.FaceName(), "A face name that is longer than");
}

TEST(VnDrawing, ZigzagSymbolInANormalisedRectangle) {
  CRecordingDrawing d;
  // The x values come in reversed and are put in order first, so the figure spans x 0 to 10. It
  // ends where it began, at (0, 100), which closes the outline.
  d.DrawZigzagSymbol(10, 0, 0, 100);
  EXPECT_EQ(d.calls,
            (Calls{"MoveTo(0,100)", "LineTo(10,100)", "LineTo(10,45)", "LineTo(8,65)", "LineTo(8,80)",
                   "LineTo(5,80)", "LineTo(10,30)", "LineTo(10,0)", "LineTo(0,100)"}));
}

TEST(VnDrawing, DimensionLineTicksAndValue) {
  CRecordingDrawing d;
  d.DimensionLine(100, 500, 300, 500, 12.5f, "%.1f", 1 | 4);
  const Calls& c = d.calls;
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], "MoveTo(100,500)");
  EXPECT_EQ(c[1], "LineTo(300,500)");
  // A tick of 2 mm across each end, and a slanted tick of 2 mm through it
  // (its half-length of 1 mm split 0.6 along, 0.8 across the line).
  EXPECT_TRUE(HasRun(c, {"MoveTo(100,490)", "LineTo(100,510)", "MoveTo(106,508)", "LineTo(94,492)"}))
      << Joined(c);
  EXPECT_TRUE(HasRun(c, {"MoveTo(300,490)", "LineTo(300,510)", "MoveTo(306,508)", "LineTo(294,492)"}))
      << Joined(c);
  // The value, left-aligned at the first end, standing on it, in the
  // 8-point standard font with a transparent background.
  EXPECT_TRUE(HasRun(c, {"PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(8,1)", "PushBkMode(1,1)",
                         "TextOut(100,500,\"12.5\")", "PopBkMode()", "PopTextAlign()", "PopFont()"}))
      << Joined(c);
  // The arrow size also sets the tick length, so it is checked after each line: doubled ticks are
  // a temporary change, and the size must be 20 again afterwards.
  EXPECT_EQ(d.GetDimensionArrowSize(), 20);

  CRecordingDrawing doubled;
  doubled.DimensionLine(100, 500, 300, 500, 7, nullptr, 1 | 0x80 | 0x10);
  // The tick is now 40 long, 480 to 520, twice the usual 20. The value moves to the middle of the
  // line, centred, and a null format writes 7 without decimals.
  EXPECT_TRUE(HasRun(doubled.calls, {"MoveTo(100,480)", "LineTo(100,520)"})) << Joined(doubled.calls);
  EXPECT_TRUE(HasRun(doubled.calls, {"PushTextAlign(6,1)", "PushBkMode(1,1)", "TextOut(200,500,\"7\")"}));
  EXPECT_EQ(doubled.GetDimensionArrowSize(), 20);

  CRecordingDrawing noDevice;
  // Without a device the operation returns before it draws anything.
  noDevice.hasDevice = false;
  noDevice.DimensionLine(0, 0, 1, 1, 1, nullptr, 1);
  EXPECT_TRUE(noDevice.calls.empty());
}

TEST(VnDrawing, ScaleLineTicks) {
  CRecordingDrawing major;
  // Flag 4 places ticks at every 100 of the scale, so 250 gets none of its own. A null format
  // writes no values.
  major.ScaleLine(0, 500, 250, 500, 0, 250, nullptr, 4);
  EXPECT_EQ(major.Calls("MoveTo"), (Calls{"MoveTo(0,490)", "MoveTo(100,490)", "MoveTo(200,490)"}));
  EXPECT_TRUE(major.Calls("TextOut").empty());

  CRecordingDrawing minor;
  minor.ScaleLine(0, 500, 250, 500, 0, 250, nullptr, 8);
  Calls moves = minor.Calls("MoveTo");
  ASSERT_EQ(moves.size(), 26u);  // every 10 from 0 to 250, half-size ticks
  EXPECT_EQ(moves[0], "MoveTo(0,495)");
  EXPECT_EQ(moves[25], "MoveTo(250,495)");
  EXPECT_EQ(minor.GetDimensionArrowSize(), 20);

  CRecordingDrawing texts;
  // Zero is written twice, once as the start value and once at the first tick; 250 comes in as the
  // end value although no tick falls there.
  texts.ScaleLine(0, 500, 250, 500, 0, 250, "%.0f", 1 | 2 | 4 | 0x10 | 0x20 | 0x40);
  // Under vertical ticks the values stand centred at the lower end, on an
  // opaque background.
  EXPECT_EQ(texts.Calls("TextOut"),
            (Calls{"TextOut(0,490,\"0\")", "TextOut(0,490,\"0\")", "TextOut(100,490,\"100\")",
                   "TextOut(200,490,\"200\")", "TextOut(250,490,\"250\")"}));
  EXPECT_TRUE(HasRun(texts.calls, {"PushTextAlign(6,1)", "PushBkMode(2,1)", "TextOut(100,490,\"100\")"}));

  CRecordingDrawing vertical;
  vertical.ScaleLine(500, 0, 500, 30, 0, 30, "%.0f", 4 | 0x40);
  // Horizontal ticks: the value right-aligned at the tick's left end, raised
  // by half the text height (20 pixels).
  EXPECT_EQ(vertical.Calls("TextOut").front(), "TextOut(490,10,\"0\")");
  EXPECT_TRUE(HasRun(vertical.calls, {"PushTextAlign(2,1)", "PushBkMode(2,1)", "TextOut(490,10,\"0\")"}));

  CRecordingDrawing reversed;
  // A scale whose end value lies below its start value draws nothing, not even the base line.
  reversed.ScaleLine(0, 0, 10, 0, 5, 1, nullptr, 1 | 2 | 4 | 8);
  EXPECT_TRUE(reversed.calls.empty());
}

// In these flags 0x800 leaves out the shaft, 0x4000 leaves out the head, 0x1000 doubles the head
// and 0x2000 adds a second one. A head of size 10 reaches 10 back from the tip and 5 to either
// side.
TEST(VnDrawing, ArrowHeads) {
  CRecordingDrawing plain;
  plain.Arrow(0, 500, 100, 500, 0);
  EXPECT_EQ(plain.calls, (Calls{"MoveTo(0,500)", "LineTo(100,500)", "MoveTo(100,500)", "LineTo(90,495)",
                                "MoveTo(100,500)", "LineTo(90,505)"}));

  CRecordingDrawing shaftOnly;
  shaftOnly.Arrow(0, 500, 100, 500, 0x1000 | 0x4000);
  EXPECT_EQ(shaftOnly.calls, (Calls{"MoveTo(0,500)", "LineTo(100,500)"}));
  // The doubling asked for by 0x1000 must not stick, even when no head is drawn.
  EXPECT_EQ(shaftOnly.GetArrowSize(), 10);

  CRecordingDrawing doubled;
  doubled.Arrow(0, 500, 100, 500, 0x1000 | 0x800);
  EXPECT_EQ(doubled.calls, (Calls{"MoveTo(100,500)", "LineTo(80,490)", "MoveTo(100,500)", "LineTo(80,510)"}));
  EXPECT_EQ(doubled.GetArrowSize(), 10);

  CRecordingDrawing twoHeads;
  // The second head has its tip one head length behind the first, at 100 - 10 = 90.
  twoHeads.Arrow(0, 500, 100, 500, 0x2000 | 0x800);
  EXPECT_EQ(twoHeads.calls, (Calls{"MoveTo(100,500)", "LineTo(90,495)", "MoveTo(100,500)", "LineTo(90,505)",
                                   "MoveTo(90,500)", "LineTo(80,495)", "MoveTo(90,500)", "LineTo(80,505)"}));

  CRecordingDrawing filled;
  // A filled head is traced as a closed path, back to (90, 495), and then stroked and filled in
  // one call.
  filled.Arrow(0, 500, 100, 500, 0x800 | 1 | 2);
  EXPECT_EQ(filled.calls, (Calls{"BeginPath()", "MoveTo(90,495)", "LineTo(100,500)", "LineTo(90,505)",
                                 "LineTo(90,495)", "EndPath()", "StrokeAndFillPath()"}));

  CRecordingDrawing dot;
  // The dot stands at the middle of the line, (50, 500), not at the tip, and is as wide as the
  // arrow size.
  dot.Arrow(0, 500, 100, 500, 0x800 | 0x8000);
  EXPECT_EQ(dot.calls, Calls{"EllipseAtPoint(50,500,10,10)"});
}

TEST(VnDrawing, ArrowTextPlacement) {
  struct Case {
    float x1, y1, x2, y2;
    int flags;
    std::string font, align, text;
  };
  // Font angles are in tenths of a degree: a line at 45 degrees gives 450, one to the lower left
  // 2250. A vertical line drawn downwards still gives 900, so its text reads upwards. With no
  // placement flag the text stands centred at the middle of the line and follows its direction;
  // 0x20 puts it at the start and 0x100 at or near the tip.
  const Case cases[] = {
      {0, 500, 100, 500, 0x100 | 0x200, "PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(24,1)",
       "TextOut(100,500,\"F\")"},
      {0, 500, 100, 500, 0x100 | 0x400, "PushFontIndirect(-28,900,1,\"Arial\")", "PushTextAlign(14,1)",
       "TextOut(100,500,\"F\")"},
      {0, 500, 100, 500, 0x100, "PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(8,1)",
       "TextOut(100,490,\"F\")"},
      {0, 0, 0, 100, 0x100, "PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(8,1)",
       "TextOut(-5,100,\"F\")"},
      {0, 500, 100, 500, 0x20, "PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(8,1)",
       "TextOut(0,500,\"F\")"},
      {0, 500, 100, 500, 0x20 | 0x80, "PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(0,1)",
       "TextOut(0,500,\"F\")"},
      {0, 0, 100, 100, 0x40, "PushFontIndirect(-28,450,1,\"Arial\")", "PushTextAlign(10,1)",
       "TextOut(100,100,\"F\")"},
      {0, 500, 100, 500, 0, "PushFontIndirect(-28,0,1,\"Arial\")", "PushTextAlign(14,1)",
       "TextOut(50,500,\"F\")"},
      {0, 0, 0, -100, 0, "PushFontIndirect(-28,900,1,\"Arial\")", "PushTextAlign(14,1)",
       "TextOut(0,-50,\"F\")"},
      {0, 0, -100, -100, 0, "PushFontIndirect(-28,2250,1,\"Arial\")", "PushTextAlign(14,1)",
       "TextOut(-50,-50,\"F\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    CRecordingDrawing d;
    // 0x800 and 0x4000 remove shaft and head, which leaves the text as the only thing to place.
    d.ArrowWithText(c.x1, c.y1, c.x2, c.y2, "F", c.flags | 0x800 | 0x4000);
    EXPECT_EQ(d.Calls("PushFont"), Calls{c.font});
    EXPECT_EQ(d.Calls("PushTextAlign"), Calls{c.align});
    EXPECT_EQ(d.Calls("TextOut"), Calls{c.text});
    EXPECT_EQ(d.Calls("PushBkMode"), Calls{"PushBkMode(1,1)"});
  }
  CRecordingDrawing noText;
  noText.ArrowWithText(0, 0, 10, 0, nullptr, 0x4000);
  EXPECT_TRUE(noText.Calls("TextOut").empty());
}

TEST(VnDrawing, MarkerCircles) {
  CRecordingDrawing d;
  // A diameter of -1 means the default. The dotted square lies 2 outside the circle, at 488 and
  // 512. The number takes the second colour, blue, recorded as 16711680 because blue is the
  // highest byte.
  d.FilledCircle(500, 500, RGB(255, 0, 0), RGB(0, 0, 255), -1, 7, 1 | 2 | 4 | 8 | 0x10);
  // 2 mm across: 20 pixels, the rectangle 490..511 around the centre.
  EXPECT_EQ(d.calls, (Calls{"PushPenIndirect(0,1,255,1)",
                            "PushSolidBrush(255,1)",
                            "Ellipse(490,510,510,490)",
                            "PopBrush()",
                            "PopPen()",
                            "PushPenIndirect(2,1,0,1)",
                            "MoveTo(488,512)",
                            "LineTo(512,512)",
                            "LineTo(512,488)",
                            "LineTo(488,488)",
                            "LineTo(488,512)",
                            "PopPen()",
                            "PushFontIndirect(-28,0,1,\"Arial\")",
                            "PushTextAlign(8,1)",
                            "PushTextColor(16711680,1)",
                            "PushBkMode(1,1)",
                            "TextOut(511,510,\"7\")",
                            "PopBkMode()",
                            "PopTextColor()",
                            "PopTextAlign()",
                            "PopFont()"}));

  CRecordingDrawing plain;
  // With flag 1 alone the circle uses the pen and brush already selected, and the number is
  // written without any change of font, alignment or colour.
  plain.FilledCircle(500, 500, 0, 0, 40, 12, 1);
  EXPECT_EQ(plain.calls, (Calls{"Ellipse(480,520,520,480)", "TextOut(521,520,\"12\")"}));
}

TEST(VnDrawing, ColoredLinesKeepTheCurrentPen) {
  CRecordingDrawing d;
  d.DrawLineObject(CVnLine(0, 0, 0, 100), RGB(0, 255, 0), 5);
  // A width of -1 becomes 0 in the pushed pen. Each line pushes its pen and pops it again, so the
  // caller's pen is current afterwards.
  d.ColoredLine(0, 0, 100, 0, RGB(0, 0, 255), -1);
  EXPECT_EQ(d.calls, (Calls{"PushPenIndirect(0,5,65280,1)", "MoveTo(0,0)", "LineTo(0,100)", "PopPen()",
                            "PushPenIndirect(0,0,16711680,1)", "MoveTo(0,0)", "LineTo(100,0)", "PopPen()"}));
}
