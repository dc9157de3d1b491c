#pragma once
// What the window manager of an X desktop says of the windows it manages:
// their stacking order, the active one (the root window's
// _NET_CLIENT_LIST_STACKING and _NET_ACTIVE_WINDOW), and where a window
// lies with the frame it put around it. The toolkit learns where a window
// lies from the window manager's notices a moment after it is placed, and
// until then takes a window's frame for its inside or the reverse; the
// server knows at once. The file knows nothing of the toolkit (the X
// headers' macros clash with it).

#include <cstdint>
#include <vector>

namespace qv::xwindows {

// The managed windows (their X ids), from the bottom of the stack to the
// top; empty without a display or a window manager that tells it.
std::vector<std::uintptr_t> StackingOrder();
// The active window (0 for none or unknown).
std::uintptr_t ActiveWindow();
// Asks the window manager to close the window (its X id), as a task bar or
// a pager asks it (_NET_CLOSE_WINDOW): the window manager then asks the
// window's program. FALSE without a display.
bool AskToClose(std::uintptr_t window);

// A rectangle of the screen.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// Where the window lies on the screen: its frame (the window manager's
// window that holds it, the window itself while it has none) and its
// inside. False without a display or when the server does not know the
// window.
bool WindowOnScreen(std::uintptr_t window, ScreenRect& frame, ScreenRect& inside);
// The widths of the frame the window manager gives the window (left,
// right, top, bottom: its _NET_FRAME_EXTENTS), also before the window is
// first shown: then asked of the window manager, waiting for its answer up
// to the time given (ms). False when it does not tell.
struct FrameWidths {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};
bool FrameExtents(std::uintptr_t window, int waitMs, FrameWidths& widths);

}  // namespace qv::xwindows
