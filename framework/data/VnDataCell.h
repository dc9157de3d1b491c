#pragma once
// One cell of the data model: a record and a column, with the record's row
// in its list computed on first request. Passed by reference with every value
// notification, and to the editors, grids and dialogs that show the cell.

#include <string>

#include "platform/base/Object.h"
#include "platform/base/Time.h"

class CVnRecord;

class CVnDataCell {
 public:
  CVnDataCell() = default;
  CVnDataCell(CVnRecord* record, int column, int row = -1)
      : m_pRecord(record), m_nColumn(column), m_nRow(row) {}
  CVnDataCell(const CVnDataCell& other) = default;
  CVnDataCell& operator=(const CVnDataCell& other) = default;

  void Assign(const CVnDataCell& other) { *this = other; }

  CVnRecord* GetRecord() const { return m_pRecord; }
  int GetColumn() const { return m_nColumn; }
  // The index of the record in its owning list (0 without a list), computed
  // once.
  int GetRow();
  // Same record and column (the row is not compared).
  BOOL IsSameCell(const CVnDataCell& other) const {
    return m_pRecord == other.m_pRecord && m_nColumn == other.m_nColumn;
  }

  // Forwarded to the record with the cell's column; a cell without a record
  // answers type -1, 0, FALSE, none or an empty text and stores nothing.
  int GetType() const;
  BOOL IsOverLimit() const;
  DWORD GetCalcFlags() const;
  int GetInt() const;
  float GetFloat() const;
  std::string GetString() const;
  CVnRecord* GetPointer() const;
  BOOL EditIntOrBool(int value, DWORD flags, CObject* sender);
  BOOL EditLong(LONG value, DWORD flags, CObject* sender);
  BOOL EditFloat(float value, DWORD flags, CObject* sender);
  BOOL EditDouble(double value, DWORD flags, CObject* sender);
  BOOL EditString(const std::string& value, DWORD flags, CObject* sender);
  BOOL EditTime(CTime value, DWORD flags, CObject* sender);
  BOOL EditPointer(CVnRecord* value, DWORD flags, CObject* sender);
  void GetText(std::string& text, DWORD textFlags, UINT baseId) const;

  CVnRecord* m_pRecord = nullptr;
  int m_nColumn = 0;
  int m_nRow = -1;
};
