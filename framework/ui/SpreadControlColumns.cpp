// The grid control: its columns and rows.
#include <algorithm>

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
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlParts.h"
#include "framework/ui/VnPaneFrame.h"
#include "framework/ui/VnWinApp.h"
#include "platform/base/SysColors.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/WinApp.h"

namespace {

// The cast also gives null when there is no application object, so the fixed color covers that
// case as well as an application of another class.
COLORREF ReadOnlyColor() {
  if (auto* app = dynamic_cast<CVnWinApp*>(AfxGetApp())) return app->GetReadOnlyFieldColor();
  return 0x93FFFF;
}

COLORREF MarkedColor() {
  if (auto* app = dynamic_cast<CVnWinApp*>(AfxGetApp())) return app->GetMarkedFieldColor();
  return 0xFF7FFF;
}

}  // namespace

using namespace SpreadControlParts;

// Prepares the sheet for the bound source in two passes over the columns: the first connects each
// column to its record column and takes over its value settings, the second sets the base colors.
// A nested call returns at once through m_bSettingUp, which also makes OnQueryData ignore requests
// meanwhile.
void CSpreadControl::SetupColumns() {
  if (!IsBound() || m_bSettingUp) return;
  m_bSettingUp = TRUE;
  // Clears the flag on every way out, exceptions included; if it stayed set, OnQueryData would
  // fill no more rows.
  struct Guard {
    BOOL& flag;
    ~Guard() { flag = FALSE; }
  } guard{m_bSettingUp};
  CVnDataSource* source = GetSource();
  CVnUndoList* undo = GetUndoList();
  // Lasts until the method returns, so it spans both the adding and the deleting of the temporary
  // record.
  CVnUndoSuspend suspend(undo);
  // An empty list gets a record for the set-up only.
  BOOL temporaryRow = FALSE;
  if (source->IsList() && source->GetRecordCount() == 0) {
    m_bInserting = TRUE;
    temporaryRow = source->AddRecord(FALSE, 0, nullptr) != nullptr;
    m_bInserting = FALSE;
  }
  // The sheet starts read-only and is opened again below only if at least one column can be
  // edited.
  SetOptions(kReadOnly, TRUE);
  BOOL editable = FALSE;
  CurrentCell saved = SaveCurrent();
  int count = std::min(static_cast<int>(GetMaxCols()), static_cast<int>(m_columns.size()));
  for (int col = 1; col <= count; ++col) {
    CSpreadControlColData& data = *m_columns[static_cast<size_t>(col - 1)];
    SetCol(col);
    // The cell in row 1 stands for its whole column: its type decides how the column is treated.
    SetRow(1);
    long type = GetCellType();
    if (type == SSC_COMBOBOX) {
      if (!GetListEditable()) data.m_wFlags |= CSpreadControlColData::kNoFilter;
      editable = TRUE;
    } else if (TakesText(type)) {
      editable = TRUE;
    }
    bool shown = TakesText(type) || type == SSC_STATIC || type == SSC_COMBOBOX;
    // The editable flag is settled before this skip, so a text column without an info column still
    // makes the sheet editable.
    if (!shown || data.m_nInfoColumn < 0) continue;
    m_pSpreadInfo->SetColumnDestination(data.m_nInfoColumn,
                                        std::make_unique<CVnSpreadDestination>(this, col - 1, -1));
    // The settings come from a record made just for this purpose if the spread info can create
    // one, otherwise from the column's cell in record 0. The second way is why an empty list needs
    // the temporary row.
    std::unique_ptr<CVnRecord> temporary = m_pSpreadInfo->CreateRecord(data.m_nInfoColumn);
    CVnDataCell cell;
    if (temporary) {
      temporary->SetDocument(GetDocument());
      temporary->EnsureRecordInfo();
      cell = CVnDataCell(temporary.get(), m_pSpreadInfo->GetColumnRecordColumn(data.m_nInfoColumn));
    } else {
      cell = m_pSpreadInfo->GetCell(data.m_nInfoColumn, 0);
    }
    if (cell.GetRecord()) {
      data.SetFromCell(cell);
      // The columns' flags are gathered by OR and passed on to the owner as they are found.
      if (DWORD flags = cell.GetCalcFlags()) {
        m_dwCalcFlags |= flags;
        SendToOwner(VNM_ADDCALCFLAGS, flags, 0);
      }
    }
    // Released only now, because the cell above refers to this record while the settings and flags
    // are read.
    if (temporary) {
      temporary->PrepareDelete();
      temporary.reset();
    }
  }
  // The list was empty before the set-up, so the temporary record is the one at index 0.
  if (temporaryRow) {
    m_bInserting = TRUE;
    source->DeleteRecordAt(0, 0, nullptr);
    m_bInserting = FALSE;
  }
  if (editable) SetOptions(kReadOnly, FALSE);
  m_bColumnsPending = FALSE;
  COLORREF window = GetSysColor(COLOR_WINDOW);
  for (int col = 1; col <= count; ++col) {
    SetCol(col);
    // Row -1 addresses all rows of the column, giving it a base color that ShowCellText can later
    // replace cell by cell.
    SetRow(-1);
    long type = GetCellType();
    SetBackColor(IsReadOnly() || type == SSC_STATIC ? ReadOnlyColor() : window);
    SetForeColor(GetSysColor(COLOR_WINDOWTEXT));
  }
  RestoreCurrent(saved);
}

// Gets the text for the sheet's current cell and, for a list column, sets its choice too. The
// caller must have made the target cell current, as RefillCell does, since the list calls take no
// position. The result tells whether the value is over its limit; a cell without a record gives an
// empty text and FALSE.
BOOL CSpreadControl::FillCell(std::string& text, int colIndex, int, CVnDataCell& cell) {
  text.clear();
  if (!cell.GetRecord()) return FALSE;
  CSpreadControlColData* data = GetColumnData(colIndex + 1);
  if (data && (data->m_wFlags & CSpreadControlColData::kListColumn)) {
    int value = cell.GetInt();
    if (data->m_wFlags & CSpreadControlColData::kOwnValues) {
      std::string wanted;
      data->FindText(value, wanted);
      // With its own values, a column's value need not be the item's position, so the item is
      // sought by text. If value 7 has the text of the item at position 2, SetListCurSel receives
      // 2, not 7.
      short count = GetListCount();
      for (short i = 0; i < count; ++i) {
        SetListIndex(i);
        std::string item = GetListString();
        if (item.size() == wanted.size() &&
            std::equal(item.begin(), item.end(), wanted.begin(), [](char a, char b) {
              return std::tolower(static_cast<unsigned char>(a)) ==
                     std::tolower(static_cast<unsigned char>(b));
            })) {
          SetListCurSel(i);
          break;
        }
      }
      text = wanted;
    } else {
      // Without own values, the record's value is itself the position in the choice list.
      SetListCurSel(static_cast<short>(value));
      SetListIndex(static_cast<short>(value));
      text = GetListString();
    }
  } else {
    cell.GetText(text, 0, 0);
  }
  return cell.IsOverLimit();
}

// Writes text and background of one cell, given zero-based. The first matching color wins: over
// limit, then the locked cell, then read-only or static, then the window color. An over-limit cell
// therefore skips the check that releases an outdated lock.
void CSpreadControl::ShowCellText(const std::string& text, int colIndex, int row, BOOL overLimit) {
  int col = colIndex + 1, r = row + 1;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(r);
  COLORREF color;
  if (overLimit) {
    color = MarkedColor();
  } else if (col == m_nLockedCol && r == m_nLockedRow) {
    CSpreadControlColData* data = GetColumnData(col);
    // The lock holds only while the cell is still the active one and the spread info still reports
    // it as locked.
    BOOL stillLocked = col == GetActiveCol() && r == GetActiveRow() && m_pSpreadInfo && data &&
                       m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, row);
    if (stillLocked) {
      color = GetSysColor(COLOR_BTNFACE);
    } else {
      SetLock(FALSE);
      SetProtect(TRUE);
      // Forgetting the position lets OnQueryData call LockActiveCell again after its next fill,
      // which it does only while m_nLockedCol is negative.
      m_nLockedCol = m_nLockedRow = -1;
      color = m_windowColor;
    }
  } else if (IsReadOnly() || GetCellType() == SSC_STATIC) {
    color = ReadOnlyColor();
  } else {
    color = GetSysColor(COLOR_WINDOW);
  }
  if (GetBackColor() != color) SetBackColor(color);
  SetText(text);
  RestoreCurrent(saved);
}

void CSpreadControl::FillRow(int row) {
  if (!m_pSpreadInfo) return;
  int count = std::min(static_cast<int>(GetMaxCols()), static_cast<int>(m_columns.size()));
  for (int col = 1; col <= count; ++col) {
    CSpreadControlColData& data = *m_columns[static_cast<size_t>(col - 1)];
    CVnDataCell cell = m_pSpreadInfo->GetCell(data.m_nInfoColumn, row);
    RefillCell(col, row, cell);
  }
}

// Takes a sheet column from 1 but a record row from 0, hence the shifts by one in both directions.
// The current cell is put back before ShowCellText, which selects and restores the cell on its
// own.
void CSpreadControl::RefillCell(int col, int row, CVnDataCell& cell) {
  std::string text;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row + 1);
  BOOL over = FillCell(text, col - 1, row, cell);
  RestoreCurrent(saved);
  ShowCellText(text, col - 1, row, over);
  ShowCellChoice(col, row + 1);
}

void CSpreadControl::ShowCellChoice(int, int) {}

// Reads what the record holds for a sheet cell, with column and row both counted from 1. Unlike
// FillCell it leaves the cell's choice alone, and an own value missing from the list falls back to
// the item at that index.
std::string CSpreadControl::RecordText(int col, int row) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!m_pSpreadInfo || !data) return {};
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, row - 1);
  std::string text;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  if (data->m_wFlags & CSpreadControlColData::kListColumn) {
    // A list cell's text is its choice: compare with the record's value's text.
    int value = cell.GetInt();
    if (!(data->m_wFlags & CSpreadControlColData::kOwnValues) || !data->FindText(value, text)) {
      SetListIndex(static_cast<short>(value));
      text = GetListString();
    }
  } else if (cell.GetRecord()) {
    cell.GetText(text, 0, 0);
  }
  RestoreCurrent(saved);
  return text;
}

// Answers the sheet's request for rows: argument 0 is the first row, counted from 1, and argument
// 1 the number wanted. Argument 2 returns the rows filled, 4 whether the first record was reached
// and 5 whether the last was. With 13 records, a request for 5 rows from row 11 fills indexes 10
// to 12, returns 3 and sets argument 5.
void CSpreadControl::OnQueryData(CSpreadEvent& event) {
  if (m_bSettingUp) return;
  BOOL editing = GetEditMode();
  if (!IsBound()) return;
  // A forced refresh gets through while a cell is edited, even with updates held back; without
  // editing, held-back updates always postpone the fill.
  if ((editing || m_nUpdateNesting > 0) && !(editing && m_bForcedRefresh)) {
    // Not now: while a cell is edited or the updates are held back the
    // rows are filled later, when they are asked for again.
    event.SetArg(2, -1);
    return;
  }
  // The columns must be set up before the first row is filled.
  if (m_bColumnsPending) SetupColumns();
  int first = static_cast<int>(event.Arg(0)) - 1;
  int needed = static_cast<int>(event.Arg(1));
  int count = GetSource()->GetRecordCount();
  int filled = 0;
  for (int row = first; row < count && row < first + needed; ++row, ++filled) FillRow(row);
  SetEditMode(FALSE);
  event.SetArg(2, filled);
  event.SetArg(4, filled > 0 && first <= 0);
  event.SetArg(5, filled > 0 && first + filled >= count);
  if (m_nLockedCol < 0 && GetActiveCol() > 0 && GetActiveRow() > 0)
    LockActiveCell(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
}

// Fits the sheet's row count to the source, leaving edit mode first. A count above the number of
// records means there is an input row at the end; an unbound grid keeps a single row.
void CSpreadControl::UpdateRowCount() {
  SetEditMode(FALSE);
  if (IsBound()) {
    int rows = GetRowCount();
    SetMaxRows(rows);
    if (rows > GetSource()->GetRecordCount()) {
      // The input row starts empty.
      CurrentCell saved = SaveCurrent();
      for (int col = 1; col <= GetMaxCols(); ++col) {
        SetCol(col);
        SetRow(rows);
        SetText("");
      }
      RestoreCurrent(saved);
    }
  } else {
    SetMaxRows(1);
  }
  SetAction(SSA_REFRESH);
}

void CSpreadControl::Reload() {
  if (IsBound()) {
    if (m_bColumnsPending) SetupColumns();
    UpdateRowCount();
    BOOL editing = GetEditMode();
    SetEditMode(FALSE);
    SetAction(SSA_REFRESH);
    SetEditMode(editing);
  } else {
    SetMaxRows(1);
  }
}

// Inserts before the given sheet row, counted from 1, or at the end for 0 and below: row 3 becomes
// record index 2. CanInsertAt is asked with -1 for the end, while InsertRecord needs the real
// index, the record count.
BOOL CSpreadControl::InsertRow(int col, int row) {
  if (!CanInsertAt(row > 0 ? row - 1 : -1)) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  int infoColumn = data ? data->m_nInfoColumn : -1;
  int at = row > 0 ? row - 1 : GetSource()->GetRecordCount();
  m_bInserting = TRUE;
  BOOL ok = m_pSpreadInfo->InsertRecord(infoColumn, at, kRowFlags, this);
  m_bInserting = FALSE;
  // The row count is refreshed even if the insert failed.
  UpdateRowCount();
  return ok;
}
