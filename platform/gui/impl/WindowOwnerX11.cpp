// The owner of a window told to the X server through the toolkit's own
// connection, so that it comes after what the toolkit has asked of the
// window before (its showing among them).
#include <QGuiApplication>
#include <QWindow>

#include "platform/gui/impl/WindowOwner.h"

#if defined(QV_HAVE_X11)
#include <qguiapplication_platform.h>

// The X11 headers come last: their macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#if defined(QV_HAVE_X11) && QT_CONFIG(xcb)

void qv::TellWindowOwner(QWindow* window, QWindow* owner) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display || !window || !window->handle()) return;
  const Window id = static_cast<Window>(window->winId());
  const Window to =
      owner && owner->handle() ? static_cast<Window>(owner->winId()) : DefaultRootWindow(display);
  XChangeProperty(display, id, XA_WM_TRANSIENT_FOR, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&to), 1);
  XFlush(display);
}

#else

void qv::TellWindowOwner(QWindow*, QWindow*) {}

#endif
