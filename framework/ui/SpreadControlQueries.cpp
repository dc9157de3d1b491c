// The grid control: what it is bound to and what it allows.
#include <algorithm>

#include "framework/data/VnDataSource.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WinApp.h"

namespace {

constexpr LPARAM kHintRefresh = 0x8003;
constexpr LPARAM kHintModified = 0x8011;
constexpr LPARAM kHintReplaced = 0x8029;

}  // namespace

BOOL CSpreadControl::IsBound() const { return m_pSpreadInfo && m_pSpreadInfo->GetSource(); }

CVnDataSource* CSpreadControl::GetSource() const {
  return m_pSpreadInfo ? m_pSpreadInfo->GetSource() : nullptr;
}

CVnDocument* CSpreadControl::GetDocument() const {
  return m_pSpreadInfo ? m_pSpreadInfo->GetDocument() : nullptr;
}

// Only a CZebDocument has an undo list here: with no document, or one of another class, the cast
// gives null and so does this.
CVnUndoList* CSpreadControl::GetUndoList() const {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  return document ? document->GetUndoList() : nullptr;
}

// Sheet columns count from 1 and m_columns from 0, so column 1 is entry 0. The header column 0 and
// columns past the end give null, which callers have to test.
CSpreadControlColData* CSpreadControl::GetColumnData(int col) {
  if (col < 1 || col > static_cast<int>(m_columns.size())) return nullptr;
  return m_columns[static_cast<size_t>(col - 1)].get();
}

CSpreadControlColData* CSpreadControl::GetCurrentColumnData() {
  return GetColumnData(static_cast<int>(GetActiveCol()));
}

// The sheet reads and writes cells through one current block (Col, Row, Col2, Row2), which code
// further up may still be using. Whoever moves it takes it here first and puts it back with
// RestoreCurrent.
CSpreadControl::CurrentCell CSpreadControl::SaveCurrent() {
  return {GetCol(), GetRow(), GetCol2(), GetRow2()};
}

void CSpreadControl::RestoreCurrent(const CurrentCell& saved) {
  SetCol(saved.col);
  SetRow(saved.row);
  SetCol2(saved.col2);
  SetRow2(saved.row2);
}

std::string CSpreadControl::GetCellText(int col, int row) {
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  std::string text = GetText();
  RestoreCurrent(saved);
  return text;
}

// Row 0 holds the headings. Column 3 headed Navn gives «Navn»; with an empty heading, or out of
// range, it gives the plain number 3.
std::string CSpreadControl::ColumnName(int col) {
  std::string heading =
      col >= 1 && col <= static_cast<int>(GetMaxCols()) ? GetCellText(col, 0) : std::string();
  return heading.empty() ? std::to_string(col) : "«" + heading + "»";
}

std::string CSpreadControl::GetActiveCellText() {
  return GetCellText(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
}

// Where a record can be appended, one empty input row follows the records: 5 records give 6 rows,
// but still 5 if the source's maximum is 5. A negative maximum sets no limit, and -1 is returned
// without a source.
int CSpreadControl::GetRowCount() {
  CVnDataSource* source = GetSource();
  if (!source) return -1;
  int count = source->GetRecordCount();
  int rows = count + (CanInsertAt(-1) ? 1 : 0);
  int max = source->GetMaxRecordCount();
  return max >= 0 ? std::min(rows, max) : rows;
}

// A negative row asks about appending, at the index after the last record. An unbound grid answers
// TRUE once the option and read-only tests pass, so callers that need records test IsBound
// themselves.
BOOL CSpreadControl::CanInsertAt(int row) {
  if (!HasOption(kInsertDelete) || IsReadOnly()) return FALSE;
  if (!IsBound()) return TRUE;
  if (row < 0) row = GetSource()->GetRecordCount();
  return m_pSpreadInfo->CanInsertRow(row);
}

BOOL CSpreadControl::CanDeleteAt(int row) {
  if (!HasOption(kInsertDelete) || IsReadOnly()) return FALSE;
  if (!IsBound()) return TRUE;
  return m_pSpreadInfo->CanDeleteRow(row);
}

// The input row, one past the last record, holds no record and is refused. Sheet row 1 is record
// index 0, and a column without data is looked up as info column 0.
BOOL CSpreadControl::CanEditCell(int col, int row) {
  if (!IsBound()) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  if (row < 1 || row > GetSource()->GetRecordCount()) return FALSE;
  int recordColumn = -1;
  int infoColumn = data ? data->m_nInfoColumn : 0;
  return m_pSpreadInfo->GetRecord(infoColumn, row - 1, recordColumn) != nullptr;
}

LRESULT CSpreadControl::SendToOwner(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* owner = GetOwner();
  return owner ? owner->SendMessage(message, wParam, lParam) : 0;
}

// The refresh hint goes out before the computed rows are reset, since the reset ends the condition
// that calls for it.
void CSpreadControl::SendStoreHints(BOOL paste) {
  CVnDocument* document = GetDocument();
  if (!document) return;
  if (m_pSpreadInfo && m_pSpreadInfo->HasComputedRows()) {
    document->UpdateAllViews(nullptr, kHintRefresh, this);
    m_pSpreadInfo->ResetComputedRows();
  }
  document->UpdateAllViews(nullptr, kHintModified, this);
  if (paste) document->UpdateAllViews(nullptr, kHintReplaced, this);
}
