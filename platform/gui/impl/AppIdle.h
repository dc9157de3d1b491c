#pragma once
// Platform-internal: tells the application's idle processing that a message
// was handled.

namespace qv {
void NoteMessageActivity();
// Before a modal loop (a message box, a modal dialog): the splash window goes,
// so that nothing stays on top of the dialog, and the main window's bars and
// controls take the command states of now, since idle work does not run
// while the loop lasts.
void PrepareModalLoop();
// How deep the event pump of a calculation is running (idle work waits).
int& PumpDepth();
}  // namespace qv
