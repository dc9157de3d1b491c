// The print player's pages: a report of several pages with chapter page
// breaks, tables whose header repeats, groups kept together, figures and an
// appended table of contents comes out the same whichever order its pages
// are asked for in; the contents list the headings with their pages; the
// page count is learned at the stream's end and no page after it is made.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>

#include "PlayerTestSupport.h"
#include "framework/output/PrintStreamFormat.h"

namespace {

using Page = std::vector<std::string>;

// Chapters with tables of 30 rows (over two pages), 5 rows and 62 rows
// (over three pages).
const std::vector<int> kChapters = {30, 5, 62, 12};

class PrintPlayerPages : public ::testing::Test {
 protected:
  void SetUp() override {
    report = WritePlayerTestReport(data, kPlayerTestFlags, kChapters);
    PagePlayer player(*report);
    ASSERT_TRUE(player.attached);
    pages = player.PlayAll();
    ASSERT_GE(pages.size(), 8u);
    ASSERT_EQ(player.printer.GetLastPage(), static_cast<int>(pages.size()));
  }

  // A new report, the same as the first, played in the order given.
  void ExpectSamePages(const std::vector<int>& order, bool prepare) {
    PlayerTestData fresh;
    auto stream = WritePlayerTestReport(fresh, kPlayerTestFlags, kChapters);
    PagePlayer player(*stream);
    for (int p : order) {
      SCOPED_TRACE("page " + std::to_string(p));
      Page page;
      if (prepare) {
        page = player.Play(p);
      } else {
        player.info.m_nCurPage = static_cast<UINT>(p);
        player.dc.ClearRecording();
        EXPECT_TRUE(player.printer.PlayPage(&player.dc, &player.info));
        page = player.dc.GetRecording();
      }
      ASSERT_EQ(page, pages[static_cast<size_t>(p - 1)]);
    }
    EXPECT_TRUE(player.printer.GetContinue());
  }

  PlayerTestData data;
  std::unique_ptr<CZebPrintFile> report;
  std::vector<Page> pages;
};

TEST_F(PrintPlayerPages, EveryPageIsTheSameBackwardsAndInRandomOrder) {
  int n = static_cast<int>(pages.size());
  std::vector<int> backwards;
  for (int p = n; p >= 1; --p) backwards.push_back(p);
  ExpectSamePages(backwards, true);

  std::mt19937 random(20261213);
  for (int round = 0; round < 3; ++round) {
    std::vector<int> order;
    for (int p = 1; p <= n; ++p) order.push_back(p);
    std::shuffle(order.begin(), order.end(), random);
    // Pages asked for twice in a row are laid out again from the start.
    order.push_back(order.back());
    ExpectSamePages(order, round % 2 == 0);
  }
}

TEST_F(PrintPlayerPages, JumpsForwardAndBackWithoutAskingFirst) {
  int n = static_cast<int>(pages.size());
  ExpectSamePages({1, 4, 2, n, 3, n - 1, 1}, false);
}

TEST_F(PrintPlayerPages, PagesCarryTheirPartsOfTheReport) {
  // Every page has the frame, the header with its page number and the
  // footer; chapters start new pages; the long table's header is repeated
  // on the pages it continues on.
  auto first = [](const Page& page, const std::string& text) {
    std::vector<std::string> texts = PageTexts(page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  int n = static_cast<int>(pages.size());
  int contents = 0;
  for (int p = 1; p <= n; ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    const Page& page = pages[static_cast<size_t>(p - 1)];
    // The frame, 2 mm outside the margins, with a pen of 0.3 mm, comes
    // before anything else is drawn. The margins are 20 mm from the paper's
    // edges less the unprintable strips, except on the left, where the
    // 25 mm strip leaves the margin at the printable edge.
    auto frame = std::find(page.begin(), page.end(), "MoveTo 0 150");
    ASSERT_NE(frame, page.end());
    EXPECT_EQ(*(frame - 1), "SelectObject pen 0 3 #000000");
    EXPECT_EQ(*(frame + 1), "LineTo 0 1850");
    EXPECT_EQ(*(frame + 3), "LineTo 1030 1850");
    EXPECT_TRUE(
        std::none_of(page.begin(), frame, [](const std::string& c) { return c.rfind("TextOut", 0) == 0; }));
    EXPECT_TRUE(first(page, "Byggfirma AS"));
    EXPECT_TRUE(first(page, "Bunntekst"));
    if (first(page, "Side i-1")) contents = p;
    if (!contents) {
      EXPECT_TRUE(first(page, "Side " + std::to_string(p)));
    }
  }
  ASSERT_GT(contents, 0);
  EXPECT_EQ(contents, n) << "the contents fit on one page after the body";
  // Each chapter heading is the first body text of its page.
  int chapterPages = 0;
  for (int p = 1; p < contents; ++p) {
    std::vector<std::string> texts = PageTexts(pages[static_cast<size_t>(p - 1)]);
    ASSERT_GE(texts.size(), 4u);
    if (texts[3].find("Kapittel") != std::string::npos) {
      ++chapterPages;
      EXPECT_EQ(texts[3], texts[2]) << "the running heading is the page's own chapter";
    }
  }
  EXPECT_EQ(chapterPages, static_cast<int>(kChapters.size()));
  // The 62 rows of chapter 3 run over pages that each start with the header
  // rows.
  int withRows = 0, repeated = 0;
  for (int p = 1; p < contents; ++p) {
    std::vector<std::string> texts = PageTexts(pages[static_cast<size_t>(p - 1)]);
    bool rows = std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind("Last ", 0) == 0; });
    if (!rows) continue;
    ++withRows;
    if (std::find(texts.begin(), texts.end(), "Programsystem:") != texts.end()) ++repeated;
  }
  EXPECT_EQ(repeated, withRows) << "every page with table rows shows the table's header rows";
}

TEST_F(PrintPlayerPages, ContentsListTheHeadingsWithTheirPages) {
  int n = static_cast<int>(pages.size());
  // The page on which each heading's text first appears.
  std::map<std::string, int> found;
  for (int p = 1; p < n; ++p)
    for (const std::string& t : PageTexts(pages[static_cast<size_t>(p - 1)]))
      if (t.size() > 3 && std::isdigit(static_cast<unsigned char>(t[0])) && t.find("  ") != std::string::npos)
        found.emplace(t, p);
  // The contents page: number, text at the tab, page at the right edge.
  std::vector<std::string> texts = PageTexts(pages.back());
  auto title = std::find(texts.begin() + 3, texts.end(), "Innholdsfortegnelse");
  ASSERT_NE(title, texts.end());
  std::vector<std::string> entries(title + 1, texts.end() - 1);  // up to the footer
  ASSERT_EQ(entries.size() % 3, 0u);
  ASSERT_EQ(entries.size() / 3, found.size());
  for (size_t i = 0; i < entries.size(); i += 3) {
    std::string heading = entries[i] + "  " + entries[i + 1];
    SCOPED_TRACE(heading);
    ASSERT_TRUE(found.count(heading));
    EXPECT_EQ(entries[i + 2], std::to_string(found[heading]));
  }
  EXPECT_EQ(entries[0], "1.");
  EXPECT_EQ(entries[1], "Kapittel 1");
  EXPECT_EQ(entries[2], "2") << "after the first page";
}

TEST_F(PrintPlayerPages, NoPageAfterTheLast) {
  int n = static_cast<int>(pages.size());
  PlayerTestData fresh;
  auto stream = WritePlayerTestReport(fresh, kPlayerTestFlags, kChapters);
  PagePlayer player(*stream);
  // Asked for a page far after the end before the end is known: the stream
  // is laid out to its end, nothing is drawn, the real last page is known.
  player.info.m_nCurPage = static_cast<UINT>(n + 5);
  player.dc.ClearRecording();
  EXPECT_FALSE(player.printer.PlayPage(&player.dc, &player.info));
  EXPECT_TRUE(player.dc.GetRecording().empty());
  EXPECT_EQ(player.printer.GetLastPage(), n);
  EXPECT_EQ(player.info.GetMaxPage(), static_cast<UINT>(n));
  EXPECT_TRUE(player.printer.GetContinue());
  bool missing = false;
  EXPECT_TRUE(player.Play(n + 1, &missing).empty());
  EXPECT_TRUE(missing);
  EXPECT_EQ(player.Play(n), pages.back());
  EXPECT_EQ(player.Play(2), pages[1]);
}

TEST_F(PrintPlayerPages, ThePrintLoopPrintsEachPageOnceAndStopsAtTheLast) {
  PlayerTestData fresh;
  auto stream = WritePlayerTestReport(fresh, kPlayerTestFlags, kChapters);
  CVnPrintJob job;
  // The job takes the stream.
  ASSERT_TRUE(job.Attach(std::move(stream)));
  CRecordingDC dc(PlayerTestCaps(), TRUE);
  CPrintInfo info;
  EXPECT_EQ(PrintPages(job, info, dc, "Rapport"), static_cast<int>(pages.size()));
  EXPECT_FALSE(job.IsAttached()) << "stream and player go at the end";
  // The recording holds the pages between StartPage and EndPage.
  std::vector<Page> printed;
  for (const std::string& line : dc.GetRecording()) {
    if (line == "StartPage") {
      printed.emplace_back();
    } else if (line != "EndPage" && line != "EndDoc" && !printed.empty()) {
      printed.back().push_back(line);
    }
  }
  EXPECT_EQ(printed, pages);
}

}  // namespace

namespace {

TEST_F(PrintPlayerPages, ASecondPlayerFindsTheContentsInTheStream) {
  // The first play appended the contents and marked the header: a later
  // player plays them as pages of the stream and appends nothing more.
  std::uint64_t length = report->GetFile()->GetLength();
  PagePlayer again(*report);
  EXPECT_EQ(again.PlayAll(), pages);
  EXPECT_EQ(report->GetFile()->GetLength(), length);
}

TEST(PrintPlayerStream, OnlyPrintStreamsArePlayed) {
  CVnPrinter printer;
  EXPECT_FALSE(printer.Attach(nullptr));
  EXPECT_FALSE(printer.Open("/nonexistent/utskrift.tmp"));
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  CVnPrintFile file;
  file.Open(nullptr, CVnPrintFile::targetMemory);
  file.WriteText("tekst");
  file.Close();
  EXPECT_TRUE(printer.Attach(&file));
  // Another version number: not a stream of this program.
  file.GetFile()->Seek(4, CFile::begin);
  const BYTE version[4] = {0xF5, 0x01, 0, 0};
  file.GetFile()->Write(version, 4);
  EXPECT_FALSE(printer.Attach(&file));
  CRecordingDC dc(PlayerTestCaps(), TRUE);
  CPrintInfo info;
  printer.BeginPrinting(&dc, &info);
  EXPECT_FALSE(printer.PlayPage(&dc, &info));
  EXPECT_TRUE(dc.GetRecording().empty());
}

}  // namespace

// A report that asks for the contents but has no heading to list ends with
// its last page of text: no contents page with the title alone. The stream
// stays a report without contents, for a later player as well.
TEST(PrintPlayerContents, AReportWithoutHeadingsGetsNoContentsPage) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  auto report = std::make_unique<CZebPrintFile>();
  report->SetReportSetup(PlayerTestSetup(kPlayerTestFlags));
  report->Open(nullptr, CVnPrintFile::targetMemory);
  report->SelectFont(9);
  report->WriteText("Materialdata uten nummer");
  report->WriteBlankLines(1);
  report->BeginRecord(printstream::opNewPage);
  report->WriteText("Side med tekst");
  report->Close();
  PagePlayer player(*report);
  ASSERT_TRUE(player.attached);
  const std::vector<Page> pages = player.PlayAll();
  // The first page, the page of the first text, and the page after the
  // break.
  ASSERT_EQ(pages.size(), 3u);
  for (const Page& page : pages)
    for (const std::string& text : PageTexts(page)) EXPECT_NE(text, "Innholdsfortegnelse");
  const std::vector<std::string> last = PageTexts(pages.back());
  EXPECT_NE(std::find(last.begin(), last.end(), "Side med tekst"), last.end());
  PagePlayer again(*report);
  EXPECT_EQ(again.PlayAll(), pages);
}
