#pragma once
// The processor time of a program's real executable left alone: started as
// a user starts it with a document (offscreen, in the test's settings
// folder), given time to show its windows and settle, then watched for a
// few seconds in which nothing happens. The program is stopped afterwards.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/ui/tests/ProgramRunSupport.h"
#include "platform/base/ProgramModules.h"

struct ProgramIdle {
  bool started = false;
  // The program's processor time stood still for a while before the watch.
  bool settled = false;
  // Milliseconds of processor time the program used in each watched second
  // (per second of the time the watch of it really lasted).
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
  const program_run_detail::ProgramCommand command(exe, args, false);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int devNull = ::open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      ::dup2(devNull, 0);
      ::dup2(devNull, 1);
      ::dup2(devNull, 2);
    }
    ::execve(exe.c_str(), command.argv.data(), command.envp.data());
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
  // Each watched second as long as it really lasted: a loaded machine
  // wakes the watch late, and the time used is counted per second of that.
  auto watchedFrom = std::chrono::steady_clock::now();
  for (int i = 0; i < seconds && last >= 0; ++i) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long long now = ProcessorMs(pid);
    const auto watchedTo = std::chrono::steady_clock::now();
    if (now < 0) break;
    const long long lastedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(watchedTo - watchedFrom).count();
    idle.msPerSecond.push_back((now - last) * 1000 / std::max(lastedMs, 1000LL));
    last = now;
    watchedFrom = watchedTo;
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return idle;
}

// The program's executable started with the document uses next to no
// processor time once its windows are up: its time stands still after the
// start, and it uses at most 50 ms in each of three watched seconds.
inline void ExpectIdleWithDocument(const std::string& program, const std::string& document) {
  const ProgramIdle idle = WatchIdleProgram(program, {document});
  ASSERT_TRUE(idle.started);
  EXPECT_TRUE(idle.settled) << "the program's processor time never stood still";
  ASSERT_EQ(idle.msPerSecond.size(), 3u) << "the program ended";
  for (long long ms : idle.msPerSecond) EXPECT_LE(ms, 50) << "ms of processor time in a second";
}
