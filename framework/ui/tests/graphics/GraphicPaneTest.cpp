// The graphic frame in the lower pane of a document window, as a user meets
// it: the view's zoom command reaches it through the main window, the mouse
// leaving the view through the ruler takes the crosshair and the marker
// away, and a picture of the window matches the reference.

#include <gtest/gtest.h>

#include <string>

#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "framework/ui/tests/graphics/GraphicTestSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

class GraphicPaneTest : public DocumentWindowTest {
 protected:
  // The document window with the graphic frame in its lower pane.
  CPaneGraphicFrame* OpenWithGraphicFrame() {
    Open();
    if (!m_frame->SetupBottomPane(RUNTIME_CLASS(CPaneGraphicFrame), CVnChangeView::kFrameClass, TRUE))
      return nullptr;
    ProcessPendingEvents();
    auto* graphic = dynamic_cast<CPaneGraphicFrame*>(m_frame->GetBottomFrame());
    if (graphic) graphic->View()->ShowRange(0.0, 2600.0);
    ProcessPendingEvents();
    return graphic;
  }
};

}  // namespace

TEST_F(GraphicPaneTest, TheZoomCommandReachesTheViewOfTheFrameInThePane) {
  CPaneGraphicFrame* graphic = OpenWithGraphicFrame();
  ASSERT_NE(graphic, nullptr);
  CRulerTestView* view = graphic->View();
  ASSERT_EQ(m_frame->GetBottomView(), view);
  ASSERT_NE(graphic->GetHorzRulerBar(), nullptr);
  ASSERT_NE(graphic->GetStatusBar(), nullptr);
  EXPECT_EQ(graphic->GetEnclosingFrame(), m_frame);
  EXPECT_EQ(view->GetParentFrame(), graphic);
  SimulateClick(view, CPoint(20, 20));
  EXPECT_EQ(graphic->GetActiveView(), view);
  ASSERT_EQ(m_frame->GetActiveView(), view);
  const float before = view->GetZoom();
  m_app->Main()->SendMessage(WM_COMMAND, MAKEWPARAM(CVnDrawView::kCmdZoomIn, 0), 0);
  EXPECT_FLOAT_EQ(view->GetZoom(), before * CVnDrawView::kZoomStep);
  // The frame's own commands are reached the same way.
  m_app->Main()->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawMDIChildWnd::kCmdRulers, 0), 0);
  EXPECT_FALSE(graphic->GetHorzRulerBar()->IsVisible());
}

TEST_F(GraphicPaneTest, TheMouseLeavingThroughTheRulerTakesTheCrosshairAndMarkerAway) {
  CPaneGraphicFrame* graphic = OpenWithGraphicFrame();
  ASSERT_NE(graphic, nullptr);
  CRulerTestView* view = graphic->View();
  CVnRuler* ruler = graphic->GetHorzRulerBar();
  CWindowImage viewBefore, rulerBefore;
  ASSERT_TRUE(viewBefore.Grab(view));
  ASSERT_TRUE(rulerBefore.Grab(ruler));
  SimulateMouseMove(view, CPoint(80, 30));
  SimulateMouseMove(view, CPoint(90, 12));
  ASSERT_EQ(view->GetCrosshairPosition(), CPoint(90, 12));
  ASSERT_EQ(ruler->GetMarker(), 93);
  CWindowImage marked;
  ASSERT_TRUE(marked.Grab(view));
  EXPECT_GT(marked.CountDifferences(viewBefore, 0), 0) << "the crosshair shows";
  // Up through the ruler: the marks go, and the pixels are as before.
  SimulateMouseMove(ruler, CPoint(90, 5));
  EXPECT_EQ(view->GetCrosshairPosition(), CPoint(-1, -1));
  EXPECT_EQ(ruler->GetMarker(), -1);
  CWindowImage viewAfter, rulerAfter;
  ASSERT_TRUE(viewAfter.Grab(view));
  ASSERT_TRUE(rulerAfter.Grab(ruler));
  EXPECT_EQ(viewAfter.CountDifferences(viewBefore, 0), 0);
  EXPECT_EQ(rulerAfter.CountDifferences(rulerBefore, 0), 0);
}

TEST_F(GraphicPaneTest, APictureOfTheWindowWithTheGraphicFrameMatchesTheReference) {
  CPaneGraphicFrame* graphic = OpenWithGraphicFrame();
  ASSERT_NE(graphic, nullptr);
  graphic->GetStatusBar()->SetWindowText("X: 1250");
  ProcessPendingEvents();
  CWindowImage image;
  ASSERT_TRUE(image.Grab(m_frame));
  CViewShots shots;
  shots.Save(image, "qvint-graphic-pane.png");
  const std::string seen =
      "see " + shots.Path("qvint-graphic-pane.png") + " (kept where QV_VIEW_SHOTS names)";
  CWindowImage reference;
  ASSERT_TRUE(reference.Load(std::string(QV_TEST_DATA_DIR) + "/GraphicPane.png")) << seen;
  ASSERT_EQ(image.GetWidth(), reference.GetWidth());
  ASSERT_EQ(image.GetHeight(), reference.GetHeight());
  // A small tolerance for smoothing; a missing ruler, label or bar is well
  // over.
  EXPECT_LE(image.CountDifferences(reference, 32), 40) << seen;
}
