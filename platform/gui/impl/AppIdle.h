#pragma once
// Platform-internal: tells the application's idle processing that a message
// was handled.

namespace qv {
void NoteMessageActivity();
}
