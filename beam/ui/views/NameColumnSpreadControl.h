#pragma once
// A grid some of whose columns show a referenced record by its name and
// take a typed or chosen name: the cell text comes from the grid
// description's text of the cell. An item chosen from the column's list
// stands for its record, also where another record has the same name (an
// older document may hold two of one name); a typed text goes to the
// description's text setter, which finds the record by name. The other
// columns are the framework grid's.

#include <map>
#include <set>
#include <string>

#include "framework/ui/SpreadControl.h"

class CVnRecordList;

class CNameColumnSpreadControl : public CSpreadControl {
  DECLARE_DYNCREATE(CNameColumnSpreadControl)
  DECLARE_MESSAGE_MAP()

 public:
  CNameColumnSpreadControl();
  ~CNameColumnSpreadControl() override;

  // The control column shows names (its typed characters are not filtered).
  void SetNameColumn(int col);
  BOOL IsNameColumn(int col) const { return m_nameColumns.count(col) != 0; }
  // The drop-down list of a column: the names (record column nameColumn)
  // of the list's records, in their order; the item at a place stands for
  // the record there.
  void SetNameList(int col, CVnRecordList* list, int nameColumn);

  BOOL FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) override;
  BOOL StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags, CObject* sender) override;
  // A name cell is given the item of the record its row refers to.
  void ShowCellChoice(int col, int row) override;
  BOOL HoldsNewChoice(int col, int row) override;

 protected:
  // After a name was stored (nothing in the base).
  virtual void OnNameStored(int col, int row);
  // The record the row (0-based) refers to through the name column: in the
  // base the target of the description's pointer (a position column).
  virtual CVnRecord* GetReferencedRecord(int col, int row);
  // The row (0-based) is made to refer to the record through the name
  // column: in the base the description's pointer is edited. FALSE when
  // nothing was stored.
  virtual BOOL StoreChosenRecord(int col, int row, CVnRecord* record, DWORD flags, CObject* sender);
  // The record of the item the active cell of the column holds (chosen
  // from its list, or the first of the name typed), while its name is
  // the cell's text; none otherwise.
  CVnRecord* GetChosenRecord(int col);
  // The name columns check their texts as text (the grid's set-up types a
  // reference column as a position).
  void KeepNameColumnsText();
  LRESULT OnValidateNames(WPARAM wParam, LPARAM lParam);

 private:
  struct NameList {
    CVnRecordList* list = nullptr;
    int nameColumn = 0;
  };
  std::set<int> m_nameColumns;
  std::map<int, NameList> m_nameLists;
};
