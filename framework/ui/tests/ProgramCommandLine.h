#pragma once
// The command line of a program, tried on its real executable: what each
// kind of argument gives on the terminal, how the program ends (or that it
// waits with a message box for its user), and how soon the message comes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "framework/ui/tests/ProgramRunSupport.h"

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
