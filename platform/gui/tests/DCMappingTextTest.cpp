// Map modes, conversions both ways, and the text metrics and extents of the
// fixed test font and of the Liberation faces that stand for Windows fonts.

#include <gtest/gtest.h>

#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// A device of 2000 x 1000 pixels over 200 x 100 mm: 10 pixels per millimetre,
// so one tenth of a millimetre is exactly one pixel.
CDeviceCaps TenPerMm() {
  CDeviceCaps c = CDeviceCaps::Screen(2000, 1000, 254);
  c.horzSize = 200;
  c.vertSize = 100;
  return c;
}

struct MapCase {
  const char* name;
  int mode;
  POINT windowOrg;
  POINT viewportOrg;
  SIZE windowExt;  // for MM_ANISOTROPIC / MM_ISOTROPIC
  SIZE viewportExt;
  POINT logical;
  POINT device;  // hand computed
};

class MapModeTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapModeTest, LogicalToDeviceAndBack) {
  const MapCase& c = GetParam();
  CRecordingDC dc(TenPerMm());
  dc.SetMapMode(c.mode);
  if (c.mode == MM_ANISOTROPIC || c.mode == MM_ISOTROPIC) {
    dc.SetWindowExt(c.windowExt.cx, c.windowExt.cy);
    dc.SetViewportExt(c.viewportExt.cx, c.viewportExt.cy);
  }
  dc.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
  dc.SetViewportOrg(c.viewportOrg.x, c.viewportOrg.y);
  POINT p = c.logical;
  dc.LPtoDP(&p);
  EXPECT_EQ(p.x, c.device.x) << c.name;
  EXPECT_EQ(p.y, c.device.y) << c.name;
  POINT back = c.device;
  dc.DPtoLP(&back);
  EXPECT_EQ(back.x, c.logical.x) << c.name;
  EXPECT_EQ(back.y, c.logical.y) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapModeTest,
    ::testing::Values(
        MapCase{"text", MM_TEXT, {0, 0}, {0, 0}, {}, {}, {15, 27}, {15, 27}},
        MapCase{"text origins", MM_TEXT, {10, 20}, {100, 50}, {}, {}, {15, 27}, {105, 57}},
        // 0.1 mm = 1 pixel, y upwards.
        MapCase{"lometric", MM_LOMETRIC, {0, 0}, {0, 0}, {}, {}, {250, -300}, {250, 300}},
        MapCase{
            "lometric viewport at bottom", MM_LOMETRIC, {0, 0}, {0, 1000}, {}, {}, {250, 300}, {250, 700}},
        // 0.01 mm = 0.1 pixel.
        MapCase{"himetric", MM_HIMETRIC, {0, 0}, {0, 0}, {}, {}, {1230, -4560}, {123, 456}},
        // 0.01 inch: window extents MulDiv(200, 1000, 254) = 787 and MulDiv(100, 1000, 254) = 394 units
        // over 2000 and 1000 pixels.
        MapCase{"loenglish", MM_LOENGLISH, {0, 0}, {0, 0}, {}, {}, {787, -394}, {2000, 1000}},
        // 1 twip = 1/1440 inch: 200 mm -> MulDiv(200, 14400, 254) = 11339 twips over 2000 px.
        MapCase{"twips", MM_TWIPS, {0, 0}, {0, 0}, {}, {}, {11339, 0}, {2000, 0}},
        // Anisotropic: 1000 x 500 logical units onto 400 x -200 pixels from (50, 300).
        MapCase{"anisotropic",
                MM_ANISOTROPIC,
                {0, 0},
                {50, 300},
                {1000, 500},
                {400, -200},
                {250, 100},
                {150, 260}},
        MapCase{"anisotropic window origin",
                MM_ANISOTROPIC,
                {500, 250},
                {0, 0},
                {1000, 500},
                {400, 200},
                {750, 500},
                {100, 100}},
        // Isotropic: the axis with the larger unit shrinks: 100 x 100 onto 400 x 200 px gives 2 px a unit on
        // both.
        MapCase{"isotropic", MM_ISOTROPIC, {0, 0}, {0, 0}, {100, 100}, {400, 200}, {50, 50}, {100, 100}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

TEST(MapMode, ExtentsOnlyChangeInTheScalableModes) {
  CRecordingDC dc(TenPerMm());
  dc.SetMapMode(MM_LOMETRIC);
  CSize before = dc.GetWindowExt();
  dc.SetWindowExt(5, 5);
  EXPECT_EQ(dc.GetWindowExt(), before);
  EXPECT_EQ(before, CSize(2000, 1000));
  EXPECT_EQ(dc.GetViewportExt(), CSize(2000, -1000));
}

TEST(MapMode, DeviceCapsOfAPrinterPage) {
  // A4 at 600 dpi with 5 mm strips left and top, 3 mm right and bottom.
  CRecordingDC dc(CDeviceCaps::Printer(2100, 2970, 600, 50, 50, 30, 30), TRUE);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 4961);  // 210 mm * 600 / 25.4
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), 7016);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 118);  // 5 mm
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4961 - 118 - 71);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
  EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 202);
  POINT offset{}, size{};
  EXPECT_GT(dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 0);
  EXPECT_GT(dc.Escape(GETPHYSPAGESIZE, 0, nullptr, &size), 0);
  EXPECT_EQ(offset.x, 118);
  EXPECT_EQ(size.y, 7016);
  EXPECT_TRUE(dc.IsPrinting());
  CRecordingDC screen;
  EXPECT_EQ(screen.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 0) << "a screen has no printing offset";
}

LOGFONT Face(const char* face, int height, int weight = FW_NORMAL) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.SetFaceName(face);
  return lf;
}

struct MetricsCase {
  int height;  // LOGFONT height
  int ascent, descent, internalLeading, externalLeading, average;
};

class FixedFontMetricsTest : public ::testing::TestWithParam<MetricsCase> {};

// The test font: ascent 0.9 em, descent 0.3 em, external leading 0.1 em, every
// character 0.5 em wide; a positive height is the cell height (1.2 em).
TEST_P(FixedFontMetricsTest, MetricsFollowTheEmHeight) {
  const MetricsCase& c = GetParam();
  CRecordingDC dc;
  CFont font;
  LOGFONT lf = Face(kFixedMetricsFace, c.height);
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  dc.SelectObject(&font);
  TEXTMETRIC tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmAscent, c.ascent);
  EXPECT_EQ(tm.tmDescent, c.descent);
  EXPECT_EQ(tm.tmHeight, c.ascent + c.descent);
  EXPECT_EQ(tm.tmInternalLeading, c.internalLeading);
  EXPECT_EQ(tm.tmExternalLeading, c.externalLeading);
  EXPECT_EQ(tm.tmAveCharWidth, c.average);
  EXPECT_EQ(tm.tmMaxCharWidth, c.average);
  EXPECT_EQ(dc.GetTextExtent("Bjelke 12").cx, 9 * c.average);
  EXPECT_EQ(dc.GetTextExtent("Bjelke 12").cy, c.ascent + c.descent);
  EXPECT_EQ(dc.GetTextExtent("ø").cx, c.average) << "one character, however many bytes";
}

INSTANTIATE_TEST_SUITE_P(Table, FixedFontMetricsTest,
                         ::testing::Values(MetricsCase{-10, 9, 3, 2, 1, 5}, MetricsCase{-20, 18, 6, 4, 2, 10},
                                           MetricsCase{-25, 23, 8, 6, 3, 13},  // halves round up
                                           MetricsCase{12, 9, 3, 2, 1, 5},     // cell height 12 = em 10
                                           MetricsCase{24, 18, 6, 4, 2, 10}),
                         [](const auto& info) {
                           int h = info.param.height;
                           return (h < 0 ? "em" : "cell") + std::to_string(h < 0 ? -h : h);
                         });

TEST(TextMetrics, RecordingContextsMeasureEveryFontWithTheFixedMetrics) {
  CRecordingDC dc;
  CFont font;
  LOGFONT lf = Face("Arial", -20);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  EXPECT_EQ(dc.GetTextExtent("abc").cx, 30);
}

TEST(TextMetrics, LogicalUnitsFollowTheMapMode) {
  CRecordingDC dc(TenPerMm());
  dc.SetMapMode(MM_HIMETRIC);  // 10 logical units a pixel
  CFont font;
  LOGFONT lf = Face(kFixedMetricsFace, -200);  // 20 pixels
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  TEXTMETRIC tm;
  dc.GetTextMetrics(&tm);
  EXPECT_EQ(tm.tmAscent, 180);
  EXPECT_EQ(tm.tmHeight, 240);
  EXPECT_EQ(dc.GetTextExtent("abcd").cx, 400);
}

class RealFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
};

// Liberation Sans has the metrics of Arial: at an em of 2048 pixels the font
// units show through (ascent 1854, descent 434, line gap 67, average width of
// the weighted lower-case letters 904).
TEST_F(RealFontTest, ArialIsDrawnWithMetricCompatibleLiberationSans) {
  CDC dc;
  CFont font;
  LOGFONT lf = Face("Arial", -2048);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  TEXTMETRIC tm;
  dc.GetTextMetrics(&tm);
  EXPECT_EQ(tm.tmAscent, 1854);
  EXPECT_EQ(tm.tmDescent, 434);
  EXPECT_EQ(tm.tmInternalLeading, 1854 + 434 - 2048);
  EXPECT_EQ(tm.tmExternalLeading, 67);
  EXPECT_NEAR(tm.tmAveCharWidth, 904, 1);
  EXPECT_EQ(dc.GetTextExtent("H").cx, 1479);  // advance of "H" in Arial
  // Text widths add up character by character, as the printout measures them.
  EXPECT_EQ(dc.GetTextExtent("HHa").cx, 2 * dc.GetTextExtent("H").cx + dc.GetTextExtent("a").cx);
}

TEST_F(RealFontTest, FaceMappingAndCellHeight) {
  EXPECT_EQ(MapFontFace("Arial"), "Liberation Sans");
  EXPECT_EQ(MapFontFace("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(MapFontFace("courier new"), "Liberation Mono");
  CDC dc;
  CFont font;
  LOGFONT lf = Face("Times New Roman", 2268);  // a positive height is the cell: ascent + descent
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  TEXTMETRIC tm;
  dc.GetTextMetrics(&tm);
  EXPECT_NEAR(tm.tmHeight, 2268, 1);
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 2048, 1);
}

TEST(TextLayout, UpdateCurrentPositionMovesAlongTheText) {
  CRecordingDC dc;
  CFont font;
  LOGFONT lf = Face(kFixedMetricsFace, -10);
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetTextAlign(TA_BASELINE | TA_UPDATECP);
  dc.MoveTo(100, 50);
  dc.TextOut(0, 0, "abc");
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(115, 50));
  dc.TextOut(0, 0, "de");
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(125, 50));
  dc.SetTextAlign(TA_RIGHT | TA_UPDATECP);
  dc.TextOut(0, 0, "xyz");
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(110, 50));
}

TEST(TextLayout, DrawTextBreaksWordsAndMeasures) {
  CRecordingDC dc;
  CFont font;
  LOGFONT lf = Face(kFixedMetricsFace, -10);  // 5 px a character, lines of 12 px
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  RECT r{0, 0, 60, 0};  // 12 characters a line
  int h = dc.DrawText("Kontinuerlig bjelke over tre felt", &r, DT_WORDBREAK | DT_CALCRECT);
  // "Kontinuerlig" / "bjelke over" / "tre felt": three lines, the widest 12 characters.
  EXPECT_EQ(h, 36);
  EXPECT_EQ(r.bottom, 36);
  EXPECT_EQ(r.right, 60);
  RECT one{10, 10, 10, 10};
  EXPECT_EQ(dc.DrawText("&Fil", &one, DT_SINGLELINE | DT_CALCRECT), 12);
  EXPECT_EQ(one.right, 10 + 15) << "the mnemonic marker takes no room";
  RECT raw{0, 0, 0, 0};
  dc.DrawText("&Fil", &raw, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(raw.right, 20);
}

TEST(Recording, EveryCallBecomesOneLine) {
  CRecordingDC dc;
  dc.ClearRecording();
  CPen pen(PS_DASH, 3, RGB(255, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(1, 2);
  dc.LineTo(30, 40);
  dc.Rectangle(0, 0, 10, 10);
  dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
  dc.TextOut(5, 6, "Søyle \"A\"");
  dc.SelectObject(old);
  std::vector<std::string> expected = {
      "SelectObject pen 1 3 #FF0000", "MoveTo 1 2",      "LineTo 30 40",
      "Rectangle 0 0 10 10",          "SetTextAlign 14", "TextOut 5 6 \"Søyle \\\"A\\\"\"",
      "SelectObject pen 0 0 #000000"};
  EXPECT_EQ(dc.GetRecording(), expected);
}

TEST(SaveRestore, RestoresModesObjectsAndMapping) {
  CRecordingDC dc;
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  int level = dc.SaveDC();
  dc.SelectObject(&red);
  dc.SetMapMode(MM_LOMETRIC);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(1, 2, 3));
  dc.SaveDC();
  dc.SetROP2(R2_NOT);
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
  EXPECT_TRUE(dc.RestoreDC(level));
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  LOGPEN lp;
  dc.GetCurrentPen()->GetLogPen(&lp);
  EXPECT_EQ(lp.lopnColor, RGB(0, 0, 0));
  EXPECT_FALSE(dc.RestoreDC(1)) << "nothing saved any more";
}

TEST(GdiObjects, SelectReturnsTheReplacedObjectAndDeletedHandlesAreGone) {
  CRecordingDC dc;
  HGDIOBJ stockPen = GetStockObject(BLACK_PEN);
  HGDIOBJ h = nullptr;
  {
    CPen pen(PS_DOT, 0, RGB(0, 0, 255));
    h = pen.m_hObject;
    CPen* previous = dc.SelectObject(&pen);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->m_hObject, stockPen);
    EXPECT_EQ(dc.SelectObject(previous), &pen);
  }
  EXPECT_EQ(CGdiObject::FromHandle(h), nullptr) << "a deleted handle finds nothing";
  EXPECT_EQ(GetObjectType(stockPen), OBJ_PEN);
  CGdiObject::DeleteTempMap();
  EXPECT_EQ(GetObjectType(stockPen), OBJ_PEN) << "stock objects stay";
}

TEST(GdiObjects, HandlesKeptOnAStackSelectTheirObjectsAgain) {
  // As drawing code keeps replaced pens, fonts and brushes: by handle, and
  // selects them again through the object of the handle.
  CRecordingDC dc;
  std::vector<HGDIOBJ> stack;
  CPen red(PS_SOLID, 2, RGB(255, 0, 0));
  CBrush hatch(HS_CROSS, RGB(0, 0, 255));
  stack.push_back(dc.SelectObject(&red)->GetSafeHandle());
  stack.push_back(dc.SelectObject(&hatch)->GetSafeHandle());
  EXPECT_EQ(dc.GetCurrentPen(), &red);
  CGdiObject* brush = CGdiObject::FromHandle(stack.back());
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->GetObjectType(), OBJ_BRUSH);
  EXPECT_EQ(dc.SelectObject(brush), &hatch);
  EXPECT_EQ(dc.SelectObject(CGdiObject::FromHandle(stack.front())), &red);
  LOGPEN lp;
  dc.GetCurrentPen()->GetLogPen(&lp);
  EXPECT_EQ(lp.lopnColor, RGB(0, 0, 0));
  LOGBRUSH lb;
  dc.GetCurrentBrush()->GetLogBrush(&lb);
  EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
}

}  // namespace
