#pragma once
// Mouse cursors: the standard shapes by IDC_ number and the program's own
// cursors by resource id (drawn in resources/cursors, or standing in for a
// standard shape). SetCursor shows a cursor over the window that is being
// asked for its cursor (WM_SETCURSOR), or the window under the mouse.

#include "platform/base/GdiTypes.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

inline constexpr UINT IDC_ARROW = 32512;
inline constexpr UINT IDC_IBEAM = 32513;
inline constexpr UINT IDC_WAIT = 32514;
inline constexpr UINT IDC_CROSS = 32515;
inline constexpr UINT IDC_UPARROW = 32516;
inline constexpr UINT IDC_SIZENWSE = 32642;
inline constexpr UINT IDC_SIZENESW = 32643;
inline constexpr UINT IDC_SIZEWE = 32644;
inline constexpr UINT IDC_SIZENS = 32645;
inline constexpr UINT IDC_SIZEALL = 32646;
inline constexpr UINT IDC_NO = 32648;
inline constexpr UINT IDC_HAND = 32649;
inline constexpr UINT IDC_APPSTARTING = 32650;
inline constexpr UINT IDC_HELP = 32651;

// A standard cursor (IDC_...); the arrow for unknown numbers.
HCURSOR LoadStandardCursor(UINT idc);
// The program's cursor with this resource id: its own picture, else the
// shape registered for it, else the arrow.
HCURSOR LoadAppCursor(UINT resourceId);
// Registers the shape (an IDC_ number) that stands for a program cursor.
void RegisterAppCursor(UINT resourceId, UINT idcShape);
// Shows the cursor; returns the one shown before.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
// The mouse position on the screen.
BOOL GetCursorPos(POINT* lpPoint);
// The size and hot spot of a cursor that has a picture of its own; FALSE
// for the standard shapes (and before the application exists).
BOOL GetCursorImage(HCURSOR hCursor, int& width, int& height, int& hotX, int& hotY);
