/*
 * Plays a user's keys and mouse to windows inside the program by handing Qt events straight to
 * widgets. The key functions pick their widget with KeyTarget, the mouse functions with
 * MouseTarget, and key codes and modifier flags are translated to Qt's on the way. Delivery is
 * synchronous: the widget has handled the event when the call returns, while whatever it posted
 * waits for ProcessPendingEvents. Drag and drop goes another way, through a handler that replaces
 * the drag loop and through the target window's COleDropTarget.
 */
#include "platform/gui/testing/UserInput.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>

#include "platform/gui/OleDataSource.h"
#include "platform/gui/OleDropTarget.h"
#include "platform/gui/Wnd.h"

namespace {

Qt::Key QtKeyOf(UINT vk) {
  // Letters and digits have the same codes in both sets, so a cast is enough; function keys are
  // shifted by their distance from F1, so VK_F1 + 4 becomes Key_F5.
  if (vk >= 'A' && vk <= 'Z') return static_cast<Qt::Key>(vk);
  if (vk >= '0' && vk <= '9') return static_cast<Qt::Key>(vk);
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(vk - VK_F1));
  switch (vk) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_SHIFT:
      return Qt::Key_Shift;
    case VK_CONTROL:
      return Qt::Key_Control;
    case VK_MENU:
      return Qt::Key_Alt;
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
    case VK_ADD:
      return Qt::Key_Plus;
    case VK_SUBTRACT:
      return Qt::Key_Minus;
    case VK_APPS:
      return Qt::Key_Menu;
    default:
      return Qt::Key_unknown;
  }
}

// The text an auto-repeated key carries; for single presses QTest works out the text itself.
// Control or Alt leaves it empty. Letters arrive as capitals, so without Shift 'A' (65) becomes
// 'a' (97); digits ignore Shift.
QString TextOf(UINT vk, UINT modifiers) {
  if (modifiers & (kKeyControl | kKeyAlt)) return QString();
  if (vk >= 'A' && vk <= 'Z') return QString(QChar(modifiers & kKeyShift ? vk : vk + 32));
  if (vk >= '0' && vk <= '9') return QString(QChar(vk));
  switch (vk) {
    case VK_SPACE:
      return QStringLiteral(" ");
    case VK_RETURN:
      return QStringLiteral("\r");
    case VK_ESCAPE:
      return QString(QChar(0x1B));
    case VK_BACK:
      return QString(QChar(0x08));
    case VK_ADD:
      return QStringLiteral("+");
    case VK_SUBTRACT:
      return QStringLiteral("-");
    default:
      return QString();
  }
}

Qt::KeyboardModifiers QtModifiers(UINT modifiers) {
  Qt::KeyboardModifiers m;
  if (modifiers & kKeyShift) m |= Qt::ShiftModifier;
  if (modifiers & kKeyControl) m |= Qt::ControlModifier;
  if (modifiers & kKeyAlt) m |= Qt::AltModifier;
  return m;
}

// A given window gets the key whether or not it has the focus. Without one the key goes where a
// real one would, to the focused widget or else the active window; the result can be null, which
// callers check.
QWidget* KeyTarget(CWnd* pWnd) {
  if (pWnd && pWnd->GetWidget()) return pWnd->GetWidget();
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

// The widget that gets a mouse event at a client point of the window, and
// the point in its own coordinates.
QWidget* MouseTarget(CWnd* pWnd, CPoint point, QPoint& local) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return nullptr;
  QPoint p(point.x, point.y);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    // Qt gives a scroll area's mouse events to its viewport, which lies inside the frame: with a
    // frame 1 wide, (5, 5) becomes (4, 4). A point on a scroll bar falls outside the viewport and
    // is looked up among the children below.
    QWidget* viewport = area->viewport();
    QPoint inViewport = viewport->mapFrom(w, p);
    if (viewport->rect().contains(inViewport)) {
      local = inViewport;
      return viewport;
    }
  }
  QWidget* child = w->childAt(p);
  // A window drawn by the program gets its own events; a control built by
  // Qt inside it gets those over it.
  if (child && CWnd::FromWidget(child) != pWnd) {
    local = child->mapFrom(w, p);
    return child;
  }
  local = p;
  return w;
}

Qt::MouseButton QtButton(UINT button) { return button == 0x0002 ? Qt::RightButton : Qt::LeftButton; }

std::function<DWORD(COleDataSource&, DWORD)>& DragHandler() {
  static std::function<DWORD(COleDataSource&, DWORD)> handler;
  return handler;
}

// The button is the one that changed, the buttons are those held after the change: a left press
// carries left in both, its release carries left and none, a move none and whatever is held.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  QMouseEvent e(type, QPointF(local), target->mapToGlobal(QPointF(local)), button, buttons, mods);
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::sendEvent(target, &e);
}

}  // namespace

// Each half looks up its own target: without a given window, a press that moves the focus sends
// the release to the newly focused widget.
void SimulateKey(CWnd* pWnd, UINT vk, UINT modifiers) {
  SimulateKeyDown(pWnd, vk, modifiers);
  SimulateKeyUp(pWnd, vk, modifiers);
}

void SimulateKeyDown(CWnd* pWnd, UINT vk, UINT modifiers, BOOL autoRepeat) {
  QWidget* target = KeyTarget(pWnd);
  if (!target) return;
  if (vk == VK_APPS) {
    // The context-menu key asks the focused window for its menu.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, target->rect().center(),
                           target->mapToGlobal(target->rect().center()), QtModifiers(modifiers));
    QApplication::sendEvent(target, &menu);
    return;
  }
  // QTest::keyPress cannot mark a key as repeated, so the event is made with its text and the
  // repeat flag given outright.
  if (autoRepeat) {
    QTest::simulateEvent(target, true, QtKeyOf(vk), QtModifiers(modifiers), TextOf(vk, modifiers), true);
    return;
  }
  QTest::keyPress(target, QtKeyOf(vk), QtModifiers(modifiers));
}

void SimulateKeyUp(CWnd* pWnd, UINT vk, UINT modifiers, BOOL autoRepeat) {
  QWidget* target = KeyTarget(pWnd);
  if (!target) return;
  if (autoRepeat) {
    QTest::simulateEvent(target, false, QtKeyOf(vk), QtModifiers(modifiers), TextOf(vk, modifiers), true);
    return;
  }
  QTest::keyRelease(target, QtKeyOf(vk), QtModifiers(modifiers));
}

void SimulateText(CWnd* pWnd, const std::string& text) {
  QWidget* target = KeyTarget(pWnd);
  // Each character is sent as a press and a release; the string is read as UTF-8.
  if (target) QTest::keyClicks(target, QString::fromStdString(text));
}

void SimulateMouseDown(CWnd* pWnd, CPoint point, UINT button, UINT modifiers) {
  QPoint local;
  if (QWidget* target = MouseTarget(pWnd, point, local))
    SendMouse(target, QEvent::MouseButtonPress, local, QtButton(button), QtButton(button),
              QtModifiers(modifiers));
}

void SimulateMouseMove(CWnd* pWnd, CPoint point, UINT buttons) {
  QPoint local;
  Qt::MouseButtons held;
  // The held buttons tell a drag from a plain move, so a simulated drag must pass them with each
  // move.
  if (buttons & 0x0001) held |= Qt::LeftButton;
  if (buttons & 0x0002) held |= Qt::RightButton;
  if (QWidget* target = MouseTarget(pWnd, point, local))
    SendMouse(target, QEvent::MouseMove, local, Qt::NoButton, held, Qt::NoModifier);
}

void SimulateMouseUp(CWnd* pWnd, CPoint point, UINT button, UINT modifiers) {
  QPoint local;
  if (QWidget* target = MouseTarget(pWnd, point, local))
    SendMouse(target, QEvent::MouseButtonRelease, local, QtButton(button), Qt::NoButton, QtModifiers(modifiers));
}

void SimulateClick(CWnd* pWnd, CPoint point, UINT button, UINT modifiers) {
  SimulateMouseDown(pWnd, point, button, modifiers);
  // The release finds its target anew, so it goes to whatever lies at the point once the press has
  // been handled.
  SimulateMouseUp(pWnd, point, button, modifiers);
}

void SimulateDoubleClick(CWnd* pWnd, CPoint point) {
  QPoint local;
  QWidget* target = MouseTarget(pWnd, point, local);
  if (!target) return;
  // A handler of any step may destroy the widget; the guard then turns null and the remaining
  // steps are dropped. The second press comes as a double-click event in place of a press, the
  // order in which Qt reports a real one.
  QPointer<QWidget> guard(target);
  SendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  if (guard) SendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  if (guard) SendMouse(target, QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  if (guard) SendMouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void ProcessPendingEvents() {
  // A round returns when nothing is pending, without waiting for timers not yet due; the later
  // rounds take up what the earlier ones set off.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SetDragHandler(std::function<DWORD(COleDataSource& data, DWORD allowedEffects)> handler) {
  DragHandler() = std::move(handler);
  if (DragHandler()) {
    // The drag loop captures nothing and looks the handler up at each drag, so the handler must
    // stay set while the loop is. An empty handler takes the loop away again.
    COleDataSource::SetDragLoop([](COleDataSource& data, DWORD allowed) { return DragHandler()(data, allowed); });
  } else {
    COleDataSource::SetDragLoop(nullptr);
  }
}

DWORD SimulateDrop(CWnd* pTarget, COleDataSource& data, CPoint point, DWORD allowedEffects) {
  COleDropTarget* target = COleDropTarget::FromWindow(pTarget);
  // A window without a drop target answers as one that refuses the drop.
  if (!target) return DROPEFFECT_NONE;
  return target->SimulateDrop(pTarget, data, point, allowedEffects);
}
