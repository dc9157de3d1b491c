// A window destroyed later (CWnd::DestroyWindowLater): from within a
// message or an event of its own, or of a window or widget inside it, it is
// hidden at once, takes no command, posted message or input meanwhile, and
// goes once that message or event has returned; when nothing of it is busy
// it goes at once; a parent going first takes it along, and it is
// destroyed once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/InputSimulation.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

constexpr UINT kLifeAct = WM_APP + 0x40;
constexpr UINT kLifePosted = WM_APP + 0x41;
constexpr UINT kLifeCommand = 4711;

std::vector<std::string>& LifeLog() {
  static std::vector<std::string> log;
  return log;
}

// A window that logs what reaches it; kLifeAct (and a click) runs its action.
class LifeWnd : public CWnd {
 public:
  explicit LifeWnd(std::string name) : m_name(std::move(name)) {}
  std::function<void()> act;
  // Written after the action, as code that goes on in the window does.
  int m_nAfter = 0;

  LRESULT OnAct(WPARAM, LPARAM) {
    if (act) act();
    ++m_nAfter;
    LifeLog().push_back(m_name + " after");
    return 1;
  }
  LRESULT OnPosted(WPARAM, LPARAM) {
    LifeLog().push_back(m_name + " posted");
    return 0;
  }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    LifeLog().push_back(m_name + " command " + std::to_string(LOWORD(wParam)));
    return TRUE;
  }
  void OnDestroy() override {
    LifeLog().push_back(m_name + " destroy");
    CWnd::OnDestroy();
  }
  void OnLButtonDown(UINT, CPoint) override {
    if (act) act();
    ++m_nAfter;
    LifeLog().push_back(m_name + " click");
  }

  DECLARE_MESSAGE_MAP()

 private:
  std::string m_name;
};

BEGIN_MESSAGE_MAP(LifeWnd, CWnd)
ON_MESSAGE(kLifeAct, OnAct)
ON_MESSAGE(kLifePosted, OnPosted)
END_MESSAGE_MAP()

class DeferredDestroyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(m_top.Create(nullptr, "top", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    MakePane();
  }
  // The pane and the control in it, made (again).
  void MakePane() {
    ASSERT_TRUE(m_pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_top, 1));
    ASSERT_TRUE(m_control.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &m_pane, 2));
    ProcessPendingEvents();
    LifeLog().clear();
  }
  void TearDown() override {
    if (m_top.m_hWnd) m_top.DestroyWindow();
  }
  static long Count(const std::string& entry) {
    return std::count(LifeLog().begin(), LifeLog().end(), entry);
  }

  LifeWnd m_top{"top"};
  LifeWnd m_pane{"pane"};
  LifeWnd m_control{"control"};
};

TEST_F(DeferredDestroyTest, AWindowNothingOfWhichIsBusyGoesAtOnce) {
  m_pane.DestroyWindowLater();
  EXPECT_EQ(m_pane.m_hWnd, nullptr);
  EXPECT_EQ(m_control.m_hWnd, nullptr);
  EXPECT_EQ(Count("pane destroy"), 1);
}

// The pane is destroyed from within a message of its own and of a control
// inside it, and from within a click on the control: it waits for the
// message or the event to return, meanwhile hidden and deaf to commands and
// posted messages, and goes once.
TEST_F(DeferredDestroyTest, AWindowDestroyedFromWithinItsOwnMessageOrEventGoesWhenItReturns) {
  struct Case {
    const char* name;
    LifeWnd* actor;
    bool click;
  };
  for (const Case& c :
       {Case{"its own message", &m_pane, false}, Case{"a message of a control in it", &m_control, false},
        Case{"a click on a control in it", &m_control, true}}) {
    SCOPED_TRACE(c.name);
    if (!m_pane.m_hWnd) MakePane();
    const HWND pane = m_pane.m_hWnd;
    bool pendingInside = false, hiddenInside = false;
    c.actor->act = [&] {
      m_pane.DestroyWindowLater();
      ASSERT_EQ(CWnd::FromHandle(pane), &m_pane) << "still there while the message runs";
      pendingInside = m_pane.IsDestroyPending() && m_control.IsDestroyPending() && !m_top.IsDestroyPending();
      hiddenInside = !m_pane.IsWindowVisible();
      // Meanwhile it takes no command and no posted message.
      m_pane.SendMessage(WM_COMMAND, kLifeCommand, 0);
      m_control.SendMessage(WM_COMMAND, kLifeCommand, 0);
      m_pane.PostMessage(kLifePosted);
      // A second request changes nothing.
      m_pane.DestroyWindowLater();
    };
    if (c.click) {
      SimulateClick(&m_control, CPoint(5, 5));
    } else {
      c.actor->SendMessage(kLifeAct);
    }
    c.actor->act = nullptr;
    EXPECT_TRUE(pendingInside);
    EXPECT_TRUE(hiddenInside);
    EXPECT_EQ(CWnd::FromHandle(pane), nullptr) << "gone once the message returned";
    ProcessPendingEvents();
    const std::vector<std::string> expected = {c.actor == &m_pane ? "pane after"
                                               : c.click          ? "control click"
                                                                  : "control after",
                                               "pane destroy", "control destroy"};
    EXPECT_EQ(LifeLog(), expected) << "no command, no posted message; destroyed once, after the message";
  }
}

// The parent goes first, from within the same message: the waiting window
// goes with it, once, and nothing is left to destroy afterwards.
TEST_F(DeferredDestroyTest, AParentGoingFirstTakesTheWaitingWindowAlong) {
  m_control.act = [&] {
    m_pane.DestroyWindowLater();
    m_top.DestroyWindow();
  };
  const HWND control = m_control.m_hWnd;
  m_control.SendMessage(kLifeAct);
  ProcessPendingEvents();
  EXPECT_EQ(m_top.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandle(control), nullptr);
  EXPECT_EQ(Count("pane destroy"), 1);
  EXPECT_EQ(Count("control destroy"), 1);
  EXPECT_EQ(Count("control after"), 1) << "the control's own code ran on to its end";
}

// A waiting window that its owner destroys at once meanwhile is destroyed
// once.
TEST_F(DeferredDestroyTest, AWaitingWindowMayStillBeDestroyedAtOnce) {
  m_control.act = [&] {
    m_pane.DestroyWindowLater();
    m_pane.DestroyWindow();
    EXPECT_EQ(m_pane.m_hWnd, nullptr);
  };
  m_control.SendMessage(kLifeAct);
  EXPECT_EQ(Count("pane destroy"), 1);
  EXPECT_EQ(Count("control destroy"), 1);
}

}  // namespace
