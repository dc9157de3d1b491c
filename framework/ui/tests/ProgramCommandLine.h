#pragma once
// The command line of a program, tried on its real executable: what each
// kind of argument gives on the terminal, how the program ends (or that it
// waits with a message box for its user), and how soon the message comes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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
  // The message (or the end) came at most this many milliseconds later than
  // the reference run's (see CheckCommandLine).
  int withinMs = 5000;
};

// Runs the cases in the folder root, which holds the document "bjelke<ext>"
// and "-bjelke<ext>" of the module, the named pipe "ror<ext>", the folder
// "mappe<ext>" and no file "mangler<ext>".
//
// How soon a message comes is measured against a reference run on this
// machine now (a sanitizer build on a busy machine needs a good part of a
// second before its main even begins): the time a run of "--help" needs to
// print its usage line, or, with a document, the time its start takes to
// report that document (the same point of the start that a file named on the
// command line reaches).
inline void CheckCommandLine(const std::string& program, const std::string& root,
                             const std::vector<CommandLineCase>& cases, const std::string& referenceDocument = {},
                             const std::string& referenceMessage = {}) {
  long long referenceMs = -1;
  if (referenceDocument.empty()) {
    referenceMs = RunProgram(program, {"--help"}).firstOutputAfterMs;
  } else {
    ProgramRunOptions options;
    options.workingDirectory = root;
    options.awaitedText = referenceMessage;
    referenceMs = RunProgram(program, {referenceDocument}, options).awaitedAfterMs;
  }
  ASSERT_GE(referenceMs, 0) << "the reference run speaks";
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
    options.workingDirectory = root;
    if (c.exitCode < 0) options.awaitedText = expectedErr;
    const ProgramRun run = RunProgram(program, args, options);
    if (c.exitCode < 0) {
      EXPECT_FALSE(run.exited) << "waits for its user with the message\n" << run.err;
      EXPECT_NE(run.err.find(expectedErr), std::string::npos) << run.err;
    } else {
      EXPECT_TRUE(run.exited) << run.err;
      EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
      EXPECT_EQ(run.err.substr(0, expectedErr.size()), expectedErr);
    }
    EXPECT_EQ(run.out, c.out);
    EXPECT_GE(run.awaitedAfterMs, 0);
    EXPECT_LT(run.awaitedAfterMs, referenceMs + c.withinMs);
  }
}

// The files the cases name, in root.
inline void MakeCommandLineFiles(const std::string& root, const std::string& extension, int module) {
  WriteDocumentHeader(root + "/bjelke" + extension, module);
  WriteDocumentHeader(root + "/-bjelke" + extension, module);
  ASSERT_EQ(::mkfifo((root + "/ror" + extension).c_str(), 0600), 0);
  std::filesystem::create_directories(root + "/mappe" + extension);
}
