#pragma once
// An event of the spreadsheet control ("SPR32X30_SpreadSheet"): its number
// and its arguments, some of which the receiver may change (out and in/out
// arguments). The control hands every event to its parent window as a
// command of the control's id with the code CN_EVENT and the event as the
// extra argument (CCmdTarget::OnCmdMsg); when the parent does not take it,
// the window that stands for the control gets it the same way. After the
// call the control reads the out arguments back.
//
// Arguments by event, in order (rows and columns 1-based; row 0 is the
// header row and column 0 the row header; -1 means "none" or "every"):
//   1 Advance           next (TRUE forward, FALSE backward)
//   2 BlockSelected     column, row, last column, last row
//   4 Change            column, row
//   5 Click             column, row
//   9 ComboSelChange    column, row: an item of the list cell's open list
//                       was chosen (raised after the EditMode that ends the
//                       editing with it)
//  11 DblClick          column, row
//  15 EditMode          column, row, mode (1 editing starts, 0 it ends), change made
//  16 EnterRow          row, row is the last
//  17 LeaveCell         column, row, new column, new row, out cancel
//  18 LeaveRow          row, row was the last, new row
//  21 QueryData         first row, rows needed, out rows loaded (-1: none
//                       now, ask again), direction (0 first fill, 1 down,
//                       2 up), out at top, out at bottom
//  22 RightClick        click kind (1 single), column, row, x, y (pixels in the control)
//  32 TextTipFetch      column, row, out multi-line, out tip width, (unused),
//                       out show; the tip text in m_strText
// 100 KeyDown           in/out key code (0 swallows the key), modifier
// 101 KeyPress          in/out character (0 swallows it)
//
// The modifier of KeyDown is the virtual key of the modifier held: 17
// (VK_CONTROL) for Ctrl, 18 (VK_MENU) for Alt, 16 (VK_SHIFT) for Shift, 0 for
// none; Ctrl before Alt before Shift when several are held.

#include <array>
#include <string>

#include "platform/base/Types.h"

// The command code of a control event (OnCmdMsg).
inline constexpr int CN_EVENT = -5;

class CSpreadEvent {
 public:
  enum : int {
    kAdvance = 1,
    kBlockSelected = 2,
    kChange = 4,
    kClick = 5,
    kComboSelChange = 9,
    kDblClick = 11,
    kEditMode = 15,
    kEnterRow = 16,
    kLeaveCell = 17,
    kLeaveRow = 18,
    kQueryData = 21,
    kRightClick = 22,
    kTextTipFetch = 32,
    kKeyDown = 100,
    kKeyPress = 101,
  };

  explicit CSpreadEvent(int id) : m_nId(id) {}
  CSpreadEvent(int id, std::initializer_list<long> args) : m_nId(id) {
    size_t i = 0;
    for (long a : args) {
      if (i < m_args.size()) m_args[i++] = a;
    }
  }

  long Arg(size_t i) const { return i < m_args.size() ? m_args[i] : 0; }
  void SetArg(size_t i, long value) {
    if (i < m_args.size()) m_args[i] = value;
  }

  int m_nId;
  std::array<long, 6> m_args{};
  std::string m_strText;
  // Set by whoever took the event.
  BOOL m_bHandled = FALSE;
};
