#pragma once
// Whether the windowing platform can show the program's windows on the
// display its environment names, judged before the platform starts: a
// platform that cannot connect to its display ends the program at once
// (abort), so the start asks first and says why in the user's words.

#include <string>

namespace qv {

// The message that tells why the program (its name) cannot show a window
// here: a platform named (QT_QPA_PLATFORM) that the toolkit does not have,
// no display named, an X display that cannot be opened or has no screen of
// the number named, a Wayland display without the toolkit's Wayland
// plugin. Empty when nothing is known against the start (the offscreen
// platform, another platform the toolkit has, a display that answers), the
// platform then deciding.
std::string WhyNoScreen(const std::string& programName);

// Whether a Wayland platform plugin lies where the toolkit looks for its
// platform plugins.
bool HasWaylandPlugin();

}  // namespace qv
