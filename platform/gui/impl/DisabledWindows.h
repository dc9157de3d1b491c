#pragma once
// Windows of their own (a main window, a dialog) disabled as Windows
// disables them: the window and every control in it hear nothing of the
// mouse and the keys, while they keep their look, their focus and their
// painting. Qt's own disabling would grey every control of the window and
// paint it anew twice, at the disabling and at the enabling: a main window
// disabled behind a calculation's progress window is painted at neither.
// A window owned by a disabled one (a dialog over it) is not disabled with
// it.

class QWidget;

namespace qv {

// Disables or enables the window (a widget that is a window of its own).
void SetWindowDisabled(QWidget* window, bool disabled);
// Whether the window was disabled by SetWindowDisabled.
bool IsWindowDisabled(const QWidget* window);

}  // namespace qv
