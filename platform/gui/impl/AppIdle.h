#pragma once
// Platform-internal: tells the application's idle processing that a message
// was handled.

namespace qv {
void NoteMessageActivity();
// How deep the event pump of a calculation is running (idle work waits).
int& PumpDepth();
}  // namespace qv
