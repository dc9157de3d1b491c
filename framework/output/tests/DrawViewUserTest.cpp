// The view of two figures of boxes tried as a user tries it: clicks, drags
// and keys go through the window system's events to the view's window.
// Select, band, move, resize, Tab, delete, undo, zoom with Ctrl+wheel and
// scroll with the wheel; the cursor over a handle and over a movable object.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

class DrawViewUserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  void SetUp() override {
    app = std::make_unique<CDrawTestApp>();
    a = document.AddBox(kUpperBoxes, 100, 600, 300, 800, kFreeBox, "A");
    b = document.AddBox(kUpperBoxes, 400, 600, 600, 800, kFreeBox, "B");
    c = document.AddBox(kUpperBoxes, 700, 200, 900, 400, kFreeBox, "C");
    d = document.AddBox(kLowerBoxes, 100, 100, 300, 300, kFreeBox, "D");
    window = std::make_unique<BoxWindow>(document, 420, 620);
    view = window->View();
    view->SetFocus();
    Settle();
  }
  void TearDown() override {
    window.reset();
    app.reset();
  }
  void Settle() {
    RunPendingEvents();
    view->UpdateWindow();
  }
  CPoint Centre(CBoxRecord* box) const {
    CBoxFigure* figure = box == d ? view->Lower() : view->Upper();
    const CRect r = figure->FindDrawObject(box)->GetDeviceRect();
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // A drag with the mouse in a few steps.
  void Drag(CPoint from, CPoint to, UINT keys = 0) {
    SimulateMousePress(view, from, keys);
    Settle();
    for (int step = 1; step <= 4; ++step)
      SimulateMouseMove(
          view, CPoint(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4), keys);
    SimulateMouseRelease(view, to, keys);
    Settle();
  }
  void Click(CPoint p, UINT keys = 0) {
    SimulateMousePress(view, p, keys);
    SimulateMouseRelease(view, p, keys);
    Settle();
  }
  std::string Selection() const {
    std::string names;
    for (CBoxFigure* figure : {view->Upper(), view->Lower()}) {
      for (CVnDrawObject* o : figure->GetSelection()) names += static_cast<CBoxObject*>(o)->Box()->m_name;
    }
    return names;
  }
  void Shot(const char* name) {
    CWindowImage image;
    if (image.Grab(view)) shots.Save(image, std::string("drawview_") + name + ".png");
  }
  CViewShots shots;

  std::unique_ptr<CDrawTestApp> app;
  CBoxDocument document;
  CBoxRecord *a, *b, *c, *d;
  std::unique_ptr<BoxWindow> window;
  CBoxView* view = nullptr;
};

TEST_F(DrawViewUserTest, SelectBandMoveResizeTabDeleteAndUndo) {
  // Select A, then D in the lower figure (A's figure lets go of it).
  Click(Centre(a));
  EXPECT_EQ(Selection(), "A");
  Click(Centre(d));
  EXPECT_EQ(Selection(), "D");
  EXPECT_EQ(view->GetCurrentFigure(), view->Lower());
  Shot("1_selected");

  // A band over A and B from empty space above them.
  const CPoint above = view->Upper()->FigureToDevice(CVnPoint(50.0f, 950.0f));
  const CPoint across = view->Upper()->FigureToDevice(CVnPoint(650.0f, 700.0f));
  Drag(above, across);
  EXPECT_EQ(Selection(), "AB");
  Shot("2_band");

  // Move both by dragging B: both move by the same world offset.
  const float leftA = a->m_left, leftB = b->m_left;
  Drag(Centre(b), CPoint(Centre(b).x + 20, Centre(b).y + 10));
  EXPECT_GT(a->m_left, leftA);
  EXPECT_NEAR(a->m_left - leftA, b->m_left - leftB, 0.01f);
  EXPECT_LT(a->m_top, 800.0f) << "down on the screen is down in the world";
  EXPECT_EQ(document.GetUndoList()->GetUndoCount(), 1) << "the move; the band changed no data";
  Shot("3_moved");

  // Resize C by its right handle; the cursor there is the sizing one.
  Click(Centre(c));
  EXPECT_EQ(Selection(), "C");
  const CRect handle = view->Upper()->FindDrawObject(c)->GetHandleRect(3);
  const CPoint grip(handle.left + 2, handle.top + 2);
  SimulateMouseMove(view, grip);
  SimulateMouseMove(view, grip);
  EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_SIZEWE));
  SimulateMouseMove(view, Centre(c));
  SimulateMouseMove(view, Centre(c));
  EXPECT_EQ(GetCursor(), LoadAppCursor(999)) << "the move cursor over a movable object";
  const float right = c->m_right;
  Drag(grip, CPoint(grip.x + 25, grip.y));
  EXPECT_GT(c->m_right, right + 50.0f);
  EXPECT_FLOAT_EQ(c->m_left, 700.0f);
  Shot("4_resized");

  // Tab: from C (the last of the upper figure) on to D, then round to A.
  SimulateKeyStroke(view, VK_TAB);
  EXPECT_EQ(Selection(), "D");
  SimulateKeyStroke(view, VK_TAB);
  EXPECT_EQ(Selection(), "A");
  SimulateKeyStroke(view, VK_TAB, MK_SHIFT);
  EXPECT_EQ(Selection(), "D");

  // Delete D with the Delete key, then undo it through the Edit command.
  SimulateKeyStroke(view, VK_DELETE);
  Settle();
  EXPECT_EQ(document.List(kLowerBoxes)->GetRecordCount(), 0);
  Shot("5_deleted");
  window->frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
  Settle();
  EXPECT_EQ(document.List(kLowerBoxes)->GetRecordCount(), 1);
  EXPECT_EQ(view->Lower()->GetFigureObjectCount(), 1);
  // And the resize, back to its width.
  window->frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
  Settle();
  EXPECT_FLOAT_EQ(c->m_right, 900.0f);
  Shot("6_undone");
}

TEST_F(DrawViewUserTest, TheWheelScrollsAndCtrlWheelZooms) {
  SimulateWheel(view, CPoint(100, 100), 120, MK_CONTROL);
  Settle();
  EXPECT_FLOAT_EQ(view->GetZoom(), 1.5f);
  SimulateWheel(view, CPoint(100, 100), 120, MK_CONTROL);
  Settle();
  EXPECT_FLOAT_EQ(view->GetZoom(), 2.25f);
  ASSERT_TRUE(view->HasScrollBar(SB_VERT));
  const CVnRect before = view->GetVisibleRect();
  const CPoint aBefore = Centre(a);
  SimulateWheel(view, CPoint(100, 100), -120);
  Settle();
  EXPECT_GT(view->GetDeviceScrollPosition().y, 0);
  EXPECT_LT(view->GetVisibleRect().p1.y, before.p1.y) << "the visible part moved down the world";
  EXPECT_LT(Centre(a).y, aBefore.y) << "the objects were painted where they are now";
  Shot("7_zoomed_scrolled");
  // Ctrl+wheel towards the user zooms out, down to the limit.
  for (int i = 0; i < 8; ++i) SimulateWheel(view, CPoint(100, 100), -120, MK_CONTROL);
  Settle();
  EXPECT_FLOAT_EQ(view->GetZoom(), 0.25f);
  // The object under the mouse can still be picked at any zoom.
  Click(Centre(b));
  EXPECT_EQ(Selection(), "B");
}

}  // namespace
