#pragma once
// What the report composition reads of a grid binding when it prints groups
// and tables: one record (a group prints row 0) or the records of a list (a
// table prints one row per record), with its columns by grid column number.
// The grid descriptions of the data model are bound to printing through this
// interface.

#include <string>

#include "platform/base/Types.h"

class CVnPrintBinding {
 public:
  // Value types of the record columns behind the grid columns.
  enum ColumnType : int {
    typeNone = -1,  // the grid column has no cell
    typeByte = 0,
    typeBool = 1,
    typeInt = 2,
    typeLong = 3,
    typeFloat = 4,
    typeDouble = 5,
    typeText = 6,
    typeTime = 7,
    typePointer = 8,
  };

  virtual ~CVnPrintBinding() = default;

  // FALSE when the binding has no record list (or record) to print.
  virtual bool HasData() const = 0;
  // Number of records of the list.
  virtual int GetRowCount() const = 0;
  // TRUE when the row's record has a cell for the grid column.
  virtual bool HasCell(int row, int column) const = 0;
  // The value type of the grid column, typeNone when it has no cell.
  virtual int GetColumnType(int column) const = 0;
  // The printf format of the record column behind the grid column.
  virtual std::string GetColumnFormat(int column) const = 0;
  // The cell's text with the text flags (1: as printed; 0x11 with a base
  // string id: the text of string base + value).
  virtual std::string GetCellText(int row, int column, int flags, UINT base) const = 0;
  // TRUE when the cell's value lies over its limit.
  virtual bool IsCellOverLimit(int row, int column) const = 0;
  // The texts of the smallest and largest value the column allows (empty
  // when the column has no cell or the list is empty).
  virtual void GetRangeTexts(int column, std::string& low, std::string& high, int flags, UINT base) const = 0;
  // The list's row filter: FALSE leaves the row out of a printed table.
  virtual bool IncludeRow(int row) const = 0;
};
