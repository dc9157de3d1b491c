/*
 * Forwards reads, edits and text requests to the cell's record, adding the cell's column, so that
 * a caller can handle one value without knowing where it is stored. Each forwarder tests the
 * record pointer first and gives a neutral result without one, which makes a default-constructed
 * cell usable. The cell holds a plain pointer and does not keep the record alive.
 */
#include "framework/data/VnDataCell.h"

#include "framework/data/VnRecord.h"

int CVnDataCell::GetRow() {
  // A negative row means not yet known. The first call stores the index, so a later move of the
  // record within its list does not show in this cell.
  if (m_nRow < 0) m_nRow = m_pRecord ? m_pRecord->GetIndex() : 0;
  return m_nRow;
}

int CVnDataCell::GetType() const { return m_pRecord ? m_pRecord->GetColumnType(m_nColumn) : -1; }

BOOL CVnDataCell::IsOverLimit() const { return m_pRecord ? m_pRecord->IsOverLimit(m_nColumn) : FALSE; }

DWORD CVnDataCell::GetCalcFlags() const { return m_pRecord ? m_pRecord->GetColumnCalcFlags(m_nColumn) : 0; }

int CVnDataCell::GetInt() const { return m_pRecord ? m_pRecord->GetInt(m_nColumn) : 0; }

float CVnDataCell::GetFloat() const { return m_pRecord ? m_pRecord->GetFloat(m_nColumn) : 0.0f; }

std::string CVnDataCell::GetString() const {
  return m_pRecord ? m_pRecord->GetString(m_nColumn) : std::string();
}

CVnRecord* CVnDataCell::GetPointer() const { return m_pRecord ? m_pRecord->GetPointer(m_nColumn) : nullptr; }

BOOL CVnDataCell::EditIntOrBool(int value, DWORD flags, CObject* sender) {
  // FALSE here can also mean that the cell has no record, not only what the record itself
  // answered.
  return m_pRecord ? m_pRecord->EditIntOrBool(value, flags, sender, m_nColumn) : FALSE;
}

BOOL CVnDataCell::EditLong(LONG value, DWORD flags, CObject* sender) {
  return m_pRecord ? m_pRecord->EditLong(value, flags, sender, m_nColumn) : FALSE;
}

BOOL CVnDataCell::EditFloat(float value, DWORD flags, CObject* sender) {
  return m_pRecord ? m_pRecord->EditFloat(value, flags, sender, m_nColumn) : FALSE;
}

BOOL CVnDataCell::EditDouble(double value, DWORD flags, CObject* sender) {
  return m_pRecord ? m_pRecord->EditDouble(value, flags, sender, m_nColumn) : FALSE;
}

BOOL CVnDataCell::EditString(const std::string& value, DWORD flags, CObject* sender) {
  return m_pRecord ? m_pRecord->EditString(value, flags, sender, m_nColumn) : FALSE;
}

BOOL CVnDataCell::EditTime(CTime value, DWORD flags, CObject* sender) {
  return m_pRecord ? m_pRecord->EditTime(value, flags, sender, m_nColumn) : FALSE;
}

BOOL CVnDataCell::EditPointer(CVnRecord* value, DWORD flags, CObject* sender) {
  return m_pRecord ? m_pRecord->EditPointer(value, flags, sender, m_nColumn) : FALSE;
}

void CVnDataCell::GetText(std::string& text, DWORD textFlags, UINT baseId) const {
  // Cleared first, so that without a record the caller does not keep the previous text.
  text.clear();
  if (m_pRecord) m_pRecord->GetColumnText(text, m_nColumn, textFlags, baseId);
}
