#include "platform/gui/impl/DesktopWindows.h"

#if defined(QV_HAVE_X11)

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace qv::xwindows {
namespace {

// A connection of its own, opened once.
Display* Server() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// The window list of the root window's property.
std::vector<std::uintptr_t> RootWindows(const char* property) {
  std::vector<std::uintptr_t> windows;
  Display* d = Server();
  if (!d) return windows;
  // What the window manager changed last is read, not an older state.
  XSync(d, False);
  const Atom atom = XInternAtom(d, property, True);
  if (atom == 0) return windows;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, DefaultRootWindow(d), atom, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    const auto* ids = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) windows.push_back(static_cast<std::uintptr_t>(ids[i]));
  }
  if (data) XFree(data);
  return windows;
}

}  // namespace

std::vector<std::uintptr_t> StackingOrder() { return RootWindows("_NET_CLIENT_LIST_STACKING"); }

std::uintptr_t ActiveWindow() {
  const std::vector<std::uintptr_t> active = RootWindows("_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : active.front();
}

bool AskToClose(std::uintptr_t window) {
  Display* d = Server();
  if (!d || !window) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(window);
  e.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = CurrentTime;
  e.xclient.data.l[1] = 2;  // asked by a pager or a task bar
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(d, False);
  return true;
}

}  // namespace qv::xwindows

#else

namespace qv::xwindows {

std::vector<std::uintptr_t> StackingOrder() { return {}; }
std::uintptr_t ActiveWindow() { return 0; }
bool AskToClose(std::uintptr_t) { return false; }

}  // namespace qv::xwindows

#endif
