#pragma once
// The registry of the current user (HKEY_CURRENT_USER), kept in
// registry.ini in the settings folder (GetSettingsDirectory). Keys are opened
// and created by path ("Software\KVL\QVINT"), hold string and number values,
// and are found without regard to letter case. Every change is written
// through at once (WriteFileAtomically), under a lock, after rereading the
// file, so that two programs running side by side do not undo each other's
// changes. A registry file that cannot be read (too large, not a file) reads
// as empty and is never written over. Texts are UTF-8 here and Windows-1252
// in the file.

#include <string>
#include <string_view>

#include "platform/base/Types.h"

struct RegistryKeyHandle;
using HKEY = RegistryKeyHandle*;
using REGSAM = DWORD;

// The root of the current user's keys; never closed.
extern const HKEY HKEY_CURRENT_USER;

// Access rights of an open key.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_DWORD = 4;

// What RegCreateKeyEx did.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Results.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_WRITE_FAULT = 29;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
inline constexpr LONG ERROR_KEY_DELETED = 1018;
inline constexpr LONG ERROR_UNSUPPORTED_TYPE = 1630;

// Opens an existing key below the parent.
LONG RegOpenKeyEx(HKEY parent, std::string_view subKey, REGSAM access, HKEY* result);
// Opens the key below the parent, creating it and its missing parents first.
LONG RegCreateKeyEx(HKEY parent, std::string_view subKey, REGSAM access, HKEY* result,
                    DWORD* disposition = nullptr);
LONG RegCloseKey(HKEY key);

// The type of a value (REG_SZ or REG_DWORD).
LONG RegQueryValueType(HKEY key, std::string_view name, DWORD& type);
// A string value; a number value is given as its decimal text.
LONG RegQueryStringValue(HKEY key, std::string_view name, std::string& value);
// A number value; ERROR_UNSUPPORTED_TYPE for a string value.
LONG RegQueryDwordValue(HKEY key, std::string_view name, DWORD& value);
// Sets a string value (a text ends at its first zero character, if any).
// ERROR_INVALID_PARAMETER for a name over 16383 or a text over 256 Ki
// characters of Windows-1252.
LONG RegSetStringValue(HKEY key, std::string_view name, std::string_view value);
LONG RegSetDwordValue(HKEY key, std::string_view name, DWORD value);
LONG RegDeleteValue(HKEY key, std::string_view name);

// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED when it has some).
LONG RegDeleteKey(HKEY parent, std::string_view subKey);
// Deletes a key with everything below it.
LONG RegDeleteTree(HKEY parent, std::string_view subKey);

// The name of the subkey or value at the index; ERROR_NO_MORE_ITEMS past the end.
LONG RegEnumKey(HKEY key, DWORD index, std::string& name);
LONG RegEnumValue(HKEY key, DWORD index, std::string& name, DWORD* type = nullptr);

// Changes are written through, so there is nothing left to flush.
LONG RegFlushKey(HKEY key);

// The path of the registry file in use.
std::string GetRegistryFilePath();
