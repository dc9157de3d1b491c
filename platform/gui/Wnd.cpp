/*
 * Gives Qt widgets the handles, messages and lifetime of Win32 windows. A window gets a number as
 * its handle, and code that may outlive the window keeps that number and looks it up again. Sent
 * messages run through Dispatch, WindowProc and OnWndMsg to a handler, and what no handler takes
 * ends in DefWindowProc; posted ones first pass through Qt's event queue. Dispatch also records
 * which windows and widgets are busy. Destroying a busy window, or deleting its object, is put off
 * until the code running in it has returned, so new code has to go through DestroyWindow or delete
 * and expect any message to end a window.
 */
#include "platform/gui/Wnd.h"

#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "platform/gui/Brush.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/DC.h"
#include "platform/gui/Menu.h"
#include "platform/gui/RequestHold.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/DCImpl.h"
#include "platform/gui/impl/DisabledWindows.h"
#include "platform/gui/impl/DrawnOverlay.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/LockKeys.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace qv {
namespace {

// Window handles are numbers that are never reused.
struct HandleTable {
  // Holds just the standing windows, so a failed lookup means the window is gone. Code that calls
  // out to handlers relies on this to learn whether it may still touch the object.
  std::unordered_map<std::uintptr_t, CWnd*> windows;
  // Starts above zero and counts upwards, so the null handle does not name a window, and an old
  // handle cannot turn into that of a newer one.
  std::uintptr_t next = 0x1000;
};

HandleTable& Handles() {
  // Created once and not freed, so windows that end during the program's static destruction still
  // find the table.
  static auto* table = new HandleTable;
  return *table;
}

// Create and SubclassWidget set this property on the widget, FromWidget reads it to get from a
// widget back to its window, and Detach clears it.
const char* kHandleProperty = "qvHwnd";

std::map<std::string, WndClassInfo>& Classes() {
  static auto* classes = new std::map<std::string, WndClassInfo>;
  return *classes;
}

constexpr QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 0x51);
constexpr QEvent::Type kPostedQuit = static_cast<QEvent::Type>(QEvent::User + 0x52);

// Carries the handle rather than the object, since the window may be gone by the time the event is
// delivered. The parameters travel as they are, so what a pointer in them refers to must live
// until then.
struct PostedMessageEvent : QEvent {
  PostedMessageEvent(HWND h, UINT m, WPARAM w, LPARAM l)
      : QEvent(kPostedMessage), hwnd(h), message(m), wParam(w), lParam(l) {}
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

struct PostedQuitEvent : QEvent {
  explicit PostedQuitEvent(int c) : QEvent(kPostedQuit), code(c) {}
  int code;
};

// Receives the posted messages and hands them to their windows.
class MessagePoster : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == kPostedMessage) {
      auto* m = static_cast<PostedMessageEvent*>(e);
      // A window whose requests are held gets the message when the hold ends.
      if (CRequestHold::KeepPostedMessage(m->hwnd, m->message, m->wParam, m->lParam)) return true;
      NoteMessageActivity();
      // A window that waits for its destruction gets no more posted messages.
      if (CWnd* wnd = CWnd::FromHandle(m->hwnd); wnd && !wnd->IsDestroyPending())
        wnd->SendMessage(m->message, m->wParam, m->lParam);
      return true;
    }
    if (e->type() == kPostedQuit) {
      if (CRequestHold::KeepQuit(static_cast<PostedQuitEvent*>(e)->code)) return true;
      // The quit ends the application's loop. Without it running (an
      // application driven step by step, or gone since the quit was
      // posted) there is nothing to end, and Qt's exit would end every
      // event loop started later at once, the modal ones included.
      CWinApp* app = AfxGetApp();
      if (app) app->m_nExitCode = static_cast<PostedQuitEvent*>(e)->code;
      if (app && app->IsRunning()) QCoreApplication::exit(static_cast<PostedQuitEvent*>(e)->code);
      return true;
    }
    return QObject::event(e);
  }
};

MessagePoster* Poster() {
  static MessagePoster* poster = nullptr;
  // Made at first use, and only with an application to own it; without one the callers get null
  // and nothing is posted.
  if (!poster && QCoreApplication::instance()) {
    poster = new MessagePoster;
    // Qt emits this signal before it deletes the application's children, so the pointer is cleared
    // before the poster goes, and a later application gets a new one.
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { poster = nullptr; });
    poster->setParent(QCoreApplication::instance());
  }
  return poster;
}

// The widgets and windows busy now (innermost last), and the windows that
// wait to be destroyed until no part of them is.
struct Handling {
  // A widget may be deleted while its event runs. Its entry then reads null but stays in place, so
  // that each scope still removes its own entry.
  std::vector<QPointer<QObject>> widgets;
  std::vector<HWND> windows;
  std::vector<HWND> pending;
  // Set while the waiting windows are being destroyed. It stops a nested run, as the messages of
  // that destruction open and close scopes too, and it tells Detach to leave the widget to the
  // event loop.
  bool destroyingPending = false;
  // Objects handed over to the platform whose windows are gone, waiting
  // for the code that still runs in their last window or widget.
  std::vector<CWnd*> handedOver;
};

Handling& CurrentHandling() {
  static auto* handling = new Handling;
  return *handling;
}

// Destroys the waiting windows of which no part is busy any longer. Their
// widgets go with the next round of the event loop: the toolkit's code that
// delivered the event just ended may still look at them.
void DestroyPendingWindows() {
  Handling& h = CurrentHandling();
  if (h.destroyingPending) return;
  h.destroyingPending = true;
  // The search starts anew after each destruction, because handlers may add or end other windows
  // and make an iterator invalid. The handle leaves the list first, so it is not met again.
  while (true) {
    auto done = std::find_if(h.pending.begin(), h.pending.end(), [](HWND handle) {
      CWnd* wnd = CWnd::FromHandle(handle);
      // A window already gone, for example with its parent, counts as done, and its handle is just
      // dropped.
      return !wnd || !IsWindowBusy(wnd);
    });
    if (done == h.pending.end()) break;
    const HWND handle = *done;
    h.pending.erase(done);
    if (CWnd* wnd = CWnd::FromHandle(handle)) wnd->Impl()->DestroyNow();
  }
  h.destroyingPending = false;
}

// Whether code may still run in the window of an object whose window is
// gone: a message or an event of its last window or widget being handled.
bool IsLastWindowBusy(const CWnd* wnd) {
  const WndImpl& impl = *wnd->Impl();
  const Handling& h = CurrentHandling();
  // DestroyNow noted this handle. The window is no longer in the table by now, so the bare number
  // is looked for among the busy ones.
  if (impl.m_lastHandle &&
      std::find(h.windows.begin(), h.windows.end(), impl.m_lastHandle) != h.windows.end())
    return true;
  return IsWidgetBusy(impl.m_lastWidget);
}

// Ends the object's life: its destructors, then its memory (of the whole
// object, which a base's pointer need not start).
void FreeObject(CWnd* wnd) {
  // Its window was destroyed while the object was whole.
  assert(!wnd->m_hWnd && "a window object freed with its window standing");
  // Finds the start of the most derived object, where its memory begins. This has to come before
  // the destructor, which ends the type that the cast reads. The two steps are written out because
  // a delete expression would enter CWnd's own operator delete again and free nothing.
  void* whole = dynamic_cast<void*>(wnd);
  wnd->~CWnd();
  ::operator delete(whole);
}

// Frees the handed-over objects in whose last windows no code runs any
// longer.
void FreeIdleHandedOver() {
  Handling& h = CurrentHandling();
  while (true) {
    // As with the waiting windows, the object leaves the list before it is freed and the search
    // starts again, since a destructor may hand over further objects.
    auto idle = std::find_if(h.handedOver.begin(), h.handedOver.end(),
                             [](const CWnd* wnd) { return !IsLastWindowBusy(wnd); });
    if (idle == h.handedOver.end()) break;
    CWnd* wnd = *idle;
    h.handedOver.erase(idle);
    FreeObject(wnd);
  }
}

}  // namespace

void FreeHandedOver(CWnd* wnd) {
  // Called at the end of DestroyNow or from operator delete. If a message or event of the last
  // window is still on the stack, the object waits in the list until a HandlingScope ends.
  if (IsLastWindowBusy(wnd)) {
    CurrentHandling().handedOver.push_back(wnd);
    return;
  }
  FreeObject(wnd);
}

HandlingScope::HandlingScope(QObject* receiver) {
  // Other receivers leave no entry and keep the default kind, which makes the destructor return
  // without removing anything.
  if (!receiver || !receiver->isWidgetType()) return;
  CurrentHandling().widgets.emplace_back(receiver);
  m_kind = Kind::kWidget;
}

HandlingScope::HandlingScope(const CWnd* window) {
  if (!window || !window->m_hWnd) return;
  CurrentHandling().windows.push_back(window->m_hWnd);
  m_kind = Kind::kWindow;
}

// Takes off the entry first, as the window would otherwise still look busy to the steps below.
// Windows go before objects, because destroying a window may put its object on the second list.
// Scopes must end in the reverse order of their start, since each removes the last entry.
HandlingScope::~HandlingScope() {
  Handling& h = CurrentHandling();
  if (m_kind == Kind::kWidget) {
    h.widgets.pop_back();
  } else if (m_kind == Kind::kWindow) {
    h.windows.pop_back();
  } else {
    return;
  }
  if (!h.pending.empty()) DestroyPendingWindows();
  if (!h.handedOver.empty()) FreeIdleHandedOver();
}

bool IsWidgetBusy(const QWidget* widget) {
  if (!widget) return false;
  for (const QPointer<QObject>& receiver : CurrentHandling().widgets) {
    if (!receiver) continue;
    auto* busy = static_cast<QWidget*>(receiver.data());
    // A busy widget makes the widgets around it busy, but not those inside it: while a button
    // handles a click, its dialog may not be deleted, yet a label beside the button may.
    if (busy == widget || widget->isAncestorOf(busy)) return true;
  }
  return false;
}

// A window is busy when it or a window below it handles a message, or when its widget or one
// inside it handles an event.
bool IsWindowBusy(const CWnd* window) {
  if (!window || !window->m_hWnd) return false;
  for (HWND handle : CurrentHandling().windows) {
    CWnd* busy = CWnd::FromHandle(handle);
    if (busy && (busy == window || window->IsChild(busy))) return true;
  }
  return IsWidgetBusy(window->GetWidget());
}

// The innermost message being handled. Each context links to the one outside it, so nested sends
// form a chain on the stack; Default and DefWindowProc read its head.
MessageContext*& CurrentMessage() {
  static MessageContext* current = nullptr;
  return current;
}

CWnd*& CaptureWindow() {
  static CWnd* capture = nullptr;
  return capture;
}

CWnd*& CursorWindow() {
  static CWnd* window = nullptr;
  return window;
}

const WndClassInfo* FindWndClass(const std::string& name) {
  auto it = Classes().find(name);
  // The entry stays where it is in the map when others are added, so the pointer remains usable.
  return it == Classes().end() ? nullptr : &it->second;
}

namespace {

// What a window that waits for its destruction no longer takes: commands,
// timers, the keys and the mouse.
bool IsRefusedWhilePending(UINT message) {
  constexpr UINT kFirstKey = 0x0100, kLastKey = 0x0109;      // WM_KEYDOWN ... WM_UNICHAR
  constexpr UINT kFirstMouse = 0x0200, kLastMouse = 0x020E;  // WM_MOUSEMOVE ... WM_MOUSEHWHEEL
  return message == WM_COMMAND || message == WM_TIMER || message == WM_CONTEXTMENU ||
         (message >= kFirstKey && message <= kLastKey) || (message >= kFirstMouse && message <= kLastMouse);
}

}  // namespace

LRESULT WndImpl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool* reachedDefault) {
  // First made, last gone: the windows waiting for this message to return
  // go after everything below has run.
  HandlingScope busy(m_wnd);
  // Also refused when a window above this one waits for its destruction. Messages not in the list,
  // such as the loss of focus, still arrive.
  if (IsRefusedWhilePending(message) && m_wnd->IsDestroyPending()) return 0;
  MessageContext ctx{m_wnd, message, wParam, lParam, false, CurrentMessage()};
  CurrentMessage() = &ctx;
  LRESULT r = m_wnd->WindowProc(message, wParam, lParam);
  // From here on only locals are read, so nothing depends on what the handler did to the window's
  // state.
  CurrentMessage() = ctx.outer;
  if (reachedDefault) *reachedDefault = ctx.reachedDefault;
  return r;
}

// Hands the invalid region to the device context as its clip and starts a new, empty one. What is
// invalidated while painting therefore belongs to the next paint.
void WndImpl::PreparePaint(CDC& dc, PAINTSTRUCT* ps) {
  DCImpl& d = dc.Impl();
  d.surface = m_surface;
  d.systemClip = m_invalid;
  QRect b = m_invalid.boundingRect();
  ps->hdc = &dc;
  // The edges lie one past the last pixel: bounds at (10, 20) of 30 by 40 give the right 40 and
  // the bottom 60.
  ps->rcPaint = RECT{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
  bool erase = m_erase;
  // Cleared before the erase message goes out, so that a handler that invalidates again is not
  // undone.
  m_invalid = QRegion();
  m_erase = false;
  ps->fErase = FALSE;
  // A handler that returns 0 has not erased, and fErase then tells the painting code that the
  // background is still to be done.
  if (erase) ps->fErase = m_wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0) ? FALSE : TRUE;
}

// Cuts each link between the window's state and its widget, then lets go of the widget. The order
// matters: once the links are cut, the events that hiding and deleting cause no longer reach this
// window.
void WndImpl::Detach() {
  // The timers are children of the widget, so they have to go before it does; otherwise both it
  // and this loop would delete them.
  for (auto& [id, timer] : m_timers) delete timer;
  m_timers.clear();
  if (m_filter) {
    if (m_widget) m_widget->removeEventFilter(m_filter);
    static_cast<WndFilter*>(m_filter)->m_impl = nullptr;
    // The filter may be the caller of this very destruction.
    m_filter->deleteLater();
    m_filter = nullptr;
  }
  if (m_widget) {
    m_widget->setProperty(kHandleProperty, QVariant());
    if (auto* own = dynamic_cast<WndWidget*>(m_widget.data())) own->m_impl = nullptr;
    QWidget* w = m_widget;
    m_widget = nullptr;
    // Such a widget is left to its parent to delete, and just the links to it are cut.
    if (m_widgetOwnedByParent) {
      if (m_surface) m_surface->m_onTouched = nullptr;
      return;
    }
    w->hide();
    // A widget whose events (or whose inner widgets' events) are being
    // handled goes once they have returned.
    if (m_eventDepth > 0 || CurrentHandling().destroyingPending || IsWidgetBusy(w)) {
      // Taken out of its parent first, so that the end of the parent cannot delete it while its
      // events still run.
      w->setParent(nullptr);
      w->deleteLater();
    } else {
      delete w;
    }
  }
  // The callback refers to this state, and the surface is shared and may outlive it.
  if (m_surface) m_surface->m_onTouched = nullptr;
}

}  // namespace qv

// ---------------------------------------------------------------------------

std::string AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground) {
  // The name is built from the arguments, so registering the same style, cursor and brush again
  // gives the same name and one entry. Create finds the class by this name.
  char name[96];
  std::snprintf(name, sizeof name, "QvWnd:%x:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                static_cast<void*>(hbrBackground));
  qv::Classes()[name] = qv::WndClassInfo{nClassStyle, hCursor, hbrBackground};
  return name;
}

CWnd::CWnd() : m_pImpl(std::make_unique<qv::WndImpl>(this)) {}

CWnd::~CWnd() {
  // An object freed with delete, a modal dialog after DoModal, a member
  // child whose parent went, have no window left here. A window still
  // standing (an object on the stack or a member left without
  // DestroyWindow) goes as a CWnd alone: the OnDestroy of its classes is
  // lost.
  if (m_hWnd) DestroyNow();
  // Both may still name this object, and a pointer left here would be used by the next capture or
  // cursor change.
  if (qv::CaptureWindow() == this) qv::CaptureWindow() = nullptr;
  if (qv::CursorWindow() == this) qv::CursorWindow() = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto& t = qv::Handles().windows;
  auto it = t.find(reinterpret_cast<std::uintptr_t>(hWnd));
  return it == t.end() ? nullptr : it->second;
}

// Goes up from the widget until one belongs to a window, so a widget inside a control leads to
// that control. A handle whose window is gone does not end the search.
CWnd* CWnd::FromWidget(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    QVariant v = w->property(qv::kHandleProperty);
    if (v.isValid()) {
      if (CWnd* wnd = FromHandle(reinterpret_cast<HWND>(v.value<quintptr>()))) return wnd;
    }
  }
  return nullptr;
}

namespace {

HWND RegisterHandle(CWnd* wnd) {
  auto& t = qv::Handles();
  std::uintptr_t id = t.next++;
  t.windows[id] = wnd;
  return reinterpret_cast<HWND>(id);
}

void UnregisterHandle(HWND h) { qv::Handles().windows.erase(reinterpret_cast<std::uintptr_t>(h)); }

QWidget* ParentWidgetFor(CWnd* parent) { return parent ? parent->GetWidget() : nullptr; }

}  // namespace

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext) {
  // An object can have one window at a time, and a widget needs a running QApplication.
  if (m_hWnd || !QApplication::instance()) return FALSE;
  auto& impl = *m_pImpl;
  if (lpszClassName && *lpszClassName) {
    if (const qv::WndClassInfo* cls = qv::FindWndClass(lpszClassName)) impl.m_class = *cls;
  } else {
    // The Win32 way to name a system colour as a background: its index plus one, so that zero can
    // mean no brush. DefWindowProc takes the one off again when it erases.
    impl.m_class.background = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  }
  bool child = (dwStyle & WS_CHILD) != 0;
  if (child && !pParentWnd) return FALSE;
  impl.m_style = dwStyle;
  impl.m_id = nID;
  // One given window plays either role: it is the parent of a child, and otherwise the owner.
  // Walks such as IsChild and GetTopLevelParent follow the parent alone.
  impl.m_parent = child ? pParentWnd : nullptr;
  impl.m_owner = child ? nullptr : pParentWnd;
  impl.m_text = lpszWindowName ? lpszWindowName : "";
  impl.m_className = lpszClassName ? lpszClassName : "";

  Qt::WindowFlags flags = child ? Qt::Widget : Qt::Window;
  auto* widget = new qv::WndWidget(&impl, ParentWidgetFor(pParentWnd), flags);
  impl.m_widget = widget;
  impl.m_ownWidget = true;
  m_hWnd = RegisterHandle(this);
  widget->setProperty(qv::kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(m_hWnd)));
  if (!child) widget->setWindowTitle(QString::fromUtf8(impl.m_text.c_str()));
  if (dwStyle & WS_TABSTOP) widget->setFocusPolicy(Qt::StrongFocus);

  CRect r(rect);
  // Turns a rectangle given with its corners exchanged: (100, 80, 20, 10) becomes 80 by 70 at (20,
  // 10).
  r.NormalizeRect();
  widget->setGeometry(r.left, r.top, std::max(r.Width(), 0), std::max(r.Height(), 0));
  impl.m_surface = std::make_shared<qv::ImageSurface>(QImage());
  QPointer<QWidget> guard(widget);
  // Drawing into the image outside a paint asks Qt to show the changed part. During a paint this
  // is left out, as each paint would otherwise ask for the next. The state's address holds even
  // when SubclassWindow passes it to another object, and Detach removes the callback.
  impl.m_surface->m_onTouched = [guard, &impl](const QRect& dirty) {
    if (guard && impl.m_paintDepth == 0) guard->update(dirty);
  };
  // Joined to the parent before WM_CREATE, so that the handlers of that message already find the
  // window among the parent's children.
  if (impl.m_parent) impl.m_parent->m_pImpl->m_children.push_back(this);

  CREATESTRUCT cs;
  cs.lpCreateParams = pContext;
  cs.id = nID;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  cs.x = r.left;
  cs.y = r.top;
  cs.cx = r.Width();
  cs.cy = r.Height();
  cs.style = dwStyle;
  cs.lpszName = impl.m_text;
  cs.lpszClass = lpszClassName ? lpszClassName : "";
  // The WM_CREATE handler may end the window, so afterwards the handle is looked up before any
  // member is touched.
  HWND self = m_hWnd;
  // A result of -1 refuses the creation, and the window made so far is destroyed again.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (FromHandle(self) == this) DestroyWindow();
    return FALSE;
  }
  if (FromHandle(self) != this) return FALSE;
  impl.SizeChanged();
  // Disabled before it is shown, so it does not take input in between.
  if (dwStyle & WS_DISABLED) EnableWindow(FALSE);
  if (dwStyle & WS_VISIBLE) widget->show();
  return TRUE;
}

// Puts a window around a widget that exists already. It gets no WM_CREATE and no image, because
// the widget paints itself; its events arrive through the filter.
BOOL CWnd::SubclassWidget(QWidget* widget, CWnd* pParentWnd, UINT nID) {
  if (m_hWnd || !widget) return FALSE;
  auto& impl = *m_pImpl;
  impl.m_widget = widget;
  impl.m_ownWidget = false;
  impl.m_id = nID;
  impl.m_parent = pParentWnd;
  // Reads the widget's own hidden flag, so a widget whose parent is not shown yet still counts as
  // visible.
  impl.m_style = WS_CHILD | (widget->isHidden() ? 0 : WS_VISIBLE);
  m_hWnd = RegisterHandle(this);
  widget->setProperty(qv::kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(m_hWnd)));
  impl.m_filter = new qv::WndFilter(&impl);
  widget->installEventFilter(impl.m_filter);
  impl.m_lastSize = widget->size();
  if (pParentWnd) pParentWnd->m_pImpl->m_children.push_back(this);
  HWND self = m_hWnd;
  QObject::connect(widget, &QObject::destroyed, impl.m_filter, [self] {
    // The widget went with its parent widget: the window is gone too.
    if (CWnd* wnd = CWnd::FromHandle(self)) {
      // The widget is already being destroyed, so it is dropped first and DestroyNow does not hide
      // or delete it a second time.
      wnd->m_pImpl->m_widget = nullptr;
      wnd->DestroyNow();
    }
  });
  return TRUE;
}

// Passes a standing window from one object to another, for example from a plain control to one of
// a derived class. The handle stays the same, while the old object is left without a window and
// with the unused state of this one.
BOOL CWnd::SubclassWindow(HWND hWnd) {
  CWnd* old = FromHandle(hWnd);
  if (m_hWnd || !old || old == this) return FALSE;
  // The window's state moves over whole: the widget, its event filter and
  // the image keep pointing at the same state.
  std::swap(m_pImpl, old->m_pImpl);
  // The states have changed places, so each must point back at its new object; Dispatch sends
  // messages through this pointer.
  m_pImpl->m_wnd = this;
  old->m_pImpl->m_wnd = old;
  m_hWnd = hWnd;
  old->m_hWnd = nullptr;
  qv::Handles().windows[reinterpret_cast<std::uintptr_t>(hWnd)] = this;
  // Others know the window by its object, so the parent's list, the children's links and the
  // capture and cursor pointers are all turned to the new one. The place among the siblings is
  // kept.
  if (CWnd* parent = m_pImpl->m_parent) {
    auto& siblings = parent->m_pImpl->m_children;
    std::replace(siblings.begin(), siblings.end(), old, this);
  }
  for (CWnd* child : m_pImpl->m_children) {
    if (child->m_pImpl->m_parent == old) child->m_pImpl->m_parent = this;
    if (child->m_pImpl->m_owner == old) child->m_pImpl->m_owner = this;
  }
  if (qv::CaptureWindow() == old) qv::CaptureWindow() = this;
  if (qv::CursorWindow() == old) qv::CursorWindow() = this;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
  return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

std::string CWnd::GetClassName() const { return m_pImpl->m_className; }

BOOL CWnd::EnableToolTips(BOOL bEnable) {
  BOOL old = m_pImpl->m_toolTips;
  m_pImpl->m_toolTips = bEnable != 0;
  return old;
}

// Destroys at once when nothing of the window is busy; otherwise hides it and puts it on the
// waiting list, which the end of a HandlingScope works through. TRUE can thus mean that the window
// still stands, and OnDestroy comes later.
BOOL CWnd::DestroyWindow() {
  auto& impl = *m_pImpl;
  if (!m_hWnd || impl.m_destroying) return FALSE;
  if (impl.m_destroyPending) return TRUE;
  if (!qv::IsWindowBusy(this)) return DestroyNow();
  const HWND self = m_hWnd;
  // The mouse and the keys leave it now. It is hidden while it still takes
  // its messages: a field the focus leaves stores what was typed into it.
  if (CWnd* capture = qv::CaptureWindow(); capture && (capture == this || IsChild(capture))) ReleaseCapture();
  ShowWindow(SW_HIDE);
  // Hiding sends messages, and their handlers may have destroyed the window or asked for it once
  // more. Without these two checks the code would touch a lost object or list the handle twice.
  if (FromHandle(self) != this) return TRUE;
  if (impl.m_destroyPending) return TRUE;
  impl.m_destroyPending = true;
  qv::CurrentHandling().pending.push_back(self);
  return TRUE;
}

// The order is fixed: WM_DESTROY while the children and the widget still stand, then the children,
// then the widget, then the handle, and OnNcDestroy last, when the object has no window any more.
BOOL CWnd::DestroyNow() {
  if (!m_hWnd) return FALSE;
  auto& impl = *m_pImpl;
  if (impl.m_destroying) return FALSE;
  // Makes further calls from the handlers below return without effect.
  impl.m_destroying = true;
  HWND self = m_hWnd;
  // Kept past the end of the window, so that IsLastWindowBusy can tell whether its code still runs
  // before the object is freed.
  impl.m_lastHandle = self;
  impl.m_lastWidget = impl.m_widget;
  if (qv::CaptureWindow() == this) {
    qv::CaptureWindow() = nullptr;
    if (impl.m_widget) impl.m_widget->releaseMouse();
  }
  SendMessage(WM_DESTROY);
  // By their handles: a child's object may have been freed meanwhile (its
  // window went with it).
  std::vector<HWND> children;
  for (CWnd* c : impl.m_children) children.push_back(c->m_hWnd);
  for (HWND h : children) {
    if (CWnd* c = FromHandle(h)) c->DestroyNow();
  }
  impl.m_children.clear();
  // Taken off the parent's list before the object can be freed, as the parent would otherwise keep
  // a pointer to it.
  if (impl.m_parent) {
    auto& siblings = impl.m_parent->m_pImpl->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  impl.Detach();
  UnregisterHandle(self);
  m_hWnd = nullptr;
  // With the flags reset and no handle, the same object can create a window again.
  impl.m_destroying = false;
  impl.m_destroyPending = false;
  if (qv::CursorWindow() == this) qv::CursorWindow() = nullptr;
  CWinApp* app = AfxGetApp();
  // The application ends with its main window. The quit is posted rather than run here, so the
  // rest of the destruction finishes first.
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  // Read first: a window's last handler may free a window's object that
  // was not handed over (a view's frame frees it).
  const bool handedOver = impl.m_handedOver;
  // This call may free the object, so nothing after it reads a member. If the object was handed
  // over, a delete in there does nothing, and the next line frees it; if it was not, that delete
  // frees it itself. Either way it is freed once.
  OnNcDestroy();
  if (handedOver) qv::FreeHandedOver(this);
  return TRUE;
}

void* CWnd::operator new(std::size_t size) { return ::operator new(size); }

// Delete expressions choose the destroying form below; this plain one gives the memory back when a
// constructor throws.
void CWnd::operator delete(void* p) { ::operator delete(p); }

// C++20 calls this form before any destructor has run, so the object is still whole and its
// virtual handlers still work. There are three ways on: with a window, the object is freed after
// the window's destruction; without one but with code still running in it, it waits; otherwise it
// is freed here. In the first two cases the caller must not use it after delete, although it may
// still exist.
void CWnd::operator delete(CWnd* p, std::destroying_delete_t) {
  if (!p) return;
  auto& impl = *p->m_pImpl;
  // Already the platform's: it frees the object.
  if (impl.m_handedOver) return;
  if (p->m_hWnd) {
    // The window is destroyed while the object is whole, every class's
    // OnDestroy running, and the end of that destruction frees the object:
    // at once when nothing of it is busy, else when its wait is over. One
    // whose destruction runs or waits already is left to it.
    impl.m_handedOver = true;
    if (!impl.m_destroying && !impl.m_destroyPending) p->DestroyWindow();
    return;
  }
  if (!p->m_hWnd && qv::IsLastWindowBusy(p)) {
    // Its window is gone, but code still runs in it.
    impl.m_handedOver = true;
    qv::FreeHandedOver(p);
    return;
  }
  qv::FreeObject(p);
}

// A window inside a waiting one counts as waiting too. Owners are not looked at, so a dialog is
// not affected by its waiting owner.
BOOL CWnd::IsDestroyPending() const {
  for (const CWnd* w = this; w; w = w->m_pImpl->m_parent) {
    if (w->m_pImpl->m_destroyPending) return TRUE;
  }
  return FALSE;
}

// ---------------------------------------------------------------------------
// Messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Runs the handler before it returns. Without a window the answer is 0, the same as from a
  // handler that returns 0.
  if (!m_hWnd) return 0;
  return m_pImpl->Dispatch(message, wParam, lParam, nullptr);
}

// TRUE means that the message was queued, not that it will be handled: a window that is gone or
// waits for its destruction by then does not get it.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return FALSE;
  qv::MessagePoster* poster = qv::Poster();
  if (!poster) return FALSE;
  QCoreApplication::postEvent(poster, new qv::PostedMessageEvent(m_hWnd, message, wParam, lParam));
  return TRUE;
}

// The low priority lets posted messages, which have the normal one, go ahead of the quit even when
// they are posted after it.
void PostQuitMessage(int nExitCode) {
  if (qv::MessagePoster* poster = qv::Poster())
    QCoreApplication::postEvent(poster, new qv::PostedQuitEvent(nExitCode), Qt::LowEventPriority);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  std::vector<HWND> children;
  for (CWnd* c : m_pImpl->m_children) children.push_back(c->m_hWnd);
  for (HWND h : children) {
    // A child that goes meanwhile, or waits to go, is told nothing more.
    CWnd* c = FromHandle(h);
    if (!c || c->m_pImpl->m_destroyPending) continue;
    c->SendMessage(message, wParam, lParam);
    // Looked up again, because the handler just called may have destroyed the child.
    if (bDeep && (c = FromHandle(h))) c->SendMessageToDescendants(message, wParam, lParam, bDeep);
  }
}

// The handlers come first; the default runs here only when none of them took the message.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// Runs the default with the parameters the message came with, so a handler that changes its
// arguments before calling the base class does not change the default's work. Outside a message of
// this window it does nothing and returns 0.
LRESULT CWnd::Default() {
  qv::MessageContext* ctx = qv::CurrentMessage();
  if (!ctx || ctx->wnd != this) return 0;
  return DefWindowProc(ctx->message, ctx->wParam, ctx->lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    // An unhandled command returns FALSE here and goes on to DefWindowProc.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    // The control that sent it may handle it itself (reflection).
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (CWnd* from = hdr ? FromHandle(hdr->hwndFrom) : nullptr; from && from != this) {
      *pResult = 0;
      if (from->ReflectNotify(hdr, pResult)) return TRUE;
    }
    return OnNotify(wParam, lParam, pResult);
  }
  // An entry in a message map wins over the virtual handlers below, so a mapped message reaches
  // them only if the mapped function calls them.
  if (const CMessageMapEntry* e = FindMessageEntry(message)) {
    *pResult = e->handler.message(this, wParam, lParam);
    return TRUE;
  }
  return DispatchWindowMessage(message, wParam, lParam, pResult) ||
         DispatchInputMessage(message, wParam, lParam, pResult);
}

// Unpacks the parameters for the virtual handler. The message then counts as handled even if the
// handler is the base one, which has run the default itself through Default; returning FALSE would
// run it twice.
BOOL CWnd::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT r = 0;
  switch (message) {
    case WM_CREATE:
      r = OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
      break;
    case WM_DESTROY:
      OnDestroy();
      break;
    case WM_SIZE:
      // Sizes are read as unsigned words and positions as signed ones. An x of -5 travels as
      // 0xFFFB, which LOWORD would turn into 65531, while GET_X_LPARAM gives -5 again.
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_MOVE:
      OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      break;
    case WM_PAINT:
      OnPaint();
      break;
    case WM_ERASEBKGND:
      r = OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
      break;
    case WM_SHOWWINDOW:
      OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
      break;
    case WM_SETFOCUS:
      OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      break;
    case WM_KILLFOCUS:
      OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      break;
    case WM_ENABLE:
      OnEnable(static_cast<BOOL>(wParam));
      break;
    case WM_CLOSE:
      OnClose();
      break;
    case WM_TIMER:
      OnTimer(static_cast<UINT>(wParam));
      break;
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<CMenu*>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_IDLEUPDATECMDUI:
      r = OnIdleUpdateCmdUI(wParam, lParam);
      break;
    default:
      return FALSE;
  }
  *pResult = r;
  return TRUE;
}

BOOL CWnd::DispatchInputMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT r = 0;
  // Worked out for every message, but it is a position just in the mouse and context menu cases;
  // for keys the same bits are read as two words.
  CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  UINT flags = static_cast<UINT>(wParam);
  switch (message) {
    case WM_MOUSEMOVE:
      OnMouseMove(flags, pt);
      break;
    case WM_LBUTTONDOWN:
      OnLButtonDown(flags, pt);
      break;
    case WM_LBUTTONUP:
      OnLButtonUp(flags, pt);
      break;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(flags, pt);
      break;
    case WM_RBUTTONDOWN:
      OnRButtonDown(flags, pt);
      break;
    case WM_RBUTTONUP:
      OnRButtonUp(flags, pt);
      break;
    case WM_RBUTTONDBLCLK:
      OnRButtonDblClk(flags, pt);
      break;
    case WM_MBUTTONDOWN:
      OnMButtonDown(flags, pt);
      break;
    case WM_MBUTTONUP:
      OnMButtonUp(flags, pt);
      break;
    case WM_MOUSEWHEEL:
      // The turn of the wheel is signed: the high word 0xFF88 means -120.
      r = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), pt);
      break;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_KEYUP:
      OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_CHAR:
      OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_CONTEXTMENU:
      OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), pt);
      break;
    case WM_SETCURSOR:
      r = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam)));
      break;
    default:
      return FALSE;
  }
  *pResult = r;
  return TRUE;
}

// The low word is the command's id and the high word the notification code: 0x00020064 is code 2
// from id 100. If the control does not take it, the command goes on its usual route.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  // A control's notification goes to the control itself first.
  if (CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam)); control && control != this) {
    if (control->OnReflectedCommand(static_cast<UINT>(code))) return TRUE;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr) return FALSE;
  *pResult = 0;
  CNotifyExtra extra{hdr, pResult};
  // The code is cut to 16 bits and put below WM_NOTIFY, so -2 travels as 0xFFFE. The extra data
  // lives on the stack and is valid during this call only.
  return OnCmdMsg(static_cast<UINT>(hdr->idFrom), MAKELONG(static_cast<WORD>(hdr->code), WM_NOTIFY), &extra,
                  nullptr);
}

namespace {

// The property that holds the text of a widget the window stands for: "text"
// (labels, buttons, line edits), "plainText" (multi-line edits), "title"
// (group boxes); null when it has none.
const char* TextPropertyOf(const QWidget* w) {
  // The first name found wins, so the order decides for a widget that has more than one of these
  // properties.
  for (const char* name : {"text", "plainText", "title", "currentText"}) {
    if (w->metaObject()->indexOfProperty(name) >= 0) return name;
  }
  return nullptr;
}

}  // namespace

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto& impl = *m_pImpl;
  // Notes that the message got as far as the default, which Dispatch reports to its caller.
  // Comparing window and message keeps a direct call for something else from marking it.
  if (qv::MessageContext* ctx = qv::CurrentMessage(); ctx && ctx->wnd == this && ctx->message == message)
    ctx->reachedDefault = true;
  // A widget that brings its own defaults is asked first, and the general ones below run when it
  // declines.
  if (auto* control = dynamic_cast<qv::ControlDefaults*>(impl.m_widget.data())) {
    LRESULT result = 0;
    if (control->DefaultMessage(message, wParam, lParam, &result)) return result;
  }
  switch (message) {
    case WM_CLOSE:
      // A window that wants to stay open has an OnClose that does not call the base class.
      DestroyWindow();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The pair erases the background and empties the invalid region; without it the window would
      // still count as invalid after the paint.
      CDC* dc = BeginPaint(&ps);
      EndPaint(&ps);
      (void)dc;
      return 0;
    }
    case WM_ERASEBKGND: {
      auto* dc = reinterpret_cast<CDC*>(wParam);
      HBRUSH h = impl.m_class.background;
      // Without a background brush nothing is erased, and FALSE passes this on to the paint as
      // fErase.
      if (!dc || !h) return FALSE;
      RECT r;
      GetClientRect(&r);
      auto v = reinterpret_cast<std::uintptr_t>(h);
      // Small values are a system colour's index plus one: COLOR_WINDOW + 1 is 6 and gives the
      // colour 5. Anything larger is taken as a brush handle.
      if (v > 0 && v <= 64) {
        CBrush brush(GetSysColor(static_cast<int>(v - 1)));
        dc->FillRect(&r, &brush);
      } else if (CBrush* brush = CBrush::FromHandle(h)) {
        dc->FillRect(&r, brush);
      }
      return TRUE;
    }
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      impl.m_text = text ? text : "";
      if (impl.m_widget) {
        QString qs = QString::fromUtf8(impl.m_text.c_str());
        if (impl.m_widget->isWindow()) {
          // Which text is shown depends on the widget: a top-level window takes it as its title,
          // and a wrapped control as its text property. For any other widget it is kept in the
          // state alone.
          impl.m_widget->setWindowTitle(qs);
        } else if (!impl.m_ownWidget) {
          if (const char* name = TextPropertyOf(impl.m_widget)) impl.m_widget->setProperty(name, qs);
        }
      }
      return TRUE;
    }
    case WM_SETCURSOR: {
      CWnd* parent = GetParent();
      // The parent is asked first and may set the cursor for its children; the window's own cursor
      // is used when the parent declines.
      if (parent && (GetStyle() & WS_CHILD) && parent->SendMessage(WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (reinterpret_cast<HWND>(wParam) == m_hWnd && LOWORD(lParam) == HTCLIENT) {
        SetCursor(impl.m_class.cursor ? impl.m_class.cursor : LoadStandardCursor(IDC_ARROW));
        return TRUE;
      }
      return FALSE;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
      // Children leave these to their parents.
      if ((GetStyle() & WS_CHILD) && GetParent()) return GetParent()->SendMessage(message, wParam, lParam);
      return 0;
    default:
      return 0;
  }
}

// Default handlers.
int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
// Called when the handle is gone, so it does not go through Default. An override of PostNcDestroy
// is the place for an object to delete itself.
void CWnd::OnNcDestroy() { PostNcDestroy(); }
void CWnd::PostNcDestroy() {}
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL) {
  // The items take their state from this window's update handlers.
  if (pPopupMenu) pPopupMenu->UpdateCmdUI(this, TRUE);
}
LRESULT CWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) { return 0; }

// ---------------------------------------------------------------------------
// Identity and relations

int CWnd::GetDlgCtrlID() const { return static_cast<int>(m_pImpl->m_id); }
int CWnd::SetDlgCtrlID(int nID) {
  return static_cast<int>(std::exchange(m_pImpl->m_id, static_cast<UINT>(nID)));
}
// This and GetOwner differ just for a window that has both, such as a child given an owner with
// SetOwner: here the parent goes first, there the owner.
CWnd* CWnd::GetParent() const { return m_pImpl->m_parent ? m_pImpl->m_parent : m_pImpl->m_owner; }
CWnd* CWnd::GetOwner() const { return m_pImpl->m_owner ? m_pImpl->m_owner : m_pImpl->m_parent; }
void CWnd::SetOwner(CWnd* pOwnerWnd) { m_pImpl->m_owner = pOwnerWnd; }

CWnd* CWnd::SetParent(CWnd* pNew) {
  auto& impl = *m_pImpl;
  CWnd* old = impl.m_parent;
  if (old) {
    auto& s = old->m_pImpl->m_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  }
  impl.m_parent = pNew;
  if (pNew) pNew->m_pImpl->m_children.push_back(this);
  if (impl.m_widget) {
    // Qt hides a widget when its parent changes, so one that was not hidden before is shown again.
    bool visible = !impl.m_widget->isHidden();
    impl.m_widget->setParent(pNew ? pNew->GetWidget() : nullptr);
    if (visible) impl.m_widget->show();
  }
  return old;
}

CWnd* CWnd::GetTopLevelParent() const {
  // Stops at the first window without a parent, so from a control in a dialog it gives the dialog
  // and not the dialog's owner.
  const CWnd* w = this;
  while (w->m_pImpl->m_parent) w = w->m_pImpl->m_parent;
  return const_cast<CWnd*>(w);
}

// A child that waits for its destruction is no longer found by id or in a
// walk of the children: a window made in its place (with the same id) is.
CWnd* CWnd::GetDlgItem(int nID) const {
  for (CWnd* c : m_pImpl->m_children) {
    if (static_cast<int>(c->m_pImpl->m_id) == nID && !c->m_pImpl->m_destroyPending) return c;
  }
  return nullptr;
}

CWnd* CWnd::GetDescendantWindow(int nID) const {
  // The direct children go before deeper ones, so an id used twice gives the nearer window here.
  if (CWnd* direct = GetDlgItem(nID)) return direct;
  for (CWnd* c : m_pImpl->m_children) {
    if (c->m_pImpl->m_destroyPending) continue;
    if (CWnd* found = c->GetDescendantWindow(nID)) return found;
  }
  return nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
  // Starts at the parent, so a window is not its own child.
  for (const CWnd* w = pWnd ? pWnd->m_pImpl->m_parent : nullptr; w; w = w->m_pImpl->m_parent) {
    if (w == this) return TRUE;
  }
  return FALSE;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
  switch (nCmd) {
    case GW_CHILD: {
      auto& s = m_pImpl->m_children;
      auto it = std::find_if(s.begin(), s.end(), [](CWnd* c) { return !c->m_pImpl->m_destroyPending; });
      return it == s.end() ? nullptr : *it;
    }
    case GW_OWNER:
      return m_pImpl->m_owner;
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
      if (!m_pImpl->m_parent) return nullptr;
      // Siblings stand in the order in which they joined the parent, whatever order the screen
      // shows them in. Both directions pass over those that wait for their destruction.
      auto& s = m_pImpl->m_parent->m_pImpl->m_children;
      auto it = std::find(s.begin(), s.end(), this);
      if (it == s.end()) return nullptr;
      if (nCmd == GW_HWNDNEXT) {
        while (++it != s.end()) {
          if (!(*it)->m_pImpl->m_destroyPending) return *it;
        }
        return nullptr;
      }
      while (it != s.begin()) {
        if (!(*--it)->m_pImpl->m_destroyPending) return *it;
      }
      return nullptr;
    }
    default:
      return nullptr;
  }
}

DWORD CWnd::GetStyle() const {
  // These two bits are read from the widget each time, since Qt may show or disable it without
  // this class; the stored copies may be out of date.
  DWORD s = m_pImpl->m_style & ~(WS_VISIBLE | WS_DISABLED);
  if (QWidget* w = m_pImpl->m_widget) {
    if (!w->isHidden()) s |= WS_VISIBLE;
  }
  if (!IsWindowEnabled()) s |= WS_DISABLED;
  return s;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd) {
  DWORD old = GetStyle();
  // A bit that is in both masks ends up set, because adding comes last.
  DWORD s = (old & ~dwRemove) | dwAdd;
  m_pImpl->m_style = s;
  // These two bits need more than storing, so a change to them goes through the methods that act
  // on the widget.
  if ((s & WS_VISIBLE) != (old & WS_VISIBLE)) ShowWindow(s & WS_VISIBLE ? SW_SHOWNA : SW_HIDE);
  if ((s & WS_DISABLED) != (old & WS_DISABLED)) EnableWindow(!(s & WS_DISABLED));
  return old != s;
}

// ---------------------------------------------------------------------------
// Text, visibility, enabled state, focus

void CWnd::SetWindowText(std::string_view text) {
  // A string_view need not end in a zero, while WM_SETTEXT passes a plain C string.
  std::string copy(text);
  SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

std::string CWnd::GetWindowText() const {
  QWidget* w = m_pImpl->m_widget;
  if (w && !m_pImpl->m_ownWidget) {
    // A wrapped control is asked itself, because the user may have typed since the text was last
    // set.
    if (const char* name = TextPropertyOf(w)) return w->property(name).toString().toStdString();
  }
  return m_pImpl->m_text;
}

int CWnd::GetWindowTextLength() const {
  // Counts UTF-16 units and not the bytes of the string: an "é" takes two bytes in UTF-8 and
  // counts as one.
  return static_cast<int>(QString::fromStdString(GetWindowText()).size());
}

// Returns whether the window was shown before, as the widget's own flag has it, so a window inside
// a hidden parent can still give TRUE.
BOOL CWnd::ShowWindow(int nCmdShow) {
  QWidget* w = m_pImpl->m_widget;
  if (!w) return FALSE;
  // A document window shows and hides with the MDI window around it; a
  // hidden one stops being the active one.
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  if (sub && sub->widget() == w) {
    w = sub;
    QMdiArea* area = sub->mdiArea();
    // The MDI window is hidden first and the area's active window is cleared after that.
    if (nCmdShow == SW_HIDE && area && area->currentSubWindow() == sub) {
      const BOOL was = !sub->isHidden();
      sub->hide();
      area->setActiveSubWindow(nullptr);
      m_pImpl->SizeChanged();
      return was;
    }
  }
  BOOL was = !w->isHidden();
  switch (nCmdShow) {
    case SW_HIDE:
      w->hide();
      break;
    case SW_SHOWMAXIMIZED:
      w->showMaximized();
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      w->showMinimized();
      break;
    case SW_RESTORE:
      w->showNormal();
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      w->setAttribute(Qt::WA_ShowWithoutActivating);
      w->show();
      break;
    default:
      w->show();
      break;
  }
  m_pImpl->SizeChanged();
  return was;
}

BOOL CWnd::IsWindowVisible() const { return m_pImpl->m_widget && m_pImpl->m_widget->isVisible(); }
BOOL CWnd::IsIconic() const { return m_pImpl->m_widget && m_pImpl->m_widget->isMinimized(); }
BOOL CWnd::IsZoomed() const { return m_pImpl->m_widget && m_pImpl->m_widget->isMaximized(); }

// Returns TRUE when the window was disabled before the call, as on Windows, and not whether the
// call succeeded.
BOOL CWnd::EnableWindow(BOOL bEnable) {
  QWidget* w = m_pImpl->m_widget;
  if (!w) return FALSE;
  const BOOL wasDisabled = !IsWindowEnabled();
  if (w->isWindow()) {
    // A window of its own is disabled as on Windows: it hears no input but
    // keeps its look and the focus control it has (qv::SetWindowDisabled).
    qv::SetWindowDisabled(w, !bEnable);
    if (bEnable && w->testAttribute(Qt::WA_ForceDisabled))
      w->setEnabled(true);  // disabled by Qt's own means: WM_ENABLE follows
    else if (wasDisabled != !bEnable)
      SendMessage(WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
  }
  w->setEnabled(bEnable != 0);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  QWidget* w = m_pImpl->m_widget;
  // Tests the window's own state, whereas Qt's isEnabled would also give false for a child of a
  // disabled parent.
  return w && !w->testAttribute(Qt::WA_ForceDisabled) && !qv::IsWindowDisabled(w);
}

CWnd* CWnd::SetFocus() {
  CWnd* old = GetFocus();
  QWidget* w = m_pImpl->m_widget;
  if (!w) return old;
  // Qt gives the keyboard focus to a widget only while its top-level window is active, so that
  // window is activated first.
  if (QWidget* top = w->window(); top && !top->isActiveWindow() && top->isVisible()) {
    top->activateWindow();
    QApplication::setActiveWindow(top);
  }
  w->setFocus(Qt::OtherFocusReason);
  return old;
}

CWnd* CWnd::GetFocus() { return FromWidget(QApplication::focusWidget()); }

CWnd* CWnd::GetActiveWindow() { return FromWidget(QApplication::activeWindow()); }

CWnd* CWnd::SetActiveWindow() {
  CWnd* old = GetActiveWindow();
  if (QWidget* w = m_pImpl->m_widget) {
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
  }
  return old;
}

// ---------------------------------------------------------------------------
// Position and size

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL) {
  QWidget* w = m_pImpl->m_widget;
  if (!w) return;
  // Qt takes the position relative to the parent widget, or to the screen for a top-level window.
  // Negative sizes become 0.
  w->setGeometry(x, y, std::max(nWidth, 0), std::max(nHeight, 0));
  m_pImpl->SizeChanged();
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
  QWidget* w = m_pImpl->m_widget;
  if (!w) return FALSE;
  if (!(nFlags & SWP_NOMOVE)) w->move(x, y);
  if (!(nFlags & SWP_NOSIZE)) w->resize(std::max(cx, 0), std::max(cy, 0));
  m_pImpl->SizeChanged();
  // Shown after the move and the resize, so the window appears at its final place.
  if (nFlags & SWP_SHOWWINDOW) ShowWindow(nFlags & SWP_NOACTIVATE ? SW_SHOWNA : SW_SHOW);
  if (nFlags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  QWidget* w = m_pImpl->m_widget;
  if (!w) return;
  // Centres over the given window or else the owner; if that one is missing or not visible, over
  // the free area of the screen.
  CWnd* over = pAlternateOwner ? pAlternateOwner : GetOwner();
  QRect area;
  if (over && over->GetWidget() && over->GetWidget()->isVisible()) {
    QWidget* o = over->GetWidget();
    area = QRect(o->mapToGlobal(QPoint(0, 0)), o->size());
  } else if (QScreen* screen = w->screen()) {
    area = screen->availableGeometry();
  }
  if (area.isEmpty()) return;
  // An area at (100, 100) of 400 by 300 has its centre at (299, 249), so a window of 200 by 100
  // goes to (199, 199). The point is on the screen, and a child needs it in its parent's
  // coordinates.
  QPoint topLeft = area.center() - QPoint(w->width() / 2, w->height() / 2);
  if (!w->isWindow() && w->parentWidget()) topLeft = w->parentWidget()->mapFromGlobal(topLeft);
  w->move(topLeft);
}

void CWnd::BringWindowToTop() {
  if (QWidget* w = m_pImpl->m_widget) w->raise();
}

void CWnd::GetClientRect(RECT* r) const {
  QWidget* w = m_pImpl->m_widget;
  QSize client = m_pImpl->ClientSize();
  *r = w ? RECT{0, 0, client.width(), client.height()} : RECT{};
}

void CWnd::GetWindowRect(RECT* r) const {
  QWidget* w = m_pImpl->m_widget;
  if (!w) {
    *r = RECT{};
    return;
  }
  // Starts from the widget's inner corner, so the frame that the desktop draws around a top-level
  // window is not part of the result.
  QPoint g = w->mapToGlobal(QPoint(0, 0));
  *r = RECT{g.x(), g.y(), g.x() + w->width(), g.y() + w->height()};
}

void CWnd::ClientToScreen(POINT* p) const {
  if (QWidget* w = m_pImpl->m_widget) {
    QPoint g = w->mapToGlobal(QPoint(p->x, p->y));
    *p = POINT{g.x(), g.y()};
  }
}

void CWnd::ClientToScreen(RECT* r) const {
  // Treats the rectangle as two points one after the other, which relies on RECT having left, top,
  // right and bottom in that order.
  ClientToScreen(reinterpret_cast<POINT*>(r));
  ClientToScreen(reinterpret_cast<POINT*>(r) + 1);
}

void CWnd::ScreenToClient(POINT* p) const {
  if (QWidget* w = m_pImpl->m_widget) {
    QPoint c = w->mapFromGlobal(QPoint(p->x, p->y));
    *p = POINT{c.x(), c.y()};
  }
}

void CWnd::ScreenToClient(RECT* r) const {
  ScreenToClient(reinterpret_cast<POINT*>(r));
  ScreenToClient(reinterpret_cast<POINT*>(r) + 1);
}

// ---------------------------------------------------------------------------
// Painting

void CWnd::Invalidate(BOOL bErase) { InvalidateRect(nullptr, bErase); }

// Marks a part as needing paint and asks Qt for an update; nothing is painted here. No rectangle
// means the whole window, and parts outside it are cut off.
void CWnd::InvalidateRect(const RECT* r, BOOL bErase) {
  auto& impl = *m_pImpl;
  QWidget* w = impl.m_widget;
  if (!w) return;
  QRect area = r ? QRect(r->left, r->top, r->right - r->left, r->bottom - r->top) : w->rect();
  area &= w->rect();
  if (area.isEmpty()) return;
  if (!impl.m_surface) {
    // A control that paints itself repaints; what was drawn over it goes.
    qv::ClearDrawnOverlay(impl, area);
    if (impl.IsSurfacelessDialog()) impl.m_invalid += area;
    w->update(area);
    return;
  }
  impl.m_invalid += area;
  // Once asked for, erasing stays asked for until the next paint, even if a later call passes
  // FALSE.
  if (bErase) impl.m_erase = true;
  w->update(area);
}

void CWnd::ValidateRect(const RECT* r) {
  auto& impl = *m_pImpl;
  if (!r) {
    impl.m_invalid = QRegion();
    impl.m_erase = false;
    return;
  }
  // Only when nothing is left to paint does the wish to erase go as well.
  impl.m_invalid -= QRect(r->left, r->top, r->right - r->left, r->bottom - r->top);
  if (impl.m_invalid.isEmpty()) impl.m_erase = false;
}

void CWnd::UpdateWindow() {
  auto& impl = *m_pImpl;
  QWidget* w = impl.m_widget;
  if (!w || impl.m_invalid.isEmpty() || !w->isVisible()) return;
  // Inside a paint nothing is repainted: the invalid part is painted by the
  // paint the toolkit runs next (InvalidateRect asked for it).
  if (qv::IsPainting()) return;
  if (impl.m_surface) {
    // The window paints itself into its image now, and only itself: the
    // screen shows the image at the toolkit's next paint, and other windows
    // keep waiting for theirs (a repaint of the widget would paint every
    // invalid window of the top-level window with it).
    const QRegion painted = impl.m_invalid;
    // The region was copied above because the paint empties it, and Qt has yet to be told which
    // part of the image to show.
    if (impl.m_paintDepth == 0) impl.RunPaint();
    // Tested again, since a paint handler may have ended the window.
    if (impl.m_widget) impl.m_widget->update(painted);
    return;
  }
  w->repaint(impl.m_invalid);
  if (!impl.m_invalid.isEmpty() && impl.m_paintDepth == 0) impl.RunPaint();
}

BOOL CWnd::RedrawWindow(const RECT* r, UINT flags) {
  // RDW_NOERASE wins when both erase flags are given.
  if (flags & RDW_INVALIDATE) InvalidateRect(r, (flags & RDW_ERASE) && !(flags & RDW_NOERASE));
  if (flags & RDW_VALIDATE) ValidateRect(r);
  if (flags & RDW_ALLCHILDREN) {
    // RDW_UPDATENOW is taken off, so that this flag does not make one child paint before its
    // siblings are marked; the painting follows below.
    for (CWnd* c : m_pImpl->m_children) c->RedrawWindow(nullptr, flags & ~RDW_UPDATENOW);
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    UpdateWindow();
    // Every descendant paints now, as each one paints only itself.
    if (flags & RDW_ALLCHILDREN) {
      // By handle: a child's painting may destroy a sibling.
      std::vector<HWND> children;
      for (CWnd* c : m_pImpl->m_children) children.push_back(c->m_hWnd);
      for (HWND h : children)
        if (CWnd* c = h ? CWnd::FromHandle(h) : nullptr)
          c->RedrawWindow(nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
  }
  return TRUE;
}

void CWnd::ScrollWindow(int dx, int dy) {
  auto& impl = *m_pImpl;
  QWidget* w = impl.m_widget;
  if (!w) return;
  if (impl.m_surface && (dx || dy)) {
    QImage* image = impl.m_surface->Pixels();
    // The shift goes through a second image, because the source and the target overlap.
    QImage moved(image->size(), image->format());
    moved.fill(Qt::white);
    {
      QPainter p(&moved);
      p.drawImage(QPoint(dx, dy), *image);
    }
    *image = moved;
    // What the moved contents no longer cover has to be painted: in a window 50 high, a dy of -10
    // leaves the rows 40 to 49.
    QRegion uncovered(w->rect());
    uncovered -= QRegion(w->rect().translated(dx, dy));
    // Parts still waiting for paint move along with the contents they belong to.
    impl.m_invalid.translate(dx, dy);
    impl.m_invalid &= QRegion(w->rect());
    if (!uncovered.isEmpty()) {
      impl.m_invalid += uncovered;
      impl.m_erase = true;
    }
    w->update();
  }
  // The children move with the contents, in a window without an image as well.
  for (CWnd* c : impl.m_children) {
    if (QWidget* cw = c->GetWidget()) cw->move(cw->pos() + QPoint(dx, dy));
  }
}

void CWnd::SetRedraw(BOOL bRedraw) {
  // Turning updates on again makes Qt repaint the widget, so changes made in the meantime appear
  // together.
  if (QWidget* w = m_pImpl->m_widget) w->setUpdatesEnabled(bRedraw != 0);
}

BOOL CWnd::GetUpdateRect(RECT* r, BOOL) const {
  // The box around the whole invalid region: two small parts in opposite corners give nearly the
  // whole window.
  QRect b = m_pImpl->m_invalid.boundingRect();
  if (r)
    *r = m_pImpl->m_invalid.isEmpty() ? RECT{}
                                      : RECT{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
  return !m_pImpl->m_invalid.isEmpty();
}

CDC* CWnd::GetDC() {
  // The window owns the context until ReleaseDC, and the pointer holds while others are added,
  // since the list stores pointers and not the contexts themselves.
  m_pImpl->m_dcs.push_back(std::make_unique<CClientDC>(this));
  return m_pImpl->m_dcs.back().get();
}

int CWnd::ReleaseDC(CDC* pDC) {
  auto& dcs = m_pImpl->m_dcs;
  for (auto it = dcs.begin(); it != dcs.end(); ++it) {
    if (it->get() == pDC) {
      dcs.erase(it);
      return 1;
    }
  }
  // A context that did not come from this window's GetDC or BeginPaint is left alone.
  return 0;
}

CDC* CWnd::BeginPaint(PAINTSTRUCT* ps) {
  auto dc = std::make_unique<CDC>();
  // May run the window's erase handler, so part of the drawing can be done before this method
  // returns. Each call needs an EndPaint, which frees the context.
  m_pImpl->PreparePaint(*dc, ps);
  m_pImpl->m_dcs.push_back(std::move(dc));
  return m_pImpl->m_dcs.back().get();
}

void CWnd::EndPaint(const PAINTSTRUCT* ps) {
  if (ps) ReleaseDC(ps->hdc);
}

const QImage* CWnd::GetRetainedImage() const {
  // The image belongs to the window's surface, so the pointer must not be kept past the window.
  // Wrapped widgets have none.
  return m_pImpl->m_surface ? &m_pImpl->m_surface->Image() : nullptr;
}

QWidget* CWnd::GetWidget() const { return m_pImpl->m_widget; }

// ---------------------------------------------------------------------------
// Capture, timers, keys

CWnd* CWnd::SetCapture() {
  CWnd* old = qv::CaptureWindow();
  if (old == this) return old;
  // Set before the old window is told, so that its handler already sees the new holder.
  qv::CaptureWindow() = this;
  if (old) {
    if (old->m_pImpl->m_widget) old->m_pImpl->m_widget->releaseMouse();
    old->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m_hWnd));
  }
  // Offscreen (tests) there is no pointer to grab.
  if (QWidget* w = m_pImpl->m_widget; w && w->isVisible() && QGuiApplication::platformName() != "offscreen")
    w->grabMouse();
  return old;
}

CWnd* CWnd::GetCapture() { return qv::CaptureWindow(); }

BOOL CWnd::ReleaseCapture() {
  CWnd* old = qv::CaptureWindow();
  if (!old) return TRUE;
  // Cleared before the message goes out, so a handler that calls ReleaseCapture again finds
  // nothing to release.
  qv::CaptureWindow() = nullptr;
  if (old->m_pImpl->m_widget) old->m_pImpl->m_widget->releaseMouse();
  old->SendMessage(WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

UINT CWnd::SetTimer(UINT nIDEvent, UINT nElapse) {
  auto& impl = *m_pImpl;
  if (!impl.m_widget) return 0;
  // A timer with the same id is replaced, which restarts its interval.
  KillTimer(nIDEvent);
  auto* timer = new QTimer(impl.m_widget);
  // The tick looks the window up by its handle and so does not depend on the object that set the
  // timer, which SubclassWindow may have exchanged since.
  HWND self = m_hWnd;
  QObject::connect(timer, &QTimer::timeout, [self, nIDEvent] {
    // A held window's ticks wait: its next tick after the hold comes.
    if (CRequestHold::IsHeld(self)) return;
    qv::NoteMessageActivity();
    if (CWnd* wnd = CWnd::FromHandle(self)) wnd->SendMessage(WM_TIMER, nIDEvent, 0);
  });
  timer->start(static_cast<int>(nElapse));
  impl.m_timers[nIDEvent] = timer;
  return nIDEvent;
}

BOOL CWnd::KillTimer(UINT nIDEvent) {
  auto& timers = m_pImpl->m_timers;
  auto it = timers.find(nIDEvent);
  if (it == timers.end()) return FALSE;
  delete it->second;
  timers.erase(it);
  return TRUE;
}

short GetKeyState(int nVirtKey) {
  if (!QApplication::instance()) return 0;
  // The lock keys answer their toggle state in the low bit.
  if (nVirtKey == VK_CAPITAL || nVirtKey == VK_NUMLOCK || nVirtKey == VK_SCROLL)
    return qv::IsLockKeyOn(static_cast<UINT>(nVirtKey)) ? 1 : 0;
  // While a key or mouse message is handled, the state that came with it.
  Qt::KeyboardModifiers mods =
      qv::InputModifiers().active ? qv::InputModifiers().mods : QGuiApplication::queryKeyboardModifiers();
  Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  // Simulated keys count as well as the real ones, so either source is enough for Shift or Control
  // to read as down.
  const UINT simulated = qv::SimulatedKeys();
  bool down = false;
  switch (nVirtKey) {
    case VK_SHIFT:
      down = (mods & Qt::ShiftModifier) || (simulated & MK_SHIFT);
      break;
    case VK_CONTROL:
      down = (mods & Qt::ControlModifier) || (simulated & MK_CONTROL);
      break;
    case VK_MENU:
      down = mods & Qt::AltModifier;
      break;
    case 0x01:
      down = buttons & Qt::LeftButton;
      break;
    case 0x02:
      down = buttons & Qt::RightButton;
      break;
    case 0x04:
      down = buttons & Qt::MiddleButton;
      break;
    default:
      break;
  }
  // Down sets the top bit, which makes the short negative, so callers can test for a value below 0
  // or for 0x8000.
  return down ? static_cast<short>(0x8000) : 0;
}

namespace {
int g_beeps = 0;
}  // namespace

BOOL MessageBeep(UINT) {
  // Counted even without an application to make the sound, so GetBeepCount tells how often a beep
  // was asked for.
  ++g_beeps;
  if (QApplication::instance()) QApplication::beep();
  return TRUE;
}

int GetBeepCount() { return g_beeps; }

BOOL CWnd::TrackPopupMenu(CMenu* pMenu, int x, int y) {
  if (!pMenu) return FALSE;
  return pMenu->TrackPopupMenu(0, x, y, this);
}
