/*
 * Checks the country settings singleton against an in-memory profile: typed numbers are parsed,
 * and numbers, dates and times are formatted, under settings a test writes into the [Intl]
 * section. The fixture installs the profile and loads it before the test body runs. A test that
 * changes a key must reload afterwards, because the singleton answers from what it last loaded and
 * not from the live map. Tables of cases are run by one loop, with a trace that identifies the
 * failing row. Outputs are often preset to "stale" or 99, so that one left unwritten fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/WinProfile.h"

namespace {

// A profile whose [Intl] section holds exactly the keys the test puts in it.
class TestProfile final : public CWindowsProfileSource {
 public:
  // The transparent comparator std::less<> lets find() take the string_view key directly, without
  // building a std::string first.
  std::map<std::string, std::string, std::less<>> intl;

  // A key stored with empty text returns true and an empty value, which differs from a missing
  // key, where value is left untouched and the loader has to supply a default. The section is
  // compared exactly, so the loader must ask for "Intl" in this spelling even when its caller
  // passed "iNTL".
  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    if (section != "Intl") return false;
    auto it = intl.find(key);
    if (it == intl.end()) return false;
    value = it->second;
    return true;
  }
};

class CountrySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests build times from calendar fields and expect the same fields back, so the zone is
    // pinned to one without daylight saving. tzset makes the C library take up the changed
    // variable.
    setenv("TZ", "UTC", 1);
    tzset();
    // The base settings have a decimal comma, a blank between thousands and a 24-hour clock. Tests
    // that change one key rely on the other values here.
    m_profile.intl = {{"iTime", "1"},
                      {"iTLZero", "1"},
                      {"sTime", ":"},
                      {"sThousand", " "},
                      {"sDecimal", ","},
                      {"s1159", ""},
                      {"s2359", ""},
                      {"sShortDate", "dd.MM.yyyy"},
                      {"sLongDate", "d. MMMM yyyy"}};
    // The source is registered by pointer and keeps reading this map, so later changes need only a
    // reload. It has to be installed before Reload, which would otherwise read another profile.
    SetWindowsProfileSource(&m_profile);
    Reload();
  }
  void TearDown() override {
    // Detach the profile before the fixture, which owns it, is destroyed. The reload then replaces
    // this test's values in the singleton, which lives on into the next test; with a null source
    // they come from the built-in profile.
    SetWindowsProfileSource(nullptr);
    Settings().LoadIntlSettings();
  }

  static CVnCountrySettings& Settings() { return CVnCountrySettings::Instance(); }
  // ASSERT_TRUE returns only from this helper: a failed load is reported, but the calling test
  // carries on.
  void Reload() { ASSERT_TRUE(Settings().LoadIntlSettings("Intl")); }
  // Changes one key and reloads at once. Where several keys change together, tests write the map
  // directly and reload once at the end.
  void Set(const char* key, const char* value) {
    m_profile.intl[key] = value;
    Reload();
  }
  // Runs the two steps a caller needs, picture to elements and elements to text. The preset text
  // shows that FormatDate replaces its output and does not append: an empty picture has to give
  // "".
  std::string Date(const CTime& time, const char* picture) {
    CVnDateFmtList elements;
    Settings().ParseDatePicture(elements, picture);
    std::string text = "stale";
    Settings().FormatDate(time, text, elements);
    return text;
  }

  TestProfile m_profile;
};

// ---- Parsing --------------------------------------------------------------

enum class Kind { Int, Long, Float, Double };

// The codes in the table are 0 for success, 1 for empty or blank text, 2 for text that ends on a
// sign with no digit after it, 3 for an unexpected character, 9 for a magnitude above the range
// and 10 for one below the smallest normal number.
struct ParseCase {
  Kind kind;
  const char* decimal;  // the decimal character setting
  std::string text;
  int code;
  // A double holds every 32-bit integer exactly, so the casts back to int and LONG in the test
  // lose nothing.
  double value;  // expected value left in the output
};

// This is 10^309 written out in full, above DBL_MAX (about 1.8e308), so the overflow arises from
// the digits alone, without an exponent.
const std::string kHugeInteger = "1" + std::string(309, '0');

// After a bad character the integer parsers leave the digits read so far, without the sign:
// "-12x5" gives code 3 and 12. The real parsers leave 0 instead. Overflow takes precedence over a
// later bad character, as in "99999999999999999999x", and out-of-range values are clamped to the
// nearest limit with their sign. In reals a missing mantissa counts as 1, so "e3" is 1000, and an
// exponent without sign or digits counts as 0, so "1e" is 1.
const ParseCase kParseCases[] = {
    // Integers: blanks, signs, bad characters, limits.
    {Kind::Int, ",", " -12 ", 0, -12},
    {Kind::Int, ",", "+7", 0, 7},
    {Kind::Int, ",", "-10", 0, -10},
    {Kind::Int, ",", "", 1, 0},
    {Kind::Int, ",", "   ", 1, 0},
    {Kind::Int, ",", "-", 2, 0},
    {Kind::Int, ",", " + ", 2, 0},
    {Kind::Int, ",", "1 2", 3, 1},
    {Kind::Int, ",", "-12x5", 3, 12},
    {Kind::Int, ",", "1,5", 3, 1},
    {Kind::Int, ",", "\t5", 3, 0},
    {Kind::Int, ",", "- 5", 3, 0},
    {Kind::Int, ",", "2147483647", 0, 2147483647.0},
    {Kind::Int, ",", "-2147483648", 0, -2147483648.0},
    {Kind::Int, ",", "2147483648", 9, 2147483647.0},
    {Kind::Int, ",", "-2147483649", 9, -2147483648.0},
    {Kind::Int, ",", "99999999999999999999x", 9, 2147483647.0},
    {Kind::Long, ",", " 123 ", 0, 123},
    {Kind::Long, ",", "-2147483648", 0, -2147483648.0},
    {Kind::Long, ",", "+2147483648", 9, 2147483647.0},
    {Kind::Long, ",", "12a", 3, 12},
    {Kind::Long, ",", "+", 2, 0},
    {Kind::Long, ",", "", 1, 0},
    // Doubles under a comma decimal character.
    {Kind::Double, ",", "1,5", 0, 1.5},
    {Kind::Double, ",", " -2,25 ", 0, -2.25},
    {Kind::Double, ",", ",5", 0, 0.5},
    {Kind::Double, ",", "1.5", 3, 0},
    {Kind::Double, ",", "12x", 3, 0},
    {Kind::Double, ",", "1,2,3", 3, 0},
    {Kind::Double, ",", "1e2,5", 3, 0},
    {Kind::Double, ",", "1e5x", 3, 0},
    {Kind::Double, ",", "1,5e2", 0, 150},
    {Kind::Double, ",", "25E-1", 0, 2.5},
    {Kind::Double, ",", "e3", 0, 1000},
    {Kind::Double, ",", "-e3", 0, -1000},
    {Kind::Double, ",", "1e", 0, 1},
    {Kind::Double, ",", "1e-", 2, 0},
    {Kind::Double, ",", "1e+", 2, 0},
    {Kind::Double, ",", "-", 2, 0},
    {Kind::Double, ",", "", 1, 0},
    {Kind::Double, ",", "1e308", 0, 1e308},
    {Kind::Double, ",", "1e-307", 0, 1e-307},
    {Kind::Double, ",", "1e309", 9, DBL_MAX},
    {Kind::Double, ",", "-1e309", 9, -DBL_MAX},
    {Kind::Double, ",", "2e308", 9, DBL_MAX},
    {Kind::Double, ",", kHugeInteger, 9, DBL_MAX},
    {Kind::Double, ",", "-" + kHugeInteger, 9, -DBL_MAX},
    {Kind::Double, ",", "1e-400", 10, 2.2250738585072014e-308},
    {Kind::Double, ",", "-1e-308", 10, -2.2250738585072014e-308},
    // Other decimal characters: a point, and none at all.
    {Kind::Double, ".", "1.5", 0, 1.5},
    {Kind::Double, ".", "1,5", 3, 0},
    {Kind::Double, "", "1.5", 3, 0},
    {Kind::Double, "", "15", 0, 15},
    // Floats: the double parse clamped to the float range.
    {Kind::Float, ",", "1,25", 0, 1.25},
    {Kind::Float, ",", "3e38", 0, static_cast<double>(3e38f)},
    {Kind::Float, ",", "1e39", 9, static_cast<double>(FLT_MAX)},
    {Kind::Float, ",", "-1e39", 9, -static_cast<double>(FLT_MAX)},
    {Kind::Float, ",", "1e309", 9, static_cast<double>(FLT_MAX)},
    {Kind::Float, ",", "1e-400", 10, static_cast<double>(FLT_MIN)},
    {Kind::Float, ",", "-1e-400", 10, -static_cast<double>(FLT_MIN)},
    {Kind::Float, ",", "1e-", 2, 0},
    {Kind::Float, ",", "x", 3, 0},
};

TEST_F(CountrySettingsTest, ParsesTypedNumbersWithTheirCodes) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE("text \"" + c.text + "\" under decimal \"" + c.decimal + "\"");
    Set("sDecimal", c.decimal);
    // Neither -1 nor the 99 preset below occurs as an expected result, so a parser that fails to
    // set its output cannot pass by chance.
    int code = -1;
    switch (c.kind) {
      case Kind::Int: {
        int value = 99;
        code = Settings().ParseInt(c.text, value);
        EXPECT_EQ(value, static_cast<int>(c.value));
        break;
      }
      case Kind::Long: {
        LONG value = 99;
        code = Settings().ParseLong(c.text, value);
        EXPECT_EQ(value, static_cast<LONG>(c.value));
        break;
      }
      case Kind::Float: {
        float value = 99;
        code = Settings().ParseFloat(c.text, value);
        EXPECT_FLOAT_EQ(value, static_cast<float>(c.value));
        break;
      }
      case Kind::Double: {
        double value = 99;
        code = Settings().ParseDouble(c.text, value);
        // This comparison allows a few units in the last place, which leaves room for rounding
        // when the parser scales by powers of ten.
        EXPECT_DOUBLE_EQ(value, c.value);
        break;
      }
    }
    EXPECT_EQ(code, c.code);
    // The settings object also remembers the code of the latest parse, which has to agree with the
    // returned one on success as well as on failure.
    EXPECT_EQ(Settings().GetLastParseCode(), c.code);
  }
}

// The text is a well-formed date in the short date picture, so the exception comes from the
// operation itself and not from bad input.
TEST_F(CountrySettingsTest, TypedDatesAreNotSupported) {
  CTime time;
  EXPECT_THROW(Settings().ParseDateTime("13.12.2026", time), CNotSupportedException);
}

// ---- Number text ----------------------------------------------------------

struct FormatCase {
  Kind kind;
  double value;
  // An empty format means fixed notation with the given decimals. A printf format that suits the
  // kind takes over and decimals is ignored: "%05d" with 2 decimals gives "00042". One that does
  // not suit, such as "%s" or two conversions, is treated as empty.
  const char* format;
  bool thousands;
  // A negative count acts as zero: 1234.6 with -3 gives "1 235", rounded to a whole number.
  int decimals;
  const char* decimal;
  const char* thousandsChar;
  std::string expected;
};

// Grouping covers the digits at the start of the text, after an optional sign. "%d kN" therefore
// gives "1 234 567 kN", while "kN %d" and the leading blank of "% .1f" leave the number ungrouped.
// An empty thousands character turns grouping off; an empty decimal character leaves the point.
// When the minus of a rounded zero goes, the field width stays: "%6.2f" turns -0.004 into two
// blanks and "0,00", and "%+.2f" shows a plus instead.
const FormatCase kFormatCases[] = {
    {Kind::Int, 1234567, "", true, 2, ",", " ", "1 234 567,00"},
    {Kind::Int, -123456, "", true, 2, ",", " ", "-123 456,00"},
    {Kind::Int, 12, "", false, 2, ",", " ", "12,00"},
    {Kind::Int, 1234567, "", false, 0, ",", " ", "1234567"},
    {Kind::Int, 123, "", true, 0, ",", " ", "123"},
    {Kind::Int, -123, "", true, 0, ",", " ", "-123"},
    {Kind::Int, 1234, "", true, 0, ",", " ", "1 234"},
    {Kind::Int, -1234, "", true, 0, ",", " ", "-1 234"},
    {Kind::Int, 123456, "", true, 0, ",", " ", "123 456"},
    {Kind::Int, INT_MIN, "", true, 0, ",", " ", "-2 147 483 648"},
    {Kind::Int, 1234567, "", true, 2, ",", "", "1234567,00"},
    {Kind::Int, 12, "", false, 2, "", " ", "12.00"},
    {Kind::Int, 1234567, "", true, 0, ",", "\u00A0", "1\u00A0234\u00A0567"},
    // A printf format: no decimal character, but grouped on request.
    {Kind::Int, 42, "%05d", false, 2, ",", " ", "00042"},
    {Kind::Int, 1234567, "%d kN", true, 0, ",", " ", "1 234 567 kN"},
    {Kind::Int, 1234567, "kN %d", true, 0, ",", " ", "kN 1234567"},
    {Kind::Int, 5, "%s", false, 1, ",", " ", "5,0"},
    {Kind::Int, 5, "%d %d", false, 0, ",", " ", "5"},
    {Kind::Long, 1234567, "%ld", true, 0, ",", " ", "1 234 567"},
    {Kind::Long, -5, "", false, 1, ",", " ", "-5,0"},
    {Kind::Long, 255, "%lX", false, 0, ",", " ", "FF"},
    // Reals.
    {Kind::Double, 1234567.891, "", true, 2, ",", " ", "1 234 567,89"},
    {Kind::Double, -0.5, "", false, 1, ",", " ", "-0,5"},
    {Kind::Double, 2.5, "%.3lf", false, 0, ",", " ", "2,500"},
    {Kind::Double, 1500, "%+.1f", true, 0, ",", " ", "+1 500,0"},
    {Kind::Double, 2.5, "%d", false, 1, ",", " ", "2,5"},
    {Kind::Double, 1234567.5, "", true, 2, ".", ",", "1,234,567.50"},
    {Kind::Double, 1234.5, "", true, 1, "", " ", "1 234.5"},
    {Kind::Double, 1234.6, "", true, -3, ",", " ", "1 235"},
    {Kind::Double, 1234.5, "% .1f", true, 0, ",", " ", " 1234,5"},
    {Kind::Double, -HUGE_VAL, "", true, 2, ",", " ", "-inf"},
    {Kind::Float, 1.5, "", false, 2, ",", " ", "1,50"},
    {Kind::Float, 1234.5, "", true, 1, ",", " ", "1 234,5"},
    // A value that rounds to zero at the shown precision has no sign; one
    // that does not keeps it.
    {Kind::Double, -0.04, "%.1f", false, 0, ",", " ", "0,0"},
    {Kind::Double, -0.06, "%.1f", false, 0, ",", " ", "-0,1"},
    {Kind::Double, -0.0, "", false, 2, ",", " ", "0,00"},
    {Kind::Double, -0.004, "", false, 2, ",", " ", "0,00"},
    {Kind::Double, -0.4, "%.0f", false, 0, ",", " ", "0"},
    {Kind::Double, -0.004, "%6.2f", false, 0, ",", " ", "  0,00"},
    {Kind::Double, -0.004, "%-6.2f|", false, 0, ",", " ", "0,00  |"},
    {Kind::Double, -0.004, "%+.2f", false, 0, ",", " ", "+0,00"},
    {Kind::Double, -0.004, "M = %.1f kNm", false, 0, ",", " ", "M = 0,0 kNm"},
    {Kind::Double, -1e-10, "%.2e", false, 0, ",", " ", "-1,00e-10"},
    {Kind::Double, -0.0, "%.2e", false, 0, ",", " ", "0,00e+00"},
    {Kind::Double, -1e-10, "%g", false, 0, ",", " ", "-1e-10"},
    {Kind::Double, -400.0, "", true, -3, ",", " ", "-400"},
    {Kind::Float, -0.04f, "", false, 1, ",", " ", "0,0"},
    {Kind::Float, -0.0001f, "%.3f", false, 0, ",", " ", "0,000"},
};

TEST_F(CountrySettingsTest, FormatsNumbers) {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE("expected \"" + c.expected + "\"");
    // Written straight to the map, since the Set call that follows reloads both separators
    // together.
    m_profile.intl["sDecimal"] = c.decimal;
    Set("sThousand", c.thousandsChar);
    std::string out = "stale";
    switch (c.kind) {
      case Kind::Int:
        Settings().FormatInt(static_cast<int>(c.value), out, c.format, c.thousands, c.decimals);
        break;
      case Kind::Long:
        Settings().FormatLong(static_cast<LONG>(c.value), out, c.format, c.thousands, c.decimals);
        break;
      case Kind::Float:
        Settings().FormatFloat(static_cast<float>(c.value), out, c.format, c.thousands, c.decimals);
        break;
      case Kind::Double:
        Settings().FormatDouble(c.value, out, c.format, c.thousands, c.decimals);
        break;
    }
    EXPECT_EQ(out, c.expected);
  }
}

// The limit is 99 characters plus a terminator. Separators go in all together or not at all, so a
// text that already fills the buffer stays ungrouped, and its decimals are lost in the cut.
TEST_F(CountrySettingsTest, LongTextsAreCutToTheWorkBuffer) {
  std::string out;
  // 2^400 has 121 integer digits: the text keeps its first 99 characters and,
  // with no room left, no separators.
  Settings().FormatDouble(std::ldexp(1.0, 400), out, {}, true, 2);
  EXPECT_EQ(out,
            "25822498780869085896559191720030118743297057928292235128306593565406476220168411946296453"
            "5328013783");

  // A format that prints more: cut after 99 characters, never inside one.
  Settings().FormatInt(7, out, std::string(98, 'x') + "ø%d");
  // The 98 letters and "ø" make 99 characters but 100 bytes in UTF-8. The "ø" survives whole and
  // the 7 is dropped, so the limit counts characters and not bytes.
  EXPECT_EQ(out, std::string(98, 'x') + "ø");
}

// The size passed to these operations is a capacity in characters that includes the terminator.
// When the separators do not all fit, the text is left as it was.
TEST_F(CountrySettingsTest, SupportingOperationsRespectTheSize) {
  std::string text = "1234567";
  Settings().InsertThousandsSeparators(text, 9);  // needs 7 + 2 + 1
  EXPECT_EQ(text, "1234567");
  Settings().InsertThousandsSeparators(text, 10);
  EXPECT_EQ(text, "1 234 567");

  Set("sThousand", "\u00A0");  // one character of two bytes
  text = "1234567";
  // The result has 9 characters in 11 bytes, yet a size of 10 is enough: a two-byte separator
  // counts once.
  Settings().InsertThousandsSeparators(text, 10);
  EXPECT_EQ(text, "1\u00A0234\u00A0567");

  text = "12";
  // The appended decimals use a point although the setting is a comma. Turning it into the local
  // character is a separate, later step.
  Settings().AppendZeroDecimals(text, 10, 5);
  EXPECT_EQ(text, "12.00000");
  text = "12";
  Settings().AppendZeroDecimals(text, 6, 5);  // 2 + "." + 2 + terminator
  EXPECT_EQ(text, "12.00");
  text = "12";
  // The two digits and the terminator use up the size, so not even the point is added.
  Settings().AppendZeroDecimals(text, 3, 5);
  EXPECT_EQ(text, "12");
  Settings().AppendZeroDecimals(text, 10, 0);
  EXPECT_EQ(text, "12");

  text = "a.b.c";
  // Only the last point is replaced, so earlier points in the text around a number stay.
  Settings().LocalizeDecimalPoint(text);
  EXPECT_EQ(text, "a.b,c");
}

// ---- Settings -------------------------------------------------------------

TEST_F(CountrySettingsTest, ReloadsOnlyForTheIntlSection) {
  m_profile.intl["sDecimal"] = ".";
  // The map already holds the new value, so the comma still found below proves that a refused
  // section name reads nothing. The name is matched without regard to case, but an empty one is
  // refused.
  EXPECT_FALSE(Settings().LoadIntlSettings("windows"));
  EXPECT_FALSE(Settings().LoadIntlSettings(""));
  EXPECT_EQ(Settings().GetDecimalChar(), ",");
  EXPECT_TRUE(Settings().LoadIntlSettings("iNTL"));
  EXPECT_EQ(Settings().GetDecimalChar(), ".");
  m_profile.intl["sDecimal"] = ";";
  // Without an argument the load is unconditional; TearDown relies on this form.
  EXPECT_TRUE(Settings().LoadIntlSettings());
  EXPECT_EQ(Settings().GetDecimalChar(), ";");
}

TEST_F(CountrySettingsTest, MissingKeysTakeTheirDefaultsAndSeparatorsTheirFirstCharacter) {
  // Assigning the map drops the other keys, which leaves two separators that are longer than one
  // character. The first one begins with a two-byte character, which must be kept whole.
  m_profile.intl = {{"sThousand", "\u00A0x"}, {"sTime", "::"}};
  Reload();
  EXPECT_TRUE(Settings().Is24HourClock());
  EXPECT_TRUE(Settings().HasLeadingZero());
  EXPECT_EQ(Settings().GetDecimalChar(), "");
  EXPECT_EQ(Settings().GetThousandsChar(), "\u00A0");
  EXPECT_EQ(Settings().GetTimeSeparator(), ":");
  EXPECT_TRUE(Settings().GetShortDateElements().empty());
  std::string out;
  // With no decimal character the point stays, and the default arguments give two decimals without
  // grouping.
  Settings().FormatDouble(1.5, out);
  EXPECT_EQ(out, "1.50");
}

TEST_F(CountrySettingsTest, BuiltInProfileGivesTheNorwegianSettings) {
  // Takes the fixture's profile out again, so that the reload reads the built-in one.
  SetWindowsProfileSource(nullptr);
  Reload();
  const CTime time(2026, 12, 13, 8, 5, 9);
  std::string out;
  Settings().FormatDate(time, out, Settings().GetShortDateElements());
  EXPECT_EQ(out, "13.12.2026");
  Settings().FormatDate(time, out, Settings().GetLongDateElements());
  // Two blanks stand before the year because the month name ends in a blank of its own and the
  // picture adds another.
  EXPECT_EQ(out, "13. desember  2026");
  Settings().FormatTime(time, out);
  EXPECT_EQ(out, "08:05:09");
  Settings().FormatDouble(-1234.5, out, {}, true, 2);
  EXPECT_EQ(out, "-1 234,50");
}

// ---- Dates ----------------------------------------------------------------

struct PictureCase {
  const char* picture;
  const char* december13;  // Sunday 13 December 2026
  const char* march5;      // Thursday 5 March 2009
};

// Field letters count in either case, and the length of a run selects the form: one letter for the
// plain number, two with a leading zero, three or four for names, and for years two or four
// digits. Runs of other lengths give no text, so "y.yyy.yyyyy.ddddd.MMMMM" leaves only its four
// points. Mixed case still forms one run, as in "dD". The second date has a single-digit day and
// month, which shows the leading zeros.
const PictureCase kPictureCases[] = {
    {"dd.MM.yyyy", "13.12.2026", "05.03.2009"},
    {"d. MMMM yyyy", "13. desember  2026", "5. mars  2009"},
    {"d/m/yy", "13/12/26", "5/3/09"},
    {"D.M.YYYY", "13.12.2026", "5.3.2009"},
    {"dD", "13", "05"},
    {"ddd|dddd|MMM|", "sø |søndag |des |", "to |torsdag |mar |"},
    {"y.yyy.yyyyy.ddddd.MMMMM", "....", "...."},
    {"yyyy-MM-dd", "2026-12-13", "2009-03-05"},
    {"", "", ""},
    // Quoted text, either quote, field letters inside quotes.
    {"'Dato: 'dd.MM.yy", "Dato: 13.12.26", "Dato: 05.03.09"},
    {"\"d\"d", "d13", "d5"},
    {"d'\"'M", "13\"12", "5\"3"},
    {"'abc", "abc", "abc"},
    {"dd'", "13", "05"},
    // A quote directly after the opening quote is a literal quote.
    {"''x'd", "'x13", "'x5"},
    {"''yy", "'yy", "'yy"},
    // Plain characters after a quoted text are dropped; before one they give way to it.
    {"'x'abc d", "x13", "x5"},
    {"d ab'x' M", "13x12", "5x3"},
    {"'a' 'b'd", "ab13", "ab5"},
};

TEST_F(CountrySettingsTest, FormatsDatesByPicture) {
  // The times are the last and first second of a day, so a shift between time zones in either
  // direction would change the date.
  const CTime december13(2026, 12, 13, 23, 59, 59);
  const CTime march5(2009, 3, 5, 0, 0, 0);
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(std::string("picture ") + c.picture);
    EXPECT_EQ(Date(december13, c.picture), c.december13);
    EXPECT_EQ(Date(march5, c.picture), c.march5);
  }
}

TEST_F(CountrySettingsTest, DatePictureBecomesElements) {
  CVnDateFmtList elements;
  // This element is there to be discarded: parsing has to replace the list, which ends with three
  // elements and not four.
  elements.push_back(std::make_unique<CVnDateFmtElement>(CVnDateFmtElement::year4));
  Settings().ParseDatePicture(elements, "d. MMMM");
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[0]->GetType(), CVnDateFmtElement::day);
  EXPECT_EQ(elements[1]->GetType(), CVnDateFmtElement::literal);
  // Neighbouring plain characters are collected into one literal element.
  EXPECT_EQ(elements[1]->GetLiteral(), ". ");
  EXPECT_EQ(elements[2]->GetType(), CVnDateFmtElement::monthLong);
  EXPECT_EQ(elements[2]->GetLiteral(), "");

  // Types beyond the table give no text.
  elements.push_back(std::make_unique<CVnDateFmtElement>(11));
  std::string out;
  Settings().FormatDate(CTime(2026, 12, 13, 0, 0, 0), out, elements);
  EXPECT_EQ(out, "13. desember ");
}

// ---- Times ----------------------------------------------------------------

struct TimeCase {
  const char* iTime;
  const char* iTLZero;
  const char* separator;
  int hour, minute, second;
  const char* expected;
};

// The leading-zero setting governs minutes and seconds as well as the hour: 9, 8, 7 reads "9:8:7"
// without it. On the 12-hour clock hour 0 becomes 12 with the morning text, 12 stays 12 with the
// afternoon text, and 13 becomes 1. The suffix follows the seconds without a blank.
const TimeCase kTimeCases[] = {
    {"1", "1", ":", 12, 5, 9, "12:05:09"},
    {"1", "1", ":", 0, 5, 9, "00:05:09"},
    {"1", "1", ":", 23, 59, 58, "23:59:58"},
    {"1", "0", ":", 9, 8, 7, "9:8:7"},
    {"1", "1", ".", 9, 8, 7, "09.08.07"},
    {"1", "1", "", 9, 8, 7, "090807"},
    // 12-hour clock: noon and midnight read 12.
    {"0", "1", ":", 12, 5, 9, "12:05:09PM"},
    {"0", "1", ":", 0, 5, 9, "12:05:09AM"},
    {"0", "1", ":", 11, 59, 59, "11:59:59AM"},
    {"0", "1", ":", 13, 0, 0, "01:00:00PM"},
    {"0", "0", ":", 12, 5, 9, "12:5:9PM"},
    {"0", "0", ":", 0, 0, 0, "12:0:0AM"},
    {"0", "0", ":", 23, 10, 11, "11:10:11PM"},
};

TEST_F(CountrySettingsTest, FormatsTimesByTheClockSettings) {
  for (const TimeCase& c : kTimeCases) {
    SCOPED_TRACE(c.expected);
    const bool twelveHour = std::string(c.iTime) == "0";
    m_profile.intl["iTime"] = c.iTime;
    m_profile.intl["iTLZero"] = c.iTLZero;
    m_profile.intl["sTime"] = c.separator;
    // The 24-hour rows clear both suffixes, so no text from an earlier 12-hour row can remain in
    // the map.
    m_profile.intl["s1159"] = twelveHour ? "AM" : "";
    m_profile.intl["s2359"] = twelveHour ? "PM" : "";
    Reload();
    std::string out;
    Settings().FormatTime(CTime(2026, 12, 13, c.hour, c.minute, c.second), out);
    EXPECT_EQ(out, c.expected);
  }
}

}  // namespace
