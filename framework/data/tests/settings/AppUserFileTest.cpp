/*
 * Writes settings as text under a section and key and checks how they are read back, including
 * defaults, limits and rejected text. Several tests write with one store object and read with
 * another, so a value has to pass through the profile and not just through the object's memory.
 * The last test runs without the fixture to see what happens when there is no profile.
 */
#include <gtest/gtest.h>

#include "framework/data/settings/AppUserFile.h"
#include "framework/data/tests/SettingsTestSupport.h"

namespace {

using AppUserFile = SettingsTest;

TEST_F(AppUserFile, AnEmptyProfileGivesTheDefaults) {
  CAppUserFile store;
  EXPECT_EQ(store.ReadCancelCalculation(), 1);
  EXPECT_EQ(store.Read3DLook(), 2);
  EXPECT_EQ(store.ReadOpenLastFile(), 1);
  EXPECT_EQ(store.ReadColour(0, RGB(1, 2, 3)), RGB(1, 2, 3));
  // The output starts with a stale value to show that a failed read empties it. The block size
  // below starts at -1 for the same reason and ends at 0.
  std::string path = "stale";
  EXPECT_FALSE(store.ReadRecentFile(0, path));
  EXPECT_EQ(path, "");
  int blockSize = -1;
  EXPECT_EQ(store.ReadIntermediateFileMode(blockSize), 0);
  EXPECT_EQ(blockSize, 0);
  WINDOWPLACEMENT placement;
  EXPECT_FALSE(store.ReadWindowPlacement(placement));
}

TEST_F(AppUserFile, TheOptionsLiveInTheProgramsProfile) {
  ASSERT_TRUE(WriteAppProfileString("Oppsett", "AvbrytBeregning", "2"));
  // The section is spelled in lower case here and still found, so letter case does not separate
  // sections.
  ASSERT_TRUE(WriteAppProfileString("oppsett", "3DLOOK", "0"));
  ASSERT_TRUE(WriteAppProfileString("Oppsett", "åpnesistefil", "0"));
  CAppUserFile store;
  EXPECT_EQ(store.ReadCancelCalculation(), 2);
  EXPECT_EQ(store.Read3DLook(), 0);
  EXPECT_EQ(store.ReadOpenLastFile(), 0);
}

struct ModeCase {
  const char* text;
  int mode;
  int blockSize;
};

TEST_F(AppUserFile, IntermediateFileModeAndBlockSize) {
  // A block size counts for mode 2 alone, so "1,4096" gives 0. It is limited to 0 through 65535:
  // 100000 becomes 65535 and -5 becomes 0. Comma, semicolon and space all separate the numbers,
  // and text that is no number gives mode 0.
  const ModeCase cases[] = {
      {"2,100000", 2, 65535}, {"2,-5", 2, 0},    {"3", 3, 0},      {"", 0, 0},    {"2", 2, 0},
      {"2;4096", 2, 4096},    {"2 512", 2, 512}, {"1,4096", 1, 0}, {"abc", 0, 0}, {"2,", 2, 0},
  };
  for (const ModeCase& c : cases) {
    CAppUserFile writer;
    ASSERT_TRUE(writer.WriteString("Oppsett", "Mellomfil", c.text));
    CAppUserFile store;
    int blockSize = -1;
    EXPECT_EQ(store.ReadIntermediateFileMode(blockSize), c.mode) << c.text;
    EXPECT_EQ(blockSize, c.blockSize) << c.text;
  }
}

// Stands in for a window of the user interface.
struct FakeWindow {
  WINDOWPLACEMENT placement;
  // The store accepts this unrelated type because it needs nothing from a window but this call.
  bool GetWindowPlacement(WINDOWPLACEMENT* out) const {
    *out = placement;
    return true;
  }
};

TEST_F(AppUserFile, WindowPlacementsRoundTripAndNeedAllElevenNumbers) {
  FakeWindow window;
  window.placement.flags = 2;
  window.placement.showCmd = SW_SHOWMAXIMIZED;
  window.placement.ptMinPosition = {-1, -1};
  window.placement.ptMaxPosition = {-8, -8};
  window.placement.rcNormalPosition = {22, 29, 1200, 900};
  {
    CAppUserFile store;
    ASSERT_TRUE(store.WriteWindowPlacement(window));
    std::string text;
    store.ReadString("Oppsett", "Vindu", "", text);
    // The order is length, flags, show command, minimum point, maximum point and normal rectangle.
    // The length 44 is not set by the test.
    EXPECT_EQ(text, "44,2,3,-1,-1,-8,-8,22,29,1200,900");
  }
  CAppUserFile store;
  WINDOWPLACEMENT read;
  ASSERT_TRUE(store.ReadWindowPlacement(read));
  EXPECT_EQ(read, window.placement);

  const char* rejected[] = {"44,2,3,-1,-1,-8,-8,22,29,1200", "44,2,3,-1,-1,-8,-8,22,29,1200,x", "44"};
  for (const char* text : rejected) {
    ASSERT_TRUE(store.WriteWindowPlacementText(text));
    WINDOWPLACEMENT unchanged;
    // The marker 77 shows that a rejected text leaves the caller's structure untouched. The three
    // texts have ten numbers, a last part that is no number, and a single number.
    unchanged.showCmd = 77;
    EXPECT_FALSE(store.ReadWindowPlacement(unchanged)) << text;
    EXPECT_EQ(unchanged.showCmd, 77u);
  }
  // Mixed separators are accepted as long as eleven numbers result.
  ASSERT_TRUE(store.WriteWindowPlacementText("44; 0;1 0 0 -1 -1 10,20,30,40"));
  ASSERT_TRUE(store.ReadWindowPlacement(read));
  EXPECT_EQ(read.showCmd, 1u);
  EXPECT_EQ(read.rcNormalPosition, (RECT{10, 20, 30, 40}));
}

TEST_F(AppUserFile, ChildPlacementsHaveTheirOwnSectionAndKey) {
  EXPECT_EQ(MakeSetupSectionName(2), "Oppsett2");
  // The key number is one higher than the index, while the section uses the index as it is.
  EXPECT_EQ(MakeWindowKeyName(2), "Vindu3");
  WINDOWPLACEMENT placement;
  placement.rcNormalPosition = {1, 2, 3, 4};
  std::string text;
  FormatWindowPlacement(placement, text);
  CAppUserFile store;
  ASSERT_TRUE(store.WriteString(MakeSetupSectionName(2), MakeWindowKeyName(2), text));
  WINDOWPLACEMENT read;
  // Nothing is stored for window 1 of this section, so the placement of window 2 must not be
  // returned for it.
  EXPECT_FALSE(store.ReadChildPlacement(2, 1, read));
  ASSERT_TRUE(store.ReadChildPlacement(2, 2, read));
  EXPECT_EQ(read, placement);
}

TEST_F(AppUserFile, ColoursAndRecentFiles) {
  {
    CAppUserFile store;
    ASSERT_TRUE(store.WriteColour(0, RGB(255, 127, 255)));
    ASSERT_TRUE(store.WriteRecentFile(0, "/home/kari/bjelke.vnf"));
    ASSERT_TRUE(store.WriteRecentFile(3, "C:\\Prosjekt\\søyle.vnf"));
  }
  CAppUserFile store;
  EXPECT_EQ(store.ReadColour(0, 0), 0xFF7FFFu);
  std::string text;
  store.ReadString("Oppsett", "Farge1", "", text);
  // Colours are stored as decimal text: 0xFF7FFF is 16744447. Keys count from one, so colour 0 is
  // Farge1 and recent file 3 is Fil4.
  EXPECT_EQ(text, "16744447");
  std::string path;
  ASSERT_TRUE(store.ReadRecentFile(0, path));
  EXPECT_EQ(path, "/home/kari/bjelke.vnf");
  ASSERT_TRUE(store.ReadRecentFile(3, path));
  EXPECT_EQ(path, "C:\\Prosjekt\\søyle.vnf");
  // Entries 0 and 3 were written and the gap between them stays empty; reading does not move on to
  // the next file.
  EXPECT_FALSE(store.ReadRecentFile(1, path));
  store.ReadString("SisteFiler", "Fil4", "", text);
  EXPECT_EQ(text, "C:\\Prosjekt\\søyle.vnf");
}

TEST(AppUserFileWithoutProfile, ReadsDefaultsAndRefusesWrites) {
  // The profile is cleared explicitly, since an earlier test may have set one. Reads then fall
  // back to their defaults, while writes report failure.
  ClearApplicationProfile();
  CAppUserFile store;
  EXPECT_EQ(store.ReadCancelCalculation(), 1);
  EXPECT_FALSE(store.WriteColour(0, 0));
}

}  // namespace
