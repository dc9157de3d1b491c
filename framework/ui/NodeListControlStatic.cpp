/*
 * Fills a grid with static text and opens the record behind a row in the enclosing pane frame.
 * Double click and Enter both end in OpenRow, which asks the grid description for the record and
 * passes it to the frame with the view index. Messages about changed records or rows only recount
 * the rows.
 */
#include "framework/ui/NodeListControlStatic.h"

#include "framework/data/VnDataSource.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/base/SysColors.h"
#include "platform/gui/WinMessages.h"

IMPLEMENT_DYNCREATE(CNodeListControlStatic, CListSpreadControl)

BEGIN_MESSAGE_MAP(CNodeListControlStatic, CListSpreadControl)
ON_MESSAGE(VNM_RECORDCHANGED, OnRecordsChanged)
ON_MESSAGE(VNM_ROWSCHANGED, OnRecordsChanged)
END_MESSAGE_MAP()

CNodeListControlStatic::CNodeListControlStatic() = default;
CNodeListControlStatic::CNodeListControlStatic(int viewIndex) : m_nViewIndex(viewIndex) {}

void CNodeListControlStatic::InitGrid() {
  CListSpreadControl::InitGrid();
  SetLongProperty(76, 3);
  SetupGrid(nullptr, 8.0f, GetSysColor(COLOR_WINDOWTEXT), FALSE, FALSE, FALSE, FALSE);
  for (int col = 1; col <= GetMaxCols(); ++col) SetColumnCellType(SSC_STATIC, col, TRUE);
  // No row move has happened yet, so the owner is told of row 1 here, unless the grid is empty.
  if (GetNodeRows() > 0) SendToOwner(VNM_ROWENTER, 1, reinterpret_cast<LPARAM>(static_cast<CObject*>(this)));
}

LRESULT CNodeListControlStatic::OnRecordsChanged(WPARAM, LPARAM) {
  CVnDataSource* source = GetSource();
  SetNodeRows(source ? source->GetRecordCount() : 0);
  UpdateRowCount();
  return 1;
}

void CNodeListControlStatic::OpenRow(int col, int row) {
  if (row <= 0 || !m_pSpreadInfo) return;
  // Grid cells are 1-based and the description 0-based; column 0 falls back to the first column,
  // so cell (0, 3) asks for column 0, row 2.
  CVnRecord* source = m_pSpreadInfo->GetRowSource(col > 0 ? col - 1 : 0, row - 1);
  if (!source) return;
  if (CVnPaneFrame* frame = CVnPaneFrame::FindFor(this)) frame->ShowSource(source, m_nViewIndex);
}

void CNodeListControlStatic::OnDoubleClick(int col, int row) { OpenRow(col, row); }

void CNodeListControlStatic::OnKeyDownEvent(long& keyCode, long shift) {
  if (keyCode == VK_RETURN && shift == 0) {
    // Enter opens the row's record as a double click does.
    OpenRow(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
    keyCode = 0;
    return;
  }
  CListSpreadControl::OnKeyDownEvent(keyCode, shift);
}
