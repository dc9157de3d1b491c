// VNKALB's document windows at the sizes a user gives them: three design
// documents with a span each, as they open (maximised), arranged by Vindu →
// Side ved side on a screen of 1600 x 1000 and of 1280 x 1024, and the
// active one's border then dragged shorter. In every window the drawing
// below the grids shows the beam's band (a window made shorter scrolls it
// back into sight) and reaches the rest of the drawing through a vertical
// scroll bar that is there and whose range goes as far, the drawing's ruler and
// its status bar with the labels "Bjelkeplassering:" and "Feltplassering:"
// lie whole inside the window, and no empty band of the form's grey stands
// between the grids and the drawing's ruler.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/graphics/VnRuler.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowLayoutSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"

namespace {

using namespace kalbro_user;

constexpr char kTiledProgram[] = "VNKALB";
using TiledKalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;

// The most of the form's grey a window may show between the lowest grid and
// the drawing's ruler: the form's margin below its grids and the bar
// between the panes.
constexpr int kMostGreyBetween = 24;

class TiledWindowsUserTest : public ProgramTest<kTiledProgram> {
 protected:
  // "Modell → Kalbro" and "Rediger → Nytt felt" with the length typed: the
  // new document's window.
  static CLodvi3WaySplitter* NewDesignWithSpan(CMainFrame* main, const char* length) {
    Command(main, CVnKalbroApp::kModelKalbroCommand);
    const BeamWindow window = ActiveBeamWindow(main);
    if (!window.frame) return nullptr;
    Command(main, CLodvieTreeControlView::kNewSpan);
    SimulateText(length);
    Key(VK_TAB);
    return window.frame;
  }

  // The window as the user sees it, its picture kept.
  void Look(CLodvi3WaySplitter* frame, const std::string& name) {
    SCOPED_TRACE(name);
    CWindowImage picture;
    ASSERT_TRUE(picture.Grab(frame));
    EXPECT_TRUE(m_shots.Save(picture, name + ".png")) << m_shots.Path(name + ".png");
    // The picture is of the window with its border and title; its client
    // area starts at this offset.
    const CPoint offset = ClientOffset(frame);
    CRect client;
    frame->GetClientRect(&client);

    auto* drawing = dynamic_cast<CKnuteOpplKBGrafFrame*>(frame->GetBottomFrame());
    ASSERT_NE(drawing, nullptr) << "the graphic input below the main geometry";
    auto* view = dynamic_cast<CKnuteOpplKBGrafView*>(drawing->GetDrawView());
    ASSERT_NE(view, nullptr);
    // What the window shows of the lower pane.
    CRect shown;
    shown.IntersectRect(client, InFrame(frame, drawing));

    // The ruler and the status bar with its labels lie whole in it.
    CVnRuler* ruler = drawing->GetHorzRulerBar();
    CVnStatusBar* status = drawing->GetStatusBar();
    ASSERT_TRUE(ruler && status);
    EXPECT_EQ(status->GetPaneText(0), "Bjelkeplassering:");
    EXPECT_EQ(status->GetPaneText(2), "Feltplassering:");
    const CRect rulerRect = InFrame(frame, ruler), statusRect = InFrame(frame, status);
    EXPECT_TRUE(Inside(rulerRect, shown)) << "ruler " << RectText(rulerRect) << " in " << RectText(shown);
    EXPECT_TRUE(Inside(statusRect, shown))
        << "status bar " << RectText(statusRect) << " in " << RectText(shown);
    EXPECT_GE(statusRect.Height(), status->CalcFixedLayout(TRUE, TRUE).cy) << "the labels' whole height";
    EXPECT_GE(rulerRect.Height(), ruler->CalcFixedLayout(TRUE, TRUE).cy);

    // The drawing with its scroll bars lies whole in it and shows the beam's
    // band; what it does not show is a scroll away, through a vertical bar
    // whose range reaches the bottom of the drawing.
    const CRect viewRect = InFrame(frame, view), area = ClientInFrame(frame, view);
    EXPECT_TRUE(Inside(viewRect, shown)) << "the drawing " << RectText(viewRect) << " in " << RectText(shown);
    CBeamFigure* beam = view->GetBeamFigure();
    ASSERT_NE(beam, nullptr);
    CRect band = beam->WorldRectToDevice(
        CVnRect(CVnPoint(0.0f, 0.0f), CVnPoint(beam->GetContentBounds().p2.x, -CBeamDrawObject::kBandDepth)));
    band.NormalizeRect();
    band.OffsetRect(area.TopLeft());
    ASSERT_GT(band.Width(), 20) << "a beam of one span";
    EXPECT_TRUE(Inside(band, area)) << "the beam's band " << RectText(band) << " in the drawing "
                                    << RectText(area);
    if (Inside(band, area)) {
      CRect inPicture = band;
      inPicture.OffsetRect(offset);
      EXPECT_GE(DarkPixelsIn(picture, inPicture), band.Width()) << "the band drawn at " << RectText(band);
    }
    int mode = 0;
    CSize total, page, line;
    view->GetDeviceScrollSizes(mode, total, page, line);
    if (total.cy > area.Height()) {
      EXPECT_TRUE(view->HasScrollBar(SB_VERT)) << "a drawing " << total.cy << " high in " << area.Height();
      EXPECT_EQ(view->GetScrollLimit(SB_VERT), total.cy - area.Height());
    }

    // No band of grey between the lowest grid and the ruler.
    auto* form = dynamic_cast<CKnuteOpplKBAlfaView*>(frame->GetTopView());
    ASSERT_NE(form, nullptr);
    const CRect upper = InFrame(frame, form);
    const CRect supports = InFrame(frame, form->GetSupportGrid()),
                spans = InFrame(frame, form->GetSpanGrid());
    const int gridsEnd = std::min<int>(std::max(supports.bottom, spans.bottom), upper.bottom);
    const int grey = FacePixelsDown(picture, offset, supports.CenterPoint().x, gridsEnd, rulerRect.top);
    EXPECT_LE(grey, kMostGreyBetween)
        << "grey between the grids (to " << gridsEnd << ") and the ruler (from " << rulerRect.top << ")";
  }

  void Walk(const TestScreen& screen);

  CViewShots m_shots;
};

// The same on a real desktop, its screen filled by the main window, the
// windows arranged from the Vindu menu and the border dragged with the
// mouse through the window system.
class DesktopTiledWindowsTest : public TiledWindowsUserTest {};

}  // namespace

// Three documents opened one after another, "Side ved side", and the
// active window's border dragged shorter and back a little.
void TiledWindowsUserTest::Walk(const TestScreen& screen) {
  TiledKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  FillScreen(main, screen);

  std::vector<CLodvi3WaySplitter*> frames;
  for (const char* length : {"5000", "4000", "6000"}) {
    CLodvi3WaySplitter* frame = NewDesignWithSpan(main, length);
    ASSERT_NE(frame, nullptr);
    frames.push_back(frame);
    Look(frame, std::string(screen.name) + "-opened-" + std::to_string(frames.size()));
  }

  Command(main, ID_WINDOW_TILE_HORZ);
  for (size_t i = 0; i < frames.size(); ++i)
    Look(frames[i], std::string(screen.name) + "-tiled-" + std::to_string(i + 1));

  auto* active = dynamic_cast<CLodvi3WaySplitter*>(main->MDIGetActive());
  ASSERT_NE(active, nullptr);
  ASSERT_TRUE(SimulateBorderDrag(active, CSize(0, -60)));
  ProcessPendingEvents();
  Look(active, std::string(screen.name) + "-dragged-shorter");
  ASSERT_TRUE(SimulateBorderDrag(active, CSize(0, 30)));
  ProcessPendingEvents();
  Look(active, std::string(screen.name) + "-dragged-back");
}

TEST_F(TiledWindowsUserTest, OnAScreenOf1600x1000EveryWindowShowsItsBeamAndItsBarsWhole) {
  Walk(kTestScreens[0]);
}

TEST_F(TiledWindowsUserTest, OnAScreenOf1280x1024EveryWindowShowsItsBeamAndItsBarsWhole) {
  Walk(kTestScreens[1]);
}

TEST_F(DesktopTiledWindowsTest, SideBySideAndADraggedBorderLeaveEveryWindowItsBeamAndItsBarsWhole) {
  if (!SimulatesDesktopInput()) GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop)";
  TiledKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ActivateWindow(main);
  std::vector<CLodvi3WaySplitter*> frames;
  for (const char* length : {"5000", "4000", "6000"}) {
    CLodvi3WaySplitter* frame = NewDesignWithSpan(main, length);
    ASSERT_NE(frame, nullptr);
    frames.push_back(frame);
  }
  app.OnIdle(0);
  ASSERT_TRUE(ClickMenuBarItem(main, "Vindu"));
  ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 2000));
  ASSERT_TRUE(ClickOpenPopupItem("Side ved side"));
  ProcessPendingEvents();
  for (size_t i = 0; i < frames.size(); ++i) Look(frames[i], "desktop-tiled-" + std::to_string(i + 1));

  auto* active = dynamic_cast<CLodvi3WaySplitter*>(main->MDIGetActive());
  ASSERT_NE(active, nullptr);
  CRect before;
  active->GetWindowRect(&before);
  ASSERT_TRUE(SimulateBorderDrag(active, CSize(0, -60)));
  ProcessPendingEvents();
  CRect after;
  active->GetWindowRect(&after);
  EXPECT_LT(after.Height(), before.Height() - 30) << "the border was dragged";
  Look(active, "desktop-dragged-shorter");
  EndProgram(app);
}

// Vindu -> Side ved side, then Vindu -> Overlappet, from the menus: every
// window lies whole in the area of the document windows, its title bar with
// its buttons too, none in front covers the title bar of one behind it, and
// the active one is in front, its drawing and bars whole.
TEST_F(DesktopTiledWindowsTest, OverlappetLeavesEveryWindowInTheAreaWithItsTitleBarInSight) {
  if (!SimulatesDesktopInput()) GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop)";
  TiledKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ActivateWindow(main);
  std::vector<CLodvi3WaySplitter*> frames;
  for (const char* length : {"5000", "4000", "6000"}) {
    CLodvi3WaySplitter* frame = NewDesignWithSpan(main, length);
    ASSERT_NE(frame, nullptr);
    frames.push_back(frame);
  }
  app.OnIdle(0);
  ClickMenuCommand(main, "Vindu", "Side ved side");
  app.OnIdle(0);
  ClickMenuCommand(main, "Vindu", "Overlappet");
  ProcessEvents(300);
  CWindowImage screen;
  ASSERT_TRUE(screen.Grab(main));
  EXPECT_TRUE(m_shots.Save(screen, "desktop-cascaded.png"));

  const CRect area = main->GetMDIClientRect();
  ASSERT_GT(area.Height(), 400);
  struct Placed {
    CLodvi3WaySplitter* frame;
    CRect outer;  // with its title bar and border, in the area
    int title;    // the title bar's height
  };
  std::vector<Placed> placed;
  for (CLodvi3WaySplitter* frame : frames) {
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    CRect inner;
    frame->GetWindowRect(&inner);
    const CRect outer(placement.rcNormalPosition);
    const int border = (outer.Width() - inner.Width()) / 2;
    placed.push_back({frame, outer, outer.Height() - inner.Height() - border});
    EXPECT_GT(placed.back().title, 10) << "a title bar";
    EXPECT_TRUE(Inside(outer, area)) << frame->GetWindowText() << " " << RectText(outer) << " in the area "
                                     << RectText(area);
  }
  // Down the diagonal: each one further down and right is in front of the
  // ones above it, and leaves their title bars whole.
  std::sort(placed.begin(), placed.end(),
            [](const Placed& a, const Placed& b) { return a.outer.top < b.outer.top; });
  EXPECT_EQ(static_cast<CMDIChildWnd*>(placed.back().frame), main->MDIGetActive())
      << "the active one in front";
  for (size_t i = 1; i < placed.size(); ++i) {
    const Placed &behind = placed[i - 1], &front = placed[i];
    EXPECT_GE(front.outer.top - behind.outer.top, behind.title)
        << front.frame->GetWindowText() << " covers the title bar of " << behind.frame->GetWindowText();
    EXPECT_GT(front.outer.left, behind.outer.left);
  }
  Look(placed.back().frame, "desktop-cascaded-front");
  EndProgram(app);
}

// A window as it opens, its lower border dragged up to each of some heights
// (with its title bar) down to where a user found its drawing gone, each
// drag from one height: the window stops where its drawing, the drawing's
// ruler and status bar and the beam still show, and what the drawing does
// not show is a scroll away.
TEST_F(DesktopTiledWindowsTest, AWindowDraggedShortKeepsItsDrawingInSight) {
  if (!SimulatesDesktopInput()) GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop)";
  TiledKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ActivateWindow(main);
  CLodvi3WaySplitter* frame = NewDesignWithSpan(main, "5000");
  ASSERT_NE(frame, nullptr);
  app.OnIdle(0);
  frame->MDIRestore();
  ProcessEvents(300);
  WINDOWPLACEMENT opened;
  ASSERT_TRUE(frame->GetWindowPlacement(&opened));
  const CRect start(opened.rcNormalPosition.left, opened.rcNormalPosition.top, opened.rcNormalPosition.right,
                    opened.rcNormalPosition.top + 400);
  for (const int height : {150, 135, 130, 125, 110}) {
    WINDOWPLACEMENT placement = opened;
    placement.rcNormalPosition = start;
    placement.showCmd = SW_SHOWNORMAL;
    ASSERT_TRUE(frame->SetWindowPlacement(&placement));
    ProcessEvents(300);
    // A drag the window did not take (its corner not yet known where the
    // pointer pressed) is given again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      ASSERT_TRUE(SimulateBorderDrag(frame, CSize(0, height - start.Height())));
      ProcessEvents(300);
      ASSERT_TRUE(frame->GetWindowPlacement(&placement));
      if (CRect(placement.rcNormalPosition).Height() != start.Height()) break;
    }
    const CRect now(placement.rcNormalPosition);
    EXPECT_LT(now.Height(), start.Height() - 150) << "dragged to " << height;
    Look(frame, "desktop-dragged-to-" + std::to_string(height));
  }
  EndProgram(app);
}
