// The print preview asks for pages one at a time, in the order the user
// pages, learns the last page from the printable, and hands printing back.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "platform/gui/Brush.h"
#include "platform/gui/Document.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printable.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Page n is a black bar n tenths of the printable width wide across the top
// half of the printable area; there are `pages` pages, which the printable only
// finds out when it is asked for one more.
class BarsReport : public CPrintable {
 public:
  explicit BarsReport(UINT pages) : m_pages(pages) {}
  std::vector<UINT> asked;
  int begun = 0, ended = 0;
  void OnBeginPrinting(CDC*, CPrintInfo*) override { ++begun; }
  void OnPrepareDC(CDC*, CPrintInfo* info) override {
    info->m_bContinuePrinting = info->m_nCurPage <= m_pages;
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    asked.push_back(info->m_nCurPage);
    CBrush black(RGB(0, 0, 0));
    RECT r{0, 0, dc->GetDeviceCaps(HORZRES) * static_cast<int>(info->m_nCurPage) / 10,
           dc->GetDeviceCaps(VERTRES) / 2};
    dc->FillRect(&r, &black);
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { ++ended; }

 private:
  UINT m_pages;
};

class Notified : public CWnd {
 public:
  std::vector<UINT> commands;
  BOOL OnCommand(WPARAM w, LPARAM) override {
    commands.push_back(LOWORD(w));
    return TRUE;
  }
};

class PreviewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(notify.Create(nullptr, "view", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  }
  // The share of black in the top row of the printable area on a page image.
  double BlackShare(const QImage* image) {
    if (!image) return -1;
    // The printable area starts 5 mm in: sample a row a quarter down.
    int y = image->height() / 4, black = 0, total = 0;
    int x0 = static_cast<int>(image->width() * 50.0 / 2100), x1 = image->width() - x0;
    for (int x = x0; x < x1; ++x, ++total) black += qGray(image->pixel(x, y)) < 128;
    return static_cast<double>(black) / total;
  }
  CDeviceCaps caps = CDeviceCaps::Printer(2100, 2970, 300, 50, 50, 50, 50);
  Notified notify;
};

TEST_F(PreviewTest, PagesAreAskedForInTheOrderShownAndTheEndIsLearned) {
  BarsReport report(4);
  CPrintInfo info;
  CPreviewWnd preview;
  ASSERT_TRUE(preview.Create(&report, &info, caps, nullptr, &notify, CRect(0, 0, 600, 500)));
  EXPECT_EQ(report.begun, 1);
  EXPECT_EQ(report.asked, std::vector<UINT>({1}));
  EXPECT_NEAR(BlackShare(preview.GetPageImage(0)), 0.1, 0.02);

  preview.SendMessage(WM_COMMAND, ID_PREVIEW_NEXT);
  EXPECT_EQ(preview.GetCurrentPage(), 2u);
  EXPECT_NEAR(BlackShare(preview.GetPageImage(0)), 0.2, 0.02);
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_NUMPAGE);  // two pages: 2 and 3
  EXPECT_EQ(preview.GetNumPagesShown(), 2);
  EXPECT_NEAR(BlackShare(preview.GetPageImage(1)), 0.3, 0.02);
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_NEXT);  // 4, and 5 does not exist
  EXPECT_EQ(preview.GetCurrentPage(), 4u);
  EXPECT_EQ(info.GetMaxPage(), 4u);
  EXPECT_EQ(preview.GetPageImage(1), nullptr);
  EXPECT_NEAR(BlackShare(preview.GetPageImage(0)), 0.4, 0.02);
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_NEXT);  // nothing beyond the end
  EXPECT_EQ(preview.GetCurrentPage(), 4u);
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_PREV);  // back: 2 and 3 again
  EXPECT_EQ(preview.GetCurrentPage(), 2u);
  EXPECT_EQ(report.asked, std::vector<UINT>({1, 2, 2, 3, 4, 2, 3}));
  EXPECT_EQ(info.m_strPageDesc, "Sider 2-3");

  preview.SendMessage(WM_COMMAND, ID_PREVIEW_CLOSE);
  EXPECT_FALSE(preview.IsOpen());
  EXPECT_FALSE(preview.IsWindow());
  EXPECT_EQ(report.ended, 1);
  EXPECT_TRUE(notify.commands.empty());
}

TEST_F(PreviewTest, ZoomMakesThePageLargerAndPrintHandsOverToThePrintCommand) {
  BarsReport report(2);
  CPrintInfo info;
  CPreviewWnd preview;
  ASSERT_TRUE(preview.Create(&report, &info, caps, nullptr, &notify, CRect(0, 0, 600, 500)));
  int small = preview.GetPageImage(0)->width();
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_ZOOMIN);
  EXPECT_EQ(preview.GetZoom(), 1);
  EXPECT_GT(preview.GetPageImage(0)->width(), small);
  EXPECT_NEAR(BlackShare(preview.GetPageImage(0)), 0.1, 0.02) << "the same page, larger";
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_ZOOMOUT);
  EXPECT_EQ(preview.GetPageImage(0)->width(), small);
  preview.SendMessage(WM_COMMAND, ID_PREVIEW_PRINT);
  EXPECT_FALSE(preview.IsOpen());
  EXPECT_EQ(report.ended, 1);
  EXPECT_EQ(notify.commands, std::vector<UINT>({ID_FILE_PRINT}));
}

// The preview of a document closes when the document closes, or is
// destroyed, whoever closes it: its printout ends, nothing is printed and
// its window goes. A preview of another document stays.
TEST_F(PreviewTest, ThePreviewOfADocumentClosesWithTheDocument) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "document destroyed" : "document closed");
    auto document = std::make_unique<CDocument>();
    document->m_bAutoDelete = FALSE;
    CDocument other;
    BarsReport report(2), otherReport(2);
    CPrintInfo info, otherInfo;
    CPreviewWnd preview, otherPreview;
    ASSERT_TRUE(
        preview.Create(&report, &info, caps, nullptr, &notify, CRect(0, 0, 400, 400), document.get()));
    ASSERT_TRUE(
        otherPreview.Create(&otherReport, &otherInfo, caps, nullptr, &notify, CRect(0, 0, 400, 400), &other));
    if (destroyed)
      document.reset();
    else
      document->OnCloseDocument();
    EXPECT_FALSE(preview.IsOpen());
    EXPECT_EQ(preview.m_hWnd, nullptr);
    EXPECT_EQ(report.ended, 1);
    EXPECT_TRUE(otherPreview.IsOpen());
    EXPECT_EQ(otherReport.ended, 0);
    EXPECT_TRUE(notify.commands.empty()) << "nothing printed";
  }
}

TEST_F(PreviewTest, ThePreviewShowsItsPagesOnScreen) {
  BarsReport report(1);
  CPrintInfo info;
  CPreviewWnd preview;
  ASSERT_TRUE(preview.Create(&report, &info, caps, nullptr, &notify, CRect(0, 0, 400, 400)));
  preview.UpdateWindow();
  const QImage* page = preview.GetPageImage(0);
  ASSERT_NE(page, nullptr);
  const QImage& shown = *preview.GetRetainedImage();
  // Somewhere on the window the page's white paper and its black bar show.
  int white = 0, black = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      QRgb c = Px(shown, x, y);
      white += c == 0xFFFFFF;
      black += c == 0x000000;
    }
  }
  EXPECT_GT(white, page->width() * page->height() / 3);
  EXPECT_GT(black, page->width() * page->height() / 40);
}

}  // namespace
