#pragma once
// A settings store: typed values by section and key in one of three places,
//   - an ini file (registry flag off): the file named by GetFileName;
//   - a registry key (registry flag on, key open): a section is a subkey of
//     the key, a key a string value of the subkey;
//   - the application profile (registry flag on, no key open).
// Every value is stored as text: integers in decimal, reals printed with
// "%lf" (always with a point), multi-line texts as "Count" and "Line1",
// "Line2", ... keys. Reads never fail: a missing place, section or key gives
// the default. Stores are short-lived: build one, read or write a few
// values, let it go.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Object.h"
#include "platform/base/Registry.h"

class CVnIniFile : public CObject {
 public:
  // Longest text a read gives (a 256-character buffer with its terminator).
  static constexpr int kMaxTextLength = 255;
  // Most lines a multi-line text may have; a larger "Count" is taken as this.
  static constexpr int kMaxLineCount = 1000;

  CVnIniFile() = default;
  ~CVnIniFile() override;

  // Keeps a copy of the name as the store's file.
  virtual void SetFileName(std::string_view name);
  // The full path of the ini file once resolved, or none.
  virtual const std::optional<std::string>& GetFileName() const;

  // Resolves the ini file: the first directory that holds it, else the
  // Windows directory (with useWindowsDirectory) or the current one; a file
  // found nowhere is placed in the first directory given, else the second,
  // so that writes create it there. Empty directories count as none. FALSE
  // only when the Windows directory is asked for and cannot be had.
  BOOL OpenFile(std::string_view name, std::string_view firstDirectory, std::string_view secondDirectory,
                BOOL useWindowsDirectory);
  // Opens (with openFirst) or creates the key below HKEY_CURRENT_USER with
  // read, set-value and create-subkey access; FALSE for an empty path or when
  // the key cannot be had. On success the store is in registry mode.
  BOOL OpenRegistryKey(std::string_view keyPath, BOOL openFirst);
  void CloseRegistryKey();
  // TRUE when the file exists in the directory (or, with none, as named).
  BOOL FileExistsInDir(std::string_view name, std::string_view directory) const;

  // The text (at most 255 characters; in registry-key mode a longer value
  // gives the default); the answer is its length in characters.
  int ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
                 std::string& text) const;
  // The same, cut to size characters.
  int ReadStringBuffer(std::string_view section, std::string_view key, std::string_view defaultValue,
                       std::string& text, int size) const;
  // Stores the text; in registry-key mode an empty text removes the value.
  BOOL WriteString(std::string_view section, std::string_view key, std::string_view text);

  // The leading integer of the text (0 when it has none), or the default.
  int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
  int ReadBool(std::string_view section, std::string_view key, int defaultValue) const;
  BOOL WriteInt(std::string_view section, std::string_view key, int value);
  // The leading real of the text (0 when it has none), or the default.
  double ReadDouble(std::string_view section, std::string_view key, double defaultValue) const;
  BOOL WriteDouble(std::string_view section, std::string_view key, double value);

  // Removes the key (TRUE also when it was not there).
  BOOL DeleteValue(std::string_view section, std::string_view key);
  BOOL Flush();

  // A multi-line text, its lines joined with CR LF; the default when the
  // section holds no lines.
  void ReadLines(std::string_view section, std::string_view defaultValue, std::string& text) const;
  // Stores the text's lines (split at CR, a CR LF pair counting as one
  // break; in an ini file a lone line feed breaks as well, since a value
  // cannot hold one) and removes the line keys an older, longer text left.
  void WriteLines(std::string_view section, std::string_view text);

  // The text stored between double quotes, with one quote removed at each
  // end where present.
  int ReadQuotedString(std::string_view section, std::string_view key, std::string_view defaultValue,
                       std::string& text) const;
  // Stores the text between double quotes, so blanks at its ends survive.
  BOOL WriteQuotedString(std::string_view section, std::string_view key, std::string_view text);

  BOOL IsFound() const { return m_bFound; }
  BOOL IsRegistry() const { return m_bRegistry; }
  // Switches between ini-file mode and registry mode; registry mode without
  // an open key is the application profile.
  void SetRegistry(BOOL registry) { m_bRegistry = registry; }
  const std::string& GetKeyPath() const { return m_strKeyPath; }

 protected:
  void ClearFileName() { m_fileName.reset(); }

 private:
  // The text as stored, without the quotes the ini-file rules remove.
  bool ReadRaw(std::string_view section, std::string_view key, std::string& text) const;
  bool ReadValue(std::string_view section, std::string_view key, std::string& text, bool raw) const;

  std::optional<std::string> m_fileName;
  std::string m_strKeyPath;
  BOOL m_bFound = FALSE;
  BOOL m_bRegistry = FALSE;
  HKEY m_hKey = nullptr;
};
