/*
 * Holds a printed table's settings and its columns, which AddColumn appends in call order while it
 * tracks which header rows carry text.
 */
#include "framework/output/VnTableInfo.h"

CVnTableInfo::CVnTableInfo(int id, UINT title, int level, UINT rowNumberHeader, int rowNumberHeaderRow,
                           int explanationHeaderRow, int flags, CVnPrintBinding* binding)
    : m_nId(id),
      m_nTitle(title),
      m_nLevel(level),
      m_nRowNumberHeader(rowNumberHeader),
      m_nRowNumberHeaderRow(rowNumberHeaderRow),
      m_nExplanationHeaderRow(explanationHeaderRow),
      m_nFlags(flags),
      m_pBinding(binding) {}

CVnTableInfo::~CVnTableInfo() = default;

CVnTableColInfo* CVnTableInfo::AddColumn(int column, UINT description, UINT header0, UINT header1,
                                         UINT header2, UINT widthText, UINT valueTextBase, int alignment) {
  const UINT headers[3] = {header0, header1, header2};
  for (int r = 0; r < 3; ++r) {
    if (headers[r] != 0) m_bRowUsed[r] = true;
  }
  // Recounted from the flags, so a row shared by several columns counts once: headers 5, 0, 7 and
  // then 0, 0, 9 give 2.
  m_nHeaderRowCount = int(m_bRowUsed[0]) + int(m_bRowUsed[1]) + int(m_bRowUsed[2]);
  m_columns.push_back(std::make_unique<CVnTableColInfo>(column, description, header0, header1, header2,
                                                        widthText, valueTextBase, alignment));
  // The table keeps ownership; the pointer stays valid as more columns are added, since each is
  // allocated separately.
  return m_columns.back().get();
}
