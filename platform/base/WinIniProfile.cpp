/*
 * Answers profile lookups from win.ini first, then for "Intl" from the user's locale and last from
 * built-in settings. InstallWindowsProfile takes a snapshot of the locale with
 * ReadLocaleConventions and hands it to one static source, which asks for the file's value at each
 * Read but keeps the snapshot until the next install. The locale's strftime formats are split into
 * parts by SplitStrftime, and the date picture, field order, separators and clock style are all
 * derived from those parts.
 */
#include "platform/base/WinIniProfile.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/base/Cp1252.h"
#include "platform/base/IniText.h"
#include "platform/base/Places.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/WinProfile.h"

namespace {

// The locale name the environment gives a category.
std::string EnvironmentLocale(const char* category) {
  // LC_ALL overrides the category's own variable, which overrides LANG. A variable set to an empty
  // text counts as unset.
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(name);
    if (value && value[0]) return value;
  }
  return {};
}

// The prefix test also catches names such as "C.UTF-8". An empty name means no variable is set,
// which leaves the C locale.
bool IsPlainLocale(const std::string& name) {
  return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// A text of the locale in UTF-8, or nothing when its code set is one this
// cannot convert.
std::string ToUtf8(const char* text, const char* codeset) {
  if (!text) return {};
  std::string_view bytes(text);
  bool ascii = true;
  for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  // Plain ASCII reads the same in the code sets handled here, so it passes even when the set is
  // unknown.
  if (ascii) return std::string(bytes);
  std::string set = codeset ? codeset : "";
  // Code set names are compared in upper case. The cast to unsigned char is needed because toupper
  // is undefined for negative values.
  for (char& c : set) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (set == "UTF-8" || set == "UTF8") return std::string(bytes);
  if (set == "ISO-8859-1" || set == "ISO-8859-15" || set == "CP1252") return Cp1252ToUtf8(bytes);
  return {};
}

// Runs the reader with the locale of one category, when the environment
// names a real one that is installed.
template <class Reader>
void WithLocale(int mask, const char* category, Reader reader) {
  if (IsPlainLocale(EnvironmentLocale(category))) return;
  // The empty name makes newlocale read the environment. The result is a separate object, so the
  // process's own locale stays as it was.
  locale_t locale = ::newlocale(mask, "", static_cast<locale_t>(nullptr));
  if (!locale) return;
  const char* codeset = ::nl_langinfo_l(CODESET, locale);
  // The reader gets two functions: the first gives an item as UTF-8 text, the second the raw
  // pointer, for items that are not text. Raw pointers belong to the locale object and must not be
  // kept after the reader returns, as the object is then freed.
  reader([&](nl_item item) { return ToUtf8(::nl_langinfo_l(item, locale), codeset); },
         [&](nl_item item) { return ::nl_langinfo_l(item, locale); });
  ::freelocale(locale);
}

// Blanks that locales use between thousands become the plain blank, the one
// the user can type and every code page holds.
std::string PlainBlanks(std::string text) {
  for (std::string_view wide : {"\u00A0", "\u202F", "\u2009"}) {
    // The replacement contains none of the searched sequences, so the loop ends. wide.size()
    // counts bytes, which covers two-byte and three-byte blanks alike.
    for (size_t pos; (pos = text.find(wide)) != std::string::npos;) text.replace(pos, wide.size(), " ");
  }
  return text;
}

// The strftime conversions of a format, with the text between them.
struct Conversion {
  char code = 0;           // 0 for literal text
  bool noPadding = false;  // the "-" flag
  std::string literal;
};

// Breaks a format into conversions and literal parts: "%d.%m.%Y" becomes d, ".", m, "." and Y.
// Shorthands such as %F are replaced by the parts they stand for, so callers see only the single
// fields.
std::vector<Conversion> SplitStrftime(std::string_view format, int depth = 0) {
  std::vector<Conversion> parts;
  auto addLiteral = [&](std::string_view text) {
    if (text.empty()) return;
    // Neighbouring text is joined into one part, so two literal parts never stand side by side.
    // DateSeparator and ReadClock rely on this when they look at the part next to a field.
    if (parts.empty() || parts.back().code != 0) parts.push_back({});
    parts.back().literal += text;
  };
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      addLiteral(format.substr(i, 1));
      continue;
    }
    bool noPadding = false;
    // Flags and the E and O modifiers are skipped; only "-" is remembered. "%-d" thus gives code d
    // with noPadding set, and "%Ey" gives plain y.
    while (i + 1 < format.size() && std::strchr("-_0^#EO", format[i + 1])) {
      noPadding = noPadding || format[i + 1] == '-';
      ++i;
    }
    // A "%" with nothing after it is dropped.
    if (++i >= format.size()) break;
    char code = format[i];
    const char* expansion = nullptr;
    switch (code) {
      case 'D':
        expansion = "%m/%d/%y";
        break;
      case 'F':
        expansion = "%Y-%m-%d";
        break;
      case 'T':
        expansion = "%H:%M:%S";
        break;
      case 'R':
        expansion = "%H:%M";
        break;
      case 'r':
        expansion = "%I:%M:%S %p";
        break;
      case '%':
        addLiteral("%");
        continue;
      case 'n':
      case 't':
        addLiteral(" ");
        continue;
      default:
        break;
    }
    if (expansion) {
      // The expansions above hold no further shorthands, so one level is enough; the depth limit
      // bounds the recursion should one be added.
      if (depth < 2) {
        for (Conversion& part : SplitStrftime(expansion, depth + 1)) {
          if (part.code == 0) {
            // Literal text of the expansion goes through addLiteral too, so that it joins text
            // already standing before it.
            addLiteral(part.literal);
          } else {
            parts.push_back(std::move(part));
          }
        }
      }
      continue;
    }
    // Other codes are kept unchecked; each caller picks out those it knows and passes over the
    // rest.
    parts.push_back({code, noPadding, {}});
  }
  return parts;
}

bool IsDateCode(char code) { return std::strchr("deabBhmyY", code) != nullptr; }

// The order in which day, month and year first appear: "%a %d %b %Y" gives "dmy". Weekdays do not
// count, and a repeated field counts once.
std::string DateOrder(std::string_view format) {
  std::string order;
  for (const Conversion& part : SplitStrftime(format)) {
    char field = 0;
    if (part.code == 'd' || part.code == 'e') field = 'd';
    if (part.code == 'm' || part.code == 'b' || part.code == 'B' || part.code == 'h') field = 'm';
    if (part.code == 'y' || part.code == 'Y') field = 'y';
    if (field && order.find(field) == std::string::npos) order += field;
  }
  return order;
}

// The first text between two date fields.
std::string DateSeparator(std::string_view format) {
  std::vector<Conversion> parts = SplitStrftime(format);
  // The first and last parts are left out because a separator needs a field on both sides.
  // "%d/%m/%Y" gives "/"; fields that touch give an empty text.
  for (size_t i = 1; i + 1 < parts.size(); ++i) {
    if (parts[i].code == 0 && IsDateCode(parts[i - 1].code) && IsDateCode(parts[i + 1].code)) {
      return parts[i].literal;
    }
  }
  return {};
}

// What a time format tells of the clock. The other members mean something only when found is set,
// that is when the format has an hour field.
struct ClockInfo {
  bool found = false;
  bool twelveHour = false;
  bool leadingZero = true;
  std::string separator;
  std::string designatorPrefix;
};

// Reads the clock's style off the parts: "%I:%M:%S %p" gives a 12-hour clock with leading zero,
// separator ":" and designator prefix " ".
ClockInfo ReadClock(std::string_view format) {
  ClockInfo clock;
  std::vector<Conversion> parts = SplitStrftime(format);
  for (size_t i = 0; i < parts.size(); ++i) {
    char code = parts[i].code;
    if (code == 'H' || code == 'I' || code == 'k' || code == 'l') {
      clock.found = true;
      clock.twelveHour = code == 'I' || code == 'l';
      // %k and %l pad with a blank rather than a zero, and the "-" flag takes the zero away from
      // %H and %I.
      clock.leadingZero = (code == 'H' || code == 'I') && !parts[i].noPadding;
      // The separator counts only when the minutes follow it directly; otherwise it stays empty.
      if (i + 2 < parts.size() && parts[i + 1].code == 0 && parts[i + 2].code == 'M') {
        clock.separator = parts[i + 1].literal;
      }
    }
    if (code == 'p' || code == 'P') {
      // A designator at the very start, or right after another field, has no prefix.
      if (i > 0 && parts[i - 1].code == 0) clock.designatorPrefix = parts[i - 1].literal;
    }
  }
  return clock;
}

class CWinIniProfileSource final : public CWindowsProfileSource {
 public:
  void SetConventions(LocaleConventions conventions) { m_conventions = std::move(conventions); }

  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    // The file comes first, so a key written there overrides both the locale and the built-in
    // values.
    if (GetPrivateProfileValue(section, key, value, GetWindowsProfilePath())) return true;
    if (EqualNoCaseCp1252(section, "Intl")) {
      // Settled key by key: a locale that gives only some settings has the others filled in from
      // the defaults.
      return IntlSettingFromConventions(m_conventions, key, value) || DefaultIntlSetting(key, value);
    }
    if (EqualNoCaseCp1252(section, "windows") && EqualNoCaseCp1252(key, "oleinplaceborderwidth")) {
      value = "5";
      return true;
    }
    return false;
  }

 private:
  LocaleConventions m_conventions;
};

}  // namespace

std::string GetWindowsProfilePath() { return GetSettingsDirectory() + "/win.ini"; }

void InstallWindowsProfile() {
  // Static, because SetWindowsProfileSource stores only the pointer. A second call refreshes the
  // conventions in the same object.
  static CWinIniProfileSource source;
  source.SetConventions(ReadLocaleConventions());
  SetWindowsProfileSource(&source);
}

// Each category is read through a locale of its own, since the environment may name a different
// one for each. A category that gives nothing leaves its members at their defaults.
LocaleConventions ReadLocaleConventions() {
  LocaleConventions c;
  WithLocale(LC_NUMERIC_MASK, "LC_NUMERIC", [&](auto text, auto) {
    c.decimalPoint = text(RADIXCHAR);
    c.thousandsSeparator = text(THOUSEP);
  });
  WithLocale(LC_TIME_MASK, "LC_TIME", [&](auto text, auto) {
    c.dateFormat = text(D_FMT);
    c.timeFormat = text(T_FMT);
    c.timeFormat12 = text(T_FMT_AMPM);
    c.amDesignator = text(AM_STR);
    c.pmDesignator = text(PM_STR);
  });
#ifdef LC_MEASUREMENT_MASK
  WithLocale(LC_MEASUREMENT_MASK, "LC_MEASUREMENT", [&](auto, auto raw) {
    // This item is a small number in its first byte, not text, hence the raw pointer.
    const char* measurement = raw(_NL_MEASUREMENT_MEASUREMENT);
    if (measurement) c.measurement = static_cast<unsigned char>(measurement[0]);
  });
#endif
#ifdef LC_TELEPHONE_MASK
  WithLocale(LC_TELEPHONE_MASK, "LC_TELEPHONE",
             [&](auto text, auto) { c.countryCode = text(_NL_TELEPHONE_INT_PREFIX); });
#endif
#ifdef LC_ADDRESS_MASK
  WithLocale(LC_ADDRESS_MASK, "LC_ADDRESS",
             [&](auto text, auto) { c.countryName = text(_NL_ADDRESS_COUNTRY_NAME); });
#endif
  return c;
}

// Builds the picture part by part: "%d de %B" becomes "dd' de 'MMMM". Codes with no date meaning
// add nothing, so a format without date fields or text gives an empty picture.
std::string DatePictureFromStrftime(std::string_view format) {
  std::string picture;
  for (const Conversion& part : SplitStrftime(format)) {
    switch (part.code) {
      case 0: {
        bool letters = false;
        for (char ch : part.literal)
          letters = letters || std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'';
        // Separators without letters need no quotes, as only letters could be taken for picture
        // codes.
        if (!letters) {
          picture += part.literal;
          break;
        }
        picture += '\'';
        for (char ch : part.literal) {
          picture += ch;
          // A quote inside quoted text is written twice.
          if (ch == '\'') picture += '\'';
        }
        picture += '\'';
        break;
      }
      case 'd':
        // Two letters ask for a leading zero and one for none, so "%d" is "dd" and "%-d" is "d".
        picture += part.noPadding ? "d" : "dd";
        break;
      case 'e':
        picture += "d";
        break;
      case 'm':
        picture += part.noPadding ? "M" : "MM";
        break;
      case 'b':
      case 'h':
        picture += "MMM";
        break;
      case 'B':
        picture += "MMMM";
        break;
      case 'a':
        picture += "ddd";
        break;
      case 'A':
        picture += "dddd";
        break;
      case 'y':
        picture += "yy";
        break;
      case 'Y':
        picture += "yyyy";
        break;
      default:
        break;
    }
  }
  return picture;
}

// Whenever the conventions do not settle a key, control falls through to the end and value is left
// untouched, so the caller can ask the next source.
bool IntlSettingFromConventions(const LocaleConventions& c, std::string_view key, std::string& value) {
  auto is = [&](const char* name) { return EqualNoCaseCp1252(key, name); };
  auto answer = [&](std::string text) {
    value = std::move(text);
    return true;
  };
  if (is("sDecimal") && !c.decimalPoint.empty()) return answer(c.decimalPoint);
  if (is("sThousand") && !c.thousandsSeparator.empty()) return answer(PlainBlanks(c.thousandsSeparator));
  // Derived, not read from the locale: a decimal comma rules the comma out between list items, so
  // ";" takes its place.
  if (is("sList") && !c.decimalPoint.empty()) return answer(c.decimalPoint == "," ? ";" : ",");
  // The profile numbers the systems differently from the locale: metric is 1 there and "0" here,
  // US is 2 there and "1" here.
  if (is("iMeasure") && (c.measurement == 1 || c.measurement == 2))
    return answer(c.measurement == 2 ? "1" : "0");
  if (is("iCountry") && !c.countryCode.empty()) return answer(c.countryCode);
  if (is("sCountry") && !c.countryName.empty()) return answer(c.countryName);
  if (!c.dateFormat.empty()) {
    if (is("sShortDate")) {
      std::string picture = DatePictureFromStrftime(c.dateFormat);
      if (!picture.empty()) return answer(picture);
    }
    if (is("iDate")) {
      std::string order = DateOrder(c.dateFormat);
      // Only the first two fields decide: "mdy" gives "0", "dmy" gives "1" and "ymd" gives "2".
      // Another order, such as "ydm", is left unanswered.
      if (order.rfind("md", 0) == 0) return answer("0");
      if (order.rfind("dm", 0) == 0) return answer("1");
      if (order.rfind("ym", 0) == 0) return answer("2");
    }
    if (is("sDate")) {
      std::string separator = DateSeparator(c.dateFormat);
      if (!separator.empty()) return answer(separator);
    }
  }
  if (!c.timeFormat.empty()) {
    ClockInfo clock = ReadClock(c.timeFormat);
    // For a 12-hour clock the dedicated 12-hour format is preferred for the details, provided it
    // has an hour field. The general format stands otherwise.
    if (clock.found && clock.twelveHour && !c.timeFormat12.empty()) {
      ClockInfo twelve = ReadClock(c.timeFormat12);
      if (twelve.found) clock = twelve;
    }
    if (clock.found) {
      if (is("iTime")) return answer(clock.twelveHour ? "0" : "1");
      if (is("iTLZero")) return answer(clock.leadingZero ? "1" : "0");
      if (is("sTime") && !clock.separator.empty()) return answer(clock.separator);
      // A 24-hour clock shows no designators; a 12-hour one appends them
      // with the text the locale puts before them.
      if (is("s1159")) return answer(clock.twelveHour ? clock.designatorPrefix + c.amDesignator : "");
      // With prefix " " and designator "PM" the answer is " PM". The empty text of a 24-hour clock
      // is an answer too, so the defaults are not asked.
      if (is("s2359")) return answer(clock.twelveHour ? clock.designatorPrefix + c.pmDesignator : "");
    }
  }
  return false;
}
