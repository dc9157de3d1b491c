#include "platform/gui/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "platform/gui/WinMessages.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/EventTranslation.h"

// The window system's key event, delivered at once (shortcuts first); the
// entry the Qt test library uses.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

Qt::KeyboardModifiers ModifiersOf(UINT modifiers) {
  Qt::KeyboardModifiers mods;
  if (modifiers & KEY_SHIFT) mods |= Qt::ShiftModifier;
  if (modifiers & KEY_CONTROL) mods |= Qt::ControlModifier;
  if (modifiers & KEY_ALT) mods |= Qt::AltModifier;
  return mods;
}

// The Qt key of a virtual key, and the text it types.
int QtKeyOf(UINT vk, UINT modifiers, QString& text) {
  const bool shift = modifiers & KEY_SHIFT, ctrl = modifiers & KEY_CONTROL, alt = modifiers & KEY_ALT;
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl)
      text = QString(QChar(static_cast<char16_t>(vk - 'A' + 1)));
    else if (!alt)
      text = QString(QChar(static_cast<char16_t>(shift ? vk : vk - 'A' + 'a')));
  } else if (vk >= '0' && vk <= '9') {
    if (!ctrl && !alt) text = QString(QChar(static_cast<char16_t>(vk)));
  }
  switch (vk) {
    case VK_BACK:
      text = QStringLiteral("\b");
      break;
    case VK_TAB:
      if (!ctrl) text = QStringLiteral("\t");
      if (shift) return Qt::Key_Backtab;
      break;
    case VK_RETURN:
      text = QStringLiteral("\r");
      break;
    case VK_ESCAPE:
      text = QString(QChar(0x1B));
      break;
    case VK_SPACE:
      text = QStringLiteral(" ");
      break;
    default:
      break;
  }
  return qv::QtKeyOf(vk);
}

QWindow* ActiveWindowHandle() {
  // An open popup (a menu, a combo box's list) takes the keys.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
    return popup->windowHandle();
  // A closed popup gives the activation back to the window it came from,
  // as the window manager does (the offscreen platform leaves it with the
  // hidden popup).
  QWidget* focus = QApplication::focusWidget();
  if (QApplication::activeWindow() && !QApplication::activeWindow()->isVisible() && focus &&
      focus->window()->isVisible())
    QApplication::setActiveWindow(focus->window());
  QWidget* active = QApplication::activeWindow();
  if (!active) active = QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr;
  return active ? active->windowHandle() : nullptr;
}

BOOL SendKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
  QWindow* window = ActiveWindowHandle();
  if (!window) return FALSE;
  qt_handleKeyEvent(window, QEvent::KeyPress, key, mods, text);
  if (ActiveWindowHandle()) qt_handleKeyEvent(ActiveWindowHandle(), QEvent::KeyRelease, key, mods, text);
  return TRUE;
}

}  // namespace

BOOL ActivateWindow(CWnd* pWnd) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return FALSE;
  QWidget* top = w->window();
  top->show();
  top->raise();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  ProcessEventsUntil([top] { return top->windowHandle() && top->isActiveWindow(); }, 500);
  return top->isActiveWindow();
}

BOOL PressKey(UINT vk, UINT modifiers) {
  QString text;
  int key = QtKeyOf(vk, modifiers, text);
  if (!key) return FALSE;
  return SendKey(key, ModifiersOf(modifiers), text);
}

BOOL TypeText(std::string_view text) {
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QChar c : q) {
    const char16_t u = c.unicode();
    int key = Qt::Key_unknown;
    if (u >= 'a' && u <= 'z')
      key = Qt::Key_A + (u - 'a');
    else if (u < 0x100)
      key = static_cast<int>(QChar(u).toUpper().unicode());
    Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    if (!SendKey(key, mods, QString(c))) return FALSE;
  }
  return TRUE;
}

BOOL ClickWindow(CWnd* pWnd, const POINT* pAt, BOOL bDouble) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return FALSE;
  const QPoint at = pAt ? QPoint(pAt->x, pAt->y) : w->rect().center();
  const QPoint global = w->mapToGlobal(at);
  for (int i = 0; i < (bDouble ? 2 : 1); ++i) {
    QMouseEvent press(i == 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, global,
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
  return TRUE;
}

BOOL ChooseDroppedItem(CWnd* pCombo, int nIndex) {
  auto* combo = pCombo ? qobject_cast<QComboBox*>(pCombo->GetWidget()) : nullptr;
  QAbstractItemView* view = combo ? combo->view() : nullptr;
  if (!view || !view->isVisible() || nIndex < 0 || nIndex >= combo->count()) return FALSE;
  view->setCurrentIndex(combo->model()->index(nIndex, 0));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(view, &press);
  return TRUE;
}

BOOL ProcessEventsUntil(const std::function<bool()>& condition, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return FALSE;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return TRUE;
}

void ProcessEvents(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (timer.elapsed() < ms);
}

CWnd* GetFocusWindow() { return CWnd::GetFocus(); }
