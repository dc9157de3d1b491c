#pragma once
// A printed group: description, symbol, value and unit rows for the record of
// a grid binding, one row per column, laid out at five tab stops that the
// report composition defines while printing.

#include <memory>
#include <vector>

#include "framework/output/VnGroupColInfo.h"
#include "framework/output/VnPrintBinding.h"

class CVnGroupInfo : public CObject {
 public:
  // Flag: the title is a numbered heading.
  static constexpr int kNumberedTitle = 1;

  CVnGroupInfo(int id, UINT title, int level, UINT commonDescription, UINT commonSymbol, UINT valueWidthText,
               UINT commonUnit, int flags, CVnPrintBinding* binding);
  ~CVnGroupInfo() override;

  CVnGroupColInfo* AddColumn(int column, UINT description, UINT symbol, UINT unit, UINT valueTextBase,
                             std::intptr_t value);

  int m_nId;
  UINT m_nTitle;
  int m_nLevel;
  // When nonzero the description (symbol, unit) tab is sized on this text
  // alone instead of on every column's.
  UINT m_nCommonDescription;
  UINT m_nCommonSymbol;
  // When nonzero the unit tab follows the width of this text instead of the
  // widest value.
  UINT m_nValueWidthText;
  UINT m_nCommonUnit;
  int m_nFlags;
  // Tab stops of description, symbol, value, decimal value and unit.
  int m_nTab[5] = {0, 0, 0, 0, 0};
  CVnPrintBinding* m_pBinding;  // borrowed
  std::vector<std::unique_ptr<CVnGroupColInfo>> m_columns;
};
