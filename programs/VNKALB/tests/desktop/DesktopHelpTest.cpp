// VNKALB tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): F1 in the main window, in a
// dialog, in a message box, and in a message box shown at the start (a
// document on the command line that is not there), before the main window
// is shown. Each time the help comes in front of every window of the
// program as the active window, beside the window that waits, and takes a
// click in its list and keys typed into its search field while the dialog
// or the box still waits; when that window closes, the help stays where it
// is, in front of the main window. The help's minimise button minimises the
// help alone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"

namespace {

constexpr char kHelpProgram[] = "VNKALB";

// The program with its help file as it is built beside the program, its
// message boxes shown as a user meets them.
class CHelpedKalbro : public CVnKalbroApp {
 public:
  CHelpedKalbro() {
    const std::string module = GetModuleFilePath();
    m_pszHelpFilePath = module.substr(0, module.find_last_of('/')) + "/VNKALB.HLP";
  }
  CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(GetMainWnd()); }
};

// What the user met of the help while the window waited.
struct HelpWhileWaiting {
  bool asked = false;
  CHelpViewerState shown;
  // The topic a click on the last entry of the help's list showed, and the
  // entry's text.
  std::string clickedTopic;
  std::string clickedEntry;
  // What the search field held after "hjelp" was typed into it.
  std::string typed;
};

class DesktopHelpTest : public ProgramTest<kHelpProgram> {
 protected:
  void SetUp() override {
    ProgramTest<kHelpProgram>::SetUp();
    if (!SimulatesDesktopInput()) GTEST_SKIP() << "runs on a real desktop only (scripts/tests/with-desktop)";
  }
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    CancelModalWindowSteps();
    CloseHelpViewer();
    ProcessPendingEvents();
    ProgramTest<kHelpProgram>::TearDown();
  }

  // The screen as the user sees it, kept under the name.
  void Shoot(const std::string& name) {
    CWindowImage screen;
    ASSERT_TRUE(screen.GrabScreen());
    EXPECT_TRUE(m_shots.Save(screen, name + ".png")) << m_shots.Path(name + ".png");
  }

  // F1 in the modal window that waits, then a click on the last entry of
  // the help's list and "hjelp" typed into its search field; the window
  // that waits is then closed by the caller.
  HelpWhileWaiting UseTheHelp(const std::string& name) {
    HelpWhileWaiting met;
    met.asked = true;
    // A message that F1 might bring up over the waiting window is closed
    // (the help itself waits for nothing).
    OnNextModalWindow([] {});
    SimulateKey(VK_F1);
    ProcessEventsUntil(
        [] {
          const CHelpViewerState s = GetHelpViewerState();
          return s.visible && s.active && s.onTop;
        },
        3000);
    met.shown = GetHelpViewerState();
    Shoot(name + "-help");
    if (!met.shown.list.empty()) {
      met.clickedEntry = met.shown.list.back();
      ClickHelpViewerEntry(static_cast<int>(met.shown.list.size()) - 1);
      ProcessPendingEvents();
      met.clickedTopic = GetHelpViewerState().topicTitle;
    }
    ClickHelpViewerSearch();
    SimulateText("hjelp");
    ProcessPendingEvents();
    met.typed = GetHelpViewerState().search;
    CancelModalWindowSteps();
    return met;
  }

  // The help met while the window that opened waited, and where the help
  // is when it has closed again.
  void ExpectHelpInFrontWhileAndAfter(const HelpWhileWaiting& met, const std::string& name) {
    ASSERT_TRUE(met.asked) << "the window was shown";
    EXPECT_TRUE(met.shown.visible) << "F1 shows the help";
    EXPECT_TRUE(met.shown.active) << "the help is the active window";
    EXPECT_TRUE(met.shown.onTop) << "no window of the program lies over the help";
    EXPECT_TRUE(met.shown.takesInput) << "the waiting window leaves the help its input";
    EXPECT_FALSE(met.shown.coversWaiting)
        << "the help lies beside the window that waits, not over its buttons";
    EXPECT_TRUE(met.shown.onScreen) << "and wholly on the screen";
    EXPECT_EQ(met.clickedTopic, met.clickedEntry) << "a click in the help's list shows that topic";
    EXPECT_EQ(met.typed, "hjelp") << "keys typed go into the help's search field";
    // The desktop has the windows in their places a moment later.
    ProcessEventsUntil(
        [&met] {
          const CHelpViewerState s = GetHelpViewerState();
          return s.visible && s.onTop && s.left == met.shown.left && s.top == met.shown.top;
        },
        3000);
    const CHelpViewerState after = GetHelpViewerState();
    EXPECT_TRUE(after.visible) << "the help stays when the window closes";
    EXPECT_TRUE(after.onTop) << "and no window of the program covers it";
    EXPECT_EQ(after.left, met.shown.left) << "it stays where it is";
    EXPECT_EQ(after.top, met.shown.top);
    Shoot(name + "-after");
  }

  CViewShots m_shots;
};

}  // namespace

// F1 in the dialogs the user found without help (Ctrl+N, Hjelp -> Om, Fil
// -> Velg skriver) and in the box that says the document's file is write
// protected (Ctrl+S).
TEST_F(DesktopHelpTest, F1InADialogOrAMessageBoxShowsHelpInFrontThatTakesInputWhileItWaits) {
  CHelpedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ASSERT_NE(main, nullptr);
  ActivateWindow(main);
  ProcessEvents(300);

  // F1 in the main window: the help in front, active; it stays open for
  // the first dialog, whose F1 brings it in front of that dialog.
  SimulateKey(VK_F1);
  ProcessEventsUntil([] { return GetHelpViewerState().active != FALSE; }, 3000);
  const CHelpViewerState onMain = GetHelpViewerState();
  EXPECT_TRUE(onMain.visible && onMain.active && onMain.onTop && onMain.takesInput);
  EXPECT_TRUE(onMain.onScreen);
  Shoot("main-window-help");

  // The minimise button of the help's title bar minimises the help alone:
  // the main window stays, and F1 brings the help back in front.
  ASSERT_TRUE(ClickHelpViewerMinimizeButton());
  ProcessEventsUntil([] { return GetHelpViewerState().minimized != FALSE; }, 3000);
  ProcessEvents(500);
  EXPECT_TRUE(GetHelpViewerState().minimized) << "the help is minimised";
  EXPECT_FALSE(main->IsIconic()) << "the main window is not";
  EXPECT_TRUE(main->IsWindowVisible());
  Shoot("help-minimised");
  ActivateWindow(main);
  SimulateKey(VK_F1);
  ProcessEventsUntil(
      [] {
        const CHelpViewerState s = GetHelpViewerState();
        return !s.minimized && s.active && s.onTop;
      },
      3000);
  const CHelpViewerState back = GetHelpViewerState();
  EXPECT_FALSE(back.minimized) << "F1 brings the help back";
  EXPECT_TRUE(back.visible && back.active && back.onTop);
  // A click on the main window leaves the help in front of it.
  SimulateClick(main, CPoint(300, 300));
  ProcessEvents(300);
  EXPECT_TRUE(GetHelpViewerState().onTop) << "the help stays in front of the main window";

  struct Opening {
    const char* name;
    std::function<void()> open;
  };
  const Opening openings[] = {
      {"ctrl-n", [] { SimulateKey('N', kSimControl); }},
      {"hjelp-om",
       [main] {
         ClickMenuBarItem(main, "Hjelp");
         ClickOpenPopupItem("Om Kalbro...");
       }},
      {"fil-velg-skriver",
       [main] {
         ClickMenuBarItem(main, "Fil");
         ClickOpenPopupItem("Velg skriver...");
       }},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    HelpWhileWaiting met;
    OnNextModalWindow([&] { met = UseTheHelp(opening.name); });
    ActivateWindow(main);
    opening.open();
    ProcessEventsUntil([&met] { return met.asked; }, 5000);
    ExpectHelpInFrontWhileAndAfter(met, opening.name);
    EXPECT_EQ(met.shown.mode, 0) << "the dialog's own topic, not the contents";
    CloseHelpViewer();
    ProcessPendingEvents();
  }

  // A statics document saved, its file made write protected, changed and
  // saved again with Ctrl+S: the box says the file is write protected.
  const std::string path = Root() + "/beskyttet.vnf";
  CDialog::SetModalHook([](CDialog& d) {
    if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
    ProcessPendingEvents();
  });
  main->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  ASSERT_NE(ActiveBeamWindow(main).document, nullptr);
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  main->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
  ProcessPendingEvents();
  CFileDialog::SetResponder(nullptr);
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  main->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewSpan, 0);
  ProcessPendingEvents();
  SimulateText("3000");
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
  HelpWhileWaiting met;
  std::string box;
  OnNextModalWindow([&] {
    for (const std::string& text : GetActiveWindowTexts())
      if (text.find(FormatString(27118, {path})) != std::string::npos) box = text;
    met = UseTheHelp("write-protected-box");
  });
  ActivateWindow(main);
  SimulateKey('S', kSimControl);
  ProcessEventsUntil([&met] { return met.asked; }, 5000);
  EXPECT_FALSE(box.empty()) << "the box says the file is write protected";
  ExpectHelpInFrontWhileAndAfter(met, "write-protected-box");

  for (CDocument* document : app.GetMainDocTemplate()->GetDocuments()) document->SetModifiedFlag(FALSE);
  CancelModalWindowSteps();
  EndProgram(app);
}

// A document on the command line that is not there: the box says so before
// the main window shows. F1 there shows the help, which takes input while
// the box waits and stays in front when the main window comes.
TEST_F(DesktopHelpTest, F1InTheMessageOfTheStartShowsHelpThatStaysInFrontOfTheMainWindow) {
  CHelpedKalbro app;
  app.m_lpCmdLine = Root() + "/finnes-ikke.vnf";
  HelpWhileWaiting met;
  std::string box;
  OnNextModalWindow([&] {
    const std::vector<std::string> texts = GetActiveWindowTexts();
    for (const std::string& text : texts)
      if (text.find("finnes-ikke.vnf") != std::string::npos) box = text;
    met = UseTheHelp("start-box");
  });
  ASSERT_TRUE(app.InitInstance());
  ASSERT_NE(app.Frame(), nullptr);
  EXPECT_FALSE(box.empty()) << "the box names the missing document";
  ProcessEventsUntil([&app] { return app.Frame()->IsWindowVisible(); }, 3000);
  ExpectHelpInFrontWhileAndAfter(met, "start-box");
  EndProgram(app);
}
