// Qt input turned into window messages, subclassed widgets that leave
// messages to their own handling, capture, timers, the event pump, the wait
// cursor and the numeric locale.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/EventPump.h"
#include "platform/gui/EventPumpImpl.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Writes down each message it handles as a short string, in the order the handlers run, so that a
// test can compare a whole sequence with one vector. No handler passes its message on to CWnd, so
// the log is the only effect of the input here.
class InputWnd : public CWnd {
 public:
  std::vector<std::string> log;

 protected:
  void OnLButtonDown(UINT f, CPoint p) override { log.push_back("down " + Pt(f, p)); }
  void OnLButtonUp(UINT f, CPoint p) override { log.push_back("up " + Pt(f, p)); }
  void OnLButtonDblClk(UINT f, CPoint p) override { log.push_back("dbl " + Pt(f, p)); }
  void OnMouseMove(UINT f, CPoint p) override { log.push_back("move " + Pt(f, p)); }
  void OnKeyDown(UINT c, UINT, UINT) override { log.push_back("key " + std::to_string(c)); }
  void OnChar(UINT c, UINT, UINT) override { log.push_back("char " + std::to_string(c)); }
  // The number logged is the mouse message the question is asked for, 513 for WM_LBUTTONDOWN and
  // 515 for WM_LBUTTONDBLCLK. TRUE says that the cursor is dealt with.
  BOOL OnSetCursor(CWnd*, UINT, UINT msg) override {
    log.push_back("cursor " + std::to_string(msg));
    return TRUE;
  }
  void OnCaptureChanged(CWnd*) override { log.push_back("capture lost"); }
  void OnTimer(UINT id) override { log.push_back("timer " + std::to_string(id)); }

 private:
  // The key and button flags come first, then the place: a left press at 10,20 with Shift held
  // gives "5 10,20", MK_LBUTTON (1) and MK_SHIFT (4) added.
  static std::string Pt(UINT f, CPoint p) {
    return std::to_string(f) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
  }
};

class InputTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, since Qt must have its application object
  // before any widget is made.
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  // Sends the event straight to the widget and returns when it has been handled, so a test can
  // read the log on the next line. The point is in the widget's own coordinates. As in Qt, button
  // is the one that changed and buttons are those held afterwards, which is why a release passes
  // Qt::NoButton.
  void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
  }
  // Only the press is sent, with no release after it. The key code and the text are given apart,
  // since the tests expect key messages from the one and character messages from the other.
  void Key(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
  }
};

TEST_F(InputTest, MouseEventsBecomeMessagesAndDoubleClicksNeedTheClassStyle) {
  InputWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  QWidget* qw = w.GetWidget();
  Mouse(qw, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  Mouse(qw, QEvent::MouseButtonRelease, {11, 21}, Qt::LeftButton, Qt::NoButton);
  Mouse(qw, QEvent::MouseButtonDblClick, {11, 21}, Qt::LeftButton, Qt::LeftButton);
  // The cursor question comes before the press and before the double click, but the release asks
  // none. The release has flags 0, as no button is held any more.
  std::vector<std::string> expected = {"cursor 513", "down 5 10,20", "up 0 11,21", "cursor 515",
                                       "dbl 1 11,21"};
  EXPECT_EQ(w.log, expected);

  InputWnd plain;
  std::string cls = AfxRegisterWndClass(0);  // no CS_DBLCLKS: a second press instead
  ASSERT_TRUE(plain.Create(cls.c_str(), "p", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  Mouse(plain.GetWidget(), QEvent::MouseButtonDblClick, {3, 4}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(plain.log, std::vector<std::string>({"cursor 513", "down 1 3,4"}));
}

// The toolkit makes two quick clicks at one place a double click whatever
// widget the first went to; a window whose class takes double clicks gets
// one only when the first click went to it too (to any part of it that is
// no window of its own), else the press it is.
TEST_F(InputTest, ADoubleClickIsOneOnlyWhereItsFirstClickWent) {
  enum class First { kSameWindow, kPartOfIt, kChildWindow, kAnotherWindow, kClosedWindow };
  // Each case sends the first click where first says and the second always to w. Only the first
  // two cases expect 515 and "dbl"; the others expect the same event to arrive as a plain press,
  // 513 and "down".
  const struct {
    const char* name;
    First first;
    std::vector<std::string> second;  // what the window is given for the second click
  } cases[] = {
      {"the same window", First::kSameWindow, {"cursor 515", "dbl 1 5,6"}},
      {"a part of it that is no window", First::kPartOfIt, {"cursor 515", "dbl 1 5,6"}},
      {"a child window of it", First::kChildWindow, {"cursor 513", "down 1 5,6"}},
      {"another window", First::kAnotherWindow, {"cursor 513", "down 1 5,6"}},
      {"a window closed since", First::kClosedWindow, {"cursor 513", "down 1 5,6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputWnd w;
    ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    // A bare Qt widget with no CWnd attached, so a click on it counts as a click on w. Its Qt
    // parent owns it.
    auto* part = new QWidget(w.GetWidget());
    part->setGeometry(50, 50, 20, 20);
    InputWnd child;
    ASSERT_TRUE(child.Create(nullptr, "c", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &w, 1));
    // Held by pointer so that the closed-window case can delete the object itself between the two
    // clicks, not just its window.
    auto other = std::make_unique<InputWnd>();
    ASSERT_TRUE(other->Create(nullptr, "o", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    // The last two cases both take the other window; they differ only in whether it still exists
    // at the second click.
    QWidget* first = c.first == First::kSameWindow    ? w.GetWidget()
                     : c.first == First::kPartOfIt    ? part
                     : c.first == First::kChildWindow ? child.GetWidget()
                                                      : other->GetWidget();
    Mouse(first, QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    Mouse(first, QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton);
    if (c.first == First::kClosedWindow) {
      // Window and object are both gone before the second click, so what is remembered of the
      // first click must not lead to a window that no longer exists.
      other->DestroyWindow();
      other.reset();
    }
    // Drops what w logged for the first click, so that the comparison sees the second click alone.
    w.log.clear();
    Mouse(w.GetWidget(), QEvent::MouseButtonDblClick, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w.log, c.second);
    if (other) other->DestroyWindow();
    child.DestroyWindow();
    w.DestroyWindow();
  }
}

TEST_F(InputTest, KeysGiveKeyDownAndCharacters) {
  InputWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  Key(w.GetWidget(), Qt::Key_A, "a");
  // Delete carries a text of its own, 0x7f, yet only its key message is expected: "key 46" with no
  // character after it.
  Key(w.GetWidget(), Qt::Key_Delete, "\x7f");
  Key(w.GetWidget(), Qt::Key_Return, "\r");
  // Two bytes in UTF-8, but expected as the one character 248, its Latin-1 code. No key message is
  // expected for this letter.
  Key(w.GetWidget(), Qt::Key_Ooblique, QString::fromUtf8("ø"));
  // A letter's key message has the code of the capital, 65 for A, while the character keeps the
  // case typed, 97 for a. Return gives 13 as both.
  std::vector<std::string> expected = {"key 65", "char 97", "key 46", "key 13", "char 13", "char 248"};
  EXPECT_EQ(w.log, expected);
}

// A control built by Qt: the handlers see its messages; what they leave to
// Default() the control does itself.
class DigitsOnly : public CWnd {
 public:
  // Counts the characters kept from the control, to show that the handler saw them and that they
  // did not just get lost.
  int refused = 0;

 protected:
  void OnChar(UINT c, UINT, UINT) override {
    if (c >= '0' && c <= '9') {
      // Hands the message being handled on to the control, which then inserts the digit. Without
      // this call the character goes no further, as in the branch below.
      Default();
    } else {
      ++refused;
    }
  }
};

TEST_F(InputTest, SubclassedWidgetLeavesUnhandledInputToTheControl) {
  CWnd form;
  ASSERT_TRUE(form.Create(nullptr, "form", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  // Made by Qt and owned by the form's widget, while the CWnd attached to it below is a local of
  // the test. The two therefore have separate lifetimes.
  auto* edit = new QLineEdit(form.GetWidget());
  DigitsOnly control;
  ASSERT_TRUE(control.SubclassWidget(edit, &form, 1001));
  EXPECT_EQ(form.GetDlgItem(1001), &control);
  EXPECT_EQ(CWnd::FromWidget(edit), &control);
  Key(edit, Qt::Key_1, "1");
  Key(edit, Qt::Key_X, "x");
  Key(edit, Qt::Key_2, "2");
  // Of "1", "x" and "2" the digits reach the edit through Default() and the "x" stops in OnChar,
  // so the text is "12" with one refusal.
  EXPECT_EQ(edit->text(), "12");
  EXPECT_EQ(control.refused, 1);
  control.SetWindowText("345");
  EXPECT_EQ(edit->text(), "345");
  EXPECT_EQ(control.GetWindowText(), "345");
  // Destroying the form takes the edit with it; the control object lives on but must no longer
  // claim to have a window.
  form.DestroyWindow();
  EXPECT_FALSE(control.IsWindow()) << "the control went with its form";
}

class FocusWnd : public CWnd {
 public:
  // Shared by both windows, so that the order of their messages is seen and not only what each one
  // got. It must be set before a window can get the focus, as the handlers use it unchecked.
  std::vector<std::string>* log = nullptr;
  std::string name;

 protected:
  void OnSetFocus(CWnd* old) override { log->push_back(name + " gets focus from " + Name(old)); }
  void OnKillFocus(CWnd* next) override { log->push_back(name + " loses focus to " + Name(next)); }

 private:
  // Tells three cases apart: a FocusWnd gives its name, a window of another class "other", and
  // null "none". The cast of a null pointer is null too, so w is looked at again.
  static std::string Name(CWnd* w) {
    auto* f = dynamic_cast<FocusWnd*>(w);
    return f ? f->name : w ? "other" : "none";
  }
};

TEST_F(InputTest, FocusMessagesNameTheOtherWindow) {
  std::vector<std::string> log;
  CWnd top;
  ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  FocusWnd a, b;
  a.log = b.log = &log;
  a.name = "a";
  b.name = "b";
  ASSERT_TRUE(a.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
  ASSERT_TRUE(b.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(60, 0, 110, 50), &top, 2));
  a.SetFocus();
  // The focus change may need the event loop, so the test waits until a has it before moving it on
  // to b.
  ASSERT_TRUE(ProcessEventsUntil([&] { return CWnd::GetFocus() == &a; }));
  // Removes what a logged when it first got the focus, leaving only the move from a to b.
  log.clear();
  EXPECT_EQ(b.SetFocus(), &a);
  ASSERT_TRUE(ProcessEventsUntil([&] { return log.size() >= 2; }));
  EXPECT_EQ(log, std::vector<std::string>({"a loses focus to b", "b gets focus from a"}));
  EXPECT_EQ(CWnd::GetFocus(), &b);
}

TEST_F(InputTest, CaptureGoesToOneWindowAndTheLoserIsTold) {
  InputWnd a, b;
  ASSERT_TRUE(a.Create(nullptr, "a", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
  ASSERT_TRUE(b.Create(nullptr, "b", WS_OVERLAPPED | WS_VISIBLE, CRect(60, 0, 110, 50), nullptr, 0));
  // The answer is the window that had the capture before, none here and a at the next call.
  EXPECT_EQ(a.SetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetCapture(), &a);
  EXPECT_EQ(b.SetCapture(), &a);
  EXPECT_EQ(a.log, std::vector<std::string>({"capture lost"}));
  // While captured no cursor question is asked.
  Mouse(b.GetWidget(), QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(b.log, std::vector<std::string>({"move 0 5,5"}));
  CWnd::ReleaseCapture();
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // Letting go of the capture tells the window as well, just as losing it to another window does.
  EXPECT_EQ(b.log.back(), "capture lost");
}

TEST_F(InputTest, TimersSendTimerMessagesUntilKilled) {
  InputWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_EQ(w.SetTimer(7, 5), 7u);
  // Waits for two messages, since one alone would not show that the timer repeats.
  ASSERT_TRUE(ProcessEventsUntil([&] { return w.log.size() >= 2; }));
  EXPECT_EQ(w.log[0], "timer 7");
  EXPECT_TRUE(w.KillTimer(7));
  size_t n = w.log.size();
  // The condition is never true, so events are handled until the limit of 30 is reached. A timer
  // still running at an interval of 5 would add to the log in that time.
  ProcessEventsUntil([] { return false; }, 30);
  EXPECT_EQ(w.log.size(), n);
  EXPECT_FALSE(w.KillTimer(7));
}

class PumpWnd : public CWnd {
 public:
  int got = 0;
  LRESULT OnPing(WPARAM, LPARAM) {
    ++got;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PumpWnd, CWnd)
ON_MESSAGE(WM_APP + 1, OnPing)
END_MESSAGE_MAP()

TEST_F(InputTest, EventPumpDeliversPendingMessagesDuringALongCalculation) {
  PumpWnd w;
  ASSERT_TRUE(w.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  CGuiEventPump pump(0);
  // The pump is a local and only its address is handed over, so another pump must be set before
  // this one goes out of scope.
  SetEventPump(&pump);
  w.PostMessage(WM_APP + 1);
  // PostMessage only queues the message; the handler has not run until the pump is called.
  EXPECT_EQ(w.got, 0);
  PumpOnePendingMessage();
  EXPECT_EQ(w.got, 1);
  // With an interval, pumping at every step does not run the loop each time.
  CGuiEventPump slow(60000);
  SetEventPump(&slow);
  // Called once before the message is posted, so that the next call falls within the interval of
  // 60000 and leaves the message waiting.
  PumpOnePendingMessage();
  w.PostMessage(WM_APP + 1);
  PumpOnePendingMessage();
  EXPECT_EQ(w.got, 1);
  CWinApp::InitPlatform(0, nullptr);  // the platform's own pump again
  QCoreApplication::processEvents();
  // The message held back by the slow pump was only delayed: the ordinary event loop delivers it,
  // and the count goes from 1 to 2.
  EXPECT_EQ(w.got, 2);
}

// A window of its own disabled as on Windows (the main window behind a
// calculation's progress window): no click, key or menu key reaches it or
// its controls, while they keep their look, the focus and what they
// painted; enabled again, it takes input at once.
class EnableLogWnd : public InputWnd {
 public:
  // One entry for each WM_ENABLE, so that a message sent twice would show as well as a missing
  // one.
  std::vector<BOOL> enables;

 protected:
  void OnEnable(BOOL bEnable) override { enables.push_back(bEnable); }
};

class PaintCounter : public QObject {
 public:
  int paints = 0;
  // Returns false so that the event goes on to the widget; the filter counts paints without
  // stopping them.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(InputTest, ADisabledWindowHearsNoInputButKeepsItsLookFocusAndPaint) {
  EnableLogWnd top;
  ASSERT_TRUE(
      top.Create(nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0));
  InputWnd control;
  ASSERT_TRUE(control.Create(nullptr, "control", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &top, 1));
  int triggered = 0;
  auto* menuKey = new QAction(top.GetWidget());  // a menu command's key, Ctrl+B
  menuKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  // A shortcut works only for an action that has been added to a widget; being the widget's child
  // is not enough.
  top.GetWidget()->addAction(menuKey);
  QObject::connect(menuKey, &QAction::triggered, [&triggered] { ++triggered; });
  top.SetFocus();
  control.SetFocus();
  PaintCounter counter;
  control.GetWidget()->installEventFilter(&counter);
  ProcessPendingEvents();

  // The log is cleared at each round, but triggered keeps counting: 1 after the first round, still
  // 1 while disabled, 2 after enabling.
  auto giveInput = [&] {
    control.log.clear();
    Mouse(control.GetWidget(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Mouse(control.GetWidget(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    SimulateKey('A');
    SimulateKey('B', kSimControl);
  };
  // A round with the window enabled proves that this input does arrive; without it, the empty log
  // further down would show nothing.
  giveInput();
  ASSERT_EQ(triggered, 1) << "the menu key acts before";
  ASSERT_FALSE(control.log.empty());

  // EnableWindow answers whether the window was disabled before the call, so FALSE means that it
  // was enabled.
  EXPECT_FALSE(top.EnableWindow(FALSE)) << "it was enabled";
  EXPECT_FALSE(top.IsWindowEnabled());
  EXPECT_TRUE(top.GetStyle() & WS_DISABLED);
  EXPECT_EQ(top.enables, std::vector<BOOL>{FALSE});
  EXPECT_TRUE(control.IsWindowEnabled()) << "a control keeps its own state, as on Windows";
  // Disabling a Qt widget would disable its children and paint them grey, so the window must hold
  // back input in some other way.
  EXPECT_TRUE(control.GetWidget()->isEnabled()) << "not greyed";
  EXPECT_EQ(CWnd::GetFocus(), &control) << "the focus stays";
  // Set to zero before the events are handled, so that any paint that disabling asks for is
  // counted.
  counter.paints = 0;
  ProcessPendingEvents();
  EXPECT_EQ(counter.paints, 0) << "disabling paints nothing anew";
  giveInput();
  EXPECT_TRUE(control.log.empty()) << "no click or key reaches a control of the window";
  EXPECT_EQ(triggered, 1) << "nor a menu key";
  EXPECT_TRUE(top.EnableWindow(FALSE)) << "disabled already";
  EXPECT_EQ(top.enables.size(), 1U) << "no second WM_ENABLE";

  EXPECT_TRUE(top.EnableWindow(TRUE)) << "answers that it was disabled";
  EXPECT_TRUE(top.IsWindowEnabled());
  EXPECT_FALSE(top.GetStyle() & WS_DISABLED);
  EXPECT_EQ(top.enables, (std::vector<BOOL>{FALSE, TRUE}));
  ProcessPendingEvents();
  EXPECT_EQ(counter.paints, 0) << "enabling paints nothing anew";
  giveInput();
  EXPECT_FALSE(control.log.empty()) << "input again";
  EXPECT_EQ(triggered, 2);
  control.GetWidget()->removeEventFilter(&counter);
}

// A window made disabled is disabled as one disabled later.
TEST_F(InputTest, AWindowMadeDisabledHearsNoInputUntilEnabled) {
  InputWnd top;
  ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPED | WS_VISIBLE | WS_DISABLED, CRect(0, 0, 100, 100),
                         nullptr, 0));
  EXPECT_FALSE(top.IsWindowEnabled());
  Mouse(top.GetWidget(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(top.log.empty());
  // Here the window is enabled through its style and not through EnableWindow, and input must come
  // back just the same.
  EXPECT_TRUE(top.ModifyStyle(WS_DISABLED, 0));
  EXPECT_TRUE(top.IsWindowEnabled());
  Mouse(top.GetWidget(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(top.log.empty());
}

TEST_F(InputTest, WaitCursorIsCountedAndNumbersUseThePoint) {
  {
    CWaitCursor wait;
    // Qt keeps override cursors in a stack and answers null when it is empty, so this also guards
    // the shape() call below.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    { CWaitCursor inner; }
    ASSERT_NE(QApplication::overrideCursor(), nullptr) << "still waiting for the outer one";
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  char buf[32];
  // The decimal sign comes from LC_NUMERIC. Qt's application object takes the user's locale on
  // Unix, where a Norwegian one would give "1,50".
  std::snprintf(buf, sizeof buf, "%.2f", 1.5);
  EXPECT_STREQ(buf, "1.50");
  // With a null name setlocale changes nothing and only answers the locale in force.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace

// The menu of an edit's right mouse button is in the programs' language,
// for edits of one line and of several.
TEST_F(InputTest, EditMenusOfThePlatformAreNorwegian) {
  // The text after the tab is the shortcut shown at the right of the menu; the empty strings are
  // separators, which have no text.
  const std::vector<std::string> expected = {
      "&Angre\tCtrl+Z",   "&Gjenopprett\tCtrl+Y", "",      "Klipp &ut\tCtrl+X",
      "&Kopier\tCtrl+C",  "&Lim inn\tCtrl+V",     "Slett", "",
      "Merk &alt\tCtrl+A"};
  QLineEdit line;
  QPlainTextEdit text;
  for (QWidget* edit : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&text)}) {
    // Qt makes a new menu at each call and leaves it to the caller to delete, hence the
    // unique_ptr.
    std::unique_ptr<QMenu> menu(edit == &line ? line.createStandardContextMenu()
                                              : text.createStandardContextMenu());
    std::vector<std::string> shown;
    for (QAction* a : menu->actions()) shown.push_back(a->text().toStdString());
    EXPECT_EQ(shown, expected);
  }
}
