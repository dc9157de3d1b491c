#pragma once
// Platform-internal (Qt): the context-help mode. While it lasts the mouse
// pointer is the help pointer and the next click shows the help of what it
// lands on instead of acting: a menu item or a tool-bar button the help of
// its command, a window the help its window (or the first window above it)
// gives for the point (WM_HELPHITTEST) or for itself (WM_COMMANDHELP, as
// F1 asks), else the contents. Menus open as usual in the mode, and their
// items (clicked, or Enter) show their commands' help instead of acting.
// Escape (once a menu is closed), a click with another button or the
// program losing the front ends it without help.

#include <cstdint>

#include "platform/base/Types.h"

namespace qv {

// The context of a command's help (the command id above this base).
inline constexpr DWORD kHelpCommandBase = 0x10000;

void StartContextHelp();
bool InContextHelp();

}  // namespace qv
