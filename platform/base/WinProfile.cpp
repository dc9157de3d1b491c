/*
 * Serves profile lookups through one replaceable source, which at first is a built-in one that
 * knows only the "Intl" section. GetProfileString and GetProfileInt ask the current source and
 * fall back on the caller's default when it has no answer.
 */
#include "platform/base/WinProfile.h"

#include <strings.h>

#include <cstdlib>

namespace {

struct DefaultSource final : CWindowsProfileSource {
  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    // The length is compared first because a string_view need not end in a zero; strncasecmp then
    // stays within its four characters.
    if (section.size() == 4 && strncasecmp(section.data(), "Intl", 4) == 0) {
      return DefaultIntlSetting(key, value);
    }
    return false;
  }
};

DefaultSource g_defaultSource;
// Never null, so the lookups call it unchecked; SetWindowsProfileSource keeps this so.
CWindowsProfileSource* g_source = &g_defaultSource;

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// Value is written only when the key is found.
bool DefaultIntlSetting(std::string_view key, std::string& value) {
  static const struct {
    const char* key;
    const char* value;
  } kNorwegian[] = {
      {"iTime", "1"},
      {"iTLZero", "1"},
      {"sTime", ":"},
      {"sThousand", " "},
      {"sDecimal", ","},
      {"s1159", ""},
      {"s2359", ""},
      {"sShortDate", "dd.MM.yyyy"},
      {"sLongDate", "d. MMMM yyyy"},
      {"iDate", "1"},
      {"sDate", "."},
      {"sList", ";"},
      {"iMeasure", "0"},
      {"iCountry", "47"},
      {"sCountry", "Norge"},
      {"sLanguage", "NOR"},
  };
  for (const auto& entry : kNorwegian) {
    if (EqualNoCase(key, entry.key)) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue) {
  std::string value;
  if (g_source->Read(section, key, value)) return value;
  return std::string(defaultValue);
}

int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) {
  std::string value;
  if (!g_source->Read(section, key, value)) return defaultValue;
  // strtol takes the leading number: "12 mm" gives 12, and text without one gives 0, not
  // defaultValue.
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

void SetWindowsProfileSource(CWindowsProfileSource* source) { g_source = source ? source : &g_defaultSource; }
