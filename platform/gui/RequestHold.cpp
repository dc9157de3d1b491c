#include "platform/gui/RequestHold.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/CloseRequestWatch.h"

struct CRequestHold::Kept {
  struct Message {
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // A key or shortcut, a copy of its event for the object it went to.
  struct Input {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  struct Command {
    HWND hWnd;
    UINT nID;
  };
  // In the order they came.
  std::vector<std::variant<Message, Input, Command>> requests;
  std::optional<int> quit;
  bool closeAsked = false;
  std::function<void()> onCloseAsked;
  std::optional<qv::CloseRequestWatch> closeWatch;

  void AskClose() {
    if (closeAsked) return;
    closeAsked = true;
    if (onCloseAsked) onCloseAsked();
  }
};

namespace {

// The holds living now, the innermost last.
std::vector<CRequestHold*>& Holds() {
  static auto* holds = new std::vector<CRequestHold*>;
  return *holds;
}

// Whether the window is the held one or lies in it.
bool Covers(HWND held, HWND hWnd) {
  CWnd* holder = CWnd::FromHandle(held);
  CWnd* wnd = CWnd::FromHandle(hWnd);
  return holder && wnd && (wnd == holder || holder->IsChild(wnd));
}

// The top-level window the held window is shown in.
QWidget* TopOf(HWND held) {
  CWnd* holder = CWnd::FromHandle(held);
  QWidget* widget = holder ? holder->GetWidget() : nullptr;
  return widget ? widget->window() : nullptr;
}

// Whether a widget lies in the top-level window. A menu is a window of its
// own: it lies where the menu bar or menu it opens from lies, or the
// widget it was opened over.
bool LiesIn(const QWidget* widget, const QWidget* top, int depth = 0);

// Whether an action (a menu's item, its key) belongs to the top-level
// window: one of the menus, bars or widgets it is shown in lies there.
bool ActionLiesIn(const QAction* action, const QWidget* top, int depth) {
  if (!action || depth > 8) return false;
  const QList<QObject*> shownIn = action->associatedObjects();
  return std::any_of(shownIn.begin(), shownIn.end(), [&](QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && LiesIn(widget, top, depth + 1);
  });
}

bool LiesIn(const QWidget* widget, const QWidget* top, int depth) {
  if (!widget || !top || depth > 8) return false;
  if (auto* menu = qobject_cast<const QMenu*>(widget)) {
    return ActionLiesIn(menu->menuAction(), top, depth + 1) ||
           (menu->parentWidget() && LiesIn(menu->parentWidget(), top, depth + 1));
  }
  return widget->window() == top;
}

// Whether the event's object lies in the top-level window: a control of
// it, a shortcut of one, an action shown there.
bool AimedAt(QObject* receiver, const QWidget* top) {
  if (auto* widget = qobject_cast<QWidget*>(receiver)) return LiesIn(widget, top);
  if (auto* shortcut = qobject_cast<QShortcut*>(receiver))
    return LiesIn(qobject_cast<QWidget*>(shortcut->parent()), top);
  if (auto* action = qobject_cast<QAction*>(receiver)) return ActionLiesIn(action, top, 0);
  return false;
}

// The user's keys a hold keeps: the key itself where no shortcut took it,
// the shortcut where one did. What the toolkit only asks before it (whether
// a control claims the key for itself) goes on, so that the shortcut is
// found as it would be.
bool IsKeptInput(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Shortcut;
}

// Gives a kept command once its turn in the event queue comes.
void PostUserCommand(HWND hWnd, UINT nID) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(
      app,
      [hWnd, nID] {
        if (CWnd* wnd = CWnd::FromHandle(hWnd)) SendUserCommand(wnd, nID);
      },
      Qt::QueuedConnection);
}

// Takes the window system's close of the held window: the window stays, the
// holder is told once.
class CloseFilter : public QObject {
 public:
  CloseFilter(QWidget* window, CRequestHold::Kept* kept) : m_window(window), m_kept(kept) {}

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() != QEvent::Close || !m_window || receiver != m_window) return false;
    e->ignore();
    m_kept->AskClose();
    return true;
  }

 private:
  QPointer<QWidget> m_window;
  CRequestHold::Kept* m_kept;
};

}  // namespace

CRequestHold::CRequestHold(CWnd* pHeld, std::function<void()> onCloseAsked)
    : m_pKept(std::make_unique<Kept>()) {
  m_pKept->onCloseAsked = std::move(onCloseAsked);
  if (!pHeld || !pHeld->m_hWnd) return;
  m_hHeld = pHeld->m_hWnd;
  Holds().push_back(this);
  QWidget* widget = pHeld->GetWidget();
  QWidget* window = widget ? widget->window() : nullptr;
  if (window && QCoreApplication::instance()) {
    m_pFilter = std::make_unique<CloseFilter>(window, m_pKept.get());
    QCoreApplication::instance()->installEventFilter(m_pFilter.get());
    // The window manager's close also while a message box blocks the
    // window, which the toolkit would drop.
    Kept* kept = m_pKept.get();
    m_pKept->closeWatch.emplace(window, [kept] { kept->AskClose(); });
  }
}

CRequestHold::~CRequestHold() {
  if (!m_hHeld) return;
  auto& holds = Holds();
  holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
  // Deleting the filter removes it from the application.
  m_pFilter.reset();
  m_pKept->closeWatch.reset();
  // What was kept comes now, in its order; a hold still living around
  // this one keeps it in turn.
  bool lost = false;
  for (auto& request : m_pKept->requests) {
    std::visit(
        [&lost](auto& r) {
          using Request = std::decay_t<decltype(r)>;
          if constexpr (std::is_same_v<Request, Kept::Message>) {
            if (CWnd* wnd = CWnd::FromHandle(r.hWnd)) wnd->PostMessage(r.message, r.wParam, r.lParam);
          } else if constexpr (std::is_same_v<Request, Kept::Input>) {
            if (r.receiver)
              QCoreApplication::postEvent(r.receiver, r.event.release());
            else
              lost = true;
          } else {
            PostUserCommand(r.hWnd, r.nID);
          }
        },
        request);
  }
  // A key whose control went meanwhile acts nowhere: the user hears so.
  if (lost) MessageBeep(0);
  if (m_pKept->closeAsked) {
    if (CWnd* held = CWnd::FromHandle(m_hHeld)) held->PostMessage(WM_CLOSE);
  }
  if (m_pKept->quit) PostQuitMessage(*m_pKept->quit);
}

BOOL CRequestHold::IsHeld(HWND hWnd) {
  const auto& holds = Holds();
  return std::any_of(holds.begin(), holds.end(),
                     [hWnd](const CRequestHold* hold) { return Covers(hold->m_hHeld, hWnd); });
}

BOOL CRequestHold::KeepPostedMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& holds = Holds();
  for (auto it = holds.rbegin(); it != holds.rend(); ++it) {
    if (!Covers((*it)->m_hHeld, hWnd)) continue;
    (*it)->m_pKept->requests.emplace_back(Kept::Message{hWnd, message, wParam, lParam});
    return TRUE;
  }
  return FALSE;
}

BOOL CRequestHold::KeepQuit(int exitCode) {
  auto& holds = Holds();
  if (holds.empty()) return FALSE;
  holds.back()->m_pKept->quit = exitCode;
  return TRUE;
}

BOOL CRequestHold::KeepInput(QObject* receiver, QEvent* e) {
  auto& holds = Holds();
  if (holds.empty() || !receiver || !e || !IsKeptInput(e->type())) return FALSE;
  for (auto it = holds.rbegin(); it != holds.rend(); ++it) {
    QWidget* top = TopOf((*it)->m_hHeld);
    if (!AimedAt(receiver, top)) continue;
    // A shortcut goes to its command again; a key to the window, which
    // gives it to the control that has the focus then, as a key typed then.
    QObject* to = e->type() == QEvent::Shortcut ? receiver : top->windowHandle();
    (*it)->m_pKept->requests.emplace_back(Kept::Input{to, std::unique_ptr<QEvent>(e->clone())});
    // Taken: nothing else is made of it now (a context menu of the menu
    // key, a parent's handling of a key its control passes on).
    e->accept();
    return TRUE;
  }
  return FALSE;
}

BOOL CRequestHold::KeepCommand(HWND hWnd, UINT nID) {
  auto& holds = Holds();
  for (auto it = holds.rbegin(); it != holds.rend(); ++it) {
    if (!Covers((*it)->m_hHeld, hWnd)) continue;
    (*it)->m_pKept->requests.emplace_back(Kept::Command{hWnd, nID});
    return TRUE;
  }
  return FALSE;
}
