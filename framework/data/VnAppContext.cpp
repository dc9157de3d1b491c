#include "framework/data/VnAppContext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/base/StringTable.h"

namespace {

CVnAppContext* g_pContext = nullptr;

CVnAppContext& HeadlessContext() {
  static CVnAppContext context;
  return context;
}

// The second line of a text, or empty.
std::string SecondLine(const std::string& text) {
  const size_t newline = text.find('\n');
  if (newline == std::string::npos) return {};
  const size_t next = text.find('\n', newline + 1);
  return text.substr(newline + 1, next == std::string::npos ? std::string::npos : next - newline - 1);
}

// The folder of the running executable, with a trailing "/"; empty when it
// cannot be told.
std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

CVnAppContext& GetAppContext() { return g_pContext ? *g_pContext : HeadlessContext(); }

void SetAppContext(CVnAppContext* context) { g_pContext = context; }

int CVnAppContext::GetLanguageId() const {
  const std::string text = FirstLine(LoadString(27012));
  if (text.empty()) return 1043;
  return std::atoi(text.c_str());
}

std::string CVnAppContext::GetStandardName() const { return SecondLine(LoadString(27013)); }

std::string CVnAppContext::GetDocName() const {
  std::string name;
  return LoadString(27017, name) ? name : std::string("vndok");
}

std::string CVnAppContext::GetDocTypeName() const {
  std::string name;
  return LoadString(27018, name) ? name : std::string("Dokument");
}

std::string CVnAppContext::GetFilterName(BOOL ownModule) const {
  return GetDocTypeName() + " (*" + GetFilterExt(ownModule) + ")";
}

std::string CVnAppContext::GetFilterExt(BOOL ownModule) const {
  return ownModule ? BuildDocExtension(GetModuleNumber()) : std::string(".vn?");
}

std::string CVnAppContext::GetRegFileTypeId() const {
  return "QvintModul" + std::to_string(GetModuleNumber());
}

std::string CVnAppContext::GetRegFileTypeName() const { return LoadString(57344) + " " + GetDocTypeName(); }

std::unique_ptr<CVnCalcProgress> CVnAppContext::CreateCalcProgress(BOOL) { return nullptr; }

BOOL CVnAppContext::PromptSaveFileName(CVnDocument*, std::string&) { return FALSE; }

BOOL CVnAppContext::StartModule(int module, const std::string& path) {
  return StartModuleProgram(module, path);
}

// --- Free functions ------------------------------------------------------------------------

std::string BuildDocExtension(int module) {
  std::string extension = ".vn";
  if (module >= 0 && module <= 9)
    extension += static_cast<char>('0' + module);
  else if (module >= 10 && module <= 35)
    extension += static_cast<char>('a' + module - 10);
  return extension;
}

std::string GetNormAbbreviation(int designCode) {
  static const char* const names[] = {"NS", "EU", "DIN", "BSI", "DS", "SBN"};
  return designCode >= 1 && designCode <= 6 ? names[designCode - 1] : "";
}

std::string GetModuleProgramName(int module) {
  switch (module) {
    case 15:
      return "VNKALB";
    case 14:
      return "VNPELM";
    default:
      return {};
  }
}

std::string FindModuleProgram(int module) {
  const std::string name = GetModuleProgramName(module);
  const std::string folder = ExecutableFolder();
  if (name.empty() || folder.empty()) return {};
  for (const std::string& candidate : {folder + name, folder + "../" + name + "/" + name}) {
    if (IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

BOOL StartModuleProgram(int module, const std::string& path) {
  const std::string program = FindModuleProgram(module);
  return !program.empty() && StartProgramWithFile(program, path);
}

BOOL StartProgramWithFile(const std::string& program, const std::string& path) {
  if (program.empty() || path.empty()) return FALSE;
  std::string file = path;
  if (file[0] != '/') {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return FALSE;
    file = std::string(cwd) + "/" + file;
  }
  const std::string folder = file.substr(0, file.rfind('/') + 1);
  // Everything the children use is made before the fork: between fork and
  // exec only async-signal-safe calls follow.
  std::vector<char> programArg(program.begin(), program.end());
  programArg.push_back('\0');
  std::vector<char> fileArg(file.begin(), file.end());
  fileArg.push_back('\0');
  char* const argv[] = {programArg.data(), fileArg.data(), nullptr};

  if (!IsExecutableFile(program)) return FALSE;

  // The program is started by a grandchild, so that it belongs to no one
  // here and leaves no process to reap when it ends. The pipe tells the
  // child whether the exec worked: it closes (on exec) or brings errno.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return FALSE;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return FALSE;
  }
  if (child == 0) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::close(report[0]);
      static_cast<void>(::chdir(folder.c_str()));
      ::execv(argv[0], argv);
      const int error = errno;
      static_cast<void>(::write(report[1], &error, sizeof error));
      ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t n;
    do {
      n = ::read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::_exit(grandchild < 0 || n > 0 ? 1 : 0);
  }
  ::close(report[0]);
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
