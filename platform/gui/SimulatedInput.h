#pragma once
// Keys as a user gives them, for the tests of the windows above the platform:
// a key stroke goes to the window's top-level window as the windowing system
// delivers it (and from there to its focused control); typed text goes to the
// control it is meant for, one character after the other, as key presses.

#include <string_view>

#include "platform/base/Types.h"

class CWnd;

// Presses and releases the key of the virtual-key code in the window.
void SimulateKeyStroke(CWnd* pWnd, UINT nVirtKey);
// Types the text (UTF-8) into the control; a line break presses Enter.
void SimulateTyping(CWnd* pControl, std::string_view text);
