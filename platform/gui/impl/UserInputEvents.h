#pragma once
// The events that carry what a user gives a window with the mouse, the
// keys, a pen or a finger, a dragged object or a hover asking for a tip: what
// a disabled window, or one behind the window that alone takes input, never
// hears. The mouse leaving a window still reaches it, so that nothing stays
// lit.

#include <QEvent>

namespace qv {

bool IsUserInputEvent(QEvent::Type type);

}  // namespace qv
