#pragma once
// A read-only result grid: its cells show values only while the
// calculation that made them is valid (the document's calculation flags);
// a changed model shows empty cells until it is calculated again.

#include "framework/ui/SpreadControl.h"

class CBeamResultSpreadControl : public CSpreadControl {
  DECLARE_DYNCREATE(CBeamResultSpreadControl)

 public:
  CBeamResultSpreadControl();
  explicit CBeamResultSpreadControl(DWORD requiredFlags);
  ~CBeamResultSpreadControl() override;

  BOOL FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) override;
  void SetRequiredFlags(DWORD flags) { m_dwRequired = flags; }

 private:
  DWORD m_dwRequired = 0x02;
};
