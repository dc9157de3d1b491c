/*
 * Turns a message id and its arguments into display text, and gives numbers the form in which they
 * can serve as such arguments.
 */
#include "beam/statics/InputMessage.h"

#include <cmath>
#include <utility>

#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/StringTable.h"

namespace {

constexpr UINT kNotANumberText = 1851;  // "ikke et tall"
constexpr UINT kInfiniteText = 1852;    // "uendelig"
constexpr UINT kMinusInfiniteText = 1853;

}  // namespace

CInputMessage::CInputMessage(UINT id, std::vector<std::string> arguments)
    : m_nId(id), m_arguments(std::move(arguments)) {}

std::string CInputMessage::GetText() const {
  const std::string text = LoadString(m_nId);
  // Without arguments the string goes back as loaded and skips FormatMessageText, so a percent
  // sign in it is not taken for a place.
  if (m_arguments.empty()) return text;
  return FormatMessageText(text, m_arguments);
}

std::string CInputMessage::ValueText(double value) {
  if (std::isnan(value)) return LoadString(kNotANumberText);
  if (std::isinf(value)) return LoadString(value > 0 ? kInfiniteText : kMinusInfiniteText);
  std::string text;
  CVnCountrySettings::Instance().FormatDouble(value, text, "%g");
  return text;
}
