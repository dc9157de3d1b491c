/*
 * Keeps program settings as registry values, building each path from the shared g_profileKey.
 * SetApplicationProfile has to come first, because an empty key makes reads fall back and writes
 * and deletes fail. Each call opens the key it needs, acts and closes it again, so no handle is
 * held between calls. The deleters open keys themselves, since they need other rights than
 * OpenSection asks for and count a missing key as success.
 */
#include "platform/base/AppProfile.h"

#include <cstdlib>

#include "platform/base/Registry.h"

namespace {

std::string g_profileKey;

// Opens the section's key (created for writing); null when it cannot be.
HKEY OpenSection(std::string_view section, bool create) {
  if (g_profileKey.empty()) return nullptr;
  std::string path = g_profileKey + "\\" + std::string(section);
  HKEY key = nullptr;
  // Only the writers pass create, so a read never leaves an empty section behind.
  LONG result = create ? RegCreateKeyEx(HKEY_CURRENT_USER, path, KEY_READ | KEY_WRITE, &key)
                       : RegOpenKeyEx(HKEY_CURRENT_USER, path, KEY_READ, &key);
  return result == ERROR_SUCCESS ? key : nullptr;
}

// Text that does not start with a number gives 0, and "12abc" gives 12.
int ToInt(const std::string& text) {
  long number = std::strtol(text.c_str(), nullptr, 10);
  // A long may be wider than an int, so the value is clamped before the cast: "3000000000" gives
  // 2147483647.
  if (number > 2147483647L) return 2147483647;
  if (number < -2147483647L - 1) return -2147483647 - 1;
  return static_cast<int>(number);
}

}  // namespace

void SetApplicationProfile(std::string_view company, std::string_view application) {
  g_profileKey = "Software\\" + std::string(company) + "\\" + std::string(application);
}

void ClearApplicationProfile() { g_profileKey.clear(); }

std::string GetApplicationProfileKey() { return g_profileKey; }

bool GetAppProfileValue(std::string_view section, std::string_view entry, std::string& value) {
  value.clear();
  HKEY key = OpenSection(section, false);
  if (!key) return false;
  LONG result = RegQueryStringValue(key, entry, value);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

std::string GetAppProfileString(std::string_view section, std::string_view entry,
                                std::string_view defaultValue) {
  std::string value;
  // The default stands in for a failed read only; an entry read as empty text is returned empty.
  if (!GetAppProfileValue(section, entry, value)) return std::string(defaultValue);
  return value;
}

int GetAppProfileInt(std::string_view section, std::string_view entry, int defaultValue) {
  std::string value;
  if (!GetAppProfileValue(section, entry, value)) return defaultValue;
  return ToInt(value);
}

bool WriteAppProfileString(std::string_view section, std::string_view entry, std::string_view value) {
  HKEY key = OpenSection(section, true);
  if (!key) return false;
  LONG result = RegSetStringValue(key, entry, value);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

bool WriteAppProfileInt(std::string_view section, std::string_view entry, int value) {
  HKEY key = OpenSection(section, true);
  if (!key) return false;
  LONG result = RegSetDwordValue(key, entry, static_cast<DWORD>(value));
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

bool DeleteAppProfileValue(std::string_view section, std::string_view entry) {
  if (g_profileKey.empty()) return false;
  HKEY key = nullptr;
  // Opened, not created, so that deleting from a missing section does not make one.
  LONG result =
      RegOpenKeyEx(HKEY_CURRENT_USER, g_profileKey + "\\" + std::string(section), KEY_SET_VALUE, &key);
  if (result == ERROR_FILE_NOT_FOUND) return true;
  if (result != ERROR_SUCCESS) return false;
  result = RegDeleteValue(key, entry);
  RegCloseKey(key);
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool DeleteAppProfileSection(std::string_view section) {
  if (g_profileKey.empty()) return false;
  HKEY key = nullptr;
  // The parent key is opened because the section is removed from it as a whole subtree.
  LONG result = RegOpenKeyEx(HKEY_CURRENT_USER, g_profileKey, KEY_ALL_ACCESS, &key);
  if (result == ERROR_FILE_NOT_FOUND) return true;
  if (result != ERROR_SUCCESS) return false;
  result = RegDeleteTree(key, section);
  RegCloseKey(key);
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}
