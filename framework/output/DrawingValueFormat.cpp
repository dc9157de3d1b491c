/*
 * Turns a number into label text by walking the format character by character first and handing it
 * to snprintf only when it has at most one floating conversion, because snprintf would otherwise
 * read arguments that were not passed.
 */
#include "framework/output/DrawingValueFormat.h"

#include <cstdio>
#include <cstring>

#include "platform/base/Cp1252.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to two digits at format[i]; FALSE for more digits or a value above
// the limit.
bool ReadBoundedNumber(std::string_view format, size_t& i, int limit) {
  int value = 0;
  int digits = 0;
  while (i < format.size() && IsDigit(format[i])) {
    if (++digits > 2) return false;
    value = value * 10 + (format[i] - '0');
    ++i;
  }
  return value <= limit;
}

}  // namespace

bool IsValidDrawingValueFormat(std::string_view format) {
  int conversions = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    // An embedded zero would end the format early for snprintf, which would then see less than was
    // checked.
    if (format[i] == '\0') return false;
    if (format[i] != '%') continue;
    ++i;
    if (i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::strchr("-+ #0", format[i]) != nullptr && format[i] != '\0') ++i;
    if (!ReadBoundedNumber(format, i, kMaxDrawingValueWidth)) return false;
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (!ReadBoundedNumber(format, i, kMaxDrawingValuePrecision)) return false;
    }
    if (i < format.size() && format[i] == 'l') ++i;
    // strchr also finds the terminating zero of its list, hence the separate test. A "*" width is
    // refused here too, as it would take an argument of its own.
    if (i >= format.size() || std::strchr("fFeEgG", format[i]) == nullptr || format[i] == '\0') return false;
    ++conversions;
  }
  // A label without a conversion is written as it is.
  return conversions <= 1;
}

bool FormatDrawingValue(const char* format, double value, std::string& text) {
  text.clear();
  const char* used = (format == nullptr || *format == '\0') ? kDefaultDrawingValueFormat : format;
  if (!IsValidDrawingValueFormat(used)) return false;
  char buffer[256];
#if defined(__clang__) || defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
  // A label without a conversion ignores the extra argument. A huge value such as 1e300 with "%f"
  // is cut to 255 bytes here, then to 40 characters below.
  int n = std::snprintf(buffer, sizeof buffer, used, value);
#if defined(__clang__) || defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  if (n < 0) return false;
  text = Utf8Left(buffer, kMaxDrawingValueText);
  return true;
}
