#pragma once
// Platform-internal: the text caret rests. It blinks while the user works and
// stands still after a while without a key, a click or a wheel turn, as the
// desktop's caret does (Windows stops it after five seconds), so that a
// window left alone repaints nothing; the next key or click makes it blink
// again.

namespace qv {

// Watches the user's input for the caret (once the application exists).
void WatchCaret();
// How long (ms) the caret blinks after the last input; 0 stops it at once.
void SetCaretRestTime(int ms);

}  // namespace qv
