// While a hold on a window lives, what reaches it through the event loop
// waits: the window system's close of it (the holder is told once),
// messages posted to it or to a window in it, their timers' ticks, the
// quit, the user's keys typed into it (to its controls, its shortcuts) and
// the user's commands given to it. When the hold ends, the kept messages,
// keys and commands come in their order, then the close, once; a hold
// around it keeps them in turn. Windows outside the hold get their messages
// and keys at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/RequestHold.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

constexpr UINT kNote = WM_APP + 0x50;
constexpr UINT kGo = 0x7A10;

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A window that logs its closes, the notes posted to it and its ticks.
class HeldWnd : public CWnd {
 public:
  explicit HeldWnd(std::string name) : m_name(std::move(name)) {}

  LRESULT OnNote(WPARAM wParam, LPARAM) {
    Log().push_back(m_name + " note " + std::to_string(wParam));
    return 0;
  }
  void OnGo() { Log().push_back(m_name + " command"); }

 protected:
  void OnClose() override { Log().push_back(m_name + " close"); }
  void OnTimer(UINT) override { Log().push_back(m_name + " tick"); }
  void OnKeyDown(UINT nChar, UINT, UINT) override {
    Log().push_back(m_name + " key " + std::string(1, static_cast<char>(nChar)));
  }

  DECLARE_MESSAGE_MAP()

 private:
  std::string m_name;
};

BEGIN_MESSAGE_MAP(HeldWnd, CWnd)
ON_MESSAGE(kNote, OnNote)
ON_COMMAND(kGo, OnGo)
END_MESSAGE_MAP()

// A frame whose accelerator Ctrl+B gives the command, logged.
class HeldFrame : public CFrameWnd {
 public:
  void OnGo() { Log().push_back("frame command"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HeldFrame, CFrameWnd)
ON_COMMAND(kGo, OnGo)
END_MESSAGE_MAP()

class RequestHoldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(
        m_main.Create(nullptr, "main", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_main, 1));
    ASSERT_TRUE(
        m_other.Create(nullptr, "other", WS_OVERLAPPED | WS_VISIBLE, CRect(420, 0, 620, 200), nullptr, 0));
    ProcessPendingEvents();
    Log().clear();
  }
  void TearDown() override {
    m_view.KillTimer(7);
    for (CWnd* w : {static_cast<CWnd*>(&m_other), static_cast<CWnd*>(&m_main)})
      if (w->m_hWnd) w->DestroyWindow();
  }

  HeldWnd m_main{"main"};
  HeldWnd m_view{"view"};
  HeldWnd m_other{"other"};
};

TEST_F(RequestHoldTest, TheHeldWindowsRequestsWaitAndComeInTheirOrderWhenTheHoldEnds) {
  int told = 0;
  {
    CRequestHold hold(&m_main, [&] { ++told; });
    m_view.PostMessage(kNote, 1);
    m_other.PostMessage(kNote, 2);
    EXPECT_TRUE(SimulateCloseButton(&m_main));
    m_main.PostMessage(kNote, 3);
    EXPECT_TRUE(SimulateCloseButton(&m_main));
    ProcessPendingEvents();
    EXPECT_EQ(Log(), std::vector<std::string>({"other note 2"})) << "only the window outside the hold";
    EXPECT_EQ(told, 1) << "the holder learns of the close once, at once";
    EXPECT_TRUE(m_main.IsWindowVisible()) << "the held window stays";
    EXPECT_TRUE(CRequestHold::IsHeld(m_view.m_hWnd));
    EXPECT_FALSE(CRequestHold::IsHeld(m_other.m_hWnd));
  }
  EXPECT_FALSE(CRequestHold::IsHeld(m_view.m_hWnd));
  ProcessPendingEvents();
  EXPECT_EQ(Log(), std::vector<std::string>({"other note 2", "view note 1", "main note 3", "main close"}));
  EXPECT_EQ(told, 1);
}

TEST_F(RequestHoldTest, AHoldAroundAnotherKeepsWhatTheInnerOneHandsOn) {
  {
    CRequestHold outer(&m_main, nullptr);
    {
      CRequestHold inner(&m_main, nullptr);
      m_view.PostMessage(kNote, 1);
      EXPECT_TRUE(SimulateCloseButton(&m_main));
    }
    ProcessPendingEvents();
    EXPECT_TRUE(Log().empty()) << "the outer hold keeps them";
  }
  ProcessPendingEvents();
  EXPECT_EQ(Log(), std::vector<std::string>({"view note 1", "main close"}));
}

TEST_F(RequestHoldTest, AHeldWindowsTimerTicksAfterTheHold) {
  m_view.SetTimer(7, 10);
  {
    CRequestHold hold(&m_main, nullptr);
    ProcessEvents(80);
    EXPECT_TRUE(Log().empty()) << "no tick while held";
  }
  ProcessEventsUntil([] { return !Log().empty(); }, 1000);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log().front(), "view tick");
}

TEST_F(RequestHoldTest, TheQuitWaitsForTheHoldsEnd) {
  CWinApp program;
  CWinApp* app = AfxGetApp();
  ASSERT_EQ(app, &program);
  const int code = app->m_nExitCode;
  {
    CRequestHold hold(&m_main, nullptr);
    PostQuitMessage(code + 5);
    ProcessPendingEvents();
    EXPECT_EQ(app->m_nExitCode, code) << "kept";
  }
  ProcessPendingEvents();
  EXPECT_EQ(app->m_nExitCode, code + 5) << "handed on";
  app->m_nExitCode = code;
}

}  // namespace

// Keys typed into the held window's control and the user's commands given
// to it wait, in their order among its posted messages; a key typed into
// another window acts at once.
TEST_F(RequestHoldTest, KeysAndCommandsOfTheHeldWindowComeAfterTheHoldInTheirOrder) {
  {
    CRequestHold hold(&m_main, nullptr);
    ActivateWindow(&m_main);
    m_view.SetFocus();
    ASSERT_EQ(GetFocusWindow(), &m_view);
    SimulateKey('A');
    m_view.PostMessage(kNote, 1);
    ProcessPendingEvents();
    EXPECT_TRUE(SendUserCommand(&m_main, kGo));
    SimulateKey('B');
    ActivateWindow(&m_other);
    m_other.SetFocus();
    SimulateKey('C');
    ProcessPendingEvents();
    EXPECT_EQ(Log(), std::vector<std::string>({"other key C"})) << "only the window outside the hold";
    ActivateWindow(&m_main);
    m_view.SetFocus();
  }
  ProcessPendingEvents();
  EXPECT_EQ(Log(), std::vector<std::string>(
                       {"other key C", "view key A", "view note 1", "main command", "view key B"}));
}

// A shortcut of the held window (an accelerator of its frame) gives its
// command when the hold ends.
TEST_F(RequestHoldTest, AShortcutOfTheHeldWindowGivesItsCommandAfterTheHold) {
  HeldFrame frame;
  ASSERT_TRUE(
      frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  ASSERT_TRUE(frame.AddAccelerator(kGo, "Ctrl+B"));
  ActivateWindow(&frame);
  frame.SetFocus();
  SimulateKey('B', kSimControl);
  ProcessPendingEvents();
  ASSERT_EQ(Log(), std::vector<std::string>({"frame command"})) << "the accelerator acts";
  Log().clear();
  {
    CRequestHold hold(&frame, nullptr);
    SimulateKey('B', kSimControl);
    ProcessPendingEvents();
    EXPECT_TRUE(Log().empty()) << "kept";
  }
  ProcessPendingEvents();
  EXPECT_EQ(Log(), std::vector<std::string>({"frame command"}));
  frame.DestroyWindow();
}
