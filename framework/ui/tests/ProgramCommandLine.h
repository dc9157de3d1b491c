#pragma once
// The command line of a program, tried on its real executable: what each
// kind of argument gives on the terminal, how the program ends (or that it
// waits with a message box for its user), and how soon the message comes;
// and what it says when the display it is given cannot be used.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <system_error>
#include <vector>

#include "framework/ui/tests/ProgramRunSupport.h"
#include "platform/gui/impl/ScreenCheck.h"

struct CommandLineCase {
  const char* what;
  std::vector<std::string> args;  // "<root>" stands for the test's folder
  int exitCode;                   // -1: still running, waiting for its user
  std::string out;                // the whole standard output
  std::string err;                // the standard error output begins with it (or, running, holds it)
  bool noDisplay = false;
  // When above 0: the program waited less than this many milliseconds before
  // the message (see CheckCommandLine).
  int withinMs = 0;
  // With no display: the windowing platform the environment still names.
  std::string platform = {};
};

// Runs the cases in the folder root, which holds the document "bjelke<ext>"
// and "-bjelke<ext>" of the module, the named pipe "ror<ext>", the folder
// "mappe<ext>" and no file "mangler<ext>".
//
// How soon a message comes: a sanitizer build on a busy machine needs
// seconds of its own before it can say anything, so what counts is the time
// the program spent waiting (neither running nor ready to run) before the
// message, which a blocked open or read would make long. Where the system
// does not keep that account, the time is compared with a reference run
// started at the same moment: the program started with the reference
// document, which its start reports with the reference message at the point
// that any file named on the command line reaches.
inline void CheckCommandLine(const std::string& program, const std::string& root,
                             const std::vector<CommandLineCase>& cases,
                             const std::string& referenceDocument = {},
                             const std::string& referenceMessage = {}) {
  const bool accounted = SchedulerAccountsThreads();
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args;
    for (std::string a : c.args) {
      if (a.rfind("<root>", 0) == 0) a = root + a.substr(6);
      args.push_back(a);
    }
    std::string expectedErr = c.err;
    for (size_t at; (at = expectedErr.find("<root>")) != std::string::npos;) expectedErr.replace(at, 6, root);
    ProgramRunOptions options;
    options.noDisplay = c.noDisplay;
    options.platform = c.platform;
    options.workingDirectory = root;
    if (c.exitCode < 0) options.awaitedText = expectedErr;
    const bool timed = c.withinMs > 0;
    std::future<ProgramRun> reference;
    if (timed && !accounted) {
      ProgramRunOptions referenceOptions;
      referenceOptions.workingDirectory = root;
      referenceOptions.awaitedText = referenceMessage;
      reference = std::async(std::launch::async, [&program, &referenceDocument, referenceOptions] {
        return RunProgram(program, {referenceDocument}, referenceOptions);
      });
    }
    const ProgramRun run = RunProgram(program, args, options);
    if (c.exitCode < 0) {
      EXPECT_FALSE(run.exited) << "waits for its user with the message\n" << run.err;
      EXPECT_NE(run.err.find(expectedErr), std::string::npos) << run.err;
      EXPECT_GE(run.awaitedAfterMs, 0) << "the message came";
    } else {
      EXPECT_TRUE(run.exited) << run.err;
      EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
      EXPECT_EQ(run.err.substr(0, expectedErr.size()), expectedErr);
    }
    EXPECT_EQ(run.out, c.out);
    if (!timed) continue;
    if (accounted) {
      EXPECT_GE(run.blockedBeforeAwaitedMs, 0);
      EXPECT_LT(run.blockedBeforeAwaitedMs, c.withinMs) << "waited before the message";
    } else {
      const long long referenceMs = reference.get().awaitedAfterMs;
      EXPECT_GE(referenceMs, 0) << "the reference run reports its document";
      EXPECT_LT(run.awaitedAfterMs, referenceMs + c.withinMs)
          << "the reference run's message came after " << referenceMs << " ms";
    }
  }
}

// The files the cases name, in root.
inline void MakeCommandLineFiles(const std::string& root, const std::string& extension, int module) {
  WriteDocumentHeader(root + "/bjelke" + extension, module);
  WriteDocumentHeader(root + "/-bjelke" + extension, module);
  ASSERT_EQ(::mkfifo((root + "/ror" + extension).c_str(), 0600), 0);
  std::filesystem::create_directories(root + "/mappe" + extension);
}

// A display of a virtual X server (Xvfb) with one screen, for as long as the
// object lives; Display() is empty when it could not be started.
class OneScreenXServer {
 public:
  OneScreenXServer() {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(pipe[0]);
      const int devNull = ::open("/dev/null", O_RDWR);
      if (devNull >= 0) {
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
      }
      const std::string fd = std::to_string(pipe[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipe[1]);
    // The server writes its display's number once it is ready (within the
    // read's wait: the pipe closes when it ends first).
    std::string number;
    char c = 0;
    while (m_pid > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe[0]);
    if (!number.empty()) m_display = ":" + number;
  }
  ~OneScreenXServer() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
  }
  OneScreenXServer(const OneScreenXServer&) = delete;
  OneScreenXServer& operator=(const OneScreenXServer&) = delete;
  const std::string& Display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

// A display number that no X server of this machine has (neither its socket
// nor its lock file is there).
inline std::string DisplayWithoutServer() {
  for (int n = 70;; ++n) {
    const std::string number = std::to_string(n);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) &&
        !std::filesystem::exists("/tmp/.X" + number + "-lock"))
      return ":" + number;
  }
}

// The program started with a display that cannot be used, or with a
// platform the toolkit does not have (a typing slip in QT_QPA_PLATFORM,
// with or without a display): each says what is wrong, names the display
// or the platform, and ends with 1 before any window is made (the windowing
// platform would abort the program, leaving a core file). root is a folder
// of the test's. The cases of a missing Wayland plugin are left out where the
// toolkit has one.
inline void CheckUnusableDisplays(const std::string& program, const std::string& root) {
  OneScreenXServer server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb (scripts/install-deps) starts";
  const std::string noServer = DisplayWithoutServer();
  // A Wayland plugin the toolkit finds (among the folders QT_PLUGIN_PATH
  // names) but does not choose by itself outside a Wayland session.
  std::filesystem::create_directories(root + "/plugins/platforms");
  std::ofstream(root + "/plugins/platforms/libqwayland-generic.so") << "";
  const bool waylandInstalled = qv::HasWaylandPlugin();
  struct Case {
    const char* what;
    std::vector<std::string> environment;
    std::string err;
    bool needsNoWaylandPlugin = false;
  };
  const std::vector<Case> cases = {
      {"a host that does not exist",
       {"DISPLAY=nohost.invalid:0"},
       program + " får ikke kontakt med den grafiske skjermen «nohost.invalid:0» (DISPLAY).\n"},
      {"a display no server has",
       {"DISPLAY=" + noServer + ".3"},
       program + " får ikke kontakt med den grafiske skjermen «" + noServer + ".3» (DISPLAY).\n"},
      {"a screen the display does not have",
       {"DISPLAY=" + server.Display() + ".3"},
       program + ": den grafiske skjermen «" + server.Display() +
           ".3» (DISPLAY) har ingen skjerm nummer 3.\n"},
      {"a display no server has, the X server's platform named",
       {"DISPLAY=" + noServer, "QT_QPA_PLATFORM=xcb"},
       program + " får ikke kontakt med den grafiske skjermen «" + noServer + "» (DISPLAY).\n"},
      {"Wayland without the toolkit's plugin",
       {"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE="},
       program + " kan ikke vise vinduer på Wayland-skjermen «wayland-0» (WAYLAND_DISPLAY): Qt-tillegget for "
                 "Wayland er "
                 "ikke installert, og DISPLAY er ikke satt.\n",
       true},
      {"Wayland without the toolkit's plugin, in a Wayland session",
       {"WAYLAND_DISPLAY=wayland-1", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE"},
       program + " kan ikke vise vinduer på Wayland-skjermen «wayland-1» (WAYLAND_DISPLAY): Qt-tillegget for "
                 "Wayland er "
                 "ikke installert, og DISPLAY er ikke satt.\n",
       true},
      {"Wayland named, the toolkit's plugin missing, an X display that cannot be used either",
       {"QT_QPA_PLATFORM=wayland", "DISPLAY=" + noServer},
       program + " kan ikke vise vinduer på Wayland: Qt-tillegget for Wayland er ikke installert.\n",
       true},
      {"a platform the toolkit does not have, with a display that answers",
       {"DISPLAY=" + server.Display(), "QT_QPA_PLATFORM=junk"},
       program +
           " kan ikke vise vinduer: Qt har ingen grafisk plattform som heter «junk» (QT_QPA_PLATFORM).\n"},
      {"a platform the toolkit does not have, without a display",
       {"QT_QPA_PLATFORM=junk"},
       program +
           " kan ikke vise vinduer: Qt har ingen grafisk plattform som heter «junk» (QT_QPA_PLATFORM).\n"},
      {"platforms the toolkit does not have, with options",
       {"DISPLAY=" + server.Display(), "QT_QPA_PLATFORM=junk:size=2;nix"},
       program + " kan ikke vise vinduer: Qt har ingen grafisk plattform som heter «junk:size=2;nix» "
                 "(QT_QPA_PLATFORM).\n"},
      {"a Wayland plugin the toolkit does not choose outside a Wayland session",
       {"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=", "QT_PLUGIN_PATH=" + root + "/plugins"},
       program + " kan vise vinduer på Wayland-skjermen «wayland-0» (WAYLAND_DISPLAY) bare når "
                 "QT_QPA_PLATFORM=wayland "
                 "er satt, og DISPLAY er ikke satt.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsNoWaylandPlugin && waylandInstalled) continue;  // this machine has the plugin
    ProgramRunOptions options;
    options.noDisplay = true;
    options.environment = c.environment;
    options.workingDirectory = root;
    const ProgramRun run = RunProgram(program, {}, options);
    EXPECT_TRUE(run.exited) << "ended by itself, not aborted\n" << run.err;
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}
