// A print job on the real devices: a report printed into a PDF file without a
// screen has the pages the player lays out and the report's headings in its
// text; the print preview pages through a report and learns its end.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PlayerTestSupport.h"
#include "framework/data/VnUtilities.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrinterDC.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/tests/TestPlatform.h"
#include "platform/gui/Wnd.h"

namespace {

class PrintJobTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(EnsureTestPlatform("qv_framework_output_tests"));
  }
};

size_t Count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST_F(PrintJobTest, AReportPrintedToPdfWithoutAScreen) {
  std::string path;
  ASSERT_TRUE(MakeTempFileName(path));
  path += ".pdf";
  const std::vector<int> chapters = {30, 5, 20};
  int pages = 0;
  {
    CPrinterDC dc;
    CPrinterPage page;  // A4 at 600 dpi
    page.marginLeft = page.marginTop = page.marginRight = page.marginBottom = 50;
    ASSERT_TRUE(dc.CreatePdf(path, page));
    // The pages the player lays out on a device of the same measures: the
    // report's fonts have the fixed metrics on every device.
    PlayerTestData expectedData;
    auto expectedReport = WritePlayerTestReport(expectedData, kPlayerTestFlags, chapters);
    PagePlayer expected(*expectedReport, dc.GetCaps());
    pages = static_cast<int>(expected.PlayAll().size());
    ASSERT_GE(pages, 4);

    PlayerTestData data;
    CVnPrintJob job;
    ASSERT_TRUE(job.Attach(WritePlayerTestReport(data, kPlayerTestFlags, chapters)));
    CPrintInfo info;
    EXPECT_EQ(PrintPages(job, info, dc, "Bjelke"), pages);
    EXPECT_EQ(dc.GetPageCount(), pages);
    EXPECT_EQ(info.GetMaxPage(), static_cast<UINT>(pages));
  }
  std::string pdfinfo = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
  std::string text = CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
  std::remove(path.c_str());
  size_t field = pdfinfo.find("Pages:");
  ASSERT_NE(field, std::string::npos) << pdfinfo;
  EXPECT_EQ(std::stoi(pdfinfo.substr(field + 6)), pages) << pdfinfo;
  // Each chapter heading in the body and in the contents; the contents
  // title on the last page.
  for (const char* heading : {"Kapittel 1", "Kapittel 2", "Kapittel 3", "Figur 2"})
    EXPECT_GE(Count(text, heading), 2u) << heading << "\n" << text;
  EXPECT_NE(text.find("Innholdsfortegnelse"), std::string::npos);
  EXPECT_NE(text.find("Side i-1"), std::string::npos);
  EXPECT_EQ(Count(text, "\f"), Count(text, "Bunntekst")) << "a footer on every page";
}

TEST_F(PrintJobTest, ThePreviewPagesThroughTheReportToItsEnd) {
  PlayerTestData data;
  CVnPrintJob job;
  ASSERT_TRUE(job.Attach(WritePlayerTestReport(data, kPlayerTestFlags, {30, 5})));
  CPrintInfo info;
  CPreviewWnd preview;
  CDeviceCaps caps = PlayerTestCaps();
  ASSERT_TRUE(preview.Create(&job, &info, caps, nullptr, nullptr, CRect(0, 0, 500, 600)));
  EXPECT_NE(preview.GetPageImage(0), nullptr);
  UINT last = 0;
  for (int i = 0; i < 50 && preview.GetCurrentPage() != last; ++i) {
    last = preview.GetCurrentPage();
    preview.SendMessage(WM_COMMAND, ID_PREVIEW_NEXT);
  }
  ASSERT_TRUE(job.IsAttached());
  int pages = job.GetPrinter()->GetLastPage();
  EXPECT_GE(pages, 4);
  EXPECT_EQ(preview.GetCurrentPage(), static_cast<UINT>(pages));
  EXPECT_EQ(info.GetMaxPage(), static_cast<UINT>(pages));
  // Back to the first page: played again from the stream's start.
  preview.SetCurrentPage(1);
  EXPECT_EQ(preview.GetCurrentPage(), 1u);
  EXPECT_NE(preview.GetPageImage(0), nullptr);
  EXPECT_TRUE(job.GetPrinter()->GetContinue());
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_CLOSE);
  EXPECT_FALSE(job.IsAttached()) << "closing ends the printing";
}

}  // namespace
