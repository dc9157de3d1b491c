/*
 * Works out the folders a program uses from environment variables, creates the settings folder
 * when asked, and reads single variables. Paths are computed anew on each call, so a changed
 * XDG_CONFIG_HOME or HOME takes effect at once. GetSettingsDirectory only builds the path;
 * EnsureSettingsDirectory and GetWindowsDirectory hand it to MakeDirectories, which touches the
 * disk.
 */
#include "platform/base/Places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates every missing folder of the path, owner-only.
bool MakeDirectories(const std::string& path) {
  if (path.empty()) return false;
  if (IsDirectory(path)) return true;
  // Starts at 1 so the root slash is not taken as a folder of its own: /a/b makes /a, then /a/b.
  // An existing entry passes as EEXIST even when it is a plain file, so the IsDirectory test at
  // the end decides.
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    std::string part = path.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return IsDirectory(path);
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

}  // namespace

std::string ToNativePath(std::string_view path) {
  std::string native(path);
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

std::string GetSettingsDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : HomeDirectory() + "/.config";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/qvint";
}

bool EnsureSettingsDirectory() { return MakeDirectories(GetSettingsDirectory()); }

std::string GetWindowsDirectory() {
  std::string dir = GetSettingsDirectory();
  return MakeDirectories(dir) ? dir : std::string();
}

std::string GetTempPath() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && tmp[0] == '/') {
    std::string dir = tmp;
    if (dir.back() != '/') dir += '/';
    if (dir.size() <= 99 && IsDirectory(dir)) return dir;
  }
  return "/tmp/";
}

bool GetEnvironmentVariable(std::string_view name, std::string& value) {
  value.clear();
  if (name.empty() || name.find('=') != std::string_view::npos) return false;
  const char* text = std::getenv(std::string(name).c_str());
  // A variable set to an empty text still counts as set.
  if (!text) return false;
  value = text;
  return true;
}
