#pragma once
// Input sent through the X server with its test extension (XTest): the
// pointer moved, buttons and keys pressed and released as a user's hand
// gives them, so that the window manager, the server's focus and grabs and
// the toolkit's own popups see real input. For tests on a real desktop; the
// file knows nothing of the toolkit (the X headers' macros clash with it).

#include <cstdint>

namespace qv::xtest {

// Opens the connection to the display the environment names (once); false
// when there is none or its server has no XTest.
bool Available();
// The pointer moved to a point of the screen (root-window coordinates).
void MoveTo(int x, int y);
// A mouse button (1 left, 2 middle, 3 right) pressed or released.
void Button(int button, bool press);
// A key pressed or released, given by its X key symbol; a symbol that no key
// of the keyboard map gives is put on a spare key first. Shift is held
// around it when the symbol is on the key's shifted level.
void Key(std::uint32_t keysym, bool press);
// Waits until the server has handled everything sent.
void Sync();

}  // namespace qv::xtest
