// While a hold on a window lives, what reaches it through the event loop
// from outside the user's hand waits: the window system's close of it (the
// holder is told once), messages posted to it or to a window in it, their
// timers' ticks, the quit. When the hold ends, the kept messages come in
// their order, then the close, once; a hold around it keeps them in turn.
// Windows outside the hold get their messages at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/InputSimulation.h"
#include "platform/gui/RequestHold.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

constexpr UINT kNote = WM_APP + 0x50;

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

 protected:
  void OnClose() override { Log().push_back(m_name + " close"); }
  void OnTimer(UINT) override { Log().push_back(m_name + " tick"); }

  DECLARE_MESSAGE_MAP()

 private:
  std::string m_name;
};

BEGIN_MESSAGE_MAP(HeldWnd, CWnd)
ON_MESSAGE(kNote, OnNote)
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
