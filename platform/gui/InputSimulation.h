#pragma once
// A user's keys and clicks for tests that drive real windows offscreen: the
// events go through Qt as typed keys and mouse clicks do, to the widget that
// has the keyboard focus or to a window at a point of its client area.

#include <functional>
#include <string>

#include "platform/base/Point.h"
#include "platform/base/Types.h"

class COleDataSource;
class CWnd;

// Whether the simulated input below (and that of UserInput.h) goes through
// the X server of a real desktop, as a user's hand gives it: set by
// QV_DESKTOP_INPUT=1 in the environment of a test program (which links the
// tests' input through the server's test extension) on an X display whose
// server has that extension (scripts/tests/with-desktop). Each call then
// returns when the input has arrived and what it caused has run.
BOOL SimulatesDesktopInput();
// Why the desktop input asked for (QV_DESKTOP_INPUT=1) cannot be given (no X
// display, the toolkit not on X, no test extension in the build or in the
// server); empty when it was not asked for or is given. A run that asked for
// it and cannot have it fails instead of skipping its desktop tests.
std::string MissingDesktopInput();

// Modifiers of a simulated key or click.
inline constexpr UINT kSimShift = 0x04;
inline constexpr UINT kSimControl = 0x08;
inline constexpr UINT kSimAlt = 0x20;

// Presses and releases a virtual key (VK_..., 'A'..'Z', '0'..'9') with the
// modifiers, at the focus widget; letters and digits carry their character
// unless Ctrl or Alt is held. FALSE when no widget has the focus.
BOOL SimulateKey(UINT vk, UINT modifiers = 0);
// On a real desktop (SimulatesDesktopInput), a virtual key with the
// modifiers typed while the program is busy: sent to the X server, which
// gives it to the window that has the focus there now, and read by the
// program whenever it next handles its events. FALSE without a desktop.
BOOL SimulateKeyAhead(UINT vk, UINT modifiers = 0);
// Only the press, or only the release, of a key at the focus widget; a key
// held down repeats its press with autoRepeat (no release between, as on
// Windows). VK_APPS, the context-menu key, asks the focus widget for its
// menu.
BOOL SimulateKeyDown(UINT vk, UINT modifiers = 0, BOOL autoRepeat = FALSE);
BOOL SimulateKeyUp(UINT vk, UINT modifiers = 0);
// Types the characters of a text (UTF-8) one key at a time at the focus
// widget.
BOOL SimulateText(const std::string& text);
// A left click (or double click) at a point of the window's client area;
// the widget under the point gets it.
BOOL SimulateClick(CWnd* pWnd, CPoint point, UINT modifiers = 0);
BOOL SimulateDoubleClick(CWnd* pWnd, CPoint point);
BOOL SimulateRightClick(CWnd* pWnd, CPoint point);
// The close button of the title bar the window is shown in (a document
// window's in the main window, or a top-level window's): the window is asked
// to close as that button asks it. FALSE when the window is not shown in one.
BOOL SimulateCloseButton(CWnd* pWnd);
// On a real desktop (SimulatesDesktopInput), the window manager asked to
// close the top-level window as a user asks it there: a click on the close
// button of its frame's title bar; Alt+F4 after a click on its title bar
// (which makes it the active window); or a task bar's close. FALSE when
// the input does not go through a desktop or the window has no frame.
enum class DesktopClose { titleBarButton, altF4, taskBar };
BOOL SimulateDesktopClose(CWnd* pWnd, DesktopClose way);
// Drags: while a handler is set, a drag started with
// COleDataSource::DoDragDrop calls it instead of the desktop's drag loop and
// ends with the effect it returns (none restores the desktop's).
// SimulateDrop carries the data onto a window's drop target as a drag
// would: enter and over at the point, then the drop when the target takes
// it; the effect of the drop (DROPEFFECT_NONE when refused).
void SetDragHandler(std::function<DWORD(COleDataSource& data, DWORD allowedEffects)> handler);
DWORD SimulateDrop(CWnd* pTarget, COleDataSource& data, CPoint point, DWORD allowedEffects);
// Drags the thumb of the window's vertical scroll bar (a table's, a view's)
// to a fraction of its way, 0 the top and 1 the bottom, as a user's drag
// moves it: pressed, moved there, released (a scroll area's bar, or the
// shown bar of a scrolling view such as a form). FALSE when the window has
// no such scroll bar.
BOOL SimulateThumbDrag(CWnd* pWnd, double fraction);
// Lets queued events (posted messages, paints, deferred deletes) run.
void ProcessPendingEvents();

// Presses and releases a key in a window as the windowing system delivers it:
// to the window's top-level window first (where the lock keys are watched),
// and from there to its focused control.
void SimulateWindowKey(CWnd* pWnd, UINT vk);
// Types the characters of a text (UTF-8) into a control, one key at a time,
// whether or not it has the focus (a dialog not shown yet); a line break
// presses Enter.
void SimulateTextInto(CWnd* pControl, const std::string& text);
