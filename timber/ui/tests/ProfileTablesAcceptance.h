#pragma once
// The profile tables of a timber program tried as a new user would, as one
// typed test suite that each program instantiates for itself: the standard
// table open and hidden at the start and shown by "Tverrsnittstabeller", a
// new table with a 48 x 198 profile saved, saved as ASCII and read back, and
// reopened from "Siste tverrsnitt" after a restart; a program directory
// without the standard table; the table the build places beside the built
// program open at its start; table files opened from "Tverrsnitt" shown in
// front or refused with a message; "Lukk" closing the active table or the
// one chosen. Each run has a fresh settings folder and a data folder of the
// user's own.
//
// A program's test file names its application and main frame:
//   constexpr char kName[] = "VNPELM";
//   using Tried = table_acceptance::TablesProgram<CVnPelmoApp, CMainFrame, kName>;
//   namespace table_acceptance {
//   INSTANTIATE_TYPED_TEST_SUITE_P(Pelmo, ProfileTablesTest, Tried);
//   }

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/ProgramModules.h"
#include "timber/ui/tests/TableAcceptanceSupport.h"

namespace table_acceptance {

// The program under test: its application and main frame, and its name.
template <class TApp, class TFrame, const char* Name>
struct TablesProgram {
  using Program = CAnsweredProgram<TApp, TFrame>;
  static constexpr const char* kName = Name;
};

template <class TProgram>
class ProfileTablesTest : public ProgramTest<TProgram::kName> {
 protected:
  void SetUp() override {
    ProgramTest<TProgram::kName>::SetUp();
    ::setenv("XDG_DATA_HOME", (this->Root() + "/data").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_DATA_HOME");
    ProgramTest<TProgram::kName>::TearDown();
  }
};

TYPED_TEST_SUITE_P(ProfileTablesTest);

TYPED_TEST_P(ProfileTablesTest, ANewTableIsMadeSavedAsAsciiReadBackAndReopenedAfterARestart) {
  std::string path;
  MakeTheUsersTable<typename TypeParam::Program>(TypeParam::kName, path);
  if (this->HasFatalFailure()) return;
  ReopenTheUsersTable<typename TypeParam::Program>(TypeParam::kName, path);
}

TYPED_TEST_P(ProfileTablesTest, AProgramDirectoryWithoutTheStandardTableIsSaidAndTheProgramGoesOn) {
  StartWithoutTheStandardTable<typename TypeParam::Program>(this->Root());
}

// The build places the standard table where the built program looks for
// it (../share/qvint from the program's folder), and the program starts
// with that table open, saying nothing.
TYPED_TEST_P(ProfileTablesTest, TheTableBesideTheBuiltProgramIsOpenAtTheStart) {
  const std::string program = FindProgramExecutable(TypeParam::kName);
  ASSERT_FALSE(program.empty());
  const fs::path beside = fs::path(program).parent_path() / ".." / "share" / "qvint" / "pelmora.tpr";
  ASSERT_TRUE(fs::is_regular_file(beside)) << beside;
  typename TypeParam::Program app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  ASSERT_FALSE(app.GetTableDocuments().empty());
  CVnProLibProfilDoc* standard = app.GetTableDocuments().front();
  EXPECT_EQ(fs::canonical(standard->GetPathName()), fs::canonical(beside));
  EXPECT_EQ(standard->GetTableRoot()->GetTableKind(), 0) << "the standard table";
  EndProgram(app);
}

TYPED_TEST_P(ProfileTablesTest, OpeningATableFileShowsItsWindowOrSaysWhyNot) {
  OpenTablesFromTheMenu<typename TypeParam::Program>(TypeParam::kName, this->Root());
}

TYPED_TEST_P(ProfileTablesTest, CloseTakesTheActiveTableOrTheOneChosen) {
  CloseTablesFromTheMenu<typename TypeParam::Program>(TypeParam::kName, this->Root());
}

REGISTER_TYPED_TEST_SUITE_P(ProfileTablesTest, ANewTableIsMadeSavedAsAsciiReadBackAndReopenedAfterARestart,
                            AProgramDirectoryWithoutTheStandardTableIsSaidAndTheProgramGoesOn,
                            TheTableBesideTheBuiltProgramIsOpenAtTheStart,
                            OpeningATableFileShowsItsWindowOrSaysWhyNot,
                            CloseTakesTheActiveTableOrTheOneChosen);

}  // namespace table_acceptance
