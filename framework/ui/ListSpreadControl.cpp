/*
 * Turns grid events into messages to the owner window, each carrying this grid in LPARAM. WPARAM
 * holds the row or, for a shown cell, the address of its data cell.
 */
#include "framework/ui/ListSpreadControl.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNCREATE(CListSpreadControl, CSpreadControl)

CListSpreadControl::CListSpreadControl() = default;

void CListSpreadControl::InitGrid() {
  CSpreadControl::InitGrid();
  SetLongProperty(116, 0);
  SetGridLines(FALSE);
}

void CListSpreadControl::OnCellShown(int, int, CVnDataCell& cell) {
  SendToOwner(VNM_LISTSELECTION, reinterpret_cast<WPARAM>(&cell),
              reinterpret_cast<LPARAM>(static_cast<CObject*>(this)));
}

BOOL CListSpreadControl::OnLeaveCell(int col, int row, int newCol, int newRow) {
  // A move within the row, or one without a target row (-1), sends nothing; from row 3 to row 5
  // the owner gets leave 3, then enter 5.
  if (newRow != -1 && newRow != row) {
    LPARAM self = reinterpret_cast<LPARAM>(static_cast<CObject*>(this));
    SendToOwner(VNM_ROWLEAVE, static_cast<WPARAM>(row), self);
    SendToOwner(VNM_ROWENTER, static_cast<WPARAM>(newRow), self);
  }
  return CSpreadControl::OnLeaveCell(col, row, newCol, newRow);
}

void CListSpreadControl::OnEnterRowEvent(int row) {
  SendToOwner(VNM_ROWENTER, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(static_cast<CObject*>(this)));
}

void CListSpreadControl::OnLeaveRowEvent(int row) {
  SendToOwner(VNM_ROWLEAVE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(static_cast<CObject*>(this)));
}
