#pragma once
// Description of a bool column: a default, no limits.

#include "framework/data/VnColInfo.h"

class CVnBoolColInfo : public CVnColInfo {
  DECLARE_DYNAMIC(CVnBoolColInfo)

 public:
  explicit CVnBoolColInfo(int offset) : CVnColInfo(kBool, offset) {}

  BOOL GetBoolDefaultValue() const override { return m_bDefault; }
  // The stored default when the column uses it, else FALSE.
  BOOL GetBoolDefault() const override { return HasFixedValue() ? m_bDefault : FALSE; }
  void SetBoolDefault(BOOL value) override { m_bDefault = value; }

  BOOL m_bDefault = FALSE;
};
