// The report of a beam document from its window: print to a PDF file,
// preview, and a printout that fails.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/VnPrintView.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PdfWordBoxes.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintDialog.h"

namespace {

// A print-contents record whose report cannot be written.
class CFailingUtsRec : public CLodvUtsRec {
 public:
  // Throws before any print file exists, so the caller is left without one. The last test relies
  // on this to see the exception come out as a message box.
  std::unique_ptr<CZebPrintFile> WritePrintout(int, const CZebReportSetup*) override {
    throw CMemoryException();
  }
};

class BeamPrintTest : public BeamUiTest {
 protected:
  // The responder belongs to the dialog class, not to one dialog, so it would outlast the test.
  // Clearing it here also covers a test that an ASSERT ended early.
  void TearDown() override {
    CPrintDialog::SetResponder(nullptr);
    BeamUiTest::TearDown();
  }
  void AnswerPrintDialog(const std::string& pdf) {
    // The path is captured by value because the responder runs later, inside OnFilePrint, when
    // this function's parameter may be gone.
    CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
  }
};

}  // namespace

TEST_F(BeamPrintTest, TheReportOfACalculatedBeamPrintsToAPdfFileAndPreviews) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  // RunCalculation only returns its flags here; the document has to be given them before it is
  // printed.
  document->SetCalcFlags(document->RunCalculation());
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  const std::string pdf = Root() + "/bjelke.pdf";
  AnswerPrintDialog(pdf);
  document->OnFilePrint();
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  ASSERT_TRUE(std::ifstream(pdf).good());
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part : {"Materialdata", "Nyttelast", "K1", "K2"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // Every word between the margins of a new document's page settings (20 mm
  // left, 10 mm right on A4).
  const PdfWords words = ReadPdfWords(pdf);
  // A PDF measures in points of 1/72 inch: A4 is 210 mm wide, and 210 / 25.4 * 72 = 595.3.
  EXPECT_NEAR(words.pageWidth, 595.3, 0.5);
  EXPECT_GE(words.pages, 2);
  EXPECT_EQ(WordsOutsideMargins(words, 20.0, 10.0), std::vector<std::string>{});
  document->OnFilePrintPreview();
  CVnPrintView* view = m_app->Main()->GetPrintView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetPreview(), nullptr);
  EXPECT_TRUE(view->GetPreview()->IsOpen());
  view->GetPreview()->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
}

TEST_F(BeamPrintTest, APrintoutThatThrowsShowsTheExceptionBoxAndOpensNoPreview) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000}, 10, {0});
  CVnRecordList* printout = document->GetBeamRoot()->GetChildList(BeamListIds::kPrintout);
  printout->RemoveAll(0, nullptr);
  // The failing record becomes the only one in the list, which takes over its ownership, so
  // building the report must run into the exception.
  printout->AddTail(std::make_unique<CFailingUtsRec>(), 0, nullptr);
  std::unique_ptr<CVnPrintFile> file;
  EXPECT_FALSE(m_app->Main()->BuildPrintFile(document, file));
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Ikke nok minne."});
  // Emptied so that the comparison at the end sees only the box that the preview brings up.
  m_app->messages.clear();
  document->OnFilePrintPreview();
  CVnPrintView* view = m_app->Main()->GetPrintView();
  // No view, a view without a preview and a closed preview all count as not opened; the order
  // keeps a null pointer from being followed.
  EXPECT_TRUE(!view || !view->GetPreview() || !view->GetPreview()->IsOpen());
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Ikke nok minne."});
}
