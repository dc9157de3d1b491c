#pragma once
// Description of a text column: its default text is kept in the text field.

#include "framework/data/VnColInfo.h"

class CVnStringColInfo : public CVnColInfo {
  DECLARE_DYNAMIC(CVnStringColInfo)

 public:
  explicit CVnStringColInfo(int offset) : CVnColInfo(kString, offset) {}

  // "flags,default": the default is read up to the first blank.
  void ParseLimits(const std::string& text) override;
  void FormatLimits(std::string& text) const override;

  std::string GetDefaultStringValue() const override { return m_strText; }
  // The stored default text when the column uses it, else the empty text.
  std::string GetDefaultString() const override { return HasFixedValue() ? m_strText : std::string(); }
  void SetDefaultString(const std::string& text) override { m_strText = text; }
};
