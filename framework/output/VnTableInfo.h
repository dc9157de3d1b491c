#pragma once
// A printed table: one row per record of a grid binding's list, one column
// per table column, with up to three header rows, an optional row-number
// column and an explanation of the columns under it.

#include <memory>
#include <vector>

#include "framework/output/VnPrintBinding.h"
#include "framework/output/VnTableColInfo.h"

class CVnTableInfo : public CObject {
 public:
  // Flags.
  static constexpr int kNumberedTitle = 1;
  static constexpr int kRowNumbers = 2;
  static constexpr int kNoExplanation = 4;

  CVnTableInfo(int id, UINT title, int level, UINT rowNumberHeader, int rowNumberHeaderRow,
               int explanationHeaderRow, int flags, CVnPrintBinding* binding);
  ~CVnTableInfo() override;

  // Appends a column; each nonzero header text marks its header row as used.
  CVnTableColInfo* AddColumn(int column, UINT description, UINT header0, UINT header1, UINT header2,
                             UINT widthText, UINT valueTextBase, int alignment);

  int m_nId;
  UINT m_nTitle;
  int m_nLevel;
  UINT m_nRowNumberHeader;
  int m_nRowNumberHeaderRow;
  // Which header row names the columns in the explanation.
  int m_nExplanationHeaderRow;
  int m_nFlags;
  int m_nStartTab = 0;
  int m_nEndTab = 0;
  int m_nExplanationTab = 0;
  // Header rows in use: the sum of the row flags.
  int m_nHeaderRowCount = 0;
  bool m_bRowUsed[3] = {false, false, false};
  CVnPrintBinding* m_pBinding;  // borrowed
  std::vector<std::unique_ptr<CVnTableColInfo>> m_columns;
};
