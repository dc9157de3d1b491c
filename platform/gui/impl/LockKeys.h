#pragma once
// Platform-internal: the toggle state of the lock keys (Caps Lock, Num Lock,
// Scroll Lock) by their virtual-key codes. On X11 the server's keyboard
// indicators answer; where the windowing system cannot be asked (Wayland, the
// offscreen platform) the state is the one the key presses seen by the
// program's windows have left, starting with every lock off.

#include "platform/base/Types.h"

namespace qv {

// TRUE when the lock key of the virtual-key code is on.
bool IsLockKeyOn(UINT nVirtKey);
// Watches the key presses of the program's windows for the lock keys (once
// the application exists).
void WatchLockKeys();
// The X server's indicator of the lock key; FALSE when the program does not
// run on X11 or the server cannot tell.
bool QueryX11LockKey(UINT nVirtKey, bool& on);

}  // namespace qv
