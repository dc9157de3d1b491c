// VNPELM started from a terminal, as its real executable: its usage line, a
// named pipe named as the document, which gives the file message instead of
// hanging, the program having waited less than a second before it, and no
// display while the X server's platform is named, and displays that cannot
// be opened. (The whole table of the command line is VNKALB's; both programs
// share the code.)

#include <gtest/gtest.h>

#include "framework/ui/tests/ProgramCommandLine.h"
#include "framework/ui/tests/ProgramTestSupport.h"

namespace {

constexpr char kPelmoCommandLineProgram[] = "VNPELM";
using PelmoCommandLineTest = ProgramTest<kPelmoCommandLineProgram>;

}  // namespace

TEST_F(PelmoCommandLineTest, UsageLineANamedPipeAndNoDisplay) {
  MakeCommandLineFiles(Root(), ".vne", 14);
  const std::string usage = "Bruk: VNPELM [dokumentfil]";
  CheckCommandLine(
      kPelmoCommandLineProgram, Root(),
      {
          {"help", {"--help"}, 0, usage + "\n", ""},
          {"named pipe",
           {"ror.vne"},
           -1,
           "",
           "VNPELM: Kan ikke åpne dokumentet. <root>/ror.vne Har ikke adgang til filen.",
           false,
           1000},
          {"no display, the X server's platform named",
           {"bjelke.vne"},
           1,
           "",
           "VNPELM trenger en grafisk skjerm, men verken DISPLAY eller WAYLAND_DISPLAY er satt.\n",
           true,
           0,
           "xcb"},
      },
      "bjelke.vne", "VNPELM: Denne utgaven av programmet kan ikke vise dokumenter ennå.");
}

// A display that cannot be used is told as plainly as no display, with exit
// code 1 (the same cases as VNKALB's).
TEST_F(PelmoCommandLineTest, ADisplayThatCannotBeOpenedIsToldAndEndsWithOne) {
  CheckUnusableDisplays(kPelmoCommandLineProgram, Root());
}
