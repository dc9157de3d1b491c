/*
 * Checks the page layout store and the project template built on it: the defaults an empty store
 * gives, the exact bytes of a saved template, the round trip of its sections and the text form of
 * a font entry. A store made without a path works on a registry key and one made with a path on
 * that file, through the same read and write calls. Round trips write through one object in an
 * inner scope and read through a new one, so the values must come from storage. The last tests
 * call the font and default-row functions directly, without the fixture.
 */
#include <gtest/gtest.h>

#include "framework/data/ZebProject.h"
#include "framework/data/settings/ProjectIniFile.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/Registry.h"

namespace {

using ProjectSettings = SettingsTest;

// The font table as a reader of the layout expects it: size in tenths of a
// point, and the character height of that size on a 96-pixel screen.
struct FontRow {
  int size;
  LONG weight;
  BYTE underline;
};
// The position is the zero-based font index used by ReadFont; the stored keys count from one, so
// row 0 is Font1.
const FontRow kFonts[12] = {{200, 700, 0}, {160, 400, 0}, {90, 400, 0},  {90, 400, 0},
                            {80, 400, 0},  {110, 700, 1}, {100, 700, 1}, {90, 700, 0},
                            {90, 700, 1},  {90, 400, 0},  {90, 400, 0},  {80, 400, 0}};
const int kBlankLines[7] = {1, 1, 1, 1, 1, 1, 0};

TEST_F(ProjectSettings, AnEmptyStoreReadsTheDefaultTables) {
  CProjectIniFile store;
  EXPECT_EQ(store.GetKeyPath(), "Software\\KVL\\QVINT\\Duvaru");
  EXPECT_EQ(store.ReadLayoutFlags(), 125796318);
  EXPECT_EQ(store.ReadTopMargin(), 10.0);
  EXPECT_EQ(store.ReadBottomMargin(), 10.0);
  EXPECT_EQ(store.ReadLeftMargin(), 20.0);
  EXPECT_EQ(store.ReadRightMargin(), 10.0);
  EXPECT_EQ(store.ReadPenWidth(), 0.1);
  EXPECT_EQ(store.ReadPageNoStart(), 1);
  std::string text;
  store.ReadPageNoPrefix(text);
  EXPECT_EQ(text, "Side:  ");
  store.ReadHeaderText(text);
  EXPECT_EQ(text, "");
  store.ReadFirstPageText(text);
  EXPECT_EQ(text, "");

  ASSERT_EQ(store.ReadBlankLineCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(store.ReadBlankLines(i), kBlankLines[i]) << i;
  ASSERT_EQ(store.ReadFontCount(), 12);
  for (int i = 0; i < 12; ++i) {
    LOGFONT font;
    int size = 0;
    // Preset to a value other than the expected 0, so that the read must set it.
    COLORREF colour = 1;
    EXPECT_GT(store.ReadFont(i, font, size, colour), 0);
    EXPECT_EQ(size, kFonts[i].size) << i;
    // A negative height asks for a character height and not a cell height. For size 200 it is 200
    // * 96 / 720 = 26.67, which MulDiv rounds to 27, hence -27.
    EXPECT_EQ(font.lfHeight, -MulDiv(kFonts[i].size, 96, 720)) << i;
    EXPECT_EQ(font.lfWeight, kFonts[i].weight) << i;
    EXPECT_EQ(font.lfUnderline, kFonts[i].underline) << i;
    EXPECT_EQ(colour, 0u);
    EXPECT_EQ(font.lfQuality, 2);
    EXPECT_EQ(font.lfPitchAndFamily, 34);
    EXPECT_EQ(font.FaceName(), "Arial");
  }
  store.ReadFontText(0, text);
  // An entry lists the colour, the size in tenths of a point, the numeric LOGFONT members in their
  // declared order, and the face name last.
  EXPECT_EQ(text, "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial");
}

TEST_F(ProjectSettings, ATemplateSavedAloneHoldsExactlyTheDefaults) {
  std::string path = Root() + "/Standard mal.vqx";
  CZebProject project(path);
  // Nothing has been stored yet, so the title is the file name without its folder.
  EXPECT_EQ(project.GetTitle(), "Standard mal.vqx");
  project.Save();
  // Comparing the whole file pins down the order of sections and keys, the CRLF line ends and the
  // six decimals of the reals. The prefix is in quotes because its trailing blanks would otherwise
  // be lost when the profile is read.
  std::string expected =
      "[Project]\r\nTitle=Standard mal.vqx\r\n"
      "[PageLayout]\r\nFlag=125796318\r\nTopMargin=10.000000\r\nBottomMargin=10.000000\r\n"
      "LeftMargin=20.000000\r\nRightMargin=10.000000\r\nPenWidth1=0.100000\r\nPagenoStart=1\r\n"
      "PagenoPrefix=\"Side:  \"\r\nHeaderText=\r\nFooterText=\r\nInitials=\r\n"
      "[FirstPageText]\r\nLine1=\r\nCount=1\r\n"
      "[LastPageText]\r\nLine1=\r\nCount=1\r\n"
      "[BlankLines]\r\nCount=7\r\nBlanks1=1\r\nBlanks2=1\r\nBlanks3=1\r\nBlanks4=1\r\nBlanks5=1\r\nBlanks6="
      "1\r\n"
      "Blanks7=0\r\n"
      "[Fonts]\r\nCount=12\r\n"
      "Font1=0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font2=0,160,-21,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font3=0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font4=0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font5=0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font6=0,110,-15,0,0,0,700,0,1,0,0,0,0,2,34,Arial\r\n"
      "Font7=0,100,-13,0,0,0,700,0,1,0,0,0,0,2,34,Arial\r\n"
      "Font8=0,90,-12,0,0,0,700,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font9=0,90,-12,0,0,0,700,0,1,0,0,0,0,2,34,Arial\r\n"
      "Font10=0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font11=0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n"
      "Font12=0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(ProjectSettings, ATemplateRoundTripsEverySection) {
  std::string path = Root() + "\\Mal.vqx";
  {
    CZebProject project(path);
    // Save lays down the defaults first. No second Save follows the writes below, so they must
    // reach the file on their own, at the latest when the project goes out of scope.
    project.Save();
    CProjectIniFile* store = project.GetIniFile();
    store->WriteLayoutFlags(0x12345);
    store->WriteTopMargin(12.5f);
    store->WriteBottomMargin(7.25f);
    store->WriteLeftMargin(25.0f);
    store->WriteRightMargin(8.0f);
    store->WritePenWidth(0.35f);
    store->WritePageNoStart(3);
    store->WritePageNoPrefix(" s. ");
    store->WriteHeaderText("Bjelke B1");
    store->WriteFooterText("Tre & Bygg AS");
    store->WriteInitials("KN");
    // The line breaks, an empty line, leading blanks and a trailing blank must all survive being
    // split over numbered line keys.
    store->WriteFirstPageText("Prosjekt 1234\r\n  Kontor\r\n\r\nStatiske beregninger ");
    store->WriteLastPageText("Slutt");
    store->WriteBlankLineCount(7);
    // The values 2 to 8 differ from the defaults 0 and 1, so a lost write cannot pass as a
    // default.
    for (int i = 0; i < 7; ++i) store->WriteBlankLines(i, i + 2);
    // One more than the default table has, so index 12 is a row with no default behind it.
    store->WriteFontCount(13);
    LOGFONT times;
    int size = 0;
    COLORREF colour = 0;
    // Fills the height from the default size 90. Only the separate size argument says 120 below,
    // and the height is still expected as -12: both are stored as given and neither is derived
    // from the other.
    GetDefaultFont(3, times, size, colour);
    times.SetFaceName("Times New Roman");
    times.lfItalic = 1;
    store->WriteFont(3, times, 120, RGB(0, 0, 255));
    store->WriteFont(12, times, 70, RGB(255, 0, 0));
  }
  // The sections keep the order in which Save created them; the later writes change keys in place
  // and add no section.
  EXPECT_EQ(GetPrivateProfileSectionNames(path),
            (std::vector<std::string>{"Project", "PageLayout", "FirstPageText", "LastPageText", "BlankLines",
                                      "Fonts"}));
  CZebProject project(path);
  const CProjectIniFile& store = *project.GetIniFile();
  EXPECT_EQ(store.ReadLayoutFlags(), 0x12345);
  EXPECT_EQ(store.ReadTopMargin(), 12.5);
  EXPECT_EQ(store.ReadBottomMargin(), 7.25);
  EXPECT_EQ(store.ReadLeftMargin(), 25.0);
  EXPECT_EQ(store.ReadRightMargin(), 8.0);
  // 0.35 has no exact binary form, so the stored decimal text is compared after rounding to float.
  // The margins above are exact in binary and can be compared as doubles.
  EXPECT_EQ(static_cast<float>(store.ReadPenWidth()), 0.35f);
  EXPECT_EQ(store.ReadPageNoStart(), 3);
  std::string text;
  store.ReadPageNoPrefix(text);
  EXPECT_EQ(text, " s. ");
  store.ReadHeaderText(text);
  EXPECT_EQ(text, "Bjelke B1");
  store.ReadFooterText(text);
  EXPECT_EQ(text, "Tre & Bygg AS");
  store.ReadInitials(text);
  EXPECT_EQ(text, "KN");
  store.ReadFirstPageText(text);
  EXPECT_EQ(text, "Prosjekt 1234\r\n  Kontor\r\n\r\nStatiske beregninger ");
  store.ReadLastPageText(text);
  EXPECT_EQ(text, "Slutt");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(store.ReadBlankLines(i), i + 2);
  EXPECT_EQ(store.ReadFontCount(), 13);
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  store.ReadFont(3, font, size, colour);
  EXPECT_EQ(font.FaceName(), "Times New Roman");
  EXPECT_EQ(font.lfItalic, 1);
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(size, 120);
  EXPECT_EQ(colour, RGB(0, 0, 255));
  store.ReadFont(12, font, size, colour);
  EXPECT_EQ(size, 70);
  EXPECT_EQ(colour, RGB(255, 0, 0));
  // The neighbour of the rewritten row must still have its default face.
  store.ReadFont(2, font, size, colour);
  EXPECT_EQ(font.FaceName(), "Arial");
}

TEST_F(ProjectSettings, TheRegistryDefaultKeepsThePrefixBlanksAndDropsEmptyTexts) {
  {
    CProjectIniFile store;
    store.WriteDefaults();
    store.WriteHeaderText("Topp");
    // Writing an empty text removes the value from the registry, as the raw query below shows,
    // while the reader still returns an empty string for it.
    store.WriteHeaderText("");
  }
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KVL\\QVINT\\Duvaru\\PageLayout", KEY_READ, &key),
            ERROR_SUCCESS);
  std::string text;
  EXPECT_EQ(RegQueryStringValue(key, "PagenoPrefix", text), ERROR_SUCCESS);
  // The raw value carries the quotes that protect the blanks; ReadPageNoPrefix takes them off
  // again.
  EXPECT_EQ(text, "\"Side:  \"");
  EXPECT_EQ(RegQueryStringValue(key, "HeaderText", text), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  CProjectIniFile store;
  store.ReadPageNoPrefix(text);
  EXPECT_EQ(text, "Side:  ");
  store.ReadHeaderText(text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(store.ReadFontCount(), 12);
}

TEST_F(ProjectSettings, DefaultRowsCanBeRewrittenFromAnIndexOn) {
  CProjectIniFile store(Root() + "/rows.vqx");
  for (int i = 0; i < 7; ++i) store.WriteBlankLines(i, 5);
  store.WriteBlankLineCount(3);
  // Rewrites the rows from index 4 to the end of the table and sets the count back from 3 to 7.
  // Row 3 lies before the start and keeps its 5.
  store.WriteDefaultBlankLines(4);
  EXPECT_EQ(store.ReadBlankLineCount(), 7);
  EXPECT_EQ(store.ReadBlankLines(3), 5);
  EXPECT_EQ(store.ReadBlankLines(4), 1);
  EXPECT_EQ(store.ReadBlankLines(6), 0);

  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  GetDefaultFont(0, font, size, colour);
  // Gives all rows the font of row 0, size 200, so the one row restored by WriteDefaultFonts(11)
  // stands out with its size 80.
  for (int i = 0; i < 12; ++i) store.WriteFont(i, font, size, colour);
  store.WriteDefaultFonts(11);
  EXPECT_EQ(store.ReadFontCount(), 12);
  store.ReadFont(10, font, size, colour);
  EXPECT_EQ(size, 200);
  store.ReadFont(11, font, size, colour);
  EXPECT_EQ(size, 80);
}

TEST(FontEntry, FacesKeepTheirBlanksAndAreCutTo31Characters) {
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  // The result is the number of fields read: 15 numbers and the face, whose blanks belong to the
  // name.
  EXPECT_EQ(ParseFontEntry("255,120,-16,0,0,0,400,1,0,1,0,3,2,1,18,Times New Roman", font, size, colour), 16);
  EXPECT_EQ(colour, 255u);
  EXPECT_EQ(size, 120);
  EXPECT_EQ(font.lfHeight, -16);
  EXPECT_EQ(font.lfItalic, 1);
  EXPECT_EQ(font.lfStrikeOut, 1);
  EXPECT_EQ(font.lfOutPrecision, 3);
  EXPECT_EQ(font.lfPitchAndFamily, 18);
  EXPECT_EQ(font.FaceName(), "Times New Roman");
  EXPECT_EQ(FormatFontEntry(font, size, colour), "255,120,-16,0,0,0,400,1,0,1,0,3,2,1,18,Times New Roman");

  std::string longFace = "Abcdefghijklmnopqrstuvwxyz Æøå Ærlig";
  ParseFontEntry("0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34," + longFace, font, size, colour);
  // The letters and the blank take 27 bytes, "Æ" and "ø" two each, which makes 31. The "å" would
  // need 33, so the cut falls before it.
  EXPECT_EQ(font.FaceName(), "Abcdefghijklmnopqrstuvwxyz Æø");  // 31 bytes, whole characters
  ParseFontEntry("0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Abcdefghijklmnopqrstuvwxyz01234567", font, size,
                 colour);
  EXPECT_EQ(font.FaceName(), "Abcdefghijklmnopqrstuvwxyz01234");
}

TEST(FontEntry, PartialEntriesKeepTheRestAndGarbageIsHarmless) {
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  // A bold, underlined row is loaded first, so that the members a short entry does not reach can
  // be recognised afterwards.
  GetDefaultFont(5, font, size, colour);
  EXPECT_EQ(ParseFontEntry("16711680,140,-19", font, size, colour), 3);
  // COLORREF keeps blue in the high byte, so 16711680 is 0xFF0000, pure blue.
  EXPECT_EQ(colour, 0xFF0000u);
  EXPECT_EQ(size, 140);
  EXPECT_EQ(font.lfHeight, -19);
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfUnderline, 1);
  EXPECT_EQ(font.FaceName(), "Arial");
  // The inputs cover empty fields, text in place of a number, a number too large for an integer
  // and a lone sign. Only the bound on the face length is checked, not which members change.
  for (const char* garbage :
       {"", ",,,", "x,1", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,99999999999999999999,", "-"}) {
    GetDefaultFont(0, font, size, colour);
    ParseFontEntry(garbage, font, size, colour);
    EXPECT_LE(font.FaceName().size(), 31u);
  }
}

TEST(DefaultRows, RowsPastTheTablesAreSafe) {
  EXPECT_EQ(GetDefaultBlankLines(7), 0);
  EXPECT_EQ(GetDefaultBlankLines(-1), 0);
  LOGFONT font;
  int size = 0;
  COLORREF colour = 5;
  // Index 12 is one past the table. The function still fills its outputs, with size 90 and colour
  // 0 in place of the preset 5.
  GetDefaultFont(12, font, size, colour);
  EXPECT_EQ(size, 90);
  EXPECT_EQ(colour, 0u);
}

}  // namespace
