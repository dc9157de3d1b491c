#pragma once
// The spans grid of the main geometry (2001): the cross-section column is
// shown and typed as the geometry's name, or chosen from the list of the
// cross-sections (of two of one name, the one chosen); a stored name tells
// every view of the document (hint 32871), since the span's section
// changed. A span without a section has no record behind that cell, yet
// the cell is the span's: a name typed there is stored, no row is made for
// it.

#include "beam/ui/views/NameColumnSpreadControl.h"

class CStavKBSpreadControl : public CNameColumnSpreadControl {
  DECLARE_DYNCREATE(CStavKBSpreadControl)

 public:
  static constexpr LPARAM kGeometryHint = 32871;

  CStavKBSpreadControl();
  ~CStavKBSpreadControl() override;

  BOOL CanEditCell(int col, int row) override;
  BOOL FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) override;
  BOOL StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags, CObject* sender) override;

 protected:
  // The span's cross-section; a cross-section chosen from the list is
  // given to the span as the record it is.
  CVnRecord* GetReferencedRecord(int col, int row) override;
  BOOL StoreChosenRecord(int col, int row, CVnRecord* record, DWORD flags, CObject* sender) override;
};
