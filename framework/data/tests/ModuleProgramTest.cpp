// Another program module is started by its own executable with the file as
// its one argument, never through a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "framework/data/VnAppContext.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

using ModuleProgram = TempConfigHome;

TEST_F(ModuleProgram, GetsTheFileAsItsOneArgumentInTheFilesFolder) {
  const std::string script = Root() + "/program";
  const std::string out = Root() + "/arguments";
  {
    std::ofstream file(script);
    // The script writes the argument count, the first argument and its working folder to a
    // temporary name and then renames it, so the waiting test cannot read a half-written answer.
    file << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > \"$QV_TEST_OUT.tmp\"\nmv "
            "\"$QV_TEST_OUT.tmp\" "
            "\"$QV_TEST_OUT\"\n";
  }
  ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
  ::setenv("QV_TEST_OUT", out.c_str(), 1);
  // Quotes, blanks, a command substitution and a semicolon in one name: a shell would split it or
  // run the touch, which would leave a file called hacked in the folder.
  const std::string document = Root() + "/a \"b\" $(touch hacked) ;x.vnf";
  ASSERT_TRUE(StartProgramWithFile(script, document));
  std::string text;
  // The program runs beside the test, so its answer is awaited for up to 500 pauses of 10 ms,
  // about five seconds.
  for (int i = 0; i < 500 && text.empty(); ++i) {
    std::ifstream in(out);
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::unsetenv("QV_TEST_OUT");
  char real[PATH_MAX];
  ASSERT_NE(::realpath(Root().c_str(), real), nullptr);
  EXPECT_EQ(text, "1\n" + document + "\n" + std::string(real) + "\n");
  EXPECT_NE(::access((Root() + "/hacked").c_str(), F_OK), 0);
}

TEST_F(ModuleProgram, AModuleWithoutAProgramStartsNothing) {
  EXPECT_EQ(GetModuleProgramName(15), "VNKALB");
  EXPECT_EQ(GetModuleProgramName(14), "VNPELM");
  EXPECT_EQ(GetModuleProgramName(72), "");
  EXPECT_FALSE(StartModuleProgram(72, Root() + "/x.vnf"));
  // A program that cannot be started must be answered with FALSE to the caller.
  EXPECT_FALSE(StartProgramWithFile(Root() + "/no-such-program", Root() + "/x.vnf"));
}

}  // namespace
