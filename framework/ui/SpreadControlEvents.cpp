// The grid control: the events of the sheet.
#include <algorithm>

#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlParts.h"
#include "framework/ui/VnPaneFrame.h"
#include "framework/ui/VnViewAudit.h"
#include "framework/ui/VnWinApp.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Menu.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/WinApp.h"

namespace {

constexpr UINT kCopyText = 27454;  // "Kopier"

}  // namespace

using namespace SpreadControlParts;

BOOL CSpreadControl::OnSpreadEvent(CSpreadEvent& e) {
  auto arg = [&](size_t i) { return static_cast<int>(e.Arg(i)); };
  // What the user did in the grid is checked against the records once its
  // messages are handled (rows asked for and tips are no action of his).
  if (e.m_nId != CSpreadEvent::kQueryData && e.m_nId != CSpreadEvent::kTextTipFetch) CVnViewAudit::Schedule();
  switch (e.m_nId) {
    case CSpreadEvent::kAdvance:
      OnAdvance(arg(0));
      return TRUE;
    case CSpreadEvent::kBlockSelected:
      // A click that selects (on a header, with Shift or Ctrl) ends the
      // cell's editing without leaving it: what it holds is stored here.
      if (m_bPendingInput) FinishCellInput(TRUE);
      OnBlockSelected(arg(0), arg(1), arg(2), arg(3));
      return TRUE;
    case CSpreadEvent::kChange:
      m_bPendingInput = TRUE;
      return TRUE;
    case CSpreadEvent::kClick:
      SelectRecordInPanes(arg(0), arg(1));
      return TRUE;
    case CSpreadEvent::kComboSelChange:
      // An item chosen in a list cell's open list is stored at once, as a
      // list's choice in a form is: every view shows it before the cell is
      // left. A text typed into an editable list waits for the leave.
      if (m_bPendingInput && !IsReadOnly()) FinishCellInput(TRUE);
      return TRUE;
    case CSpreadEvent::kDblClick:
      OnDoubleClick(arg(0), arg(1));
      return TRUE;
    case CSpreadEvent::kEditMode:
      if (arg(2) && IsReadOnly()) {
        // Nothing is edited in a read-only grid.
        SetEditMode(FALSE);
        return TRUE;
      }
      if (arg(2)) {
        m_nEditCol = arg(0);
        m_nEditRow = arg(1);
      } else {
        m_nEditCol = m_nEditRow = -1;
        if (arg(3) && !IsReadOnly()) {
          m_bPendingInput = TRUE;
          // A choice from a fixed list is one of its values: it is stored
          // at once, so that the cell never shows another choice than the
          // record holds.
          if (IsFixedListCell(arg(0), arg(1))) FinishCellInput(TRUE);
        }
      }
      return TRUE;
    case CSpreadEvent::kEnterRow:
      OnEnterRowEvent(arg(0));
      return TRUE;
    case CSpreadEvent::kLeaveRow:
      OnLeaveRowEvent(arg(0));
      return TRUE;
    case CSpreadEvent::kLeaveCell:
      if (OnLeaveCell(arg(0), arg(1), arg(2), arg(3))) e.SetArg(4, 1);
      return TRUE;
    case CSpreadEvent::kQueryData:
      OnQueryData(e);
      return TRUE;
    case CSpreadEvent::kRightClick:
      OnRightClick(arg(1), arg(2), arg(3), arg(4));
      return TRUE;
    case CSpreadEvent::kTextTipFetch: {
      CSpreadControlColData* data = GetColumnData(arg(0));
      if (arg(0) > 0 && data && data->m_nHelpId >= 0) {
        std::string tip = LoadString(static_cast<UINT>(data->m_nHelpId));
        if (!tip.empty()) {
          e.m_strText = tip;
          e.SetArg(5, 1);
        }
      }
      return TRUE;
    }
    case CSpreadEvent::kKeyDown: {
      long code = e.Arg(0);
      OnKeyDownEvent(code, e.Arg(1));
      e.SetArg(0, code);
      return TRUE;
    }
    case CSpreadEvent::kKeyPress: {
      long ch = e.Arg(0);
      OnKeyPress(ch);
      e.SetArg(0, ch);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void CSpreadControl::OnAdvance(BOOL next) {
  int row = static_cast<int>(GetActiveRow());
  int col = static_cast<int>(GetActiveCol());
  if (next && m_nColumnCount == 1 && IsBound() && row == GetMaxRows() && CanInsertAt(-1)) {
    if (OnLeaveCell(col, row, col, row + 1)) return;
    if (row + 1 <= GetMaxRows()) SetActiveRow(row + 1);
    return;
  }
  // No cell to move to: what was typed is stored where it stands, as when
  // the cell is left.
  if (m_bPendingInput) OnLeaveCell(col, row, -1, -1);
}

void CSpreadControl::OnBlockSelected(int col, int, int col2, int) {
  if (!IsBound() || m_bNoSelectionForward) return;
  if (!(col <= 0 && col2 == -1)) return;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  int count = GetSource()->GetRecordCount();
  for (long i = 0; i < blocks; ++i) {
    SetSelBlockIndex(i);
    long first = GetRow() < 1 ? 1 : GetRow();
    long last = GetRow2() == -1 ? count : std::min<long>(GetRow2(), count);
    if (last >= first)
      m_pSpreadInfo->SelectRange(static_cast<int>(first - 1), static_cast<int>(last - first + 1), i > 0,
                                 i == 0, i == blocks - 1);
  }
  RestoreCurrent(saved);
}

void CSpreadControl::OnRightClick(int, int row, int x, int y) {
  // The menu's commands act on the current row: the sheet made the row
  // clicked current; a menu for another row would act on the wrong one.
  if (GetFocus() != this || row < 1 || row != GetActiveRow()) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, ID_EDIT_CUT, LoadString(CUserAction::kCutName));
  menu.AppendMenu(MF_STRING, ID_EDIT_COPY, LoadString(kCopyText));
  menu.AppendMenu(MF_STRING, ID_EDIT_PASTE, LoadString(CUserAction::kPasteName));
  menu.AppendMenu(MF_STRING, kCmdDeleteRows, LoadString(CUserAction::kDeleteName));
  menu.AppendMenu(MF_STRING, kCmdInsertRow, LoadString(CUserAction::kInsertName));
  POINT p{x, y};
  ClientToScreen(&p);
  // The menu is this grid's: its items take their states from this grid's
  // answers as it opens, and the command chosen comes to this grid. Through
  // the frame they would reach the frame's active view, which is not this
  // grid's view when the grid got the focus from a command (Nytt felt gives
  // it to the spans' length while the tree stays active), nor for a
  // dialog's grid.
  menu.TrackPopupMenu(0, p.x, p.y, this);
}

void CSpreadControl::OnKeyDownEvent(long& keyCode, long shift) {
  if (keyCode == VK_F1 && shift == VK_CONTROL) {
    EditLimits();
    keyCode = 0;
    return;
  }
  if (keyCode == VK_ESCAPE && shift == 0 && DropRefusedInput()) {
    keyCode = 0;
    return;
  }
  // The edit keys of the program's menus, when no menu took them first.
  struct Key {
    long code;
    long shift;
    UINT query;
    void (CSpreadControl::*command)();
  };
  static const Key keys[] = {
      {'C', VK_CONTROL, VNM_CANCOPY, &CSpreadControl::OnEditCopy},
      {'X', VK_CONTROL, VNM_CANCUT, &CSpreadControl::OnEditCut},
      {'V', VK_CONTROL, VNM_CANPASTE, &CSpreadControl::OnEditPaste},
      {VK_DELETE, VK_MENU, VNM_CANDELETELINE, &CSpreadControl::OnDeleteRows},
      {VK_INSERT, VK_MENU, VNM_CANINSERTLINE, &CSpreadControl::OnInsertRow},
  };
  for (const Key& key : keys) {
    if (key.code != keyCode || key.shift != shift) continue;
    keyCode = 0;
    if (GetEditMode() && key.shift == VK_CONTROL) {
      // Inside a cell being edited these keys are the editor's own.
      keyCode = key.code;
      return;
    }
    // The command acts on what is stored: the cell's pending value first.
    if (SendMessage(key.query) && FinishCellInput(TRUE)) (this->*key.command)();
    return;
  }
}

BOOL CSpreadControl::IsFixedListCell(int col, int row) {
  if (col < 1 || row < 1) return FALSE;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  const BOOL fixed = GetCellType() == SSC_COMBOBOX && !GetListEditable();
  RestoreCurrent(saved);
  return fixed;
}

BOOL CSpreadControl::DropRefusedInput() {
  const int col = static_cast<int>(GetActiveCol()), row = static_cast<int>(GetActiveRow());
  if (!m_bPendingInput || col != m_nRefusedCol || row != m_nRefusedRow) return FALSE;
  // What is being typed there goes as well.
  if (GetEditMode()) SetEditMode(FALSE);
  const std::string stored = RecordText(col, row);
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetText(stored);
  RestoreCurrent(saved);
  m_bPendingInput = FALSE;
  m_nRefusedCol = m_nRefusedRow = -1;
  ForgetCellEdit();
  return TRUE;
}

void CSpreadControl::OnKeyPress(long& ch) {
  if (IsReadOnly()) {
    ch = 0;
    return;
  }
  if (ch < 32) return;
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data || (data->m_wFlags & CSpreadControlColData::kNoFilter)) return;
  int type = data->GetValueType();
  if (type <= 0 || type > 7) return;
  const std::string text = GetActiveCellText();
  const long start = GetSelStart(), length = GetSelLength();
  if (data->IsCharAllowed(text, static_cast<int>(start), static_cast<int>(start + length),
                          static_cast<UINT>(ch)))
    return;
  ch = 0;
  if (SendToOwner(VNM_INPUTREJECTED) == 0) MessageBeep(static_cast<UINT>(-1));
}

void CSpreadControl::OnDoubleClick(int, int) {}
void CSpreadControl::OnEnterRowEvent(int) {}
void CSpreadControl::OnLeaveRowEvent(int) {}
