/*
 * Turns numbers, dates and times into text by the regional settings of the profile, and number
 * texts back into values. Loading reads the separators and compiles the two date pictures into
 * element lists, which the date formatter later walks. Number formatting prints with a "." first,
 * then puts in the local decimal sign, then groups the digits; that order matters. The parsers
 * report a code and also keep it in the shared instance. Texts are UTF-8, so lengths are counted
 * in characters, not bytes.
 */
#include "framework/data/settings/VnCountrySettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/base/Exceptions.h"
#include "platform/base/StringTable.h"
#include "platform/base/WinProfile.h"

IMPLEMENT_DYNAMIC(CVnCountrySettings, CObject)

namespace {

// One place of the work buffer size is set aside for the terminating zero.
constexpr std::size_t kMaxTextChars = CVnCountrySettings::kWorkBufferSize - 1;
// Profile texts are read into a buffer of this many characters.
constexpr std::size_t kProfileBufferSize = 256;
// Weekday and month names are loaded into a buffer of this many characters.
constexpr std::size_t kNameBufferSize = 50;

// The names must lie in the table in the order of tm_wday, Sunday as 0: Wednesday is 27402 + 3 =
// 27405. Months follow tm_mon in the same way.
constexpr UINT kFirstWeekdayName = 27402;  // "søndag"
constexpr UINT kFirstMonthName = 27409;    // "januar"

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Bytes of the form 10xxxxxx continue a UTF-8 character. "ø" is C3 B8, and only B8 passes this
// test, so the letter counts once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CharCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Byte offset at which the character after the first count characters starts.
std::size_t ByteOffsetAfter(std::string_view text, std::size_t count) {
  // For "søndag" and a count of 2 the result is 3, since "ø" fills bytes 1 and 2. A text with no
  // more than count characters gives its full size, so cutting there leaves it whole.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i]) && chars++ == count) return i;
  }
  return text.size();
}

void CutToChars(std::string& text, std::size_t count) { text.resize(ByteOffsetAfter(text, count)); }

std::string FirstChar(std::string_view text) { return std::string(text.substr(0, ByteOffsetAfter(text, 1))); }

// Only spaces are removed; a tab stays and makes the number parsers report a bad character.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The length modifier of a printf conversion, reduced to what decides the
// type of the argument.
enum class Length { none, l, ll, L };

// Checks a caller's printf format: at most one conversion, of the value's
// kind, with no "*" width or precision; "%%" is text. Anything else could
// read arguments that are not there.
bool CheckFormat(std::string_view format, bool real, Length& length) {
  length = Length::none;
  bool converted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    // A "%" that ends the format passes this line and is refused further down, where no conversion
    // letter is left.
    if (++i < format.size() && format[i] == '%') continue;
    if (converted) return false;
    while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
    while (i < format.size() && IsDigit(format[i])) ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && IsDigit(format[i])) ++i;
    }
    std::string_view rest = format.substr(std::min(i, format.size()));
    if (!real && rest.starts_with("hh")) {
      i += 2;
    } else if (!real && rest.starts_with("ll")) {
      length = Length::ll;
      i += 2;
    } else if (!real && rest.starts_with("h")) {
      // The "h" forms leave length at none, because a short or char argument is promoted to int
      // when passed to printf.
      i += 1;
    } else if (rest.starts_with("l")) {
      length = Length::l;
      i += 1;
    } else if (real && rest.starts_with("L")) {
      length = Length::L;
      i += 1;
    }
    if (i >= format.size()) return false;
    std::string_view conversions = real ? "fFeEgGaA" : "diouxX";
    if (conversions.find(format[i]) == std::string_view::npos) return false;
    converted = true;
  }
  return true;
}

// Prints twice: the first call only measures, the second fills a buffer with one extra byte for
// the terminator. An error or an empty result gives an empty text. T must match the conversion in
// the format, which the callers ensure through Length.
template <typename T>
std::string PrintValue(const std::string& format, T value) {
  int length = std::snprintf(nullptr, 0, format.c_str(), value);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  text.resize(static_cast<std::size_t>(length));
  CutToChars(text, kMaxTextChars);
  return text;
}

// The cast gives the argument the width that the length modifier announces; a mismatch would be
// undefined behaviour in printf.
std::string PrintInteger(const std::string& format, Length length, std::int32_t value) {
  switch (length) {
    case Length::l:
      return PrintValue(format, static_cast<long>(value));
    case Length::ll:
      return PrintValue(format, static_cast<long long>(value));
    default:
      return PrintValue(format, static_cast<int>(value));
  }
}

std::string PrintRealAsIs(const std::string& format, Length length, double value) {
  // An "l" before a real conversion has no effect in printf, so only "L" needs another argument
  // type.
  if (length == Length::L) return PrintValue(format, static_cast<long double>(value));
  return PrintValue(format, value);
}

// A negative value that rounds to zero at the shown precision reads as zero,
// without a sign: "-0,0" would claim a direction that the shown value does
// not have. Its text is then exactly that of negative zero, so it is printed
// as positive zero instead (width, flags and text of the format kept).
std::string PrintReal(const std::string& format, Length length, double value) {
  std::string text = PrintRealAsIs(format, length, value);
  // With one decimal, -0.04 prints as "-0.0", equal to the text of negative zero, and becomes
  // "0.0"; -0.06 prints as "-0.1" and is kept.
  if (std::signbit(value) && !std::isnan(value) && text == PrintRealAsIs(format, length, -0.0))
    text = PrintRealAsIs(format, length, 0.0);
  return text;
}

std::string TwoDigits(int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); }

// The string-table name, cut as the name buffer cuts it, then to count characters.
std::string LoadName(UINT id, std::size_t count) {
  std::string name = LoadString(id);
  CutToChars(name, std::min(count, kNameBufferSize - 1));
  return name;
}

// Element type of a run of one field letter (lower case), 0 for none.
int FieldType(char letter, std::size_t run) {
  switch (letter) {
    case 'd':
      // Runs of one to four letters map to consecutive element types, so "dd" is day + 1. The
      // enumerators for days and for months must therefore keep their order without gaps.
      return run <= 4 ? CVnDateFmtElement::day + static_cast<int>(run) - 1 : 0;
    case 'm':
      return run <= 4 ? CVnDateFmtElement::month + static_cast<int>(run) - 1 : 0;
    case 'y':
      return run == 2 ? CVnDateFmtElement::year2 : run == 4 ? CVnDateFmtElement::year4 : 0;
    default:
      return 0;
  }
}

// The integer parse; both int and long are 32 bits.
int ParseInteger(std::string_view text, std::int32_t& value) {
  // Set before the early returns, so an empty text or a lone sign gives 0.
  value = 0;
  text = TrimBlanks(text);
  if (text.empty()) return CVnCountrySettings::parseEmpty;
  bool negative = false;
  std::size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    if (text.size() == 1) return CVnCountrySettings::parseSignOnly;
    i = 1;
  }
  // The negative range reaches one further, so "-2147483648" is accepted while "2147483648" is too
  // large. The 64-bit magnitude can hold both.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) {
      // The digits read so far are handed back: "12x" gives 12 with parseBadChar.
      value = static_cast<std::int32_t>(std::min<std::int64_t>(magnitude, INT32_MAX));
      return CVnCountrySettings::parseBadChar;
    }
    magnitude = magnitude * 10 + (text[i] - '0');
    // Testing after each digit stops long inputs early, so the 64-bit magnitude itself cannot
    // overflow.
    if (magnitude > limit) {
      value = negative ? INT32_MIN : INT32_MAX;
      return CVnCountrySettings::parseTooLarge;
    }
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return CVnCountrySettings::parseOk;
}

}  // namespace

// The one shared object is built, and the profile read, on the first call. Later profile changes
// show only after LoadIntlSettings is called again.
CVnCountrySettings& CVnCountrySettings::Instance() {
  static CVnCountrySettings settings;
  return settings;
}

CVnCountrySettings::CVnCountrySettings() { LoadIntlSettings(); }

bool CVnCountrySettings::LoadIntlSettings(const char* section) {
  // A null section reloads unconditionally. A name other than "intl", compared without regard to
  // ASCII case, leaves the settings as they are and returns false.
  if (section != nullptr) {
    std::string_view name(section);
    if (name.size() != 4 ||
        !std::equal(name.begin(), name.end(), "intl", [](char a, char b) { return AsciiLower(a) == b; })) {
      return false;
    }
  }
  auto readText = [](const char* key) {
    std::string text = GetProfileString("Intl", key, "");
    CutToChars(text, kProfileBufferSize - 1);
    return text;
  };
  // When the entries are missing, the default 1 gives a 24-hour clock with leading zeros.
  m_b24Hour = GetProfileInt("Intl", "iTime", 1) != 0;
  m_bLeadingZero = GetProfileInt("Intl", "iTLZero", 1) != 0;
  // Each separator is cut to one character, which may take several bytes. A missing entry leaves
  // it empty: numbers are then not grouped, the "." stays as decimal sign, and ParseDouble accepts
  // no decimals.
  m_strTimeSep = FirstChar(readText("sTime"));
  m_strThousands = FirstChar(readText("sThousand"));
  m_strDecimal = FirstChar(readText("sDecimal"));
  m_strMorning = readText("s1159");
  m_strAfternoon = readText("s2359");
  ParseDatePicture(m_shortDate, readText("sShortDate"));
  ParseDatePicture(m_longDate, readText("sLongDate"));
  return true;
}

void CVnCountrySettings::FormatInt(int value, std::string& out, std::string_view format, bool thousands,
                                   int decimals) const {
  FormatLong(value, out, format, thousands, decimals);
}

void CVnCountrySettings::FormatLong(LONG value, std::string& out, std::string_view format, bool thousands,
                                    int decimals) const {
  Length length;
  std::string text;
  // A format that fails the check is treated like an empty one. The decimals argument counts only
  // on that default path.
  if (!format.empty() && CheckFormat(format, false, length)) {
    text = PrintInteger(std::string(format), length, value);
  } else {
    text = std::to_string(value);
    AppendZeroDecimals(text, kWorkBufferSize, decimals);
    LocalizeDecimalPoint(text);
  }
  // Grouping comes last because LocalizeDecimalPoint replaces the last "." in the text, which
  // could otherwise be a thousands separator. With "." for thousands and "," for decimals, 1234567
  // with two decimals goes from "1234567.00" to "1234567,00" to "1.234.567,00".
  if (thousands) InsertThousandsSeparators(text, kWorkBufferSize);
  out = std::move(text);
}

void CVnCountrySettings::FormatFloat(float value, std::string& out, std::string_view format, bool thousands,
                                     int decimals) const {
  FormatDouble(static_cast<double>(value), out, format, thousands, decimals);
}

void CVnCountrySettings::FormatDouble(double value, std::string& out, std::string_view format, bool thousands,
                                      int decimals) const {
  Length length;
  std::string text;
  if (!format.empty() && CheckFormat(format, true, length)) {
    text = PrintReal(std::string(format), length, value);
  } else {
    // More decimals than the work buffer holds would be cut anyway.
    int places = std::clamp(decimals, 0, static_cast<int>(kMaxTextChars));
    text = PrintReal("%." + std::to_string(places) + "lf", Length::none, value);
  }
  // This applies to a caller's format too, since printf output is expected to carry a "." here.
  LocalizeDecimalPoint(text);
  if (thousands) InsertThousandsSeparators(text, kWorkBufferSize);
  out = std::move(text);
}

void CVnCountrySettings::FormatDate(const CTime& time, std::string& out,
                                    const CVnDateFmtList& elements) const {
  // tm counts months from 0 and years from 1900, hence the two corrections below.
  const std::tm parts = time.GetLocalTm();
  const int month = parts.tm_mon + 1;
  const int year = parts.tm_year + 1900;
  std::string text;
  for (const auto& element : elements) {
    switch (element->GetType()) {
      case CVnDateFmtElement::literal:
        text += element->GetLiteral();
        break;
      case CVnDateFmtElement::day:
        text += std::to_string(parts.tm_mday);
        break;
      case CVnDateFmtElement::day2:
        text += TwoDigits(parts.tm_mday);
        break;
      case CVnDateFmtElement::weekdayShort:
        // A name brings its own trailing blank; Sunday cut to two characters gives "sø ".
        text += LoadName(kFirstWeekdayName + static_cast<UINT>(parts.tm_wday), 2) + " ";
        break;
      case CVnDateFmtElement::weekdayLong:
        text += LoadName(kFirstWeekdayName + static_cast<UINT>(parts.tm_wday), kNameBufferSize) + " ";
        break;
      case CVnDateFmtElement::month:
        text += std::to_string(month);
        break;
      case CVnDateFmtElement::month2:
        text += TwoDigits(month);
        break;
      case CVnDateFmtElement::monthShort:
        text += LoadName(kFirstMonthName + static_cast<UINT>(parts.tm_mon), 3) + " ";
        break;
      case CVnDateFmtElement::monthLong:
        text += LoadName(kFirstMonthName + static_cast<UINT>(parts.tm_mon), kNameBufferSize) + " ";
        break;
      case CVnDateFmtElement::year2:
        // The year 2005 gives "05".
        text += TwoDigits(year % 100);
        break;
      case CVnDateFmtElement::year4:
        text += std::to_string(year);
        break;
      default:
        break;
    }
  }
  CutToChars(text, kMaxTextChars);
  out = std::move(text);
}

void CVnCountrySettings::FormatTime(const CTime& time, std::string& out) const {
  const std::tm parts = time.GetLocalTm();
  int hour = parts.tm_hour;
  if (!m_b24Hour) {
    // A 12-hour clock reads 12, not 0, at noon and midnight.
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  auto number = [this](int value) { return m_bLeadingZero ? TwoDigits(value) : std::to_string(value); };
  std::string text = number(hour) + m_strTimeSep + number(parts.tm_min) + m_strTimeSep + number(parts.tm_sec);
  // The suffix is chosen by the unreduced hour, as the 12-hour value no longer tells morning from
  // afternoon. It is added with no blank between, and with a 24-hour clock as well.
  text += parts.tm_hour >= 12 ? m_strAfternoon : m_strMorning;
  CutToChars(text, kMaxTextChars);
  out = std::move(text);
}

int CVnCountrySettings::ParseInt(std::string_view text, int& value) {
  static_assert(sizeof(int) == sizeof(std::int32_t));
  std::int32_t result;
  m_nLastParseCode = ParseInteger(text, result);
  value = result;
  return m_nLastParseCode;
}

int CVnCountrySettings::ParseLong(std::string_view text, LONG& value) {
  m_nLastParseCode = ParseInteger(text, value);
  return m_nLastParseCode;
}

int CVnCountrySettings::ParseFloat(std::string_view text, float& value) {
  double result;
  int code = ParseDouble(text, result);
  // Tested first, because the tiny double returned with this code would become zero as a float.
  // The caller gets the smallest normal float with the right sign instead.
  if (code == parseTooSmall) {
    value = result < 0 ? -FLT_MIN : FLT_MIN;
  } else if (result > static_cast<double>(FLT_MAX)) {
    // "1e39" is a valid double but beyond the float range, so it is clamped here and its code
    // changed to parseTooLarge.
    value = FLT_MAX;
    code = parseTooLarge;
  } else if (result < -static_cast<double>(FLT_MAX)) {
    value = -FLT_MAX;
    code = parseTooLarge;
  } else {
    value = static_cast<float>(result);
  }
  // ParseDouble has already stored its own code; this replaces it with the one for float.
  m_nLastParseCode = code;
  return code;
}

int CVnCountrySettings::ParseDouble(std::string_view text, double& value) {
  // Unlike the integer parse, a bad character leaves 0 here, not the digits read so far.
  value = 0.0;
  auto finish = [this](int code) { return m_nLastParseCode = code; };
  text = TrimBlanks(text);
  if (text.empty()) return finish(parseEmpty);
  bool negative = false;
  std::size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    if (text.size() == 1) return finish(parseSignOnly);
    i = 1;
  }
  const double sign = negative ? -1.0 : 1.0;

  double integerPart = 0.0;
  double decimalPart = 0.0;
  bool mantissaDigits = false;
  bool inDecimals = false;
  int decimalPlaces = 0;
  bool exponentNegative = false;
  int exponent = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      const int digit = c - '0';
      mantissaDigits = true;
      if (inDecimals) {
        // Each decimal is added by its place: "2,75" gathers 7/10 + 5/100 beside the integer part
        // 2.
        decimalPart += digit / std::pow(10.0, ++decimalPlaces);
      } else {
        // Asks whether integerPart * 10 + digit would pass DBL_MAX, rearranged so that the test
        // itself cannot overflow.
        if ((DBL_MAX - digit) * 0.1 < integerPart) {
          value = sign * DBL_MAX;
          return finish(parseTooLarge);
        }
        integerPart = integerPart * 10.0 + digit;
      }
    } else if (!inDecimals && !m_strDecimal.empty() && text.substr(i).starts_with(m_strDecimal)) {
      inDecimals = true;
      // The loop's own increment takes the last byte of the separator, so only the bytes before it
      // are skipped. A second separator ends as a bad character.
      i += m_strDecimal.size() - 1;
    } else if (c == 'e' || c == 'E') {
      // An exponent without a mantissa stands for a power of ten: "e5" reads as 100000.
      if (!mantissaDigits) integerPart = 1.0;
      ++i;
      if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        exponentNegative = text[i] == '-';
        if (++i == text.size()) return finish(parseSignOnly);
      }
      for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return finish(parseBadChar);
        exponent = exponent * 10 + (text[i] - '0');
        // Checking both limits after each digit also keeps the int exponent from overflowing on a
        // long run of digits. The limits lie near the decimal exponents of DBL_MAX and DBL_MIN.
        if (!exponentNegative && exponent > 308) {
          value = sign * DBL_MAX;
          return finish(parseTooLarge);
        }
        if (exponentNegative && exponent > 307) {
          value = sign * DBL_MIN;
          return finish(parseTooSmall);
        }
      }
      break;
    } else {
      return finish(parseBadChar);
    }
  }

  if (DBL_MAX - decimalPart < integerPart) {
    value = sign * DBL_MAX;
    return finish(parseTooLarge);
  }
  double result = integerPart + decimalPart;
  if (exponent != 0) {
    const double power = std::pow(10.0, exponent);
    if (exponentNegative) {
      result /= power;
    } else {
      // Divides rather than multiplies, so the test cannot overflow: for "2e308" the quotient is
      // about 1.8, less than 2, hence too large, while "1,5e308" passes when "," is the decimal
      // sign.
      if (DBL_MAX / power < result) {
        value = sign * DBL_MAX;
        return finish(parseTooLarge);
      }
      result *= power;
    }
  }
  value = sign * result;
  return finish(parseOk);
}

// Reading dates is not supported: each call ends in the exception, with the time untouched.
int CVnCountrySettings::ParseDateTime(std::string_view, CTime&) { ThrowNotSupportedException(); }

void CVnCountrySettings::InsertThousandsSeparators(std::string& text, std::size_t size) const {
  if (m_strThousands.empty() || text.empty()) return;
  std::size_t start = 0;
  if (text[0] == '-' || text[0] == '+') {
    // The digits must start the text or follow a sign directly. A text padded with blanks, or one
    // such as "inf", is returned unchanged.
    start = 1;
  } else if (!IsDigit(text[0])) {
    return;
  }
  std::size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  const std::size_t digits = end - start;
  // The first group takes what is left over from groups of three: seven digits give 1, so
  // "1234567" splits into 1, 234 and 567. Six digits leave 0, which means a full group of 3.
  std::size_t first = digits % 3;
  if (first == 0) first = 3;
  if (digits <= first) return;  // one group
  const std::size_t separators = (digits - first) / 3;
  // The extra 1 is for the terminator. When the separators do not fit, the text stays ungrouped
  // rather than being cut.
  if (CharCount(text) + separators + 1 > size) return;
  std::string grouped = text.substr(0, start + first);
  for (std::size_t i = start + first; i < end; i += 3) {
    grouped += m_strThousands;
    grouped.append(text, i, 3);
  }
  // Decimals and whatever else follows the first run of digits are copied without grouping.
  grouped.append(text, end, std::string::npos);
  text = std::move(grouped);
}

void CVnCountrySettings::AppendZeroDecimals(std::string& text, std::size_t size, int count) const {
  if (count < 1) return;
  // The 2 covers the point and the terminator. Fewer zeros than asked for are added when room is
  // short, and nothing at all when not even the point fits.
  const long long room = static_cast<long long>(size) - static_cast<long long>(CharCount(text)) - 2;
  const long long zeros = std::min<long long>(count, room);
  if (zeros < 0) return;
  text += '.';
  text.append(static_cast<std::size_t>(zeros), '0');
}

void CVnCountrySettings::LocalizeDecimalPoint(std::string& text) const {
  if (m_strDecimal.empty()) return;
  const std::size_t point = text.rfind('.');
  if (point != std::string::npos) text.replace(point, 1, m_strDecimal);
}

// Splits a picture into field runs and literals: "dd.MM.yyyy" becomes day2, ".", month2, "." and
// year4. At any moment either a field run or a literal is open, since the start of one closes the
// other.
void CVnCountrySettings::ParseDatePicture(CVnDateFmtList& elements, std::string_view picture) const {
  elements.clear();
  char field = 0;  // the letter of the open field run, in lower case
  std::size_t run = 0;
  std::string plain;
  std::string quoted;
  bool hasQuoted = false;

  auto endField = [&] {
    if (field == 0) return;
    // A run without a type, such as "yyy" or five "d", adds no element.
    if (int type = FieldType(field, run); type != 0)
      elements.push_back(std::make_unique<CVnDateFmtElement>(type));
    field = 0;
    run = 0;
  };
  auto endLiteral = [&] {
    // A quoted text wins over plain text; plain text after it was dropped.
    std::string& text = hasQuoted ? quoted : plain;
    if (!text.empty()) {
      elements.push_back(std::make_unique<CVnDateFmtElement>(CVnDateFmtElement::literal, std::move(text)));
    }
    // Needed after the move above, which leaves the string in an unspecified state.
    plain.clear();
    quoted.clear();
    hasQuoted = false;
  };

  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    const char letter = AsciiLower(c);
    if (letter == 'd' || letter == 'm' || letter == 'y') {
      // Upper and lower case count as the same letter, so "M" and "m" both mean the month and can
      // share one run.
      if (letter == field) {
        ++run;
        continue;
      }
      endField();
      endLiteral();
      field = letter;
      run = 1;
      continue;
    }
    endField();
    if (c == '\'' || c == '"') {
      hasQuoted = true;
      std::size_t j = i + 1;
      // The quote character itself, written directly after the opening quote.
      if (j < picture.size() && picture[j] == c) quoted += picture[j++];
      while (j < picture.size() && picture[j] != c) quoted += picture[j++];
      // The loop's increment then steps over the closing quote. A quote left open takes the rest
      // of the picture as text.
      i = j;  // the closing quote, or the end of the picture
    } else if (!hasQuoted) {
      plain += c;
    }
  }
  // Nothing follows the last run or literal to close it, so both are flushed here.
  endField();
  endLiteral();
}
