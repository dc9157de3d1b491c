#pragma once
// Input as a user gives it, for tests of real windows (offscreen): keys and
// typing go to the widget that has the keyboard focus (or the window given),
// through Qt's event delivery with its shortcuts; mouse presses, moves,
// releases and clicks go to the window's widget, or the child widget under
// the point (a tree's viewport, a button). Points are in the window's client
// coordinates. Every call returns after the events were handled; posted
// messages are delivered by ProcessPendingEvents.

#include <functional>
#include <string>

#include "platform/base/Point.h"
#include "platform/base/Types.h"

class COleDataSource;
class CWnd;

// Modifier keys held.
inline constexpr UINT kKeyShift = 0x01;
inline constexpr UINT kKeyControl = 0x02;
inline constexpr UINT kKeyAlt = 0x04;

// A key pressed and released (a virtual key, VK_... or 'A'..'Z', '0'..'9').
void SimulateKey(CWnd* pWnd, UINT vk, UINT modifiers = 0);
// Only the press, or only the release; a held key repeats with autoRepeat.
void SimulateKeyDown(CWnd* pWnd, UINT vk, UINT modifiers = 0, BOOL autoRepeat = FALSE);
void SimulateKeyUp(CWnd* pWnd, UINT vk, UINT modifiers = 0, BOOL autoRepeat = FALSE);
// Text typed character by character.
void SimulateText(CWnd* pWnd, const std::string& text);

// Mouse buttons: MK_LBUTTON, MK_RBUTTON.
void SimulateMouseDown(CWnd* pWnd, CPoint point, UINT button = 0x0001, UINT modifiers = 0);
void SimulateMouseMove(CWnd* pWnd, CPoint point, UINT buttons = 0);
void SimulateMouseUp(CWnd* pWnd, CPoint point, UINT button = 0x0001, UINT modifiers = 0);
void SimulateClick(CWnd* pWnd, CPoint point, UINT button = 0x0001, UINT modifiers = 0);
void SimulateDoubleClick(CWnd* pWnd, CPoint point);

// Delivers what was posted and what waits in the event queue.
void ProcessPendingEvents();

// Drags: while installed, a drag started with COleDataSource::DoDragDrop
// calls the handler instead of the desktop's drag loop and ends with the
// effect the handler returns. SimulateDrop carries data to a window's drop
// target as a drag would: enter, over at the point, then the drop when the
// target accepts; the effect of the drop (0 when refused).
void SetDragHandler(std::function<DWORD(COleDataSource& data, DWORD allowedEffects)> handler);
DWORD SimulateDrop(CWnd* pTarget, COleDataSource& data, CPoint point, DWORD allowedEffects);
