/*
 * Builds the folder and file paths under which the profile tables are looked up. It only composes
 * strings and neither creates a folder nor tests that one exists. The installed folder derives
 * from the running program's path, the user folder from the environment, and a configured program
 * directory takes precedence over the installed one.
 */
#include "timber/library/ProLibFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/Places.h"
#include "platform/base/ProgramModules.h"

namespace {

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  // A relative HOME is passed over, since its meaning would change with the current directory. The
  // password entry comes next, then "/tmp".
  if (home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string GetInstalledDataDirectoryOf(const std::string& programFile) {
  const std::string bin = FolderOf(programFile);
  if (bin.empty()) return {};
  const std::string prefix = FolderOf(bin);
  // "/usr/bin/x" gives bin "/usr/bin" and prefix "/usr", hence "/usr/share/qvint/".
  return (prefix.empty() && bin[0] != '/' ? std::string("..") : prefix) + "/share/qvint/";
}

std::string GetInstalledDataDirectory() { return GetInstalledDataDirectoryOf(GetModuleFilePath()); }

std::string GetUserDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : HomeDirectory() + "/.local/share";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/qvint/";
}

std::string GetStandardTableDirectory(const std::string& configuredProgramDirectory) {
  return configuredProgramDirectory.empty() ? GetInstalledDataDirectory() : configuredProgramDirectory;
}

std::string JoinTablePath(const std::string& directory, const std::string& name) {
  std::string folder = ToNativePath(directory);
  std::string file = ToNativePath(name);
  while (!folder.empty() && folder.back() == '/' && folder.size() > 1) folder.pop_back();
  size_t skip = 0;
  while (skip < file.size() && file[skip] == '/') ++skip;
  file.erase(0, skip);
  if (folder.empty()) return file;
  // The root folder already is the separator, so adding another would give "//".
  return folder == "/" ? "/" + file : folder + "/" + file;
}
