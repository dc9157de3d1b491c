#pragma once
// One column of a printed table: a column of the binding with its
// description (for the explanation under the table), up to three header
// texts, an optional width text, the base string id of enumerated values and
// its alignment; the tab stops are filled while printing.

#include "platform/base/Object.h"

class CVnTableColInfo : public CObject {
 public:
  // Alignment flags, in this order of precedence.
  static constexpr int kAlignLeft = 1;
  static constexpr int kAlignRight = 2;
  static constexpr int kAlignCentre = 4;

  CVnTableColInfo(int column, UINT description, UINT header0, UINT header1, UINT header2, UINT widthText,
                  UINT valueTextBase, int alignment)
      : m_nColumn(column),
        m_nDescription(description),
        m_nHeader{header0, header1, header2},
        m_nWidthText(widthText),
        m_nValueTextBase(valueTextBase),
        m_nAlignment(alignment) {}

  int m_nColumn;
  UINT m_nDescription;
  UINT m_nHeader[3];
  // When nonzero the column's width is taken from this text.
  UINT m_nWidthText;
  UINT m_nValueTextBase;
  int m_nAlignment;
  // Filled while printing.
  int m_nStartTab = 0;
  int m_nHeaderTab = 0;
  int m_nValueTab = 0;
  int m_nValueAlignment = 0;
};
