#include <gtest/gtest.h>

#include "platform/base/ProgramModules.h"
#include "platform/base/Resources.h"
#include "platform/base/StringTable.h"

TEST(ProgramModules, FilesGoToTheProgramOfTheirModuleOnly) {
  struct Case {
    const char* path;
    const char* program;
  };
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

TEST(Resources, ProgramResourcesComeBeforeTheSharedOnes) {
  SetProgramStringTable("VNKALB");
  std::vector<CResourceFile> menus = GetResourceFiles("menus");
  ASSERT_FALSE(menus.empty());
  EXPECT_EQ(menus.front().name.substr(0, 7), "VNKALB.");
  std::string_view data;
  EXPECT_TRUE(FindBitmapResource(4, data));
  EXPECT_EQ(data.substr(0, 9), "/* XPM */");
  EXPECT_TRUE(FindBitmapResource(108, data)) << "a shared bitmap";
  SetProgramStringTable("");
  EXPECT_FALSE(FindBitmapResource(4, data)) << "the splash is the program's own";
  for (const CResourceFile& f : GetResourceFiles("menus")) EXPECT_EQ(f.name.substr(0, 7), "shared.");
  EXPECT_FALSE(FindBitmapResource(999999, data));
}
