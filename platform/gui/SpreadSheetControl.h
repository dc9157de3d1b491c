#pragma once
// The spreadsheet control, window class "SPR32X30_SpreadSheet": a table on
// Qt's table view with the operations of a cell store (SpreadCellStore.h)
// behind the dispatch interface (SpreadDispatch.h). Dialog templates place it
// by its class name; its design-time settings are template words:
//
//   CONTROL SPR32X30_SpreadSheet 23235 "" 7 7 300 150 TABSTOP BORDER
//           COLS=3 ROWS=10 WIDTHS=12,8,6 HEADERS "Navn|Verdi|Enhet"
//
// COLS the column count, ROWS the row count, WIDTHS the column widths in
// characters of the sheet font (columns 1, 2, ...), HEADERS the column
// header texts separated by "|" (the word is followed by the quoted texts).
//
// The control hands its events (SpreadEvent.h) to its parent window as
// OnCmdMsg(control id, CN_EVENT, &event), and when the parent does not take
// one, to the window that stands for the control in the same way. The
// window that stands for the control may be replaced (CWnd::SubclassWindow);
// the control's own handling of keys sent as WM_KEYDOWN, of WM_SETTEXT and
// WM_GETTEXT stays with the widget.

#include "platform/base/Rect.h"
#include "platform/base/Types.h"

struct CDialogItemTemplate;
class CSpreadDispatch;
class CSpreadEvent;
class CWnd;

inline constexpr const char* kSpreadSheetClass = "SPR32X30_SpreadSheet";

// Makes pWnd (not yet a window) a spreadsheet control: a child of the parent
// with the style (WS_VISIBLE, WS_TABSTOP, WS_BORDER, WS_DISABLED), rectangle
// and id.
BOOL CreateSpreadSheetControl(CWnd* pWnd, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
// Applies the design-time words of a template item (COLS, ROWS, WIDTHS,
// HEADERS) to a control.
void ApplySpreadSheetSettings(CWnd* pWnd, const CDialogItemTemplate& item);
// The operations of the control a window stands for; null when the window
// is no spreadsheet control.
CSpreadDispatch* GetSpreadDispatch(const CWnd* pWnd);
// The rectangle of a cell in the control's client coordinates (row 0 and
// column 0: the headers); FALSE when the cell is not in view.
BOOL GetSpreadCellRect(const CWnd* pWnd, int col, int row, RECT* rect);
// Whether the whole of a cell (not a header) shows, none of it scrolled out
// of sight or under a scroll bar.
BOOL IsSpreadCellWhollyInView(const CWnd* pWnd, int col, int row);
// Hands an event to the control's parent, then to the control's window.
// TRUE when one of them took it.
BOOL DeliverSpreadEvent(CWnd* pControl, CSpreadEvent& event);
// Registers the class with the dialog builder (done by the platform's
// start-up).
void RegisterSpreadSheetControl();
