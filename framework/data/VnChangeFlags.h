#pragma once
// Change flags: they travel with every user edit and list edit through
// records, lists, grids and undo.

#include "platform/base/Types.h"

// Kind of value (the setters add the bit of the column's type).
inline constexpr DWORD VNCF_BYTE = 0x01;
inline constexpr DWORD VNCF_BOOL = 0x02;
inline constexpr DWORD VNCF_INT = 0x04;
inline constexpr DWORD VNCF_LONG = 0x08;
inline constexpr DWORD VNCF_FLOAT = 0x10;
inline constexpr DWORD VNCF_DOUBLE = 0x20;
inline constexpr DWORD VNCF_STRING = 0x40;
inline constexpr DWORD VNCF_TIME = 0x80;
inline constexpr DWORD VNCF_POINTER = 0x100;
// Check the value before storing it (validation pass).
inline constexpr DWORD VNCF_VALIDATE = 0x800;
// Tell the record after storing it (reaction pass).
inline constexpr DWORD VNCF_REACT = 0x1000;
// The value comes from a display: sign-converted columns negate it, and the
// sending destination is shown the stored value first.
inline constexpr DWORD VNCF_FROM_DISPLAY = 0x2000;
// A value edited by the user: checked before it is stored, then told to the
// record; and the same value typed into a display.
inline constexpr DWORD VNCF_USER_EDIT = VNCF_VALIDATE | VNCF_REACT;
inline constexpr DWORD VNCF_USER_TYPED = VNCF_USER_EDIT | VNCF_FROM_DISPLAY;
// The control a user's value comes from: one kind bit per control.
inline constexpr DWORD VNCF_FROM_CHECK_BOX = 0x4000;
inline constexpr DWORD VNCF_FROM_RADIO_BUTTON = 0x8000;
inline constexpr DWORD VNCF_FROM_EDIT_BOX = 0x10000;
inline constexpr DWORD VNCF_FROM_LIST_COMBO_BOX = 0x20000;
inline constexpr DWORD VNCF_FROM_LIST_BOX = 0x40000;
inline constexpr DWORD VNCF_FROM_GRID = 0x80000;
inline constexpr DWORD VNCF_FROM_FIGURE = 0x100000;
inline constexpr DWORD VNCF_FROM_DRAW_OBJECT = 0x200000;
// A value typed into a control of that kind.
inline constexpr DWORD VNCF_CHECK_BOX_EDIT = VNCF_USER_TYPED | VNCF_FROM_CHECK_BOX;
inline constexpr DWORD VNCF_RADIO_BUTTON_EDIT = VNCF_USER_TYPED | VNCF_FROM_RADIO_BUTTON;
inline constexpr DWORD VNCF_EDIT_BOX_EDIT = VNCF_USER_TYPED | VNCF_FROM_EDIT_BOX;
inline constexpr DWORD VNCF_LIST_COMBO_BOX_EDIT = VNCF_USER_TYPED | VNCF_FROM_LIST_COMBO_BOX;
inline constexpr DWORD VNCF_LIST_BOX_EDIT = VNCF_USER_TYPED | VNCF_FROM_LIST_BOX;
inline constexpr DWORD VNCF_GRID_EDIT = VNCF_USER_TYPED | VNCF_FROM_GRID;
// A graphic edit of a figure (SetCellInt and its kin).
inline constexpr DWORD VNCF_FIGURE_EDIT = VNCF_USER_TYPED | VNCF_FROM_FIGURE;
inline constexpr DWORD VNCF_DRAW_OBJECT_EDIT = VNCF_USER_TYPED | VNCF_FROM_DRAW_OBJECT;
// Rows inserted or deleted from a grid, a figure, or a form's navigation
// bar.
inline constexpr DWORD VNCF_GRID_ROWS = VNCF_FROM_DISPLAY | VNCF_FROM_GRID;
inline constexpr DWORD VNCF_FIGURE_ROWS = VNCF_FROM_DISPLAY | VNCF_FROM_FIGURE;
inline constexpr DWORD VNCF_FORM_ROWS = VNCF_FROM_DISPLAY | VNCF_FROM_EDIT_BOX;
// List removals: further records of the same removal follow. In a value
// read from a clipboard record stream the same bit says that further columns
// of the row follow (a record reacts to the row at its last column); in a
// value written by a draw object it marks the object's own edit.
inline constexpr DWORD VNCF_MORE_REMOVALS = 0x400000;
inline constexpr DWORD VNCF_MORE_COLUMNS = 0x400000;
inline constexpr DWORD VNCF_DRAW_OBJECT_OWN = 0x400000;
// With column -1: a record was inserted into (removed from) a list of the
// record asked.
inline constexpr DWORD VNCF_RECORD_INSERTED = 0x800000;
inline constexpr DWORD VNCF_RECORD_REMOVED = 0x1000000;
// The question is put to a parent record on behalf of a child.
inline constexpr DWORD VNCF_FOR_CHILD = 0x2000000;
// The value was read from a clipboard record stream (a pasted grid row).
inline constexpr DWORD VNCF_FROM_CLIPBOARD = 0x8000000;
// Either way a user's value comes in: typed into a display, or pasted.
inline constexpr DWORD VNCF_FROM_USER = VNCF_FROM_DISPLAY | VNCF_FROM_CLIPBOARD;
// The change is an undo or redo replay.
inline constexpr DWORD VNCF_REPLAY = 0x10000000;

// Text flags of the value texts.
inline constexpr DWORD VNTF_THOUSANDS = 0x01;
inline constexpr DWORD VNTF_SHORT_DATE = 0x02;
inline constexpr DWORD VNTF_LONG_DATE = 0x04;
inline constexpr DWORD VNTF_TIME = 0x08;
inline constexpr DWORD VNTF_STRING_TABLE = 0x10;
