// What the drawing operations put on an image: exclusive right and bottom
// edges, arc directions, fill modes, inverting raster operations, clipping.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/Rgn.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

// A memory device context on a white 100 x 100 bitmap.
class PixelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 100, 100);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
  }
  const QImage& Image() { return *bitmap.GetImage(); }
  QRgb At(int x, int y) { return Px(Image(), x, y); }
  // The columns of row y that are not white.
  std::vector<int> Row(int y) {
    std::vector<int> xs;
    for (int x = 0; x < 100; ++x) {
      if (At(x, y) != kWhite) xs.push_back(x);
    }
    return xs;
  }
  int Count(QRgb c) {
    int n = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) n += At(x, y) == c;
    }
    return n;
  }
  CDC dc;
  CBitmap bitmap;
};

TEST_F(PixelTest, RectangleLeavesOutItsRightAndBottomEdge) {
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.Rectangle(10, 20, 30, 40);  // black frame, red inside
  EXPECT_EQ(At(10, 20), kBlack);
  EXPECT_EQ(At(29, 39), kBlack);
  EXPECT_EQ(At(30, 30), kWhite);
  EXPECT_EQ(At(20, 40), kWhite);
  EXPECT_EQ(At(11, 21), kRed);
  EXPECT_EQ(At(28, 38), kRed);
  EXPECT_EQ(Count(kBlack) + Count(kRed), 20 * 20);
}

TEST_F(PixelTest, RectangleWithANullPenIsOnePixelSmaller) {
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(10, 20, 30, 40);
  EXPECT_EQ(Count(kRed), 19 * 19);
  EXPECT_EQ(At(10, 20), kRed);
  EXPECT_EQ(At(28, 38), kRed);
  EXPECT_EQ(At(29, 38), kWhite);
}

TEST_F(PixelTest, FillRectCoversExactlyTheRectangle) {
  CBrush blue(RGB(0, 0, 255));
  RECT r{5, 5, 15, 8};
  dc.FillRect(&r, &blue);
  EXPECT_EQ(Count(kBlue), 10 * 3);
  EXPECT_EQ(At(14, 7), kBlue);
  EXPECT_EQ(At(15, 7), kWhite);
}

TEST_F(PixelTest, LinesLeaveOutTheirLastPoint) {
  dc.MoveTo(10, 50);
  dc.LineTo(20, 50);
  std::vector<int> expected = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  EXPECT_EQ(Row(50), expected);
  dc.LineTo(20, 60);  // the corner pixel (20, 50) is drawn by the second line
  EXPECT_EQ(At(20, 50), kBlack);
  EXPECT_EQ(At(20, 60), kWhite);
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(20, 60));
}

TEST_F(PixelTest, EllipseStaysInsideItsBox) {
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.Ellipse(10, 10, 51, 31);
  int minX = 100, maxX = -1, minY = 100, maxY = -1;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (At(x, y) == kWhite) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  EXPECT_EQ(minX, 10);
  EXPECT_EQ(maxX, 50);
  EXPECT_EQ(minY, 10);
  EXPECT_EQ(maxY, 30);
  EXPECT_EQ(At(30, 20), kRed);
}

// Arc from the right end of a circle to its top: counter-clockwise that is
// the upper right quarter; clockwise the other three quarters.
TEST_F(PixelTest, ArcDirectionDecidesWhichWayTheArcGoes) {
  struct Case {
    int direction;
    bool upperRight, upperLeft, lowerLeft, lowerRight;
  };
  const Case cases[] = {{AD_COUNTERCLOCKWISE, true, false, false, false},
                        {AD_CLOCKWISE, false, true, true, true}};
  for (const Case& c : cases) {
    dc.FillSolidRect(0, 0, 100, 100, RGB(255, 255, 255));
    dc.SetArcDirection(c.direction);
    // Circle of radius 30 around (50, 50); start on the right, end at the top.
    dc.Arc(20, 20, 81, 81, 90, 50, 50, 0);
    auto any = [&](int x0, int y0, int x1, int y1) {
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          if (At(x, y) == kBlack) return true;
        }
      }
      return false;
    };
    EXPECT_EQ(any(55, 15, 90, 45), c.upperRight) << c.direction;
    EXPECT_EQ(any(10, 15, 45, 45), c.upperLeft) << c.direction;
    EXPECT_EQ(any(10, 55, 45, 90), c.lowerLeft) << c.direction;
    EXPECT_EQ(any(55, 55, 90, 90), c.lowerRight) << c.direction;
  }
}

TEST_F(PixelTest, PieFillsTheQuarterBetweenItsRadii) {
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.SelectStockObject(NULL_PEN);
  dc.Pie(20, 20, 81, 81, 90, 50, 50, 0);
  EXPECT_EQ(At(65, 35), kRed);
  EXPECT_EQ(At(35, 35), kWhite);
  EXPECT_EQ(At(65, 65), kWhite);
}

TEST_F(PixelTest, AlternateAndWindingFill) {
  // Two overlapping squares drawn as one polygon in the same turning sense:
  // the overlap is outside with alternate fill and inside with winding fill.
  POINT pts[] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10},
                 {30, 30}, {80, 30}, {80, 80}, {30, 80}, {30, 30}};
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.SelectStockObject(NULL_PEN);
  dc.SetPolyFillMode(ALTERNATE);
  dc.Polygon(pts, 10);
  EXPECT_EQ(At(45, 45), kWhite);
  EXPECT_EQ(At(20, 20), kRed);
  dc.SetPolyFillMode(WINDING);
  dc.Polygon(pts, 10);
  EXPECT_EQ(At(45, 45), kRed);
}

TEST_F(PixelTest, PolyPolygonFillsEachPolygon) {
  POINT pts[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {50, 50}, {70, 50}, {70, 70}};
  int counts[] = {4, 3};
  CBrush blue(RGB(0, 0, 255));
  dc.SelectObject(&blue);
  dc.SelectStockObject(NULL_PEN);
  dc.PolyPolygon(pts, counts, 2);
  EXPECT_EQ(At(15, 15), kBlue);
  EXPECT_EQ(At(68, 55), kBlue);
  EXPECT_EQ(At(52, 68), kWhite);
}

TEST_F(PixelTest, InvertedRubberBandDrawnTwiceRestoresTheImage) {
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.Ellipse(5, 5, 60, 60);
  QImage before = Image().copy();
  dc.SetROP2(R2_NOT);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(20, 20, 80, 70);
  EXPECT_NE(Image(), before);
  EXPECT_EQ(At(20, 20), 0xFFFFFF ^ At(20, 20) ^ 0xFFFFFF);
  dc.Rectangle(20, 20, 80, 70);
  EXPECT_EQ(Image(), before);
  // The focus rectangle inverts every other pixel of its frame, and undoes itself.
  RECT band{10, 30, 90, 50};
  dc.DrawFocusRect(&band);
  EXPECT_NE(At(10, 30), Px(before, 10, 30));
  EXPECT_EQ(At(11, 30), Px(before, 11, 30));
  dc.DrawFocusRect(&band);
  EXPECT_EQ(Image(), before);
}

TEST_F(PixelTest, ClippingKeepsDrawingInside) {
  dc.IntersectClipRect(0, 0, 50, 100);
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(0, 0, 101, 101);
  EXPECT_EQ(At(49, 10), kRed);
  EXPECT_EQ(At(50, 10), kWhite);
  RECT box;
  dc.GetClipBox(&box);
  EXPECT_EQ(box.right, 50);
  dc.SelectClipRgn(nullptr);
  dc.ExcludeClipRect(0, 0, 90, 100);
  CBrush blue(RGB(0, 0, 255));
  dc.SelectObject(&blue);
  dc.Rectangle(0, 0, 101, 101);
  EXPECT_EQ(At(95, 10), kBlue);
  EXPECT_EQ(At(49, 10), kRed);
}

TEST_F(PixelTest, MapModeLometricDrawsUpwards) {
  // On this 96 dpi screen-like device 0.1 mm is about 0.378 pixels; y grows upwards.
  dc.SetMapMode(MM_LOMETRIC);
  dc.SetViewportOrg(0, 100);
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(0, 0, 100, 100);  // 10 mm square at the bottom left
  POINT corner{100, 100};
  dc.LPtoDP(&corner);
  EXPECT_EQ(corner.y, 100 - corner.x);
  EXPECT_EQ(At(1, 98), kRed);
  EXPECT_EQ(At(1, 100 - corner.x - 2), kWhite);
}

TEST_F(PixelTest, HatchedBrushLeavesGapsInTheBackgroundColour) {
  CBrush hatch(HS_HORIZONTAL, RGB(0, 0, 255));
  dc.SelectObject(&hatch);
  dc.SelectStockObject(NULL_PEN);
  dc.SetBkColor(RGB(255, 0, 0));
  dc.SetBkMode(OPAQUE);
  dc.Rectangle(0, 0, 41, 41);
  EXPECT_GT(Count(kBlue), 0);
  EXPECT_GT(Count(kRed), 0);
  EXPECT_EQ(Count(kBlue) + Count(kRed), 40 * 40);
}

TEST_F(PixelTest, TextOutWithAlignmentAndOpaqueBackground) {
  CFont font;
  LOGFONT lf;
  lf.lfHeight = -20;
  lf.SetFaceName(kFixedMetricsFace);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetBkColor(RGB(0, 0, 255));
  dc.SetBkMode(OPAQUE);
  dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  dc.TextOut(90, 80, "AB");  // a cell 20 x 24 ending at (90, 80)
  EXPECT_EQ(At(70, 56), kBlue);
  EXPECT_EQ(At(89, 79), kBlue) << "corner of the cell unless a glyph covers it";
  EXPECT_EQ(At(69, 70), kWhite);
  EXPECT_EQ(At(80, 80), kWhite);
  EXPECT_EQ(At(80, 55), kWhite);
  int dark = 0;
  for (int y = 56; y < 80; ++y) {
    for (int x = 70; x < 90; ++x) dark += qGray(Image().pixel(x, y)) < 60;
  }
  EXPECT_GT(dark, 10) << "the glyphs are drawn";
}

// A block copy from a 20 x 20 bitmap with a red left half and a blue right
// half: where it lands, what a source rectangle past the bitmap's edge
// reads, and a copy within one bitmap onto an overlapping place.
TEST_F(PixelTest, BitBltCopiesTheSourceRectangle) {
  CDC source;
  source.CreateCompatibleDC(&dc);
  CBitmap sourceBitmap;
  sourceBitmap.CreateCompatibleBitmap(&dc, 20, 20);
  source.SelectObject(&sourceBitmap);
  source.FillSolidRect(0, 0, 10, 20, RGB(255, 0, 0));
  source.FillSolidRect(10, 0, 10, 20, RGB(0, 0, 255));

  // Inside the source: 10 x 5 pixels from (5, 5) land at (40, 40).
  dc.BitBlt(40, 40, 10, 5, &source, 5, 5, SRCCOPY);
  EXPECT_EQ(Count(kRed), 5 * 5);
  EXPECT_EQ(Count(kBlue), 5 * 5);
  EXPECT_EQ(At(44, 40), kRed);
  EXPECT_EQ(At(45, 44), kBlue);
  EXPECT_EQ(At(50, 40), kWhite);
  EXPECT_EQ(At(40, 45), kWhite);

  // Past the right edge: the 5 columns beyond the bitmap read black.
  dc.BitBlt(0, 0, 10, 2, &source, 15, 0, SRCCOPY);
  EXPECT_EQ(At(4, 1), kBlue);
  EXPECT_EQ(At(5, 1), kBlack);
  EXPECT_EQ(At(9, 0), kBlack);
  EXPECT_EQ(At(10, 0), kWhite);

  // Twice inverted is the picture again.
  const QImage before = Image().copy();
  dc.BitBlt(60, 60, 20, 20, &source, 0, 0, SRCINVERT);
  EXPECT_EQ(At(60, 60), kWhite ^ kRed);
  dc.BitBlt(60, 60, 20, 20, &source, 0, 0, SRCINVERT);
  EXPECT_EQ(Image(), before);

  // Within one bitmap, five to the right over itself: the red half moves
  // whole, as from a copy taken before the first pixel lands.
  source.BitBlt(5, 0, 15, 20, &source, 0, 0, SRCCOPY);
  const QImage& moved = *sourceBitmap.GetImage();
  EXPECT_EQ(Px(moved, 4, 0), kRed);
  EXPECT_EQ(Px(moved, 14, 10), kRed);
  EXPECT_EQ(Px(moved, 15, 10), kBlue);
  EXPECT_EQ(Px(moved, 19, 19), kBlue);
}

TEST(PathDirection, ArcsInAPathRunTheWayTheArcDirectionSays) {
  for (int direction : {AD_COUNTERCLOCKWISE, AD_CLOCKWISE}) {
    CRecordingDC dc;
    dc.SetArcDirection(direction);
    dc.BeginPath();
    dc.MoveTo(90, 50);
    dc.ArcTo(20, 20, 81, 81, 90, 50, 50, 0);
    dc.EndPath();
    dc.FlattenPath();
    int n = dc.GetPath(nullptr, nullptr, 0);
    ASSERT_GT(n, 4);
    std::vector<POINT> pts(static_cast<size_t>(n));
    std::vector<BYTE> types(static_cast<size_t>(n));
    ASSERT_EQ(dc.GetPath(pts.data(), types.data(), n), n);
    EXPECT_EQ(types[0], PT_MOVETO);
    // The arc ends at the top of the circle and the current position follows it.
    EXPECT_NEAR(pts.back().x, 50, 1);
    EXPECT_NEAR(pts.back().y, 20, 1);
    EXPECT_NEAR(dc.GetCurrentPosition().x, 50, 1);
    // Counter-clockwise the arc stays in the upper right quarter; clockwise it
    // passes the bottom of the circle.
    int lowest = 0;
    for (const POINT& p : pts) lowest = std::max(lowest, static_cast<int>(p.y));
    if (direction == AD_COUNTERCLOCKWISE) {
      EXPECT_LE(lowest, 51);
    } else {
      EXPECT_NEAR(lowest, 80, 1);
    }
  }
}

}  // namespace
