#pragma once
// Platform-internal (Qt): room for a window's title. The desktop draws a
// dialog's or message box's title in its title bar, beside the window's
// icon and buttons, and cuts a title longer than that room ("Q-VINT ...
// Kalbro"). A window of ours is made wide enough for its whole title.

#include <QString>

class QWidget;

namespace qv {

// The width a window needs for its whole title: the title in the title
// bar's font (bold, as most desktops draw it) and the room of the icon and
// the buttons beside it.
int TitleBarWidth(const QString& title);
// Widens a dialog of a fixed size (its height kept) until its title shows
// whole; a wide enough one stays as it is.
void FitTitle(QWidget* dialog);

}  // namespace qv
