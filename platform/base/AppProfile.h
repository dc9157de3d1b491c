#pragma once
// The application profile: the program's own settings in the registry key
// "Software\<company>\<application>" (HKEY_CURRENT_USER) that the program
// names at start-up. A section is a subkey of that key, an entry a value of
// the subkey. Before the key is named, reads give the default and writes
// fail.

#include <string>
#include <string_view>

// Names the profile's key: "Software\" + company + "\" + application. The
// company may itself hold several levels ("KVL\QVINT\Duvaru\VNKALB_32").
void SetApplicationProfile(std::string_view company, std::string_view application);
// Forgets the profile's key.
void ClearApplicationProfile();
// The profile's key path, or an empty text when none is named.
std::string GetApplicationProfileKey();

// The entry as text (a number entry as its decimal text); FALSE when the
// section or the entry is missing.
bool GetAppProfileValue(std::string_view section, std::string_view entry, std::string& value);
std::string GetAppProfileString(std::string_view section, std::string_view entry,
                                std::string_view defaultValue);
// A number entry, or the leading integer of a text entry.
int GetAppProfileInt(std::string_view section, std::string_view entry, int defaultValue);
// Stores a text entry, creating the section when needed.
bool WriteAppProfileString(std::string_view section, std::string_view entry, std::string_view value);
// Stores a number entry.
bool WriteAppProfileInt(std::string_view section, std::string_view entry, int value);
// Removes the entry (TRUE also when it was not there).
bool DeleteAppProfileValue(std::string_view section, std::string_view entry);
// Removes the section with all its entries (TRUE also when it was not there).
bool DeleteAppProfileSection(std::string_view section);
