#include "platform/gui/WinApp.h"

#include <QApplication>
#include <QBasicTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimerEvent>
#include <QWidget>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/EventPump.h"
#include "platform/base/LockCleanup.h"
#include "platform/base/MessageSink.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/EventPumpImpl.h"
#include "platform/gui/GdiObject.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/MessageBoxSink.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/RequestHold.h"
#include "platform/gui/SplashWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/CaretRest.h"
#include "platform/gui/impl/DialogHelp.h"
#include "platform/gui/impl/LockKeys.h"
#include "platform/gui/impl/QtTexts.h"
#include "platform/gui/impl/ScreenCheck.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

CWinApp* g_app = nullptr;
int g_waitCount = 0;

// F1 asks for help wherever the focus is (as the programs' accelerator for
// the help command did): the key goes to the application, not to the
// focused window.
class HelpKeyFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    CWinApp* app = AfxGetApp();
    if (!app) return false;
    if (key->modifiers() & Qt::ShiftModifier) {
      // Shift+F1: the context help of the main window's tool-bar button.
      CWnd* main = app->GetMainWnd();
      if (!main) return false;
      main->SendMessage(WM_COMMAND, ID_CONTEXT_HELP, 0);
      return true;
    }
    app->OnHelp();
    return true;
  }
};

// String ids of the command line's texts (shared.shell.txt).
constexpr UINT kIdsUsage = 27107;          // "Bruk: %1 [dokumentfil]"
constexpr UINT kIdsUnknownOption = 27108;  // "%1: ukjent valg «%2»."
constexpr UINT kIdsOnePath = 27112;        // "%1: bare én dokumentfil kan oppgis (%2 er gitt)."
constexpr UINT kIdsStartFailed = 27111;    // "%1: oppstarten mislyktes (...)."

// An event's type changed for its delivery and put back afterwards: the
// toolkit's code that sent it may look at it once it returns.
class EventTypeScope {
 public:
  EventTypeScope(QEvent& event, QEvent::Type type) : m_event(event), m_type(event.type()) { Set(type); }
  ~EventTypeScope() { Set(m_type); }
  EventTypeScope(const EventTypeScope&) = delete;
  EventTypeScope& operator=(const EventTypeScope&) = delete;

 private:
  // The type is a protected member of every event.
  struct Access : QEvent {
    static quint16 QEvent::*TypeMember() { return &Access::t; }
  };
  void Set(QEvent::Type type) { m_event.*Access::TypeMember() = static_cast<quint16>(type); }
  QEvent& m_event;
  QEvent::Type m_type;
};

// The program's application: every toolkit event a widget gets is handled
// inside a handling scope, so that a window destroyed meanwhile
// (CWnd::DestroyWindow) waits for the events of its parts to return.
//
// A second click is a double click only where the first one went. The
// toolkit makes two quick clicks at one place a double click also when the
// first went to another window (one that closed meanwhile, a dialog's
// button over the place), and the widget under the second click then gets
// the double click alone, no press before it: a grid took it for a double
// click on a cell that was never clicked, so the cell clicked did not
// become the current one and the user's typing went into the cell that
// was. Such a click goes to its widget as the press it is, as the desktop
// these programs were made for gives it.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    // A key for a window whose requests are held (a calculation runs) waits
    // for the hold's end, before any handler or filter sees it.
    if (CRequestHold::KeepInput(receiver, event)) return true;
    qv::HandlingScope busy(receiver);
    if (receiver && receiver->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(receiver);
      if (event->type() == QEvent::MouseButtonPress) {
        NotePress(widget);
      } else if (event->type() == QEvent::MouseButtonDblClick && !FirstClickWentTo(widget)) {
        NotePress(widget);
        EventTypeScope press(*event, QEvent::MouseButtonPress);
        return QApplication::notify(receiver, event);
      }
    }
    return QApplication::notify(receiver, event);
  }

 private:
  // The window a widget is part of; none for a widget of no window.
  static HWND WindowOf(QWidget* widget) {
    CWnd* wnd = CWnd::FromWidget(widget);
    return wnd ? wnd->m_hWnd : nullptr;
  }
  void NotePress(QWidget* widget) {
    m_pressed = widget;
    m_pressedWindow = WindowOf(widget);
  }
  // Whether the last press went to the widget's window (a window's handle
  // is never given again), or for a widget of no window, to the widget.
  bool FirstClickWentTo(QWidget* widget) const {
    if (const HWND window = WindowOf(widget)) return window == m_pressedWindow;
    return !m_pressedWindow && m_pressed == widget;
  }

  QPointer<QWidget> m_pressed;
  HWND m_pressedWindow = nullptr;
};

struct PlatformState {
  int argc = 0;
  std::vector<std::string> args;
  std::vector<char*> argv;
  QApplication* app = nullptr;
  CMessageBoxSink sink;
  CGuiEventPump pump;
  HelpKeyFilter helpKey;
};

PlatformState& Platform() {
  static auto* state = new PlatformState;
  return *state;
}

}  // namespace

namespace qv {

// Drives OnIdle. Idle work is a low-priority event that the loop delivers
// after the messages waiting before it: OnIdle runs with rising counts while
// it asks for more, and from 0 again after the next message or user input.
// It runs only in the loop of Run, never inside a modal loop or the event pump.
class AppImpl : public QObject {
 public:
  explicit AppImpl(CWinApp* app) : m_app(app) {}

  static constexpr QEvent::Type kIdleProbe = static_cast<QEvent::Type>(QEvent::User + 0x53);

  CWinApp* m_app;
  bool m_running = false;
  int m_runLevel = 0;
  bool m_active = true;
  bool m_inIdle = false;
  bool m_probePending = false;
  long m_count = 0;
  long m_inputs = 0;
  QBasicTimer m_retry;

  void NoteActivity() {
    m_active = true;
    m_count = 0;
    Schedule();
  }

  void Schedule() {
    if (!m_running || m_probePending || !m_active) return;
    m_probePending = true;
    QCoreApplication::postEvent(this, new QEvent(kIdleProbe), Qt::LowEventPriority - 1);
  }

  bool event(QEvent* e) override {
    if (e->type() == kIdleProbe) {
      m_probePending = false;
      RunIdle();
      return true;
    }
    return QObject::event(e);
  }

  void RunIdle() {
    if (!m_running || m_inIdle || !m_active) return;
    if (QThread::currentThread()->loopLevel() != m_runLevel || CurrentMessage() || PumpDepth() > 0) {
      // A modal loop, a message handler or a calculation's pump runs: idle
      // work (which may delete objects) waits until it is over.
      m_retry.start(50, this);
      return;
    }
    m_inIdle = true;
    BOOL more = m_app->OnIdle(m_count++);
    m_inIdle = false;
    if (more) {
      Schedule();
    } else {
      m_active = false;
    }
  }

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (receiver == this) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Close:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
        ++m_inputs;
        NoteActivity();
        break;
      default:
        break;
    }
    return false;
  }

  void timerEvent(QTimerEvent* e) override {
    if (e->timerId() == m_retry.timerId()) {
      m_retry.stop();
      Schedule();
    }
  }
};

}  // namespace qv

int& qv::PumpDepth() {
  static int depth = 0;
  return depth;
}

void qv::PrepareModalLoop() {
  CSplashWnd::CloseAll();
  CWinApp* app = AfxGetApp();
  CWnd* main = app ? app->GetMainWnd() : nullptr;
  if (!main || !main->m_hWnd) return;
  HWND h = main->m_hWnd;
  main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  if (CWnd* still = CWnd::FromHandle(h)) still->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

void qv::NoteMessageActivity() {
  if (CWinApp* app = AfxGetApp()) app->NoteActivityForIdle();
}

CWinApp::CWinApp(const char* lpszAppName) : m_pImpl(std::make_unique<qv::AppImpl>(this)) {
  if (lpszAppName) m_pszAppName = lpszAppName;
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

void CWinApp::NoteActivityForIdle() { m_pImpl->NoteActivity(); }

long CWinApp::GetInputCount() const { return m_pImpl->m_inputs; }

BOOL CWinApp::InitPlatform(int argc, char** argv) {
  PlatformState& p = Platform();
  if (!QApplication::instance()) {
    p.args.clear();
    for (int i = 0; i < argc; ++i) p.args.emplace_back(argv[i]);
    if (p.args.empty()) p.args.emplace_back("qvint");
    p.argv.clear();
    for (auto& a : p.args) p.argv.push_back(a.data());
    p.argv.push_back(nullptr);
    p.argc = static_cast<int>(p.args.size());
    p.app = new Application(p.argc, p.argv.data());
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return FALSE;
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt sets the locale from the environment; numbers stay in the C form.
  std::setlocale(LC_NUMERIC, "C");
  SetMessageSink(&p.sink);
  SetEventPump(&p.pump);
  static bool filtering = false;
  if (!filtering) {
    QCoreApplication::instance()->installEventFilter(&p.helpKey);
    filtering = true;
  }
  qv::WatchLockKeys();
  qv::WatchCaret();
  qv::InstallQtTexts();
  RegisterSpreadSheetControl();
  RegisterTreeControl();
  return TRUE;
}

void CWinApp::SetCaretBlinkTime(int ms) { qv::SetCaretRestTime(ms); }

int CWinApp::Main(int argc, char** argv) {
  if (argc > 0 && argv[0]) {
    std::string exe = argv[0];
    size_t slash = exe.find_last_of('/');
    m_pszExeName = slash == std::string::npos ? exe : exe.substr(slash + 1);
  }
  // The command line is one document path: one word, which may hold blanks
  // (the shell quotes it). "--help" shows the usage line; any other word
  // that begins with "-", and a second path, are refused with it before any
  // window is made; after "--" a path may begin with "-".
  std::vector<std::string> words;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i] ? argv[i] : "";
    if (options && word == "--") {
      options = false;
      continue;
    }
    if (options && (word == "--help" || word == "-h")) {
      std::printf("%s\n", FormatString(kIdsUsage, {m_pszExeName}).c_str());
      return 0;
    }
    if (options && word.size() > 1 && word[0] == '-') {
      std::fprintf(stderr, "%s %s\n", FormatString(kIdsUnknownOption, {m_pszExeName, word}).c_str(),
                   FormatString(kIdsUsage, {m_pszExeName}).c_str());
      return 2;
    }
    words.push_back(word);
  }
  if (words.size() > 1) {
    std::fprintf(stderr, "%s %s\n",
                 FormatString(kIdsOnePath, {m_pszExeName, std::to_string(words.size())}).c_str(),
                 FormatString(kIdsUsage, {m_pszExeName}).c_str());
    return 2;
  }
  // Without a display that can be opened no window can be shown: the
  // program says so and stops (the windowing platform would abort),
  // whichever platform the environment names, except the offscreen one,
  // which needs no display (the tests run the programs on it).
  if (const std::string why = qv::WhyNoScreen(m_pszExeName); !why.empty()) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  // Ended by a signal (a logout, the terminal gone, Ctrl+C), the program
  // leaves no lock files behind; installed before the platform makes any
  // thread of its own.
  CLockCleanup::InstallSignalHandlers();
  // The windowing platform gets the program's name only: the words of the
  // command line are the document's, never options of the platform.
  if (!InitPlatform(argc > 0 ? 1 : 0, argv)) return 1;
  if (m_pszAppName.empty()) m_pszAppName = m_pszExeName;
  if (m_pszProfileName.empty()) m_pszProfileName = m_pszExeName;
  if (m_strModuleFileName.empty()) {
    m_strModuleFileName = GetModuleFilePath();
    if (m_strModuleFileName.empty() && argc > 0 && argv[0]) m_strModuleFileName = argv[0];
  }
  if (m_pszHelpFilePath.empty() && !m_strModuleFileName.empty()) {
    std::string path = m_strModuleFileName;
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    m_pszHelpFilePath = path + ".HLP";
  }
  m_lpCmdLine = words.empty() ? std::string() : words.front();
  if (!InitInstance()) {
    // A start that failed never ends as a success, and says so.
    int code = ExitInstance();
    if (code == 0) code = 1;
    std::fprintf(stderr, "%s\n", FormatString(kIdsStartFailed, {m_pszExeName, std::to_string(code)}).c_str());
    return code;
  }
  return Run();
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return m_nExitCode; }

int CWinApp::Run() {
  auto& impl = *m_pImpl;
  if (!QCoreApplication::instance()) return ExitInstance();
  QCoreApplication::instance()->installEventFilter(&impl);
  impl.m_running = true;
  impl.m_runLevel = QThread::currentThread()->loopLevel() + 1;
  impl.NoteActivity();
  int code = QApplication::exec();
  impl.m_running = false;
  QCoreApplication::instance()->removeEventFilter(&impl);
  impl.m_retry.stop();
  m_nExitCode = code;
  return ExitInstance();
}

BOOL CWinApp::IsRunning() const { return m_pImpl->m_running; }

BOOL CWinApp::OnIdle(long lCount) {
  if (lCount <= 0) {
    // Bars and controls of the main window update their command states.
    if (CWnd* main = GetMainWnd(); main && main->m_hWnd) {
      HWND h = main->m_hWnd;
      main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
      if (CWnd* still = CWnd::FromHandle(h))
        still->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
    return TRUE;
  }
  if (lCount == 1) CGdiObject::DeleteTempMap();
  return FALSE;
}

void CWinApp::DoWaitCursor(int nCode) {
  if (!QApplication::instance()) {
    g_waitCount = std::max(0, g_waitCount + nCode);
    return;
  }
  if (nCode > 0) {
    if (g_waitCount++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (nCode < 0) {
    if (g_waitCount > 0 && --g_waitCount == 0) QApplication::restoreOverrideCursor();
  } else if (g_waitCount > 0) {
    QApplication::changeOverrideCursor(Qt::WaitCursor);
  }
}

int CWinApp::GetWaitCursorCount() const { return g_waitCount; }

int CWinApp::DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt) {
  // While the box is up, F1 shows the help of its text.
  const DWORD outer = m_dwPromptContext;
  if (nIDPrompt != 0 && nIDPrompt != UINT(-1)) m_dwPromptContext = HID_BASE_PROMPT + nIDPrompt;
  const int answer = qv::ShowMessageBox(prompt, nType, m_pszAppName, m_pMainWnd);
  m_dwPromptContext = outer;
  return answer;
}

BOOL CWinApp::WinHelp(std::uintptr_t dwData, UINT nCmd) { return ::WinHelp(m_pszHelpFilePath, nCmd, dwData); }

void CWinApp::OnHelp() {
  if (m_dwPromptContext != 0) {
    WinHelp(m_dwPromptContext, HELP_CONTEXT);
    return;
  }
  // A dialog the platform made itself (a file or print dialog) has its
  // help id.
  QWidget* focus = QApplication::focusWidget();
  if (const UINT id = qv::DialogHelpIdOf(focus ? focus : QApplication::activeModalWidget())) {
    WinHelp(HID_BASE_RESOURCE + id, HELP_CONTEXT);
    return;
  }
  // The focused window and then its parents are asked for their help; the
  // first that gives it ends the search.
  CWnd* wnd = CWnd::GetFocus();
  if (!wnd) wnd = CWnd::GetActiveWindow();
  while (wnd) {
    HWND h = wnd->m_hWnd;
    if (wnd->SendMessage(WM_COMMANDHELP, 0, 0)) return;
    wnd = CWnd::FromHandle(h) == wnd ? wnd->GetParent() : nullptr;
  }
  WinHelp(0, HELP_CONTENTS);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->GetMainWnd() : nullptr; }

const char* AfxGetAppName() { return g_app ? g_app->m_pszAppName.c_str() : ""; }

CWaitCursor::CWaitCursor() {
  if (g_app) {
    g_app->BeginWaitCursor();
  } else if (QApplication::instance() && g_waitCount++ == 0) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
}

CWaitCursor::~CWaitCursor() {
  if (g_app) {
    g_app->EndWaitCursor();
  } else if (QApplication::instance() && g_waitCount > 0 && --g_waitCount == 0) {
    QApplication::restoreOverrideCursor();
  }
}

void CWaitCursor::Restore() {
  if (g_app) g_app->RestoreWaitCursor();
}
