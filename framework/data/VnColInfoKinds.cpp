// Run-time classes and limits texts of the typed column descriptions.
#include <cctype>
#include <cstdio>

#include "framework/data/VnBoolColInfo.h"
#include "framework/data/VnByteColInfo.h"
#include "framework/data/VnFloatColInfo.h"
#include "framework/data/VnIntColInfo.h"
#include "framework/data/VnLongColInfo.h"
#include "framework/data/VnPtrColInfo.h"
#include "framework/data/VnStringColInfo.h"

// Registers the run-time classes of the column descriptions, the byte, int, long and float ones
// under CVnNumColInfo, and turns the limits of a string column into one text and back: flags, a
// comma, then the text.
IMPLEMENT_DYNAMIC(CVnNumColInfo, CVnColInfo)
IMPLEMENT_DYNAMIC(CVnByteColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnIntColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnLongColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnFloatColInfo, CVnNumColInfo)
IMPLEMENT_DYNAMIC(CVnBoolColInfo, CVnColInfo)
IMPLEMENT_DYNAMIC(CVnStringColInfo, CVnColInfo)
IMPLEMENT_DYNAMIC(CVnPtrColInfo, CVnColInfo)

void CVnStringColInfo::FormatLimits(std::string& text) const {
  text = std::to_string(static_cast<unsigned>(m_wFlags)) + "," + m_strText;
}

void CVnStringColInfo::ParseLimits(const std::string& text) {
  if (text.empty()) return;
  unsigned flags = 0;
  int consumed = 0;
  // %n adds nothing to the result of sscanf, so 1 means that the number was read and consumed is
  // set; with no leading number nothing is changed.
  if (std::sscanf(text.c_str(), "%u%n", &flags, &consumed) < 1) return;
  SetFlagsFromText(static_cast<WORD>(flags));
  size_t at = static_cast<size_t>(consumed);
  // A bare "12" sets only the flags and keeps m_strText; "12, ab" sets flags 12 and the text "ab".
  if (at >= text.size() || text[at] != ',') return;
  ++at;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  size_t end = at;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  m_strText = text.substr(at, end - at);
}
