// VNKALB started from a terminal, as its real executable: the command line is
// one document path (blanks included). --help shows the usage line; an option
// it does not take, and a second path, are refused with the usage line and
// exit code 2 (never opened as a file, even when such a file exists); "--"
// lets a path begin with "-"; no display, or one that cannot be opened, or a
// windowing platform named that the toolkit does not have, stops it with a
// message and exit code 1. A path that is not a regular file (a named pipe, a
// folder) gives the file message instead of hanging, the program having
// waited less than a second before it (a folder is called a folder, not a
// file the user has no access to); a valid document (which no window can
// show yet) is reported.

#include <gtest/gtest.h>

#include "framework/ui/tests/ProgramCommandLine.h"
#include "framework/ui/tests/ProgramTestSupport.h"

namespace {

constexpr char kCommandLineProgram[] = "VNKALB";
using KalbroCommandLineTest = ProgramTest<kCommandLineProgram>;

const std::string kUsage = "Bruk: VNKALB [dokumentfil]";
const std::string kCannotOpen = "VNKALB: Kan ikke åpne dokumentet. <root>/";

}  // namespace

TEST_F(KalbroCommandLineTest, OptionsAreRefusedWithTheUsageLine) {
  MakeCommandLineFiles(Root(), ".vnf", 15);
  CheckCommandLine(
      kCommandLineProgram, Root(),
      {
          {"help", {"--help"}, 0, kUsage + "\n", ""},
          {"unknown option", {"-x"}, 2, "", "VNKALB: ukjent valg «-x». " + kUsage + "\n"},
          {"an existing file named like an option",
           {"-bjelke.vnf"},
           2,
           "",
           "VNKALB: ukjent valg «-bjelke.vnf». " + kUsage + "\n"},
          {"two paths",
           {"bjelke.vnf", "mangler.vnf"},
           2,
           "",
           "VNKALB: bare én dokumentfil kan oppgis, men 2 er gitt. " + kUsage + "\n"},
          {"two paths after --",
           {"--", "-bjelke.vnf", "bjelke.vnf"},
           2,
           "",
           "VNKALB: bare én dokumentfil kan oppgis, men 2 er gitt. " + kUsage + "\n"},
          {"three paths",
           {"bjelke.vnf", "bjelke.vnf", "mangler.vnf"},
           2,
           "",
           "VNKALB: bare én dokumentfil kan oppgis, men 3 er gitt. " + kUsage + "\n"},
          {"no display",
           {"bjelke.vnf"},
           1,
           "",
           "VNKALB trenger en grafisk skjerm, men verken DISPLAY eller WAYLAND_DISPLAY er satt.\n",
           true},
      });
}

// No display, whichever windowing platform the environment names but the
// offscreen one (on which the other cases run): the program says that it
// needs a screen and ends with 1, before anything of the platform starts.
TEST_F(KalbroCommandLineTest, WithoutADisplayItSaysItNeedsAScreenWhateverPlatformIsNamed) {
  MakeCommandLineFiles(Root(), ".vnf", 15);
  const std::string noScreen =
      "VNKALB trenger en grafisk skjerm, men verken DISPLAY eller WAYLAND_DISPLAY er satt.\n";
  struct Named {
    const char* what;
    const char* platform;
  };
  std::vector<CommandLineCase> cases;
  for (const Named& named :
       {Named{"the X server's", "xcb"}, Named{"Wayland's", "wayland"},
        Named{"the X server's with an option", "xcb:nograb"}, Named{"another without a display", "minimal"},
        Named{"one the toolkit does not have before one it has", "junk;minimal"}})
    cases.push_back({named.what, {"bjelke.vnf"}, 1, "", noScreen, true, 0, named.platform});
  CheckCommandLine(kCommandLineProgram, Root(), cases);
}

// A display that cannot be used (no server, another host that does not
// exist, a screen it does not have, Wayland without the toolkit's plugin)
// is told as plainly as no display, with exit code 1.
TEST_F(KalbroCommandLineTest, ADisplayThatCannotBeOpenedIsToldAndEndsWithOne) {
  CheckUnusableDisplays(kCommandLineProgram, Root());
}

TEST_F(KalbroCommandLineTest, APathThatIsNoRegularFileGivesTheFileMessageWithinASecond) {
  MakeCommandLineFiles(Root(), ".vnf", 15);
  CheckCommandLine(kCommandLineProgram, Root(),
                   {
                       {"named pipe",
                        {"ror.vnf"},
                        -1,
                        "",
                        kCannotOpen + "ror.vnf Har ikke adgang til filen.",
                        false,
                        1000},
                       {"folder",
                        {"<root>/mappe.vnf"},
                        -1,
                        "",
                        kCannotOpen + "mappe.vnf Dette er en mappe, ikke en fil.",
                        false,
                        1000},
                   },
                   "bjelke.vnf", "VNKALB: Denne utgaven av programmet kan ikke vise dokumenter ennå.");
}

TEST_F(KalbroCommandLineTest, ADocumentWhoseNameBeginsWithADashFollowsTheEndOfOptions) {
  MakeCommandLineFiles(Root(), ".vnf", 15);
  CheckCommandLine(kCommandLineProgram, Root(),
                   {
                       {"document after --", {"--", "-bjelke.vnf"}, -1, "", kCannotOpen + "-bjelke.vnf"},
                   });
}

// A path with blanks is one word of the command line, kept whole.
TEST_F(KalbroCommandLineTest, APathWithBlanksIsOneDocument) {
  MakeCommandLineFiles(Root(), ".vnf", 15);
  WriteDocumentHeader(Root() + "/to ord.vnf", 15);
  CheckCommandLine(kCommandLineProgram, Root(),
                   {
                       {"path with a blank", {"to ord.vnf"}, -1, "", kCannotOpen + "to ord.vnf"},
                   });
}
