/*
 * Checks small helpers for rounding, screen units, paths, temporary files, fonts and messages,
 * mostly through tables of input and expected result. Tests that replace something global, the
 * screen metrics or the message sink, do so with a local object. The screen metrics must be put
 * back before that object goes. File tests work below the fixture's root directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "framework/data/VnUtilities.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/ScreenMetrics.h"

namespace {

TEST(RoundHalfUp, HalvesGoUpAlsoBelowZero) {
  // The results fit floor(value + 0.5): -2.5 gives -2, and -2.6 becomes -2.1 and then -3. Values
  // outside the int range stop at its ends. The lowest int is written as a subtraction because
  // 2147483648 does not fit an int.
  const std::pair<double, int> cases[] = {
      {2.5, 3},  {-2.5, -2}, {2.4999, 2}, {-2.6, -3},         {0.5, 1},
      {-0.5, 0}, {3.0, 3},   {-3.0, -3},  {1e20, 2147483647}, {-1e20, -2147483647 - 1}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfUp(value), expected) << value;
  EXPECT_EQ(RoundHalfUp(std::numeric_limits<double>::quiet_NaN()), 0);
}

// A screen with 120 pixels to the inch in both directions.
struct Screen120 : CScreenMetrics {
  int GetLogPixelsX() const override { return 120; }
  int GetLogPixelsY() const override { return 120; }
};

TEST(PointsToPixels, FollowsTheScreensResolution) {
  // A point is 1/72 inch, so pixels are points * resolution / 72, rounded. The default of 96 gives
  // 10 * 96 / 72 = 13.33, at 120 it is 16.67.
  EXPECT_EQ(PointsToPixels(72), 96);
  EXPECT_EQ(PointsToPixels(10), 13);  // 13.33
  EXPECT_EQ(PointsToPixels(9), 12);
  EXPECT_EQ(PointsToPixels(-9), -12);
  Screen120 screen;
  SetScreenMetrics(&screen);
  EXPECT_EQ(PointsToPixels(10), 17);  // 16.67
  EXPECT_EQ(PointsToPixels(3), 5);    // 5.0
  // The metrics are held by pointer to a local object, so null must be set before it goes out of
  // scope; the default resolution then applies again.
  SetScreenMetrics(nullptr);
  EXPECT_EQ(PointsToPixels(72), 96);
}

TEST(AddTrailingBackslash, AppendsOnlyWhereNoSeparatorEnds) {
  // An empty path also gets a backslash, and a forward slash counts as a separator already in
  // place.
  const std::pair<const char*, const char*> cases[] = {{"", "\\"},
                                                       {"C:\\QVINT", "C:\\QVINT\\"},
                                                       {"C:\\QVINT\\", "C:\\QVINT\\"},
                                                       {"/opt/qvint/", "/opt/qvint/"}};
  for (const auto& [path, expected] : cases) {
    std::string text = path;
    AddTrailingBackslash(text);
    EXPECT_EQ(text, expected);
  }
  EXPECT_EQ(MaxUserInitialsLength(), 3);
}

using Utilities = SettingsTest;

TEST_F(Utilities, FilesExistByEitherSeparator) {
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(Root() + "/none"));
  WriteBytes(Root() + "/mappe/fil.vnf", "x");
  // The file was written with forward slashes and is found with backslashes. The next check shows
  // that a directory counts as existing too.
  EXPECT_TRUE(FileExists(Root() + "\\mappe\\fil.vnf"));
  EXPECT_TRUE(FileExists(Root() + "/mappe"));
}

TEST_F(Utilities, TemporaryFilesAreCreatedAtOnceForTheOwnerOnly) {
  std::string directory;
  GetTempDirectory(directory);
  EXPECT_EQ(directory, Root() + "/tmp/");
  std::string first, second;
  ASSERT_TRUE(MakeTempFileName(first));
  // The first file already exists at this point, so its name is taken and the second call has to
  // find another.
  ASSERT_TRUE(MakeTempFileName(second));
  EXPECT_NE(first, second);
  // rfind from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(first.rfind(directory + "~vn", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(first.c_str(), &st), 0);
  // The mask leaves the permission bits without the file type; 0600 is reading and writing for the
  // owner and nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(DefaultFont, IsArialAtNormalWeightWithProofQuality) {
  std::string face;
  GetDefaultFontFace(face);
  EXPECT_EQ(face, "Arial");
  LOGFONT font;
  // Values that are wrong on purpose, so that the zeros below show the fields were written.
  font.lfHeight = 99;
  font.lfItalic = 1;
  InitDefaultLogFont(font);
  EXPECT_EQ(font.lfHeight, 0);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfEscapement, 0);
  EXPECT_EQ(font.lfOrientation, 0);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfUnderline, 0);
  EXPECT_EQ(font.lfStrikeOut, 0);
  EXPECT_EQ(font.lfCharSet, 0);
  EXPECT_EQ(font.lfOutPrecision, 0);
  EXPECT_EQ(font.lfClipPrecision, 0);
  EXPECT_EQ(font.lfQuality, 2);
  EXPECT_EQ(font.lfPitchAndFamily, 34);
  EXPECT_EQ(font.FaceName(), "Arial");
}

TEST(Messages, ShowTheTextAndTheSecondLineWithTheirIcon) {
  RecordingSink sink;
  ShowMessage(TRUE, "Feil", "Detaljer");
  ShowMessage(FALSE, "Melding");
  ShowMessageWithId(FALSE, "Tekst", 27019);
  // An id of 0 stands for no second line, so the text has no line break.
  ShowMessageIds(TRUE, 27344, 0);
  // Both lines come from ids, in the order of the arguments.
  ShowFormattedError(27019, 27345);
  ASSERT_EQ(sink.messages.size(), 5u);
  EXPECT_EQ(sink.messages[0].text, "Feil\nDetaljer");
  EXPECT_EQ(sink.messages[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(sink.messages[1].text, "Melding");
  EXPECT_EQ(sink.messages[1].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(sink.messages[2].text, "Tekst\nSide:  ");
  EXPECT_EQ(sink.messages[3].text, "Ikke nok minne.");
  EXPECT_EQ(sink.messages[3].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(sink.messages[4].text, "Side:  \nFunksjon ikke supportert.");
  EXPECT_EQ(sink.messages[4].type, MB_OK | MB_ICONERROR);
}

TEST(ReportException, ShowsTheTextOfEachKind) {
  struct Case {
    std::function<void()> raise;
    const char* text;  // null: no message
  };
  // A null text and an empty one differ: the user exception shows no message, whereas an exception
  // of unknown kind shows one with empty text, so its own "intern" does not appear. Cause 42 is
  // not a known archive cause and gets the unspecified text.
  const Case cases[] = {
      {[] { ThrowMemoryException(); }, "Ikke nok minne."},
      {[] { ThrowNotSupportedException(); }, "Funksjon ikke supportert."},
      {[] { ThrowArchiveException(CArchiveException::endOfFile); },
       "Feil har oppstått ved serialisering.\nKom slutten av filen ved lesing av et objekt."},
      {[] { ThrowArchiveException(42); }, "Feil har oppstått ved serialisering.\nUspesifisert feil."},
      {[] { ThrowFileException(CFileException::fileNotFound); },
       "Feil har oppstått ved fil I/O.\nFilen ble ikke funnet."},
      {[] { ThrowFileException(CFileException::diskFull); },
       "Feil har oppstått ved fil I/O.\nDisken er full."},
      {[] { ThrowResourceException(); }, "Ressurs ikke funnet eller ikke allokert."},
      {[] { ThrowUserException(); }, nullptr},
      {[] { throw std::runtime_error("intern"); }, ""},
  };
  for (const Case& c : cases) {
    // A new sink for each case, so the counts below concern this exception alone.
    RecordingSink sink;
    try {
      c.raise();
    } catch (const std::exception& e) {
      // The exception arrives as a reference to std::exception and keeps its real type, by which
      // the texts can differ.
      ReportException(e);
    }
    if (!c.text) {
      EXPECT_TRUE(sink.messages.empty());
      continue;
    }
    ASSERT_EQ(sink.messages.size(), 1u) << c.text;
    EXPECT_EQ(sink.messages[0].text, c.text);
    // The mask singles out the icon, leaving the buttons out of the comparison.
    EXPECT_EQ(sink.messages[0].type & MB_ICONMASK, MB_ICONERROR);
  }
}

}  // namespace
