// What the draw view puts on the screen: the crosshair inverted with R2_NOT
// (recorded), crosshair and rubber band drawn twice leaving the pixels as
// they were, deferred updates painting nothing until the last one ends, a
// figure whose objects are made anew painted with them, and a view of two
// figures compared with its reference picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

class DrawPaintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  void SetUp() override {
    app = std::make_unique<CDrawTestApp>();
    document.AddBox(kUpperBoxes, 100, 600, 300, 800, kFreeBox, "A");
    document.AddBox(kUpperBoxes, 400, 550, 650, 900, 0x1000 | 0x08, "B");
    document.AddBox(kUpperBoxes, 150, 100, 850, 300, kFreeBox, "C");
    document.AddBox(kLowerBoxes, 200, 100, 400, 400, kFreeBox, "D");
    document.AddBox(kLowerBoxes, 600, 150, 900, 250, kFreeBox, "E");
    window = std::make_unique<BoxWindow>(document, 420, 620);
    view = window->View();
    view->UpdateWindow();
  }
  void TearDown() override {
    window.reset();
    app.reset();
  }
  CWindowImage Picture() {
    RunPendingEvents();
    view->UpdateWindow();
    CWindowImage image;
    EXPECT_TRUE(image.Grab(view));
    return image;
  }

  std::unique_ptr<CDrawTestApp> app;
  CBoxDocument document;
  std::unique_ptr<BoxWindow> window;
  CBoxView* view = nullptr;
};

TEST_F(DrawPaintTest, TheCrosshairIsDrawnWithTheInvertingRasterOperation) {
  CRect client;
  view->GetClientRect(&client);
  CRecordingDC dc;
  dc.StartRecording();
  view->DrawCrosshair(&dc, CPoint(40, 70), TRUE, R2_NOT);
  view->DrawCrosshair(&dc, CPoint(50, 70), FALSE, R2_NOT);
  const std::string bottom = std::to_string(client.bottom), right = std::to_string(client.right);
  const std::vector<std::string> expected = {
      "SetMapMode 1", "SetViewportOrg 0 0", "SetROP2 6", "SelectObject pen 0 1 #000000",
      // First: no lines yet, so only the new ones.
      "MoveTo 40 0", "LineTo 40 " + bottom, "MoveTo 0 70", "LineTo " + right + " 70",
      "SelectObject pen 0 0 #000000", "SetROP2 13", "SetViewportOrg 0 0", "SetMapMode 1",
      // Then the vertical line moves (drawn again at 40, new at 50); y stays.
      "SetMapMode 1", "SetViewportOrg 0 0", "SetROP2 6", "SelectObject pen 0 1 #000000", "MoveTo 40 0",
      "LineTo 40 " + bottom, "MoveTo 50 0", "LineTo 50 " + bottom, "SelectObject pen 0 0 #000000",
      "SetROP2 13", "SetViewportOrg 0 0", "SetMapMode 1"};
  EXPECT_EQ(dc.GetRecording(), expected);
  EXPECT_EQ(view->GetCrosshairPosition(), CPoint(50, 70));
}

TEST_F(DrawPaintTest, CrosshairAndRubberBandDrawnTwiceLeaveThePixelsAsTheyWere) {
  const CWindowImage before = Picture();
  ASSERT_GT(before.GetWidth(), 0);

  view->SetCrosshairVisible(TRUE);
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(120, 200));
  const CWindowImage crossed = Picture();
  EXPECT_GT(before.CountDifferences(crossed, 0), 300) << "two lines across the view";
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(60, 90));
  view->HideCrosshair();
  EXPECT_EQ(before.CountDifferences(Picture(), 0), 0);
  view->SetCrosshairVisible(FALSE);

  // A band from empty space and back to the press point: nothing left.
  const CPoint press = view->Upper()->FigureToDevice(CVnPoint(950.0f, 980.0f));
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
  view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.x - 80, press.y + 60));
  const CWindowImage banded = Picture();
  EXPECT_GT(before.CountDifferences(banded, 0), 50) << "the band shows";
  view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.x, press.y));
  EXPECT_EQ(before.CountDifferences(Picture(), 0), 0);
  view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y));
}

TEST_F(DrawPaintTest, NothingIsPaintedWhileUpdatesAreDeferred) {
  const CWindowImage before = Picture();
  view->SendMessage(VNM_BEGINUPDATE, 0, 0);
  view->SendMessage(VNM_BEGINCHANGE, 0, 4);
  view->SendMessage(VNM_BEGINCHANGE, 0, 8);  // not the drawing views' bracket
  EXPECT_EQ(view->GetUpdateCount(), 2);
  document.Root()->m_pUpper->GetRecordAt(0);
  auto* a = static_cast<CBoxRecord*>(document.List(kUpperBoxes)->GetRecordAt(0));
  view->Upper()->ChangeBox(0, 100.0f, 0.0f, 100.0f, 0.0f);
  EXPECT_FLOAT_EQ(a->m_left, 200.0f);
  EXPECT_EQ(before.CountDifferences(Picture(), 0), 0) << "the change waits";
  view->SendMessage(VNM_ENDCHANGE, 0, 4);
  EXPECT_EQ(before.CountDifferences(Picture(), 0), 0) << "one level still open";
  view->SendMessage(VNM_ENDUPDATE, 0, 0);
  EXPECT_EQ(view->GetUpdateCount(), 0);
  EXPECT_GT(before.CountDifferences(Picture(), 0), 100) << "painted at the last end";
  view->SendMessage(VNM_ENDUPDATE, 0, 0);
  EXPECT_EQ(view->GetUpdateCount(), 0) << "never below 0";
}

// A command that makes a figure's objects anew after the view's last paint
// (a box the figure was not told of, as after a deletion that rebuilds its
// figure at its end): the next paint shows them, with or without deferred
// updates around the rebuild.
TEST_F(DrawPaintTest, ObjectsMadeAnewAreShownByTheNextPaint) {
  // Clear of the other boxes: no repaint of theirs paints these.
  CVnRecordList::TrackChanges = FALSE;
  document.AddBox(kUpperBoxes, 720, 600, 950, 900, kFreeBox, "F");
  document.AddBox(kLowerBoxes, 500, 300, 900, 450, kFreeBox, "G");
  CVnRecordList::TrackChanges = TRUE;
  const CWindowImage before = Picture();
  view->Upper()->RebuildObjects();
  const CWindowImage upper = Picture();
  EXPECT_GT(before.CountDifferences(upper, 0), 100) << "the new box of the upper figure";
  view->BeginUpdate();
  view->Lower()->RebuildObjects();
  EXPECT_EQ(upper.CountDifferences(Picture(), 0), 0) << "nothing while updates are deferred";
  view->EndUpdate();
  const CWindowImage lower = Picture();
  EXPECT_GT(upper.CountDifferences(lower, 0), 100) << "the new box of the lower figure";
  // As the whole view painted anew.
  view->RedrawWindow();
  EXPECT_EQ(lower.CountDifferences(Picture(), 0), 0);
}

TEST_F(DrawPaintTest, AViewOfTwoFiguresLooksAsItsReferencePicture) {
  view->SetGridVisible(TRUE);
  view->SetGridSpacing(200.0f);
  CBoxFigure* upper = view->Upper();
  upper->SelectDrawObject(upper->Object(2), FALSE, FALSE);
  upper->SelectDrawObject(upper->Object(1), TRUE, FALSE);
  view->Invalidate(FALSE);
  const CWindowImage shown = Picture();
  CViewShots shots;
  shots.Save(shown, "draw_view_two_figures.png");
  const std::string reference = std::string(QV_TEST_DATA_DIR) + "/draw_view_two_figures.png";
  if (std::getenv("QV_UPDATE_REFERENCE")) {
    ASSERT_TRUE(shown.SaveAs(reference));
  }
  CWindowImage expected;
  ASSERT_TRUE(expected.Load(reference)) << reference;
  ASSERT_EQ(expected.GetWidth(), shown.GetWidth());
  ASSERT_EQ(expected.GetHeight(), shown.GetHeight());
  // Small differences of colour are allowed, no pixel out of place.
  EXPECT_EQ(shown.CountDifferences(expected, 24), 0)
      << "see " << shots.Path("draw_view_two_figures.png") << " (kept where QV_VIEW_SHOTS names)";
}

// The view composes its picture off screen in a bitmap it keeps between
// paints: made smaller, larger and back, it shows each size whole, and the
// picture at the first size again.
TEST_F(DrawPaintTest, AViewResizedIsPaintedWholeAtEverySize) {
  const CWindowImage before = Picture();
  CRect frame;
  window->frame->GetWindowRect(&frame);
  for (const CSize grow : {CSize(-150, -200), CSize(120, 90), CSize(0, 0)}) {
    window->frame->SetWindowPos(nullptr, 0, 0, frame.Width() + grow.cx, frame.Height() + grow.cy,
                                SWP_NOMOVE | SWP_NOZORDER);
    CRect client, outer;
    view->GetClientRect(&client);
    view->GetWindowRect(&outer);
    view->Invalidate(FALSE);
    const CWindowImage shown = Picture();
    ASSERT_EQ(shown.GetWidth(), outer.Width());
    ASSERT_EQ(shown.GetHeight(), outer.Height());
    // The background reaches the far corner: nothing left of an earlier size.
    EXPECT_EQ(shown.GetPixel(client.Width() - 1, client.Height() - 1), RGB(255, 255, 255))
        << grow.cx << " " << grow.cy;
  }
  EXPECT_EQ(before.CountDifferences(Picture(), 0), 0);
}

}  // namespace
