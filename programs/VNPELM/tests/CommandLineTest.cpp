// VNPELM started from a terminal, as its real executable: its usage line,
// an option it does not take, and a named pipe named as the document, which
// gives the file message within a second of where a valid document is
// reported, instead of hanging. (The whole
// table of the command line is VNKALB's; both programs share the code.)

#include <gtest/gtest.h>

#include "framework/ui/tests/ProgramCommandLine.h"
#include "framework/ui/tests/ProgramTestSupport.h"

namespace {

constexpr char kPelmoCommandLineProgram[] = "VNPELM";
using PelmoCommandLineTest = ProgramTest<kPelmoCommandLineProgram>;

}  // namespace

TEST_F(PelmoCommandLineTest, UsageOptionsAndANamedPipe) {
  MakeCommandLineFiles(Root(), ".vne", 14);
  const std::string usage = "Bruk: VNPELM [dokumentfil]";
  CheckCommandLine(kPelmoCommandLineProgram, Root(),
                   {
                       {"help", {"--help"}, 0, usage + "\n", ""},
                       {"unknown option", {"--ny"}, 2, "", "VNPELM: ukjent valg «--ny». " + usage + "\n"},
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
