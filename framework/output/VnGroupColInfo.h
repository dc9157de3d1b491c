#pragma once
// One printed row of a group: a column of the binding with its description,
// symbol and unit (string ids) and the base string id of enumerated values.

#include <cstdint>

#include "platform/base/Object.h"

class CVnGroupColInfo : public CObject {
 public:
  CVnGroupColInfo(int column, UINT description, UINT symbol, UINT unit, UINT valueTextBase,
                  std::intptr_t value)
      : m_nColumn(column),
        m_nDescription(description),
        m_nSymbol(symbol),
        m_nUnit(unit),
        m_nValueTextBase(valueTextBase),
        m_nValue(value) {}

  int m_nColumn;
  UINT m_nDescription;
  UINT m_nSymbol;
  UINT m_nUnit;
  // Nonzero for enumerated values: the value v prints as string base + v.
  UINT m_nValueTextBase;
  // Kept for the report code; printing does not use it.
  std::intptr_t m_nValue;
};
