// Tool bars docked at one side of a frame: each bar docked where another
// already is starts a row of its own (as on Windows), docking it there
// again keeps it in its row, and a button's place in its bar takes a click.

#include <gtest/gtest.h>

#include "platform/base/AppProfile.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

class ToolBarRowsTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\TEST_32", "TEST");
    SetProgramStringTable("VNKALB");
  }
  void TearDown() override {
    ClearApplicationProfile();
    SetProgramStringTable("");
    TempConfigHome::TearDown();
  }
};

class ClickFrame : public CFrameWnd {
 public:
  void OnOpen() { ++opened; }
  int opened = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ClickFrame, CFrameWnd)
ON_COMMAND(57601, OnOpen)
END_MESSAGE_MAP()

// The top of a bar in the frame's client area.
int TopOf(CFrameWnd& frame, CToolBar& bar) {
  CRect r;
  bar.GetWindowRect(&r);
  frame.ScreenToClient(&r);
  return r.top;
}

TEST_F(ToolBarRowsTest, ASecondBarAtTheTopHasARowOfItsOwnAndItsButtonsTakeClicks) {
  ClickFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 400)));
  frame.EnableDocking(CBRS_ALIGN_ANY);
  CToolBar first, second;
  ASSERT_TRUE(first.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 59392));
  ASSERT_TRUE(first.LoadToolBar(2));
  frame.DockControlBar(&first, AFX_IDW_DOCKBAR_TOP);
  ASSERT_TRUE(second.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 59402));
  ASSERT_TRUE(second.LoadToolBar(2));
  frame.DockControlBar(&second, AFX_IDW_DOCKBAR_TOP);
  // Docked again where it is: it stays in its row.
  frame.DockControlBar(&second, AFX_IDW_DOCKBAR_TOP);
  frame.ShowWindow(SW_SHOW);
  ProcessPendingEvents();
  CRect a, b;
  first.GetWindowRect(&a);
  second.GetWindowRect(&b);
  EXPECT_LT(TopOf(frame, first), TopOf(frame, second));
  EXPECT_GE(TopOf(frame, second), TopOf(frame, first) + a.Height()) << "below the first row";
  EXPECT_EQ(a.left, b.left) << "each at the start of its row";

  // A click on the place of the second bar's "Åpne" button sends its command.
  CRect button;
  second.GetItemRect(second.CommandToIndex(57601), &button);
  ASSERT_FALSE(button.IsRectEmpty());
  CRect separator;
  second.GetItemRect(second.CommandToIndex(ID_SEPARATOR), &separator);
  EXPECT_LE(button.right, separator.left) << "the buttons in their order";
  second.GetItemRect(99, &separator);
  EXPECT_TRUE(separator.IsRectEmpty()) << "no such button";
  SimulateClick(&second, button.CenterPoint());
  ProcessPendingEvents();
  EXPECT_EQ(frame.opened, 1);
  frame.DestroyWindow();
}

}  // namespace
