// Windows keep an image of their client area: paint handlers and client
// device contexts draw on it, and the screen shows it.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include "platform/gui/Brush.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/EventPumpImpl.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Pen.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Checks painting, invalidation, resizing, scrolling and paint holds by reading pixels and
// counting paints. The fixture's window draws a fixed picture, a red rectangle framed in black
// with a black line below it, so a test knows which colour belongs at a given pixel; its handler
// also counts its runs and keeps the rectangle it was asked to paint. SetUp paints that window
// before the test body draws, invalidates, moves or scrolls. Invalid parts are painted by
// UpdateWindow or RedrawWindow at once, or by the toolkit when ProcessPendingEvents runs, and the
// counts taken in between tell which of them did it.
class PaintedWnd : public CWnd {
 public:
  int paints = 0;
  RECT lastPaint{};

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    ++paints;
    lastPaint = dc.m_ps.rcPaint;
    CBrush red(RGB(255, 0, 0));
    CBrush* old = dc.SelectObject(&red);
    // The right and bottom edges are excluded: the black frame runs over columns 10 to 59 and rows
    // 10 to 39, with red inside it.
    dc.Rectangle(10, 10, 60, 40);
    // The red brush ends before the context does, as it is declared later, so the context must let
    // go of it first.
    dc.SelectObject(old);
    dc.MoveTo(0, 70);
    // The end point is not drawn: the line covers columns 0 to 99 of row 70.
    dc.LineTo(100, 70);
  }
};

class WindowPaintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(wnd.Create(nullptr, "Maling", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 120, 100), nullptr, 0));
    // Painted at once, so that a test starts with a finished picture and a paint count of 1
    // instead of waiting for the toolkit.
    wnd.UpdateWindow();
  }
  // QImage's equality compares the pixel format too, so the grab is brought to one fixed format
  // before a test compares it whole with the retained image.
  QImage Grab() { return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  PaintedWnd wnd;
};

TEST_F(WindowPaintTest, PaintHandlerDrawsIntoTheImageTheScreenShows) {
  EXPECT_EQ(wnd.paints, 1);
  EXPECT_EQ(wnd.lastPaint, RECT({0, 0, 120, 100}));
  QImage shown = Grab();
  ASSERT_EQ(shown.size(), QSize(120, 100));
  // Frame, fill, the erased background and the line: the grabbed window
  // matches what was drawn (no pixel differs by more than a small amount).
  struct Expect {
    int x, y;
    QRgb rgb;
  };
  // The points sit on both sides of each edge: (59,39) is the frame's last pixel, (60,25) and
  // (30,40) are the first ones outside it, and (50,71) is just below the one-pixel line.
  const Expect expected[] = {{10, 10, 0x000000}, {59, 39, 0x000000}, {30, 25, 0xFF0000}, {60, 25, 0xFFFFFF},
                             {30, 40, 0xFFFFFF}, {5, 5, 0xFFFFFF},   {50, 70, 0x000000}, {50, 71, 0xFFFFFF}};
  for (const Expect& e : expected) {
    QRgb got = Px(shown, e.x, e.y);
    // The differences of the three channels are added up: 0xFD0202 for the red 0xFF0000 gives 2 +
    // 2 + 2 = 6 and still passes.
    EXPECT_LE(std::abs(qRed(got) - qRed(e.rgb)) + std::abs(qGreen(got) - qGreen(e.rgb)) +
                  std::abs(qBlue(got) - qBlue(e.rgb)),
              6)
        << e.x << "," << e.y;
  }
  EXPECT_EQ(shown, *wnd.GetRetainedImage());
}

TEST_F(WindowPaintTest, InvertedBandFromAClientDCOutsidePaintingIsUndoneByDrawingItAgain) {
  // A copy of its own, as the retained image itself changes with the drawing that follows.
  QImage before = wnd.GetRetainedImage()->copy();
  {
    CClientDC dc(&wnd);
    // R2_NOT inverts what is already there whatever the pen's colour, so the same outline drawn
    // twice gives the first pixels back: white to black to white. The null brush keeps the inside
    // out of it.
    dc.SetROP2(R2_NOT);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(10, 20, 80, 50);
  }
  QImage during = wnd.GetRetainedImage()->copy();
  // The band's outline covers columns 10 to 79 and rows 20 to 49. These points lie on its top edge
  // over white, on its left edge over the black frame, on its top edge over red, and just inside
  // it.
  EXPECT_EQ(Px(during, 70, 20), 0x000000) << "white inverted";
  EXPECT_EQ(Px(during, 10, 25), 0xFFFFFF) << "the black frame inverted";
  EXPECT_EQ(Px(during, 30, 20), 0x00FFFF) << "red inverted";
  EXPECT_EQ(Px(during, 30, 25), 0xFF0000) << "inside the band nothing changes";
  EXPECT_EQ(Grab(), during) << "the screen shows it without a paint";
  // The second drawing goes through GetDC and ReleaseDC instead of a CClientDC, so both ways to a
  // client context must reach the same pixels for the image to come back.
  CDC* dc = wnd.GetDC();
  dc->SetROP2(R2_NOT);
  dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(10, 20, 80, 50);
  wnd.ReleaseDC(dc);
  EXPECT_EQ(*wnd.GetRetainedImage(), before);
  EXPECT_EQ(wnd.paints, 1) << "no repaint was needed";
}

TEST_F(WindowPaintTest, InvalidateWithoutErasingKeepsThePixelsAndRepaintsTheInvalidPart) {
  {
    CClientDC dc(&wnd);
    // A marker at a place the paint handler never draws on: it can disappear only by erasing.
    dc.SetPixel(100, 5, RGB(0, 0, 255));
  }
  RECT part{0, 0, 50, 50};
  wnd.InvalidateRect(&part, FALSE);
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.paints, 2);
  EXPECT_EQ(wnd.lastPaint, part);
  EXPECT_EQ(Px(*wnd.GetRetainedImage(), 100, 5), 0x0000FF) << "outside the invalid part nothing changed";
  // Now the whole window is invalid and to be erased, so the marker gives way to the background.
  wnd.Invalidate(TRUE);
  wnd.UpdateWindow();
  EXPECT_EQ(Px(*wnd.GetRetainedImage(), 100, 5), 0xFFFFFF) << "erased with the class background";
}

TEST_F(WindowPaintTest, PaintDCIsClippedToTheInvalidRegion) {
  class Filler : public CWnd {
   protected:
    void OnPaint() override {
      CPaintDC dc(this);
      RECT all;
      GetClientRect(&all);
      // Asks for the whole client area on purpose: only the context's clipping can keep the pixels
      // outside the invalid part.
      dc.FillSolidRect(&all, RGB(0, 0, 255));
    }
  } filler;
  ASSERT_TRUE(filler.Create(nullptr, "f", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
  filler.UpdateWindow();
  {
    CClientDC dc(&filler);
    // Green covers the blue of the first paint, so blue found later can come only from the second
    // one. That paint may reach columns and rows 10 to 19, which hold (15,15) but not (25,25).
    dc.FillSolidRect(0, 0, 50, 50, RGB(0, 255, 0));
  }
  RECT part{10, 10, 20, 20};
  filler.InvalidateRect(&part, FALSE);
  filler.UpdateWindow();
  const QImage& img = *filler.GetRetainedImage();
  EXPECT_EQ(Px(img, 15, 15), 0x0000FF);
  EXPECT_EQ(Px(img, 25, 25), 0x00FF00);
}

TEST_F(WindowPaintTest, ResizingSendsSizeAndRepaintsTheWholeWindow) {
  // Two sizes follow each other without a paint between them, and neither contains the other. The
  // point (140,110) lies outside both the first 120 x 100 and the passing 200 x 30, so it exists
  // only if the image took the last size.
  wnd.MoveWindow(0, 0, 200, 30);
  wnd.MoveWindow(0, 0, 150, 120);
  RECT r;
  wnd.GetClientRect(&r);
  EXPECT_EQ(r.right, 150);
  // Before its paint the window's image has its last size: what a client
  // device context draws lands there.
  {
    CClientDC dc(&wnd);
    dc.SetPixel(140, 110, RGB(0, 0, 255));
  }
  ASSERT_EQ(wnd.GetRetainedImage()->size(), QSize(150, 120));
  EXPECT_EQ(Px(*wnd.GetRetainedImage(), 140, 110), 0x0000FF);
  // The area gained by growing holds the background already before the paint.
  EXPECT_EQ(Px(*wnd.GetRetainedImage(), 130, 110), 0xFFFFFF);
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.lastPaint, RECT({0, 0, 150, 120}));
  EXPECT_EQ(wnd.GetRetainedImage()->size(), QSize(150, 120));
}

// UpdateWindow paints the window it is called on and no other: an invalid
// child waits for its own paint, which the toolkit runs next. RedrawWindow
// with RDW_UPDATENOW and RDW_ALLCHILDREN paints every window inside it now,
// the children's children too.
TEST_F(WindowPaintTest, UpdateWindowPaintsTheWindowAloneAndRedrawWindowEveryWindowInside) {
  PaintedWnd child, grandchild;
  ASSERT_TRUE(child.Create(nullptr, "barn", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 80), &wnd, 1));
  ASSERT_TRUE(grandchild.Create(nullptr, "barnebarn", WS_CHILD | WS_VISIBLE, CRect(5, 5, 60, 50), &child, 2));
  ProcessPendingEvents();
  // Taken once the queue has run; the checks below count from here, as the number of paints needed
  // to show the windows is not fixed.
  const int paints[3] = {wnd.paints, child.paints, grandchild.paints};
  ASSERT_GE(paints[2], 1) << "every window painted once shown";
  // Each window is made invalid by itself, so the children's unchanged counts after UpdateWindow
  // mean that they still wait.
  for (CWnd* w : {static_cast<CWnd*>(&wnd), static_cast<CWnd*>(&child), static_cast<CWnd*>(&grandchild)})
    w->Invalidate(FALSE);
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.paints, paints[0] + 1);
  EXPECT_EQ(child.paints, paints[1]);
  EXPECT_EQ(grandchild.paints, paints[2]);
  ProcessPendingEvents();
  EXPECT_EQ(wnd.paints, paints[0] + 1);
  EXPECT_EQ(child.paints, paints[1] + 1) << "painted by the toolkit next";
  EXPECT_EQ(grandchild.paints, paints[2] + 1);

  // A null rectangle stands for the whole client area.
  wnd.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(wnd.paints, paints[0] + 2);
  EXPECT_EQ(child.paints, paints[1] + 2);
  EXPECT_EQ(grandchild.paints, paints[2] + 2);
  ProcessPendingEvents();
  EXPECT_EQ(grandchild.paints, paints[2] + 2) << "nothing was left invalid";
}

TEST_F(WindowPaintTest, ScrollingMovesThePixelsAndRepaintsOnlyWhatIsUncovered) {
  // The pixels move up five rows, which leaves rows 95 to 99 of the 100 without content; only that
  // strip becomes invalid.
  wnd.ScrollWindow(0, -5);
  RECT dirty;
  ASSERT_TRUE(wnd.GetUpdateRect(&dirty));
  EXPECT_EQ(dirty, RECT({0, 95, 120, 100}));
  wnd.UpdateWindow();
  EXPECT_EQ(wnd.lastPaint, RECT({0, 95, 120, 100}));
  const QImage& img = *wnd.GetRetainedImage();
  EXPECT_EQ(Px(img, 10, 5), 0x000000) << "the frame's corner moved up";
  EXPECT_EQ(Px(img, 30, 34), 0x000000) << "the bottom edge moved up";
  EXPECT_EQ(Px(img, 30, 65), 0x000000) << "the line moved up";
  // The handler draws its line at row 70 again, but the paint is clipped to the strip from row 95
  // down, so the moved picture stays as it was.
  EXPECT_EQ(Px(img, 30, 70), 0xFFFFFF);
}

// A window filled with its colour.
class ColourWnd : public CWnd {
 public:
  // Read at each paint: a new colour shows only after the window is invalidated and painted.
  COLORREF colour = RGB(255, 255, 255);
  int paints = 0;

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    ++paints;
    RECT all;
    GetClientRect(&all);
    dc.FillSolidRect(&all, colour);
  }
};

// A calculation holds its main window's repaints while it pumps: the window
// paints what waited once the hold ends, and other windows paint meanwhile.
TEST_F(WindowPaintTest, APaintHoldKeepsTheWindowsRepaintsUntilItEnds) {
  // The pane is a child of the held window, while the other is a top-level window without a
  // parent, which the hold must not reach.
  ColourWnd pane, other;
  ASSERT_TRUE(pane.Create(nullptr, "rute", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 80), &wnd, 1));
  ASSERT_TRUE(other.Create(nullptr, "annet", WS_OVERLAPPED | WS_VISIBLE, CRect(200, 0, 260, 50), nullptr, 0));
  ProcessPendingEvents();
  const int panePaints = pane.paints, otherPaints = other.paints;
  auto shownAt = [](CWnd* w, int x, int y) {
    CWindowImage shown;
    // The value for a failed grab has its top byte set, which RGB never does, so it cannot equal
    // an expected colour.
    return shown.GrabShown(w) ? shown.GetPixel(x, y) : COLORREF{0xFFFFFFFF};
  };
  ASSERT_EQ(shownAt(&pane, 40, 30), RGB(255, 255, 255));
  {
    CPaintHold hold(&wnd);
    pane.colour = RGB(0, 0, 255);
    pane.Invalidate(FALSE);
    other.colour = RGB(0, 255, 0);
    other.Invalidate(FALSE);
    // Both windows are invalid when the events run, so only the hold can make the difference
    // between them.
    ProcessPendingEvents();
    EXPECT_EQ(pane.paints, panePaints) << "the held window waits";
    EXPECT_EQ(shownAt(&pane, 40, 30), RGB(255, 255, 255));
    EXPECT_EQ(other.paints, otherPaints + 1) << "another window paints";
    EXPECT_EQ(shownAt(&other, 20, 20), RGB(0, 255, 0));
  }
  // Nothing is invalidated again here: this paint comes from the part left invalid during the
  // hold.
  ProcessPendingEvents();
  EXPECT_EQ(pane.paints, panePaints + 1) << "what waited paints once";
  EXPECT_EQ(shownAt(&pane, 40, 30), RGB(0, 0, 255));
  EXPECT_EQ(shownAt(&wnd, 5, 5), RGB(255, 255, 255)) << "the window around it as before";
}

}  // namespace
