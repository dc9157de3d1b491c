/*
 * Tests how a document reaches its program: the program is chosen by file extension or module
 * number, its executable is looked up by name, and it is started with the document as argument.
 * The last test covers resources, where the program name set with SetProgramStringTable decides
 * whether files of a program are found ahead of the shared ones.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/ProgramModules.h"
#include "platform/base/Resources.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"

TEST(ProgramModules, FilesGoToTheProgramOfTheirModuleOnly) {
  struct Case {
    const char* path;
    const char* program;
  };
  // Only the extension of the last path part counts, in either case. In /home/a.vnf/fil it belongs
  // to a folder, and a file called vnf has no dot, so neither gives a program.
  const Case cases[] = {
      {"/home/a/bjelke.vnf", "VNKALB"},
      {"/home/a/SNITT.VNE", "VNPELM"},
      {"relativ.vnf", "VNKALB"},
      {"/home/a.vnf/fil", ""},
      {"/home/a/tabell.tpr", ""},
      {"/home/a/vnf", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramForFile(c.path), c.program) << c.path;
  EXPECT_EQ(ProgramForModule(15), "VNKALB");
  EXPECT_EQ(ProgramForModule(14), "VNPELM");
  EXPECT_EQ(ProgramForModule(72), "");
}

TEST(ProgramModules, OnlyExecutablesOfTheFamilyAreStarted) {
  EXPECT_FALSE(GetModuleFilePath().empty());
  // A name is never a path: nothing outside the program folders is run.
  EXPECT_EQ(FindProgramExecutable("../../bin/sh"), "");
  EXPECT_EQ(FindProgramExecutable("/bin/sh"), "");
  EXPECT_EQ(FindProgramExecutable("NOSUCHPROGRAM"), "");
  EXPECT_FALSE(StartProgramWithFile("NOSUCHPROGRAM", "/tmp/x.vnf"));
  EXPECT_FALSE(OpenWithProgramModule("/tmp/x.txt"));
}

using ProgramStart = TempConfigHome;

// The file is the program's one argument, never read by a shell, and the
// program starts in the file's folder.
TEST_F(ProgramStart, GetsTheFileAsItsOneArgumentInTheFilesFolder) {
  const std::string script = Root() + "/program";
  const std::string out = Root() + "/arguments";
  {
    std::ofstream file(script);
    // The script reports its argument count, first argument and folder. It writes to a temporary
    // name and then renames, so the loop below cannot read half a report. The enclosing block
    // closes the script first, as Linux refuses to execute a file that is open for writing.
    file << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > \"$QV_TEST_OUT.tmp\"\n"
            "mv \"$QV_TEST_OUT.tmp\" \"$QV_TEST_OUT\"\n";
  }
  ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
  ::setenv("QV_TEST_OUT", out.c_str(), 1);
  const std::string document = Root() + "/a \"b\" $(touch hacked) ;x.vnf";
  ASSERT_TRUE(StartExecutableWithFile(script, document));
  std::string text;
  // The program runs on its own, so its report is awaited for up to 500 times 10 ms, about 5
  // seconds.
  for (int i = 0; i < 500 && text.empty(); ++i) {
    std::ifstream in(out);
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::unsetenv("QV_TEST_OUT");
  // Root() may lead through a symbolic link, so the folder is compared in its resolved form.
  char real[PATH_MAX];
  ASSERT_NE(::realpath(Root().c_str(), real), nullptr);
  EXPECT_EQ(text, "1\n" + document + "\n" + std::string(real) + "\n");
  EXPECT_NE(::access((Root() + "/hacked").c_str(), F_OK), 0);
  EXPECT_FALSE(StartExecutableWithFile(Root() + "/no-such-program", document));
  EXPECT_FALSE(StartExecutableWithFile(out, document)) << "not an executable";
}

TEST(Resources, ProgramResourcesComeBeforeTheSharedOnes) {
  SetProgramStringTable("VNKALB");
  std::vector<CResourceFile> menus = GetResourceFiles("menus");
  ASSERT_FALSE(menus.empty());
  EXPECT_EQ(menus.front().name.substr(0, 7), "VNKALB.");
  std::string_view data;
  EXPECT_TRUE(FindBitmapResource(4, data));
  EXPECT_EQ(data.substr(0, 9), "/* XPM */");
  EXPECT_TRUE(FindBitmapResource(108, data)) << "a shared bitmap";
  // Without a program name only the shared resources are left. This also resets the global setting
  // for later tests.
  SetProgramStringTable("");
  EXPECT_FALSE(FindBitmapResource(4, data)) << "the splash is the program's own";
  for (const CResourceFile& f : GetResourceFiles("menus")) EXPECT_EQ(f.name.substr(0, 7), "shared.");
  EXPECT_FALSE(FindBitmapResource(999999, data));
}
