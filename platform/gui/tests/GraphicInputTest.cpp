// What the graphic views need of the platform: the program's own cursors
// drawn in the resources, popup menus a test can answer, the modifier keys
// of simulated input, mouse movement over a scrolling view's bars as
// non-client movement, the corner between the bars, and pictures of windows
// read back and compared.

#include <gtest/gtest.h>

#include <QCursor>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/gui/ClientDC.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Exercises the window layer from outside, by simulating input on live windows and checking the
// messages, cursors and pixels that result. Two small window classes override WindowProc to record
// what arrives before handing it to their base class, so a test can compare the record with the
// input it simulated. The popup menu is answered by a callback instead of a user. The pixel checks
// paint first and then grab the window into an image. Each test calls EnsureGuiPlatform before
// creating a window or loading a cursor, and destroys its windows at the end.
TEST(GraphicInput, TheProgramsCursorsHaveTheirOwnPicturesWithAHotSpot) {
  EnsureGuiPlatform();
  for (UINT id : {997u, 999u}) {
    SCOPED_TRACE(id);
    HCURSOR cursor = LoadAppCursor(id);
    // An unknown id yields the arrow, as checked further down, so differing from the arrow shows
    // that the id was really found.
    EXPECT_NE(cursor, LoadStandardCursor(IDC_ARROW));
    int width = 0, height = 0, x = -1, y = -1;
    ASSERT_TRUE(GetCursorImage(cursor, width, height, x, y));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 15);
  }
  EXPECT_NE(LoadAppCursor(997), LoadAppCursor(999));
  int w = 0, h = 0, x = 0, y = 0;
  EXPECT_FALSE(GetCursorImage(LoadStandardCursor(IDC_SIZEWE), w, h, x, y)) << "a standard shape";
  EXPECT_EQ(LoadAppCursor(12345), LoadStandardCursor(IDC_ARROW)) << "no such cursor: the arrow";

  CWnd window;
  ASSERT_TRUE(
      window.Create(nullptr, "Markør", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  // SetCursor takes no window, so the test gives this one the capture and then looks for the
  // cursor on its widget. The capture is released before the window is destroyed.
  window.SetCapture();
  SetCursor(LoadAppCursor(999));
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(window.GetWidget()->cursor().hotSpot(), QPoint(15, 15));
  SetCursor(LoadStandardCursor(IDC_SIZENS));
  EXPECT_EQ(window.GetWidget()->cursor().shape(), Qt::SizeVerCursor);
  CWnd::ReleaseCapture();
  window.DestroyWindow();
}

// A window that notes its commands and the modifier keys down at its keys.
class CNoteWnd : public CWnd {
 public:
  std::vector<UINT> commands;
  std::vector<std::string> keys;
  std::vector<std::pair<WPARAM, LPARAM>> ncMoves;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The low word of wParam holds the command id; the high word carries a notification code and
    // would spoil the comparison.
    if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
    if (message == WM_KEYDOWN) {
      // The modifiers are read while the key message is being handled, since they are up again
      // once the simulated stroke returns. Bit 0x8000 means the key is down, so Delete with Ctrl
      // is noted as "46 ctrl".
      keys.push_back(std::to_string(wParam) + ((GetKeyState(VK_CONTROL) & 0x8000) ? " ctrl" : "") +
                     ((GetKeyState(VK_SHIFT) & 0x8000) ? " shift" : ""));
    }
    if (message == WM_NCMOUSEMOVE) ncMoves.push_back({wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // Its popup menus keep the states they were made with (it has no update
  // handlers to give others).
  void OnInitMenuPopup(CMenu*, UINT, BOOL) override {}
};

TEST(GraphicInput, APopupMenuTakesTheTestsChoiceOfAnEnabledItem) {
  EnsureGuiPlatform();
  CNoteWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, "Eier", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 100, "Slett");
  menu.AppendMenu(MF_STRING | MF_GRAYED, 101, "Sett inn");
  CPoint shownAt;
  UINT choice = 101;
  // The callback holds shownAt and choice by reference, so assigning choice changes the answer to
  // the next TrackPopupMenu. It must be cleared before these locals go out of scope.
  CMenu::SetPopupResponder([&](const CMenu& shown, CPoint at) {
    shownAt = at;
    EXPECT_EQ(shown.GetMenuItemCount(), 2);
    return choice;
  });
  EXPECT_FALSE(menu.TrackPopupMenu(TPM_LEFTBUTTON, 30, 40, &owner)) << "a grayed item cannot be chosen";
  EXPECT_EQ(shownAt, CPoint(30, 40));
  choice = 0;
  EXPECT_FALSE(menu.TrackPopupMenu(TPM_LEFTBUTTON, 30, 40, &owner)) << "dismissed";
  EXPECT_TRUE(owner.commands.empty());
  choice = 100;
  EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTBUTTON, 30, 40, &owner));
  // Checked with no event processing in between: the command must have reached the owner by the
  // time TrackPopupMenu returns.
  EXPECT_EQ(owner.commands, (std::vector<UINT>{100}));
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 30, 40, &owner), 100);
  EXPECT_EQ(owner.commands.size(), 1u) << "returned, not sent";
  CMenu::SetPopupResponder(nullptr);
  owner.DestroyWindow();
}

TEST(GraphicInput, SimulatedKeysHoldTheirModifiersDown) {
  EnsureGuiPlatform();
  CNoteWnd window;
  ASSERT_TRUE(
      window.Create(nullptr, "Taster", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  ASSERT_TRUE(SimulateKeyStroke(&window, VK_DELETE, MK_CONTROL));
  ASSERT_TRUE(SimulateKeyStroke(&window, VK_TAB, MK_SHIFT));
  ASSERT_TRUE(SimulateKeyStroke(&window, VK_RETURN));
  // The last stroke has no modifier and must be noted as plain "13", so nothing may linger from
  // the Ctrl and Shift strokes before it.
  EXPECT_EQ(window.keys, (std::vector<std::string>{"46 ctrl", "9 shift", "13"}));
  EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000) << "released after the stroke";
  window.DestroyWindow();
}

class CPlainScrollView : public CScrollView {
 public:
  void OnDraw(CDC* pDC) override {
    // Larger than the 1000 by 1000 scroll size the test sets, so the white covers the whole
    // document.
    CRect r(0, 0, 2000, 2000);
    pDC->FillSolidRect(&r, RGB(255, 255, 255));
  }
  std::vector<std::pair<WPARAM, LPARAM>> ncMoves;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCMOUSEMOVE) ncMoves.push_back({wParam, lParam});
    return CScrollView::WindowProc(message, wParam, lParam);
  }
};

TEST(GraphicInput, TheBarsOfAScrollingViewAreItsNonClientArea) {
  EnsureGuiPlatform();
  CWnd parent;
  ASSERT_TRUE(
      parent.Create(nullptr, "Foreldre", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  CPlainScrollView view;
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 1));
  // The size exceeds the 200 by 150 view in both directions, which is what brings up both bars.
  view.SetScrollSizes(MM_TEXT, CSize(1000, 1000));
  ASSERT_TRUE(view.HasScrollBar(SB_VERT));
  ASSERT_TRUE(view.HasScrollBar(SB_HORZ));
  CRect client;
  // Read only after the bars exist, because they take their room from the client area. Three
  // pixels past its right or bottom edge then lies on a bar, and past both lies in the corner.
  view.GetClientRect(&client);
  // Over the vertical bar, then the horizontal one.
  SimulateMouseMove(&view, CPoint(client.right + 3, 20));
  SimulateMouseMove(&view, CPoint(20, client.bottom + 3));
  ASSERT_EQ(view.ncMoves.size(), 2u);
  EXPECT_EQ(view.ncMoves[0].first, HTVSCROLL);
  EXPECT_EQ(view.ncMoves[1].first, HTHSCROLL);
  // Inside the client area it is an ordinary move.
  SimulateMouseMove(&view, CPoint(20, 20));
  EXPECT_EQ(view.ncMoves.size(), 2u);

  // The corner between the bars has the window's colour, like the bars'
  // surroundings, not whatever was there.
  view.UpdateWindow();
  CWindowImage image;
  ASSERT_TRUE(image.Grab(&view));
  const COLORREF corner = image.GetPixel(client.right + 3, client.bottom + 3);
  // The expected colour comes from the widget's palette, so the check holds under any colour
  // scheme.
  const QColor window = view.GetWidget()->palette().color(QPalette::Window);
  EXPECT_EQ(corner, RGB(window.red(), window.green(), window.blue()));
  view.DestroyWindow();
  parent.DestroyWindow();
}

TEST(GraphicInput, PicturesOfWindowsAreReadBackAndCompared) {
  EnsureGuiPlatform();
  CWnd window;
  ASSERT_TRUE(window.Create(nullptr, "Bilde", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0));
  // Done before the fill below, which a first painting still pending would wipe out.
  window.UpdateWindow();  // the first painting, which erases
  {
    CClientDC dc(&window);
    dc.FillSolidRect(0, 0, 40, 30, RGB(200, 200, 200));
  }
  CWindowImage first;
  ASSERT_TRUE(first.Grab(&window));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path = folder.filePath("picture.png").toStdString();
  ASSERT_TRUE(first.SaveAs(path));
  CWindowImage read;
  ASSERT_TRUE(read.Load(path));
  // PNG is lossless, so even a tolerance of 0 must find no difference after the round trip.
  EXPECT_EQ(first.CountDifferences(read, 0), 0);
  {
    CClientDC dc(&window);
    dc.FillSolidRect(0, 0, 2, 1, RGB(210, 200, 200));  // two pixels a little redder
    dc.FillSolidRect(10, 10, 1, 1, RGB(0, 0, 0));      // one quite different
  }
  CWindowImage second;
  ASSERT_TRUE(second.Grab(&window));
  EXPECT_EQ(first.CountDifferences(second, 0), 3);
  // Red 210 against 200 differs by 10, within the tolerance of 16, so those two pixels drop out
  // and only the black one still counts.
  EXPECT_EQ(first.CountDifferences(second, 16), 1);
  CWindowImage smaller;
  EXPECT_FALSE(smaller.Load(folder.filePath("there-is-no-such-picture.png").toStdString()));
  // The failed load leaves an image that is not 40 by 30, and a size mismatch counts all 1200
  // pixels even at tolerance 255, which no channel difference could exceed.
  EXPECT_EQ(first.CountDifferences(smaller, 255), 40 * 30) << "sizes differ: every pixel";
  window.DestroyWindow();
}

}  // namespace
