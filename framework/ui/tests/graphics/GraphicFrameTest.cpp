// The graphic frame and its rulers: the ruler's ticks and labels, the status
// texts' negative zero, the window states that make the frame forget its
// cursor marks, the commands that show and hide the bars, the view's options
// from a double click on the ruler, and the settings the view stores when the
// window closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/output/VnDrawOptions.h"
#include "framework/output/VnDrawViewData.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/graphics/HorzRuler.h"
#include "framework/ui/tests/graphics/GraphicTestSupport.h"
#include "platform/base/ShowCommands.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/WindowImage.h"

namespace {

// The lines and texts of a ruler's ticks: a line from (x, y1) to (x, y2),
// and a text at (x, y).
struct Tick {
  int x;
  int top;
  int bottom;
  bool operator==(const Tick&) const = default;
};
struct Label {
  int x;
  std::string text;
  bool operator==(const Label&) const = default;
};

void ReadTicks(const std::vector<std::string>& calls, std::vector<Tick>& ticks, std::vector<Label>& labels) {
  int moveX = 0, moveY = 0;
  for (const std::string& call : calls) {
    int a = 0, b = 0;
    char text[64] = {};
    if (std::sscanf(call.c_str(), "MoveTo %d %d", &a, &b) == 2) {
      moveX = a;
      moveY = b;
    } else if (std::sscanf(call.c_str(), "LineTo %d %d", &a, &b) == 2) {
      EXPECT_EQ(a, moveX) << "ticks are upright";
      ticks.push_back({a, moveY, b});
    } else if (std::sscanf(call.c_str(), "TextOut %d %d \"%63[^\"]\"", &a, &b, text) == 3) {
      EXPECT_EQ(b, 0) << "labels at the top";
      labels.push_back({a, text});
    }
  }
}

class GraphicFrameTest : public GraphicWindowTest {};

}  // namespace

TEST_F(GraphicFrameTest, RulerTicksAndLabelsFollowTheMainFiguresWorld) {
  ASSERT_NE(OpenWindow(260, 160), nullptr);
  CRulerTestView* view = m_frame->View();
  auto* ruler = dynamic_cast<CHorzRuler*>(m_frame->GetHorzRulerBar());
  ASSERT_NE(ruler, nullptr);
  CRect rulerClient;
  ruler->GetClientRect(&rulerClient);
  const int h = rulerClient.Height();
  ASSERT_GT(h, 4);
  // The world 0 ... 2600 over 260 pixels: 0.1 pixel a unit, from the left
  // offset of 3 pixels. Major ticks (every 1000) the whole height, minor
  // ones (every 500) the lower half.
  std::vector<Tick> major, minor;
  for (int v : {0, 1000, 2000}) major.push_back({3 + v / 10, 0, h});
  for (int v = 0; v <= 2500; v += 500) minor.push_back({3 + v / 10, h / 2, h});
  std::vector<Tick> all = major;
  all.insert(all.end(), minor.begin(), minor.end());
  const struct Case {
    const char* what;
    std::string format;
    BOOL negate;
    BOOL figure;
    std::vector<Tick> ticks;
    std::vector<Label> labels;
  } cases[] = {
      {"labelled", "%.0f", FALSE, TRUE, all, {{5, "0"}, {105, "1000"}, {205, "2000"}}},
      {"negated", "%.0f", TRUE, TRUE, all, {{5, "-0"}, {105, "-1000"}, {205, "-2000"}}},
      {"no format: no labels", "", FALSE, TRUE, all, {}},
      {"no main figure: nothing", "%.0f", FALSE, FALSE, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->SetCoordinateFormat(c.format);
    ruler->SetNegateLabels(c.negate);
    if (!c.figure) view->RemoveFigures();
    CRecordingDC dc;
    dc.StartRecording();
    ruler->DrawTicks(&dc);
    std::vector<Tick> ticks;
    std::vector<Label> labels;
    ReadTicks(dc.GetRecording(), ticks, labels);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(labels, c.labels);
  }
}

TEST_F(GraphicFrameTest, RulerTicksFinerThanThePixelsAreOneAPixel) {
  ASSERT_NE(OpenWindow(260, 160), nullptr);
  CRulerTestView* view = m_frame->View();
  // A million minor ticks across 260 pixels, no major ones: every pixel of
  // the range has one tick, at once.
  view->SetRulerSteps(CVnSize(0.0f, 1.0f));
  view->ShowRange(0.0, 1.0e6);
  CRecordingDC dc;
  dc.StartRecording();
  m_frame->GetHorzRulerBar()->DrawTicks(&dc);
  std::vector<Tick> ticks;
  std::vector<Label> labels;
  ReadTicks(dc.GetRecording(), ticks, labels);
  ASSERT_FALSE(ticks.empty());
  EXPECT_LE(ticks.size(), 263u);
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].x, ticks[i - 1].x + 1);
  EXPECT_EQ(ticks.front().x, 3);
  EXPECT_TRUE(labels.empty());
}

TEST(GraphicFrameTextTest, OnlyMinusZeroLosesItsSign) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"-0", "0"},    {"0", "0"}, {"-0.5", "-0.5"}, {"-01", "-01"},
               {"-00", "-00"}, {"", ""},   {"12", "12"}};
  for (const auto& c : cases) {
    std::string text = c.in;
    CDrawMDIChildWnd::FixNegativeZero(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(GraphicFrameTextTest, WindowStateChangesThatForgetTheCursorMarks) {
  // (old, new show command) -> forgotten. From SW_RESTORE (9) every change
  // forgets them; otherwise only a new command from 0 to 7 other than
  // SW_SHOWNORMAL (1), SW_SHOWNOACTIVATE (4) and SW_SHOW (5).
  const struct {
    int oldCmd;
    int newCmd;
    BOOL forgotten;
  } cases[] = {
      {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, TRUE},
      {SW_SHOWNORMAL, SW_SHOWMINIMIZED, TRUE},
      {SW_SHOWMAXIMIZED, SW_SHOWNORMAL, FALSE},
      {SW_SHOWMINIMIZED, SW_SHOWNORMAL, FALSE},
      {SW_SHOWMAXIMIZED, SW_SHOW, FALSE},
      {SW_SHOWMINIMIZED, SW_SHOWNOACTIVATE, FALSE},
      {SW_RESTORE, SW_SHOWNORMAL, TRUE},
      {SW_RESTORE, SW_SHOWNOACTIVATE, TRUE},
      {SW_RESTORE, SW_SHOW, TRUE},
      {SW_RESTORE, SW_HIDE, TRUE},
      {SW_SHOWNORMAL, SW_HIDE, TRUE},
      {SW_SHOWNORMAL, 7, TRUE},
      {SW_SHOWNORMAL, 6, TRUE},
      {SW_SHOWNORMAL, SW_RESTORE, FALSE},
      {SW_RESTORE, 10, TRUE},
      {SW_SHOWMAXIMIZED, 10, FALSE},
      {SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED, FALSE},
      {SW_RESTORE, SW_RESTORE, FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CDrawMDIChildWnd::ShowChangeForgetsMarks(c.oldCmd, c.newCmd), c.forgotten)
        << c.oldCmd << " -> " << c.newCmd;
  }
}

TEST_F(GraphicFrameTest, MaximisingForgetsTheMarksAndTheNextMoveDrawsOnlyTheNewMarker) {
  ASSERT_NE(OpenWindow(260, 160), nullptr);
  CRulerTestView* view = m_frame->View();
  CVnRuler* ruler = m_frame->GetHorzRulerBar();
  SimulateMouseMove(view, CPoint(50, 40));
  ASSERT_EQ(view->GetCrosshairPosition(), CPoint(50, 40));
  ASSERT_EQ(ruler->GetMarker(), 53) << "the view's x plus the left offset";
  m_frame->MDIMaximize();
  ProcessPendingEvents();
  EXPECT_EQ(view->GetCrosshairPosition(), CPoint(-1, -1));
  EXPECT_EQ(ruler->GetMarker(), -1);
  SimulateMouseMove(view, CPoint(60, 40));
  EXPECT_EQ(ruler->GetMarker(), 63);
  // On the screen: the marker at 63 and nothing at the old place (53 has
  // only its minor tick in the lower half).
  CWindowImage image;
  ASSERT_TRUE(image.Grab(ruler));
  const int half = ruler->GetHeight() / 2;
  EXPECT_GT(image.CountColours(CRect(63, 0, 64, half)), 1) << "the dotted marker";
  EXPECT_EQ(image.CountColours(CRect(53, 0, 54, half)), 1) << "no old marker";
  EXPECT_EQ(image.GetPixel(53, 1), image.GetPixel(40, 1));
}

TEST_F(GraphicFrameTest, TheBarCommandsShowAndHideTheBarsThatExistAndAreOffForTheOthers) {
  CRulerTestFrame::s_bVertRuler = TRUE;
  ASSERT_NE(OpenWindow(260, 160), nullptr);
  CVnRuler* horz = m_frame->GetHorzRulerBar();
  CVnRuler* vert = m_frame->GetVertRulerBar();
  ASSERT_NE(vert, nullptr);
  // No tool bar and no tool line: off, unchecked, and their commands do
  // nothing.
  for (UINT id : {CDrawMDIChildWnd::kCmdToolBar, CDrawMDIChildWnd::kCmdToolLine}) {
    CStateUI state = StateOf(m_frame, id);
    EXPECT_EQ(state.enabled, 0) << id;
    EXPECT_EQ(state.check, 0) << id;
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
  }
  EXPECT_EQ(StateOf(m_frame, CDrawMDIChildWnd::kCmdStatusBar).check, 1);
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawMDIChildWnd::kCmdStatusBar, 0), 0);
  EXPECT_FALSE(m_frame->GetStatusBar()->IsVisible());
  EXPECT_EQ(StateOf(m_frame, CDrawMDIChildWnd::kCmdStatusBar).check, 0);
  EXPECT_EQ(StateOf(m_frame, CDrawMDIChildWnd::kCmdStatusBar).enabled, 1);
  // With only the vertical ruler shown, the rulers' command flips each.
  horz->ShowBar(FALSE);
  ASSERT_TRUE(vert->IsVisible());
  EXPECT_EQ(StateOf(m_frame, CDrawMDIChildWnd::kCmdRulers).check, 1) << "either is shown";
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawMDIChildWnd::kCmdRulers, 0), 0);
  EXPECT_TRUE(horz->IsVisible());
  EXPECT_FALSE(vert->IsVisible());
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawMDIChildWnd::kCmdRulers, 0), 0);
  EXPECT_FALSE(horz->IsVisible());
  EXPECT_TRUE(vert->IsVisible());
  // The view lies right below the shown bars.
  CRect viewRect, vertRect;
  m_frame->View()->GetWindowRect(&viewRect);
  vert->GetWindowRect(&vertRect);
  EXPECT_EQ(viewRect.top, vertRect.bottom);
}

TEST_F(GraphicFrameTest, WithoutRulersTheirCommandIsOff) {
  ASSERT_NE(OpenWindow(260, 160), nullptr);
  EXPECT_EQ(StateOf(m_frame, CDrawMDIChildWnd::kCmdRulers).enabled, 1);
  EXPECT_EQ(StateOf(m_frame, CDrawMDIChildWnd::kCmdRulers).check, 1);
  CDrawMDIChildWnd bare;
  CStateUI state = StateOf(&bare, CDrawMDIChildWnd::kCmdRulers);
  EXPECT_EQ(state.enabled, 0);
  EXPECT_EQ(state.check, 0);
  bare.SendMessage(WM_COMMAND, MAKEWPARAM(CDrawMDIChildWnd::kCmdRulers, 0), 0);
}

TEST_F(GraphicFrameTest, ClosingTheWindowStoresTheViewsSettings) {
  ASSERT_NE(OpenWindow(260, 160), nullptr);
  m_app->AddDocTemplate(std::make_unique<CVnMultiDocTemplate>(
      7, RUNTIME_CLASS(CShellTestDocument), RUNTIME_CLASS(CRulerTestFrame), RUNTIME_CLASS(CRulerTestView)));
  CRulerTestView* view = m_frame->View();
  view->SetGridSpacing(250.0f);
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(CDrawMDIChildWnd::kCmdRulers, 0), 0);
  m_frame->DestroyWindow();
  CVnDrawViewData* data = m_app->LookupDrawViewData(7);
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->m_fGridSpacing, 250.0f);
  EXPECT_EQ(data->m_nRulersVisible, 0);
  EXPECT_EQ(data->m_nStatusBarVisible, 1);
}
