/*
 * Checks how Windows-style profile settings are answered, from the conversion of locale
 * conventions up to lookups through an installed profile. The table of cases and the date pictures
 * test the conversion alone. The fixture then installs the profile over a settings folder of its
 * own, with LC_ALL fixed, and looks settings up with and without a win.ini. The last test reads
 * the locale of the process itself, so it changes LC_ALL and puts it back.
 */
#include <gtest/gtest.h>

#include "platform/base/WinIniProfile.h"
#include "platform/base/WinProfile.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

// In the expected list a null value means the lookup must return false, while "" means it must
// succeed with an empty text. Keys left out of the list are not checked.
struct IntlCase {
  const char* name;
  LocaleConventions conventions;
  std::vector<std::pair<const char*, const char*>> expected;  // key, value (null: the locale says nothing)
};

// The cases pair up to show what a value depends on: a decimal comma gives the list separator ";"
// and a decimal point gives ",". The date order is 0 for month first, 1 for day first and 2 for
// year first. "%r" is resolved through the 12-hour format that follows it, which gives iTime 0.
// Measurement 1 gives "0", 2 gives "1", and 0 counts as not given.
const IntlCase kIntlCases[] = {
    {"NorwegianLike",
     {",", "\u202F", "%d.%m.%Y", "%H:%M:%S", "", "", "", 1, "47", "Norge"},
     {{"sDecimal", ","},
      {"sThousand", " "},
      {"sList", ";"},
      {"sShortDate", "dd.MM.yyyy"},
      {"iDate", "1"},
      {"sDate", "."},
      {"iTime", "1"},
      {"iTLZero", "1"},
      {"sTime", ":"},
      {"s1159", ""},
      {"s2359", ""},
      {"iMeasure", "0"},
      {"iCountry", "47"},
      {"sCountry", "Norge"},
      {"sLongDate", nullptr}}},
    {"AmericanLike",
     {".", ",", "%m/%d/%Y", "%r", "%I:%M:%S %p", "AM", "PM", 2, "1", "USA"},
     {{"sDecimal", "."},
      {"sThousand", ","},
      {"sList", ","},
      {"sShortDate", "MM/dd/yyyy"},
      {"iDate", "0"},
      {"sDate", "/"},
      {"iTime", "0"},
      {"iTLZero", "1"},
      {"sTime", ":"},
      {"s1159", " AM"},
      {"s2359", " PM"},
      {"iMeasure", "1"}}},
    {"IsoDatesAndUnpaddedHours",
     {",", "", "%Y-%m-%d", "%k.%M", "", "", "", 0, "", ""},
     {{"sThousand", nullptr},
      {"sShortDate", "yyyy-MM-dd"},
      {"iDate", "2"},
      {"sDate", "-"},
      {"iTime", "1"},
      {"iTLZero", "0"},
      {"sTime", "."},
      {"iMeasure", nullptr},
      {"iCountry", nullptr}}},
    {"ShortFormsAndWordsInDates",
     {".", ".", "%D", "%T", "", "", "", 0, "", ""},
     {{"sShortDate", "MM/dd/yy"}, {"iDate", "0"}, {"sTime", ":"}}},
    {"NothingGiven",
     {},
     {{"sDecimal", nullptr}, {"sShortDate", nullptr}, {"iTime", nullptr}, {"s1159", nullptr}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntlCase; without it a failing case is printed as raw bytes.
void PrintTo(const IntlCase& c, std::ostream* os) { *os << c.name; }

class IntlFromLocale : public ::testing::TestWithParam<IntlCase> {};

TEST_P(IntlFromLocale, GivesTheWindowsSettings) {
  for (const auto& [key, expected] : GetParam().expected) {
    std::string value;
    bool given = IntlSettingFromConventions(GetParam().conventions, key, value);
    if (expected) {
      EXPECT_TRUE(given) << key;
      EXPECT_EQ(value, expected) << key;
    } else {
      EXPECT_FALSE(given) << key;
    }
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IntlFromLocale, ::testing::ValuesIn(kIntlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Literal letters are quoted together with the spaces around them, as in "' de '", while
// punctuation and spaces alone stay bare. "%Z" is dropped, "%%" gives one "%", and a "%" with
// nothing after it gives nothing.
TEST(DatePicture, QuotesLettersAndDropsWhatItCannotShow) {
  EXPECT_EQ(DatePictureFromStrftime("%A %-d. %B %Y"), "dddd d. MMMM yyyy");
  EXPECT_EQ(DatePictureFromStrftime("%d de %B de %Y"), "dd' de 'MMMM' de 'yyyy");
  EXPECT_EQ(DatePictureFromStrftime("%e.%m.%y %Z%%"), "d.MM.yy %");
  EXPECT_EQ(DatePictureFromStrftime("%"), "");
}

class WindowsProfile : public TempConfigHome {
 protected:
  // The base goes first, so that the settings folder is already redirected when the profile is
  // installed.
  void SetUp() override {
    TempConfigHome::SetUp();
    // The plain C locale gives nothing, so the Norwegian settings answer.
    Remember("LC_ALL");
    ::setenv("LC_ALL", "C", 1);
    InstallWindowsProfile();
  }
  // Undoes SetUp backwards: the profile source is removed while its folder still exists.
  void TearDown() override {
    SetWindowsProfileSource(nullptr);
    if (m_oldLcAll) {
      ::setenv("LC_ALL", m_oldLcAll->c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
    TempConfigHome::TearDown();
  }
  // There is one slot, so this serves a single variable. An unset variable leaves the slot empty,
  // which TearDown answers by unsetting it again.
  void Remember(const char* name) {
    if (const char* value = ::getenv(name)) m_oldLcAll = value;
  }
  std::optional<std::string> m_oldLcAll;
};

// Sections and keys match whatever their case. The built-in answers belong to their section:
// sDecimal under "Other" falls through to the caller's default.
TEST_F(WindowsProfile, MissingFileGivesNorwegianSettingsAndTheBorderWidth) {
  EXPECT_EQ(GetWindowsProfilePath(), SettingsDir() + "/win.ini");
  EXPECT_EQ(GetProfileString("Intl", "sDecimal", "?"), ",");
  EXPECT_EQ(GetProfileString("intl", "SSHORTDATE", "?"), "dd.MM.yyyy");
  EXPECT_EQ(GetProfileInt("Intl", "iTime", 0), 1);
  EXPECT_EQ(GetProfileInt("windows", "oleinplaceborderwidth", 0), 5);
  EXPECT_EQ(GetProfileString("windows", "other", "dflt"), "dflt");
  EXPECT_EQ(GetProfileString("Other", "sDecimal", "dflt"), "dflt");
}

// The file wins key by key: sTime is not in it and still gets the built-in ":". Double quotes
// around a value are taken off, and blanks around "=" do not count.
TEST_F(WindowsProfile, TheFileComesFirst) {
  WriteBytes(SettingsDir() + "/win.ini",
             "[intl]\r\nsDecimal=.\r\nsThousand=\"'\"\r\n[Windows]\r\nOleInPlaceBorderWidth = 7\r\n");
  EXPECT_EQ(GetProfileString("Intl", "sDecimal", "?"), ".");
  EXPECT_EQ(GetProfileString("Intl", "sThousand", "?"), "'");
  EXPECT_EQ(GetProfileString("Intl", "sTime", "?"), ":");
  EXPECT_EQ(GetProfileInt("windows", "oleinplaceborderwidth", 0), 7);
}

}  // namespace

TEST(LocaleConventions, PlainOrMissingLocalesGiveNothing) {
  // Kept as a copy, since setenv may invalidate the pointer that getenv returned.
  std::optional<std::string> old;
  if (const char* value = ::getenv("LC_ALL")) old = value;
  for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_XX.UTF-8"}) {
    ::setenv("LC_ALL", name, 1);
    LocaleConventions c = ReadLocaleConventions();
    EXPECT_TRUE(c.decimalPoint.empty() && c.dateFormat.empty() && c.timeFormat.empty() &&
                c.measurement == 0 && c.countryCode.empty())
        << name;
  }
  if (old) {
    ::setenv("LC_ALL", old->c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}
