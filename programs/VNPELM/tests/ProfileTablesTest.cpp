// The profile tables of VNPELM tried as a new user would: the standard table
// open and hidden at the start and shown by "Tverrsnittstabeller", a new
// table with a 48 x 198 profile saved, saved as ASCII and read back, and
// reopened from "Siste tverrsnitt" after a restart; a program directory
// without the standard table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "timber/ui/tests/TableAcceptanceSupport.h"

namespace {

constexpr char kTablesProgram[] = "VNPELM";
using TriedPelmo = table_acceptance::CAnsweredProgram<CVnPelmoApp, CMainFrame>;

// A fresh settings folder and a data folder of the user's own.
class PelmoTablesTest : public ProgramTest<kTablesProgram> {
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

TEST_F(PelmoTablesTest, ANewTableIsMadeSavedAsAsciiReadBackAndReopenedAfterARestart) {
  std::string path;
  table_acceptance::MakeTheUsersTable<TriedPelmo>(kTablesProgram, path);
  if (HasFatalFailure()) return;
  table_acceptance::ReopenTheUsersTable<TriedPelmo>(kTablesProgram, path);
}

TEST_F(PelmoTablesTest, AProgramDirectoryWithoutTheStandardTableIsSaidAndTheProgramGoesOn) {
  table_acceptance::StartWithoutTheStandardTable<TriedPelmo>(Root());
}
