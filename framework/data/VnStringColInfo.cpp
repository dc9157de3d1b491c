/*
 * Writes a text column's flags and default text as "flags,default" and reads them back.
 */
#include "framework/data/VnStringColInfo.h"

#include <cctype>
#include <cstdio>

IMPLEMENT_DYNAMIC(CVnStringColInfo, CVnColInfo)

void CVnStringColInfo::FormatLimits(std::string& text) const {
  text = std::to_string(static_cast<unsigned>(m_wFlags)) + "," + m_strText;
}

void CVnStringColInfo::ParseLimits(const std::string& text) {
  if (text.empty()) return;
  unsigned flags = 0;
  int consumed = 0;
  // %n stores how many characters were read and is not counted in the result: "12,abc" returns 1
  // with consumed 2, the place of the comma.
  if (std::sscanf(text.c_str(), "%u%n", &flags, &consumed) < 1) return;
  SetFlagsFromText(static_cast<WORD>(flags));
  size_t at = static_cast<size_t>(consumed);
  if (at >= text.size() || text[at] != ',') return;
  ++at;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  size_t end = at;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  m_strText = text.substr(at, end - at);
}
