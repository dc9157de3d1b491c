#pragma once
// Private profile (ini) files with the Windows rules: sections and keys are
// found without regard to letter case, blanks around keys and values do not
// count, one pair of quotes around a value is removed when it is read, and a
// missing file, section or key gives the default. The files hold
// Windows-1252; every text passed in or out here is UTF-8.
//
// A file name without any folder ("ZEB_32.INI") names a file in the Windows
// directory (GetWindowsDirectory); "\" and "/" both separate folders.
// Every change is written through at once: the file is read, changed and
// replaced as a whole (WriteFileAtomically), other lines staying as they were.
// A file that cannot be read (too large, not a file) reads as empty and is
// never written over.

#include <string>
#include <string_view>
#include <vector>

// The native path a profile file name stands for.
std::string ResolveProfilePath(std::string_view fileName);

// The value with one pair of enclosing quotes (" or ') removed; FALSE (and an
// empty value) when the file, the section or the key is missing.
bool GetPrivateProfileValue(std::string_view section, std::string_view key, std::string& value,
                            std::string_view fileName);
// The value as it stands in the file (blanks around it removed, quotes kept).
bool GetPrivateProfileRawValue(std::string_view section, std::string_view key, std::string& value,
                               std::string_view fileName);
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName);
// The leading integer of the value (optional sign, then digits; 0 when there
// are none), or the default when the key is missing.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);
std::vector<std::string> GetPrivateProfileSectionNames(std::string_view fileName);
std::vector<std::string> GetPrivateProfileKeyNames(std::string_view section, std::string_view fileName);

// Sets the key, creating the file and the section when needed (the folder
// must exist). FALSE when nothing was written: the file cannot be read or
// written, or a text holds a line break, or the key is not one a file can
// hold.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName);
// Removes the key (TRUE also when it was not there).
bool DeletePrivateProfileKey(std::string_view section, std::string_view key, std::string_view fileName);
// Removes the section with all its keys (TRUE also when it was not there).
bool DeletePrivateProfileSection(std::string_view section, std::string_view fileName);
// Writes are not cached, so there is nothing to flush: TRUE.
bool FlushPrivateProfile(std::string_view fileName);
