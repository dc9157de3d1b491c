// The print player's layout on small hand-written streams: text lines and
// their page breaks (text runs, blank lines and lines that no longer fit go
// on at the top of the next page), alignment, wrapping and tab stops,
// keep-together blocks, repeated table headers, page header and footer
// sections with page numbers, chapter page breaks, figure areas, the
// definitions that are kept once made, and the page count.
//
// The test device is 1480 x 700 pixels of a tenth of a millimetre with 10 mm
// margins: the body runs from y 100 to 600 between x 100 and 1380. Font 0 is
// the fixed test font with an em of 20 pixels: characters 10 wide, an ascent
// of 24 above the baseline (ascent, internal and external leading) and lines
// of 30, so 16 lines fill a page. Font 1 has an em of 40: characters 20
// wide, an ascent of 48, lines of 60.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include "PlayerTestSupport.h"
#include "framework/data/VnUtilities.h"
#include "framework/output/PrintStreamFormat.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"

namespace {

using namespace printstream;
using Lines = std::vector<std::string>;

// A print file that also writes records the report writer never writes.
class CRawPrintFile : public CVnPrintFile {
 public:
  using CVnPrintFile::WriteFloat;
  using CVnPrintFile::WriteInt;
  using CVnPrintFile::WriteLogFont;
  using CVnPrintFile::WriteString;
  void Record(int opcode, std::initializer_list<int> ints) {
    BeginRecord(opcode);
    for (int v : ints) WriteInt(v);
  }
};

CDeviceCaps SmallPage() { return CDeviceCaps::Printer(1480, 700, 254); }

std::unique_ptr<CRawPrintFile> Stream(const std::function<void(CRawPrintFile&)>& body) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  auto f = std::make_unique<CRawPrintFile>();
  f->Open(nullptr, CVnPrintFile::targetMemory);
  for (int side = 0; side < 4; ++side) f->SetPageMargin(side, 100);
  f->SelectColumn(f->DefineColumn(0, kWidthToRightMargin, kRefLeftMargin));
  f->DefineFont(PlayerTestFont(), 68, 0);
  f->DefineFont(PlayerTestFont(), 136, 0);
  f->SelectFont(0);
  body(*f);
  f->Close();
  return f;
}

// The texts of a page as "x y text" (from the calls "TextOut x y "text"").
Lines Texts(const Lines& page) {
  const std::string prefix = "TextOut ";
  Lines out;
  for (const std::string& c : page) {
    if (c.rfind(prefix, 0) != 0) continue;
    size_t quote = c.find('"');
    if (quote == std::string::npos || quote < prefix.size() + 1) continue;
    out.push_back(c.substr(prefix.size(), quote - prefix.size()) + c.substr(quote + 1, c.size() - quote - 2));
  }
  return out;
}

// Every page's texts, played in order.
std::vector<Lines> PlayTexts(CVnPrintFile& stream, const CDeviceCaps& caps = SmallPage()) {
  PagePlayer player(stream, caps);
  std::vector<Lines> out;
  for (const Lines& page : player.PlayAll()) out.push_back(Texts(page));
  return out;
}

// Lines "L1\n" .. "Ln\n" in one text run.
std::string NumberedLines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "L" + std::to_string(i) + "\n";
  return text;
}

// The texts of the numbered lines from..to as printed from the top of a
// page in font 0.
Lines LinesAt(int from, int to, int firstLine = 0) {
  Lines out;
  for (int i = from; i <= to; ++i)
    out.push_back("100 " + std::to_string(124 + 30 * (firstLine + i - from)) + " L" + std::to_string(i));
  return out;
}

class RecordingSink : public CMessageSink {
 public:
  RecordingSink() { SetMessageSink(this); }
  ~RecordingSink() override { SetMessageSink(nullptr); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    messages.push_back(text);
    return DefaultAnswer(type);
  }
  Lines messages;
};

TEST(PrintPlayerText, ATextRunGoesOnAtTheTopOfTheNextPage) {
  auto stream = Stream([](CRawPrintFile& f) { f.WriteText(NumberedLines(1, 40)); });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], LinesAt(1, 16));
  EXPECT_EQ(pages[1], LinesAt(17, 32));
  EXPECT_EQ(pages[2], LinesAt(33, 40));
}

TEST(PrintPlayerText, BlankLinesLeftAtAPageBreakGoOnTheNextPage) {
  // After A, 15 blank lines fill page 1; the other 5 come first on page 2.
  auto stream = Stream([](CRawPrintFile& f) {
    f.WriteText("A\n");
    f.WriteBlankLines(20);
    f.WriteText("B\n");
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], Lines{"100 124 A"});
  EXPECT_EQ(pages[1], Lines{"100 274 B"});
}

TEST(PrintPlayerText, ALineThatNoLongerFitsGoesWholeToTheNextPage) {
  // 15 lines leave 120 pixels (y 450): a line of font 0 would fit, the line
  // of font 1 (60 high) does not when it is printed at its line end.
  auto stream = Stream([](CRawPrintFile& f) {
    f.WriteText(NumberedLines(1, 15));
    f.SelectFont(1);
    f.WriteText("STOR");
    f.SelectFont(0);
    f.WriteText("liten\netter\n");
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], LinesAt(1, 15));
  // The line with both fonts at the top: the baseline under font 1's
  // ascent; the next line 60 lower.
  EXPECT_EQ(pages[1], (Lines{"100 148 STOR", "180 148 liten", "100 184 etter"}));
}

TEST(PrintPlayerText, AlignmentWrappingAndTabStops) {
  auto stream = Stream([](CRawPrintFile& f) {
    f.SetAlignment(1);
    f.WriteText("abc\n");
    f.SetAlignment(2);
    f.WriteText("abcd\n");
    f.SetAlignment(0);
    // A column 5 characters wide breaks after the last blank.
    f.SelectColumn(f.DefineColumn(200, 50, kRefLeftMargin));
    f.SelectFont(0);
    f.WriteText("ab cdef\n");
    f.SelectColumn(0);
    // Tabs 30 mm and 60 mm from the column's left edge; the decimal tab
    // with 2 decimals stands a decimal character and two digits before
    // 60 mm, at 570.
    int left = f.DefineTab(300, kRefColumnLeft, 0, 0);
    int number = f.DefineDecimalTab(500, kRefColumnLeft, 0, 0, 2);
    f.WriteTextAtTab("x", left, 0);
    f.WriteTextAtTab("yy", left, 1);
    f.WriteBlankLines(1);
    f.WriteTextAtTab("c", left, 2);
    f.WriteTextAtTab("12,50", number, 0);
    f.WriteBlankLines(1);
    f.WriteTextAtTab("*7", number, 0);
    f.WriteTextAtTab("3", number, 0);
    f.WriteBlankLines(1);
  });
  // The decimal character of the stream's header: a comma.
  stream->GetFile()->Seek(16, CFile::begin);
  stream->GetFile()->Write(",", 1);
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 1u);
  // Right: 30 wide ending at 1380; centred: (1280 - 40) / 2 in; the narrow
  // column has its own lines; the cells stand on column 0's third line.
  EXPECT_EQ(pages[0],
            (Lines{"1350 124 abc", "720 154 abcd", "300 124 ab ", "300 154 cdef", "400 184 x", "380 184 yy",
                   "395 214 c", "550 214 12", "570 214 ,50", "570 244 *7", "560 244 3"}));
}

// A cell longer than its place stays between the margins: one that would
// run past the right margin is cut there, one that would start left of the
// left margin (right-aligned at a tab near it) starts at the margin and is
// cut where it would have ended. Whole characters are cut.
TEST(PrintPlayerText, CellsLongerThanTheirPlaceAreCutAtTheMargins) {
  auto stream = Stream([](CRawPrintFile& f) {
    const int nearRight = f.DefineTab(1200, kRefColumnLeft, 0, 0);
    const int nearLeft = f.DefineTab(100, kRefColumnLeft, 0, 0);
    f.WriteTextAtTab("abcdefghijkl", nearRight, 0);
    f.WriteBlankLines(1);
    f.WriteTextAtTab("abcdefghijklmnop", nearLeft, 1);
    f.WriteBlankLines(1);
    f.WriteTextAtTab("abcd", nearLeft, 1);
    f.WriteBlankLines(1);
    // A number whose whole part reaches left of the margin from a decimal
    // tab 30 px inside it loses the digits that would stand outside.
    const int number = f.DefineDecimalTab(30, kRefColumnLeft, 0, 0, 0);
    f.WriteTextAtTab("12345,5", number, 0);
    f.WriteBlankLines(1);
  });
  // The decimal character of the stream's header: a comma.
  stream->GetFile()->Seek(16, CFile::begin);
  stream->GetFile()->Write(",", 1);
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 1u);
  // The tabs stand at 1300 and 200, the decimal point at 130; the margins
  // at 100 and 1380; characters are 10 wide.
  EXPECT_EQ(pages[0],
            (Lines{"1300 124 abcdefgh", "100 154 abcdefghij", "160 184 abcd", "100 214 345", "130 214 ,5"}));
}

TEST(PrintPlayerSections, KeepTogetherBlocksMoveWholeToTheNextPage) {
  auto stream = Stream([](CRawPrintFile& f) {
    f.WriteText(NumberedLines(1, 12));
    // Fits: 3 lines after 12.
    f.BeginKeepTogether(1, 0);
    f.WriteText(NumberedLines(13, 15));
    f.BeginRecord(opKeepTogetherEnd);
    // Does not fit: 4 lines after 15.
    f.BeginKeepTogether(1, 0);
    f.WriteText(NumberedLines(16, 19));
    f.BeginRecord(opKeepTogetherEnd);
    // Taller than a page: a page break before it, then it runs over.
    f.BeginKeepTogether(1, 0);
    f.WriteText(NumberedLines(20, 40));
    f.BeginRecord(opKeepTogetherEnd);
    // An explicit page break inside a block counts as its end.
    f.BeginKeepTogether(1, 0);
    f.WriteText("P1\n");
    f.BeginRecord(opNewPage);
    f.WriteText("P2\n");
    f.BeginRecord(opKeepTogetherEnd);
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(pages[0], LinesAt(1, 15));
  EXPECT_EQ(pages[1], LinesAt(16, 19));
  EXPECT_EQ(pages[2], LinesAt(20, 35));
  Lines third = LinesAt(36, 40);
  third.push_back("100 274 P1");
  EXPECT_EQ(pages[3], third);
  EXPECT_EQ(pages[4], Lines{"100 124 P2"});
}

TEST(PrintPlayerSections, MarkedTableHeadersRepeatOnTheNextPages) {
  auto stream = Stream([](CRawPrintFile& f) {
    f.WriteText("Tabell\n");
    f.BeginRecord(opTableHeaderMark);
    f.WriteText("Hode\n");
    f.BeginRecord(opTableHeaderEnd);
    f.WriteText(NumberedLines(1, 40));
    f.BeginRecord(opTableHeaderEnd);
    f.BeginRecord(opTableHeaderClear);
    f.BeginRecord(opNewPage);
    f.WriteText("Etter\n");
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 4u);
  Lines first = {"100 124 Tabell", "100 154 Hode"};
  for (const std::string& l : LinesAt(1, 14, 2)) first.push_back(l);
  EXPECT_EQ(pages[0], first);
  Lines second = {"100 124 Hode"};
  for (const std::string& l : LinesAt(15, 29, 1)) second.push_back(l);
  EXPECT_EQ(pages[1], second);
  Lines third = {"100 124 Hode"};
  for (const std::string& l : LinesAt(30, 40, 1)) third.push_back(l);
  EXPECT_EQ(pages[2], third);
  EXPECT_EQ(pages[3], Lines{"100 124 Etter"}) << "the cleared mark repeats nothing";
}

TEST(PrintPlayerSections, HeaderAndFooterWithPageNumbersFromTheirPageOn) {
  auto stream = Stream([](CRawPrintFile& f) {
    f.SetFirstPageNumber(10);
    f.SetPageNumberPrefix("Side:  ");
    f.BeginRecord(opFooterBegin);
    f.SelectColumn(0);
    f.SelectFont(0);
    f.BeginRecord(opPageNumber);
    f.WriteBlankLines(1);
    f.BeginRecord(opFooterEnd);
    f.WriteText("En\n");
    f.BeginRecord(opNewPage);
    f.WriteText("To\n");
    f.BeginRecord(opNewPage);
    f.WriteText("Tre\n");
    // A header defined on page 3 after its text: from page 4 on.
    f.BeginRecord(opHeaderBegin);
    f.SelectColumn(0);
    f.SelectFont(1);
    f.WriteText("Hode\n");
    f.BeginRecord(opHeaderEnd);
    f.BeginRecord(opNewPage);
    f.WriteText("Fire\n");
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 4u);
  // The footer is one line above the bottom margin: from y 570.
  EXPECT_EQ(pages[0], (Lines{"100 124 En", "100 594 Side:  10"}));
  EXPECT_EQ(pages[2], (Lines{"100 124 Tre", "100 594 Side:  12"}));
  // The header is 60 high: the body starts at y 160.
  EXPECT_EQ(pages[3], (Lines{"100 148 Hode", "100 184 Fire", "100 594 Side:  13"}));
}

TEST(PrintPlayerSections, ChaptersStartNewPagesButNotEmptyOnes) {
  auto stream = Stream([](CRawPrintFile& f) {
    f.SetHeadingNumbering(1);
    f.WriteNumberedHeading("Laster", 0, -1, 0);
    f.WriteBlankLines(1);
    f.WriteText("tekst\n");
    f.WriteNumberedHeading("Detaljer", 1, -1, 0);
    f.WriteBlankLines(1);
    f.WriteNumberedHeading("Snitt", 0, -1, 0);
    f.WriteBlankLines(1);
    f.BeginRecord(opNewPage);
    f.WriteNumberedHeading("Kontroll", 0, -1, 0);
    f.WriteBlankLines(1);
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], (Lines{"100 124 1.  Laster", "100 154 tekst", "100 184 1.1  Detaljer"}));
  EXPECT_EQ(pages[1], Lines{"100 124 2.  Snitt"});
  EXPECT_EQ(pages[2], Lines{"100 124 3.  Kontroll"}) << "a chapter at the top of a page breaks nothing";
}

TEST(PrintPlayerSections, DefinitionsAreKeptOnceMade) {
  // A second font 0, column 0 and tab 0 change nothing, so that pages read
  // again come out the same.
  auto stream = Stream([](CRawPrintFile& f) {
    int tab = f.DefineTab(300, kRefColumnLeft, 0, 0);
    f.BeginRecord(opDefineFont);
    f.WriteInt(0);
    LOGFONT big = PlayerTestFont();
    f.WriteLogFont(&big);
    f.WriteInt(136);
    f.WriteInt(0);
    f.Record(opDefineColumn, {0, 500, 100, kRefLeftMargin});
    f.Record(opDefineTab, {tab, 700, kRefColumnLeft, 0, 0});
    f.SelectFont(0);
    f.WriteText("a");
    f.WriteTextAtTab("b", tab, 0);
    f.WriteBlankLines(1);
  });
  std::vector<Lines> pages = PlayTexts(*stream);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (Lines{"100 124 a", "400 124 b"}));
}

TEST(PrintPlayerFigures, AreasInTheTextFlow) {
  auto stream = Stream([](CRawPrintFile& f) {
    f.WriteText(NumberedLines(1, 10));
    // A framed area 25 mm high at the left does not fit below line 10
    // (y 300 + 250 > 500): it moves to the next page; the text goes on
    // below it.
    f.SetWorldWindow(400, 250, 0, 0, 0.0f, 0.0f, 400.0f, 250.0f,
                     kFigureFrame | kFigureLeft | kFigureTextBelow);
    f.TextOut(10.0f, 10.0f, "figur");
    f.EndFigureArea();
    f.WriteText("under\n");
    // An area that nothing is drawn in still takes its room.
    f.SetWorldWindow(400, 100, 0, 0, 0.0f, 0.0f, 400.0f, 100.0f, kFigureLeft | kFigureTextBelow);
    f.EndFigureArea();
    f.WriteText("siste\n");
  });
  PagePlayer player(*stream, SmallPage());
  std::vector<Lines> pages = player.PlayAll();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(Texts(pages[0]), LinesAt(1, 10));
  // World (10, 10) is pixel (110, 100 + 250 - 10 - 1) in the area at (100,
  // 100); the frame runs round the area's 400 x 250 pixels.
  Lines second = Texts(pages[1]);
  EXPECT_EQ(second, (Lines{"110 339 figur", "100 374 under", "100 504 siste"}));
  auto frame = std::find(pages[1].begin(), pages[1].end(), "MoveTo 100 100");
  ASSERT_NE(frame, pages[1].end());
  EXPECT_EQ(*(frame + 1), "LineTo 100 350");
  EXPECT_EQ(*(frame + 3), "LineTo 500 350");
}

TEST(PrintPlayerPaging, PageCountAndEmptyLastPage) {
  // A stream that ends right after a page break has an empty last page.
  auto stream = Stream([](CRawPrintFile& f) {
    f.WriteText("En\n");
    f.BeginRecord(opNewPage);
  });
  PagePlayer player(*stream, SmallPage());
  std::vector<Lines> pages = player.PlayAll();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(Texts(pages[1]).empty());
  EXPECT_EQ(player.printer.GetLastPage(), 2);
  bool missing = false;
  player.Play(3, &missing);
  EXPECT_TRUE(missing);
}

// A stream with every kind of record the player lays out, damaged in many
// ways: every page is played until the player reports the end or an error,
// never for ever and never past the stream's own length in pages.
TEST(PrintPlayerPaging, DamagedStreamsEndWithAMessage) {
  PlayerTestData data;
  auto report = WritePlayerTestReport(data, kPlayerTestFlags, {8, 3});
  std::vector<BYTE> good = static_cast<CMemFile*>(report->GetFile())->Data();
  std::mt19937 random(5);
  std::string path;
  ASSERT_TRUE(MakeTempFileName(path));
  int errors = 0;
  for (int round = 0; round < 240; ++round) {
    std::vector<BYTE> bad = good;
    if (round < 60) {
      bad.resize(20 + (good.size() - 20) * static_cast<size_t>(round) / 60);  // cut short
    } else {
      int changes = 1 + round % 4;
      for (int k = 0; k < changes; ++k) {
        size_t at = 20 + random() % (bad.size() - 20);
        bad[at] = static_cast<BYTE>(round % 3 == 0 ? 0xFF : random());
      }
    }
    RecordingSink sink;
    CVnPrinter printer;
    // Half the streams are played from a stored file, half through their
    // print file, which can take the table of contents.
    CRawPrintFile stream;
    if (round % 2 == 0) {
      CFile file(path, CFile::modeCreate | CFile::modeWrite);
      file.Write(bad.data(), static_cast<UINT>(bad.size()));
      file.Close();
      ASSERT_TRUE(printer.Open(path.c_str()));
    } else {
      stream.Open(nullptr, CVnPrintFile::targetMemory);
      stream.Close();
      stream.GetFile()->SetLength(0);
      stream.GetFile()->Write(bad.data(), static_cast<UINT>(bad.size()));
      ASSERT_TRUE(printer.Attach(&stream));
    }
    CRecordingDC dc(PlayerTestCaps(), TRUE);
    dc.StopRecording();
    CPrintInfo info;
    printer.BeginPrinting(&dc, &info);
    int limit = static_cast<int>(bad.size());
    int p = 1;
    for (; p <= limit; ++p) {
      info.m_nCurPage = static_cast<UINT>(p);
      if (!printer.PreparePage(&dc, &info) || !printer.PlayPage(&dc, &info)) break;
    }
    ASSERT_LE(p, limit) << "round " << round;
    if (!printer.GetContinue()) {
      ++errors;
      EXPECT_EQ(sink.messages.size(), 1u) << "round " << round;
    } else {
      EXPECT_TRUE(sink.messages.empty()) << "round " << round;
      EXPECT_EQ(printer.GetLastPage(), p - 1);
    }
  }
  std::remove(path.c_str());
  EXPECT_GT(errors, 60) << "cut streams end with an error";
}

}  // namespace
