// VNPELM started from a terminal, as its real executable: its usage line,
// and a named pipe named as the document, which gives the file message
// instead of hanging, the program having waited less than a second before
// it. (The whole table of the command line is VNKALB's; both programs share
// the code.)

#include <gtest/gtest.h>

#include "framework/ui/tests/ProgramCommandLine.h"
#include "framework/ui/tests/ProgramTestSupport.h"

namespace {

constexpr char kPelmoCommandLineProgram[] = "VNPELM";
using PelmoCommandLineTest = ProgramTest<kPelmoCommandLineProgram>;

}  // namespace

TEST_F(PelmoCommandLineTest, UsageLineAndANamedPipe) {
  MakeCommandLineFiles(Root(), ".vne", 14);
  const std::string usage = "Bruk: VNPELM [dokumentfil]";
  CheckCommandLine(kPelmoCommandLineProgram, Root(),
                   {
                       {"help", {"--help"}, 0, usage + "\n", ""},
                       {"named pipe",
                        {"ror.vne"},
                        -1,
                        "",
                        "VNPELM: Kan ikke åpne dokumentet. <root>/ror.vne Har ikke adgang til filen.",
                        false,
                        1000},
                   },
                   "bjelke.vne", "VNPELM: Denne utgaven av programmet kan ikke vise dokumenter ennå.");
}
