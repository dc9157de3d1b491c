// A window destroyed (CWnd::DestroyWindow) from within a message or an
// event of its own, or of a window or widget inside it, is hidden at once,
// takes no command, posted message or input meanwhile, is no longer found by
// its id, and goes once the outermost of those messages or events has
// returned; when nothing of it is busy (code outside any event) it goes at
// once; a parent going first takes it along, and it is destroyed once.
// Freeing the object of a window destroys the window first, while the object
// is whole, so that every class's OnDestroy runs: at once when nothing of it
// is busy, else when the window's wait ends, the platform freeing the object
// then.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/InputSimulation.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

constexpr UINT kLifeAct = WM_APP + 0x40;
constexpr UINT kLifePosted = WM_APP + 0x41;
constexpr UINT kLifeClose = WM_CLOSE;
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
  // Code outside any event (start-up, a test driving the windows): at once,
  // also while another window, outside it, handles a message.
  m_pane.DestroyWindow();
  EXPECT_EQ(m_pane.m_hWnd, nullptr);
  EXPECT_EQ(m_control.m_hWnd, nullptr);
  EXPECT_EQ(Count("pane destroy"), 1);
  MakePane();
  LifeWnd other("other");
  CWindowEnd otherEnd{&other};
  ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 210, 50, 260), &m_top, 3));
  bool goneInside = false;
  other.act = [&] {
    m_pane.DestroyWindow();
    goneInside = m_pane.m_hWnd == nullptr;
  };
  other.SendMessage(kLifeAct);
  EXPECT_TRUE(goneInside) << "a sibling's message keeps nothing of the pane busy";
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
      EXPECT_TRUE(m_pane.DestroyWindow());
      ASSERT_EQ(CWnd::FromHandle(pane), &m_pane) << "still there while the message runs";
      pendingInside = m_pane.IsDestroyPending() && m_control.IsDestroyPending() && !m_top.IsDestroyPending();
      hiddenInside = !m_pane.IsWindowVisible();
      // Meanwhile it takes no command and no posted message.
      m_pane.SendMessage(WM_COMMAND, kLifeCommand, 0);
      m_control.SendMessage(WM_COMMAND, kLifeCommand, 0);
      m_pane.PostMessage(kLifePosted);
      // A second request changes nothing.
      m_pane.DestroyWindow();
      EXPECT_EQ(CWnd::FromHandle(pane), &m_pane);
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
    m_pane.DestroyWindow();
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

// Messages within messages: a window destroyed in the innermost waits for
// the outermost message of any part of it to return, however deep, and is
// destroyed once even when asked again on the way out.
TEST_F(DeferredDestroyTest, AWindowWaitsForTheOutermostOfNestedMessages) {
  const HWND pane = m_pane.m_hWnd;
  bool thereAfterInner = false, thereAfterMiddle = false;
  int depth = 0;
  // The pane's message sends one to its control, which sends one to the
  // pane again, whose action destroys the pane; the outer one asks again.
  m_pane.act = [&] {
    if (++depth > 1) {
      m_pane.DestroyWindow();
      return;
    }
    m_control.SendMessage(kLifeAct);
    thereAfterMiddle = CWnd::FromHandle(pane) == &m_pane;
    m_pane.DestroyWindow();
  };
  m_control.act = [&] {
    m_pane.SendMessage(kLifeAct);
    thereAfterInner = CWnd::FromHandle(pane) == &m_pane;
  };
  m_pane.SendMessage(kLifeAct);
  EXPECT_TRUE(thereAfterInner);
  EXPECT_TRUE(thereAfterMiddle);
  EXPECT_EQ(CWnd::FromHandle(pane), nullptr);
  EXPECT_EQ(Count("pane destroy"), 1);
  EXPECT_EQ(Count("control destroy"), 1);
  EXPECT_EQ(Count("pane after"), 2) << "both of the pane's messages ran to their ends";
}

// A window closed from its own close (WM_CLOSE left to the default
// handling, as a frame's or a dialog's close button does) waits for the
// close to return.
TEST_F(DeferredDestroyTest, AWindowClosedFromItsOwnCloseGoesWhenTheCloseReturns) {
  const HWND pane = m_pane.m_hWnd;
  m_pane.SendMessage(kLifeClose);
  EXPECT_EQ(CWnd::FromHandle(pane), nullptr);
  EXPECT_EQ(Count("pane destroy"), 1);
  MakePane();
  const HWND again = m_pane.m_hWnd;
  bool thereInside = false;
  m_control.act = [&] {
    m_pane.SendMessage(kLifeClose);
    thereInside = CWnd::FromHandle(again) == &m_pane && !m_pane.IsWindowVisible();
  };
  m_control.SendMessage(kLifeAct);
  EXPECT_TRUE(thereInside);
  EXPECT_EQ(CWnd::FromHandle(again), nullptr);
}

// A window destroyed from within its event and made again in the same
// place with the same id: the parent finds the new one by the id while the
// old one waits, and the old one's going leaves the new one.
TEST_F(DeferredDestroyTest, AWindowMadeAgainWithTheSameIdIsTheOneFound) {
  LifeWnd second("second");
  const HWND pane = m_pane.m_hWnd;
  CWnd* foundInside = nullptr;
  CWnd* walkedInside = nullptr;
  bool oldWaitsInside = false;
  m_control.act = [&] {
    m_pane.DestroyWindow();
    oldWaitsInside = CWnd::FromHandle(pane) == &m_pane && m_pane.IsDestroyPending();
    ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_top, 1));
    foundInside = m_top.GetDlgItem(1);
    walkedInside = m_top.GetWindow(GW_CHILD);
  };
  m_control.SendMessage(kLifeAct);
  EXPECT_TRUE(oldWaitsInside);
  EXPECT_EQ(foundInside, &second);
  EXPECT_EQ(walkedInside, &second) << "the waiting window is left out of the walk of the children";
  EXPECT_EQ(CWnd::FromHandle(pane), nullptr);
  EXPECT_EQ(m_top.GetDlgItem(1), &second);
  EXPECT_NE(second.m_hWnd, nullptr);
  EXPECT_EQ(Count("second destroy"), 0);
  second.DestroyWindow();
}

// A window class as most are written: an OnDestroy of its own, which reads
// the class's own members, and no destructor code; it holds a control of its
// own as a member, as a dialog holds its controls.
class OwnedPane : public LifeWnd {
 public:
  OwnedPane() : LifeWnd("pane") {}
  LifeWnd m_control{"control"};

 protected:
  void OnDestroy() override {
    LifeLog().push_back("pane's own destroy, " + m_state);
    LifeWnd::OnDestroy();
  }

 private:
  std::string m_state = "whole";
};

// The owner of a pane, freeing it when it is told to, as a view frees the
// dialog it opened.
struct PaneOwner {
  std::unique_ptr<OwnedPane> pane;
  void Free() { pane.reset(); }
};

// The owner frees the pane while nothing of it is busy, or from within a
// message of the pane, a click on the pane, a message of its control (also
// after destroying it there), or a click on the control. Freed idle, it
// goes at once; freed busy, the pane and its control stay whole, hidden,
// until that returns (the code running in them runs on in them). Either
// way they are destroyed once, while the objects are whole: every class's
// OnDestroy runs, the pane's own first, then its control's.
TEST_F(DeferredDestroyTest, AnOwnerFreeingAWindowDestroysItWholeAtOnceOrWhenItsEventReturns) {
  enum class By {
    kNothing,
    kPaneMessage,
    kPaneClick,
    kControlMessage,
    kControlClick,
    kControlMessageAfterDestroy
  };
  struct Case {
    const char* name;
    By by;
    const char* first;  // what ran in the window before its destruction
  };
  const Case cases[] = {
      {"nothing of it busy", By::kNothing, nullptr},
      {"its own message", By::kPaneMessage, "pane after"},
      {"a click on it", By::kPaneClick, "pane click"},
      {"a message of its control", By::kControlMessage, "control after"},
      {"a click on its control", By::kControlClick, "control click"},
      {"a message of its control, which destroyed it first", By::kControlMessageAfterDestroy,
       "control after"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaneOwner owner;
    owner.pane = std::make_unique<OwnedPane>();
    OwnedPane& pane = *owner.pane;
    ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &m_top, 7));
    ASSERT_TRUE(pane.m_control.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 60, 30), &pane, 8));
    ProcessPendingEvents();
    const HWND paneHandle = pane.m_hWnd, controlHandle = pane.m_control.m_hWnd;
    LifeLog().clear();
    bool wholeInside = false;
    auto act = [&] {
      if (c.by == By::kControlMessageAfterDestroy) owner.pane->DestroyWindow();
      owner.Free();
      wholeInside = CWnd::FromHandle(paneHandle) != nullptr && CWnd::FromHandle(controlHandle) != nullptr &&
                    !CWnd::FromHandle(paneHandle)->IsWindowVisible();
    };
    switch (c.by) {
      case By::kNothing:
        owner.Free();
        break;
      case By::kPaneMessage:
        pane.act = act;
        pane.SendMessage(kLifeAct);
        break;
      case By::kPaneClick:
        pane.act = act;
        SimulateClick(&pane, CPoint(150, 120));
        break;
      case By::kControlMessage:
      case By::kControlMessageAfterDestroy:
        pane.m_control.act = act;
        pane.m_control.SendMessage(kLifeAct);
        break;
      case By::kControlClick:
        pane.m_control.act = act;
        SimulateClick(&pane.m_control, CPoint(5, 5));
        break;
    }
    ProcessPendingEvents();
    EXPECT_EQ(owner.pane, nullptr);
    if (c.by != By::kNothing) {
      EXPECT_TRUE(wholeInside) << "the pane waited, hidden, with its control";
    }
    EXPECT_EQ(CWnd::FromHandle(paneHandle), nullptr);
    EXPECT_EQ(CWnd::FromHandle(controlHandle), nullptr);
    std::vector<std::string> expected = {"pane's own destroy, whole", "pane destroy", "control destroy"};
    if (c.first) expected.insert(expected.begin(), c.first);
    EXPECT_EQ(LifeLog(), expected) << "each destroyed once, whole, with every class's OnDestroy";
    EXPECT_EQ(m_top.GetDlgItem(7), nullptr);
  }
}

}  // namespace
