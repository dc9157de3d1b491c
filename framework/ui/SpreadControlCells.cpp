// The grid control's cells: lock, move, validate, store.
#include <algorithm>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlParts.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WinApp.h"

namespace {

// Carries text typed into the grid's active cell to the record behind it, and keeps a locked cell
// grey while it is active. Leaving a cell runs OnLeaveCell, which passes pending input to
// StoreCellInput; that asks the owner to validate, opens an undo step and lets WriteCell convert
// the text and edit the record. FinishCellInput takes the same path without a move.
// m_bPendingInput marks text still to be stored, and m_bLeavingCell keeps the two entry points
// from running inside each other. Sheet columns and rows count from 1, the binding's rows from 0,
// hence the many "row - 1".
constexpr UINT kCellRefused = 27470;  // "Rad %1, kolonne %2 tar ikke imot «%3»."

}  // namespace

using namespace SpreadControlParts;

// Returns TRUE only when the binding reports the cell as locked and it was made active and greyed.
// One locked cell is remembered at a time, so callers run UnlockActiveCell first; otherwise the
// earlier cell would stay grey.
BOOL CSpreadControl::LockActiveCell(int col, int row) {
  if (!IsBound()) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  if (!data || !m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, row - 1)) return FALSE;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetAction(SSA_ACTIVECELL);
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  // A cell that is grey already must not overwrite the remembered colour, or unlocking would paint
  // it grey again.
  if (GetBackColor() != face) m_windowColor = GetBackColor();
  SetLock(TRUE);
  SetProtect(TRUE);
  m_nLockedCol = col;
  m_nLockedRow = row;
  SetBackColor(face);
  RestoreCurrent(saved);
  return TRUE;
}

// The arguments are ignored: the cell to restore is the one LockActiveCell remembered, wherever
// the active cell is now. A negative m_nLockedCol means that none is locked.
void CSpreadControl::UnlockActiveCell(int, int) {
  if (m_nLockedCol < 0) return;
  CurrentCell saved = SaveCurrent();
  SetCol(m_nLockedCol);
  SetRow(m_nLockedRow);
  SetLock(FALSE);
  SetProtect(TRUE);
  SetBackColor(m_windowColor);
  m_nLockedCol = m_nLockedRow = -1;
  RestoreCurrent(saved);
}

BOOL CSpreadControl::GoToCell(int col, int row) {
  // While this grid is telling the other panes of its selection, a request that comes back to it
  // counts as done and moves nothing.
  if (m_bInPanes) return TRUE;
  UnlockActiveCell(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
  CVnDataSource* source = GetSource();
  // Only rows with a record can be reached: with 5 records, row 5 is valid and row 6, the input
  // row, gives FALSE.
  BOOL valid = col >= 1 && col <= GetMaxCols() && row >= 1 && source && row <= source->GetRecordCount();
  if (!valid) return FALSE;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetAction(SSA_ACTIVECELL);
  LockActiveCell(col, row);
  RestoreCurrent(saved);
  return TRUE;
}

BOOL CSpreadControl::SelectRecord(CVnRecord* record) {
  if (!m_pSpreadInfo || !record) return FALSE;
  int row = m_pSpreadInfo->RowOfRecord(record, 0);
  if (row < 0) return FALSE;
  // The selection keeps its column; with no active column it goes to the first.
  int col = std::max(static_cast<int>(GetActiveCol()), 1);
  return GoToCell(col, row + 1);
}

void CSpreadControl::SelectRecordInPanes(int col, int row) {
  if (!HasOption(kSelectionFollows) || m_bInPanes || !m_pSpreadInfo) return;
  CVnRecord* record = nullptr;
  CSpreadControlColData* data = GetColumnData(col);
  if (data && row >= 1) record = m_pSpreadInfo->GetRowSource(data->m_nInfoColumn, row - 1);
  // A column without a record of its own in this row falls back on the record of the binding's
  // column 0. If that fails too, the message below goes out with a null record.
  if (!record && row >= 1) record = m_pSpreadInfo->GetRowSource(0, row - 1);
  CVnPaneFrame* frame = CVnPaneFrame::FindFor(this);
  if (!frame) return;
  // The grid's own view is the window above it that the frame's panes hold.
  CWnd* view = GetParent();
  // Set around the send, because a pane may answer by selecting in this grid; GoToCell and this
  // method then return at once instead of starting another round.
  m_bInPanes = TRUE;
  frame->SendToPanes(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(record)),
                     static_cast<LPARAM>(GetDlgCtrlID()), view);
  m_bInPanes = FALSE;
}

// OnLeaveCell calls the first two when the row changes, leaving before entering, and only after
// pending input has got through StoreCellInput. They do nothing here.
void CSpreadControl::OnLeaveRow(int) {}
void CSpreadControl::OnEnterRow(int) {}
void CSpreadControl::OnCellShown(int, int, CVnDataCell&) {}

BOOL CSpreadControl::ValidateActiveCell(BOOL reformat) {
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data || (data->m_wFlags & CSpreadControlColData::kListColumn)) return TRUE;
  int type = data->GetValueType();
  // A range test that relies on the number types lying between kInt and kDouble in the
  // enumeration. Texts, dates and list columns pass unchecked.
  if (type < CSpreadControlColData::kInt || type > CSpreadControlColData::kDouble) return TRUE;
  std::string text = GetActiveCellText();
  CVnDataCell cell;
  if (m_pSpreadInfo) cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, static_cast<int>(GetActiveRow()) - 1);
  // A text that does not read as a number is told with the cell it was
  // typed into, as a refused paste is.
  const std::string field = FormatString(
      kCellRefused, {std::to_string(GetActiveRow()), ColumnName(static_cast<int>(GetActiveCol())), text});
  if (!data->ValidateText(text, reformat || !IsBound(), cell, field)) {
    SetFocus();
    return FALSE;
  }
  // The text goes back into the cell only when reformatting is asked for or the grid is unbound. A
  // bound cell otherwise keeps it as typed, and ShowStoredValue puts it in the column's form after
  // storing.
  if (reformat || !IsBound()) {
    CurrentCell saved = SaveCurrent();
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    SetText(text);
    RestoreCurrent(saved);
  }
  return TRUE;
}

// The text, or the list's choice, is read from the active cell, while the cell argument says where
// it goes. The caller must therefore have made the matching cell active, as WritePastePiece does.
// FALSE means that nothing was edited: no record, no such column, or a text that does not parse.
BOOL CSpreadControl::StoreCellValue(CVnDataCell& cell, int col, int, DWORD flags, CObject* sender) {
  if (!cell.GetRecord()) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  if (!data) return FALSE;
  std::string text = GetActiveCellText();
  if (data->m_wFlags & CSpreadControlColData::kListColumn) {
    int value = -1;
    // A column with its own values maps the text to a value; any other list column stores the
    // index of the chosen item, where a negative index means no choice.
    if (data->m_wFlags & CSpreadControlColData::kOwnValues) {
      if (!data->FindValue(text, value)) return FALSE;
    } else {
      CurrentCell saved = SaveCurrent();
      SetCol(GetActiveCol());
      SetRow(GetActiveRow());
      value = GetListCurSel();
      RestoreCurrent(saved);
      if (value < 0) return FALSE;
    }
    cell.EditIntOrBool(value, flags, sender);
    return TRUE;
  }
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  switch (data->GetValueType()) {
    case CSpreadControlColData::kText:
      cell.EditString(text, flags, sender);
      return TRUE;
    case CSpreadControlColData::kInt: {
      int value = 0;
      if (country.ParseInt(text, value) != CVnCountrySettings::parseOk) return FALSE;
      // A position column shows a number but stores a pointer to a record. Positions count from 1:
      // in a list of 5, typing 3 stores GetRecordAt(2), while 0 and 6 are refused.
      if (m_pSpreadInfo && m_pSpreadInfo->IsPositionColumn(data->m_nInfoColumn)) {
        CVnRecordList* list = m_pSpreadInfo->GetColumnList(data->m_nInfoColumn);
        if (!list || value < 1 || value > list->GetRecordCount()) return FALSE;
        cell.EditPointer(list->GetRecordAt(value - 1), flags, sender);
        return TRUE;
      }
      cell.EditIntOrBool(value, flags, sender);
      return TRUE;
    }
    case CSpreadControlColData::kLong: {
      LONG value = 0;
      if (country.ParseLong(text, value) != CVnCountrySettings::parseOk) return FALSE;
      cell.EditLong(value, flags, sender);
      return TRUE;
    }
    case CSpreadControlColData::kFloat: {
      float value = 0;
      if (country.ParseFloat(text, value) != CVnCountrySettings::parseOk) return FALSE;
      cell.EditFloat(value, flags, sender);
      return TRUE;
    }
    case CSpreadControlColData::kDouble: {
      double value = 0;
      if (country.ParseDouble(text, value) != CVnCountrySettings::parseOk) return FALSE;
      cell.EditDouble(value, flags, sender);
      return TRUE;
    }
    default:
      // Dates and times are not typed into grids.
      return FALSE;
  }
}

void CSpreadControl::WriteCell(int col, int row) {
  if (!IsBound()) return;
  CSpreadControlColData* data = GetColumnData(col);
  if (!data) return;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, row - 1);
  // Names this cell, counted from 0, as the sender of the edit.
  CVnSpreadDestination sender(this, col - 1, row - 1);
  if (StoreCellValue(cell, col, row, kStoreFlags, &sender)) {
    // The record tells every grid but this one: the cell shows what was
    // stored, in the column's form, not the text as typed ("0,9" for 0.90).
    ShowStoredValue(col, row);
  } else {
    // Nothing stored: the cell shows what the record holds.
    if (row >= 1 && row <= GetSource()->GetRecordCount()) {
      FillRow(row - 1);
    } else {
      CurrentCell saved = SaveCurrent();
      SetCol(col);
      SetRow(row);
      SetText("");
      RestoreCurrent(saved);
    }
  }
}

void CSpreadControl::ShowStoredValue(int col, int row) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!IsBound() || !data || row < 1 || row > GetSource()->GetRecordCount()) return;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, row - 1);
  // RefillCell takes the column from 1 but the row from 0.
  RefillCell(col, row - 1, cell);
}

BOOL CSpreadControl::HoldsNewText(int col, int row) {
  const std::string text = GetCellText(col, row);
  // A cell that cannot be edited yet, such as one in the input row, has no stored value to compare
  // with, so any text in it counts as new.
  if (!CanEditCell(col, row)) return !text.empty();
  // What the user typed into the active cell is his value, also where its
  // text is the text the cell showed: a cell shows its value rounded ("0,8"
  // for 0,84), and the 0,8 typed over it is another value.
  if (UserEditedCell(col, row)) return TRUE;
  // Catches changes that did not come from typing, where the sheet's change flag is not set.
  return text != RecordText(col, row) || HoldsNewChoice(col, row);
}

BOOL CSpreadControl::UserEditedCell(int col, int row) {
  // The change flag is read for the sheet as a whole, so it says something about the active cell
  // only.
  return col == static_cast<int>(GetActiveCol()) && row == static_cast<int>(GetActiveRow()) &&
         GetLongProperty(SSD_CHANGEMADE) != 0;
}

void CSpreadControl::ForgetCellEdit() { SetLongProperty(SSD_CHANGEMADE, 0); }

BOOL CSpreadControl::HoldsNewChoice(int, int) { return FALSE; }

// Returns FALSE only when the owner finds the input invalid, which keeps the user in the cell.
// When the owner defers storing, the result is TRUE but m_bPendingInput stays set, so a later call
// can still store the text; passing deferrable as FALSE rules that out.
BOOL CSpreadControl::StoreCellInput(int col, int row, BOOL deferrable) {
  if (!HoldsNewText(col, row)) {
    // Nothing was changed (or nothing typed into the input row): nothing
    // to check or store, no undo step.
    m_bPendingInput = FALSE;
    ForgetCellEdit();
    m_nRefusedCol = m_nRefusedRow = -1;
    return TRUE;
  }
  LRESULT invalid = SendToOwner(VNM_VALIDATE, 0, reinterpret_cast<LPARAM>(static_cast<CObject*>(this)));
  LRESULT deferred = deferrable ? SendToOwner(VNM_ISSTOREDEFERRED) : 0;
  if (invalid) {
    // The text stays for a correction, and Escape puts the stored value
    // back (an emptied cell's as well).
    m_nRefusedCol = col;
    m_nRefusedRow = row;
    m_strRefusedText = GetCellText(col, row);
    return FALSE;
  }
  m_nRefusedCol = m_nRefusedRow = -1;
  if (!deferred) {
    CUserEdit::Write(GetDocument(), {CUserAction::kTreeViews, nullptr}, [&](CUserAction&) {
      BOOL inserted = TRUE;
      if (!CanEditCell(col, row) && IsBound()) {
        // The text is taken before the row is inserted and put back afterwards, since WriteCell
        // reads it from the cell and the insertion may refill the row.
        std::string typed = GetCellText(col, row);
        inserted = InsertRow(col, row);
        if (inserted) {
          CurrentCell saved = SaveCurrent();
          SetCol(col);
          SetRow(row);
          SetText(typed);
          RestoreCurrent(saved);
        }
      }
      if (inserted) {
        WriteCell(col, row);
        SendStoreHints(FALSE);
      }
      m_bPendingInput = FALSE;
      ForgetCellEdit();
    });
  }
  return TRUE;
}

BOOL CSpreadControl::FinishCellInput(BOOL deferrable) {
  if (m_bLeavingCell || IsReadOnly() || CSpreadControlColData::IsLimitsDialogOpen()) return TRUE;
  if (GetEditMode()) {
    // The cell's editor closes; what it holds is the cell's text, and
    // pending unless it is what the record shows.
    SetEditMode(FALSE);
    // Set without comparing texts; StoreCellInput clears it again if HoldsNewText finds nothing
    // new.
    m_bPendingInput = TRUE;
  }
  if (!m_bPendingInput) return TRUE;
  m_bLeavingCell = TRUE;
  // Clears the flag on every way out, exceptions included. If it stayed set, no later input would
  // be stored.
  struct Guard {
    BOOL& flag;
    ~Guard() { flag = FALSE; }
  } guard{m_bLeavingCell};
  return StoreCellInput(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()), deferrable);
}

// TRUE holds the user in the old cell, FALSE lets the move go on. A new column or row of -1 counts
// as no change: input is still stored, but no cell is locked or selected.
BOOL CSpreadControl::OnLeaveCell(int col, int row, int newCol, int newRow) {
  // Storing can itself make the sheet leave the cell, for example through a message box; such a
  // nested call lets the move pass and stores nothing twice.
  if (m_bLeavingCell) return FALSE;
  m_bLeavingCell = TRUE;
  struct Guard {
    BOOL& flag;
    ~Guard() { flag = FALSE; }
  } guard{m_bLeavingCell};
  if (!IsReadOnly() && m_bPendingInput && !CSpreadControlColData::IsLimitsDialogOpen()) {
    if (!StoreCellInput(col, row, TRUE)) return TRUE;
  }
  BOOL rowChanges = newRow != -1 && newRow != row;
  BOOL colChanges = newCol != -1 && newCol != col;
  if (rowChanges || colChanges) {
    // The old cell is unlocked before the new one is locked, because both use the same remembered
    // position and colour. Going from row 3 to row 4 thus unlocks, calls OnLeaveRow(3) and
    // OnEnterRow(4), then locks and tells the panes.
    UnlockActiveCell(col, row);
    if (rowChanges) {
      OnLeaveRow(row);
      OnEnterRow(newRow);
    }
    CSpreadControlColData* data = GetColumnData(newCol);
    SendToOwner(VNM_CONTROLFOCUS, static_cast<WPARAM>(data ? data->m_nHelpId : -1), 1);
    LockActiveCell(newCol, newRow);
    SelectRecordInPanes(newCol, newRow);
  }
  return FALSE;
}
