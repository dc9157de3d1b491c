#pragma once
// A grid description seen by the report composition: the cells of a bound
// record (row 0) or list, their types, formats, texts and limits, as the
// groups and tables of a print stream read them.
//
// Seam: the report code of the framework reads grid descriptions through
// CVnPrintBinding; this adapter is the timber profiles' until the framework
// brings one of its own.

#include "framework/output/VnPrintBinding.h"

class CVnSpreadInfo;

class CSpreadInfoPrintBinding : public CVnPrintBinding {
 public:
  // The description is not owned and must outlive the binding.
  explicit CSpreadInfoPrintBinding(CVnSpreadInfo* info) : m_pInfo(info) {}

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
