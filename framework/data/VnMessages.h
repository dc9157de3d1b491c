#pragma once
// Private window messages and update hints through which the data model tells
// the views of a document about changes (sent with the document's broadcast).

#include "platform/base/Types.h"

// wParam: the new calculation flags of the document.
inline constexpr UINT VNM_CALCFLAGS_CHANGED = 0x8016;
// Begin and end of a multi-step change of the data (lParam 8 around list
// deletions, type changes and graphic drags; 0 around undo and redo).
inline constexpr UINT VNM_END_UPDATE = 0x802B;
inline constexpr UINT VNM_BEGIN_UPDATE = 0x802C;
// Records were inserted or removed, or an undo or redo ran (wParam 1).
inline constexpr UINT VNM_DATA_CHANGED = 0x802D;

// Update hint of the views after an undo or a redo.
inline constexpr LPARAM VN_HINT_UNDO_REDO = 0x8031;

// Sent to every view when a calculation starts and when it has ended.
inline constexpr UINT VNM_CALC_BEGIN = 0x8022;
inline constexpr UINT VNM_CALC_END = 0x8023;
// Sent to every view after a calculation: show the values again.
inline constexpr UINT VNM_REFRESH = 0x8003;
// Update hint: the records behind the views were replaced; rebuild.
inline constexpr LPARAM VN_HINT_DATA_REPLACED = 0x8029;
