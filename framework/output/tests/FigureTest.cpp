// Figures: the world box that grows around the content, the grid lines in
// the figure's world (at most one per pixel), scrolling to a figure-world
// point, the nearest-centre hit test, the selection and what the grid
// descriptions hear of it, deleting the selection without a view, and Tab
// through the objects of the figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/data/VnDataDestination.h"
#include "framework/data/VnSelectRange.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "platform/gui/RecordingDC.h"

namespace {

// Checks the geometry, hit testing, selection and keyboard walk of figures by comparing calls on
// them with values worked out by hand. The fixture holds an application, a document and a window,
// and tests that need a real view call Open, which builds the window on that document. Grid
// drawing goes to a recording device context, whose text LinesOf turns back into pixel positions.
// The plain TEST cases do without the window: they build figures over a document's list or over
// bare rectangles, so what they show cannot depend on one.
class FigureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  void SetUp() override { app = std::make_unique<CDrawTestApp>(); }
  void TearDown() override {
    // The window was built on the document and is shown under the application, so it goes while
    // both still exist. Member order alone would destroy the application last, after the document.
    window.reset();
    app.reset();
  }
  CBoxView* Open(int width = 420, int height = 620) {
    window = std::make_unique<BoxWindow>(document, width, height);
    return window->View();
  }

  std::unique_ptr<CDrawTestApp> app;
  CBoxDocument document;
  std::unique_ptr<BoxWindow> window;
};

// The device x of the vertical lines and y of the horizontal lines a
// recording shows (a line is a MoveTo followed by a LineTo).
struct GridLines {
  std::vector<int> xs, ys;
};

GridLines LinesOf(const std::vector<std::string>& recording) {
  GridLines lines;
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // recording.
  for (size_t i = 0; i + 1 < recording.size(); ++i) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Only a MoveTo with a LineTo directly behind it counts as a line. Further LineTo calls of a
    // longer path, and calls of other kinds, are passed over.
    if (std::sscanf(recording[i].c_str(), "MoveTo %d %d", &x1, &y1) != 2) continue;
    if (std::sscanf(recording[i + 1].c_str(), "LineTo %d %d", &x2, &y2) != 2) continue;
    if (x1 == x2) lines.xs.push_back(x1);
    if (y1 == y2) lines.ys.push_back(y1);
  }
  return lines;
}

TEST_F(FigureTest, TheWorldBoxGrowsAroundTheContentByATenthAndNeverShrinks) {
  CBoxView* view = Open();
  CBoxFigure* figure = view->Upper();
  ASSERT_FLOAT_EQ(figure->GetWorldSize().cx, 1000.0f);
  ASSERT_FLOAT_EQ(figure->GetWorldOrigin().x, 0.0f);
  // Each bound is itself stretched by a tenth: -100 * 1.1 = -110 and 900 * 1.1 = 990. A tenth of
  // the width 1000 added on both sides would give -200 and 1000 instead.
  figure->ExtendWorldBox(-100.0f, 900.0f, 0.0f, 0.0f, FALSE);
  // left = min(0, -110), right = max(1000, 990): 1110 wide, Ox = 110; the
  // scale Sx / Wx stays, so Sx grows by 1.11.
  EXPECT_FLOAT_EQ(figure->GetWorldSize().cx, 1110.0f);
  // The origin is the distance from the left edge to world zero, so its sign is opposite to that
  // of the edge: left -110 gives origin 110.
  EXPECT_FLOAT_EQ(figure->GetWorldOrigin().x, 110.0f);
  EXPECT_NEAR(figure->GetSize().cx, 1110.0f, 1e-3f);
  EXPECT_FLOAT_EQ(figure->GetWorldSize().cy, 1000.0f) << "nothing asked more height";
  EXPECT_NEAR(view->GetWorldSize().cx, 1110.0f, 1e-3f) << "the view's world grows with it";

  // Bounds inside the ones already there change nothing and repaint nothing.
  view->UpdateWindow();
  // Nothing may be waiting for paint here, or the repaint caused by the growth above would be
  // blamed on the next call.
  ASSERT_FALSE(view->GetUpdateRect(nullptr));
  // With the tenth added these are -55 and 880, both inside the present -110 ... 1000.
  figure->ExtendWorldBox(-50.0f, 800.0f, 0.0f, 0.0f, FALSE);
  EXPECT_FALSE(view->GetUpdateRect(nullptr));
  EXPECT_FLOAT_EQ(figure->GetWorldSize().cx, 1110.0f);

  // Flipped y: -ymin becomes the upper bound, -ymax the lower one.
  figure->ExtendWorldBox(0.0f, 0.0f, -200.0f, 50.0f, TRUE);
  // The content bounds keep the bare values, without the added tenth: 200 and not 220.
  EXPECT_FLOAT_EQ(figure->GetContentBounds().p2.y, 200.0f);
  EXPECT_FLOAT_EQ(figure->GetContentBounds().p1.y, -50.0f);
}

TEST_F(FigureTest, GridLinesLieOnTheSpacingInTheFiguresWorld) {
  CBoxView* view = Open();
  CBoxFigure* figure = view->Upper();
  view->SetViewOptions(CVnDrawView::kOptionGridX);
  view->SetGridSpacing(100.0f);
  // Brings the visible rectangle up to date before it is read below, since the world size is
  // computed from it.
  view->UpdateVisibleRect();
  CRect client;
  view->GetClientRect(&client);
  const CVnRect visible = view->GetVisibleRect();
  // A world box whose part on the screen is 150 ... 620 across.
  figure->SetWorldOrigin(CVnPoint(-150.0f, 0.0f));
  // The screen shows the share visible width / figure width of the figure, so the world width is
  // 470 divided by that share. If half the figure were visible, the world would be 940 wide and
  // the visible half again 470.
  figure->SetWorldSize(CVnSize(470.0f * figure->GetSize().cx / (visible.p2.x - visible.p1.x), 1000.0f));
  CRecordingDC dc;
  dc.StartRecording();
  figure->DrawGrid(&dc);
  const GridLines lines = LinesOf(dc.GetRecording());
  std::vector<int> expected;
  // The multiples of 100 between 150 and 620. Each is placed by its distance from the left edge
  // and rounded to the nearest pixel: on a client 940 pixels wide, 200 would land at (200 - 150) *
  // 940 / 470 = 100.
  for (double v : {200.0, 300.0, 400.0, 500.0, 600.0})
    expected.push_back(static_cast<int>(std::floor((v - 150.0) * client.Width() / 470.0 + 0.5)));
  // Comparing whole vectors also fixes the order, left to right, and rules out doubled or
  // additional lines.
  EXPECT_EQ(lines.xs, expected);
  EXPECT_TRUE(lines.ys.empty()) << "option 1 (y) is off";
  // The dotted pen (PS_DOT, 1 pixel) in the guide-line colour RGB(0, 128, 255),
  // in MM_TEXT at the viewport origin (0, 0), both restored.
  const auto& rec = dc.GetRecording();
  ASSERT_GE(rec.size(), 4u);
  EXPECT_EQ(rec[0], "SetMapMode 1");
  EXPECT_EQ(rec[1], "SetViewportOrg 0 0");
  EXPECT_EQ(rec[2], "SelectObject pen 2 1 #0080FF");
}

TEST_F(FigureTest, AFineGridOverAHugeWorldDrawsAtMostOneLinePerPixel) {
  CBoxView* view = Open();
  CBoxFigure* figure = view->Upper();
  view->SetViewOptions(CVnDrawView::kOptionGridX | CVnDrawView::kOptionGridY);
  view->SetGridSpacing(1.0f);
  view->UpdateVisibleRect();
  CRect client;
  view->GetClientRect(&client);
  const CVnRect visible = view->GetVisibleRect();
  figure->SetWorldOrigin(CVnPoint(0.0f, 0.0f));
  // Makes the visible part 1e9 units in both directions. At spacing 1 a client 400 pixels wide
  // then has 2.5 million grid positions for each pixel, so a loop over the positions would be far
  // too long. The view's y runs upwards, hence p1.y - p2.y for the height.
  figure->SetWorldSize(CVnSize(1.0e9f * figure->GetSize().cx / (visible.p2.x - visible.p1.x),
                               1.0e9f * figure->GetSize().cy / (visible.p1.y - visible.p2.y)));
  CRecordingDC dc;
  dc.StartRecording();
  figure->DrawGrid(&dc);
  const GridLines lines = LinesOf(dc.GetRecording());
  // A set drops duplicates, so equal sizes below mean that no pixel column or row was drawn twice.
  const std::set<int> xs(lines.xs.begin(), lines.xs.end()), ys(lines.ys.begin(), lines.ys.end());
  EXPECT_EQ(xs.size(), lines.xs.size()) << "no pixel twice";
  EXPECT_EQ(ys.size(), lines.ys.size());
  // The lower limit keeps the test from passing when hardly anything is drawn; the few pixels of
  // slack leave room for lines at the edges.
  EXPECT_GE(lines.xs.size(), static_cast<size_t>(client.Width() - 1));
  EXPECT_LE(lines.xs.size(), static_cast<size_t>(client.Width() + 3));
  EXPECT_LE(lines.ys.size(), static_cast<size_t>(client.Height() + 3));

  // A world that is not finite draws no line at all.
  figure->SetWorldSize(CVnSize(INFINITY, NAN));
  // Drops the lines of the first drawing, which would otherwise be counted again.
  dc.ClearRecording();
  figure->DrawGrid(&dc);
  const GridLines none = LinesOf(dc.GetRecording());
  EXPECT_TRUE(none.xs.empty());
  EXPECT_TRUE(none.ys.empty());
}

TEST_F(FigureTest, ScrollToCentreBringsThePointToTheMiddleOfTheView) {
  document.AddBox(kUpperBoxes, 100, 600, 300, 800);
  CBoxView* view = Open(300, 300);
  view->SetZoom(4.0f);
  CRect client;
  view->GetClientRect(&client);
  struct Case {
    CBoxFigure* figure;
    CVnPoint point;
  } cases[] = {{view->Upper(), {500.0f, 500.0f}},
               {view->Upper(), {300.0f, 700.0f}},
               {view->Lower(), {600.0f, 250.0f}}};
  // The view is not scrolled back between cases, so each starts where the previous one ended and
  // the result must not depend on the old position.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.x);
    c.figure->ScrollTo(c.point, 4);
    const CPoint at = c.figure->FigureToDevice(c.point);
    EXPECT_NEAR(at.x, client.Width() / 2, 2);
    EXPECT_NEAR(at.y, client.Height() / 2, 2);
  }
  // Alignment 0 puts the point at the top left.
  view->Upper()->ScrollTo(CVnPoint(400.0f, 600.0f), 0);
  const CPoint corner = view->Upper()->FigureToDevice(CVnPoint(400.0f, 600.0f));
  EXPECT_NEAR(corner.x, 0, 1);
  EXPECT_NEAR(corner.y, 0, 1);
}

// A figure of plain draw objects at device rectangles, without a view.
struct PlainFigure {
  explicit PlainFigure(const std::vector<CRect>& rects) {
    for (const CRect& r : rects) {
      auto owner = std::make_unique<CVnFigureObject>();
      // The raw pointer is taken while the owner is still at hand. It stays good after the move
      // below, because only the ownership changes hands and not the object's address.
      CVnDrawObject* object = owner->AddDrawObject(std::make_unique<CVnDrawObject>(0x1000, 0));
      object->SetDeviceRect(r);
      objects.push_back(object);
      figure.AddFigureObject(std::move(owner));
    }
  }
  CVnFigure figure;
  // Borrowed pointers in the order of the rectangles; the figure owns the objects, and an entry
  // must not be used once its object has been removed.
  std::vector<CVnDrawObject*> objects;
};

TEST(FigureHitTest, ThePointGoesToTheNearestCentreAndTiesToTheFirst) {
  // Centres (50, 50) and (90, 90).
  PlainFigure f({CRect(0, 0, 100, 100), CRect(40, 40, 140, 140)});
  // Distances are compared only among rectangles that contain the point. (60, 60) lies in both,
  // with squared distances 200 and 1800, so the first wins; (70, 70) is at 800 from both centres,
  // a tie; (200, 5) is in neither.
  struct Case {
    CPoint point;
    int expected;  // -1 none
  } cases[] = {{{10, 10}, 0}, {{60, 60}, 0}, {{80, 80}, 1}, {{70, 70}, 0}, {{120, 120}, 1}, {{200, 5}, -1}};
  for (const auto& c : cases) {
    CVnDrawObject* hit = f.figure.HitTest(c.point);
    EXPECT_EQ(hit, c.expected < 0 ? nullptr : f.objects[static_cast<size_t>(c.expected)]) << c.point.x;
  }
  // The same rectangles in the other order: the tie goes to the other one.
  PlainFigure g({CRect(40, 40, 140, 140), CRect(0, 0, 100, 100)});
  EXPECT_EQ(g.figure.HitTest(CPoint(70, 70)), g.objects[0]);
}

// The selection ranges a second grid description of the list hears.
class CRangeLog : public CVnDataDestination {
 public:
  explicit CRangeLog(std::vector<std::string>* log) : m_log(log) {}
  // Writes a range as first+count and then the options, so "1+1 6" is one row from row 1 with
  // options 6.
  void OnSelectRange(CVnSelectRange& range) override {
    m_log->push_back(std::to_string(range.m_nFirst) + "+" + std::to_string(range.m_nCount) + " " +
                     std::to_string(range.m_wOptions));
  }
  std::vector<std::string>* m_log;
};

TEST(FigureSelection, TheGridDescriptionsHearWhichRowsAreSelected) {
  ASSERT_TRUE(EnsureDrawTestPlatform());
  CBoxDocument document;
  for (int i = 0; i < 3; ++i) document.AddBox(kUpperBoxes, 100.0f * i, 0, 100.0f * i + 50, 50);
  CBoxFigure figure(document.List(kUpperBoxes), 1000.0f);
  // Declared before the grid description that owns the logging destination, so it outlives the
  // pointer kept there.
  std::vector<std::string> log;
  CVnSpreadInfo other;
  // This description shares only the list with the figure. Nothing here joins the two directly, so
  // whatever reaches the log has come by way of the list.
  other.SetSource(document.List(kUpperBoxes));
  other.SetColumn(0, kBoxLeft, -1, nullptr);
  other.RegisterColumnOnce(0);
  other.SetWindowDestination(std::make_unique<CRangeLog>(&log));
  // Options: bit 0 adding, bit 1 first of a batch, bit 2 last of a batch.
  figure.SelectDrawObject(figure.Object(1), FALSE, TRUE);
  // The last argument TRUE makes this call a batch of its own: 6 = 2 + 4, first and last, and not
  // adding.
  EXPECT_EQ(log, (std::vector<std::string>{"1+1 6"}));
  log.clear();
  figure.SelectDrawObject(figure.Object(2), FALSE, FALSE);
  figure.SelectDrawObject(figure.Object(0), TRUE, FALSE);
  figure.SelectDrawObject(figure.Object(1), TRUE, FALSE);
  // The calls above passed FALSE and left the batch open. This closes it, and so the final range
  // carries the last bit: 5 = 1 + 4, adding and last.
  figure.NotifySelection(FALSE);
  EXPECT_EQ(log, (std::vector<std::string>{"2+1 2", "0+1 1", "1+1 5"}));
  log.clear();
  figure.ClearSelection(FALSE);
  // An empty range that does not add replaces the selection with nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"0+0 6"}));
  EXPECT_EQ(figure.GetCurrentObject(), nullptr);
  log.clear();
  // Clearing an empty selection tells nobody.
  figure.ClearSelection(FALSE);
  EXPECT_TRUE(log.empty());
}

TEST(FigureSelection, DeletingTheSelectionOfAFigureWithoutAViewEnds) {
  ASSERT_TRUE(EnsureDrawTestPlatform());
  CBoxDocument document;
  for (int i = 0; i < 4; ++i)
    document.AddBox(kUpperBoxes, 100.0f * i, 0, 100.0f * i + 50, 50, kFreeBox, "B" + std::to_string(i));
  CBoxFigure figure(document.List(kUpperBoxes), 1000.0f);
  // There is no view to lead to a document, so the figure is given one directly; its undo list is
  // examined below.
  figure.SetPrintOwner(&document);
  // Rows 0, 2 and 3 leave a gap and include the end of the list. Each record deleted shifts the
  // later ones down, so deleting by outdated row numbers would not leave exactly B1.
  figure.SelectDrawObject(figure.Object(0), FALSE, FALSE);
  figure.SelectDrawObject(figure.Object(2), TRUE, FALSE);
  figure.SelectDrawObject(figure.Object(3), TRUE, FALSE);
  ASSERT_EQ(figure.GetSelectionCount(), 3);
  EXPECT_TRUE(figure.CanEdit(-1));
  figure.DeleteSelection();
  EXPECT_EQ(figure.GetSelectionCount(), 0);
  ASSERT_EQ(document.List(kUpperBoxes)->GetRecordCount(), 1);
  EXPECT_EQ(static_cast<CBoxRecord*>(document.List(kUpperBoxes)->GetRecordAt(0))->m_name, "B1");
  CVnUndoList* undo = document.GetUndoList();
  // Three deleted records make a single undo step, so the one Undo below brings all of them back.
  ASSERT_EQ(undo->GetUndoCount(), 1);
  EXPECT_EQ(undo->GetUndoNameId(), 27442u);
  undo->Undo();
  EXPECT_EQ(document.List(kUpperBoxes)->GetRecordCount(), 4);
  EXPECT_FALSE(figure.CanEdit(-1)) << "nothing selected any more";
}

TEST(FigureSelection, AnObjectThatGoesLeavesTheSelectionEvenWithoutAView) {
  PlainFigure f({CRect(0, 0, 10, 10), CRect(20, 0, 30, 10)});
  f.figure.SelectDrawObject(f.objects[0], FALSE, FALSE);
  f.figure.SelectDrawObject(f.objects[1], TRUE, FALSE);
  ASSERT_EQ(f.figure.GetCurrentObject(), f.objects[1]);
  // The object removed is the current one. The current object becomes none and does not pass to
  // the object still selected.
  f.figure.GetFigureObject(1)->RemoveDrawObject(0);
  EXPECT_EQ(f.figure.GetSelectionCount(), 1);
  EXPECT_EQ(f.figure.GetCurrentObject(), nullptr);
  EXPECT_TRUE(f.figure.IsSelected(f.objects[0]));
}

TEST(FigureTab, TabWalksOnThroughTheFiguresAndStopsAfterTheLastOfASingleFigure) {
  ASSERT_TRUE(EnsureDrawTestPlatform());
  CBoxDocument document;
  for (int i = 0; i < 3; ++i) document.AddBox(kUpperBoxes, 100.0f * i, 0, 100.0f * i + 50, 50);
  CVnDrawView single;
  single.AddFigure(std::make_unique<CBoxFigure>(document.List(kUpperBoxes), 1000.0f));
  auto* figure = static_cast<CBoxFigure*>(single.GetFigure(0));
  EXPECT_EQ(single.SelectNextObject(), figure->Object(0)) << "no current object: the first";
  EXPECT_EQ(single.SelectNextObject(), figure->Object(1));
  EXPECT_EQ(single.SelectNextObject(), figure->Object(2));
  EXPECT_EQ(single.SelectNextObject(), nullptr) << "after the last: nothing";
  // Running off the end returns nothing but keeps the current object, which is why the step back
  // below arrives at object 1 and not at 2.
  EXPECT_EQ(figure->GetCurrentObject(), figure->Object(2));
  EXPECT_EQ(single.SelectPreviousObject(), figure->Object(1));
  EXPECT_EQ(single.SelectPreviousObject(), figure->Object(0));
  EXPECT_EQ(single.SelectPreviousObject(), nullptr);

  // Two figures: on into the next, then round to the first.
  document.AddBox(kLowerBoxes, 0, 0, 50, 50);
  document.AddBox(kLowerBoxes, 100, 0, 150, 50);
  CVnDrawView two;
  two.AddFigure(std::make_unique<CBoxFigure>(document.List(kUpperBoxes), 1000.0f));
  two.AddFigure(std::make_unique<CBoxFigure>(document.List(kLowerBoxes), 500.0f));
  auto* upper = static_cast<CBoxFigure*>(two.GetFigure(0));
  auto* lower = static_cast<CBoxFigure*>(two.GetFigure(1));
  // Starts at the upper figure's last object, the place where the single figure stopped; with a
  // second figure the walk goes on.
  upper->SelectDrawObject(upper->Object(2), FALSE, FALSE);
  EXPECT_EQ(two.SelectNextObject(), lower->Object(0));
  EXPECT_EQ(two.GetCurrentFigure(), lower);
  EXPECT_EQ(upper->GetSelectionCount(), 0) << "the figure left behind clears its selection";
  EXPECT_EQ(two.SelectNextObject(), lower->Object(1));
  EXPECT_EQ(two.SelectNextObject(), upper->Object(0)) << "from the first figure again";
  EXPECT_EQ(two.GetCurrentFigure(), upper);
  EXPECT_EQ(lower->GetSelectionCount(), 0);
  EXPECT_EQ(two.SelectPreviousObject(), lower->Object(1)) << "Shift+Tab from the first goes round backwards";
}

}  // namespace
