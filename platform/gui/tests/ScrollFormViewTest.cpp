// Scrolling views and form views: scroll sizes in pixels and tenths of a
// millimetre, the bars, line, page and wheel steps, the drawing shifted by the
// scroll position, scale-to-fit, and a form view built from a template.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FormView.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Draws a black 10 x 10 square at logical (100, 100) in MM_TEXT, or at
// (100, -100) in MM_LOMETRIC.
class CSquareView : public CScrollView {
 public:
  int draws = 0;
  void OnDraw(CDC* pDC) override {
    ++draws;
    CBrush black(RGB(0, 0, 0));
    // In MM_LOMETRIC the y axis points upwards, so a place below the top edge has a negative y,
    // and the bottom of the square is -110.
    CRect square = GetMapMode() == MM_LOMETRIC ? CRect(100, -100, 110, -110) : CRect(100, 100, 110, 110);
    pDC->FillRect(&square, &black);
  }
};

// Gives each test a visible parent of 600 by 500 and a 200 by 150 view in it. The expected numbers
// in the tests are worked out from that view size.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiPlatform();
    ASSERT_TRUE(
        parent.Create(nullptr, "Foreldre", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 600, 500), nullptr, 0));
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 1));
    // The width of a scroll bar depends on the Qt style in use, so it is asked for and the
    // expected sizes are computed from it.
    extent = view.GetWidget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  }
  void TearDown() override {
    // The child goes first, while its parent window still exists.
    view.DestroyWindow();
    parent.DestroyWindow();
  }
  // Finds the bar among the view's Qt children. A hidden bar counts as missing, so the result is
  // null when that direction does not scroll, and the sizes must be set before calling it.
  QScrollBar* Bar(Qt::Orientation o) {
    for (QScrollBar* bar : view.GetWidget()->findChildren<QScrollBar*>())
      if (bar->orientation() == o && bar->isVisible()) return bar;
    return nullptr;
  }

  CWnd parent;
  CSquareView view;
  int extent = 0;
};

}  // namespace

TEST_F(ScrollViewTest, BarsAppearWhenTheTotalSizeDoesNotFitAndTakeTheirRoomFromTheClientArea) {
  view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
  ASSERT_TRUE(view.HasScrollBar(SB_HORZ));
  ASSERT_TRUE(view.HasScrollBar(SB_VERT));
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 200 - extent);
  EXPECT_EQ(client.Height(), 150 - extent);
  // The limit is the total less the client size, not the total itself. With a bar of 16 pixels the
  // client is 184 wide, so the last position is 816.
  EXPECT_EQ(view.GetScrollLimit(SB_HORZ), 1000 - (200 - extent));
  EXPECT_EQ(view.GetScrollLimit(SB_VERT), 800 - (150 - extent));
  // Default steps: a page is a tenth of the total, a line a tenth of a page.
  int mode = 0;
  SIZE total, page, line;
  // No page or line size was passed above, so the defaults apply: 1000 gives a page of 100 and a
  // line of 10, and 800 gives 80 and 8.
  view.GetDeviceScrollSizes(mode, total, page, line);
  EXPECT_EQ(mode, MM_TEXT);
  EXPECT_EQ(page.cx, 100);
  EXPECT_EQ(page.cy, 80);
  EXPECT_EQ(line.cx, 10);
  EXPECT_EQ(line.cy, 8);

  // A total that fits has no bars and the whole widget is client area.
  view.SetScrollSizes(MM_TEXT, CSize(150, 100));
  EXPECT_FALSE(view.HasScrollBar(SB_HORZ));
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  view.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 200);
  EXPECT_EQ(client.Height(), 150);

  // Only one direction too large: one bar; the other dimension loses its room.
  view.SetScrollSizes(MM_TEXT, CSize(150, 400));
  EXPECT_FALSE(view.HasScrollBar(SB_HORZ));
  EXPECT_TRUE(view.HasScrollBar(SB_VERT));
  view.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 200 - extent);
  EXPECT_EQ(client.Height(), 150);
}

TEST_F(ScrollViewTest, StepsAndPositionsStayWithinTheRange) {
  view.SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(120, 90), CSize(7, 5));
  const int limitY = 800 - (150 - extent);
  struct Case {
    UINT code;
    UINT pos;
    LONG expectedY;
  } cases[] = {
      {SB_LINEDOWN, 0, 5},      {SB_LINEDOWN, 0, 10}, {SB_PAGEDOWN, 0, 100},         {SB_LINEUP, 0, 95},
      {SB_PAGEUP, 0, 5},        {SB_PAGEUP, 0, 0},    {SB_THUMBTRACK, 333, 333},     {SB_BOTTOM, 0, limitY},
      {SB_LINEDOWN, 0, limitY}, {SB_TOP, 0, 0},       {SB_THUMBTRACK, 5000, limitY},
  };
  for (const Case& c : cases) {
    // The code travels in the low word and the position in the high word. The position counts only
    // for SB_THUMBTRACK; the other rows pass 0.
    view.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<int>(c.code), static_cast<int>(c.pos)), 0);
    EXPECT_EQ(view.GetDeviceScrollPosition().y, c.expectedY) << "code " << c.code;
    EXPECT_EQ(view.GetDeviceScrollPosition().x, 0);
  }
  // The axes are limited separately: x is raised from -50 to 0 while y keeps its 20.
  view.ScrollToPosition(CPoint(-50, 20));
  EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 20));
  view.ScrollToPosition(CPoint(5000, 5000));
  EXPECT_EQ(view.GetScrollPosition(), CPoint(1000 - (200 - extent), limitY));
  // The bars show the positions.
  EXPECT_EQ(Bar(Qt::Vertical)->value(), limitY);
  EXPECT_EQ(Bar(Qt::Horizontal)->value(), 1000 - (200 - extent));

  // Growing the window shrinks the range; the position comes back into it.
  view.MoveWindow(0, 0, 900, 700);
  // The view is still smaller than the total both ways, so both bars stay. The old position was at
  // the former limit and is pulled back to the new one, for example 116 by 116 with a bar of 16
  // pixels.
  EXPECT_EQ(view.GetDeviceScrollPosition(), CPoint(1000 - (900 - extent), 800 - (700 - extent)));
  // Now everything fits, so the bars go and the only valid position is the origin.
  view.MoveWindow(0, 0, 1100, 900);
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  EXPECT_EQ(view.GetDeviceScrollPosition(), CPoint(0, 0));
}

TEST_F(ScrollViewTest, TheBarAndTheWheelScrollByLines) {
  view.SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(100, 100), CSize(6, 4));
  QScrollBar* vertical = Bar(Qt::Vertical);
  ASSERT_NE(vertical, nullptr);
  vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The bar's own actions must use the view's steps: one line of 4, then a page of 100, giving
  // 104.
  EXPECT_EQ(view.GetDeviceScrollPosition().y, 4);
  vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view.GetDeviceScrollPosition().y, 104);
  EXPECT_EQ(vertical->value(), 104);
  // One wheel notch towards the user scrolls three lines down.
  view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
  // A notch is 120 units of wheel movement. Three lines of 4 move the position from 104 to 116,
  // and the two notches back below take off 24, giving 92.
  EXPECT_EQ(view.GetDeviceScrollPosition().y, 116);
  view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0);
  EXPECT_EQ(view.GetDeviceScrollPosition().y, 92);
  Bar(Qt::Horizontal)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view.GetDeviceScrollPosition().x, 6);
}

TEST_F(ScrollViewTest, DrawingIsShiftedByTheScrollPosition) {
  view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
  // Paints at once, so that the retained image holds the current drawing before its pixels are
  // read.
  view.RedrawWindow();
  const QImage* image = view.GetRetainedImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Px(*image, 105, 105), 0u);
  view.ScrollToPosition(CPoint(50, 60));
  view.RedrawWindow();
  // The image is fetched again after the redraw instead of relying on the earlier pointer.
  image = view.GetRetainedImage();
  // The point (105, 105) inside the square less the scroll (50, 60) is (55, 45). The square now
  // covers 50 to 59 across and 40 to 49 down, so its old place is white.
  EXPECT_EQ(Px(*image, 55, 45), 0u) << "the square moved up-left by the scroll position";
  EXPECT_EQ(Px(*image, 105, 105), 0xFFFFFFu);
  // A device context prepared by the view maps logical to shifted pixels.
  CClientDC dc(&view);
  view.OnPrepareDC(&dc);
  CPoint p(100, 100);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(50, 40));
}

TEST_F(ScrollViewTest, LometricSizesAndPositionsConvertByTheDeviceResolution) {
  view.SetScrollSizes(MM_LOMETRIC, CSize(3000, 2000));
  CClientDC caps(&view);
  // The resolution is the width in pixels over the width in millimetres. It is taken from the
  // device, so the expected values hold on any screen.
  const int horzRes = caps.GetDeviceCaps(HORZRES), horzSize = caps.GetDeviceCaps(HORZSIZE);
  const int vertRes = caps.GetDeviceCaps(VERTRES), vertSize = caps.GetDeviceCaps(VERTSIZE);
  int mode = 0;
  SIZE total, page, line;
  view.GetDeviceScrollSizes(mode, total, page, line);
  EXPECT_EQ(mode, MM_LOMETRIC);
  // 3000 tenths of a millimetre in pixels: 300 mm at horzRes / horzSize pixels per mm.
  EXPECT_NEAR(total.cx, 300.0 * horzRes / horzSize, 1.0);
  EXPECT_NEAR(total.cy, 200.0 * vertRes / vertSize, 1.0);
  // Scrolling down is negative in logical units here, while the device position checked below is
  // positive.
  view.ScrollToPosition(CPoint(500, -300));
  CPoint logical = view.GetScrollPosition();
  // The position is held in whole pixels, so converting it to pixels and back may miss the exact
  // value slightly.
  EXPECT_NEAR(logical.x, 500, 2);
  EXPECT_NEAR(logical.y, -300, 2);
  EXPECT_NEAR(view.GetDeviceScrollPosition().x, 50.0 * horzRes / horzSize, 1.0);
  EXPECT_NEAR(view.GetDeviceScrollPosition().y, 30.0 * vertRes / vertSize, 1.0);
  // The square at (100, -100) is drawn 10 mm from the corner, less the scroll.
  CClientDC dc(&view);
  view.OnPrepareDC(&dc);
  // The point lies 100 units beyond the scroll position both ways: 600 less 500, and -400 less
  // -300. That is 10 mm from the corner.
  CPoint p(600, -400);
  dc.LPtoDP(&p);
  EXPECT_NEAR(p.x, 10.0 * horzRes / horzSize, 1.0);
  EXPECT_NEAR(p.y, 10.0 * vertRes / vertSize, 1.0);
}

TEST_F(ScrollViewTest, ScaleToFitMapsTheTotalSizeOntoTheClientArea) {
  view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
  // Scrolled away first, so that the return to the origin is seen to come from scaling to fit.
  view.ScrollToPosition(CPoint(40, 40));
  view.SetScaleToFitSize(CSize(1000, 500));
  EXPECT_FALSE(view.HasScrollBar(SB_HORZ));
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  EXPECT_EQ(view.GetDeviceScrollPosition(), CPoint(0, 0));
  // With the total mapped onto the client area there is nowhere to scroll, so the call reports
  // that nothing moved.
  EXPECT_FALSE(view.OnScrollBy(CSize(10, 10)));
  CClientDC dc(&view);
  view.OnPrepareDC(&dc);
  CPoint p(1000, 500);
  dc.LPtoDP(&p);
  // The axes are scaled independently and proportions are not kept: 1000 to 200 is a factor of
  // 0.2, while 500 to 150 is 0.3.
  EXPECT_EQ(p, CPoint(200, 150));
  view.MoveWindow(0, 0, 400, 100);
  // A new context is prepared because the scale follows the client size. At 400 by 100 the factors
  // are 0.4 and 0.2, so (500, 250) becomes (200, 50).
  CClientDC dc2(&view);
  view.OnPrepareDC(&dc2);
  p = CPoint(500, 250);
  dc2.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(200, 50));
}

// The height at which a view shows all of its total height: the total
// height, and the horizontal bar's room when the view is narrower than its
// total width; any height for a view scaled to fit.
TEST_F(ScrollViewTest, TheHeightShowingAllHoldsTheTotalHeightAndTheBarAcross) {
  view.SetScrollSizes(MM_TEXT, CSize(300, 800));
  EXPECT_EQ(view.GetScrollBarExtent(), extent);
  EXPECT_EQ(view.GetHeightShowingAll(300), 800);
  EXPECT_EQ(view.GetHeightShowingAll(400), 800);
  // One pixel too narrow is enough to bring the horizontal bar, whose room is then added to the
  // height.
  EXPECT_EQ(view.GetHeightShowingAll(299), 800 + extent);
  view.MoveWindow(0, 0, 300, view.GetHeightShowingAll(300));
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  EXPECT_FALSE(view.HasScrollBar(SB_HORZ));
  // At this height the bar across takes its room and exactly 800 remains. Without the added extent
  // the vertical bar would appear too.
  view.MoveWindow(0, 0, 200, view.GetHeightShowingAll(200));
  EXPECT_FALSE(view.HasScrollBar(SB_VERT)) << "all of it shown, with the bar across";
  EXPECT_TRUE(view.HasScrollBar(SB_HORZ));
  view.SetScaleToFitSize(CSize(1000, 500));
  EXPECT_EQ(view.GetHeightShowingAll(200), 0);
}

// --- Form views ---------------------------------------------------------------------------------

namespace {

// Field 103 lies near the bottom, at 180 of 200 units, so the scroll test has a control whose
// place clearly depends on the scroll position.
constexpr const char* kFormTemplate = R"(
DIALOG 30001 "Skjema"
  FONT 8 "MS Sans Serif"
  RECT 0 0 300 200
  CONTROL Static -1 "&Navn:" 7 9 40 8
  CONTROL Edit 101 "" 50 7 120 12 BORDER TABSTOP
  CONTROL Button 102 "Aktiv" 50 25 60 10 AUTOCHECKBOX TABSTOP
  CONTROL Edit 103 "" 50 180 120 12 BORDER TABSTOP
END
)";

class CTestFormView : public CFormView {
 public:
  CTestFormView() : CFormView(30001) {}
  std::string name = "Gran";
  int active = 1;
  // The same two lines serve both directions: pDX decides whether the members fill the controls or
  // the controls fill the members.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 101, name);
    DDX_Check(pDX, 102, active);
  }
};

}  // namespace

TEST(FormView, ControlsOfTheTemplateScrollWithTheViewAndTakeTheData) {
  EnsureGuiPlatform();
  ASSERT_TRUE(CDialogTemplate::AddTemplates(kFormTemplate));
  CWnd parent;
  ASSERT_TRUE(
      parent.Create(nullptr, "Foreldre", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 600, 500), nullptr, 0));
  CTestFormView view;
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &parent, 1));
  CDialogTemplate t;
  // The template is loaded separately because the conversion from dialog units to pixels needs it.
  // The expected sizes then follow its font instead of being fixed numbers.
  ASSERT_TRUE(t.Load(30001));
  CRect size = DialogUnitsToPixels(t, CRect(0, 0, 300, 200));
  EXPECT_EQ(view.GetTotalSize(), CSize(size.Width(), size.Height()));
  EXPECT_TRUE(view.HasScrollBar(SB_VERT));
  CWnd* name = view.GetDlgItem(101);
  ASSERT_NE(dynamic_cast<CEdit*>(name), nullptr);
  EXPECT_EQ(name->GetClassName(), "Edit");
  EXPECT_EQ(view.GetDlgItem(102)->GetClassName(), "Button");
  // The controls exist after Create(), but it is this message that moves the members into them, so
  // the text is checked only afterwards.
  view.SendMessage(WM_INITIALUPDATE);
  EXPECT_EQ(name->GetWindowText(), "Gran");
  EXPECT_EQ(view.GetWidget()->palette().color(view.GetWidget()->backgroundRole()).isValid(), true);

  // The rectangle of control 103 with its size turned into edges: 50 + 120 is 170 and 180 + 12 is
  // 192.
  CRect before = DialogUnitsToPixels(t, CRect(50, 180, 170, 192));
  EXPECT_EQ(view.GetDlgItem(103)->GetWidget()->geometry().top(), before.top);
  view.ScrollToPosition(CPoint(0, 100));
  // The controls are real child widgets, so scrolling has to move them, not only shift what the
  // view draws.
  EXPECT_EQ(view.GetDlgItem(103)->GetWidget()->geometry().top(), before.top - 100);

  name->SetWindowText("Furu");
  // TRUE takes the values from the controls into the members, the opposite way of the initial
  // update.
  EXPECT_TRUE(view.UpdateData(TRUE));
  EXPECT_EQ(view.name, "Furu");
  view.DestroyWindow();
  parent.DestroyWindow();
}
