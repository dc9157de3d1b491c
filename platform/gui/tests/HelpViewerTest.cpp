// The help viewer behind WinHelp (a topic by context, the contents, the
// keyword search, messages for a missing file or topic) and F1: the prompt
// of a message box first, then the focused window and its parents, a dialog
// with its help id, and the contents when nobody answers.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/StringTable.h"
#include "platform/gui/ColorDialog.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FontDialog.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MessageBoxSink.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

class HelpApp : public CWinApp {
 public:
  std::vector<std::string> messages;
  int DoMessageBox(const std::string& prompt, UINT, UINT) override {
    messages.push_back(prompt);
    return IDOK;
  }
};

class HelpViewerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    // One file per test program run: tests run side by side.
    m_path = ::testing::TempDir() + "qvint-help-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".HLP";
    std::FILE* f = std::fopen(m_path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(
        "TITLE Testhjelp\n"
        "TOPIC 0 Innhold\nKEYWORDS innhold\nOm programmet.\n"
        "TOPIC 132001 Skjema 919\nKEYWORDS hjelpevindu; skisse\nSkjemaets hjelp.\n"
        "TOPIC 131999 Dialog 927\nKEYWORDS dialog\nDialogens hjelp.\n"
        "TOPIC 223750 Melding\nKEYWORDS melding\nMeldingens hjelp.\n"
        "TOPIC 159748 Åpne fil\nTOPIC 159749 Lagre fil\nTOPIC 159750 Skrift\nTOPIC 159751 Farge\n"
        "TOPIC 159753 Velg skriver\n",
        f);
    std::fclose(f);
    m_app.m_pszHelpFilePath = m_path;
  }
  void TearDown() override {
    // Steps a failed check left waiting would act on a later test's window.
    CancelModalWindowSteps();
    CloseHelpViewer();
    ProcessPendingEvents();
    std::remove(m_path.c_str());
  }

  HelpApp m_app;
  std::string m_path;
};

// F1 in a dialog (its help id 927) put at a fraction of the screen's room
// across and down, made nearly as large as the screen first (60 pixels
// less each way) where asked: what F1 left the viewer, where the dialog
// lay and the screen's area.
struct DialogHelp {
  bool asked = false;
  CHelpViewerState help;
  QRect dialog, screen;
};
DialogHelp F1InADialogPut(double across, double down, bool large = false) {
  DialogHelp met;
  OnNextModalWindow([&met, across, down, large] {
    met.asked = true;
    QWidget* modal = QApplication::activeModalWidget();
    met.screen = modal->screen()->availableGeometry();
    const QSize frame = modal->frameGeometry().size() - modal->size();
    if (large) modal->setFixedSize(met.screen.size() - QSize(60, 60) - frame);
    const QSize room = met.screen.size() - modal->frameGeometry().size();
    modal->move(met.screen.left() + static_cast<int>(across * room.width()),
                met.screen.top() + static_cast<int>(down * room.height()));
    ProcessPendingEvents();
    met.dialog = modal->frameGeometry();
    SimulateKey(VK_F1);
    ProcessPendingEvents();
    met.help = GetHelpViewerState();
  });
  CDialog dialog(917);
  dialog.m_nIDHelp = 927;
  dialog.DoModal();
  return met;
}

// The lines of a paragraph flow into one, which the viewer wraps at its
// width (a help text's lines break where its writer's editor did, not where
// the viewer's pane does); blank lines and lines set out in columns keep
// their breaks.
TEST(HelpTextFlow, ParagraphsFlowAndSetOutLinesStay) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"En linje.", "En linje."},
      {"Første del av et avsnitt\nog resten av det.", "Første del av et avsnitt og resten av det."},
      {"Avsnitt en\nfortsetter.\n\nAvsnitt to.", "Avsnitt en fortsetter.\n\nAvsnitt to."},
      {"Tastene:\nPil opp      forrige\nPil ned      neste\nSlutt.",
       "Tastene:\nPil opp      forrige\nPil ned      neste\nSlutt."},
      {"Emner:\n\n  Dokumentvinduet\n  Hjelp", "Emner:\n\n  Dokumentvinduet\n  Hjelp"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FlowHelpText(c.text), c.shown) << c.text;
}

TEST_F(HelpViewerTest, ATopicTheContentsAndTheKeywordSearch) {
  EXPECT_TRUE(WinHelp(m_path, HELP_CONTEXT, 132001));
  CHelpViewerState state = GetHelpViewerState();
  EXPECT_TRUE(state.visible);
  EXPECT_EQ(state.mode, 0);
  EXPECT_EQ(state.context, 132001u);
  EXPECT_EQ(state.topicTitle, "Skjema 919");
  EXPECT_EQ(state.text, "Skjemaets hjelp.");
  EXPECT_EQ(state.shown, "Skjema 919\n\nSkjemaets hjelp.");

  EXPECT_TRUE(WinHelp(m_path, HELP_CONTENTS, 0));
  state = GetHelpViewerState();
  EXPECT_EQ(state.mode, 1);
  EXPECT_EQ(state.context, 0u);
  EXPECT_EQ(state.list,
            std::vector<std::string>({"Innhold", "Skjema 919", "Dialog 927", "Melding", "Åpne fil",
                                      "Lagre fil", "Skrift", "Farge", "Velg skriver"}));

  const char* key = "sk";
  EXPECT_TRUE(WinHelp(m_path, HELP_PARTIALKEY, reinterpret_cast<std::uintptr_t>(key)));
  state = GetHelpViewerState();
  EXPECT_EQ(state.mode, 2);
  EXPECT_EQ(state.search, "sk");
  EXPECT_EQ(state.list, std::vector<std::string>({"skisse"}));
  EXPECT_EQ(state.context, 132001u);
  EXPECT_TRUE(WinHelp(m_path, HELP_PARTIALKEY, 0));
  EXPECT_EQ(GetHelpViewerState().list.size(), 5u) << "an empty key lists every keyword";
  EXPECT_TRUE(m_app.messages.empty());

  EXPECT_TRUE(WinHelp(m_path, HELP_QUIT, 0));
  ProcessPendingEvents();
  EXPECT_FALSE(GetHelpViewerState().visible);
}

// The messages name the help file without its folder.
TEST_F(HelpViewerTest, AMissingFileOrTopicIsSaid) {
  const std::string name = m_path.substr(m_path.find_last_of('/') + 1);
  EXPECT_FALSE(WinHelp(m_path + ".borte", HELP_CONTENTS, 0));
  ASSERT_EQ(m_app.messages.size(), 1u);
  EXPECT_EQ(m_app.messages[0], "Finner ikke hjelpefilen " + name + ".borte.");
  EXPECT_FALSE(GetHelpViewerState().visible);

  // A file that cannot be read from a line on, and a folder in its place.
  const std::string bad = m_path + ".feil";
  std::FILE* f = std::fopen(bad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("TOPIC x Uten nummer\n", f);
  std::fclose(f);
  EXPECT_FALSE(WinHelp(bad, HELP_CONTENTS, 0));
  std::remove(bad.c_str());
  ASSERT_EQ(::mkdir(bad.c_str(), 0700), 0);
  EXPECT_FALSE(WinHelp(bad, HELP_CONTENTS, 0));
  ::rmdir(bad.c_str());
  ASSERT_EQ(m_app.messages.size(), 3u);
  for (const std::string& message : m_app.messages) {
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_EQ(message.find('/'), std::string::npos) << message;
  }

  // A window's topic or a message's the file lacks: the contents, and no
  // message (none that shows the user a topic's number).
  m_app.messages.clear();
  for (std::uintptr_t context : {std::uintptr_t{777}, std::uintptr_t{HID_BASE_PROMPT + 22413}}) {
    CloseHelpViewer();
    ProcessPendingEvents();
    EXPECT_TRUE(WinHelp(m_path, HELP_CONTEXT, context));
    const CHelpViewerState state = GetHelpViewerState();
    EXPECT_TRUE(state.visible);
    EXPECT_EQ(state.mode, 1) << "the contents instead";
    EXPECT_EQ(state.topicTitle, "Innhold");
    EXPECT_EQ(state.title.find(std::to_string(context)), std::string::npos) << state.title;
  }
  EXPECT_TRUE(m_app.messages.empty()) << m_app.messages.front();
}

// A window that gives its help on F1.
class HelpWnd : public CWnd {
 public:
  DWORD context = 0;

 protected:
  LRESULT OnCommandHelp(WPARAM, LPARAM) {
    if (!context) return FALSE;
    AfxGetApp()->WinHelp(context);
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpWnd, CWnd)
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

TEST_F(HelpViewerTest, F1AsksTheFocusedWindowAndItsParentsThenShowsTheContents) {
  HelpWnd form;
  ASSERT_TRUE(form.Create(nullptr, "form", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  CWnd field;
  ASSERT_TRUE(field.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 20), &form, 5));
  field.SetFocus();
  ProcessPendingEvents();
  ASSERT_EQ(CWnd::GetFocus(), &field);

  form.context = 132001;
  SimulateKey(VK_F1);
  EXPECT_EQ(GetHelpViewerState().context, 132001u) << "the parent of the focused field answered";

  form.context = 0;
  SimulateKey(VK_F1);
  EXPECT_EQ(GetHelpViewerState().mode, 1) << "nobody answered: the contents";

  // While a message box with a string id is up, its prompt's topic.
  m_app.m_dwPromptContext = HID_BASE_PROMPT + 27142;  // 223750
  SimulateKey(VK_F1);
  EXPECT_EQ(GetHelpViewerState().context, 223750u);
  m_app.m_dwPromptContext = 0;

  // Without the help file F1 says so.
  m_app.m_pszHelpFilePath = m_path + ".borte";
  SimulateKey(VK_F1);
  ASSERT_EQ(m_app.messages.size(), 1u);
  EXPECT_NE(m_app.messages[0].find(".borte"), std::string::npos);
}

TEST_F(HelpViewerTest, ADialogGivesTheTopicOfItsHelpId) {
  CDialog dialog(917);
  EXPECT_EQ(dialog.m_nIDHelp, 917u) << "the template's id unless set";
  dialog.m_nIDHelp = 927;  // context 0x20000 + 927 = 131999
  EXPECT_EQ(dialog.SendMessage(WM_COMMANDHELP), 0) << "no window yet";
  // The dialog's own answer to F1.
  CDialog::SetModalHook([](CDialog& d) {
    EXPECT_EQ(d.SendMessage(WM_COMMANDHELP), 1);
    d.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(GetHelpViewerState().context, 131999u);
}

// F1 in a dialog and in a message box that wait: the window's topic, in a
// viewer that is the active window and takes the user's clicks and keys
// while the window still waits (it belongs to that window); when the window
// closes, the viewer stays where it is and still takes them.
TEST_F(HelpViewerTest, F1InAWaitingDialogOrBoxShowsHelpThatTakesInputWhileItWaits) {
  struct Case {
    const char* name;
    DWORD context;
  };
  const Case cases[] = {{"dialog", 131999}, {"message box", 223750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CHelpViewerState during;
    std::string clicked;
    OnNextModalWindow([&] {
      SimulateKey(VK_F1);
      ProcessPendingEvents();
      during = GetHelpViewerState();
      // A click on the contents' entry shows the contents.
      ClickHelpViewerEntry(0);
      ProcessPendingEvents();
      clicked = GetHelpViewerState().topicTitle;
    });
    if (c.context == 131999) {
      CDialog dialog(917);
      dialog.m_nIDHelp = 927;
      dialog.DoModal();
    } else {
      // The box as the user meets it, with its text's string id.
      m_app.CWinApp::DoMessageBox("Ikke en Q-VINT-fil.", MB_OK, 27142);
    }
    EXPECT_TRUE(during.visible);
    EXPECT_EQ(during.context, c.context);
    EXPECT_EQ(during.mode, 0);
    EXPECT_TRUE(during.active) << "the help is the active window";
    EXPECT_TRUE(during.takesInput) << "the waiting window leaves the help its input";
    EXPECT_EQ(clicked, "Innhold") << "a click in the help's list acts";
    ProcessPendingEvents();
    const CHelpViewerState after = GetHelpViewerState();
    EXPECT_TRUE(after.visible) << "the help stays when the window closes";
    EXPECT_TRUE(after.takesInput);
    EXPECT_EQ(after.left, during.left);
    EXPECT_EQ(after.top, during.top);
    CloseHelpViewer();
    ProcessPendingEvents();
  }
  CancelModalWindowSteps();
}

// The dialogs the platform makes itself (file, font, colour, printer): F1
// in one shows its own topic (its help id + 0x20000), not the contents.
TEST_F(HelpViewerTest, F1InTheDialogsOfThePlatformShowsTheirTopics) {
  struct Case {
    const char* name;
    UINT helpId;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"file open", AFX_IDD_FILEOPEN, [] { CFileDialog(TRUE).DoModal(); }},
      {"file save", AFX_IDD_FILESAVE, [] { CFileDialog(FALSE).DoModal(); }},
      {"font", AFX_IDD_FONT, [] { CFontDialog().DoModal(); }},
      {"colour", AFX_IDD_COLOR, [] { CColorDialog().DoModal(); }},
      {"printer", AFX_IDD_PRINTSETUP, [] { CPrintDialog(TRUE).DoModal(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CHelpViewerState shown;
    bool asked = false;
    OnNextModalWindow([&] {
      asked = true;
      SimulateKey(VK_F1);
      ProcessPendingEvents();
      shown = GetHelpViewerState();
    });
    c.open();
    ASSERT_TRUE(asked) << "the dialog was shown";
    EXPECT_EQ(shown.mode, 0);
    EXPECT_EQ(shown.context, HID_BASE_RESOURCE + c.helpId);
    EXPECT_TRUE(shown.takesInput);
    CloseHelpViewer();
    ProcessPendingEvents();
  }
  CancelModalWindowSteps();
}

// F1 in a dialog that waits: the viewer opens beside the dialog, wholly on
// the screen, over no part of it (its buttons stay in sight and take
// clicks), a little apart from it: below or above it at its whole size
// where there is room for that, else at the wider side, narrowed to the
// room there; and it moves there from over the dialog when it was open
// already.
TEST_F(HelpViewerTest, TheHelpOfADialogOpensBesideItOnTheScreen) {
  enum class Side { kBelow, kAbove, kRight, kLeft };
  struct Case {
    const char* name;
    // Where the dialog is put: a fraction of the room across and down.
    double across, down;
    bool openBefore;  // the viewer was open (at the right of the screen) before
    Side side;
  };
  // The screen of the tests (800 x 600) has no room for the whole viewer
  // (640 x 440) at the right or left of any dialog.
  const Case cases[] = {
      {"a dialog in the top left corner", 0.0, 0.0, false, Side::kBelow},
      {"a dialog in the bottom right corner", 1.0, 1.0, false, Side::kAbove},
      {"a dialog at the middle of the left edge", 0.0, 0.5, false, Side::kRight},
      {"a dialog at the middle of the right edge", 1.0, 0.5, false, Side::kLeft},
      {"a dialog at the middle of the left edge, the help open", 0.0, 0.5, true, Side::kRight},
  };
  constexpr int kGap = 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseHelpViewer();
    ProcessPendingEvents();
    if (c.openBefore) {
      ASSERT_TRUE(WinHelp(m_path, HELP_CONTENTS, 0));
      ProcessPendingEvents();
    }
    const CHelpViewerState before = GetHelpViewerState();
    const DialogHelp met = F1InADialogPut(c.across, c.down);
    const CHelpViewerState& during = met.help;
    const QRect& dialogAt = met.dialog;
    const QRect& screen = met.screen;
    ASSERT_TRUE(met.asked);
    if (c.openBefore) {
      const QRect old(before.left, before.top, before.width, before.height);
      ASSERT_TRUE(old.intersects(dialogAt)) << "the help was open over the dialog";
    }
    EXPECT_TRUE(during.visible);
    EXPECT_EQ(during.context, 131999u) << "the dialog's topic";
    EXPECT_FALSE(during.coversWaiting) << "over no part of the dialog";
    EXPECT_TRUE(during.onScreen);
    const QRect help(during.left, during.top, during.width, during.height);
    EXPECT_FALSE(help.intersects(dialogAt));
    EXPECT_TRUE(screen.contains(help));
    switch (c.side) {
      case Side::kBelow:
        EXPECT_EQ(help.top(), dialogAt.bottom() + 1 + kGap);
        break;
      case Side::kAbove:
        EXPECT_EQ(help.bottom() + 1 + kGap, dialogAt.top());
        break;
      case Side::kRight:
        EXPECT_EQ(help.left(), dialogAt.right() + 1 + kGap);
        EXPECT_EQ(help.right(), screen.right()) << "narrowed to the room at the right";
        break;
      case Side::kLeft:
        EXPECT_EQ(help.right() + 1 + kGap, dialogAt.left());
        EXPECT_EQ(help.left(), screen.left()) << "narrowed to the room at the left";
        break;
    }
    if (c.side == Side::kBelow || c.side == Side::kAbove) {
      EXPECT_GE(help.width(), 640) << "its whole size";
    } else {
      EXPECT_LT(help.width(), 640) << "narrowed";
    }
  }
}

// The viewer open from one dialog to the next: beside a dialog that leaves
// it no room at its side (one nearly as large as the screen), it lies at
// the screen's edge over the dialog's own edge, as narrow as it may be (320
// wide inside its frame), clear of the dialog's button; beside a dialog
// that leaves it less room than its width, it is narrowed to that; beside
// the next dialog that leaves it room, it has its own size (640 x 440)
// again. Its text pane breaks no word of its text at any of these.
TEST_F(HelpViewerTest, TheHelpKeepsClearOfADialogsButtonsAndTakesBackItsSizeWhereThereIsRoom) {
  ASSERT_TRUE(WinHelp(m_path, HELP_CONTENTS, 0));
  ProcessPendingEvents();
  const CHelpViewerState own = GetHelpViewerState();
  // The frame around the viewer's inside.
  const QSize frame(own.width - 640, own.height - 440);
  struct Case {
    const char* name;
    bool large;
    // Where the dialog is put: a fraction of the room across and down.
    double across, down;
    // The viewer's width inside its frame (0: narrowed beside the dialog).
    int width;
  };
  const Case cases[] = {
      {"a large dialog", true, 0.5, 0.5, 320},
      {"a dialog at the middle of the left edge", false, 0.0, 0.5, 0},
      {"a dialog in the top left corner", false, 0.0, 0.0, 640},
      {"the large dialog again", true, 0.5, 0.5, 320},
      {"a dialog in the bottom right corner", false, 1.0, 1.0, 640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogHelp met = F1InADialogPut(c.across, c.down, c.large);
    ASSERT_TRUE(met.asked);
    const CHelpViewerState& during = met.help;
    const QRect& screen = met.screen;
    EXPECT_TRUE(during.visible);
    EXPECT_TRUE(during.onScreen);
    EXPECT_FALSE(during.coversButtons) << "Avbryt stays in sight";
    EXPECT_TRUE(during.wordsWhole) << "the text pane breaks no word";
    const QRect help(during.left, during.top, during.width, during.height);
    EXPECT_EQ(help.height(), 440 + frame.height()) << "its own height";
    if (c.width > 0) {
      EXPECT_EQ(help.width(), c.width + frame.width());
    } else {
      EXPECT_LT(help.width(), 640 + frame.width()) << "narrowed";
    }
    if (c.large) {
      EXPECT_TRUE(help.left() == screen.left() || help.right() == screen.right()) << "at the screen's edge";
    } else {
      EXPECT_FALSE(during.coversWaiting) << "over none of the dialog";
    }
  }
  CancelModalWindowSteps();
}

// A field that refuses its text as the focus leaves it, in a box that
// waits inside that move of the focus, as a form's fields do.
class RefusingEdit : public CEdit {
 public:
  std::function<void()> onLeave;

 protected:
  void OnKillFocus(CWnd* pNewWnd) override {
    CEdit::OnKillFocus(pNewWnd);
    if (auto leave = std::exchange(onLeave, nullptr)) leave();
  }
};

// The viewer's window, found by the title it shows.
QWidget* HelpWindowShown() {
  const QString title = QString::fromStdString(GetHelpViewerState().title);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title) return w;
  return nullptr;
}

// The focus moves from a field into the help (a click into its window), the
// field refuses its text, and while its box waits the user closes the help:
// the box waits on for its answer, the move ends without the help's
// widgets, and F1 opens the help again.
TEST_F(HelpViewerTest, TheHelpClosedWhileTheFocusMovesIntoItLeavesNothingBehind) {
  ASSERT_TRUE(WinHelp(m_path, HELP_CONTENTS, 0));
  ProcessPendingEvents();
  QWidget* help = HelpWindowShown();
  ASSERT_NE(help, nullptr);
  CWnd top;
  ASSERT_TRUE(top.Create(nullptr, "skjema", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  RefusingEdit field;
  ASSERT_TRUE(field.Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 40), &top, 1));
  top.SetActiveWindow();
  field.SetFocus();
  ProcessPendingEvents();
  ASSERT_EQ(CWnd::GetFocus(), &field);

  bool told = false, closed = false, boxStays = false;
  field.onLeave = [&] {
    OnNextModalWindow([&] {
      told = true;
      QWidget* box = QApplication::activeModalWidget();
      // The help's close button, or the desktop's.
      if (QWidget* shown = HelpWindowShown()) closed = shown->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ProcessPendingEvents();
      boxStays = box && QApplication::activeModalWidget() == box && box->isVisible();
    });
    m_app.CWinApp::DoMessageBox("Feltet tar ikke imot teksten.", MB_OK, 0);
  };
  help->activateWindow();
  ProcessPendingEvents();
  EXPECT_TRUE(told) << "the field's box was shown";
  EXPECT_TRUE(closed);
  EXPECT_TRUE(boxStays) << "the box waits for its answer when the help closes";
  EXPECT_FALSE(GetHelpViewerState().visible);
  if (QWidget* focus = QApplication::focusWidget()) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(windows.contains(focus->window())) << "the focus is in a window that is there";
  }

  ASSERT_TRUE(WinHelp(m_path, HELP_CONTEXT, 132001));
  ProcessPendingEvents();
  const CHelpViewerState again = GetHelpViewerState();
  EXPECT_TRUE(again.visible);
  EXPECT_EQ(again.topicTitle, "Skjema 919");
  EXPECT_EQ(again.search, "") << "as a new help";
  top.DestroyWindow();
}

}  // namespace
