#pragma once
// The Windows profile on this system: win.ini in the settings folder holds
// the sections Windows kept for the user ("Intl" with the country settings,
// "windows"). Keys missing from its [Intl] are answered from the user's
// locale (LC_NUMERIC, LC_TIME and their neighbours, as the environment sets
// them), and where the locale gives nothing, with the Norwegian settings
// (DefaultIntlSetting). [windows] "oleinplaceborderwidth" is 5 unless the
// file says otherwise. The process's own locale is never changed.

#include <string>
#include <string_view>

// Makes win.ini (with the locale behind it) the source of GetProfileString
// and GetProfileInt (WinProfile.h). The application calls it once at
// start-up; until then the built-in Norwegian settings answer. The locale is
// read at each call.
void InstallWindowsProfile();
// The path of win.ini.
std::string GetWindowsProfilePath();

// What the C library tells of a locale, as far as the country settings need
// it. Empty texts (and 0) are what the locale does not give.
struct LocaleConventions {
  std::string decimalPoint;        // LC_NUMERIC
  std::string thousandsSeparator;  // LC_NUMERIC
  std::string dateFormat;          // LC_TIME, strftime form
  std::string timeFormat;          // LC_TIME, strftime form
  std::string timeFormat12;        // LC_TIME, the 12-hour form (%r)
  std::string amDesignator;        // LC_TIME
  std::string pmDesignator;        // LC_TIME
  int measurement = 0;             // LC_MEASUREMENT: 1 metric, 2 US
  std::string countryCode;         // LC_TELEPHONE: international prefix
  std::string countryName;         // LC_ADDRESS
};

// The conventions of the locale the environment names for each category
// (LC_ALL, LC_<category>, LANG). The C and POSIX locales give nothing.
LocaleConventions ReadLocaleConventions();

// The [Intl] key as the conventions give it; FALSE when they say nothing of it.
bool IntlSettingFromConventions(const LocaleConventions& conventions, std::string_view key,
                                std::string& value);

// A strftime date format as a Windows date picture ("%d.%m.%Y" is
// "dd.MM.yyyy"); letters of the text are put between single quotes.
std::string DatePictureFromStrftime(std::string_view format);
