#pragma once
// The span-force summary grid (2005): read-only rows that show values only
// while the statics are valid; a double click on a row (or Enter) opens the
// span's section results (through the view's edit command, posted).

#include "framework/ui/NodeListControlStatic.h"

class CNodeListControlFeltKreft : public CNodeListControlStatic {
  DECLARE_DYNCREATE(CNodeListControlFeltKreft)

 public:
  CNodeListControlFeltKreft();
  ~CNodeListControlFeltKreft() override;

  BOOL FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) override;

 protected:
  void OnDoubleClick(int col, int row) override;
  void OnKeyDownEvent(long& keyCode, long shift) override;
};
