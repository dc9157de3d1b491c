/*
 * Plays key strokes into the program's windows as Qt key events. SimulateKeyStroke sends a virtual
 * key to the top-level window, while SimulateTyping sends text straight to one control; both go
 * through Stroke and do nothing without a widget.
 */
#include "platform/gui/SimulatedInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "platform/gui/Wnd.h"

namespace {

int QtKeyOf(UINT nVirtKey) {
  // Qt's codes for capital letters and digits equal the virtual key codes, so they pass unchanged.
  if ((nVirtKey >= 'A' && nVirtKey <= 'Z') || (nVirtKey >= '0' && nVirtKey <= '9')) return static_cast<int>(nVirtKey);
  switch (nVirtKey) {
    case VK_CAPITAL:
      return Qt::Key_CapsLock;
    case VK_NUMLOCK:
      return Qt::Key_NumLock;
    case VK_SCROLL:
      return Qt::Key_ScrollLock;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_SPACE:
      return Qt::Key_Space;
    default:
      return Qt::Key_unknown;
  }
}

// sendEvent delivers at once, so the press is fully handled before the release is sent, and both
// before the caller goes on.
void Stroke(QObject* receiver, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(receiver, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(receiver, &release);
}

}  // namespace

void SimulateKeyStroke(CWnd* pWnd, UINT nVirtKey) {
  QWidget* widget = pWnd ? pWnd->GetWidget() : nullptr;
  if (!widget) return;
  QWidget* top = widget->window();
  // The window of the windowing system, made when it does not exist yet.
  top->winId();
  // From its window Qt passes the key on as one typed by the user, to the widget with the focus
  // there. Without such a window the top widget gets it directly.
  QObject* receiver = top->windowHandle() ? static_cast<QObject*>(top->windowHandle()) : top;
  Stroke(receiver, QtKeyOf(nVirtKey), QString());
}

void SimulateTyping(CWnd* pControl, std::string_view text) {
  QWidget* widget = pControl ? pControl->GetWidget() : nullptr;
  if (!widget) return;
  const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Going by code points keeps a character outside the 16-bit range as a single stroke.
  for (const char32_t code : typed.toUcs4()) {
    if (code == U'\n') {
      Stroke(widget, Qt::Key_Return, QStringLiteral("\r"));
      continue;
    }
    const QString character = QString::fromUcs4(&code, 1);
    const bool latinLetter = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    // The text carries the character and its case: both a and A are sent as key A without a Shift
    // modifier. Digits and other characters have an unknown key and only their text.
    Stroke(widget, latinLetter ? static_cast<int>(character.toUpper().at(0).unicode()) : Qt::Key_unknown,
           character);
  }
}
