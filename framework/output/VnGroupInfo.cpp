/*
 * Stores the settings of a printed group and collects its rows in the order in which they are
 * added.
 */
#include "framework/output/VnGroupInfo.h"

CVnGroupInfo::CVnGroupInfo(int id, UINT title, int level, UINT commonDescription, UINT commonSymbol,
                           UINT valueWidthText, UINT commonUnit, int flags, CVnPrintBinding* binding)
    : m_nId(id),
      m_nTitle(title),
      m_nLevel(level),
      m_nCommonDescription(commonDescription),
      m_nCommonSymbol(commonSymbol),
      m_nValueWidthText(valueWidthText),
      m_nCommonUnit(commonUnit),
      m_nFlags(flags),
      m_pBinding(binding) {}

CVnGroupInfo::~CVnGroupInfo() = default;

CVnGroupColInfo* CVnGroupInfo::AddColumn(int column, UINT description, UINT symbol, UINT unit,
                                         UINT valueTextBase, std::intptr_t value) {
  m_columns.push_back(
      std::make_unique<CVnGroupColInfo>(column, description, symbol, unit, valueTextBase, value));
  // The group keeps ownership. Each row is a separate heap object, so this pointer stays valid
  // while further rows make the vector grow.
  return m_columns.back().get();
}
