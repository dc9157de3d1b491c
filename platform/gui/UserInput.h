#pragma once
// Input as a user gives it, for tests that try the real windows (offscreen):
// keys take the window system's way (the window's accelerators first, then
// the focused control, as a real key press), text is typed key by key, and
// windows are activated and clicked. The event loop can be run until a
// condition holds.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

class CWnd;

// Modifier bits of PressKey.
inline constexpr UINT KEY_SHIFT = 0x01;
inline constexpr UINT KEY_CONTROL = 0x02;
inline constexpr UINT KEY_ALT = 0x04;

// Shows the window's top-level window, brings it to the front and makes it
// the active window. FALSE when the window has none.
BOOL ActivateWindow(CWnd* pWnd);
// Presses and releases a key (a virtual key, VK_ or 'A'..'Z', '0'..'9') with
// the modifiers, in the active window; the text a key types (a letter, a
// digit, Enter, Tab, Backspace, Space, a control character with Ctrl) goes
// with it. FALSE without an active window.
BOOL PressKey(UINT vk, UINT modifiers = 0);
// Types the text (UTF-8), one key per character, into the active window.
BOOL TypeText(std::string_view text);
// Clicks the window (left button) at a client point, the centre when none;
// twice for a double click.
BOOL ClickWindow(CWnd* pWnd, const POINT* pAt = nullptr, BOOL bDouble = FALSE);
// Chooses an item in the dropped list of a combo box, as a click on it
// does; FALSE when the list is not dropped or has no such item.
BOOL ChooseDroppedItem(CWnd* pCombo, int nIndex);
// Runs the event loop until the condition holds or the time (ms) is up;
// whether it holds.
BOOL ProcessEventsUntil(const std::function<bool()>& condition, int ms = 2000);
// Runs the event loop for the time.
void ProcessEvents(int ms = 0);
// The window that has the keyboard focus (null when none).
CWnd* GetFocusWindow();
// Runs the steps once, as soon as the next modal window (a dialog, a
// message box, also one the toolkit makes itself, as the file and print
// dialogs) is shown and active, while the code that showed it waits for
// it. The steps close it with the user's keys and clicks; one they leave
// open is closed after them. Steps that a window showing the next one was
// to run go with that window; steps never run are dropped after a while.
void OnNextModalWindow(std::function<void()> steps);
// Drops the steps still waiting for their window (the end of a test).
void CancelModalWindowSteps();
// Runs the steps once, as soon as the next popup (a menu, a dropped list) is
// open, while the code that opened it waits for it (a context menu's own
// loop); a popup they leave open is closed after them. Steps whose popup
// never comes are dropped after a while (CancelModalWindowSteps drops them
// too).
void OnNextPopup(std::function<void()> steps);
// The texts the active window shows a user (the active modal window, else
// the active window): its title, the texts of its labels, buttons, group
// boxes, tabs, combo-box items and column titles, the tool tips and status
// texts of its controls and the items of its menus.
std::vector<std::string> GetActiveWindowTexts();
// Clicks the button of the active window whose text is the text (without
// its "&"); FALSE when there is none that is shown and enabled.
BOOL ClickActiveWindowButton(std::string_view text);
// Clicks the title of the frame's menu bar whose text is the text (without
// its "&"), which opens its menu; FALSE when the bar has no such title.
BOOL ClickMenuBarItem(CWnd* pFrame, std::string_view text);
// Clicks the item of the open popup (a popup menu or a dropped list) whose
// text is the text (without its "&" and its shortcut), as the mouse does:
// moved onto it, pressed and released; FALSE when no popup is open or it
// shows no such item enabled. A dropped list is clicked after a double
// click's time (it takes no click sooner after its opening); the window
// the popup was opened from is active again when it closes.
BOOL ClickOpenPopupItem(std::string_view text);
// Clicks the item at the place (0-based) of the open dropped list, as
// ClickOpenPopupItem does (of two items with one text, the one meant);
// FALSE when no list is open or it has no such item enabled.
BOOL ClickOpenPopupItemAt(int index);
// Clicks into the field of the active window that the label with the text
// (without its "&") names, three times quickly with selectAll (which selects
// all its text, as a user does before typing anew); FALSE when there is no
// such label with a field shown and enabled.
BOOL ClickActiveWindowField(std::string_view label, BOOL selectAll = FALSE);
// The items of the open popup (a popup menu or a dropped list), without
// their "&"; empty when no popup is open.
std::vector<std::string> GetOpenPopupItems();
// The checked item of the open popup menu; empty when none.
std::string GetOpenPopupCheckedItem();
// What the control with the keyboard focus shows, in any window (also one
// the toolkit makes, as the print dialog): an edit field's text, a
// button's or check box's label (without its "&"), a drop-down box's
// current item; empty for other controls or without a focus.
std::string GetFocusText();
// The item of the open popup menu that is highlighted (where the arrow keys
// and Enter act), without its "&"; empty when none.
std::string GetOpenPopupActiveItem();
// The texts the window and the windows in it show cut off, as a user sees
// them: a label, button, check box, group title, edit field, drop-down box
// or open drop-down list, column or row title, grid cell or tree item whose
// text is wider than the room it is given (a tree item that runs past its
// pane's right edge counts), and the title of a window narrower than its
// title needs in the desktop's title bar. Each as "text [kind]". Hidden
// windows and the rows scrolled out of sight are not looked at.
std::vector<std::string> GetClippedTexts(CWnd* pWnd);
// The same of the active window (the active modal window, else the active
// window), also one the toolkit makes (a message box).
std::vector<std::string> GetActiveWindowClippedTexts();
