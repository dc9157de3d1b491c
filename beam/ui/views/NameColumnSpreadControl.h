#pragma once
// A grid some of whose columns show a referenced record by its name and
// take a typed or chosen name: the cell text comes from the grid
// description's text of the cell, and a stored text goes to the
// description's text setter, which finds the record by name. The other
// columns are the framework grid's.

#include <set>
#include <string>
#include <vector>

#include "framework/ui/SpreadControl.h"

class CNameColumnSpreadControl : public CSpreadControl {
  DECLARE_DYNCREATE(CNameColumnSpreadControl)
  DECLARE_MESSAGE_MAP()

 public:
  CNameColumnSpreadControl();
  ~CNameColumnSpreadControl() override;

  // The control column shows names (its typed characters are not filtered).
  void SetNameColumn(int col);
  BOOL IsNameColumn(int col) const { return m_nameColumns.count(col) != 0; }
  // The drop-down list of a column: the names in their order.
  void SetNameList(int col, const std::vector<std::string>& names);

  BOOL FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) override;
  BOOL StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags, CObject* sender) override;

 protected:
  // After a name was stored (nothing in the base).
  virtual void OnNameStored(int col, int row);
  // The name columns check their texts as text (the grid's set-up types a
  // reference column as a position).
  void KeepNameColumnsText();
  LRESULT OnValidateNames(WPARAM wParam, LPARAM lParam);

 private:
  std::set<int> m_nameColumns;
};
