/*
 * Asks the X server and the window manager about top-level windows over a private Xlib connection,
 * and sends the window manager requests. Each query first syncs that connection, then reads a
 * property or walks the window tree, and copies the result into plain integers so that no X type
 * reaches the caller. Without a display the functions answer with an empty list, 0 or false. A
 * build without QV_HAVE_X11 gets stubs that give these same answers.
 */
#include "platform/gui/impl/DesktopWindows.h"

#if defined(QV_HAVE_X11)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace qv::xwindows {
namespace {

// A connection of its own, opened once.
Display* Server() {
  // The static is set on the first call only. A failed open leaves it null for the rest of the
  // run, so callers test the result before using it.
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
  // True means the name is only looked up, not created. If no client has ever used it, the result
  // is 0 and there is no list to read.
  const Atom atom = XInternAtom(d, property, True);
  if (atom == 0) return windows;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so at most 4096 window ids are read. A property of another
  // type than XA_WINDOW yields a count of 0.
  if (XGetWindowProperty(d, DefaultRootWindow(d), atom, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    // Xlib hands out format 32 data as an array of long, which is 8 bytes wide on 64-bit Linux, so
    // reading it as 32-bit integers would split the ids.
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
  // Sent to the root window with the substructure masks, the message reaches the window manager
  // and not the window itself. The true returned below means the request went out, not that the
  // window has closed.
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(d, False);
  return true;
}

bool WindowOnScreen(std::uintptr_t window, ScreenRect& frame, ScreenRect& inside) {
  Display* d = Server();
  if (!d || window == 0) return false;
  XSync(d, False);
  const Window own = static_cast<Window>(window);
  // The frame is the window's ancestor just below the root window.
  Window top = own;
  Window root = 0;
  // Climbs parent by parent. For a window inside a frame inside the root, the first pass moves top
  // to the frame and the second stops there; an unframed window stops at once with top still its
  // own id.
  for (;;) {
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, top, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    top = parent;
  }
  XWindowAttributes outer;
  XWindowAttributes self;
  Window child = 0;
  int x = 0;
  int y = 0;
  // Attribute positions are relative to the parent, so the inside's corner is translated to root
  // coordinates instead.
  if (!XGetWindowAttributes(d, top, &outer) || !XGetWindowAttributes(d, own, &self) ||
      !XTranslateCoordinates(d, own, root, 0, 0, &x, &y, &child))
    return false;
  // X widths leave out the border: a width of 800 with a border of 1 gives 802.
  frame = {outer.x, outer.y, outer.width + 2 * outer.border_width, outer.height + 2 * outer.border_width};
  inside = {x, y, self.width, self.height};
  return true;
}

namespace {

bool ReadFrameExtents(Display* d, Window window, Atom extents, FrameWidths& widths) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool read = false;
  // Exactly four values are accepted; otherwise widths keeps what the caller had in it.
  if (XGetWindowProperty(d, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32 && count == 4) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    widths = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
              static_cast<int>(values[3])};
    read = true;
  }
  if (data) XFree(data);
  return read;
}

}  // namespace

bool FrameExtents(std::uintptr_t window, int waitMs, FrameWidths& widths) {
  Display* d = Server();
  if (!d || window == 0) return false;
  XSync(d, False);
  const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
  const Window own = static_cast<Window>(window);
  if (ReadFrameExtents(d, own, extents, widths)) return true;
  // A window not shown yet: the window manager is asked what it will give
  // it (_NET_REQUEST_FRAME_EXTENTS), and sets the property in answer.
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = own;
  request.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(d);
  constexpr int kStepMs = 5;
  // A wait of 12 ms reads at 0, 5 and 10; a wait of 0 sends the request but does not read again.
  for (int waited = 0; waited < waitMs; waited += kStepMs) {
    XSync(d, False);
    if (ReadFrameExtents(d, own, extents, widths)) return true;
    usleep(kStepMs * 1000);
  }
  return false;
}

}  // namespace qv::xwindows

#else

namespace qv::xwindows {

std::vector<std::uintptr_t> StackingOrder() { return {}; }
std::uintptr_t ActiveWindow() { return 0; }
bool AskToClose(std::uintptr_t) { return false; }
bool WindowOnScreen(std::uintptr_t, ScreenRect&, ScreenRect&) { return false; }
bool FrameExtents(std::uintptr_t, int, FrameWidths&) { return false; }

}  // namespace qv::xwindows

#endif
