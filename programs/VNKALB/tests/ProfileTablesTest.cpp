// The profile tables of VNKALB tried as a new user would: the standard table
// open and hidden at the start and shown by "Tverrsnittstabeller", a new
// table with a 48 x 198 profile saved, saved as ASCII and read back, and
// reopened from "Siste tverrsnitt" after a restart; a program directory
// without the standard table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "timber/ui/tests/TableAcceptanceSupport.h"

namespace {

constexpr char kTablesProgram[] = "VNKALB";
using TriedKalbro = table_acceptance::CAnsweredProgram<CVnKalbroApp, CMainFrame>;

// A fresh settings folder and a data folder of the user's own.
class KalbroTablesTest : public ProgramTest<kTablesProgram> {
 protected:
  void SetUp() override {
    ProgramTest<kTablesProgram>::SetUp();
    ::setenv("XDG_DATA_HOME", (Root() + "/data").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_DATA_HOME");
    ProgramTest<kTablesProgram>::TearDown();
  }
};

}  // namespace

TEST_F(KalbroTablesTest, ANewTableIsMadeSavedAsAsciiReadBackAndReopenedAfterARestart) {
  std::string path;
  table_acceptance::MakeTheUsersTable<TriedKalbro>(kTablesProgram, path);
  if (HasFatalFailure()) return;
  table_acceptance::ReopenTheUsersTable<TriedKalbro>(kTablesProgram, path);
}

TEST_F(KalbroTablesTest, AProgramDirectoryWithoutTheStandardTableIsSaidAndTheProgramGoesOn) {
  table_acceptance::StartWithoutTheStandardTable<TriedKalbro>(Root());
}
