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
  if (m_arguments.empty()) return text;
  // %1 to %9 take the arguments, "%%" is one "%", as in the string tables'
  // other formatted texts.
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == '%') {
        result += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9') {
        const size_t place = static_cast<size_t>(next - '1');
        if (place < m_arguments.size()) result += m_arguments[place];
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

std::string CInputMessage::ValueText(double value) {
  if (std::isnan(value)) return LoadString(kNotANumberText);
  if (std::isinf(value)) return LoadString(value > 0 ? kInfiniteText : kMinusInfiniteText);
  std::string text;
  CVnCountrySettings::Instance().FormatDouble(value, text, "%g");
  return text;
}
