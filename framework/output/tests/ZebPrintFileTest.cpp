/*
 * Runs reports through CZebPrintFile and checks the records it writes, each a number followed by
 * its fields. BaseSetup supplies the settings and a test adds flags and texts; WriteReport then
 * opens a file in memory, lets a lambda write the body, closes it and hands back the bytes. One
 * test compares those bytes directly, while the others turn them into text lines with
 * DescribeStream and compare all of them or a part cut out by Section or AfterOpening. Tests of
 * groups and tables take their data from CFakePrintBinding. Two further tests cover header row
 * counting in CVnTableInfo and reading company data from settings.
 */
#include <gtest/gtest.h>

#include "FakePrintBinding.h"
#include "PrintStreamTestSupport.h"
#include "StreamBytes.h"
#include "framework/data/settings/QvintIniFile.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/StringTable.h"

using Lines = std::vector<std::string>;
using R = CZebReportSetup;

namespace {

// Used both for the setup and for the expected font record of the byte comparison, so a change
// here moves both sides together.
LOGFONT Arial() {
  LOGFONT lf;
  lf.lfWeight = FW_NORMAL;
  lf.SetFaceName("Arial");
  return lf;
}

// Leaves flags untouched, so a test gets only the page parts it asks for. The four margins all
// differ, which makes a swapped pair visible in the opening records.
CZebReportSetup BaseSetup() {
  CZebReportSetup s;
  s.topMargin = 20;
  s.bottomMargin = 15;
  s.leftMargin = 25;
  // Margins are written as whole tenths, so 12.5 becomes 125 in "13 1 125" and 20 becomes 200 in
  // "13 2 200". The fraction here shows that scaling happens before the conversion to an integer.
  s.rightMargin = 12.5f;
  // Written as whole hundredths: 0.25 gives the 25 in the rule records "101 0 -14 -15 25 0" and in
  // the page frame record "103 25 20 20".
  s.penWidth = 0.25f;
  s.pageNumberPrefix = "Side:  ";
  s.fonts = {{Arial(), 100, 0}};
  // Each entry equals its own index, so the count in a "37 n" record after a style change tells
  // which entry was used: a level 0 heading gives "37 2" and a level 1 heading "37 3".
  s.blankLines = {0, 1, 2, 3, 4, 5, 6};
  // A fixed time keeps the expected dates constant. The single-digit minute and second also check
  // the zero padding, as in "14:05:09".
  s.printTime = CTime(2026, 12, 13, 14, 5, 9);
  return s;
}

// Produces one complete report and returns its bytes. The callback runs between Open and Close, so
// its records land after the opening records and before the closing ones; an empty callback leaves
// just what the setup itself causes.
std::vector<BYTE> WriteReport(const CZebReportSetup& setup,
                              const std::function<void(CZebPrintFile&)>& write) {
  // The print mode is set through a static call, not on the file object, so it is put in a known
  // state before each report instead of being inherited from an earlier test.
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  CZebPrintFile file;
  file.SetReportSetup(setup);
  // An ASSERT_ macro can't be used here, since GoogleTest allows those only in functions returning
  // void. A failed Open is therefore reported, but the function carries on.
  EXPECT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
  write(file);
  file.Close();
  // The bytes are fetched after Close, so that the closing records, such as last-page text and the
  // final "0", are included. The cast relies on targetMemory having been passed to Open, and the
  // data must be taken before the local file object goes out of scope.
  return static_cast<CMemFile*>(file.GetFile())->Data();
}

// The described records from the first one equal to `from` up to and
// including the first one equal to `to` after it.
Lines Section(const Lines& all, const std::string& from, const std::string& to) {
  // A missing `from` gives an empty list, which fails against the expected records instead of
  // crashing. The search for `to` starts one record later, so equal markers would still span two
  // records; if `to` is missing, everything to the end is returned.
  auto begin = std::find(all.begin(), all.end(), from);
  if (begin == all.end()) return {};
  auto end = std::find(begin + 1, all.end(), to);
  return Lines(begin, end == all.end() ? all.end() : end + 1);
}

// The records after the opening records (up to and including the first
// heading-numbering record and the fonts).
Lines AfterOpening(const Lines& all) {
  // The space in the prefix matters: "9 " matches record 9 alone, not a record number that merely
  // begins with 9. Both loops stop at the end of the list, so a stream without such a record gives
  // an empty result.
  auto it = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("9 ", 0) == 0; });
  while (it != all.end() && it->rfind("9 ", 0) == 0) ++it;
  return Lines(it, all.end());
}

// Builds a string field with the quotes that DescribeStream puts around it. The text is looked up
// when the test runs, so these expectations follow the string table instead of repeating its
// wording.
std::string Q(UINT id) { return "'" + LoadString(id) + "'"; }

}  // namespace

TEST(ZebPrintFile, SmallReportIsWrittenByteForByte) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagHeaderPageNumber | R::flagHeaderCompanyName | R::flagFooterText | R::flagFigureFrame;
  s.penWidth = 0.5f;
  s.companyName = "Byggfirma AS";
  s.footerText = "Bunntekst";
  // Replaces the distinct counts of BaseSetup, so the chapter heading below is preceded by one
  // line, "37 1", where the base values would give "37 2".
  s.blankLines = {0, 1, 1, 1, 1, 1, 1};
  std::vector<BYTE> stream = WriteReport(s, [](CZebPrintFile& f) {
    f.WriteHeading("Laster", 0);
    // The two definitions receive tab numbers 0 and 1 in order of creation, and these return as
    // the tab field of the 51 records. The decimal tab is written as record 6 with the 2 decimals
    // as an extra last field, the plain one as record 5.
    int name = f.DefineTab(0, -5, 0, 0);
    int value = f.DefineDecimalTab(300, -5, 0, 0, 2);
    const char* rows[][2] = {{"Egenlast", "1,50"}, {"Nyttelast", "2,00"}, {"Snølast", "3,25"}};
    for (const auto& row : rows) {
      f.WriteTextAtTab(row[0], name, 0);
      f.WriteTextAtTab(row[1], value, 1);
      f.WriteBlankLines(1);
    }
    // Bit 0x10 holds the area back until something is drawn and is not itself written. The
    // remaining 0x20 plus the 1 that comes with flagFigureFrame gives 0x21, the last field of the
    // expected record 32.
    f.SetWorldWindow(0, 300, 0, 0, 0, 0, 100, 50, 0x10 | 0x20);
    f.MoveTo(0, 0);
    f.LineTo(100, 50);
    f.TextOut(10, 40, "A");
    f.EndFigureArea();
  });

  CStreamBytes e;
  // Margins come in the order top, bottom, left, right, under the indexes 2, 3, 0 and 1. The right
  // one shows the scaling: 12.5 is written as 125.
  e.i(13).i(2).i(200).i(13).i(3).i(150).i(13).i(0).i(250).i(13).i(1).i(125);
  e.i(14).i(1).i(15).s("Side:  ");
  e.i(2).i(0).i(0).i(-13).i(-12).i(16).i(0).i(11).i(0);
  e.i(9).i(0).font(Arial()).i(100).i(0);
  // Page header: company name with the page number on its line.
  e.i(26).i(16).i(0).i(20).i(3).i(1).raw("Byggfirma AS").b(0);
  e.i(20).i(3).i(19).i(1).i(43).i(19).i(0).i(37).i(1).i(37).i(0).i(27);
  // Page footer.
  e.i(28).i(16).i(0).i(20).i(4).i(37).i(1).i(1).raw("Bunntekst").b(0).i(37).i(1).i(29);
  // Chapter heading.
  e.i(20).i(5).i(37).i(1).i(49).s("1.").s("Laster").i(0).i(-1).i(0);
  // Table of three rows.
  e.i(5).i(0).i(0).i(-5).i(0).i(0).i(6).i(1).i(300).i(-5).i(0).i(0).i(2);
  e.i(51).s("Egenlast").i(0).i(0).i(51).s("1,50").i(1).i(1).i(37).i(1);
  e.i(51).s("Nyttelast").i(0).i(0).i(51).s("2,00").i(1).i(1).i(37).i(1);
  e.i(51).s("Snølast").i(0).i(0).i(51).s("3,25").i(1).i(1).i(37).i(1);
  // Figure area, framed, written with the first drawing record.
  e.i(32).i(0).i(300).i(0).i(0).f(0).f(0).f(100).f(50).i(0x21);
  e.i(82).f(0).f(0).i(83).f(100).f(50).i(80).f(10).f(40).s("A").i(33);
  e.i(0);
  EXPECT_EQ(StreamBody(stream), e.bytes);
}

// The page number flag yields the number and prefix records 14 and 15 among the opening records,
// but no 26 to 27 section. A header section needs some other content, which the number then joins.
TEST(ZebPrintFile, PageNumberAloneMakesNoHeader) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagHeaderPageNumber;
  s.firstPageNumber = 5;
  Lines all = DescribeStream(WriteReport(s, [](CZebPrintFile&) {}));
  EXPECT_EQ(all, (Lines{"13 2 200", "13 3 150", "13 0 250", "13 1 125", "14 5", "15 'Side:  '",
                        "2 0 0 -13 -12", "16 0", "11 0", "9 0 font(Arial) 100 0", "0"}));
}

TEST(ZebPrintFile, PageFrameAndNewPageAtChapters) {
  CZebReportSetup s = BaseSetup();
  // The new-page flag turns "11 0" into "11 1", and the frame adds record 103. Both rule flags are
  // set on purpose, to check that they produce nothing together with the frame.
  s.flags = R::flagPageFrame | R::flagNewPageAtChapter | R::flagHeaderRuleBefore | R::flagFooterRuleAfter;
  Lines all = DescribeStream(WriteReport(s, [](CZebPrintFile&) {}));
  // With the page frame the outer rules are left to the frame: no sections.
  EXPECT_EQ(all, (Lines{"13 2 200", "13 3 150", "13 0 250", "13 1 125", "103 25 20 20", "2 0 0 -13 -12",
                        "16 0", "11 1", "9 0 font(Arial) 100 0", "0"}));
}

// Switches on several header parts at once to fix their order: rule, module, date, page number,
// chapter, rule. The module label is measured with records 52 and 53 to place tab 0, which "7 0"
// releases once the line is done.
TEST(ZebPrintFile, PageHeaderLines) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagHeaderDateTime | R::flagHeaderPageNumber | R::flagHeaderModule | R::flagHeaderChapter |
            R::flagHeaderRuleBefore | R::flagHeaderRuleAfter | R::flagHeaderProjectHeading;
  s.headerProjectHeading = "";  // empty: no line
  Lines header = Section(DescribeStream(WriteReport(s, [](CZebPrintFile&) {})), "26", "27");
  EXPECT_EQ(header, (Lines{"26",
                           "16 0",
                           "20 3",
                           "101 0 -14 -15 25 0",
                           "37 1",
                           "52 0",
                           "53 0 9 'Programmodul:' 1 5",
                           "5 0 -19 -5 0 0",
                           "1 'Programmodul:'",
                           "51 " + Q(27009) + " 0 0",
                           "20 3",
                           "19 2",
                           "1 '13.12.2026  14:05:09'",
                           "19 0",
                           "20 3",
                           "19 1",
                           "43",
                           "19 0",
                           "37 1",
                           "7 0",
                           "50 -1 0",
                           "37 1",
                           "101 1 -14 -15 25 0",
                           "37 1",
                           "37 0",
                           "27"}));
}

// Without the page frame both footer rules are written, as "101 0" before the lines and "101 1"
// after them. The text comes before the document path whatever the order of the flags, and no line
// break follows the last rule.
TEST(ZebPrintFile, PageFooterLines) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagFooterRuleBefore | R::flagFooterText | R::flagFooterDocumentPath | R::flagFooterRuleAfter;
  s.footerText = "Bunntekst";
  s.documentPath = "/prosjekt/bjelke.vnf";
  Lines footer = Section(DescribeStream(WriteReport(s, [](CZebPrintFile&) {})), "28", "29");
  EXPECT_EQ(footer,
            (Lines{"28", "16 0", "20 4", "37 1", "101 0 -14 -15 25 0", "37 1", "1 'Bunntekst'", "37 1",
                   "19 1", "1 '/prosjekt/bjelke.vnf'", "19 0", "37 1", "101 1 -14 -15 25 0", "29"}));
}

// Checks the order of the blocks and their label columns. In each block the labels are measured
// first, then a tab is set from them, then the lines are written. A label is measured even if its
// line is dropped: 'Telefaks:' counts towards the width, but with no fax number set it is never
// printed. The unset second address line likewise leaves no record.
TEST(ZebPrintFile, FirstPageBlocks) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagFirstCompanyName | R::flagFirstAddress | R::flagFirstDate | R::flagFirstSignature |
            R::flagProgramIdentification | R::flagFirstDocumentPath | R::flagFirstDocumentHeading;
  s.companyName = "Byggfirma AS";
  s.address1 = "Storgata 1";
  s.postalPlace = "0150 Oslo";
  s.phone = "22 00 00 00";
  s.signature = "ABC";
  s.standardText = "NS 3470";
  s.documentPath = "/prosjekt/bjelke.vnf";
  s.firstPageDocumentHeading = "Bjelke over garasje";
  s.extraTitle = "Tillegg";
  Lines all = AfterOpening(DescribeStream(WriteReport(s, [](CZebPrintFile&) {})));
  EXPECT_EQ(all, (Lines{"20 0",
                        "1 'Byggfirma AS'",
                        "37 1",
                        "20 1",
                        "1 'Storgata 1'",
                        "37 1",
                        "1 '0150 Oslo'",
                        "37 1",
                        "52 0",
                        "53 0 1 'Telefon:' 1 5",
                        "53 0 1 'Telefaks:' 1 5",
                        "5 0 -19 -5 0 0",
                        "1 'Telefon:'",
                        "51 '22 00 00 00' 0 0",
                        "37 1",
                        "7 0",
                        "20 2",
                        "37 2",
                        "1 'Bjelke over garasje'",
                        "37 1",
                        "20 9",
                        "37 2",
                        "52 0",
                        "53 0 9 'Dato:' 1 5",
                        "53 0 9 'Signatur:' 1 5",
                        "5 1 -19 -5 0 0",
                        "20 9",
                        "1 'Dato:'",
                        "20 10",
                        "51 '13. desember  2026' 1 0",
                        "37 1",
                        "20 9",
                        "1 'Signatur:'",
                        "20 10",
                        "51 'ABC' 1 0",
                        "37 1",
                        "7 1",
                        "52 0",
                        "53 0 9 'Programsystem:' 1 5",
                        "53 0 9 'Programmodul:' 1 5",
                        "53 0 9 'Norm:' 1 5",
                        "5 2 -19 -5 0 0",
                        "20 9",
                        "37 2",
                        "1 " + Q(27381),
                        "37 1",
                        "20 9",
                        "1 'Programsystem:'",
                        "20 10",
                        "51 " + Q(27008) + " 2 0",
                        "37 1",
                        "20 9",
                        "1 'Programmodul:'",
                        "20 10",
                        "51 " + Q(27009) + " 2 0",
                        "37 1",
                        "20 9",
                        "1 'Norm:'",
                        "20 10",
                        "51 'NS 3470' 2 0",
                        "37 1",
                        "7 2",
                        "20 9",
                        "1 " + Q(27010),
                        "37 1",
                        "20 9",
                        "37 2",
                        "52 0",
                        "53 0 9 'Dokument:' 1 5",
                        "5 3 -19 -5 0 0",
                        "20 9",
                        "1 'Dokument:'",
                        "20 10",
                        "51 '/prosjekt/bjelke.vnf' 3 0",
                        "37 1",
                        "20 2",
                        "37 2",
                        "1 'Tillegg'",
                        "37 1",
                        "39",
                        "0"}));
}

TEST(ZebPrintFile, ContentsRequestAndLastPage) {
  CZebReportSetup s = BaseSetup();
  // The contents request is written ahead of the body. The level 1 heading has no chapter before
  // it, so its number is '0.1'. A heading record with empty texts and level -1 precedes the
  // last-page text, whose line break stays inside a single text record.
  s.flags = R::flagTableOfContents | R::flagLastPageText;
  s.lastPageText = "Slutt\r\nHilsen";
  Lines all =
      AfterOpening(DescribeStream(WriteReport(s, [](CZebPrintFile& f) { f.WriteHeading("Kap", 1); })));
  EXPECT_EQ(all, (Lines{"10 'Innholdsfortegnelse' 5 8 9 0", "20 6", "37 3", "49 '0.1' 'Kap' 1 -1 0",
                        "49 '' '' -1 -1 0", "20 9", "37 1", "37 2", "1 'Slutt\r\nHilsen'", "37 1", "0"}));
}

TEST(ZebPrintFile, DeferredFigureFrames) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagFigureFrame;
  std::vector<BYTE> stream = WriteReport(s, [](CZebPrintFile& f) {
    // Two deferred areas in a row: the second replaces the first while it is still pending, so
    // only the height of 200 reaches the stream. Its flags 0x10 | 0x40 are written as 0x40 + 1 =
    // 65.
    f.SetWorldWindow(0, 100, 0, 0, 1, 2, 10, 10, 0x10);
    f.SetWorldWindow(0, 200, 5, 5, 3, 4, 20, 20, 0x10 | 0x40);
    CVnPoint origin;
    // The origin comes from the pending area, before any record for it exists.
    f.GetOrigin(origin);
    EXPECT_EQ(origin, CVnPoint(3, 4));
    EXPECT_TRUE(f.HasPendingFrame());
    // Coordinates are taken relative to the origin (3, 4), so (13, 14) is written as 10, 10. This
    // first drawing call also writes out the pending area, ahead of the text.
    f.TextOutFromOrigin(13, 14, "x");
    EXPECT_FALSE(f.HasPendingFrame());
    f.EndFigureArea();
    // A deferred area that nothing is drawn in leaves no records.
    f.SetWorldWindow(0, 100, 0, 0, 0, 0, 1, 1, 0x10);
    f.EndFigureArea();
    // Drawing after the abandoned area shows that EndFigureArea really dropped it: only record 82
    // appears, with no 32 in front.
    f.MoveTo(0, 0);
    // Written at once.
    f.SetWorldWindow(0, 50, 0, 0, 0, 0, 1, 1, 4);
  });
  EXPECT_EQ(AfterOpening(DescribeStream(stream)),
            (Lines{"32 0 200 5 5 3f 4f 20f 20f 65", "80 10f 10f 'x'", "33", "82 0f 0f",
                   "32 0 50 0 0 0f 0f 1f 1f 5", "0"}));
}

// Covers a numeric and an enumerated value in one group. WriteReport isn't used because the test
// needs its own subclass to count the OnGroupValue calls, so the same setup steps are repeated
// here.
TEST(ZebPrintFile, GroupsSideBySideWithTheirTabs) {
  CZebReportSetup s = BaseSetup();
  CFakePrintBinding b;
  b.rows = 1;
  // The format's one decimal is used for measuring: ",0" is appended to the value text, giving
  // '11000,0', and since the column shares one decimal tab, also to 'Ja'. The printed text stays
  // '11000'.
  b.columns[0] = {CVnPrintBinding::typeDouble, "%.1f", {"11000"}, "", "", {}};
  // The last member, {true}, causes the pair of 63 records around 'Ja'; the first column leaves it
  // empty and gets none.
  b.columns[1] = {CVnPrintBinding::typeInt, "%d", {"Ja"}, "", "", {true}};
  struct Counting : CZebPrintFile {
    int values = 0;
    void OnGroupValue(int, const CVnGroupColInfo&, CVnPrintBinding*) override { ++values; }
  };
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  Counting f;
  f.SetReportSetup(s);
  ASSERT_TRUE(f.Open(nullptr, CVnPrintFile::targetMemory));
  int g = f.AddGroup(&b, 27386, 0, 0, 0, 0, 0, CVnGroupInfo::kNumberedTitle);
  f.SetGroupColumn(g, 0, 27378, 27380, 27389, 0, 0);
  f.SetGroupColumn(g, 1, 27379, 0, 0, 1043, 0);
  // An unknown group number must be ignored: the expected records and the count of two values show
  // no trace of this call.
  f.SetGroupColumn(g + 7, 1, 27379, 0, 0, 0, 0);  // no such group
  f.PrintGroups();
  f.Close();
  EXPECT_EQ(f.values, 2);
  EXPECT_EQ(b.lastFlags, 0x11);  // the enumerated value text
  EXPECT_EQ(b.lastBase, 1043u);
  // Tabs, not record order, decide where a text ends up: the unit 'Norm:' goes to tab 4 and is
  // written before the value at tab 3. Because of kNumberedTitle the group title is a numbered
  // heading, record 49, instead of plain text.
  EXPECT_EQ(AfterOpening(DescribeStream(static_cast<CMemFile*>(f.GetFile())->Data())),
            (Lines{"5 0 0 -5 0 0",
                   "52 0",
                   "53 0 9 'Dato:' 2 5",
                   "53 0 9 'Tid:' 2 5",
                   "5 1 -19 0 0 0",
                   "52 0",
                   "53 0 9 'Signatur:' 2 5",
                   "53 0 9 '' 2 5",
                   "5 2 -19 1 0 0",
                   "52 0",
                   "53 0 10 '11000,0' 2 5",
                   "53 0 10 'Ja,0' 2 5",
                   "6 3 -19 2 10 -2 1",
                   "5 4 -19 2 0 0",
                   "30 1 0",
                   "20 5",
                   "37 2",
                   "49 '1.' 'Innholdsfortegnelse' 0 0 0",
                   "37 1",
                   "20 9",
                   "37 5",
                   "51 'Dato:' 0 0",
                   "51 'Signatur:' 1 0",
                   "51 'Norm:' 4 0",
                   "20 10",
                   "51 '11000' 3 1",
                   "31",
                   "37 1",
                   "20 9",
                   "51 'Tid:' 0 0",
                   "20 10",
                   "63 16744447 0",
                   "51 'Ja' 3 1",
                   "63 16777215 0",
                   "37 1",
                   "31",
                   "7 2",
                   "7 3",
                   "7 4",
                   "0"}));
}

TEST(ZebPrintFile, TextGroupsWithoutNumbersStartAtTheValueTab) {
  CFakePrintBinding first, second, empty;
  first.rows = second.rows = 1;
  first.columns[0] = {CVnPrintBinding::typeText, "", {"Gran"}, "", "", {}};
  second.columns[0] = {CVnPrintBinding::typeBool, "", {"Ja"}, "", "", {}};
  // A binding without data leaves no records and uses up no tab numbers: the first group takes
  // tabs 0 to 4 and the next printed one continues at 5.
  empty.hasData = false;
  Lines all = AfterOpening(DescribeStream(WriteReport(BaseSetup(), [&](CZebPrintFile& f) {
    // AddGroup's result is passed straight on as the group number. With no numeric column the
    // value is written at tab 2, where the value column starts, and not at the decimal tab 3 as in
    // the previous test.
    f.SetGroupColumn(f.AddGroup(&first, 0, 0, 27378, 0, 27385, 27389, 0), 0, 27378, 0, 27380, 0, 0);
    f.SetGroupColumn(f.AddGroup(&empty, 0, 0, 0, 0, 0, 0, 0), 0, 27378, 0, 0, 0, 0);
    f.SetGroupColumn(f.AddGroup(&second, 0, 0, 0, 0, 0, 0, 0), 0, 27379, 0, 0, 0, 0);
    f.PrintGroups();
    // The first call uses up the added groups, so a second one must not print them again.
    f.PrintGroups();  // nothing left
  })));
  EXPECT_EQ(all, (Lines{// first group: common description, value width text, unit measured for the next
                        "5 0 0 -5 0 0", "52 0", "53 0 9 'Dato:' 2 5", "5 1 -19 0 0 0", "52 0",
                        "53 0 9 '' 2 5", "5 2 -19 1 0 0", "52 0", "53 0 10 'Gran' 2 5", "5 3 -19 2 10 -2",
                        "52 0", "53 0 10 'Dokument:' 2 5", "5 4 -19 2 0 0", "52 0", "53 0 9 'Norm:' 4 5",
                        // second group starts after the first one's units
                        "5 5 -19 4 0 0", "52 0", "53 0 9 'Tid:' 2 5", "5 6 -19 5 0 0", "52 0",
                        "53 0 9 '' 2 5", "5 7 -19 6 0 0", "52 0", "53 0 10 'Ja' 2 5", "5 8 -19 7 10 -2",
                        "5 9 -19 7 0 0", "30 1 0", "20 9", "37 5", "51 'Dato:' 0 0", "51 'Signatur:' 4 0",
                        "20 10", "51 'Gran' 2 0", "20 9", "51 'Tid:' 5 0", "20 10", "51 'Ja' 7 0", "31",
                        "37 1", "31", "7 2", "7 3", "7 4", "7 7", "7 8", "7 9", "0"}));
}

// Lays out tables of unequal length on the same lines. Column b has two rows against three in a,
// so the third line simply lacks its cell at tab 9.
TEST(ZebPrintFile, TablesSideBySide) {
  CZebReportSetup s = BaseSetup();
  s.flags = R::flagRepeatTableHeader | R::flagTableExplanations;
  CFakePrintBinding a, b, none;
  a.rows = 3;
  a.columns[0] = {CVnPrintBinding::typeText, "", {"Egenlast", "Nyttelast", "Snølast"}, "", "", {}};
  // The two texts after the rows are the column's range, and it is these, together with '****' and
  // the header texts, that are measured for the width; the row texts are not. "%.2f" supplies the
  // 2 that ends the decimal tab record "6 5 -21 3 10 0 2".
  a.columns[1] = {CVnPrintBinding::typeDouble, "%.2f", {"1,50", "2,00", "3,25"}, "0,00", "100,00", {}};
  b.rows = 2;
  b.columns[0] = {CVnPrintBinding::typeInt, "%d", {"Ja", "Nei"}, "Ja", "Nei", {}};
  none.rows = 0;
  Lines all = AfterOpening(DescribeStream(WriteReport(s, [&](CZebPrintFile& f) {
    int t = f.AddTable(&a, 27386, 1, 0, 0, 0, CVnTableInfo::kRowNumbers);
    f.AddTableColumn(t, 0, 27378, 27382, 0, 0, 0, 0, 0);
    f.AddTableColumn(t, 1, 0, 27383, 27389, 0, 0, 0, 0);
    // A table with no rows leaves no records, yet AddTable still returns a number that
    // AddTableColumn accepts, so callers need no special case.
    int dropped = f.AddTable(&none, 27386, 0, 0, 0, 0, 0);
    f.AddTableColumn(dropped, 0, 0, 27382, 0, 0, 0, 0, 0);
    int u = f.AddTable(&b, 0, 0, 0, 0, 0, 0);
    f.AddTableColumn(u, 0, 0, 27385, 0, 0, 0, 1043, CVnTableColInfo::kAlignCentre);
    f.PrintTables();
  })));
  // The base 1043 given to the column must reach the range query too, since an enumerated column
  // is measured by its value texts.
  EXPECT_EQ(b.rangeFlags, 0x11);
  EXPECT_EQ(b.rangeBase, 1043u);
  EXPECT_EQ(
      all,
      (Lines{"5 0 0 -5 0 0", "52 1", "53 1 10 '2' 1 5", "5 1 -20 0 0 0", "52 2", "53 2 10 '' 1 5",
             "53 2 10 '' 1 5", "53 2 10 '****' 1 5", "53 2 7 'Programsystem:' 1 5", "5 2 0 1 10 1",
             "5 3 -21 1 0 0", "52 2", "53 2 10 '0,00' 1 5", "53 2 10 '100,00' 1 5", "53 2 10 '****' 1 5",
             "53 2 7 'Programmodul:' 1 5", "53 2 7 'Norm:' 1 5", "5 4 -21 3 0 0", "6 5 -21 3 10 0 2",
             "5 6 -21 3 0 0", "52 0", "53 0 11 'Programsystem:' 1 5", "53 0 11 'Programmodul:' 1 5",
             "5 7 -19 0 0 0",
             // the second table starts after the first
             "52 0", "53 0 6 'Innholdsfortegnelse' 4 5", "54 0 10 0 6 4 5", "53 0 11 'Dato:' 7 9",
             "53 0 11 '' 7 9", "5 8 -19 0 0 0", "52 2", "53 2 10 'Ja' 1 5", "53 2 10 'Nei' 1 5",
             "53 2 10 '****' 1 5", "53 2 7 'Dokument:' 1 5", "5 9 -20 8 10 1", "5 10 -21 8 0 0", "52 0",
             "53 0 11 'Dokument:' 1 5", "5 11 -19 8 0 0",
             // titles and header rows
             "30 1 0", "20 6", "37 3", "51 'Innholdsfortegnelse' 0 0", "37 1", "23", "20 7", "37 4",
             "51 'Programsystem:' 2 0", "51 'Programmodul:' 4 1", "51 'Dokument:' 9 2", "37 1",
             "51 'Norm:' 4 1", "37 1",
             // rows
             "24", "20 10", "37 6", "51 '1' 0 0", "51 'Egenlast' 2 0", "51 '1,50' 5 1", "51 'Ja' 9 2", "31",
             "37 1", "51 '2' 0 0", "51 'Nyttelast' 2 0", "51 '2,00' 5 1", "51 'Nei' 9 2", "37 1",
             "51 '3' 0 0", "51 'Snølast' 2 0", "51 '3,25' 5 1", "24", "25", "37 1", "24", "25", "31",
             // explanation of the first table
             "20 11", "37 5", "51 'Programsystem:' 0 0", "51 ': Dato:' 7 0", "37 1", "51 'Programmodul:' 0 0",
             "37 1", "7 0", "7 7", "7 1", "7 2", "7 3", "7 4", "7 5", "7 8", "7 11", "7 9", "0"}));
}

// Checks that filtered rows keep their place in the numbering: with the second of ten rows left
// out, the numbers run 1, 3, 4 and on to 10, without closing the gap.
TEST(ZebPrintFile, TableRowsNumberedAndFiltered) {
  CFakePrintBinding b;
  b.rows = 10;
  b.columns[0] = {CVnPrintBinding::typeDouble, "%.3e", {}, "", "", {}};
  for (int i = 0; i < 10; ++i) b.columns[0].texts.push_back(std::to_string(i));
  // Shorter than the row count: the eight rows beyond the list count as included.
  b.excluded = {false, true};
  Lines all = AfterOpening(DescribeStream(WriteReport(BaseSetup(), [&](CZebPrintFile& f) {
    int t = f.AddTable(&b, 0, 0, 0, 0, 0, CVnTableInfo::kRowNumbers);
    f.AddTableColumn(t, 0, 0, 27382, 0, 0, 0, 0, 0);
    f.PrintTables();
  })));
  // The number column is measured on the text 9; "%.3e" prints
  // "1,000e+01": 3 decimals and the 4 characters of the exponent beyond the
  // decimal comma; row 2 is left out by the list's filter.
  EXPECT_NE(std::find(all.begin(), all.end(), "53 1 10 '9' 1 5"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "6 3 -21 1 10 0 7"), all.end());
  Lines numbers;
  for (const std::string& l : all) {
    // Picks the row numbers out of the 51 records by their ending " 0 0", which means tab 0, the
    // number column. The size test keeps the subtraction from going below zero.
    if (l.rfind("51 '", 0) == 0 && l.size() > 4 && l.substr(l.size() - 4) == " 0 0") numbers.push_back(l);
  }
  EXPECT_EQ(numbers, (Lines{"51 '1' 0 0", "51 '3' 0 0", "51 '4' 0 0", "51 '5' 0 0", "51 '6' 0 0",
                            "51 '7' 0 0", "51 '8' 0 0", "51 '9' 0 0", "51 '10' 0 0"}));
}

// The count is of header rows that hold some text, not the highest one in use. Texts in the first
// and second rows give 2, and another text in the first row leaves it at 2.
TEST(VnTableInfo, HeaderRowsInUse) {
  CVnTableInfo table(0, 0, 0, 0, 0, 0, 0, nullptr);
  table.AddColumn(0, 0, 1036, 0, 0, 0, 0, 0);
  table.AddColumn(1, 0, 0, 1042, 0, 0, 0, 0);
  EXPECT_EQ(table.m_nHeaderRowCount, 2);
  table.AddColumn(2, 0, 1038, 0, 0, 0, 0, 0);
  EXPECT_EQ(table.m_nHeaderRowCount, 2);
  CVnTableInfo outer(0, 0, 0, 0, 0, 0, 0, nullptr);
  outer.AddColumn(0, 0, 1036, 0, 0, 0, 0, 0);
  // Fills the third header row while the second stays empty, so the count is 2, not 3, and
  // m_bRowUsed[1] remains false. Using column 0 again adds a second entry instead of replacing the
  // first.
  outer.AddColumn(0, 0, 0, 0, 1040, 0, 0, 0);
  EXPECT_EQ(outer.m_nHeaderRowCount, 2);
  EXPECT_FALSE(outer.m_bRowUsed[1]);
  EXPECT_EQ(outer.m_columns.size(), 2u);
}

using ReportCompanyData = SettingsTest;

// The alias makes the suite appear under its own name while using the SettingsTest fixture. The
// values are written through CQvintIniFile first and must then be found by ReadCompanyData.
TEST_F(ReportCompanyData, ReadFromTheSuiteSettings) {
  CQvintIniFile suite;
  suite.WriteName("Byggfirma AS");
  suite.WriteAddress1("Storgata 1");
  suite.WritePostalPlace("0150 Oslo");
  suite.WritePhone("22 00 00 00");
  CZebReportSetup s = BaseSetup();
  s.ReadCompanyData();
  EXPECT_EQ(s.companyName, "Byggfirma AS");
  EXPECT_EQ(s.address1, "Storgata 1");
  // The second address line and the fax number were never written, so they must come back as empty
  // strings.
  EXPECT_EQ(s.address2, "");
  EXPECT_EQ(s.postalPlace, "0150 Oslo");
  EXPECT_EQ(s.phone, "22 00 00 00");
  EXPECT_EQ(s.fax, "");
  // Carries the name that was read through to a page header. With no page number to share the
  // line, the line break follows the name directly.
  s.flags = R::flagHeaderCompanyName;
  Lines header = Section(DescribeStream(WriteReport(s, [](CZebPrintFile&) {})), "26", "27");
  EXPECT_EQ(header, (Lines{"26", "16 0", "20 3", "1 'Byggfirma AS'", "37 1", "37 0", "27"}));
}
