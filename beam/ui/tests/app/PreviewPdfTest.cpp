// The report of a beam as the print preview shows it and as the printed PDF
// file holds it: each preview page and the same page of the file, drawn at
// one resolution, have their lines and words in the same places; headings
// are underlined under their text; a long load-case name stays inside the
// page frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/VnPrintView.h"
#include "framework/output/tests/PdfWordBoxes.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/WindowImage.h"

namespace {

// A load-case name longer than the room its table gives it.
constexpr char kLongName[] =
    "Nyttelast fra lagerreoler i andre etasje med tillegg for snø på taket og vind fra nordvest mot gavlen i "
    "kraftig storm";

class PreviewPdfTest : public BeamUiTest {
 protected:
  void TearDown() override {
    CPrintDialog::SetResponder(nullptr);
    BeamUiTest::TearDown();
  }
  // Two spans of 6 m under 10 kN/m of the long-named load case, calculated,
  // printed to a PDF file.
  CBjelkeDocument* PrintedBeam(const std::string& pdf) {
    CBjelkeDocument* document = Open();
    if (!document) return nullptr;
    MakeModel(document, {6000, 6000}, 10, {0, 1});
    document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0)->SetString(kLongName, CLastVnRec::kColName);
    document->SetCalcFlags(document->RunCalculation());
    CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
    document->OnFilePrint();
    CPrintDialog::SetResponder(nullptr);
    return document;
  }
  // A page of the PDF file drawn as a picture of the size given.
  CWindowImage PdfPage(const std::string& pdf, int page, int width, int height) {
    const std::string base = Root() + "/page-" + std::to_string(page);
    const std::string command = "pdftoppm -png -singlefile -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " -scale-to-x " + std::to_string(width) +
                                " -scale-to-y " + std::to_string(height) + " '" + pdf + "' '" + base + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    CWindowImage image;
    EXPECT_TRUE(image.Load(base + ".png")) << base;
    return image;
  }
};

}  // namespace

TEST_F(PreviewPdfTest, EveryPreviewPageHasItsLinesAndWordsWhereThePdfHasThem) {
  const std::string pdf = Root() + "/bjelke.pdf";
  CBjelkeDocument* document = PrintedBeam(pdf);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  const PdfWords words = ReadPdfWords(pdf);
  ASSERT_GE(words.pages, 4);

  document->OnFilePrintPreview();
  CVnPrintView* view = m_app->Main()->GetPrintView();
  ASSERT_NE(view, nullptr);
  CPreviewWnd* preview = view->GetPreview();
  ASSERT_NE(preview, nullptr);
  // One page, at the preview's largest zoom.
  preview->SendMessage(WM_COMMAND, ID_PREVIEW_NUMPAGE);
  preview->SendMessage(WM_COMMAND, ID_PREVIEW_ZOOMIN);
  preview->SendMessage(WM_COMMAND, ID_PREVIEW_ZOOMIN);
  ASSERT_EQ(preview->GetNumPagesShown(), 1);
  for (int page = 1; page <= words.pages; ++page) {
    SCOPED_TRACE(page);
    preview->SetCurrentPage(static_cast<UINT>(page));
    ASSERT_EQ(preview->GetCurrentPage(), static_cast<UINT>(page));
    CWindowImage shown;
    ASSERT_TRUE(shown.GrabPreviewPage(preview, 0));
    ASSERT_GT(shown.GetWidth(), 700) << "about 96 pixels per inch";
    const CWindowImage printed = PdfPage(pdf, page, shown.GetWidth(), shown.GetHeight());
    // The two renderers smooth edges differently; a line or word in another
    // place, or missing, leaves dark pixels with nothing near them.
    EXPECT_LE(shown.CountUnmatchedInk(printed, 96, 224, 1), 40);
    EXPECT_LE(printed.CountUnmatchedInk(shown, 96, 224, 1), 40);
  }
  preview->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
}

TEST_F(PreviewPdfTest, HeadingsAreUnderlinedBelowTheirTextAndLongNamesStayInsideTheFrame) {
  const std::string pdf = Root() + "/bjelke.pdf";
  ASSERT_NE(PrintedBeam(pdf), nullptr);
  const PdfWords words = ReadPdfWords(pdf);
  // Every word between the margins (20 mm left, 10 mm right): the long
  // name is wrapped or cut inside the frame. In the combinations' tables,
  // where it is right-aligned in a narrow column, it starts at the left
  // margin with its first word.
  EXPECT_EQ(WordsOutsideMargins(words, 20.0, 10.0), std::vector<std::string>{});
  const PdfWord* heading = FindPdfWord(words, "LTnavn");
  ASSERT_NE(heading, nullptr);
  double textLeft = words.pageWidth;
  for (const PdfWord& w : words.words)
    if (w.page == heading->page) textLeft = std::min(textLeft, w.xMin);
  int atMargin = 0;
  for (const PdfWord& w : words.words)
    if (w.page == heading->page && w.text == "Nyttelast" && std::abs(w.xMin - textLeft) < 1.0) ++atMargin;
  EXPECT_EQ(atMargin, 2) << "the two combinations' tables";
  // The contents page, the last: the chapter "Geometri" is underlined, and
  // the line lies below the letters with a gap between.
  const PdfWord* geometry = nullptr;
  for (const PdfWord& w : words.words)
    if (w.page == words.pages && w.text == "Geometri") geometry = &w;
  ASSERT_NE(geometry, nullptr);
  const double dpi = 300.0;
  const int width = static_cast<int>(words.pageWidth * dpi / 72.0 + 0.5);
  const int height = static_cast<int>(words.pageHeight * dpi / 72.0 + 0.5);
  const CWindowImage page = PdfPage(pdf, words.pages, width, height);
  const int left = static_cast<int>(geometry->xMin * dpi / 72.0) + 2;
  const int right = static_cast<int>(geometry->xMax * dpi / 72.0) - 2;
  const int top = static_cast<int>(geometry->yMin * dpi / 72.0);
  const int bottom = static_cast<int>(geometry->yMax * dpi / 72.0) + 4;
  // Per row of the word's box: dark pixels across it.
  std::vector<int> ink;
  for (int y = top; y <= bottom; ++y) {
    int dark = 0;
    for (int x = left; x <= right; ++x)
      if (GetRValue(page.GetPixel(x, y)) < 128) ++dark;
    ink.push_back(dark);
  }
  const int across = right - left + 1;
  int line = -1, lastLetters = -1;
  for (int i = 0; i < static_cast<int>(ink.size()); ++i) {
    if (ink[static_cast<size_t>(i)] >= across * 9 / 10 && line < 0) line = i;
    if (ink[static_cast<size_t>(i)] > 0 && ink[static_cast<size_t>(i)] < across / 2 && line < 0)
      lastLetters = i;
  }
  ASSERT_GE(line, 0) << "an underline across the word";
  ASSERT_GE(lastLetters, 0);
  bool gap = false;
  for (int i = lastLetters + 1; i < line; ++i) gap = gap || ink[static_cast<size_t>(i)] == 0;
  EXPECT_TRUE(gap) << "a clear row between the letters and the line";
}
