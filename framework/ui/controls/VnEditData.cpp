/*
 * Connects the text of a typed edit with its value, judging characters, whole texts and values in
 * turn. SetFromCell binds the settings to a column, while SetFormat and the limit setters fill
 * limits the edit owns; questions about format and limits go to the column first when one is
 * bound. FilterChar works on its arguments alone and judges one keystroke, so a text it let
 * through must still be parsed, and the value then tested against the limits. The Parse methods
 * and AskChangeLimits talk to the user, whereas CheckText and CheckRealValue hand the same wording
 * back to the caller. One open flag, shared by the whole program, guards the change-limits dialog.
 */
#include "framework/ui/controls/VnEditData.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnNumColInfo.h"
#include "framework/data/VnRecord.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/controls/VnDoubleMinMaxData.h"
#include "framework/ui/controls/VnFloatMinMaxData.h"
#include "framework/ui/controls/VnIntMinMaxData.h"
#include "framework/ui/controls/VnLongMinMaxData.h"
#include "framework/ui/forms/EndreGrenserDialog.h"
#include "platform/base/Cp1252.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

namespace {

// The one change-limits dialog of the program is open.
BOOL g_limitsDialogOpen = FALSE;

// The format comes from the string table and may take at most two strings, since no more arguments
// are passed. A result longer than 511 bytes is cut to fit the buffer.
std::string Printf(const std::string& format, const std::string& a, const std::string& b) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format.c_str(), a.c_str(), b.c_str());
  return buffer;
}

// Gives one element per character, so that caret and selection positions, which count characters,
// can be used as indexes. No validation is done: a stray continuation byte becomes a character of
// its own, and a sequence cut off by the end of the text gives what was read so far.
std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask strips the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. For C3 98 the lead gives 3, and (3 << 6) | 0x18 is 0xD8, the letter Ø.
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    size_t j = i + 1;
    for (int k = 0; k < extra && j < utf8.size(); ++k, ++j) code = (code << 6) | (utf8[j] & 0x3F);
    out.push_back(code);
    i = j;
  }
  return out;
}

// The reverse of Decode for one character, with the length chosen by the size of the code. U+20AC
// takes the three-byte branch and gives E2 82 AC.
std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

// ASCII digits alone count. Digits of other scripts are refused in numbers, and in texts they are
// judged by the letter and other bits of the mask.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsSign(char32_t c) { return c == U'-' || c == U'+'; }
bool StartsWithSign(const std::u32string& t) { return !t.empty() && IsSign(t[0]); }

// The integer rule: a digit anywhere but before a leading sign, a sign only
// at the start of a text without one.
// A mark that separates the digits of a number: the point, the comma and
// the country's thousands character (none when it has none).
bool IsSeparatorMark(char32_t c, char32_t thousands) {
  return c == U'.' || c == U',' || (thousands != 0 && c == thousands);
}

// Here t is the text with the selection already removed and p the place where ch would go. With
// "-5" and p 0 both a digit and a second sign are refused, as "3-5" and "--5" are no integers;
// with p 1 a digit passes and gives "-35".
bool IntegerAccepts(const std::u32string& t, size_t p, char32_t ch) {
  if (IsDigit(ch)) return p > 0 || !StartsWithSign(t);
  if (IsSign(ch)) return p == 0 && !StartsWithSign(t);
  return false;
}

// Splits the text at the exponent letter and applies the integer rule on each side, with the
// decimal sign allowed once and in the mantissa alone. The exponent is passed on as a text of its
// own with the position counted from its start: in "1e-5" with p 2, q is 1, so the rule sees "-5"
// at position 0 and refuses a digit before the minus.
bool RealAccepts(const std::u32string& t, size_t p, char32_t ch, char32_t decimal) {
  size_t q = t.find(U'e');
  if (q == std::u32string::npos) q = t.find(U'E');
  if (q != std::u32string::npos) {
    // After the exponent letter: the exponent is an integer.
    if (q < p) return IntegerAccepts(t.substr(q + 1), p - q - 1, ch);
    // Before it: the mantissa's rules, and no second exponent letter.
    if (ch == U'e' || ch == U'E') return false;
  }
  if (IsDigit(ch)) return IntegerAccepts(t, p, ch);
  if (ch == decimal) {
    // The whole text is searched, not just the part before the caret, so a second decimal sign is
    // refused on either side of the first.
    if (t.find(decimal) != std::u32string::npos) return false;
    return p > 0 || !StartsWithSign(t);
  }
  if (ch == U'e' || ch == U'E') {
    // An exponent letter may not be put before the decimal sign, which would then stand in the
    // exponent. In "1.5" it is refused at position 1 and accepted at position 3.
    size_t d = t.find(decimal, p);
    return d == std::u32string::npos;
  }
  if (IsSign(ch)) return p == 0 && !StartsWithSign(t);
  return false;
}

}  // namespace

CVnEditData::CVnEditData() = default;

// The own limits are freed with the object. The column information is a borrowed pointer that is
// not deleted here, so it must stay alive as long as the edit data is bound to it.
CVnEditData::~CVnEditData() = default;

void CVnEditData::Reset() {
  m_nValueType = kText;
  m_nCharMask = kAllCharacters;
  m_pColInfo = nullptr;
  m_pMinMax.reset();
}

// Reads the format by hand: in "5%% %ld" the search steps over the pair at 1, finds the "%" at 4,
// notes the l and answers kLong at the d. A format that ends before a conversion letter gives
// kNoFilter.
int CVnEditData::ValueTypeOfFormat(std::string_view format) {
  size_t i = 0;
  // The first "%" that is not "%%".
  for (;; i += 2) {
    i = format.find('%', i);
    if (i == std::string_view::npos) return kNoFilter;
    if (i + 1 < format.size() && format[i + 1] == '%') continue;
    break;
  }
  bool shortMod = false, longMod = false, longDouble = false;
  for (size_t k = i + 1; k < format.size(); ++k) {
    const char c = format[k];
    switch (c) {
      case 'h':
        shortMod = true;
        break;
      case 'l':
        longMod = true;
        break;
      case 'L':
        longDouble = true;
        break;
      case 'd':
      case 'i':
        // The order of the tests decides when modifiers are mixed: h wins over l here, and l wins
        // over L for the reals below.
        return shortMod ? kNoFilter : longMod ? kLong : kInt;
      case 'e':
      case 'E':
      case 'f':
      case 'g':
      case 'G':
        return longMod ? kDouble : longDouble ? kNoFilter : kFloat;
      case 'c':
      case 'n':
      case 'o':
      case 'p':
      case 's':
      case 'u':
      case 'x':
      case 'X':
        return kNoFilter;
      default:
        break;  // flags, width, precision
    }
  }
  return kNoFilter;
}

// The value type is set here first because EnsureMinMaxData changes it only when it creates new
// limits. While a column is bound, GetFormat answers the column's format and the one kept here has
// no effect.
void CVnEditData::SetFormat(const std::string& format) {
  const int type = ValueTypeOfFormat(format);
  m_nValueType = static_cast<BYTE>(type);
  if (CVnMinMaxData* own = EnsureMinMaxData(type)) own->m_strFormat = format;
}

// Limits that exist are returned as they are, whatever type is asked for, and the value type is
// then left alone. Only a newly created object sets the value type. The caller gets a borrowed
// pointer, null for a type without numbers when there were no limits before.
CVnMinMaxData* CVnEditData::EnsureMinMaxData(int type) {
  if (!m_pMinMax) {
    switch (type) {
      case kInt:
        m_pMinMax = std::make_unique<CVnIntMinMaxData>();
        break;
      case kLong:
        m_pMinMax = std::make_unique<CVnLongMinMaxData>();
        break;
      case kFloat:
        m_pMinMax = std::make_unique<CVnFloatMinMaxData>();
        break;
      case kDouble:
        m_pMinMax = std::make_unique<CVnDoubleMinMaxData>();
        break;
      default:
        return nullptr;
    }
    m_nValueType = static_cast<BYTE>(type);
  }
  return m_pMinMax.get();
}

// On a fresh edit data this also turns the value type from text to int, through EnsureMinMaxData.
// The float setters below do the same with float.
void CVnEditData::SetIntMin(int value) {
  if (CVnMinMaxData* own = EnsureMinMaxData(kInt)) own->SetIntMin(value);
}

void CVnEditData::SetIntMax(int value) {
  if (CVnMinMaxData* own = EnsureMinMaxData(kInt)) own->SetIntMax(value);
}

void CVnEditData::SetFloatMin(float value) {
  if (CVnMinMaxData* own = EnsureMinMaxData(kFloat)) own->SetFloatMin(value);
}

void CVnEditData::SetFloatMax(float value) {
  if (CVnMinMaxData* own = EnsureMinMaxData(kFloat)) own->SetFloatMax(value);
}

// Without a record nothing changes, and a column type not listed leaves the settings as they were,
// the earlier binding included. Own limits from before are not cleared by the ordinary types; they
// are merely passed over while a numeric column is bound.
void CVnEditData::SetFromCell(const CVnDataCell& cell) {
  CVnRecord* record = cell.GetRecord();
  if (!record) return;
  const int type = cell.GetType();
  if (type == CVnColInfo::kPointer) {
    // A pointer is typed as the 1-based position of its target.
    m_pColInfo = nullptr;
    // The column must be unbound and the flags set by hand: a bound column would answer before
    // these limits, and HasMinLimit and HasMaxLimit read the flags, not the values.
    m_pMinMax = std::make_unique<CVnIntMinMaxData>();
    m_pMinMax->m_strFormat = "%i";
    m_pMinMax->SetIntMin(1);
    m_pMinMax->SetIntMax(INT_MAX);
    m_pMinMax->m_nFlags = CVnMinMaxData::kMinChecked | CVnMinMaxData::kMaxChecked;
    m_nValueType = kInt;
    return;
  }
  switch (type) {
    case CVnColInfo::kByte:
      break;
    case CVnColInfo::kBool:
    case CVnColInfo::kInt:
      m_nValueType = kInt;
      break;
    case CVnColInfo::kLong:
      m_nValueType = kLong;
      break;
    case CVnColInfo::kFloat:
      m_nValueType = kFloat;
      break;
    case CVnColInfo::kDouble:
      m_nValueType = kDouble;
      break;
    case CVnColInfo::kString:
      m_nValueType = kText;
      break;
    case CVnColInfo::kTime:
      m_nValueType = kTime;
      break;
    default:
      return;
  }
  // The cast gives null for a column whose information is not numeric. The format and limits then
  // come from the own limits, or from nothing when there are none.
  m_pColInfo = dynamic_cast<CVnNumColInfo*>(record->GetColInfo(cell.GetColumn()));
}

std::string CVnEditData::GetFormat() const {
  if (m_pColInfo) return m_pColInfo->GetFormat();
  if (m_pMinMax) return m_pMinMax->m_strFormat;
  return std::string();
}

BOOL CVnEditData::HasMinLimit() const {
  if (m_pColInfo) return m_pColInfo->HasMinLimit();
  return m_pMinMax && (m_pMinMax->m_nFlags & CVnMinMaxData::kMinChecked);
}

BOOL CVnEditData::HasMaxLimit() const {
  if (m_pColInfo) return m_pColInfo->HasMaxLimit();
  return m_pMinMax && (m_pMinMax->m_nFlags & CVnMinMaxData::kMaxChecked);
}

// Writes the two getters and the test for one type, all with the same order: column, own limits,
// none. With neither, both limits read as 0 although every value is valid, so a 0 does not prove
// that there is a limit; HasMinLimit and HasMaxLimit tell that.
#define QV_EDITDATA_LIMITS(T, Name)                              \
  T CVnEditData::Get##Name##Min() const {                        \
    if (m_pColInfo) return m_pColInfo->Get##Name##Min();         \
    return m_pMinMax ? m_pMinMax->Get##Name##Min() : T(0);       \
  }                                                              \
  T CVnEditData::Get##Name##Max() const {                        \
    if (m_pColInfo) return m_pColInfo->Get##Name##Max();         \
    return m_pMinMax ? m_pMinMax->Get##Name##Max() : T(0);       \
  }                                                              \
  BOOL CVnEditData::Is##Name##Valid(T value) const {             \
    if (m_pColInfo) return m_pColInfo->Is##Name##Valid(value);   \
    return m_pMinMax ? m_pMinMax->Is##Name##Valid(value) : TRUE; \
  }

QV_EDITDATA_LIMITS(int, Int)
QV_EDITDATA_LIMITS(LONG, Long)
QV_EDITDATA_LIMITS(float, Float)
QV_EDITDATA_LIMITS(double, Double)

std::string CVnEditData::FormatInt(int value) const {
  std::string text;
  CVnCountrySettings::Instance().FormatInt(value, text, GetFormat(), false, 0);
  return text;
}

std::string CVnEditData::FormatLong(LONG value) const {
  std::string text;
  CVnCountrySettings::Instance().FormatLong(value, text, GetFormat(), false, 0);
  return text;
}

std::string CVnEditData::FormatFloat(float value) const {
  std::string text;
  CVnCountrySettings::Instance().FormatFloat(value, text, GetFormat(), false, 2);
  return text;
}

std::string CVnEditData::FormatDouble(double value) const {
  std::string text;
  CVnCountrySettings::Instance().FormatDouble(value, text, GetFormat(), false, 2);
  return text;
}

// Builds the message without showing it, so that a typed text and a silently checked one are
// refused in the same words. The integer flag picks the word for the wanted type and also rules
// out the hint about the decimal sign.
std::string CVnEditData::ConvertErrorText(const std::string& text, BOOL integer, int code) const {
  std::string message =
      Printf(LoadString(kConvertMessageId), text, LoadString(integer ? kIntegerWordId : kRealWordId));
  // A real written with the other decimal sign (a point where the country
  // writes a comma, or the reverse) is told the sign to write instead.
  const std::string decimal = CVnCountrySettings::Instance().GetDecimalChar();
  const char sign = decimal.empty() ? '.' : decimal[0];
  // With "," as the country's sign the other is ".", so the text "1.5" refused for a bad character
  // gets the hint to write ",". A country sign that is neither of the two gives 0, which turns the
  // hint off.
  const char other = sign == ',' ? '.' : sign == '.' ? ',' : 0;
  std::string reason;
  if (!integer && other != 0 && code == CVnCountrySettings::parseBadChar &&
      text.find(other) != std::string::npos) {
    reason = FormatString(kUseDecimalSignId, {std::string(1, sign)});
  } else {
    // The reasons lie in the string table in the order of the parse codes, so code 3 reads string
    // 27075. A new parse code needs its string at the matching place; an empty one leaves the
    // message without a reason.
    LoadString(kParseCodeBaseId + static_cast<UINT>(code), reason);
  }
  if (!reason.empty()) message += "\n" + reason;
  return message;
}

void CVnEditData::ShowConvertError(const std::string& text, BOOL integer, int code,
                                   const std::string& field) const {
  const std::string message = ConvertErrorText(text, integer, code);
  MessageBox(field.empty() ? message : field + "\n" + message, MB_OK | MB_ICONERROR);
}

// Answers for the conversion alone: the limits are not looked at, so the caller must test the
// value with IsIntValid afterwards. The three parsers below work the same way.
BOOL CVnEditData::ParseInt(const std::string& text, int& value, const std::string& field) const {
  int code = CVnCountrySettings::Instance().ParseInt(text, value);
  if (code != CVnCountrySettings::parseOk) ShowConvertError(text, TRUE, code, field);
  return code == CVnCountrySettings::parseOk;
}

BOOL CVnEditData::ParseLong(const std::string& text, LONG& value, const std::string& field) const {
  int code = CVnCountrySettings::Instance().ParseLong(text, value);
  if (code != CVnCountrySettings::parseOk) ShowConvertError(text, TRUE, code, field);
  return code == CVnCountrySettings::parseOk;
}

BOOL CVnEditData::ParseFloat(const std::string& text, float& value, const std::string& field) const {
  int code = CVnCountrySettings::Instance().ParseFloat(text, value);
  if (code != CVnCountrySettings::parseOk) ShowConvertError(text, FALSE, code, field);
  return code == CVnCountrySettings::parseOk;
}

BOOL CVnEditData::ParseDouble(const std::string& text, double& value, const std::string& field) const {
  int code = CVnCountrySettings::Instance().ParseDouble(text, value);
  if (code != CVnCountrySettings::parseOk) ShowConvertError(text, FALSE, code, field);
  return code == CVnCountrySettings::parseOk;
}

namespace {

// The value types' parts of the limits question.
struct IntKind {
  using Value = int;
  static int Min(const CVnEditData& d) { return d.GetIntMin(); }
  static int Max(const CVnEditData& d) { return d.GetIntMax(); }
  static std::string Format(const CVnEditData& d, int v) { return d.FormatInt(v); }
  static BOOL Valid(const CVnEditData& d, int v) { return d.IsIntValid(v); }
};
// Each kind offers the same names, Value, Min, Max, Format and Valid, which is what lets
// LimitsText, AskChangeLimitsOf and CheckText be written once. A further number type needs all
// five.
struct LongKind {
  using Value = LONG;
  static LONG Min(const CVnEditData& d) { return d.GetLongMin(); }
  static LONG Max(const CVnEditData& d) { return d.GetLongMax(); }
  static std::string Format(const CVnEditData& d, LONG v) { return d.FormatLong(v); }
  static BOOL Valid(const CVnEditData& d, LONG v) { return d.IsLongValid(v); }
};
struct FloatKind {
  using Value = float;
  static float Min(const CVnEditData& d) { return d.GetFloatMin(); }
  static float Max(const CVnEditData& d) { return d.GetFloatMax(); }
  static std::string Format(const CVnEditData& d, float v) { return d.FormatFloat(v); }
  static BOOL Valid(const CVnEditData& d, float v) { return d.IsFloatValid(v); }
};
struct DoubleKind {
  using Value = double;
  static double Min(const CVnEditData& d) { return d.GetDoubleMin(); }
  static double Max(const CVnEditData& d) { return d.GetDoubleMax(); }
  static std::string Format(const CVnEditData& d, double v) { return d.FormatDouble(v); }
  static BOOL Valid(const CVnEditData& d, double v) { return d.IsDoubleValid(v); }
};

}  // namespace

template <typename Kind>
std::string CVnEditData::LimitsText() const {
  std::string message = Printf(LoadString(FrameworkStrings::kLimitsAre),
                               Kind::Format(*this, Kind::Min(*this)), Kind::Format(*this, Kind::Max(*this)));
  if (Utf8Length(message) > 255) message = Utf8Left(message, 255);
  return message;
}

// Meant for a value already found outside the limits: it does not test first, but shows the limits
// at once. With neither a column nor own limits there is nothing to show, and it answers 1
// silently.
template <typename Kind>
int CVnEditData::AskChangeLimitsOf(typename Kind::Value value, const CVnDataCell& cell) {
  if (!m_pColInfo && !m_pMinMax) return 1;
  std::string message = LimitsText<Kind>();
  BOOL changed = FALSE;
  if (m_pColInfo) {
    message += "\n" + LoadString(kAskChangeLimitsId);
    if (MessageBox(message, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) == IDYES) changed = EditLimits(cell);
  } else {
    MessageBox(message, MB_OK | MB_ICONERROR);
  }
  // OK in the dialog is not enough, as the new limits may still shut the value out. For 120
  // against 0 to 100, a new maximum of 110 still gives 1, while 150 gives 0.
  return changed && Kind::Valid(*this, value) ? 0 : 1;
}

// The value type picks a kind and a parser, which must belong together, since the parser writes
// into the kind's Value. The kind argument carries no data; the lambda uses its type alone.
BOOL CVnEditData::CheckText(const std::string& text, std::string& refusal) const {
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  // Parses with the type's parser; a value outside the limits is refused
  // with them.
  auto check = [&](auto kind, auto parse, BOOL integer) -> BOOL {
    using Kind = decltype(kind);
    typename Kind::Value value{};
    const int code = (country.*parse)(text, value);
    if (code != CVnCountrySettings::parseOk) {
      refusal = ConvertErrorText(text, integer, code);
      return FALSE;
    }
    if (!Kind::Valid(*this, value)) {
      refusal = LimitsText<Kind>();
      return FALSE;
    }
    return TRUE;
  };
  // Cleared before anything is checked, so an accepted text leaves no message from an earlier call
  // in the caller's string.
  refusal.clear();
  switch (m_nValueType) {
    case kInt:
      return check(IntKind{}, &CVnCountrySettings::ParseInt, TRUE);
    case kLong:
      return check(LongKind{}, &CVnCountrySettings::ParseLong, TRUE);
    case kFloat:
      return check(FloatKind{}, &CVnCountrySettings::ParseFloat, FALSE);
    case kDouble:
      return check(DoubleKind{}, &CVnCountrySettings::ParseDouble, FALSE);
    default:
      return TRUE;
  }
}

BOOL CVnEditData::CheckRealValue(double value, std::string& refusal) const {
  refusal.clear();
  // A float edit tests the value as the float it will be held as: 0.1 becomes about 0.1000000015,
  // the same number as a limit of 0.1f. A double edit tests it unrounded.
  if (m_nValueType == kFloat && !FloatKind::Valid(*this, static_cast<float>(value))) {
    refusal = LimitsText<FloatKind>();
    return FALSE;
  }
  if (m_nValueType == kDouble && !DoubleKind::Valid(*this, value)) {
    refusal = LimitsText<DoubleKind>();
    return FALSE;
  }
  return TRUE;
}

int CVnEditData::AskChangeLimits(int value, const CVnDataCell& cell) {
  return AskChangeLimitsOf<IntKind>(value, cell);
}
// Has a name of its own because an overload would clash with the int one wherever LONG is defined
// as int.
int CVnEditData::AskChangeLimitsLong(LONG value, const CVnDataCell& cell) {
  return AskChangeLimitsOf<LongKind>(value, cell);
}
int CVnEditData::AskChangeLimits(float value, const CVnDataCell& cell) {
  return AskChangeLimitsOf<FloatKind>(value, cell);
}
int CVnEditData::AskChangeLimits(double value, const CVnDataCell& cell) {
  return AskChangeLimitsOf<DoubleKind>(value, cell);
}

BOOL CVnEditData::EditLimits(const CVnDataCell& cell) {
  const int type = cell.GetType();
  // The range test relies on the column type constants for int, long, float and double standing
  // together in that order; a type added between them would be let in too.
  if (!cell.GetRecord() || IsLimitsDialogOpen() || type < CVnColInfo::kInt || type > CVnColInfo::kDouble) {
    MessageBox(LoadString(kCannotChangeLimitsId), MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return RunLimitsDialog(cell);
}

// Does not look at the flag itself, so a caller must ask IsLimitsDialogOpen first, as EditLimits
// does. The flag is set before the modal loop because other windows can still get messages while
// it runs, and a new way out of this function must clear it as well.
BOOL CVnEditData::RunLimitsDialog(const CVnDataCell& cell) {
  g_limitsDialogOpen = TRUE;
  CEndreGrenserDialog dialog(cell);
  const int result = dialog.DoModal();
  g_limitsDialogOpen = FALSE;
  return result == IDOK;
}

BOOL CVnEditData::IsLimitsDialogOpen() { return g_limitsDialogOpen; }

BOOL CVnEditData::FilterChar(int valueType, int charMask, std::string_view decimal, std::string_view text,
                             int selStart, int selEnd, char32_t ch, std::string_view thousands) {
  // Backspace (8), Tab (9) and Enter (13) arrive as characters too, and the edit must get them
  // whatever its type.
  if (ch < 32) return TRUE;
  std::u32string t = Decode(text);
  const size_t length = t.size();
  // Bounds both ends so that start <= end <= length holds and the erase stays inside the text. A
  // selection 2 to 10 in a text of three characters becomes 2 to 3, and an end before the start
  // selects nothing.
  size_t start = static_cast<size_t>(std::max(selStart, 0));
  size_t end = static_cast<size_t>(std::max(selEnd, selStart));
  start = std::min(start, length);
  end = std::min(end, length);
  // The rules judge the text as it will be once typing has replaced the selection. With all of
  // "-5" selected a 7 is accepted, since the minus it would have stood before is gone.
  t.erase(start, end - start);
  const size_t p = start;
  const std::u32string d = Decode(decimal);
  // Falls back to a point when no decimal character is given, as ConvertErrorText does, so that
  // filter and message agree.
  const char32_t sign = d.empty() ? U'.' : d[0];
  // Only the first character of the thousands text counts, and an empty one means none. The test
  // that follows depends on the value types being numbered int, long, float, double without gaps.
  // With "," as decimal sign, a "." typed into a float passes there, while the "," goes on to
  // RealAccepts.
  const std::u32string k = Decode(thousands);
  // A number's separator marks other than its own decimal sign are let in,
  // never dropped: the text is then refused whole when it is checked, where
  // dropping the mark would join the digits around it into another number
  // ("1.5" read as 15).
  if (valueType >= kInt && valueType <= kDouble && IsSeparatorMark(ch, k.empty() ? 0 : k[0]) &&
      (valueType <= kLong || ch != sign))
    return TRUE;
  switch (valueType) {
    case kText: {
      // Digits are settled before the alphanumeric test, so the digit bit alone decides about
      // them. With a mask of 2 a letter passes and a 7 does not.
      if (IsDigit(ch)) return (charMask & kDigits) != 0;
      if (IsAlphaNumericUtf8(Encode(ch))) return (charMask & kLetters) != 0;
      return (charMask & kOthers) != 0;
    }
    case kInt:
    case kLong:
      return IntegerAccepts(t, p, ch);
    case kFloat:
    case kDouble:
      // Passing here does not make the text a number: a lone "-" is accepted on the way to "-5",
      // and the finished text is left to the parser.
      return RealAccepts(t, p, ch, sign);
    default:
      // No filtering; dates and times are typed freely.
      return TRUE;
  }
}
