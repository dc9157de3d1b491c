/*
 * Cuts profile-table lines into fields, scans and formats their numbers, and converts table text
 * between UTF-8 and Windows-1252. Split comes first: it fills the object with raw text and judges
 * no number. CheckNumbers and GetNumber then work on those stored texts through ScanNumber and
 * ScanInteger. The other functions are static and keep no state: SplitLines yields UTF-8 lines
 * from file bytes, while FormatNumber and Printf build text of the kind WriteText encodes.
 */
#include "timber/library/ProLibAsciiLine.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/base/Archive.h"
#include "platform/base/Cp1252.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and lives no longer than that text.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces of a value text, the last one running to its end.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  // There is one piece more than there are separators: "1;;2" gives "1", "" and "2", and an empty
  // text gives one empty piece. CheckNumbers relies on this to refuse gaps.
  for (;;) {
    const size_t end = text.find(';');
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

}  // namespace

int CProLibAsciiLine::Split(std::string_view line) {
  *this = CProLibAsciiLine();
  int separators = 0;
  size_t start = 0;
  for (int field = 0; field <= 6; ++field) {
    const size_t end = line.find(';', start);
    const std::string_view text = start > line.size()
                                      ? std::string_view()
                                      : line.substr(start, end == std::string_view::npos ? end : end - start);
    switch (field) {
      case 0:
        m_path = std::string(text);
        break;
      case 1:
        m_number = std::string(text);
        break;
      case 2:
        m_name = TrimName(text);
        break;
      case 3:
        m_secondName = TrimName(text);
        break;
      case 6:
        m_field6 = std::string(text);
        break;
      default:
        break;
    }
    // A line with fewer than seven ";" ends here with m_hasValueText still false, which makes
    // CheckNumbers refuse it.
    if (end == std::string_view::npos) return separators;
    ++separators;
    start = end + 1;
  }
  // For "a;1;b;c;;;2;10;20" start is now behind the seventh ";", so the value text is "10;20" and
  // its one ";" brings the count to 8.
  m_valueText = std::string(line.substr(start));
  m_hasValueText = true;
  for (char c : m_valueText) separators += c == ';';
  return separators;
}

bool CProLibAsciiLine::CheckNumbers() const {
  long integer = 0;
  if (!TrimBlanks(m_number).empty() && !ScanInteger(m_number, integer)) return false;
  if (!TrimBlanks(m_field6).empty() && !ScanInteger(m_field6, integer)) return false;
  if (!m_hasValueText) return false;
  float value = 0.0f;
  for (std::string_view piece : Pieces(m_valueText)) {
    if (!ScanNumber(piece, value)) return false;
  }
  return true;
}

int CProLibAsciiLine::GetNumber() const {
  long value = 0;
  if (!ScanInteger(m_number, value)) return 0;
  // The cast loses nothing because ScanInteger refuses values outside the 32-bit range.
  return static_cast<int>(value);
}

bool CProLibAsciiLine::IsBlank(std::string_view line) { return TrimBlanks(line).empty(); }

std::string CProLibAsciiLine::TrimName(std::string_view field) {
  auto trimmed = [](char c) { return c == ' ' || c == '\'' || c == '\t'; };
  while (!field.empty() && trimmed(field.front())) field.remove_prefix(1);
  while (!field.empty() && trimmed(field.back())) field.remove_suffix(1);
  return std::string(field);
}

std::string CProLibAsciiLine::FormatNumber(double value, const std::string& format) {
  // The precision and the conversion of the format ("%.3e": 3, 'e').
  int precision = 6;
  char conversion = 'f';
  const size_t dot = format.find('.');
  if (dot != std::string::npos) {
    // std::atoi stops at the conversion letter, so "%.3e" gives 3. Without a dot, or outside 0 to
    // 30, the precision is 6.
    precision = std::atoi(format.c_str() + dot + 1);
    if (precision < 0 || precision > 30) precision = 6;
  }
  for (auto it = format.rbegin(); it != format.rend(); ++it) {
    if (*it == 'e' || *it == 'E' || *it == 'f' || *it == 'g' || *it == 'G') {
      conversion = *it;
      break;
    }
  }
  // ScanNumber refuses infinities and NaN, so zero is written to keep the text readable.
  if (!std::isfinite(value)) value = 0.0;
  const std::chars_format kind = conversion == 'e' || conversion == 'E' ? std::chars_format::scientific
                                 : conversion == 'f'                    ? std::chars_format::fixed
                                                                        : std::chars_format::general;
  // The longest fixed text has a sign, 309 digits, a point and 30 decimals, 341 characters in all,
  // so it fits.
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, kind, precision);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  // Exponents with at least three digits.
  const size_t e = text.find_first_of("eE");
  if (e != std::string::npos && e + 1 < text.size()) {
    // std::to_chars writes at least two exponent digits. 0.009504 with "%.3e" comes as
    // "9.504e-03", and one zero inserted after the sign makes it "9.504e-003".
    size_t digits = e + 1;
    if (text[digits] == '+' || text[digits] == '-') ++digits;
    while (text.size() - digits < 3) text.insert(digits, 1, '0');
  }
  return text;
}

bool CProLibAsciiLine::ScanNumber(std::string_view text, float& value) {
  text = TrimBlanks(text);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double number = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end pointer must reach the end of the text, which refuses "12a". The finite test refuses
  // the words "inf" and "nan", which std::from_chars does read.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number))
    return false;
  // Checked before the cast, since converting a double beyond the float range is undefined.
  if (std::fabs(number) > 3.4028234e38) return false;
  value = static_cast<float>(number);
  return true;
}

bool CProLibAsciiLine::ScanInteger(std::string_view text, long& value) {
  text = TrimBlanks(text);
  if (text.empty() || text.size() > 64) return false;
  // std::strtol needs a terminating null, which a view does not promise.
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const long number = std::strtol(copy.c_str(), &end, 0);
  // errno reports only an overflow of long. The explicit limits hold values to 32 bits where long
  // is wider.
  if (errno != 0 || end != copy.c_str() + copy.size() || number < -2147483647L - 1 || number > 2147483647L)
    return false;
  value = number;
  return true;
}

std::string CProLibAsciiLine::Printf(std::string_view format, std::initializer_list<Arg> args) {
  std::string text;
  auto next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      text += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    // Width, then the conversion.
    size_t j = i + 1;
    // "%4i" with 12 gives "  12". The width counts bytes, so a non-ASCII UTF-8 character uses up
    // more than one place.
    size_t width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9')
      width = width * 10 + static_cast<size_t>(format[j++] - '0');
    if (j >= format.size()) break;
    // The conversion letter is not examined: whatever it is, it takes the next argument's text.
    // When the arguments run out, an empty text is padded instead.
    std::string value = next != args.end() ? (next++)->m_text : std::string();
    if (value.size() < width) value.insert(0, width - value.size(), ' ');
    text += value;
    i = j;
  }
  return text;
}

void CProLibAsciiLine::WriteText(CArchive& ar, const std::string& utf8) {
  std::string bytes;
  for (char c : Utf8ToCp1252(utf8)) {
    // The input must use bare "\n", because an existing "\r\n" would become "\r\r\n".
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  ar.Write(bytes.data(), bytes.size());
}

std::vector<std::string> CProLibAsciiLine::SplitLines(const std::string& cp1252) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < cp1252.size()) {
    size_t end = cp1252.find('\n', start);
    if (end == std::string::npos) end = cp1252.size();
    std::string_view line(cp1252.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(Cp1252ToUtf8(line));
    // Stepping past the "\n" means a final line break adds no empty line, while empty lines in
    // between are kept.
    start = end + 1;
  }
  return lines;
}
