#pragma once
// The grid description of the rows of one combination: one row per row;
// grid column 0 the load case (as its position in the load-case list), grid
// columns 1 to 6 the row's columns 1 to 6.

#include <string>

#include "framework/data/binding/VnSpreadInfo.h"

class CVnDocument;

class CEnkKombKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CEnkKombKBInfo)

 public:
  CEnkKombKBInfo();
  ~CEnkKombKBInfo() override;

  // The load-case column is locked only when the description is read-only;
  // the other cells of a row beyond the rows are locked; psi is locked for
  // a permanent row, the long-term share and the cracking coefficient for a
  // permanent row and unless the combination is calculated for cracking or
  // deflection (types 1, 7, 8).
  BOOL IsCellLocked(int gridColumn, int row) override;
  // Column 0: the load case's name.
  BOOL GetCellString(std::string& value, int gridColumn, int row) override;
  // Column 0: the load case of that name becomes the row's; a name not in
  // the load-case list is refused with a message (FALSE).
  BOOL SetCellString(const std::string& value, DWORD flags, CObject* sender, int gridColumn,
                     int row) override;
  CVnRecord* GetCombination() const { return m_pCombination; }

  // Binds the rows (list 120) of the combination; the first time, the seven
  // grid columns. Read-only for the clipboard and the printout.
  virtual void SetCombination(CVnDocument* document, CVnRecord* combination, BOOL readOnly);

 private:
  BOOL m_bReadOnly = FALSE;
  CVnRecord* m_pCombination = nullptr;
};
