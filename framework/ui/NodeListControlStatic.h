#pragma once
// A read-only list grid whose rows open their records: a double click on a
// row (or Enter on it) shows the row's record in the document window's pane
// of the grid's view index. Every column shows static text.

#include "framework/ui/ListSpreadControl.h"

class CNodeListControlStatic : public CListSpreadControl {
  DECLARE_DYNCREATE(CNodeListControlStatic)
  DECLARE_MESSAGE_MAP()

 public:
  CNodeListControlStatic();
  explicit CNodeListControlStatic(int viewIndex);

  void InitGrid() override;
  int GetViewIndex() const { return m_nViewIndex; }
  void SetViewIndex(int viewIndex) { m_nViewIndex = viewIndex; }
  // Shows the record of a row (1-based; column 0 or more); nothing for the
  // header row.
  void OpenRow(int col, int row);

 protected:
  void OnDoubleClick(int col, int row) override;
  void OnKeyDownEvent(long& keyCode, long shift) override;
  LRESULT OnRecordsChanged(WPARAM wParam, LPARAM lParam);

 private:
  int m_nViewIndex = 0;
};
