#pragma once
// The processor time of a program's real executable left alone: started as
// a user starts it with a document (offscreen, in the test's settings
// folder), given time to show its windows and settle, then watched for a
// few seconds in which nothing happens. The program is stopped afterwards.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/ProgramModules.h"

struct ProgramIdle {
  bool started = false;
  // The program's processor time stood still for a while before the watch.
  bool settled = false;
  // Milliseconds of processor time the program used in each watched second.
  std::vector<long long> msPerSecond;
};

namespace program_idle_detail {

// User and system time of the process (ms), -1 when it is gone.
inline long long ProcessorMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  const size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string state;
  fields >> state;
  if (state == "Z") return -1;
  // After the state: fields 4 to 13, then utime (14) and stime (15).
  long long skip = 0, utime = 0, stime = 0;
  for (int i = 4; i <= 13; ++i) fields >> skip;
  if (!(fields >> utime >> stime)) return -1;
  return (utime + stime) * 1000 / ::sysconf(_SC_CLK_TCK);
}

}  // namespace program_idle_detail

// Starts the program with its arguments and watches it: first until its
// processor time has stood still for settleMs (not before minStartMs, so
// that the start-up's splash is gone, and at most limitMs after the start),
// then for the given number of seconds.
inline ProgramIdle WatchIdleProgram(const std::string& program, const std::vector<std::string>& args,
                                    int seconds = 3, int minStartMs = 3500, int settleMs = 1000,
                                    int limitMs = 30000) {
  using program_idle_detail::ProcessorMs;
  ProgramIdle idle;
  const std::string exe = FindProgramExecutable(program);
  if (exe.empty()) return idle;
  std::vector<std::string> words{exe};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // This environment, on the offscreen platform; a sanitizer build's leak
  // check at the end is left out (the program is stopped).
  std::vector<std::string> environment;
  std::string sanitizer;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "QT_QPA_PLATFORM" || name == "DISPLAY" || name == "WAYLAND_DISPLAY") continue;
    if (name == "ASAN_OPTIONS") {
      sanitizer = entry.substr(name.size() + 1) + ":";
      continue;
    }
    environment.push_back(entry);
  }
  environment.push_back("ASAN_OPTIONS=" + sanitizer + "detect_leaks=0");
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int devNull = ::open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      ::dup2(devNull, 0);
      ::dup2(devNull, 1);
      ::dup2(devNull, 2);
    }
    ::execve(exe.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  if (pid < 0) return idle;
  idle.started = true;
  auto elapsedMs = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
  };
  long long last = ProcessorMs(pid);
  auto stillSince = std::chrono::steady_clock::now();
  while (last >= 0 && elapsedMs() < limitMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long long now = ProcessorMs(pid);
    if (now != last) {
      last = now;
      stillSince = std::chrono::steady_clock::now();
      continue;
    }
    const auto still =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stillSince);
    if (elapsedMs() >= minStartMs && still.count() >= settleMs) {
      idle.settled = true;
      break;
    }
  }
  for (int i = 0; i < seconds && last >= 0; ++i) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long now = ProcessorMs(pid);
    if (now < 0) break;
    idle.msPerSecond.push_back(now - last);
    last = now;
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return idle;
}
