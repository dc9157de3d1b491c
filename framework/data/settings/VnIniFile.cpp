/*
 * Reads and writes typed settings as text in an ini file, an open registry key or the application
 * profile. ReadValue, WriteString, DeleteValue and Flush choose the place: m_bRegistry with m_hKey
 * first, then m_bRegistry alone, then m_fileName. The other reads and writes convert the value and
 * go through these. OpenFile, SetFileName or OpenRegistryKey comes first; in ini mode without a
 * file, reads give the default and writes fail. The object owns the open key and closes it in its
 * destructor.
 */
#include "framework/data/settings/VnIniFile.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>

#include "framework/data/VnUtilities.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Places.h"
#include "platform/base/PrivateProfile.h"

namespace {

// The create-subkey right is needed because WriteString makes a section's subkey through this
// handle when it does not exist yet.
constexpr REGSAM kStoreAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// Decimal text to integer as the run-time library reads it: blanks, a sign,
// the leading digits; 0 without digits; clamped to the 32-bit range.
int TextToInt(const std::string& text) {
  // strtol already stops at the limits of long; the two tests matter where long has 64 bits, so
  // "3000000000" gives 2147483647 instead of wrapping in the cast.
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > 2147483647L) return 2147483647;
  if (value < -2147483647L - 1) return -2147483647 - 1;
  return static_cast<int>(value);
}

// Reals are read and written with a point whatever the process's locale.
locale_t CLocale() {
  static locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

double TextToDouble(const std::string& text) { return ::strtod_l(text.c_str(), nullptr, CLocale()); }

// The real as "%lf" prints it: six decimals.
std::string DoubleToText(double value) {
  // Room for the longest finite value: a sign, 309 digits, the point and six decimals make 317
  // characters.
  char buffer[400];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return error == std::errc() ? std::string(buffer, end) : std::string("0.000000");
}

std::string Numbered(std::string_view base, int number) { return std::string(base) + std::to_string(number); }

// An ini file drops the blanks around a value and one pair of quotes around
// it; a line that has either is stored between quotes, which the reading
// removes again, so every line comes back as it was written.
std::string LineForIniFile(std::string_view line) {
  bool blankEnds = !line.empty() &&
                   (line.front() == ' ' || line.front() == '\t' || line.back() == ' ' || line.back() == '\t');
  // The size test keeps a line that is one lone quote from counting as a pair. A line 'a' is
  // stored as "'a'".
  bool quoted =
      line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front();
  if (!blankEnds && !quoted) return std::string(line);
  return "\"" + std::string(line) + "\"";
}

}  // namespace

CVnIniFile::~CVnIniFile() { CloseRegistryKey(); }

void CVnIniFile::SetFileName(std::string_view name) { m_fileName = std::string(name); }

const std::optional<std::string>& CVnIniFile::GetFileName() const { return m_fileName; }

BOOL CVnIniFile::FileExistsInDir(std::string_view name, std::string_view directory) const {
  std::string path;
  if (!directory.empty()) {
    path = directory;
    AddTrailingBackslash(path);
  }
  path += name;
  return FileExists(path);
}

BOOL CVnIniFile::OpenFile(std::string_view name, std::string_view firstDirectory,
                          std::string_view secondDirectory, BOOL useWindowsDirectory) {
  // The first resolved path stays: once a name is set, the arguments are ignored and m_bFound
  // keeps its value.
  if (m_fileName) return TRUE;
  std::string directory;
  bool found = false;
  if (!firstDirectory.empty() && FileExistsInDir(name, firstDirectory)) {
    directory = firstDirectory;
    found = true;
  } else if (!secondDirectory.empty() && FileExistsInDir(name, secondDirectory)) {
    directory = secondDirectory;
    found = true;
  } else {
    if (useWindowsDirectory) {
      directory = GetWindowsDirectory();
      if (directory.empty()) return FALSE;
    }
    // With no directory this tests the name as given, so relative to the current directory unless
    // the name holds a path.
    found = FileExistsInDir(name, directory);
  }
  // After a Windows directory search the directory is already filled, so a missing file stays
  // there. With no directory at all, the bare name remains.
  if (!found && directory.empty()) directory = !firstDirectory.empty() ? firstDirectory : secondDirectory;
  std::string path;
  if (!directory.empty()) {
    path = directory;
    AddTrailingBackslash(path);
  }
  path += name;
  SetFileName(path);
  m_bFound = found;
  return TRUE;
}

BOOL CVnIniFile::OpenRegistryKey(std::string_view keyPath, BOOL openFirst) {
  if (keyPath.empty()) return FALSE;
  // The old key goes before the new one is tried, so after a failure the store has no open key,
  // while m_bRegistry keeps its former value.
  CloseRegistryKey();
  HKEY key = nullptr;
  LONG result = ERROR_FILE_NOT_FOUND;
  if (openFirst) result = RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, kStoreAccess, &key);
  if (result != ERROR_SUCCESS) result = RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, kStoreAccess, &key);
  if (result != ERROR_SUCCESS) return FALSE;
  m_hKey = key;
  m_strKeyPath = keyPath;
  m_bRegistry = TRUE;
  m_bFound = TRUE;
  return TRUE;
}

// Leaves m_bRegistry as it is, so a store in registry mode works on the application profile from
// then on.
void CVnIniFile::CloseRegistryKey() {
  if (m_hKey) RegCloseKey(m_hKey);
  m_hKey = nullptr;
  m_strKeyPath.clear();
}

bool CVnIniFile::ReadValue(std::string_view section, std::string_view key, std::string& text,
                           bool raw) const {
  text.clear();
  if (m_bRegistry && m_hKey) {
    HKEY sectionKey = nullptr;
    if (RegOpenKeyEx(m_hKey, section, KEY_QUERY_VALUE, &sectionKey) != ERROR_SUCCESS) return false;
    LONG result = RegQueryStringValue(sectionKey, key, text);
    RegCloseKey(sectionKey);
    // A value longer than the read buffer is not read.
    if (result != ERROR_SUCCESS || Utf8Length(text) > static_cast<size_t>(kMaxTextLength)) {
      text.clear();
      return false;
    }
    return true;
  }
  if (m_bRegistry) return GetAppProfileValue(section, key, text);
  if (!m_fileName) return false;
  bool found = raw ? GetPrivateProfileRawValue(section, key, text, *m_fileName)
                   : GetPrivateProfileValue(section, key, text, *m_fileName);
  // Here a long text is cut and still counts as found, where the branch for an open key rejects
  // it.
  if (found) text = Utf8Left(text, kMaxTextLength);
  return found;
}

bool CVnIniFile::ReadRaw(std::string_view section, std::string_view key, std::string& text) const {
  return ReadValue(section, key, text, true);
}

int CVnIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
                           std::string& text) const {
  if (!ReadValue(section, key, text, false)) {
    text = defaultValue;
    if (!m_bRegistry) text = Utf8Left(text, kMaxTextLength);
  }
  return static_cast<int>(Utf8Length(text));
}

int CVnIniFile::ReadStringBuffer(std::string_view section, std::string_view key,
                                 std::string_view defaultValue, std::string& text, int size) const {
  ReadString(section, key, defaultValue, text);
  // A size of zero or less gives an empty text; the cast alone would turn a negative one into a
  // huge length.
  text = Utf8Left(text, size > 0 ? static_cast<size_t>(size) : 0);
  return static_cast<int>(Utf8Length(text));
}

BOOL CVnIniFile::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  if (m_bRegistry && m_hKey) {
    HKEY sectionKey = nullptr;
    if (RegCreateKeyEx(m_hKey, section, KEY_SET_VALUE | KEY_QUERY_VALUE, &sectionKey) != ERROR_SUCCESS) {
      return FALSE;
    }
    LONG result = text.empty() ? RegDeleteValue(sectionKey, key) : RegSetStringValue(sectionKey, key, text);
    RegCloseKey(sectionKey);
    // Removing a value that was not there is success, as the store already is as asked.
    return result == ERROR_SUCCESS || (text.empty() && result == ERROR_FILE_NOT_FOUND);
  }
  if (m_bRegistry) return WriteAppProfileString(section, key, text);
  if (!m_fileName) return FALSE;
  return WritePrivateProfileString(section, key, text, *m_fileName);
}

int CVnIniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
  std::string text;
  // The default travels as text through the same path. 32 characters hold any int, whose longest
  // text is the 11 of "-2147483648".
  ReadStringBuffer(section, key, std::to_string(defaultValue), text, 32);
  return TextToInt(text);
}

int CVnIniFile::ReadBool(std::string_view section, std::string_view key, int defaultValue) const {
  return ReadInt(section, key, defaultValue);
}

BOOL CVnIniFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

double CVnIniFile::ReadDouble(std::string_view section, std::string_view key, double defaultValue) const {
  std::string text;
  ReadStringBuffer(section, key, DoubleToText(defaultValue), text, 49);
  return TextToDouble(text);
}

BOOL CVnIniFile::WriteDouble(std::string_view section, std::string_view key, double value) {
  return WriteString(section, key, DoubleToText(value));
}

BOOL CVnIniFile::DeleteValue(std::string_view section, std::string_view key) {
  if (m_bRegistry && m_hKey) {
    HKEY sectionKey = nullptr;
    // Opened, not created, so deleting from a missing section leaves no empty subkey behind.
    LONG result = RegOpenKeyEx(m_hKey, section, KEY_SET_VALUE, &sectionKey);
    if (result == ERROR_FILE_NOT_FOUND) return TRUE;
    if (result != ERROR_SUCCESS) return FALSE;
    result = RegDeleteValue(sectionKey, key);
    RegCloseKey(sectionKey);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
  }
  if (m_bRegistry) return DeleteAppProfileValue(section, key);
  if (!m_fileName) return FALSE;
  return DeletePrivateProfileKey(section, key, *m_fileName);
}

BOOL CVnIniFile::Flush() {
  if (m_bRegistry && m_hKey) return RegFlushKey(m_hKey) == ERROR_SUCCESS;
  if (m_bRegistry) return TRUE;
  return m_fileName && FlushPrivateProfile(*m_fileName);
}

void CVnIniFile::ReadLines(std::string_view section, std::string_view defaultValue, std::string& text) const {
  int count = ReadInt(section, "Count", 0);
  if (count <= 0) {
    text = defaultValue;
    return;
  }
  if (count > kMaxLineCount) count = kMaxLineCount;
  text.clear();
  std::string line;
  for (int i = 1; i <= count; ++i) {
    // The empty default matters with a registry key: WriteString stores no value for an empty
    // line, so its missing key reads back as empty.
    ReadString(section, Numbered("Line", i), "", line);
    if (i > 1) text += "\r\n";
    text += line;
  }
}

void CVnIniFile::WriteLines(std::string_view section, std::string_view text) {
  // Read before anything is written, as the last step replaces Count; the cap bounds the deleting
  // loop when the stored number is huge.
  int oldCount = ReadInt(section, "Count", 0);
  if (oldCount > kMaxLineCount) oldCount = kMaxLineCount;
  int count = 0;
  auto writeLine = [&](std::string_view line) {
    WriteString(section, Numbered("Line", ++count), m_bRegistry ? std::string(line) : LineForIniFile(line));
  };
  // An ini file cannot hold a line feed inside a value: there a lone line
  // feed breaks the line as well, where the registry keeps it in the line.
  bool breakAtLineFeed = !m_bRegistry;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && !(breakAtLineFeed && text[i] == '\n')) continue;
    writeLine(text.substr(start, i - start));
    // Skips the line feed of a CR LF pair, which would otherwise begin the next line. "a\r\nb"
    // breaks at index 1, start becomes 3, and "b" follows as Line2.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // The text after the last break is always a line, also when it is empty.
  writeLine(text.substr(start));
  for (int i = count + 1; i <= oldCount; ++i) DeleteValue(section, Numbered("Line", i));
  WriteInt(section, "Count", count);
}

int CVnIniFile::ReadQuotedString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue, std::string& text) const {
  // Read raw because the plain read of an ini file would already take one pair of quotes off, and
  // the next steps would then take off quotes belonging to the text.
  if (!ReadRaw(section, key, text)) text = Utf8Left(defaultValue, kMaxTextLength);
  if (!text.empty() && text.front() == '"') text.erase(0, 1);
  // Tested again for empty, since a text of one lone quote is gone after the step above. The
  // default passes through both steps too.
  if (!text.empty() && text.back() == '"') text.pop_back();
  return static_cast<int>(Utf8Length(text));
}

BOOL CVnIniFile::WriteQuotedString(std::string_view section, std::string_view key, std::string_view text) {
  return WriteString(section, key, "\"" + std::string(text) + "\"");
}
