#pragma once
// Where the window manager's frame of a top-level window shows its title
// bar's buttons on the screen, for the tests that click them on a real
// desktop (openbox's layout: the buttons at the right end of the title bar,
// close outermost, then maximise, then minimise).

#include <QPoint>

class QWidget;

namespace qv::desktop {

enum class FrameButton { close, maximise, minimise, title };

// The screen point of the button (or of the middle of the title bar, for a
// click that only activates the window), once the window manager has framed
// the window (waited for a few seconds at most). FALSE when the window has no
// frame with a title bar.
bool FrameButtonPoint(QWidget* window, FrameButton which, QPoint* at);

}  // namespace qv::desktop
