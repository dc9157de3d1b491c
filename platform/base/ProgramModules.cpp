/*
 * Maps file extensions and module numbers to program names through one table, finds the executable
 * relative to the running one, and spawns it. Control runs from OpenWithProgramModule through
 * ProgramForFile, StartProgramWithFile and FindProgramExecutable to StartExecutableWithFile; an
 * empty string from a look-up ends it with FALSE. The process ids of started children are kept in
 * one list, which is cleared of ended ones before the next start.
 */
#include "platform/base/ProgramModules.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

extern char** environ;

namespace {

struct ProgramEntry {
  const char* extension;
  int module;
  const char* program;
};

// The fixed table of the family's programs.
constexpr ProgramEntry kPrograms[] = {
    {".vnf", 15, "VNKALB"},
    {".vne", 14, "VNPELM"},
};

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Children started here, reaped when they have ended.
std::vector<pid_t>& Started() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapEnded() {
  auto& pids = Started();
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [](pid_t pid) {
                              int status = 0;
                              // WNOHANG makes waitpid give 0 for a child still running, which
                              // stays in the list. The child's pid (ended and now reaped) or -1
                              // (nothing to wait for) drops the entry.
                              return ::waitpid(pid, &status, WNOHANG) != 0;
                            }),
             pids.end());
}

}  // namespace

std::string GetModuleFilePath() {
  std::string buffer(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  buffer.resize(static_cast<size_t>(n));
  return buffer;
}

std::string ProgramForFile(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  // The last dot decides and is kept as part of the extension: /x/plan.old.VNF gives .vnf and so
  // VNKALB.
  std::string ext(name.substr(dot));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const ProgramEntry& e : kPrograms) {
    if (ext == e.extension) return e.program;
  }
  return {};
}

std::string ProgramForModule(int moduleNumber) {
  for (const ProgramEntry& e : kPrograms) {
    if (e.module == moduleNumber) return e.program;
  }
  return {};
}

std::string FindProgramExecutable(std::string_view programName) {
  // A slash would let the name lead out of the two folders searched.
  if (programName.empty() || programName.find('/') != std::string_view::npos) return {};
  std::string self = GetModuleFilePath();
  size_t slash = self.find_last_of('/');
  if (slash == std::string::npos) return {};
  std::string folder = self.substr(0, slash);
  std::string name(programName);
  std::string beside = folder + "/" + name;
  if (IsExecutableFile(beside)) return beside;
  size_t up = folder.find_last_of('/');
  if (up != std::string::npos) {
    // With /build/VNPELM/VNPELM running, VNKALB is looked for at /build/VNKALB/VNKALB.
    std::string sibling = folder.substr(0, up) + "/" + name + "/" + name;
    if (IsExecutableFile(sibling)) return sibling;
  }
  return {};
}

bool StartProgramWithFile(std::string_view programName, std::string_view path) {
  std::string exe = FindProgramExecutable(programName);
  return !exe.empty() && StartExecutableWithFile(exe, path);
}

bool StartExecutableWithFile(const std::string& executable, std::string_view path) {
  ReapEnded();
  if (path.empty() || !IsExecutableFile(executable)) return false;
  // The program gets the file's absolute path and starts in its folder.
  std::string file(path);
  if (file[0] != '/') {
    std::string cwd(4096, '\0');
    if (!::getcwd(cwd.data(), cwd.size())) return false;
    // c_str() cuts the buffer at the null that getcwd wrote; otherwise the unused zero bytes would
    // end up inside the path.
    file = std::string(cwd.c_str()) + "/" + file;
  }
  // Keeps the last slash, so a file in the root gives / and not an empty folder.
  std::string folder = file.substr(0, file.rfind('/') + 1);
  std::string exe = executable;
  // posix_spawn takes writable character pointers, so these point into the local strings exe and
  // file, which must stay unchanged until the call is done.
  std::vector<char*> argv = {exe.data(), file.data(), nullptr};
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return false;
  // The change of folder happens in the child only; the running program keeps its own.
  bool ok = ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0;
  pid_t pid = 0;
  // A program that cannot be started (its exec fails) is reported here.
  ok = ok && ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  if (!ok) return false;
  Started().push_back(pid);
  return true;
}

bool OpenWithProgramModule(std::string_view path) {
  std::string program = ProgramForFile(path);
  return !program.empty() && StartProgramWithFile(program, path);
}
