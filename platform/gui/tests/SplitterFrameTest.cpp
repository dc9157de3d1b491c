// Static splitters (panes by id, ideal sizes with minimums, the bar dragged
// with the mouse, a splitter nested in a pane, a window exchanged into a
// pane) and a frame with its own tool bar placed inside a pane, whose view
// becomes the active view of the frame around it.

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/CreateContext.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/SplitterWnd.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/View.h"
#include "platform/gui/tests/GuiTestSupport.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

class PaneView : public CView {
  DECLARE_DYNCREATE(PaneView)

 public:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PaneView, CView)

CRect PaneRect(CWnd* pane) {
  CRect r;
  pane->GetWindowRect(&r);
  pane->GetParent()->ScreenToClient(&r);
  return r;
}

class SplitterFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  // A shown frame of the rectangle split into two rows, each a pane view of
  // its ideal size.
  static void SplitInTwoRows(CFrameWnd& frame, CSplitterWnd& splitter, const CRect& rect, CSize upper,
                             CSize lower) {
    ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect));
    ASSERT_TRUE(splitter.CreateStatic(&frame, 2, 1));
    CCreateContext context;
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(PaneView), upper, &context));
    ASSERT_TRUE(splitter.CreateView(1, 0, RUNTIME_CLASS(PaneView), lower, &context));
  }
};

TEST_F(SplitterFrameTest, PanesTakeTheirIdealSizesAndTheLastTakesTheRest) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
  CSplitterWnd outer, inner;
  CWindowEnd end{&frame};
  ASSERT_TRUE(outer.CreateStatic(&frame, 1, 2));
  EXPECT_EQ(outer.GetDlgCtrlID(), 59648);
  CCreateContext context;
  ASSERT_TRUE(outer.CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(150, 100), &context));
  ASSERT_TRUE(inner.CreateStatic(&outer, 2, 1, WS_CHILD | WS_VISIBLE, outer.IdFromRowCol(0, 1)));
  ASSERT_TRUE(inner.CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(100, 120), &context));
  ASSERT_TRUE(inner.CreateView(1, 0, RUNTIME_CLASS(PaneView), CSize(100, 50), &context));
  EXPECT_FALSE(inner.CreateView(1, 0, RUNTIME_CLASS(PaneView), CSize(10, 10), &context)) << "pane taken";
  EXPECT_EQ(outer.GetPane(0, 1), &inner);
  EXPECT_EQ(inner.IdFromRowCol(1, 0), 59648 + 16);
  frame.RecalcLayout();
  outer.MoveWindow(0, 0, 606, 406);
  inner.RecalcLayout();

  EXPECT_EQ(PaneRect(outer.GetPane(0, 0)), CRect(0, 0, 150, 406));
  EXPECT_EQ(PaneRect(&inner), CRect(156, 0, 606, 406));
  EXPECT_EQ(PaneRect(inner.GetPane(0, 0)), CRect(0, 0, 450, 120));
  EXPECT_EQ(PaneRect(inner.GetPane(1, 0)), CRect(0, 126, 450, 406));
  int current = 0, minimum = 0;
  inner.GetRowInfo(1, current, minimum);
  EXPECT_EQ(current, 280);
  EXPECT_EQ(minimum, 10);

  // An ideal size that leaves the next pane less than its minimum is cut.
  outer.SetColumnInfo(0, 900, 10);
  outer.RecalcLayout();
  outer.GetColumnInfo(0, current, minimum);
  EXPECT_EQ(current, 606 - 6 - 10);

  // The user drags the bar between the rows.
  SimulateMousePress(&inner, CPoint(200, 122));
  SimulateMouseMove(&inner, CPoint(200, 202));
  SimulateMouseRelease(&inner, CPoint(200, 202));
  inner.GetRowInfo(0, current, minimum);
  EXPECT_EQ(current, 200);
}

// Rows that share the height: a change of the splitter's height reaches
// both rows in the proportion of their ideal sizes, a row's maximum gives
// the rest to the other, a row's minimum takes from the other, and a
// dragged bar sets the proportion the rows keep afterwards. Sizes as
// worked out by hand (the bar between the rows is 6 high).
TEST_F(SplitterFrameTest, RowsSharingTheHeightKeepTheirProportionAndLimits) {
  struct Case {
    const char* what;
    int height;              // the splitter's
    int maximum0, minimum1;  // limits of the upper and lower row (0: none)
    int row0, row1;          // the heights laid out
  };
  const Case cases[] = {
      {"as the ideals 300:100", 406, 0, 10, 300, 100},
      {"half the height, half each", 206, 0, 10, 150, 50},
      {"the upper row at its maximum", 206, 120, 10, 120, 80},
      {"the lower row at its minimum", 206, 0, 90, 110, 90},
      {"larger again: the maximum, the rest below", 806, 120, 10, 120, 680},
      {"the minimums before the share", 66, 0, 40, 20, 40},
  };
  CFrameWnd frame;
  CSplitterWnd splitter;
  CWindowEnd end{&frame};
  ASSERT_NO_FATAL_FAILURE(
      SplitInTwoRows(frame, splitter, CRect(0, 0, 600, 500), CSize(100, 300), CSize(100, 100)));
  frame.RecalcLayout();
  splitter.SetRowsProportional(TRUE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    splitter.SetRowLimits(0, 20, c.maximum0);
    splitter.SetRowLimits(1, c.minimum1, 0);
    splitter.MoveWindow(0, 0, 400, c.height);
    splitter.RecalcLayout();
    EXPECT_EQ(PaneRect(splitter.GetPane(0, 0)), CRect(0, 0, 400, c.row0));
    EXPECT_EQ(PaneRect(splitter.GetPane(1, 0)), CRect(0, c.row0 + 6, 400, c.row0 + 6 + c.row1));
  }

  // The user drags the bar to 100 of 400: the rows keep 1:3 when the
  // splitter grows. (The splitter has the mouse captured while the bar
  // moves: the moves and the release reach it over the pane too.)
  splitter.SetRowLimits(0, 20, 0);
  splitter.SetRowLimits(1, 10, 0);
  splitter.MoveWindow(0, 0, 400, 406);
  splitter.RecalcLayout();
  SimulateMousePress(&splitter, CPoint(200, 302));
  EXPECT_EQ(CWnd::GetCapture(), &splitter);
  for (const int y : {202, 102}) splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, y));
  splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 102));
  SimulateMouseRelease(&frame, CPoint(550, 450));  // the button up, away from the panes
  int current = 0, minimum = 0;
  splitter.GetRowInfo(0, current, minimum);
  EXPECT_EQ(current, 100);
  splitter.MoveWindow(0, 0, 400, 806);
  splitter.RecalcLayout();
  splitter.GetRowInfo(0, current, minimum);
  EXPECT_EQ(current, 200);
  splitter.GetRowInfo(1, current, minimum);
  EXPECT_EQ(current, 600);
}

TEST_F(SplitterFrameTest, AWindowTakesAPaneByItsId) {
  CFrameWnd frame;
  CSplitterWnd splitter;
  CWindowEnd end{&frame};
  ASSERT_NO_FATAL_FAILURE(
      SplitInTwoRows(frame, splitter, CRect(0, 0, 400, 300), CSize(100, 100), CSize(100, 100)));
  CWnd* old = splitter.GetPane(0, 0);
  auto* replacement = new PaneView;
  ASSERT_TRUE(replacement->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), &splitter, 59648 + 9999));
  frame.AdoptWindow(std::unique_ptr<CWnd>(replacement));
  splitter.SetRedraw(FALSE);
  old->SetDlgCtrlID(59648 + 9998);
  old->ShowWindow(SW_HIDE);
  replacement->SetDlgCtrlID(splitter.IdFromRowCol(0, 0));
  replacement->ShowWindow(SW_SHOW);
  old->DestroyWindow();
  splitter.SetRedraw(TRUE);
  splitter.RecalcLayout();
  EXPECT_EQ(splitter.GetPane(0, 0), replacement);
  EXPECT_EQ(PaneRect(replacement).Height(), 100);
  int row = -1, col = -1;
  EXPECT_TRUE(splitter.IsChildPane(replacement, &row, &col));
  EXPECT_EQ(row, 0);
}

// A frame with a tool bar and a view of its own, made inside a pane.
class InnerFrame : public CFrameWnd {
  DECLARE_DYNCREATE(InnerFrame)

 public:
  CToolBar m_bar;
  int commands = 0;

 protected:
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override {
    if (pContext) pContext->m_pNewViewClass = RUNTIME_CLASS(PaneView);
    if (!CFrameWnd::OnCreateClient(lpcs, pContext)) return FALSE;
    static const UINT buttons[] = {33001};
    return m_bar.Create(this) && m_bar.SetButtons(buttons, 1);
  }
  void OnZoom() { ++commands; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(InnerFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(InnerFrame, CFrameWnd)
ON_COMMAND(33001, OnZoom)
END_MESSAGE_MAP()

TEST_F(SplitterFrameTest, AFrameInAPaneHasItsOwnBarAndItsViewIsActiveAroundIt) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400)));
  CSplitterWnd splitter;
  CWindowEnd end{&frame};
  ASSERT_TRUE(splitter.CreateStatic(&frame, 2, 1));
  CCreateContext context;
  ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(PaneView), CSize(100, 150), &context));
  auto* inner = new InnerFrame;
  ASSERT_TRUE(inner->CreateInsideWindow(&splitter, splitter.IdFromRowCol(1, 0), nullptr));
  frame.AdoptWindow(std::unique_ptr<CWnd>(inner));
  inner->ShowWindow(SW_SHOW);
  inner->InitialUpdateFrame(nullptr, FALSE);
  frame.RecalcLayout();
  splitter.RecalcLayout();
  EXPECT_EQ(splitter.GetPane(1, 0), inner);
  EXPECT_EQ(inner->GetEnclosingFrame(), &frame);
  EXPECT_EQ(frame.GetEnclosingFrame(), nullptr);
  ASSERT_NE(inner->GetControlBar(AFX_IDW_TOOLBAR), nullptr);
  auto* innerView = dynamic_cast<CView*>(inner->GetDlgItem(AFX_IDW_PANE_FIRST));
  ASSERT_NE(innerView, nullptr);

  SimulateClick(innerView, CPoint(5, 5));
  EXPECT_EQ(inner->GetActiveView(), innerView);
  EXPECT_EQ(frame.GetActiveView(), innerView) << "the frame around knows the inner view";
  // The inner frame's own routing reaches its handler.
  inner->SendMessage(WM_COMMAND, 33001);
  EXPECT_EQ(inner->commands, 1);

  // The inner view goes: no frame keeps it as its active view.
  inner->DestroyWindow();
  EXPECT_EQ(frame.GetActiveView(), nullptr);
}

TEST_F(SplitterFrameTest, AStoredPlacementOffTheScreensComesBackCutToFit) {
  CFrameWnd frame;
  CWindowEnd end{&frame};
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  WINDOWPLACEMENT wp;
  ASSERT_TRUE(frame.GetWindowPlacement(&wp));
  wp.showCmd = SW_SHOWNORMAL;
  wp.rcNormalPosition = CRect(-9000, -9000, -8700, -8800);  // a screen that is gone
  ASSERT_TRUE(frame.SetWindowPlacement(&wp));
  ASSERT_TRUE(frame.GetWindowPlacement(&wp));
  const CRect placed(wp.rcNormalPosition);
  EXPECT_GE(placed.left, 0);
  EXPECT_GE(placed.top, 0);
  EXPECT_EQ(placed.Width(), 300) << "the size stays when it fits";
  // Larger than every screen: cut to the screen.
  wp.rcNormalPosition = CRect(0, 0, 100000, 100000);
  ASSERT_TRUE(frame.SetWindowPlacement(&wp));
  ASSERT_TRUE(frame.GetWindowPlacement(&wp));
  EXPECT_LT(CRect(wp.rcNormalPosition).Width(), 100000);
  EXPECT_GE(CRect(wp.rcNormalPosition).Width(), 10);
}

}  // namespace
