// The check of a grid against a fresh load of its records.

#include "framework/data/VnDataSource.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/SpreadSheetControl.h"

void CSpreadControl::FindStaleCells(std::vector<CVnAuditFinding>& findings) {
  if (!m_hWnd || !IsBound() || m_nUpdateNesting > 0 || m_bSettingUp || m_bColumnsPending) return;
  CVnDataSource* source = GetSource();
  if (!source) return;
  const int rows = GetRowCount();
  if (GetMaxRows() != rows) {
    findings.push_back({"rows", std::to_string(GetMaxRows()), std::to_string(rows)});
    return;
  }
  auto* store = dynamic_cast<CSpreadCellStore*>(GetSpreadDispatch(this));
  const int records = source->GetRecordCount();
  const int activeCol = static_cast<int>(GetActiveCol());
  const int activeRow = static_cast<int>(GetActiveRow());
  const BOOL editing = GetEditMode();
  const int columns = std::min(static_cast<int>(GetMaxCols()), static_cast<int>(m_columns.size()));
  for (int row = 1; row <= rows; ++row) {
    if (store && store->IsVirtual() && !store->IsRowLoaded(row)) continue;
    for (int col = 1; col <= columns; ++col) {
      const BOOL active = col == activeCol && row == activeRow;
      // What the user typed and has not stored (or had refused) is his.
      if (active && (editing || m_bPendingInput)) continue;
      if (col == m_nRefusedCol && row == m_nRefusedRow) continue;
      if (col == m_nEditCol && row == m_nEditRow) continue;
      const std::string shown = GetCellText(col, row);
      std::string expected;
      if (row <= records) {
        CSpreadControlColData& data = *m_columns[static_cast<size_t>(col - 1)];
        CVnDataCell cell = m_pSpreadInfo->GetCell(data.m_nInfoColumn, row - 1);
        if (data.m_wFlags & CSpreadControlColData::kListColumn) {
          // A list cell shows its value's item (read without choosing it:
          // the check changes nothing it looks at), and nothing where the
          // row has no record for the column (a span without a section).
          if (cell.GetRecord()) expected = RecordText(col, row);
        } else {
          CurrentCell saved = SaveCurrent();
          SetCol(col);
          SetRow(row);
          FillCell(expected, col - 1, row - 1, cell);
          RestoreCurrent(saved);
        }
      } else if (m_bPendingInput) {
        // The input row holds what is being typed for a new record.
        continue;
      }
      if (shown != expected)
        findings.push_back({"row " + std::to_string(row) + ", column " + ColumnName(col), shown, expected});
    }
  }
}

BOOL CSpreadControl::IsShowingRecords() {
  return m_hWnd && IsBound() && m_nUpdateNesting == 0 && !m_bSettingUp && !m_bColumnsPending && GetSource();
}

BOOL CSpreadControl::ShowsLoadedText(int col, int row) {
  auto* store = dynamic_cast<CSpreadCellStore*>(GetSpreadDispatch(this));
  if (store && store->IsVirtual() && !store->IsRowLoaded(row)) return FALSE;
  if (col == m_nRefusedCol && row == m_nRefusedRow) return FALSE;
  // Only the active cell is typed into: while the sheet edits it, or holds
  // its text to store.
  const BOOL active = col == static_cast<int>(GetActiveCol()) && row == static_cast<int>(GetActiveRow());
  return !(active && (GetEditMode() || m_bPendingInput));
}
