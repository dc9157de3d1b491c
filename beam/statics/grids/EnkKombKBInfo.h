#pragma once
// The grid description of the rows of one combination: one row per row;
// grid column 0 the load case (as its position in the load-case list), grid
// columns 1 to 6 the row's columns 1 to 6.

#include "framework/data/binding/VnSpreadInfo.h"

class CVnDocument;

class CEnkKombKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CEnkKombKBInfo)

 public:
  CEnkKombKBInfo();
  ~CEnkKombKBInfo() override;

  // The load-case column is locked when the description is read-only.
  BOOL IsCellLocked(int gridColumn, int row) override;

  // Binds the rows (list 120) of the combination; the first time, the seven
  // grid columns. Read-only for the clipboard and the printout.
  virtual void SetCombination(CVnDocument* document, CVnRecord* combination, BOOL readOnly);

 private:
  BOOL m_bReadOnly = FALSE;
};
