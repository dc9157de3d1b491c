// Message dispatch, command routing, posted messages and command updates at
// idle time and when a menu opens.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/EventPump.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/EventPumpImpl.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Private message numbers start at WM_APP, so they cannot collide with the system messages that
// the tests send to the same windows.
constexpr UINT kRepaint = WM_APP + 0x14;
constexpr UINT kAskAndPost = WM_APP + 0x2F;
constexpr UINT kPosted = WM_APP + 0x30;

// Writes the handler calls down as text in call order, so a test can compare both the sequence and
// the unpacked arguments. The posted message is the exception: it is tallied in postedSeen and
// leaves no log entry.
class LogWnd : public CWnd {
 public:
  std::vector<std::string> log;
  int postedSeen = 0;
  bool postedBeforeReturn = false;

  // The odd answer 1234 lets a test tell a real call from the 0 that an unhandled message gives.
  LRESULT OnRepaint(WPARAM w, LPARAM l) {
    log.push_back("repaint " + std::to_string(w) + " " + std::to_string(l));
    return 1234;
  }
  // Looks at postedSeen right after posting. If PostMessage called the handler directly, OnPosted
  // would already have added 7 and postedBeforeReturn would turn true.
  LRESULT OnAskAndPost(WPARAM, LPARAM) {
    PostMessage(kPosted, 7, 0);
    postedBeforeReturn = postedSeen > 0;
    return 0;
  }
  // Adds up wParam instead of counting calls, so one number shows arrival and payload together: a
  // single delivery of 7 gives 7, a double one 14.
  LRESULT OnPosted(WPARAM w, LPARAM) {
    postedSeen += static_cast<int>(w);
    return 0;
  }

 protected:
  // Logs before handing on to the base, so "create" stands ahead of anything the base call might
  // cause. The base's result is returned because it decides whether creation goes on.
  int OnCreate(CREATESTRUCT* cs) override {
    log.push_back("create " + cs->lpszName);
    return CWnd::OnCreate(cs);
  }
  void OnDestroy() override { log.push_back("destroy"); }
  void OnSize(UINT, int cx, int cy) override {
    log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  void OnLButtonDown(UINT flags, CPoint p) override {
    log.push_back("ldown " + std::to_string(flags) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  void OnLButtonDblClk(UINT, CPoint) override { log.push_back("ldbl"); }
  void OnMouseMove(UINT, CPoint p) override {
    log.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  void OnKeyDown(UINT ch, UINT, UINT) override { log.push_back("keydown " + std::to_string(ch)); }
  void OnChar(UINT ch, UINT, UINT) override { log.push_back("char " + std::to_string(ch)); }
  void OnContextMenu(CWnd*, CPoint p) override {
    log.push_back("context " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  BOOL OnSetCursor(CWnd*, UINT hit, UINT msg) override {
    log.push_back("setcursor " + std::to_string(hit) + " " + std::to_string(msg));
    return TRUE;
  }
  void OnCaptureChanged(CWnd*) override { log.push_back("capturechanged"); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LogWnd, CWnd)
ON_MESSAGE(kRepaint, OnRepaint)
ON_MESSAGE(kAskAndPost, OnAskAndPost)
ON_MESSAGE(kPosted, OnPosted)
END_MESSAGE_MAP()

class MessageTest : public ::testing::Test {
 protected:
  // gtest runs this once per suite. RoutingTest inherits it, so EnsureGuiPlatform is called again
  // for that suite and has to tolerate repeated calls.
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
};

// Creation has to log "create" first and "size" second; at() throws if an entry is missing instead
// of reading past the end. The handle is copied before DestroyWindow so that the lookup afterwards
// can show it no longer leads to the object.
TEST_F(MessageTest, CreateSendsCreateAndSizeAndDestroyReachesHandlers) {
  LogWnd w;
  ASSERT_TRUE(w.Create(nullptr, "eins", WS_OVERLAPPED, CRect(0, 0, 120, 80), nullptr, 0));
  EXPECT_EQ(w.log.at(0), "create eins");
  EXPECT_EQ(w.log.at(1), "size 120x80");
  HWND h = w.m_hWnd;
  EXPECT_EQ(CWnd::FromHandle(h), &w);
  w.DestroyWindow();
  EXPECT_EQ(w.log.back(), "destroy");
  EXPECT_EQ(CWnd::FromHandle(h), nullptr);
  // The handler would answer 1234, so 0 proves that the message did not get to it.
  EXPECT_EQ(w.SendMessage(kRepaint), 0) << "a destroyed window answers nothing";
}

TEST_F(MessageTest, StandardMessagesReachTheirHandlersWithUnpackedArguments) {
  LogWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
  w.log.clear();
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* expected;
  };
  // The expected numbers follow from the packing. MK_LBUTTON (1) with MK_SHIFT (4) gives flags 5.
  // MAKELPARAM(12, -3) stores -3 as the high word 0xFFFD, so the dispatcher must sign-extend it or
  // y would read 65533. VK_DELETE is 0x2E, or 46; 0xE6 is 230; WM_SETCURSOR carries HTCLIENT (1)
  // in the low word and WM_MOUSEMOVE (0x200, or 512) in the high one.
  const Case cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(12, -3), "ldown 5 12,-3"},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 1), "ldbl"},
      {WM_MOUSEMOVE, 0, MAKELPARAM(40, 50), "move 40,50"},
      {WM_KEYDOWN, VK_DELETE, 1, "keydown 46"},
      {WM_CHAR, 0xE6, 1, "char 230"},
      {WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), "context -1,-1"},
      {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "setcursor 1 512"},
      {WM_CAPTURECHANGED, 0, 0, "capturechanged"},
  };
  for (const Case& c : cases) {
    w.log.clear();
    w.SendMessage(c.message, c.wParam, c.lParam);
    // Exactly one entry rules out both a lost message and a double dispatch, and it guards the
    // index on the next line.
    ASSERT_EQ(w.log.size(), 1u) << c.expected;
    EXPECT_EQ(w.log[0], c.expected);
  }
}

TEST_F(MessageTest, SendMessageReturnsTheHandlersAnswerAndUnknownMessagesAnswerZero) {
  LogWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_EQ(w.SendMessage(kRepaint, 3, 4), 1234);
  EXPECT_EQ(w.log.back(), "repaint 3 4");
  // This number has no entry in LogWnd's message map, so the call falls through to the default
  // answer.
  EXPECT_EQ(w.SendMessage(WM_APP + 0x33, 1, 2), 0);
}

TEST_F(MessageTest, PostedMessageArrivesAfterTheHandlerReturned) {
  LogWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  w.SendMessage(kAskAndPost);
  EXPECT_FALSE(w.postedBeforeReturn);
  EXPECT_EQ(w.postedSeen, 0) << "not delivered inside the sending handler";
  // Runs the event loop until the sum is exactly 7, which also checks that wParam survived the
  // queue.
  ASSERT_TRUE(ProcessEventsUntil([&] { return w.postedSeen == 7; }));
}

TEST_F(MessageTest, MessagePostedToAWindowDestroyedBeforeDeliveryIsDropped) {
  auto w = std::make_unique<LogWnd>();
  ASSERT_TRUE(w->Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_TRUE(w->PostMessage(kPosted, 1, 0));
  // Deletes the object while its message is still queued. After this there is no window left to
  // ask, so the test can show only that delivery does not touch freed memory.
  w.reset();
  QCoreApplication::processEvents();  // must not reach the deleted window (ASan would say)
  SUCCEED();
}

// Builds top with children a and b, and grand below a, to tell direct lookup from deep lookup. b
// is created without WS_VISIBLE, so finding it also shows that lookup does not depend on
// visibility.
TEST_F(MessageTest, ChildLookupByIdAndIsChild) {
  CWnd top, a, b, grand;
  ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
  ASSERT_TRUE(a.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 101));
  ASSERT_TRUE(b.Create(nullptr, nullptr, WS_CHILD, CRect(60, 0, 110, 50), &top, 102));
  ASSERT_TRUE(grand.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &a, 201));
  EXPECT_EQ(top.GetDlgItem(102), &b);
  EXPECT_EQ(top.GetDlgItem(201), nullptr) << "only direct children";
  EXPECT_EQ(top.GetDescendantWindow(201), &grand);
  EXPECT_TRUE(top.IsChild(&grand));
  EXPECT_FALSE(a.IsChild(&b));
  EXPECT_EQ(grand.GetParent(), &a);
  EXPECT_EQ(grand.GetTopLevelParent(), &top);
  EXPECT_EQ(a.GetDlgCtrlID(), 101);
  top.DestroyWindow();
  EXPECT_FALSE(grand.IsWindow()) << "children go with their parent";
}

TEST_F(MessageTest, TextShowAndEnable) {
  CWnd w;
  ASSERT_TRUE(w.Create(nullptr, "Første", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
  EXPECT_EQ(w.GetWindowText(), "Første");
  w.SetWindowText("Annen æøå");
  EXPECT_EQ(w.GetWindowText(), "Annen æøå");
  // The length counts characters, not bytes: "Annen æøå" has 9 characters but takes 12 bytes in
  // UTF-8.
  EXPECT_EQ(w.GetWindowTextLength(), 9);
  // ShowWindow answers the earlier visibility, not success. The window was created without
  // WS_VISIBLE, so the first call gives FALSE although it does show the window.
  EXPECT_FALSE(w.ShowWindow(SW_SHOW));
  EXPECT_TRUE(w.IsWindowVisible());
  EXPECT_TRUE(w.GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(w.EnableWindow(FALSE));
  EXPECT_FALSE(w.IsWindowEnabled());
  EXPECT_TRUE(w.EnableWindow(TRUE)) << "answers that it was disabled";
}

// Command routing: the "frame" asks its view first, then itself, then the
// document and the application, as the framework's frames will.
constexpr UINT kCmdOnlyDoc = 30001;
// Has a handler in both the view and the frame, so the result shows which of them is asked first.
constexpr UINT kCmdViewAndFrame = 30002;
// The view's handler for this one returns FALSE, which must let the command travel on to the
// document.
constexpr UINT kCmdViewPasses = 30003;
constexpr UINT kCmdAppOnly = 30004;
constexpr UINT kCmdNobody = 30005;
// First of five consecutive ids, 30010 to 30014, that share one handler in the view.
constexpr UINT kCmdRangeFirst = 30010;

// One list for all the targets, so entries from different objects keep their true order. It
// outlives the single test and must be cleared before each use.
std::vector<std::string> g_route;

// Has no window of its own, so commands sent to the frame get here only because
// RouteFrame::OnCmdMsg passes them on.
class RouteDoc : public CCmdTarget {
  void OnOnlyDoc() { g_route.push_back("doc"); }
  void OnViewPasses() { g_route.push_back("doc passes-on"); }
  // Disables the item even though OnOnlyDoc could handle the command, which shows that an update
  // handler outranks the mere existence of a command handler.
  void OnUpdateOnlyDoc(CCmdUI* ui) { ui->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteDoc, CCmdTarget)
ON_COMMAND(kCmdOnlyDoc, OnOnlyDoc)
ON_COMMAND(kCmdViewPasses, OnViewPasses)
ON_UPDATE_COMMAND_UI(kCmdOnlyDoc, OnUpdateOnlyDoc)
END_MESSAGE_MAP()

class RouteApp : public CCmdTarget {
  void OnAppOnly() { g_route.push_back("app"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteApp, CCmdTarget)
ON_COMMAND(kCmdAppOnly, OnAppOnly)
END_MESSAGE_MAP()

class RouteView : public CWnd {
 public:
  void OnViewAndFrame() { g_route.push_back("view"); }
  // An ON_COMMAND_EX handler decides through its result whether the command is used up. FALSE
  // keeps the routing going, so kCmdViewPasses logs "view declines" and then "doc passes-on".
  BOOL OnViewPassesEx(UINT) {
    g_route.push_back("view declines");
    return FALSE;
  }
  // Logs the offset within the range, so that 30013 becomes "view range 3" and shows that the
  // handler received the actual id.
  void OnRange(UINT id) { g_route.push_back("view range " + std::to_string(id - kCmdRangeFirst)); }
  void OnUpdateViewAndFrame(CCmdUI* ui) { ui->SetCheck(1); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteView, CWnd)
ON_COMMAND(kCmdViewAndFrame, OnViewAndFrame)
ON_COMMAND_EX(kCmdViewPasses, OnViewPassesEx)
ON_COMMAND_RANGE(kCmdRangeFirst, kCmdRangeFirst + 4, OnRange)
ON_UPDATE_COMMAND_UI(kCmdViewAndFrame, OnUpdateViewAndFrame)
END_MESSAGE_MAP()

class RouteFrame : public CWnd {
 public:
  RouteView* view = nullptr;
  RouteDoc* doc = nullptr;
  RouteApp* app = nullptr;
  void OnViewAndFrame() { g_route.push_back("frame"); }
  // Asks the targets in a fixed order and stops at the first TRUE. Commands and update requests
  // both take this path, so changing the order changes which object's state a menu item shows.
  // Targets left null are skipped, which lets a test connect only some of them. The call to the
  // base must stay qualified, or the function would call itself without end.
  BOOL OnCmdMsg(UINT id, int code, void* extra, CCmdHandlerInfo* info) override {
    if (view && view->OnCmdMsg(id, code, extra, info)) return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
    if (doc && doc->OnCmdMsg(id, code, extra, info)) return TRUE;
    return app && app->OnCmdMsg(id, code, extra, info);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteFrame, CWnd)
ON_COMMAND(kCmdViewAndFrame, OnViewAndFrame)
END_MESSAGE_MAP()

class RoutingTest : public MessageTest {
 protected:
  // The frame is created first because the view needs it as parent. The frame gets plain pointers
  // to its sibling members and does not own them.
  void SetUp() override {
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &frame, 1));
    frame.view = &view;
    frame.doc = &doc;
    frame.app = &app;
    g_route.clear();
  }
  RouteFrame frame;
  RouteView view;
  RouteDoc doc;
  RouteApp app;
};

TEST_F(RoutingTest, CommandsGoToTheFirstTargetInRouteOrderThatHandlesThem) {
  struct Case {
    UINT id;
    bool handled;
    std::vector<std::string> route;
  };
  const Case cases[] = {
      {kCmdViewAndFrame, true, {"view"}},
      {kCmdOnlyDoc, true, {"doc"}},
      {kCmdViewPasses, true, {"view declines", "doc passes-on"}},
      {kCmdAppOnly, true, {"app"}},
      {kCmdRangeFirst + 3, true, {"view range 3"}},
      {kCmdNobody, false, {}},
  };
  for (const Case& c : cases) {
    g_route.clear();
    // The low word carries the command id and the high word the notification code, 0 as for a menu
    // choice. A nonzero answer means some target on the route handled the command.
    LRESULT r = frame.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
    EXPECT_EQ(r != 0, c.handled) << c.id;
    EXPECT_EQ(g_route, c.route) << c.id;
  }
}

// Keeps what an update handler asked for. The start value -1 means the setter was not called,
// which differs from an explicit 0 for disabled or unchecked.
class RecordingCmdUI : public CCmdUI {
 public:
  int enabled = -1;
  int checked = -1;
  std::string text;
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    enabled = on;
  }
  void SetCheck(int c) override { checked = c; }
  void SetText(const std::string& t) override { text = t; }
};

TEST_F(RoutingTest, UpdateHandlersSetItemStatesAndItemsWithoutHandlersAreDisabled) {
  struct Case {
    UINT id;
    int enabled;
    int checked;
  };
  const Case cases[] = {
      {kCmdViewAndFrame, 1, 1},  // checked by the view; enabled: a command handler exists
      {kCmdOnlyDoc, 0, -1},      // the document's update handler disables it
      {kCmdAppOnly, 1, -1},      // no update handler but a command handler
      {kCmdNobody, 0, -1},       // nobody handles it
  };
  for (const Case& c : cases) {
    RecordingCmdUI ui;
    ui.m_nID = c.id;
    // TRUE asks for items without any command handler to be disabled. For kCmdViewAndFrame the
    // view's update handler only sets the check mark, so the enabled value of 1 comes from
    // DoUpdate finding a command handler.
    ui.DoUpdate(&frame, TRUE);
    EXPECT_EQ(ui.enabled, c.enabled) << c.id;
    EXPECT_EQ(ui.checked, c.checked) << c.id;
  }
  EXPECT_TRUE(g_route.empty()) << "asking for handlers calls none";
}

TEST_F(RoutingTest, MenuItemsTakeTheirStateWhenTheMenuOpens) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, kCmdViewAndFrame, "&Vis");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kCmdOnlyDoc, "&Dokument");
  menu.AppendMenu(MF_STRING, kCmdNobody, "&Ingen");
  // Opening the menu sends WM_INITMENUPOPUP to its owner, which updates the items.
  menu.SetOwner(&frame);
  // Emits Qt's signal by hand, so the update runs as on opening without a popup appearing or the
  // test waiting for input.
  emit menu.GetQMenu()->aboutToShow();
  // Equality with MF_CHECKED alone also shows that the item is not grayed, since that would add
  // another bit.
  EXPECT_EQ(menu.GetMenuState(kCmdViewAndFrame, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(menu.GetMenuState(kCmdOnlyDoc, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(menu.GetMenuState(kCmdNobody, MF_BYCOMMAND), MF_GRAYED);
  // Position 1 is the separator, which has no command and answers id 0.
  EXPECT_EQ(menu.GetMenuItemID(1), 0u);
  EXPECT_EQ(menu.GetMenuString(kCmdOnlyDoc, MF_BYCOMMAND), "&Dokument");
}

// Idle processing: OnIdle runs once the queue is empty, with rising counts
// while it asks for more, and the command states of the main window's bars
// are brought up to date at count 0.
class IdleApp : public CWinApp {
 public:
  std::vector<std::string> log;
  int stopAt = 2;
  // Asks for more rounds until stopAt, then posts the quit with code 5. With stopAt at 2, counts 0
  // and 1 return TRUE and count 2 ends it. The base is called first in every round because its
  // round 0 does the command updates that the test checks.
  BOOL OnIdle(long count) override {
    log.push_back("idle " + std::to_string(count));
    BOOL more = CWinApp::OnIdle(count);
    if (count >= stopAt) {
      PostQuitMessage(5);
      return FALSE;
    }
    return more || count < stopAt;
  }
  int ExitInstance() override {
    log.push_back("exit");
    return CWinApp::ExitInstance();
  }
};

// Stands in for a toolbar. Its item is updated through the parent frame, so the request follows
// RouteFrame's route to the document, and updates counts how often idle time asked for it.
class BarWnd : public CWnd {
 public:
  RecordingCmdUI item;
  int updates = 0;
  LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM) override {
    ++updates;
    item.m_nID = kCmdOnlyDoc;
    item.DoUpdate(GetParent(), TRUE);
    return 0;
  }
};

class PostingWnd : public CWnd {
 public:
  // Owned by the test. It must be set before kPosted arrives, since OnPing uses it without a
  // check.
  std::vector<std::string>* log = nullptr;
  LRESULT OnPing(WPARAM, LPARAM) {
    log->push_back("message");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PostingWnd, CWnd)
ON_MESSAGE(kPosted, OnPing)
END_MESSAGE_MAP()

TEST_F(MessageTest, IdleRunsAfterTheQueueEmptiesAndUpdatesCommandStates) {
  IdleApp app;
  RouteFrame frame;
  RouteDoc doc;
  // view and app stay null, so the route here is only the frame itself and then the document.
  frame.doc = &doc;
  ASSERT_TRUE(frame.Create(nullptr, "main", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
  BarWnd bar;
  ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 100, 20), &frame, 59392));
  PostingWnd poster;
  poster.log = &app.log;
  ASSERT_TRUE(poster.Create(nullptr, "p", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  app.m_pMainWnd = &frame;
  // Posted before Run, so the message is already waiting when the loop starts and has to be logged
  // ahead of "idle 0".
  poster.PostMessage(kPosted);
  EXPECT_EQ(app.Run(), 5);
  std::vector<std::string> expected = {"message", "idle 0", "idle 1", "idle 2", "exit"};
  EXPECT_EQ(app.log, expected);
  // Three idle rounds but one update: only count 0 refreshes the bars.
  EXPECT_EQ(bar.updates, 1);
  EXPECT_EQ(bar.item.enabled, 0) << "the document's update handler disabled the item";
  // The frame is declared after app and so is destroyed before it. Clearing the pointer first
  // keeps that destruction from counting as the main window closing, which would post another
  // quit.
  app.m_pMainWnd = nullptr;
}

TEST_F(MessageTest, IdleStartsAgainFromZeroAfterTheNextMessage) {
  class BaseIdle : public CWinApp {
   public:
    std::vector<long> counts;
    CWnd* poster = nullptr;
    BOOL OnIdle(long count) override {
      // The size of counts tells the two passes apart. The first pass records 0 and 1 and posts a
      // message at size 2; the second records 0 and 1 again and quits at size 4. Had the count not
      // started over, the third entry would be 2.
      counts.push_back(count);
      // The first rounds done, a message comes; after the next rounds, stop.
      if (count == 1 && counts.size() == 2) poster->PostMessage(kPosted);
      if (count == 1 && counts.size() == 4) PostQuitMessage(0);
      return CWinApp::OnIdle(count);
    }
  };
  BaseIdle app;
  std::vector<std::string> log;
  PostingWnd poster;
  poster.log = &log;
  app.poster = &poster;
  ASSERT_TRUE(poster.Create(nullptr, "p", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  app.Run();
  // The base asks for one more round (count 1) and then rests until the message.
  std::vector<long> expected = {0, 1, 0, 1};
  EXPECT_EQ(app.counts, expected);
  EXPECT_EQ(log.size(), 1u);
}

// Pumps messages from inside its own handler, so OnPing runs nested within OnCalculate. The flag
// inCalculation marks that stretch, and WatchingApp reads it to notice idle work starting too
// early.
class CalculatingWnd : public CWnd {
 public:
  bool inCalculation = false;
  int pings = 0;
  LRESULT OnCalculate(WPARAM, LPARAM) {
    inCalculation = true;
    PostMessage(kPosted);
    // A long calculation keeps the windows alive through the event pump.
    for (int i = 0; i < 5; ++i) PumpOnePendingMessage();
    inCalculation = false;
    return 0;
  }
  LRESULT OnPing(WPARAM, LPARAM) {
    ++pings;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CalculatingWnd, CWnd)
ON_MESSAGE(kAskAndPost, OnCalculate)
ON_MESSAGE(kPosted, OnPing)
END_MESSAGE_MAP()

TEST_F(MessageTest, IdleWorkWaitsWhileACalculationPumpsMessages) {
  class WatchingApp : public CWinApp {
   public:
    CalculatingWnd* wnd = nullptr;
    int idleDuringCalculation = 0;
    int idle = 0;
    BOOL OnIdle(long count) override {
      ++idle;
      if (wnd->inCalculation) ++idleDuringCalculation;
      // Quits only at the start of an idle pass and only once the ping has come, so the loop
      // cannot end before the calculation has been handled.
      if (count == 0 && wnd->pings == 1) PostQuitMessage(0);
      return CWinApp::OnIdle(count);
    }
  };
  WatchingApp app;
  CalculatingWnd wnd;
  app.wnd = &wnd;
  ASSERT_TRUE(wnd.Create(nullptr, "calc", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  CGuiEventPump pump(0);
  // The pump is handed over by address and must stay alive while it is installed. It has to be in
  // place before Run delivers kAskAndPost, whose handler pumps.
  SetEventPump(&pump);
  wnd.PostMessage(kAskAndPost);
  app.Run();
  EXPECT_EQ(wnd.pings, 1) << "the pump delivered the message during the calculation";
  EXPECT_EQ(app.idleDuringCalculation, 0);
  // Shows that idle processing did run, so the zero above means that it waited and not that it was
  // absent.
  EXPECT_GT(app.idle, 0);
  CWinApp::InitPlatform(0, nullptr);
}

}  // namespace

// A program driven step by step (its run loop not running) whose main window
// closes: the quit that the close posts ends no event loop started later (a
// dialog's), also when the program has gone before the quit comes, and a
// quit while the run loop runs still ends it.
TEST_F(MessageTest, AQuitOutsideTheRunLoopEndsNoLaterLoop) {
  struct Case {
    const char* name;
    bool programGoneFirst;
  };
  for (const Case& c : {Case{"the program still there", false}, Case{"the program gone first", true}}) {
    SCOPED_TRACE(c.name);
    auto app = std::make_unique<CWinApp>();
    CWnd main;
    ASSERT_TRUE(main.Create(nullptr, "hoved", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    // Makes this the program's main window, so that destroying it posts the quit the test is
    // about.
    app->m_pMainWnd = &main;
    main.DestroyWindow();
    if (c.programGoneFirst) app.reset();
    // Lets the posted quit arrive now, while no run loop is active and, in the second case, with
    // the application object already deleted.
    ProcessPendingEvents();
    if (app) {
      EXPECT_FALSE(app->IsRunning());
    }
    QEventLoop later;
    bool endedByItsOwner = false;
    // The timer is the only intended end of the loop. If an earlier quit were still in effect,
    // exec would return before the 30 ms had passed and endedByItsOwner would stay false.
    QTimer::singleShot(30, &later, [&] {
      endedByItsOwner = true;
      later.exit(0);
    });
    later.exec();
    EXPECT_TRUE(endedByItsOwner) << "the later loop ran until it was ended";
  }
  CWinApp app;
  // Posted before Run but handled inside it: the loop must end with code 3, so ignoring quits
  // outside the run loop must not swallow this one.
  PostQuitMessage(3);
  app.Run();
  EXPECT_EQ(app.m_nExitCode, 3);
}
