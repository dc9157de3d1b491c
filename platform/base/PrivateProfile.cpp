/*
 * Answers each read of a setting from a parsed copy of the file and turns each change into a
 * rewrite of the whole file. The public functions convert texts between UTF-8 and Windows-1252 and
 * go through Lookup, Modify or, for the lists of names, LoadLocked. The mutex guards the cache and
 * is held from loading to replacing, so two threads of one program cannot overwrite each other's
 * changes.
 */
#include "platform/base/PrivateProfile.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>

#include "platform/base/AtomicFile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/IniText.h"
#include "platform/base/Places.h"

namespace {

// The parsed files last seen, each with the stamp of the version read, so
// that a series of reads parses a file once.
struct CachedFile {
  FileStamp stamp;
  FileReadResult result = FileReadResult::missing;
  CIniText text;
};

std::mutex g_mutex;
std::map<std::string, CachedFile> g_cache;
constexpr size_t kMaxCachedFiles = 16;

// Call with g_mutex held. The result is a copy, so the caller can change its text without touching
// the cache.
CachedFile LoadLocked(const std::string& path) {
  CachedFile file;
  // Taken before the bytes are read: a file replaced in between leaves an older stamp here, so the
  // next look-up reads it again.
  file.stamp = GetFileStamp(path);
  if (!file.stamp.exists) return file;
  auto it = g_cache.find(path);
  if (it != g_cache.end() && it->second.stamp == file.stamp) return it->second;
  std::string bytes;
  file.result = ReadFileBounded(path, bytes);
  // A file that cannot be read is cached too, with an empty text and the failure in result, so
  // reads give defaults while Modify refuses.
  if (file.result == FileReadResult::ok) file.text = CIniText(bytes);
  if (g_cache.size() >= kMaxCachedFiles) g_cache.clear();
  g_cache[path] = file;
  return file;
}

bool Lookup(std::string_view section, std::string_view key, std::string& value, std::string_view fileName) {
  value.clear();
  std::string path = ResolveProfilePath(fileName);
  if (path.empty()) return false;
  std::string bytes;
  {
    std::lock_guard lock(g_mutex);
    CachedFile file = LoadLocked(path);
    if (!file.text.GetValue(Utf8ToCp1252(section), Utf8ToCp1252(key), bytes)) return false;
  }
  value = Cp1252ToUtf8(bytes);
  return true;
}

// Reads, changes and replaces the file. The change answers whether it changed
// anything (FALSE leaves the file untouched) and may refuse with *refused.
bool Modify(std::string_view fileName, const std::function<bool(CIniText&, bool&)>& change) {
  std::string path = ResolveProfilePath(fileName);
  if (path.empty()) {
    errno = EINVAL;
    return false;
  }
  std::lock_guard lock(g_mutex);
  CachedFile file = LoadLocked(path);
  // Without this test the empty text of an unreadable file would be changed and written over the
  // real contents.
  if (file.stamp.exists && file.result != FileReadResult::ok) {
    errno = file.result == FileReadResult::tooLarge ? EFBIG : EIO;
    return false;
  }
  bool refused = false;
  // FALSE from the change has two meanings: nothing to do, which counts as success, or refused,
  // which fails with EINVAL.
  if (!change(file.text, refused)) {
    if (refused) errno = EINVAL;
    return !refused;
  }
  // The changed copy enters the cache only after the write succeeds, with the stamp of the new
  // file; after a failure the cache still holds the former text.
  if (!WriteFileAtomically(path, file.text.GetBytes())) return false;
  file.stamp = GetFileStamp(path);
  file.result = FileReadResult::ok;
  g_cache[path] = std::move(file);
  return true;
}

}  // namespace

std::string ResolveProfilePath(std::string_view fileName) {
  std::string path = ToNativePath(fileName);
  // A bare name such as ZEB_32.INI goes to the settings folder, while ./ZEB_32.INI has a separator
  // and stays relative to the current folder. A bare name is also left as it is when the settings
  // folder cannot be had.
  if (path.empty() || path.find('/') != std::string::npos) return path;
  std::string windows = GetWindowsDirectory();
  return windows.empty() ? path : windows + "/" + path;
}

bool GetPrivateProfileRawValue(std::string_view section, std::string_view key, std::string& value,
                               std::string_view fileName) {
  return Lookup(section, key, value, fileName);
}

bool GetPrivateProfileValue(std::string_view section, std::string_view key, std::string& value,
                            std::string_view fileName) {
  if (!Lookup(section, key, value, fileName)) return false;
  // Two characters are the least that can be a pair, so a lone quote is kept. Quotes of different
  // kinds at the two ends stay as well.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return true;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName) {
  std::string value;
  if (!GetPrivateProfileValue(section, key, value, fileName)) return std::string(defaultValue);
  return value;
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName) {
  std::string value;
  if (!GetPrivateProfileValue(section, key, value, fileName)) return defaultValue;
  // 12abc gives 12, while abc or an empty value gives 0 and not the default. strtol stops at the
  // limits of long; where long has 64 bits, the tests below bring 3000000000 down to 2147483647.
  long number = std::strtol(value.c_str(), nullptr, 10);
  if (number > 2147483647L) return 2147483647;
  if (number < -2147483647L - 1) return -2147483647 - 1;
  return static_cast<int>(number);
}

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view fileName) {
  std::vector<std::string> names;
  std::string path = ResolveProfilePath(fileName);
  if (path.empty()) return names;
  {
    std::lock_guard lock(g_mutex);
    names = LoadLocked(path).text.GetSectionNames();
  }
  for (std::string& name : names) name = Cp1252ToUtf8(name);
  return names;
}

std::vector<std::string> GetPrivateProfileKeyNames(std::string_view section, std::string_view fileName) {
  std::vector<std::string> names;
  std::string path = ResolveProfilePath(fileName);
  if (path.empty()) return names;
  {
    std::lock_guard lock(g_mutex);
    names = LoadLocked(path).text.GetKeyNames(Utf8ToCp1252(section));
  }
  for (std::string& name : names) name = Cp1252ToUtf8(name);
  return names;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName) {
  std::string section8 = Utf8ToCp1252(section);
  std::string key8 = Utf8ToCp1252(key);
  std::string value8 = Utf8ToCp1252(value);
  return Modify(fileName, [&](CIniText& text, bool& refused) {
    std::string old;
    if (text.GetValue(section8, key8, old) && old == value8) return false;  // already so
    refused = !text.SetValue(section8, key8, value8);
    return !refused;
  });
}

bool DeletePrivateProfileKey(std::string_view section, std::string_view key, std::string_view fileName) {
  std::string section8 = Utf8ToCp1252(section);
  std::string key8 = Utf8ToCp1252(key);
  // The refused flag is left unset here, so a change that finds nothing to delete is a success
  // without a write.
  return Modify(fileName, [&](CIniText& text, bool&) { return text.DeleteKey(section8, key8); });
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view fileName) {
  std::string section8 = Utf8ToCp1252(section);
  return Modify(fileName, [&](CIniText& text, bool&) { return text.DeleteSection(section8); });
}

bool FlushPrivateProfile(std::string_view fileName) { return true; }
