#pragma once
// A grid binding for the report tests: columns of a fixed type and format
// with their cell texts per row.

#include <map>
#include <string>
#include <vector>

#include "framework/output/VnPrintBinding.h"

class CFakePrintBinding : public CVnPrintBinding {
 public:
  struct Column {
    int type = typeDouble;
    std::string format;
    std::vector<std::string> texts;  // one per row; a missing entry has no cell
    std::string low, high;
    std::vector<bool> overLimit;
  };

  bool hasData = true;
  int rows = 0;
  std::map<int, Column> columns;
  std::vector<bool> excluded;
  // The text-flag and base arguments of the last text asked for.
  mutable int lastFlags = 0;
  mutable UINT lastBase = 0;
  mutable int rangeFlags = 0;
  mutable UINT rangeBase = 0;

  bool HasData() const override { return hasData; }
  int GetRowCount() const override { return rows; }
  bool HasCell(int row, int column) const override {
    auto it = columns.find(column);
    return it != columns.end() && row < static_cast<int>(it->second.texts.size());
  }
  int GetColumnType(int column) const override {
    auto it = columns.find(column);
    return it == columns.end() ? typeNone : it->second.type;
  }
  std::string GetColumnFormat(int column) const override {
    auto it = columns.find(column);
    return it == columns.end() ? std::string() : it->second.format;
  }
  std::string GetCellText(int row, int column, int flags, UINT base) const override {
    lastFlags = flags;
    lastBase = base;
    return columns.at(column).texts.at(static_cast<size_t>(row));
  }
  bool IsCellOverLimit(int row, int column) const override {
    const Column& c = columns.at(column);
    return static_cast<size_t>(row) < c.overLimit.size() && c.overLimit[static_cast<size_t>(row)];
  }
  void GetRangeTexts(int column, std::string& low, std::string& high, int flags, UINT base) const override {
    rangeFlags = flags;
    rangeBase = base;
    low = columns.at(column).low;
    high = columns.at(column).high;
  }
  bool IncludeRow(int row) const override {
    return static_cast<size_t>(row) >= excluded.size() || !excluded[static_cast<size_t>(row)];
  }
};
