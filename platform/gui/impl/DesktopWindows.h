#pragma once
// What the window manager of an X desktop says of the windows it manages:
// their stacking order and the active one (the root window's
// _NET_CLIENT_LIST_STACKING and _NET_ACTIVE_WINDOW). For the tests that run
// on a real desktop, to see which window a user sees on top; the file knows
// nothing of the toolkit (the X headers' macros clash with it).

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

}  // namespace qv::xwindows
