#pragma once
// The span-force summary grid (2005): read-only rows (their results empty
// while the statics are not valid, as every result cell); a double click on
// a row (or Enter) opens the span's section results (through the view's edit
// command, posted).

#include "framework/ui/NodeListControlStatic.h"

class CNodeListControlFeltKreft : public CNodeListControlStatic {
  DECLARE_DYNCREATE(CNodeListControlFeltKreft)

 public:
  CNodeListControlFeltKreft();
  ~CNodeListControlFeltKreft() override;

 protected:
  void OnDoubleClick(int col, int row) override;
  void OnKeyDownEvent(long& keyCode, long shift) override;
};
