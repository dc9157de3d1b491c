#pragma once
// A user's mouse and keys for tests that drive real windows offscreen, the
// drags and modifier keys besides the clicks and typing of
// InputSimulation.h: each call makes the Qt events a real press, movement,
// release, double click, wheel turn or key stroke makes, at a point of a
// window's client area (the widget under the point gets them, as the screen
// would give them), so the window hears the messages Windows would send. The modifier keys given
// (MK_SHIFT, MK_CONTROL) are held down while the events are delivered:
// the messages' key flags carry them and GetKeyState reports them.

#include "platform/base/Point.h"
#include "platform/base/Size.h"
#include "platform/base/Types.h"

class CMDIChildWnd;
class CWnd;

// The left button goes down (and stays down for the moves that follow).
BOOL SimulateMousePress(CWnd* pWnd, CPoint point, UINT keys = 0);
// The mouse moves to the point, with the left button down while a press
// is held.
BOOL SimulateMouseMove(CWnd* pWnd, CPoint point, UINT keys = 0);
// The left button comes up.
BOOL SimulateMouseRelease(CWnd* pWnd, CPoint point, UINT keys = 0);
// A double click: press, release, the second press (a double click) and its
// release.
BOOL SimulateMouseDoubleClick(CWnd* pWnd, CPoint point, UINT keys = 0);
// The wheel turns by delta (120 a notch; positive away from the user).
BOOL SimulateWheel(CWnd* pWnd, CPoint point, int delta, UINT keys = 0);
// A virtual key (VK_..., 'A'..'Z', '0'..'9') goes down and up at the window.
BOOL SimulateKeyStroke(CWnd* pWnd, UINT vk, UINT keys = 0);
// The lower right corner of a document window's border is dragged by the
// amount given (in a few steps, as a hand does), making the window larger
// or smaller; FALSE when the window is not shown as a window of its own
// (hidden, maximised or minimised).
BOOL SimulateBorderDrag(CMDIChildWnd* pFrame, CSize by);
// Lets queued events (posted messages, paints) run.
void RunPendingEvents();
