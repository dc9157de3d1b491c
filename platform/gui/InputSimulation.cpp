/*
 * Feeds keys, text, clicks and closing requests into the program along one of two paths. When
 * qv::desktop::On() holds, most calls hand the input to the desktop layer; otherwise they build Qt
 * events and send them synchronously, so the handlers have run by the time the call returns.
 * Virtual keys are translated to a Qt key, modifiers and text before they reach the shared
 * SendPress, SendRelease and SendKey, and the mouse calls share Click. SimulateWindowKey and
 * SimulateTextInto choose their receiver themselves and do not depend on the keyboard focus to
 * find it.
 */
#include "platform/gui/InputSimulation.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/gui/OleDataSource.h"
#include "platform/gui/OleDropTarget.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/DesktopWindows.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/FrameButtons.h"
#include "platform/gui/impl/ServerInput.h"

// Qt's own shortcut delivery of a key press (the desktop's path): TRUE when a
// shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

// The modifiers are independent bits: 0x0C holds kSimControl and kSimAlt's neighbour kSimShift, so
// it gives Ctrl and Shift together. Other bits are ignored.
Qt::KeyboardModifiers QtModifiers(UINT m) {
  Qt::KeyboardModifiers q;
  if (m & kSimShift) q |= Qt::ShiftModifier;
  if (m & kSimControl) q |= Qt::ControlModifier;
  if (m & kSimAlt) q |= Qt::AltModifier;
  return q;
}

// A key's press at the focus widget, as the desktop delivers it: the
// shortcuts of the window (menu keys, accelerators) come first unless the
// widget wants the key itself.
bool SendPress(int key, Qt::KeyboardModifiers mods, const QString& text, bool autoRepeat) {
  if (qv::desktop::On()) return qv::desktop::KeyDown(key, mods, text);
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  QKeyEvent press(QEvent::KeyPress, key, mods, text, autoRepeat);
  // A shortcut that takes the key ends the press here, and the widget gets no KeyPress. The result
  // is still true, because the key was delivered.
  if (qt_sendShortcutOverrideEvent(focus, press.timestamp(), key, mods, text, autoRepeat)) return true;
  QApplication::sendEvent(focus, &press);
  return true;
}

bool SendRelease(int key, Qt::KeyboardModifiers mods, const QString& text) {
  if (qv::desktop::On()) return qv::desktop::KeyUp(key, mods, text);
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(focus, &release);
  return true;
}

// Only the press decides the result. Its handler may close the window or move the focus, so the
// release looks up the focus widget afresh and may find another one or none.
bool SendKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
  if (qv::desktop::On()) return qv::desktop::Key(key, mods, text);
  if (!SendPress(key, mods, text, false)) return false;
  SendRelease(key, mods, text);
  return true;
}

// The character a key types, none with Ctrl or Alt held.
QString TextOf(UINT vk, UINT modifiers) {
  if (modifiers & (kSimControl | kSimAlt)) return QString();
  // 'A' without Shift gives 65 - 65 + 97 = 97, the letter 'a'. Digits ignore Shift: '1' stays "1"
  // with it.
  if (vk >= 'A' && vk <= 'Z') return QChar((modifiers & kSimShift) ? vk : vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return QChar(vk);
  switch (vk) {
    case VK_RETURN:
      return QStringLiteral("\r");
    case VK_TAB:
      return QStringLiteral("\t");
    case VK_ESCAPE:
      return QChar(0x1B);
    case VK_SPACE:
      return QStringLiteral(" ");
    case VK_BACK:
      return QChar(0x08);
    case VK_ADD:
      return QStringLiteral("+");
    case VK_SUBTRACT:
      return QStringLiteral("-");
    default:
      return QString();
  }
}

// Gives the widget under the point and, in local, the point in that widget's own coordinates. For
// a direct child at (10, 20), the point (15, 50) becomes (5, 30). Without a window widget, local
// is left as it was.
QWidget* WidgetAt(CWnd* pWnd, CPoint point, QPoint& local) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return nullptr;
  // childAt finds nothing where no visible child covers the point; the window's own widget is the
  // target then.
  QWidget* child = w->childAt(point.x, point.y);
  QWidget* target = child ? child : w;
  local = target->mapFrom(w, QPoint(point.x, point.y));
  return target;
}

}  // namespace

BOOL SimulatesDesktopInput() { return qv::desktop::On() ? TRUE : FALSE; }

std::string MissingDesktopInput() { return qv::desktop::DesktopInputMissing(); }

BOOL SimulateKey(UINT vk, UINT modifiers) {
  // The context-menu key is complete with its press, so no release follows on this path.
  if (vk == VK_APPS) return SimulateKeyDown(vk, modifiers);
  int key = qv::QtKeyOf(vk);
  if (!key) return FALSE;
  // Qt has a key code of its own for Shift+Tab, which moves the focus backwards.
  if (vk == VK_TAB && (modifiers & kSimShift)) key = Qt::Key_Backtab;
  return SendKey(key, QtModifiers(modifiers), TextOf(vk, modifiers)) ? TRUE : FALSE;
}

BOOL SimulateKeyAhead(UINT vk, UINT modifiers) {
  const int key = qv::QtKeyOf(vk);
  // Without a desktop there is no queue outside the program in which a key could wait, as a sent
  // event is handled at once.
  if (!key || !qv::desktop::On()) return FALSE;
  return qv::desktop::KeyAhead(key, QtModifiers(modifiers), TextOf(vk, modifiers)) ? TRUE : FALSE;
}

BOOL SimulateKeyDown(UINT vk, UINT modifiers, BOOL autoRepeat) {
  if (vk == VK_APPS) {
    if (qv::desktop::On())
      return qv::desktop::Key(Qt::Key_Menu, QtModifiers(modifiers), QString()) ? TRUE : FALSE;
    // The context-menu key asks the focused widget for its menu.
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return FALSE;
    const QPoint centre = focus->rect().center();
    // A menu asked for by key has no mouse position, so the widget's centre stands in, given both
    // in its own and in screen coordinates. The caller gets TRUE even when the widget ignores the
    // event.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre),
                           QtModifiers(modifiers));
    QApplication::sendEvent(focus, &menu);
    return TRUE;
  }
  const int key = qv::QtKeyOf(vk);
  if (!key) return FALSE;
  return SendPress(key, QtModifiers(modifiers), TextOf(vk, modifiers), autoRepeat != 0) ? TRUE : FALSE;
}

BOOL SimulateKeyUp(UINT vk, UINT modifiers) {
  const int key = qv::QtKeyOf(vk);
  if (!key) return FALSE;
  return SendRelease(key, QtModifiers(modifiers), TextOf(vk, modifiers)) ? TRUE : FALSE;
}

BOOL SimulateText(const std::string& text) {
  if (qv::desktop::On()) {
    qv::desktop::Type(QString::fromStdString(text));
    return TRUE;
  }
  // Going by code points keeps a character that takes two QChars in a QString together as one key.
  for (char32_t c : QString::fromStdString(text).toUcs4()) {
    QString s = QString::fromUcs4(&c, 1);
    int key = 0;
    // Both letter cases share one key code, so 'c' and 'C' each give Qt::Key_A + 2. The case is
    // carried by the text and by the Shift modifier below.
    if (c >= 'a' && c <= 'z') key = Qt::Key_A + static_cast<int>(c - 'a');
    if (c >= 'A' && c <= 'Z') key = Qt::Key_A + static_cast<int>(c - 'A');
    if (c >= '0' && c <= '9') key = Qt::Key_0 + static_cast<int>(c - '0');
    if (c == ' ') key = Qt::Key_Space;
    if (c == '.') key = Qt::Key_Period;
    if (c == ',') key = Qt::Key_Comma;
    if (c == '-') key = Qt::Key_Minus;
    // Characters without a code here, such as accented letters, still type, because the event
    // carries them as text.
    if (!key) key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    // Typing stops at the first character that finds no focus widget; those before it have already
    // been delivered.
    if (!SendKey(key, mods, s)) return FALSE;
  }
  return TRUE;
}

namespace {

// Shared by the single, double and right clicks. The point is in the coordinates of pWnd's widget,
// and FALSE means only that there was no widget to click.
BOOL Click(CWnd* pWnd, CPoint point, UINT modifiers, Qt::MouseButton button, bool twice) {
  QPoint local;
  QWidget* target = WidgetAt(pWnd, point, local);
  if (!target) return FALSE;
  Qt::KeyboardModifiers mods = QtModifiers(modifiers);
  if (qv::desktop::On()) {
    // The desktop path leaves the focus alone here, unlike the sent events below, for which it has
    // to be set by hand.
    qv::desktop::Click(target, local, button, twice ? 2 : 1, mods);
    return TRUE;
  }
  QPointF global = target->mapToGlobal(QPointF(local));
  // The press gives the focus as the desktop's would: to the first widget
  // from the one clicked up to its window that takes the focus by a click.
  for (QWidget* w = target; w; w = w->parentWidget()) {
    // Disabled widgets and those that refuse click focus are passed over, so a click on a plain
    // label can focus the panel around it.
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
      w->setFocus(Qt::MouseFocusReason);
      break;
    }
    // The search ends at the window, so a click in a dialog cannot focus a widget of the window
    // that owns it.
    if (w->isWindow()) break;
  }
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, button, button, mods);
  QApplication::sendEvent(target, &press);
  // The held buttons describe the state after the event, which is why the release names its button
  // but holds none.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, button, Qt::NoButton, mods);
  QApplication::sendEvent(target, &release);
  // Qt reports the second press of a double click as MouseButtonDblClick in place of a press, so
  // the order is press, release, double click, release.
  if (twice) {
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(local), global, button, button, mods);
    QApplication::sendEvent(target, &dbl);
    QMouseEvent release2(QEvent::MouseButtonRelease, QPointF(local), global, button, Qt::NoButton, mods);
    QApplication::sendEvent(target, &release2);
  }
  return TRUE;
}

}  // namespace

BOOL SimulateClick(CWnd* pWnd, CPoint point, UINT modifiers) {
  return Click(pWnd, point, modifiers, Qt::LeftButton, false);
}

BOOL SimulateDoubleClick(CWnd* pWnd, CPoint point) { return Click(pWnd, point, 0, Qt::LeftButton, true); }

BOOL SimulateRightClick(CWnd* pWnd, CPoint point) { return Click(pWnd, point, 0, Qt::RightButton, false); }

BOOL SimulateCloseButton(CWnd* pWnd) {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  if (!widget) return FALSE;
  // A document window's title bar is its sub-window's in the main window's
  // area; any other window's is its top-level window's.
  QWidget* titled = qobject_cast<QMdiSubWindow*>(widget->parentWidget());
  if (!titled) titled = widget->window();
  if (!titled || !titled->isVisible()) return FALSE;
  // The window may refuse to close, and the result of close() is not passed on: TRUE means that it
  // was asked, not that it has gone.
  titled->close();
  return TRUE;
}

BOOL SimulateDesktopClose(CWnd* pWnd, DesktopClose way) {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  QWidget* window = widget ? widget->window() : nullptr;
  if (!window || !qv::desktop::On()) return FALSE;
  QPoint at;
  switch (way) {
    case DesktopClose::titleBarButton:
      // When the frame yields no point for the button, nothing has been clicked yet and the call
      // gives up.
      if (!qv::desktop::FrameButtonPoint(window, qv::desktop::FrameButton::close, &at)) return FALSE;
      qv::desktop::Click(at, Qt::LeftButton, 1);
      break;
    case DesktopClose::altF4:
      if (!qv::desktop::FrameButtonPoint(window, qv::desktop::FrameButton::title, &at)) return FALSE;
      qv::desktop::Click(at, Qt::LeftButton, 1);
      qv::desktop::Key(Qt::Key_F4, Qt::AltModifier, QString());
      break;
    case DesktopClose::taskBar:
      if (!qv::xwindows::AskToClose(static_cast<std::uintptr_t>(window->winId()))) return FALSE;
      break;
  }
  qv::desktop::Settle();
  return TRUE;
}

namespace {

// A static inside the function is built on first use. It outlives each call, as a drag may start
// long after the handler was set.
std::function<DWORD(COleDataSource&, DWORD)>& DragHandler() {
  static std::function<DWORD(COleDataSource&, DWORD)> handler;
  return handler;
}

}  // namespace

void SetDragHandler(std::function<DWORD(COleDataSource& data, DWORD allowedEffects)> handler) {
  DragHandler() = std::move(handler);
  // An empty function tests false, so setting one takes the drag loop away. The loop set here
  // captures nothing and fetches the stored handler at each drag.
  if (DragHandler()) {
    COleDataSource::SetDragLoop(
        [](COleDataSource& data, DWORD allowed) { return DragHandler()(data, allowed); });
  } else {
    COleDataSource::SetDragLoop(nullptr);
  }
}

// A window without a registered target refuses the data, just as a target that does not want it
// would.
DWORD SimulateDrop(CWnd* pTarget, COleDataSource& data, CPoint point, DWORD allowedEffects) {
  COleDropTarget* target = COleDropTarget::FromWindow(pTarget);
  return target ? target->SimulateDrop(pTarget, data, point, allowedEffects) : DROPEFFECT_NONE;
}

BOOL SimulateThumbDrag(CWnd* pWnd, double fraction) {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
  // A scrolling view (a form) has its bars as its own children.
  if (!area && widget) {
    // Only direct children count, so the bar of a list inside the form is not mistaken for the
    // form's own. If several shown vertical bars qualify, the last one found is used.
    for (QScrollBar* child : widget->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
      if (child->orientation() == Qt::Vertical && child->isVisible()) bar = child;
    }
  }
  if (!bar) return FALSE;
  // Fractions outside 0 to 1 are held to the ends. With a range of 10 to 110, 0.25 gives 10 + 25 =
  // 35.
  const double f = std::clamp(fraction, 0.0, 1.0);
  // The slider must be down while it moves: only then does Qt emit sliderMoved. Letting it go also
  // commits the position for a bar that does not track its value during the drag.
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->minimum() +
                         static_cast<int>(std::lround(f * (bar->maximum() - bar->minimum()))));
  bar->setSliderDown(false);
  return TRUE;
}

void ProcessPendingEvents() {
  if (qv::desktop::On()) qv::desktop::Settle();
  // One event may post others, so several rounds run, but a fixed number of them, so that a
  // program that keeps posting cannot hold the caller here for ever. Deferred deletes are sent
  // explicitly because processEvents may leave them for an outer event loop.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

namespace {

// Sends straight to the receiver, without the focus lookup and shortcut check of SendPress, and
// without modifiers.
void Stroke(QObject* receiver, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(receiver, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(receiver, &release);
}

}  // namespace

void SimulateWindowKey(CWnd* pWnd, UINT vk) {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  if (!widget) return;
  QWidget* top = widget->window();
  // The window of the windowing system, made when it does not exist yet.
  top->winId();
  // The window object is preferred because Qt passes its keys on to the focused widget inside; the
  // top-level widget is used only when there is no such object.
  QObject* receiver = top->windowHandle() ? static_cast<QObject*>(top->windowHandle()) : top;
  Stroke(receiver, qv::QtKeyOf(vk), QString());
}

void SimulateTextInto(CWnd* pControl, const std::string& text) {
  QWidget* widget = pControl ? pControl->GetWidget() : nullptr;
  if (!widget) return;
  for (const char32_t code : QString::fromStdString(text).toUcs4()) {
    if (code == U'\n') {
      Stroke(widget, Qt::Key_Return, QStringLiteral("\r"));
      continue;
    }
    const QString character = QString::fromUcs4(&code, 1);
    const bool latinLetter = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    // Qt's letter codes equal the capital's character code, so 'b' is sent as 66, Qt::Key_B. Other
    // characters, digits included, go as an unknown key and rely on their text.
    Stroke(widget, latinLetter ? static_cast<int>(character.toUpper().at(0).unicode()) : Qt::Key_unknown,
           character);
  }
}
