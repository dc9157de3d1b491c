// The lock keys' state from the X server's keyboard indicators, found by
// their names ("Caps Lock", "Num Lock", "Scroll Lock"), so that a server
// with another indicator order answers as well.
#include "platform/gui/WinMessages.h"
#include "platform/gui/impl/LockKeys.h"

#if defined(QV_HAVE_X11)
#include <qguiapplication_platform.h>

#include <QGuiApplication>

// The X11 headers come last: their macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

#if defined(QV_HAVE_X11) && QT_CONFIG(xcb)

namespace {

const char* IndicatorName(UINT nVirtKey) {
  switch (nVirtKey) {
    case VK_CAPITAL:
      return "Caps Lock";
    case VK_NUMLOCK:
      return "Num Lock";
    case VK_SCROLL:
      return "Scroll Lock";
    default:
      return nullptr;
  }
}

Display* ServerDisplay() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

}  // namespace

bool qv::QueryX11LockKey(UINT nVirtKey, bool& on) {
  const char* name = IndicatorName(nVirtKey);
  Display* display = name ? ServerDisplay() : nullptr;
  if (!display) return false;
  // The indicators' names are asked of the server once per display.
  static Display* named = nullptr;
  static Atom atoms[3] = {None, None, None};
  const size_t slot = nVirtKey == VK_CAPITAL ? 0 : nVirtKey == VK_NUMLOCK ? 1 : 2;
  if (named != display) {
    named = display;
    for (Atom& a : atoms) a = None;
  }
  if (atoms[slot] == None) atoms[slot] = XInternAtom(display, name, True);
  const Atom atom = atoms[slot];
  if (atom == None) return false;
  int index = -1;
  Bool state = False;
  if (!XkbGetNamedIndicator(display, atom, &index, &state, nullptr, nullptr)) return false;
  on = state != False;
  return true;
}

#else

bool qv::QueryX11LockKey(UINT, bool&) { return false; }

#endif
