#include "platform/gui/PointerSimulation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/EventTranslation.h"
#include "platform/gui/impl/EventWait.h"

namespace {

// Whether a simulated press of the left button is held.
bool g_leftHeld = false;

Qt::KeyboardModifiers ModifiersOf(UINT keys) {
  Qt::KeyboardModifiers mods;
  if (keys & MK_SHIFT) mods |= Qt::ShiftModifier;
  if (keys & MK_CONTROL) mods |= Qt::ControlModifier;
  return mods;
}

// The keys are held for the time of one delivery.
class HeldKeys {
 public:
  explicit HeldKeys(UINT keys) : m_old(qv::SimulatedKeys()) {
    qv::SimulatedKeys() = keys & (MK_SHIFT | MK_CONTROL);
  }
  ~HeldKeys() { qv::SimulatedKeys() = m_old; }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  UINT m_old;
};

// The widget under a point of the window's client area, and the point in it.
QWidget* WidgetAt(CWnd* pWnd, CPoint point, QPointF& local) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return nullptr;
  QWidget* child = w->childAt(point.x, point.y);
  QWidget* target = child ? child : w;
  local = QPointF(target->mapFrom(w, QPoint(point.x, point.y)));
  return target;
}

BOOL SendMouse(CWnd* pWnd, CPoint point, UINT keys, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QPointF local;
  QWidget* target = WidgetAt(pWnd, point, local);
  if (!target) return FALSE;
  HeldKeys held(keys);
  QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, ModifiersOf(keys));
  QApplication::sendEvent(target, &event);
  return TRUE;
}

Qt::MouseButtons Held() {
  return g_leftHeld ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton);
}

int QtKeyOf(UINT vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return static_cast<int>(vk);
  switch (vk) {
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_UP:
      return Qt::Key_Up;
    case VK_DOWN:
      return Qt::Key_Down;
    case VK_SPACE:
      return Qt::Key_Space;
    default:
      return 0;
  }
}

}  // namespace

BOOL SimulateMousePress(CWnd* pWnd, CPoint point, UINT keys) {
  g_leftHeld = true;
  return SendMouse(pWnd, point, keys, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

BOOL SimulateMouseMove(CWnd* pWnd, CPoint point, UINT keys) {
  return SendMouse(pWnd, point, keys, QEvent::MouseMove, Qt::NoButton, Held());
}

BOOL SimulateMouseRelease(CWnd* pWnd, CPoint point, UINT keys) {
  g_leftHeld = false;
  return SendMouse(pWnd, point, keys, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

BOOL SimulateMouseDoubleClick(CWnd* pWnd, CPoint point, UINT keys) {
  if (!SimulateMousePress(pWnd, point, keys) || !SimulateMouseRelease(pWnd, point, keys)) return FALSE;
  g_leftHeld = true;
  SendMouse(pWnd, point, keys, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  return SimulateMouseRelease(pWnd, point, keys);
}

BOOL SimulateWheel(CWnd* pWnd, CPoint point, int delta, UINT keys) {
  QPointF local;
  QWidget* target = WidgetAt(pWnd, point, local);
  if (!target) return FALSE;
  HeldKeys held(keys);
  QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Held(), ModifiersOf(keys),
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
  return TRUE;
}

BOOL SimulateKeyStroke(CWnd* pWnd, UINT vk, UINT keys) {
  QWidget* target = pWnd ? pWnd->GetWidget() : nullptr;
  const int key = QtKeyOf(vk);
  if (!target || !key) return FALSE;
  HeldKeys held(keys);
  const Qt::KeyboardModifiers mods = ModifiersOf(keys);
  const int qtKey = (vk == VK_TAB && (keys & MK_SHIFT)) ? Qt::Key_Backtab : key;
  QKeyEvent press(QEvent::KeyPress, qtKey, mods);
  QApplication::sendEvent(target, &press);
  if (QWidget* still = pWnd->GetWidget()) {
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods);
    QApplication::sendEvent(still, &release);
  }
  return TRUE;
}

BOOL SimulateBorderDrag(CMDIChildWnd* pFrame, CSize by) {
  QPointer<QMdiSubWindow> sub = pFrame ? pFrame->GetSubWindow() : nullptr;
  if (!sub || !sub->isVisible() || sub->isMaximized() || sub->isMinimized()) return FALSE;
  // The pointer rests on the corner until the window shows it may be sized
  // there (a window sized a moment ago learns its new corners a little
  // later), presses, moves in four steps and lets go. The corner's place in
  // the window stays where it is while the window is sized.
  const QPointF corner(sub->width() - 2, sub->height() - 2);
  if (qv::desktop::On()) {
    // The pointer comes to the corner from inside the window, as a hand
    // brings it, and rests there until the window shows the sizing cursor
    // (or a moment has passed) before it presses.
    const QPoint from = sub->mapToGlobal(corner.toPoint());
    qv::desktop::MoveTo(from - QPoint(8, 8));
    qv::desktop::MoveTo(from);
    QElapsedTimer resting;
    resting.start();
    while (sub && sub->cursor().shape() != Qt::SizeFDiagCursor && resting.elapsed() < 500)
      qv::AwaitEvents(20);
    if (!sub) return FALSE;
    qv::desktop::Drag(from, from + QPoint(by.cx, by.cy));
    return sub ? TRUE : FALSE;
  }
  auto send = [&sub](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    if (!sub) return;
    QMouseEvent event(type, at, sub->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(sub, &event);
  };
  QElapsedTimer resting;
  resting.start();
  for (;;) {
    send(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    if (!sub || sub->cursor().shape() == Qt::SizeFDiagCursor) break;
    if (resting.elapsed() > 2000) return FALSE;
    qv::AwaitEvents(20);
  }
  send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
  constexpr int kSteps = 4;
  QPointF at = corner;
  for (int i = 1; i <= kSteps; ++i) {
    at = corner + QPointF(static_cast<double>(by.cx) * i / kSteps, static_cast<double>(by.cy) * i / kSteps);
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  return sub ? TRUE : FALSE;
}

void RunPendingEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
