#pragma once
// The Windows profile: the sections of the user's settings that Windows itself
// kept ("Intl" with the country settings, "windows"). Reads go through a
// source; until the settings files are set up, a built-in source answers the
// Norwegian country settings.

#include <string>
#include <string_view>

class CWindowsProfileSource {
 public:
  virtual ~CWindowsProfileSource() = default;
  // FALSE when the section has no such key.
  virtual bool Read(std::string_view section, std::string_view key, std::string& value) = 0;
};

// The profile string, or the default when the key is missing.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue);
// The profile value as an integer (leading digits with an optional sign; a
// text without digits gives 0), or the default when the key is missing.
int GetProfileInt(std::string_view section, std::string_view key, int defaultValue);

// Makes the source answer the profile reads; null restores the built-in one.
// The caller keeps ownership.
void SetWindowsProfileSource(CWindowsProfileSource* source);

// The built-in country settings, Norwegian: decimal ",", thousands " ",
// time ":", 24-hour clock with leading zeros, "dd.MM.yyyy", "d. MMMM yyyy".
bool DefaultIntlSetting(std::string_view key, std::string& value);
