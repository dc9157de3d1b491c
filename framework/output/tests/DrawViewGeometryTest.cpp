// The draw view's geometry: zoom steps and limits, scroll sizes held below
// 2^31 logical units, snapping to the grid, the device <-> view-world
// transforms, the stacking of figures and the figure under a point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/output/tests/DrawTestSupport.h"
#include "platform/gui/ClientDC.h"

namespace {

// Checks the geometry by comparing what views report with numbers worked out by hand. The fixture
// fills a document with one box in each of two figures, and a test opens a window on it when it
// needs real pixels, scrolling or commands; the snap and stacking tests make a bare view with no
// window. Tests set zoom, world extent or scroll position first and then read sizes, points or
// figures back, so each expectation rests on the calls just before it.
class DrawViewGeometryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  void SetUp() override {
    app = std::make_unique<CDrawTestApp>();
    document.AddBox(kUpperBoxes, 100, 600, 300, 800, kFreeBox, "A");
    document.AddBox(kLowerBoxes, 100, 100, 300, 300, kFreeBox, "D");
  }
  // The window goes before the app, and the document it was built on is still alive then, being a
  // member destroyed after TearDown.
  void TearDown() override {
    window.reset();
    app.reset();
  }
  // The view belongs to the window held by the fixture, so the pointer must not be used after
  // TearDown or a second Open.
  CBoxView* Open(int width = 420, int height = 620) {
    window = std::make_unique<BoxWindow>(document, width, height);
    return window->View();
  }
  // Logical units (0.1 mm) per device pixel across and down on the screen.
  static double LogicalPerPixel(CWnd* view, bool down) {
    CClientDC dc(view);
    // The size is in millimetres and the resolution in pixels, so the factor 10 gives tenths: 320
    // mm over 1280 pixels is 2.5 units per pixel.
    return down ? 10.0 * dc.GetDeviceCaps(VERTSIZE) / dc.GetDeviceCaps(VERTRES)
                : 10.0 * dc.GetDeviceCaps(HORZSIZE) / dc.GetDeviceCaps(HORZRES);
  }

  std::unique_ptr<CDrawTestApp> app;
  CBoxDocument document;
  std::unique_ptr<BoxWindow> window;
};

struct ZoomCase {
  const char* what;
  float from;
  bool in;
  // What CanZoomIn or CanZoomOut must answer before the command is sent; where it is false, the
  // zoom must come out equal to the starting one.
  bool enabled;
  float to;
};

TEST_F(DrawViewGeometryTest, ZoomStepsThroughOneAndStopsAtTheLimits) {
  CBoxView* view = Open();
  const ZoomCase cases[] = {
      {"in from 0.8 stops at 1.0", 0.8f, true, true, 1.0f},
      {"in from 1.0", 1.0f, true, true, 1.5f},
      {"in from 2.25", 2.25f, true, true, 3.375f},
      {"in from 3.375 is held at 4.0", 3.375f, true, true, 4.0f},
      {"in at 4.0 is disabled", 4.0f, true, false, 4.0f},
      {"out from 1.2 stops at 1.0", 1.2f, false, true, 1.0f},
      {"out from 1.0", 1.0f, false, true, 1.0f / 1.5f},
      {"out from 0.2963 is held at 0.25", 0.296296f, false, true, 0.25f},
      {"out at 0.25 is disabled", 0.25f, false, false, 0.25f},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.what);
    view->SetZoom(c.from);
    ASSERT_FLOAT_EQ(view->GetZoom(), c.from);
    EXPECT_EQ(c.in ? view->CanZoomIn() : view->CanZoomOut(), c.enabled);
    // Sent for the disabled rows as well, to show that the command itself leaves the zoom alone at
    // a limit.
    view->SendMessage(WM_COMMAND, c.in ? CVnDrawView::kCmdZoomIn : CVnDrawView::kCmdZoomOut, 0);
    EXPECT_NEAR(view->GetZoom(), c.to, 1e-5f);
  }
  // From 1.0 down: 0.667, 0.444, 0.296, then the limit.
  view->SetZoom(1.0f);
  // Each step starts from the result of the one before, so rounding adds up and the comparison
  // allows 1e-5.
  const float down[] = {0.666667f, 0.444444f, 0.296296f, 0.25f};
  for (float expected : down) {
    view->OnZoomOut();
    EXPECT_NEAR(view->GetZoom(), expected, 1e-5f);
  }
  // Zoom is held within the limits however it is set.
  view->SetZoom(100.0f);
  EXPECT_FLOAT_EQ(view->GetZoom(), 4.0f);
}

TEST_F(DrawViewGeometryTest, ScrollSizesFollowTheZoomAndStayBelowTwoToThe31) {
  CBoxView* view = Open();
  view->SetZoom(4.0f);
  view->SetWorldExtent(1000.0f, 0.0f, 1.0f, MM_LOMETRIC);
  EXPECT_EQ(view->GetTotalSize().cx, 4000);
  EXPECT_EQ(view->GetTotalSize().cy, 4000) << "height 0 is the width";
  EXPECT_FLOAT_EQ(view->GetWorldSize().cy, 1000.0f);

  // Zoom 1.0 holds for the rest of the test, so a total size equals the world extent until the
  // limit scales it down.
  view->SetZoom(1.0f);
  view->SetWorldExtent(3.0e9f, 500.0f, 1.0f, MM_LOMETRIC);
  EXPECT_EQ(view->GetTotalSize().cx, 2147483647);
  // The scale that holds the width holds the height too: 500 * (2^31 - 1) / 3e9.
  EXPECT_EQ(view->GetTotalSize().cy, 358);
  // The width already fills the whole range, so any step in would overflow it, while a step out
  // only shrinks it.
  EXPECT_FALSE(view->CanZoomIn());
  EXPECT_TRUE(view->CanZoomOut());

  view->SetWorldExtent(1000.0f, 3.0e9f, 1.0f, MM_LOMETRIC);
  EXPECT_EQ(view->GetTotalSize().cy, 2147483647);
  EXPECT_EQ(view->GetTotalSize().cx, 716);  // 1000 * (2^31 - 1) / 3e9 = 715.8
  // A world whose next zoom step would pass the limit: zoom in disabled
  // before the limit is reached.
  view->SetWorldExtent(1.0e9f, 1.0e9f, 1.0f, MM_LOMETRIC);
  EXPECT_EQ(view->GetTotalSize().cx, 1000000000);
  EXPECT_TRUE(view->CanZoomIn()) << "1.5e9 still fits";
  // 1.5e9 itself fits, and the height of 1 shows that a single axis near the limit is enough to
  // block the step.
  view->SetWorldExtent(1.5e9f, 1.0f, 1.0f, MM_LOMETRIC);
  EXPECT_FALSE(view->CanZoomIn()) << "2.25e9 would not";
}

// A change of the world repaints the rulers at once; while updates are
// deferred they wait for the last EndUpdate and are repainted then, once.
TEST_F(DrawViewGeometryTest, RulersAreRepaintedOnceWhenDeferredUpdatesEnd) {
  CBoxView* view = Open();
  // A reference, not a copy, so the counts below see entries added later.
  std::vector<std::string>& log = window->frame->m_log;
  auto rulers = [&log] {
    return std::make_pair(std::count(log.begin(), log.end(), "horz ruler"),
                          std::count(log.begin(), log.end(), "vert ruler"));
  };
  // Drops what opening the window logged, leaving only repaints caused by the next call.
  log.clear();
  view->SetWorldExtent(2000.0f, 800.0f, 1.0f, MM_LOMETRIC);
  EXPECT_GE(rulers().first, 1);
  EXPECT_GE(rulers().second, 1);

  log.clear();
  view->BeginUpdate();
  // Updates nest: two BeginUpdate calls need two EndUpdate calls before the waiting repaint
  // happens.
  view->BeginUpdate();
  view->SetWorldExtent(3000.0f, 900.0f, 1.0f, MM_LOMETRIC);
  view->SetWorldExtent(4000.0f, 1000.0f, 1.0f, MM_LOMETRIC);
  view->EndUpdate();
  EXPECT_EQ(rulers(), std::make_pair(std::ptrdiff_t{0}, std::ptrdiff_t{0})) << "an update still open";
  view->EndUpdate();
  EXPECT_EQ(rulers(), std::make_pair(std::ptrdiff_t{1}, std::ptrdiff_t{1}));
  // Of the two deferred extents the last one counts.
  EXPECT_EQ(view->GetTotalSize().cx, 4000);

  // An update with no change of the world leaves the rulers alone.
  log.clear();
  view->BeginUpdate();
  view->EndUpdate();
  EXPECT_EQ(rulers(), std::make_pair(std::ptrdiff_t{0}, std::ptrdiff_t{0}));
}

struct SnapCase {
  float value;
  float snapped;
};

// Halfway values go up the number line, not away from zero: -150 lies between -200 and -100 and
// gives -100, and -50 gives 0.
TEST(DrawViewSnap, ValuesGoToTheNearestGridLineAndHalfwayUpwards) {
  CVnDrawView view;
  view.SetGridSpacing(100.0f);
  const SnapCase cases[] = {{149.9f, 100.0f}, {150.0f, 200.0f},   {151.0f, 200.0f},   {-150.0f, -100.0f},
                            {200.0f, 200.0f}, {-149.9f, -100.0f}, {-151.0f, -200.0f}, {0.0f, 0.0f},
                            {49.0f, 0.0f},    {-50.0f, 0.0f}};
  for (const SnapCase& c : cases) EXPECT_FLOAT_EQ(view.SnapValue(c.value), c.snapped) << c.value;
  view.SetGridSpacing(250.0f);
  EXPECT_FLOAT_EQ(view.SnapValue(375.0f), 500.0f);
  EXPECT_FLOAT_EQ(view.SnapValue(374.0f), 250.0f);
}

struct SnapPointCase {
  const char* what;
  int options;
  BOOL snap;
  CVnPoint expected;
};

// No spacing is set, so the results rest on the one a new view starts with; 149 to 100 and 251 to
// 300 fit a spacing of 100.
TEST(DrawViewSnap, PointsSnapOnTheAxesTheOptionsAllow) {
  const CVnPoint point(149.0f, 251.0f);
  const SnapPointCase cases[] = {
      {"both axes", CVnDrawView::kOptionGridX | CVnDrawView::kOptionGridY, TRUE, {100.0f, 300.0f}},
      {"x only (option 2)", CVnDrawView::kOptionGridX, TRUE, {100.0f, 251.0f}},
      {"y only (option 1)", CVnDrawView::kOptionGridY, TRUE, {149.0f, 300.0f}},
      {"snapping off", CVnDrawView::kOptionGridX | CVnDrawView::kOptionGridY, FALSE, {149.0f, 251.0f}},
      {"no grid options", CVnDrawView::kOptionCrosshairHorz, TRUE, {149.0f, 251.0f}},
  };
  for (const SnapPointCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new view for each row keeps options and snapping from carrying over.
    CVnDrawView view;
    view.SetViewOptions(c.options);
    view.SetSnap(c.snap);
    // SnapPoint changes its argument in place, so each row works on a copy.
    CVnPoint p = point;
    view.SnapPoint(p);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
}

TEST_F(DrawViewGeometryTest, DevicePointsAndTheViewWorldMapBothWays) {
  CBoxView* view = Open();
  const double across = LogicalPerPixel(view, false), down = LogicalPerPixel(view, true);
  struct Case {
    float zoom;
    // Logical y grows upwards, so -1500 scrolls down.
    CPoint scroll;  // logical
  } cases[] = {{1.0f, {0, 0}}, {2.0f, {0, 0}}, {4.0f, {1000, -1500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    view->SetZoom(c.zoom);
    view->ScrollToPosition(c.scroll);
    // Brings the visible rectangle up to date with the zoom and scroll just set, before it is read
    // below.
    view->UpdateVisibleRect();
    // The client area without the scroll bars a zoom may bring.
    CRect client;
    view->GetClientRect(&client);
    // Keeps the fixed test point at x 123 inside the client area.
    ASSERT_GT(client.Width(), 300);
    // The expectations use the position actually reached, in whole pixels, rather than the one
    // asked for.
    const CPoint scroll = view->GetDeviceScrollPosition();
    // L = left * k - ox, T = top * k - oy + H with k = 1 / zoom (logical
    // top at 0 and below it negative).
    const CVnRect& v = view->GetVisibleRect();
    // At zoom 2 with 2.5 units per pixel, a scroll of 100 pixels puts the left edge at 100 * 2.5 /
    // 2 = 125.
    EXPECT_NEAR(v.p1.x, scroll.x * across / c.zoom, 0.01);
    EXPECT_NEAR(v.p2.x, (scroll.x + client.Width()) * across / c.zoom, 0.01);
    // World y runs upwards, so the top edge is 1500 when unscrolled and falls as the view scrolls
    // down.
    EXPECT_NEAR(v.p1.y, 1500.0 - scroll.y * down / c.zoom, 0.01);
    EXPECT_NEAR(v.p2.y, 1500.0 - (scroll.y + client.Height()) * down / c.zoom, 0.01);
    for (CPoint p :
         {CPoint(0, 0), CPoint(1, 1), CPoint(123, 45), CPoint(client.Width() - 1, client.Height() - 1)}) {
      const CVnPoint w = view->DeviceToWorld(p);
      // The way back must round to the very same pixel, with no tolerance.
      EXPECT_EQ(view->WorldToDevice(w), p);
    }
    const CVnPoint corner = view->DeviceToWorld(CPoint(0, 0));
    EXPECT_FLOAT_EQ(corner.x, v.p1.x);
    EXPECT_FLOAT_EQ(corner.y, v.p1.y);
    // One pixel past the last in both directions, which is where the visible rectangle ends.
    const CVnPoint far = view->DeviceToWorld(CPoint(client.Width(), client.Height()));
    EXPECT_NEAR(far.x, v.p2.x, 0.01);
    EXPECT_NEAR(far.y, v.p2.y, 0.01);
  }
}

TEST(DrawViewFigures, FiguresStackFromTheTopInTheOrderAdded) {
  CVnDrawView view;
  auto first = std::make_unique<CVnFigure>();
  first->SetSize(CVnSize(1000.0f, 1000.0f));
  auto second = std::make_unique<CVnFigure>();
  second->SetSize(CVnSize(800.0f, 500.0f));
  // Plain pointers are taken first because AddFigure takes over ownership and leaves the
  // unique_ptrs empty.
  CVnFigure* a = first.get();
  CVnFigure* b = second.get();
  view.AddFigure(std::move(first));
  view.AddFigure(std::move(second));
  // Adding the second figure lifts the first by the new one's height, 500. The world is then as
  // high as both together and as wide as the wider one.
  EXPECT_FLOAT_EQ(a->GetPosition().y, 500.0f) << "the first lies at 500 ... 1500";
  EXPECT_FLOAT_EQ(b->GetPosition().y, 0.0f) << "the second at 0 ... 500";
  EXPECT_FLOAT_EQ(view.GetWorldSize().cy, 1500.0f);
  EXPECT_FLOAT_EQ(view.GetWorldSize().cx, 1000.0f);
  EXPECT_EQ(view.GetMainFigure(), a);
  EXPECT_EQ(view.GetCurrentFigure(), a);
  EXPECT_EQ(a->GetView(), &view);
  EXPECT_FALSE(view.AddFigure(nullptr));
  // The view's figures go here, so a and b must not be used below.
  view.DeleteAllFigures();
  EXPECT_EQ(view.GetFigureCount(), 0);
  EXPECT_EQ(view.GetMainFigure(), nullptr);
  EXPECT_FLOAT_EQ(view.GetWorldSize().cy, 0.0f);
}

TEST_F(DrawViewGeometryTest, TheFigureUnderAPointIsFoundByItsHeight) {
  CBoxView* view = Open();
  CBoxFigure* upper = view->Upper();
  CBoxFigure* lower = view->Lower();
  // Device y of the border between the figures (view-world y 500).
  const int border = view->WorldToDevice(CVnPoint(0.0f, 500.0f)).y;
  // Five pixels either side of the border keep rounding of the border itself from deciding the
  // result.
  EXPECT_EQ(view->FigureAt(CPoint(10, border - 5)), upper);
  EXPECT_EQ(view->FigureAt(CPoint(10, border + 5)), lower);
  EXPECT_EQ(view->FigureAt(CPoint(10, 1)), upper);
  // Above the top figure: none, and the current figure stays.
  view->UpdateCurrentFigure(CPoint(10, border + 5));
  EXPECT_EQ(view->GetCurrentFigure(), lower);
  EXPECT_EQ(view->FigureAt(CPoint(10, -40)), nullptr);
  view->UpdateCurrentFigure(CPoint(10, -40));
  EXPECT_EQ(view->GetCurrentFigure(), lower);

  // With one figure every point is that figure's.
  CVnDrawView single;
  auto only = std::make_unique<CVnFigure>();
  CVnFigure* figure = only.get();
  single.AddFigure(std::move(only));
  // Points far outside still hit, unlike the miss at y -40 with two figures, and this view has
  // neither a window nor a sized figure.
  for (CPoint p : {CPoint(0, 0), CPoint(-500, -500), CPoint(100000, 100000)})
    EXPECT_EQ(single.FigureAt(p), figure);
}

}  // namespace
