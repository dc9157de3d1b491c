/*
 * Answers the print code by asking the grid description for the record behind a cell; the same
 * call turns the grid column into that record's own column number. Questions about a whole column
 * are put to row 0, so they need a record there. Without a description or a record the answers are
 * neutral: no cell, no type, empty text.
 */
#include "timber/SpreadInfoPrintBinding.h"

#include "framework/data/VnRecord.h"
#include "framework/ui/binding/VnSpreadInfo.h"

bool CSpreadInfoPrintBinding::HasData() const {
  return m_pInfo && m_pInfo->GetSource() && m_pInfo->GetSource()->GetRecordCount() > 0;
}

int CSpreadInfoPrintBinding::GetRowCount() const {
  return m_pInfo && m_pInfo->GetSource() ? m_pInfo->GetSource()->GetRecordCount() : 0;
}

bool CSpreadInfoPrintBinding::HasCell(int row, int column) const {
  int recordColumn = -1;
  CVnRecord* record = m_pInfo ? m_pInfo->GetRecord(column, row, recordColumn) : nullptr;
  // A record alone is not enough: the column it maps to must also have a type of zero or more.
  return record && record->GetColumnType(recordColumn) >= 0;
}

int CSpreadInfoPrintBinding::GetColumnType(int column) const {
  int recordColumn = -1;
  CVnRecord* record = m_pInfo ? m_pInfo->GetRecord(column, 0, recordColumn) : nullptr;
  return record ? record->GetColumnType(recordColumn) : typeNone;
}

std::string CSpreadInfoPrintBinding::GetColumnFormat(int column) const {
  int recordColumn = -1;
  CVnRecord* record = m_pInfo ? m_pInfo->GetRecord(column, 0, recordColumn) : nullptr;
  return record ? record->GetColumnFormat(recordColumn) : std::string();
}

std::string CSpreadInfoPrintBinding::GetCellText(int row, int column, int flags, UINT base) const {
  int recordColumn = -1;
  CVnRecord* record = m_pInfo ? m_pInfo->GetRecord(column, row, recordColumn) : nullptr;
  std::string text;
  if (record) record->GetColumnText(text, recordColumn, static_cast<DWORD>(flags), base);
  return text;
}

bool CSpreadInfoPrintBinding::IsCellOverLimit(int row, int column) const {
  int recordColumn = -1;
  CVnRecord* record = m_pInfo ? m_pInfo->GetRecord(column, row, recordColumn) : nullptr;
  return record && record->IsOverLimit(recordColumn);
}

void CSpreadInfoPrintBinding::GetRangeTexts(int column, std::string& low, std::string& high, int flags,
                                            UINT base) const {
  // Cleared first, so that without a description the caller does not read texts left from an
  // earlier column.
  low.clear();
  high.clear();
  if (m_pInfo) m_pInfo->GetColumnRange(column, low, high, static_cast<DWORD>(flags), base);
}

bool CSpreadInfoPrintBinding::IncludeRow(int row) const {
  // Without a source there is nothing to filter by and the row stays in.
  return !m_pInfo || !m_pInfo->GetSource() || m_pInfo->GetSource()->IncludeTableRow(row, m_pInfo);
}
