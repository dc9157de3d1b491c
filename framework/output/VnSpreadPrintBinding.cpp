/*
 * Answers the report composition's questions about rows, columns and cells by forwarding them to a
 * borrowed grid description. Each query checks HasData first, so without a description or a source
 * it yields zero, false, typeNone or empty text. Callers give the row before the column, but the
 * description's cell calls take the column first.
 */
#include "framework/output/VnSpreadPrintBinding.h"

#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnSpreadInfo.h"

bool CVnSpreadPrintBinding::HasData() const { return m_pInfo && m_pInfo->GetSource(); }

int CVnSpreadPrintBinding::GetRowCount() const {
  return HasData() ? m_pInfo->GetSource()->GetRecordCount() : 0;
}

// The description must be given a variable for the record's own column; only whether a record came
// back matters here.
bool CVnSpreadPrintBinding::HasCell(int row, int column) const {
  int recordColumn = 0;
  return HasData() && m_pInfo->GetRecord(column, row, recordColumn) != nullptr;
}

int CVnSpreadPrintBinding::GetColumnType(int column) const {
  if (!HasData()) return typeNone;
  CVnDataCell cell = m_pInfo->GetCellForColumn(column);
  // The cell carries its own column number, which is the one to ask the record with, not the
  // table's.
  CVnRecord* record = cell.GetRecord();
  return record ? record->GetColumnType(cell.GetColumn()) : typeNone;
}

std::string CVnSpreadPrintBinding::GetColumnFormat(int column) const {
  if (!HasData()) return std::string();
  CVnDataCell cell = m_pInfo->GetCellForColumn(column);
  CVnRecord* record = cell.GetRecord();
  return record ? record->GetColumnFormat(cell.GetColumn()) : std::string();
}

std::string CVnSpreadPrintBinding::GetCellText(int row, int column, int flags, UINT base) const {
  std::string text;
  if (HasData()) m_pInfo->GetCellText(text, column, row, static_cast<DWORD>(flags), base);
  return text;
}

bool CVnSpreadPrintBinding::IsCellOverLimit(int row, int column) const {
  return HasData() && m_pInfo->IsCellOverLimit(column, row);
}

void CVnSpreadPrintBinding::GetRangeTexts(int column, std::string& low, std::string& high, int flags,
                                        UINT base) const {
  // Cleared first so that a caller's old texts do not survive when there is no data.
  low.clear();
  high.clear();
  if (HasData()) m_pInfo->GetColumnRange(column, low, high, static_cast<DWORD>(flags), base);
}

bool CVnSpreadPrintBinding::IncludeRow(int row) const {
  return HasData() && m_pInfo->GetSource()->IncludeTableRow(row, m_pInfo);
}
