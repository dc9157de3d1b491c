#pragma once
// Which window a shown top-level window belongs to, told to the window
// manager of an X desktop at once and without showing the window anew (the
// toolkit tells it only when a window is shown, and a window shown anew is
// framed and placed anew by the window manager).

class QWindow;

namespace qv {

// The window belongs to the owner (WM_TRANSIENT_FOR): the desktop keeps it
// in front of the owner, and a modal owner lets it take input. Without an
// owner it belongs to the program as a whole (the root window, which the
// desktops read as every main window of the window group): the desktop
// keeps it in front of the program's main windows, and minimises it alone.
// Nothing where the program does not run on X.
void TellWindowOwner(QWindow* window, QWindow* owner);

}  // namespace qv
