#pragma once
// Runs a program's real executable as a user starts it from a terminal: with
// its arguments, in the test's settings folder, on the offscreen platform
// (or with no display at all), and watches its standard output and error
// output for a while. A program that is still running when the watch ends (a
// message box waits for its user) is stopped.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/ProgramModules.h"

struct ProgramRun {
  bool exited = false;  // the program ended by itself
  int exitCode = -1;
  std::string out;
  std::string err;
  // Milliseconds from the start until the awaited text was on the error
  // output (or the program ended); -1 when it never came.
  long long awaitedAfterMs = -1;
  // Milliseconds from the start until the first output came; -1 for none.
  long long firstOutputAfterMs = -1;
  // Milliseconds the program's main thread spent waiting on something other
  // than a processor (neither running nor ready to run) from its start until
  // the awaited text came (and was seen here): what a blocked read or open
  // costs, however busy the machine is. -1 when the system does not tell.
  long long blockedBeforeAwaitedMs = -1;
};

struct ProgramRunOptions {
  // The error output is watched until it holds this text (empty: until the
  // program ends).
  std::string awaitedText;
  // Long enough for a sanitizer build to start on a busy machine; a program
  // that hangs never says what is awaited.
  int timeLimitMs = 15000;
  // No display of any kind: no offscreen platform, no DISPLAY, no WAYLAND_DISPLAY.
  bool noDisplay = false;
  // With no display: the windowing platform the environment still names
  // (QT_QPA_PLATFORM), none when empty.
  std::string platform;
  // The folder the program starts in (empty: the test's own).
  std::string workingDirectory;
  // More of the environment, "NAME=value" each, in place of what the test
  // has of those names (a display named here is kept even with noDisplay).
  std::vector<std::string> environment;
};

namespace program_run_detail {

// What an executable of a program is started with, as execve takes it: the
// executable and the arguments, and this environment on the offscreen
// platform or with no display at all. The leak check of a sanitizer build
// at the program's end is left to the tests that run the same code in their
// own process (a program under test may also be stopped).
struct ProgramCommand {
  ProgramCommand(const std::string& exe, const std::vector<std::string>& args, bool noDisplay,
                 const std::string& platform = {}, const std::vector<std::string>& more = {}) {
    words.push_back(exe);
    words.insert(words.end(), args.begin(), args.end());
    std::string sanitizer;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name == "QT_QPA_PLATFORM" || name == "DISPLAY" || name == "WAYLAND_DISPLAY") continue;
      bool given = false;
      for (const std::string& m : more) given = given || m.rfind(name + "=", 0) == 0;
      if (given) continue;
      if (name == "ASAN_OPTIONS") {
        sanitizer = entry.substr(name.size() + 1) + ":";
        continue;
      }
      environment.push_back(entry);
    }
    environment.push_back("ASAN_OPTIONS=" + sanitizer + "detect_leaks=0");
    if (!noDisplay) environment.push_back("QT_QPA_PLATFORM=offscreen");
    if (noDisplay && !platform.empty()) environment.push_back("QT_QPA_PLATFORM=" + platform);
    environment.insert(environment.end(), more.begin(), more.end());
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
  ProgramCommand(const ProgramCommand&) = delete;
  ProgramCommand& operator=(const ProgramCommand&) = delete;

  std::vector<std::string> words;
  std::vector<std::string> environment;
  std::vector<char*> argv;
  std::vector<char*> envp;
};

}  // namespace program_run_detail

inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const ProgramRunOptions& options = {}) {
  ProgramRun run;
  const std::string exe = FindProgramExecutable(program);
  int outPipe[2], errPipe[2];
  if (exe.empty() || ::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) return run;
  const program_run_detail::ProgramCommand command(exe, args, options.noDisplay, options.platform,
                                                   options.environment);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(outPipe[1], 1);
    ::dup2(errPipe[1], 2);
    if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0) ::_exit(126);
    int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, 0);
    ::execve(exe.c_str(), command.argv.data(), command.envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (pid < 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    return run;
  }
  auto elapsedMs = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
  };
  bool outOpen = true, errOpen = true;
  while ((outOpen || errOpen) && elapsedMs() < options.timeLimitMs) {
    if (!options.awaitedText.empty() && run.err.find(options.awaitedText) != std::string::npos) break;
    pollfd fds[2] = {{outOpen ? outPipe[0] : -1, POLLIN, 0}, {errOpen ? errPipe[0] : -1, POLLIN, 0}};
    const int waitMs = static_cast<int>(options.timeLimitMs - elapsedMs());
    if (::poll(fds, 2, waitMs > 0 ? waitMs : 0) <= 0) continue;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        (i == 0 ? outOpen : errOpen) = false;
        continue;
      }
      (i == 0 ? run.out : run.err).append(buffer, static_cast<size_t>(n));
      if (run.firstOutputAfterMs < 0) run.firstOutputAfterMs = elapsedMs();
    }
    if (!options.awaitedText.empty() && run.awaitedAfterMs < 0 &&
        run.err.find(options.awaitedText) != std::string::npos) {
      run.awaitedAfterMs = elapsedMs();
      // The scheduler's account of the main thread: nanoseconds on a
      // processor and waiting for one. The program goes on running after
      // the text, so the account is read first and the clock after it: the
      // time between them is in both, and the account never runs ahead of
      // the clock (which a loaded machine, slow to come back here, made
      // happen, giving a negative wait).
      std::ifstream account("/proc/" + std::to_string(pid) + "/schedstat");
      long long onCpu = 0, ready = 0;
      if (account >> onCpu >> ready) run.blockedBeforeAwaitedMs = elapsedMs() - (onCpu + ready) / 1000000;
    }
  }
  // Ended by itself, or stopped now.
  int status = 0;
  pid_t done = ::waitpid(pid, &status, WNOHANG);
  if (done == 0 && options.awaitedText.empty()) {
    // The outputs closed: the program is ending; give it the rest of its time.
    while (done == 0 && elapsedMs() < options.timeLimitMs) {
      ::usleep(10000);
      done = ::waitpid(pid, &status, WNOHANG);
    }
  }
  if (done == pid && WIFEXITED(status)) {
    run.exited = true;
    run.exitCode = WEXITSTATUS(status);
    if (options.awaitedText.empty()) run.awaitedAfterMs = elapsedMs();
  } else if (done == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  return run;
}

// A document file of the program's module (design code NS) that holds the
// header and the calculation flags only: enough for the start-up's check of
// a file named on the command line.
inline void WriteDocumentHeader(const std::string& path, int module) {
  std::string bytes;
  auto int32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const std::string magic = "<This is a Q-VINT document>";
  int32(1234567890u + 622u);                         // file key of version 622
  bytes += static_cast<char>(magic.size()) + magic;  // magic line
  int32(static_cast<std::uint32_t>(module));         // module
  int32(1);                                          // design code NS
  int32(1043);                                       // language
  int32(1700000000u);                                // created
  bytes += '\0';                                     // created by
  int32(1700000000u);                                // saved
  bytes += '\0';                                     // saved by
  bytes += '\0';                                     // contents
  int32(0);                                          // calculation flags
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// TRUE when the system keeps the scheduler's account of each thread.
inline bool SchedulerAccountsThreads() {
  std::ifstream account("/proc/self/schedstat");
  long long onCpu = 0;
  return static_cast<bool>(account >> onCpu);
}
