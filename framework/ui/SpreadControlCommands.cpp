// The grid control's commands: row insert and delete, value limits.
#include <algorithm>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlParts.h"
#include "framework/ui/VnPaneFrame.h"

using namespace SpreadControlParts;

// Tells whether text can be typed into a sheet cell; a combo box counts only if its list is
// editable. Reading a cell's type means making it current, so the previous position is saved and
// put back.
BOOL CSpreadControl::CellTakesText(long col, long row) {
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  long type = GetCellType();
  BOOL editableList = type == SSC_COMBOBOX && GetListEditable();
  RestoreCurrent(saved);
  return TakesText(type) || editableList;
}

BOOL CSpreadControl::IsSheetCellLocked(long col, long row) {
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  BOOL locked = GetLock();
  RestoreCurrent(saved);
  return locked;
}

// Selects the last collected block, or the active cell as a block of one cell when there is none.
// The block's bounds become the current position and are not restored.
void CSpreadControl::SelectCurrentBlock() {
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  if (blocks > 0) {
    SetSelBlockIndex(blocks - 1);
  } else {
    SetCol(GetActiveCol());
    SetCol2(GetActiveCol());
    SetRow(GetActiveRow());
    SetRow2(GetActiveRow());
  }
  SetAction(SSA_SELECTBLOCK);
}

// Returns the selected whole rows as zero-based, inclusive record ranges, sorted and without
// overlap. anyBlock is also set for blocks that are not whole rows, so the caller can tell an
// unsuitable selection from no selection.
std::vector<std::pair<int, int>> CSpreadControl::WholeRowBlocks(BOOL* anyBlock) {
  std::vector<std::pair<int, int>> rows;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  *anyBlock = blocks > 0 || GetIsBlockSelected();
  int count = GetSource()->GetRecordCount();
  long maxCols = GetMaxCols();
  for (long i = 0; i < blocks; ++i) {
    // From here on GetCol, GetCol2, GetRow and GetRow2 give the bounds of block i.
    SetSelBlockIndex(i);
    long col = GetCol(), col2 = GetCol2();
    // A block counts as whole rows if its column is 0 or less, or if it spans column 1 to the last
    // one.
    if (!(col <= 0 || (col == 1 && col2 == maxCols))) continue;
    int first = GetRow() < 1 ? 0 : static_cast<int>(GetRow()) - 1;
    // An end row of -1 means the block runs to the last record.
    int last = GetRow2() == -1 ? count - 1 : static_cast<int>(GetRow2()) - 1;
    // The input row holds no record.
    if (first >= count) continue;
    last = std::min(last, count - 1);
    if (last >= first) rows.emplace_back(first, last);
  }
  RestoreCurrent(saved);
  // Ascending, overlapping blocks merged: exactly the selected records go.
  std::sort(rows.begin(), rows.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& r : rows) {
    // The + 1 joins ranges that merely touch: (0,2), (2,4) and (5,6) become (0,6). This relies on
    // the sort above, as only the last merged range is compared.
    if (!merged.empty() && r.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, r.second);
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

// Deletes the selected whole rows, or the active row if nothing is selected. A selection without
// whole rows deletes nothing and is just cleared. Everything runs inside one DeleteRows user edit.
void CSpreadControl::OnDeleteRows() {
  if (!IsBound() || !CanDeleteAt(GetActiveRowIndex())) return;
  CVnDataSource* source = GetSource();
  CUserEdit::DeleteRows(GetDocument(), {CUserAction::kDrawViews | CUserAction::kTreeViews, nullptr},
                        [&](CUserAction&) {
                          BOOL anyBlock = FALSE;
                          std::vector<std::pair<int, int>> blocks = WholeRowBlocks(&anyBlock);
                          if (anyBlock) {
                            int deleted = 0;
                            for (const auto& [first, last] : blocks) {
                              // Earlier deletions have moved the later records up. For blocks
                              // (1,2) and (5,6), the first removes two records, so the second
                              // starts at 5 - 2 = 3. A skipped block adds nothing to the shift.
                              int at = first - deleted;
                              if (!source->CanEditIndex(at)) continue;
                              source->DeleteRecordsAt(at, last - first + 1, kRowFlags, this);
                              deleted += last - first + 1;
                            }
                            SetAction(SSA_CLEARSELECTION);
                          } else {
                            int row = GetActiveRowIndex();
                            // The active row can be the input row, which has no record to delete.
                            if (row >= 0 && row < source->GetRecordCount() && source->CanEditIndex(row))
                              source->DeleteRecordAt(row, kRowFlags, this);
                          }
                        });
}

// Inserts a record at the active row. The permission is asked before the user edit starts, so a
// refusal leaves none behind.
void CSpreadControl::OnInsertRow() {
  if (!IsBound() || !CanInsertAt(GetActiveRowIndex())) return;
  CVnDataSource* source = GetSource();
  CUserEdit::InsertRows(GetDocument(), {CUserAction::kDrawViews | CUserAction::kTreeViews, nullptr},
                        [&](CUserAction&) {
                          int row = GetActiveRowIndex();
                          m_bInserting = TRUE;
                          // On the input row the index is already past the last record, so the new
                          // record is appended at the record count.
                          if (row < source->GetRecordCount()) {
                            m_pSpreadInfo->InsertRecord(-1, row, kRowFlags, this);
                          } else {
                            m_pSpreadInfo->InsertRecord(-1, source->GetRecordCount(), kRowFlags, this);
                          }
                          m_bInserting = FALSE;
                          UpdateRowCount();
                        });
}

void CSpreadControl::EditLimits() {
  if (!IsBound()) return;
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data) return;
  int type = data->GetValueType();
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, GetActiveRowIndex());
  // The range test relies on the number types being numbered in a row from kInt to kDouble. List
  // columns are left out even with a number type, since their value is an index and limits would
  // mean nothing.
  if (type < CSpreadControlColData::kInt || type > CSpreadControlColData::kDouble ||
      (data->m_wFlags & CSpreadControlColData::kListColumn)) {
    // An empty cell has no record column to edit, so the call ends in the message instead of the
    // dialog.
    CSpreadControlColData::EditLimits(CVnDataCell());
    return;
  }
  CSpreadControlColData::EditLimits(cell);
}

void CSpreadControl::OnEditLimits() { EditLimits(); }
