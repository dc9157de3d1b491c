#include "platform/gui/InputSimulation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/gui/Wnd.h"
#include "platform/gui/impl/EventTranslation.h"

namespace {

int QtKeyOf(UINT vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  switch (vk) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_SPACE:
      return Qt::Key_Space;
    case VK_PRIOR:
      return Qt::Key_PageUp;
    case VK_NEXT:
      return Qt::Key_PageDown;
    case VK_END:
      return Qt::Key_End;
    case VK_HOME:
      return Qt::Key_Home;
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_UP:
      return Qt::Key_Up;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_DOWN:
      return Qt::Key_Down;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_CAPITAL:
      return Qt::Key_CapsLock;
    case VK_NUMLOCK:
      return Qt::Key_NumLock;
    case VK_SCROLL:
      return Qt::Key_ScrollLock;
    default:
      return 0;
  }
}

Qt::KeyboardModifiers QtModifiers(UINT m) {
  Qt::KeyboardModifiers q;
  if (m & kSimShift) q |= Qt::ShiftModifier;
  if (m & kSimControl) q |= Qt::ControlModifier;
  if (m & kSimAlt) q |= Qt::AltModifier;
  return q;
}

bool SendKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(focus, &press);
  if (QWidget* now = QApplication::focusWidget()) {
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(now, &release);
  }
  return true;
}

QWidget* WidgetAt(CWnd* pWnd, CPoint point, QPoint& local) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return nullptr;
  QWidget* child = w->childAt(point.x, point.y);
  QWidget* target = child ? child : w;
  local = target->mapFrom(w, QPoint(point.x, point.y));
  return target;
}

}  // namespace

BOOL SimulateKey(UINT vk, UINT modifiers) {
  int key = QtKeyOf(vk);
  if (!key) return FALSE;
  QString text;
  if (!(modifiers & (kSimControl | kSimAlt))) {
    if (vk >= 'A' && vk <= 'Z') text = QChar((modifiers & kSimShift) ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') text = QChar(vk);
    if (vk == VK_RETURN) text = QStringLiteral("\r");
    if (vk == VK_TAB) text = QStringLiteral("\t");
    if (vk == VK_ESCAPE) text = QChar(0x1B);
    if (vk == VK_SPACE) text = QStringLiteral(" ");
    if (vk == VK_BACK) text = QChar(0x08);
  }
  if (vk == VK_TAB && (modifiers & kSimShift)) key = Qt::Key_Backtab;
  return SendKey(key, QtModifiers(modifiers), text) ? TRUE : FALSE;
}

BOOL SimulateText(const std::string& text) {
  for (char32_t c : QString::fromStdString(text).toUcs4()) {
    QString s = QString::fromUcs4(&c, 1);
    int key = 0;
    if (c >= 'a' && c <= 'z') key = Qt::Key_A + static_cast<int>(c - 'a');
    if (c >= 'A' && c <= 'Z') key = Qt::Key_A + static_cast<int>(c - 'A');
    if (c >= '0' && c <= '9') key = Qt::Key_0 + static_cast<int>(c - '0');
    if (c == ' ') key = Qt::Key_Space;
    if (c == '.') key = Qt::Key_Period;
    if (c == ',') key = Qt::Key_Comma;
    if (c == '-') key = Qt::Key_Minus;
    if (!key) key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    if (!SendKey(key, mods, s)) return FALSE;
  }
  return TRUE;
}

namespace {

BOOL Click(CWnd* pWnd, CPoint point, UINT modifiers, Qt::MouseButton button, bool twice) {
  QPoint local;
  QWidget* target = WidgetAt(pWnd, point, local);
  if (!target) return FALSE;
  Qt::KeyboardModifiers mods = QtModifiers(modifiers);
  QPointF global = target->mapToGlobal(QPointF(local));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, button, button, mods);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, button, Qt::NoButton, mods);
  QApplication::sendEvent(target, &release);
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

void ProcessPendingEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

namespace {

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
  QObject* receiver = top->windowHandle() ? static_cast<QObject*>(top->windowHandle()) : top;
  Stroke(receiver, QtKeyOf(vk), QString());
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
    Stroke(widget, latinLetter ? static_cast<int>(character.toUpper().at(0).unicode()) : Qt::Key_unknown,
           character);
  }
}
