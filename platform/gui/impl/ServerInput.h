#pragma once
// Input sent through the display server instead of as toolkit events: the
// pointer moved, buttons and keys pressed and released as a user's hand
// gives them, so that the window manager, the server's focus and grabs and
// the toolkit's own popups see real input. Only the test programs send it:
// their support library (platform/gui/testsupport, the X server's test
// extension) installs it before the tests run; the programs have none and do
// not link the extension. The header knows nothing of the toolkit or of X
// (the X headers' macros clash with the toolkit's).

#include <cstdint>
#include <string>

namespace qv::desktop {

class ServerInput {
 public:
  virtual ~ServerInput() = default;
  // Why no input can be sent (no display, no test extension in the build or
  // in the server); empty when it can.
  virtual std::string Unavailable() = 0;
  // The pointer moved to a point of the screen (root-window coordinates).
  virtual void MoveTo(int x, int y) = 0;
  // A mouse button (1 left, 2 middle, 3 right) pressed or released.
  virtual void Button(int button, bool press) = 0;
  // A key pressed or released, given by its X key symbol.
  virtual void Key(std::uint32_t keysym, bool press) = 0;
  // Waits until the server has handled everything sent.
  virtual void Sync() = 0;
};

// Installs the input sent through the server (not owned: it lives as long as
// the process).
void InstallServerInput(ServerInput* input);

// Why the desktop input asked for (QV_DESKTOP_INPUT=1 in the environment)
// cannot be given: no input installed, none through the server, or the
// toolkit not on X. Empty when it was not asked for or can be given.
std::string DesktopInputMissing();

}  // namespace qv::desktop
