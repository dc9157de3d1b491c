// VNKALB tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): F1 in the main window, in a
// dialog, in a message box, and in a message box shown at the start (a
// document on the command line that is not there), before the main window
// is shown. Each time the help comes in front of every window of the
// program as the active window, beside the window that waits, and takes a
// click in its list and keys typed into its search field while the dialog
// or the box still waits; when that window closes, the help stays where it
// is, in front of the main window, also after more clicks in the main
// window. The help's minimise button minimises the help alone. Beside a wide
// dialog the help is narrowed, and takes back its own width beside the next
// dialog; while the desktop answers late (its window manager held, as on a
// loaded machine), the help lies where the program has it. On a 1024x600
// screen (DesktopHelp1024x600Test) the help covers none of the buttons of
// the dialogs that leave it no room beside them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/tests/HelpWindowSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/ProgramModules.h"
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

  // The screen as the user sees it, kept under the name (once what was
  // shown last has been painted).
  void Shoot(const std::string& name) {
    ProcessEvents(200);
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

  // The program started, its main window active; null when it did not
  // start.
  static CMainFrame* Start(CHelpedKalbro& app) {
    if (!app.InitInstance() || !app.Frame()) return nullptr;
    ActivateWindow(app.Frame());
    ProcessEvents(300);
    return app.Frame();
  }

  // The program ended without saving its documents.
  static void EndWithoutSaving(CHelpedKalbro& app) {
    for (CDocument* document : app.GetMainDocTemplate()->GetDocuments()) document->SetModifiedFlag(FALSE);
    CancelModalWindowSteps();
    EndProgram(app);
  }

  // The command given in the main window, and the steps run in the dialog
  // it opens while that waits (a dialog they leave open is closed after
  // them); whether the dialog was shown.
  static bool InTheDialogOf(CMainFrame* main, UINT command, const std::function<void()>& steps) {
    bool asked = false;
    OnNextModalWindow([&asked, &steps] {
      asked = true;
      steps();
    });
    ActivateWindow(main);
    main->SendMessage(WM_COMMAND, command, 0);
    ProcessEventsUntil([&asked] { return asked; }, 5000);
    CancelModalWindowSteps();
    return asked;
  }

  // A new statics document (Ctrl+N, the dialog's OK) with a span of 3 m.
  static void NewStaticsDocument(CMainFrame* main) {
    CDialog::SetModalHook([](CDialog& d) {
      if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
      ProcessPendingEvents();
    });
    main->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    ASSERT_NE(ActiveBeamWindow(main).document, nullptr);
    main->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewSpan, 0);
    ProcessPendingEvents();
    SimulateText("3000");
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
  }

  CViewShots m_shots;
};

// The window manager of the desktop (scripts/tests/with-desktop gives its
// process) held while a step runs, as a loaded machine holds it: the
// program goes on, the desktop answers its windows only when let go.
class CHeldWindowManager {
 public:
  CHeldWindowManager() {
    const char* pid = std::getenv("QV_DESKTOP_WM_PID");
    m_pid = pid ? static_cast<pid_t>(std::atoi(pid)) : 0;
  }
  ~CHeldWindowManager() { LetGo(); }
  bool Hold() {
    m_held = m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0;
    return m_held;
  }
  void LetGo() {
    if (m_held) ::kill(m_pid, SIGCONT);
    m_held = false;
  }

 private:
  pid_t m_pid = 0;
  bool m_held = false;
};

// Waits, without letting the program handle its events, until the desktop
// has made the help the active window (it has framed it then).
bool DesktopHasTheHelpActive() {
  for (int waited = 0; waited < 5000; waited += 20) {
    if (GetHelpViewerState().active) return true;
    ::usleep(20000);
  }
  return false;
}

}  // namespace

// F1 in the dialogs the user found without help (Ctrl+N, Hjelp -> Om, Fil
// -> Velg skriver) and in the box that says the document's file is write
// protected (Ctrl+S).
TEST_F(DesktopHelpTest, F1InADialogOrAMessageBoxShowsHelpInFrontThatTakesInputWhileItWaits) {
  CHelpedKalbro app;
  CMainFrame* main = Start(app);
  ASSERT_NE(main, nullptr);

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
  // Clicks in the main window leave the help in front of it.
  ExpectTheHelpInFrontAfterClicksInTheMainWindow(main);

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
  ASSERT_NO_FATAL_FAILURE(NewStaticsDocument(main));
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
  SimulateText("4000");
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

  EndWithoutSaving(app);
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

// Beside the file dialog (Fil -> Åpne), wider than leaves the help its own
// width at its side, the help is narrowed to the room there, its text pane
// still wide enough for whole words; beside the next dialog, narrow enough
// to leave it room (Data -> Beregning of a statics document), it has its
// own size again, and is narrowed again beside the file dialog after that.
TEST_F(DesktopHelpTest, TheHelpNarrowedBesideAWideDialogTakesBackItsWidthBesideTheNext) {
  CHelpedKalbro app;
  CMainFrame* main = Start(app);
  ASSERT_NE(main, nullptr);
  ASSERT_NO_FATAL_FAILURE(NewStaticsDocument(main));
  SimulateKey(VK_F1);
  ProcessEventsUntil([] { return GetHelpViewerState().active != FALSE; }, 3000);
  const CHelpViewerState own = GetHelpViewerState();
  ASSERT_TRUE(own.visible);
  EXPECT_TRUE(own.wordsWhole);

  struct Opening {
    const char* name;
    UINT command;
    bool narrowed;
  };
  const Opening openings[] = {
      {"fil-aapne", ID_FILE_OPEN, true},
      {"beregninger", CZebDocument::kCalculateCommand, false},
      {"fil-aapne-igjen", ID_FILE_OPEN, true},
      {"beregninger-igjen", CZebDocument::kCalculateCommand, false},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    CHelpViewerState shown;
    ASSERT_TRUE(InTheDialogOf(main, opening.command, [&] {
      shown = F1AndTheHelpInFront();
      Shoot(std::string("narrowed-") + opening.name);
    })) << "the dialog was shown";
    EXPECT_TRUE(shown.visible && shown.active && shown.onScreen);
    EXPECT_FALSE(shown.coversWaiting) << "beside the dialog";
    EXPECT_TRUE(shown.wordsWhole) << "the text pane breaks no word";
    if (opening.narrowed) {
      ASSERT_LT(shown.width, own.width) << "the dialog leaves the help less than its width beside it";
      EXPECT_EQ(shown.height, own.height) << "narrowed only";
    } else {
      EXPECT_EQ(shown.width, own.width) << "its own width again";
      EXPECT_EQ(shown.height, own.height);
    }
  }
  EndWithoutSaving(app);
}

// While the desktop answers late (its window manager held as F1 shows the
// help in a dialog, and as the dialog closes), the help lies where the
// program has it: once the desktop has it in front, a click on its list's
// last entry shows that entry's topic, and when the dialog has closed, the
// help lies where it lay and a click on its first entry shows the contents.
// Once with the help shown first in the dialog, once with it open before.
TEST_F(DesktopHelpTest, WhileTheDesktopAnswersLateTheHelpLiesWhereTheProgramHasIt) {
  CHelpedKalbro app;
  CMainFrame* main = Start(app);
  ASSERT_NE(main, nullptr);
  CHeldWindowManager manager;
  for (const bool openBefore : {false, true}) {
    SCOPED_TRACE(openBefore ? "the help open before" : "the help shown first in the dialog");
    if (openBefore) {
      SimulateKey(VK_F1);
      ProcessEventsUntil([] { return GetHelpViewerState().active != FALSE; }, 3000);
    }
    bool asked = false;
    bool held = false;
    bool inFront = false;
    CHelpViewerState shown;
    std::string entry, clicked;
    OnNextModalWindow([&] {
      asked = true;
      CWnd* dialog = CWnd::GetActiveWindow();
      held = manager.Hold();
      SimulateKey(VK_F1);
      manager.LetGo();
      inFront = DesktopHasTheHelpActive();
      shown = GetHelpViewerState();
      if (!shown.list.empty()) {
        entry = shown.list.back();
        ClickHelpViewerEntry(static_cast<int>(shown.list.size()) - 1);
        ProcessPendingEvents();
        clicked = GetHelpViewerState().topicTitle;
      }
      // The dialog closes while the desktop is held again.
      manager.Hold();
      if (dialog) dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    ActivateWindow(main);
    SimulateKey('N', kSimControl);
    ProcessEventsUntil([&asked] { return asked; }, 5000);
    ProcessEvents(300);
    manager.LetGo();
    CancelModalWindowSteps();
    ASSERT_TRUE(asked) << "the dialog was shown";
    ASSERT_TRUE(held) << "the window manager was held (QV_DESKTOP_WM_PID)";
    ASSERT_TRUE(inFront) << "the desktop made the help the active window";
    EXPECT_EQ(clicked, entry) << "a click in the help's list shows the entry clicked";
    ProcessEventsUntil(
        [&shown] {
          const CHelpViewerState s = GetHelpViewerState();
          return s.visible && s.left == shown.left && s.top == shown.top;
        },
        3000);
    const CHelpViewerState after = GetHelpViewerState();
    EXPECT_TRUE(after.visible) << "the help stays when the dialog closes";
    EXPECT_EQ(after.left, shown.left) << "where it lay";
    EXPECT_EQ(after.top, shown.top);
    ClickHelpViewerEntry(0);
    ProcessPendingEvents();
    EXPECT_EQ(GetHelpViewerState().topicTitle, "Innhold") << "a click on the first entry shows the contents";
    CloseHelpViewer();
    ProcessPendingEvents();
  }
  EndProgram(app);
}

// The screen of a small laptop: 1024 x 600.
class DesktopHelp1024x600Test : public DesktopHelpTest {};

// On a 1024x600 screen F1 in the dialogs that leave the help no room beside
// them at its own size (Fil -> Utskriftsformat, Åpne, Data -> Beregning of
// a statics document, Fil -> Innhold utskrift) shows the help in front,
// active, wholly on the screen and clear of the dialog's buttons: a click
// on Avbryt reaches the dialog while the help is open. Its text pane breaks
// no word; where the dialog leaves the help room at its side (Beregninger),
// narrowed, the help lies over none of the dialog.
TEST_F(DesktopHelp1024x600Test, F1InADialogLeavesItsButtonsInSight) {
  {
    CWindowImage screen;
    ASSERT_TRUE(screen.GrabScreen());
    if (screen.GetWidth() != 1024 || screen.GetHeight() != 600)
      GTEST_SKIP() << "runs on a 1024x600 screen (scripts/tests/with-desktop --size 1024x600)";
  }
  CHelpedKalbro app;
  CMainFrame* main = Start(app);
  ASSERT_NE(main, nullptr);
  ASSERT_NO_FATAL_FAILURE(NewStaticsDocument(main));

  struct Opening {
    const char* name;
    UINT command;
    // Whether the dialog leaves the help room at its side.
    bool room;
  };
  const Opening openings[] = {
      {"utskriftsformat", ID_FILE_PAGE_SETUP, false},
      {"aapne", ID_FILE_OPEN, false},
      {"beregninger", CZebDocument::kCalculateCommand, true},
      {"innhold-utskrift", 26001, false},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    bool cancelled = false;
    CHelpViewerState shown;
    const bool asked = InTheDialogOf(main, opening.command, [&] {
      const std::vector<std::string> texts = GetActiveWindowTexts();
      const std::string title = texts.empty() ? std::string() : texts.front();
      shown = F1AndTheHelpInFront();
      Shoot(std::string("1024x600-") + opening.name);
      ClickActiveWindowButton("Avbryt");
      cancelled = ProcessEventsUntil(
          [&title] {
            const std::vector<std::string> now = GetActiveWindowTexts();
            return now.empty() || now.front() != title;
          },
          3000);
    });
    ASSERT_TRUE(asked) << "the dialog was shown";
    EXPECT_TRUE(shown.visible && shown.active && shown.onTop) << "F1 shows the help in front, active";
    EXPECT_EQ(shown.mode, 0) << "the dialog's own topic";
    EXPECT_TRUE(shown.takesInput);
    EXPECT_TRUE(shown.onScreen) << "wholly on the screen";
    EXPECT_FALSE(shown.coversButtons) << "over none of the dialog's buttons";
    EXPECT_TRUE(cancelled) << "a click on Avbryt closes the dialog while the help is open";
    EXPECT_TRUE(shown.wordsWhole) << "the text pane breaks no word";
    if (opening.room) {
      EXPECT_FALSE(shown.coversWaiting) << "over none of the dialog";
    }
    CloseHelpViewer();
    ProcessPendingEvents();
  }
  EndWithoutSaving(app);
}
