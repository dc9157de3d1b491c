#pragma once
// A grid description as the report composition reads it: the printed groups
// and tables of records take their rows, cells, types, formats, texts and
// limits from the grid descriptions that show the same data on screen.

#include "framework/output/VnPrintBinding.h"

class CVnSpreadInfo;

class CVnSpreadPrintBinding : public CVnPrintBinding {
 public:
  // The description is borrowed and must outlive the binding.
  explicit CVnSpreadPrintBinding(CVnSpreadInfo* info) : m_pInfo(info) {}

  bool HasData() const override;
  int GetRowCount() const override;
  bool HasCell(int row, int column) const override;
  int GetColumnType(int column) const override;
  std::string GetColumnFormat(int column) const override;
  std::string GetCellText(int row, int column, int flags, UINT base) const override;
  bool IsCellOverLimit(int row, int column) const override;
  void GetRangeTexts(int column, std::string& low, std::string& high, int flags, UINT base) const override;
  bool IncludeRow(int row) const override;

 private:
  CVnSpreadInfo* m_pInfo;
};
