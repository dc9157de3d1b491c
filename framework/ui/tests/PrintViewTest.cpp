// Printing and previewing a document through the main frame's hidden print
// view: the main frame builds the document's print stream, the pages go to a
// PDF file without a screen or into the preview, nothing is printed when the
// user cancels or the document is gone, and every print builds its stream
// anew and leaves no stream or player behind.

#include <cstdio>
#include <fstream>
#include <iterator>

#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnPrintView.h"
#include "framework/output/VnPrinter.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/PrintDialog.h"

namespace {

constexpr UINT kIdsBuildingPrintout = 27387;  // "Lager utskrift..."
constexpr UINT kIdsSendingPrintout = 27388;   // "Sender utskrift til skriver..."

// A report stream that counts the streams alive.
class CCountedPrintFile : public CZebPrintFile {
 public:
  static int& Alive() {
    static int alive = 0;
    return alive;
  }
  CCountedPrintFile() { ++Alive(); }
  ~CCountedPrintFile() override { --Alive(); }
};

// A report of `pages` pages: the first page with the company name, then one
// page per line "Side nummer n", each after an explicit page break.
std::unique_ptr<CVnPrintFile> MakePagedReport(int pages) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  auto report = std::make_unique<CCountedPrintFile>();
  report->SetReportSetup(PlayerTestSetup(CZebReportSetup::flagFirstCompanyName));
  report->Open(nullptr, CVnPrintFile::targetMemory);
  for (int page = 2; page <= pages; ++page) {
    if (page > 2) report->BeginRecord(printstream::opNewPage);
    report->SelectFont(9);
    report->WriteText("Side nummer " + std::to_string(page));
  }
  report->Close();
  return report;
}

// The pages of a PDF file: its page objects ("/Type /Page", not the page
// tree's "/Type /Pages").
int PdfPageCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string key = "/Type /Page";
  int pages = 0;
  for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
    if (at + key.size() < bytes.size() && bytes[at + key.size()] == 's') continue;
    ++pages;
  }
  return pages;
}

// The text of a PDF file, pages separated by form feeds.
std::string PdfText(const std::string& path) {
  return CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
}

bool FileThere(const std::string& path) { return std::ifstream(path).good(); }

class PrintViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CCountedPrintFile::Alive() = 0;
    m_app = std::make_unique<CRecordingFrameApp>();
    ASSERT_TRUE(m_app->InitInstance()) << (m_app->messages.empty() ? "" : m_app->messages[0]);
    m_frame = m_app->frame;
    ASSERT_NE(m_frame, nullptr);
    // The number of pages of a document's printout is its contents text.
    m_frame->buildPrintFile = [](CDocument* document) {
      auto* doc = dynamic_cast<CShellTestDocument*>(document);
      return MakePagedReport(doc ? std::stoi(doc->Text()) : 1);
    };
  }
  void TearDown() override {
    CPrintDialog::SetResponder(nullptr);
    if (m_app) EndProgram(*m_app);
    m_app.reset();
    ShellTest::TearDown();
  }

  // A new document of the application whose printout has the pages.
  CShellTestDocument* NewDocument(int pages) {
    CDocument* made = m_app->GetFirstDocTemplate()->OpenDocumentFile(nullptr, TRUE);
    auto* doc = dynamic_cast<CShellTestDocument*>(made);
    if (doc) doc->SetContents(std::to_string(pages).c_str());
    return doc;
  }
  // The print dialog chooses the PDF file (or cancels) and counts its use.
  void AnswerPrintDialog(const std::string& pdf, int answer = IDOK) {
    CPrintDialog::SetResponder([this, pdf, answer](CPrintDialog& dialog) {
      ++m_dialogs;
      if (answer == IDOK) dialog.SetPdfOutput(pdf);
      return answer;
    });
  }
  // The print view's status texts, in order.
  std::vector<UINT> PrintStatus() const {
    std::vector<UINT> shown;
    for (UINT id : m_frame->statusIds)
      if (id == kIdsBuildingPrintout || id == kIdsSendingPrintout) shown.push_back(id);
    return shown;
  }
  // The status bar's last text is the idle text: nothing says any more
  // that a printout is being made or sent.
  void ExpectStatusIdleAgain() {
    ASSERT_FALSE(m_frame->statusIds.empty());
    EXPECT_EQ(m_frame->statusIds.back(), AFX_IDS_IDLEMESSAGE);
  }
  // Neither stream nor player is left after a printout.
  void ExpectNothingLeft() {
    ASSERT_NE(m_frame->GetPrintView(), nullptr);
    EXPECT_FALSE(m_frame->GetPrintView()->GetPrintJob().IsAttached());
    EXPECT_EQ(m_frame->GetPrintView()->GetPrintJob().GetPrintFile(), nullptr);
    EXPECT_EQ(CCountedPrintFile::Alive(), 0) << "the stream is deleted";
  }

  std::unique_ptr<CRecordingFrameApp> m_app;
  CRecordingMainFrame* m_frame = nullptr;
  int m_dialogs = 0;
};

}  // namespace

TEST_F(PrintViewTest, PrintAndDirectPrintWriteTheDocumentsPagesToAPdfFile) {
  // Direct printing uses the default printer without asking; only where
  // there is none does it ask, and the test's answer chooses a PDF file.
  const bool defaultPrinter = CPrintDialog().GetDefaults() != FALSE;
  struct Case {
    const char* what;
    BOOL direct;
    int pages;
  };
  const Case cases[] = {{"print with the dialog", FALSE, 2}, {"direct print", TRUE, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A machine with a default printer would print on paper.
    if (c.direct && defaultPrinter) GTEST_SKIP() << "a default printer is installed";
    CShellTestDocument* doc = NewDocument(c.pages);
    ASSERT_NE(doc, nullptr);
    m_frame->statusIds.clear();
    m_frame->printFilesBuiltFor.clear();
    m_dialogs = 0;
    const std::string pdf = Path(std::string(c.direct ? "direkte" : "dialog") + ".pdf");
    AnswerPrintDialog(pdf);
    if (c.direct)
      doc->OnFilePrintDirect();
    else
      doc->OnFilePrint();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_EQ(m_frame->printOptionsAsked > 0, true);
    EXPECT_EQ(m_frame->printFilesBuiltFor, std::vector<CDocument*>({doc}));
    EXPECT_EQ(PrintStatus(), std::vector<UINT>({kIdsBuildingPrintout, kIdsSendingPrintout}));
    ExpectStatusIdleAgain();
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    ASSERT_TRUE(FileThere(pdf));
    EXPECT_EQ(PdfPageCount(pdf), c.pages);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Byggfirma AS"), std::string::npos) << text;
    EXPECT_NE(text.find("Side nummer " + std::to_string(c.pages)), std::string::npos) << text;
    EXPECT_EQ(text.find("Side nummer " + std::to_string(c.pages + 1)), std::string::npos) << text;
    ExpectNothingLeft();

    // A second print builds its stream anew.
    std::remove(pdf.c_str());
    doc->OnFilePrint();
    EXPECT_EQ(m_frame->printFilesBuiltFor, std::vector<CDocument*>({doc, doc}));
    EXPECT_EQ(PdfPageCount(pdf), c.pages);
    ExpectNothingLeft();
    doc->OnCloseDocument();
  }
}

TEST_F(PrintViewTest, PreviewShowsThePagesKnowsTheLastAndHandsOverToPrinting) {
  CShellTestDocument* doc = NewDocument(3);
  ASSERT_NE(doc, nullptr);
  doc->OnFilePrintPreview();
  CVnPrintView* view = m_frame->GetPrintView();
  ASSERT_NE(view, nullptr);
  CPreviewWnd* preview = view->GetPreview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->IsOpen());
  EXPECT_EQ(PrintStatus(), std::vector<UINT>({kIdsBuildingPrintout, kIdsSendingPrintout}));
  EXPECT_EQ(m_frame->printFilesBuiltFor, std::vector<CDocument*>({doc}));
  // Two pages side by side, the first two.
  EXPECT_EQ(preview->GetNumPagesShown(), 2);
  EXPECT_EQ(preview->GetCurrentPage(), 1u);
  EXPECT_NE(preview->GetPageImage(0), nullptr);
  EXPECT_NE(preview->GetPageImage(1), nullptr);
  EXPECT_TRUE(view->GetPrintJob().IsAttached());

  // One page at a time; a page after the last shows the last.
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_NUMPAGE, 0), 0);
  preview->SetCurrentPage(9);
  EXPECT_EQ(preview->GetCurrentPage(), 3u);
  EXPECT_NE(preview->GetPageImage(0), nullptr);
  ASSERT_NE(view->GetPrintJob().GetPrinter(), nullptr);
  EXPECT_EQ(view->GetPrintJob().GetPrinter()->GetLastPage(), 3);
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_NEXT, 0), 0);
  EXPECT_EQ(preview->GetCurrentPage(), 3u) << "nothing after the last page";
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_PREV, 0), 0);
  EXPECT_EQ(preview->GetCurrentPage(), 2u);
  EXPECT_NE(preview->GetPageImage(0), nullptr);

  // "Skriv ut..." closes the preview and prints, with a stream built anew.
  const std::string pdf = Path("fra-forhandsvisning.pdf");
  AnswerPrintDialog(pdf);
  m_frame->statusIds.clear();
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_PRINT, 0), 0);
  EXPECT_FALSE(view->GetPreview()->IsOpen());
  EXPECT_EQ(m_dialogs, 1);
  EXPECT_EQ(m_frame->printFilesBuiltFor, std::vector<CDocument*>({doc, doc}));
  EXPECT_EQ(PrintStatus(), std::vector<UINT>({kIdsBuildingPrintout, kIdsSendingPrintout}));
  ExpectStatusIdleAgain();
  EXPECT_EQ(PdfPageCount(pdf), 3);
  ExpectNothingLeft();

  // A print while a preview is open closes the preview first.
  doc->OnFilePrintPreview();
  ASSERT_TRUE(view->GetPreview()->IsOpen());
  EXPECT_EQ(CCountedPrintFile::Alive(), 1);
  std::remove(pdf.c_str());
  doc->OnFilePrint();
  EXPECT_FALSE(view->GetPreview()->IsOpen());
  EXPECT_EQ(PdfPageCount(pdf), 3);
  ExpectNothingLeft();

  // Closing a preview ends its printout and prints nothing.
  std::remove(pdf.c_str());
  doc->OnFilePrintPreview();
  ASSERT_TRUE(view->GetPreview()->IsOpen());
  m_frame->statusIds.clear();
  view->GetPreview()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_CLOSE, 0), 0);
  EXPECT_FALSE(view->GetPreview()->IsOpen());
  ExpectStatusIdleAgain();
  EXPECT_FALSE(FileThere(pdf));
  ExpectNothingLeft();
  EXPECT_TRUE(m_app->messages.empty());

  // A preview still open when the program ends goes with the main window.
  doc->OnFilePrintPreview();
  ASSERT_TRUE(view->GetPreview()->IsOpen());
  EndProgram(*m_app);
  m_app.reset();
  EXPECT_EQ(CCountedPrintFile::Alive(), 0);
}

TEST_F(PrintViewTest, NothingIsPrintedWhenTheUserCancelsOrThereIsNoPrintStream) {
  struct Case {
    const char* what;
    BOOL options;
    int dialogAnswer;
    int stream;  // 0 none, 1 a stream that was never written, 2 the report
    int dialogs;
    int builds;
  };
  const Case cases[] = {
      {"print options refused", FALSE, IDOK, 2, 0, 0},
      {"print dialog cancelled", TRUE, IDCANCEL, 2, 1, 0},
      {"the main frame builds no stream", TRUE, IDOK, 0, 1, 1},
      {"the stream is no print stream", TRUE, IDOK, 1, 1, 1},
  };
  CShellTestDocument* doc = NewDocument(2);
  ASSERT_NE(doc, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->printOptionsAnswer = c.options;
    m_frame->printFilesBuiltFor.clear();
    m_frame->statusIds.clear();
    m_frame->buildPrintFile = [&c](CDocument*) -> std::unique_ptr<CVnPrintFile> {
      if (c.stream == 0) return nullptr;
      if (c.stream == 1) return std::make_unique<CCountedPrintFile>();
      return MakePagedReport(2);
    };
    m_dialogs = 0;
    const std::string pdf = Path("avbrutt.pdf");
    AnswerPrintDialog(pdf, c.dialogAnswer);
    doc->OnFilePrint();
    EXPECT_EQ(m_dialogs, c.dialogs);
    EXPECT_EQ(static_cast<int>(m_frame->printFilesBuiltFor.size()), c.builds);
    EXPECT_FALSE(FileThere(pdf));
    if (c.builds == 0) {
      EXPECT_TRUE(PrintStatus().empty());
    } else {
      ExpectStatusIdleAgain();
    }
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    ExpectNothingLeft();

    // The preview asks for no print dialog; it stops at the same places.
    if (c.dialogAnswer == IDOK) {
      m_frame->printFilesBuiltFor.clear();
      doc->OnFilePrintPreview();
      CPreviewWnd* preview = m_frame->GetPrintView()->GetPreview();
      EXPECT_TRUE(preview == nullptr || !preview->IsOpen());
      EXPECT_EQ(static_cast<int>(m_frame->printFilesBuiltFor.size()), c.builds);
      ExpectNothingLeft();
    }
  }
  m_app->messages.clear();
}

TEST_F(PrintViewTest, ADocumentClosedMeanwhileIsNotPrinted) {
  CShellTestDocument* doc = NewDocument(2);
  ASSERT_NE(doc, nullptr);
  CShellTestDocument* other = NewDocument(3);
  ASSERT_NE(other, nullptr);
  doc->OnFilePrintPreview();
  CPreviewWnd* preview = m_frame->GetPrintView()->GetPreview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->IsOpen());
  EXPECT_EQ(m_frame->printFilesBuiltFor.size(), 1u);

  // The document closes while its preview is open; the preview still pages
  // through the printout it has.
  doc->OnCloseDocument();
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_NEXT, 0), 0);
  EXPECT_NE(preview->GetPageImage(0), nullptr);
  // Printing from the preview prints nothing: no dialog, no stream.
  const std::string pdf = Path("lukket.pdf");
  AnswerPrintDialog(pdf);
  preview->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_PRINT, 0), 0);
  EXPECT_FALSE(preview->IsOpen());
  EXPECT_EQ(m_dialogs, 0);
  EXPECT_EQ(m_frame->printFilesBuiltFor.size(), 1u);
  EXPECT_FALSE(FileThere(pdf));
  ExpectNothingLeft();

  // The other document still prints.
  other->OnFilePrint();
  EXPECT_EQ(m_frame->printFilesBuiltFor.back(), other);
  EXPECT_EQ(PdfPageCount(pdf), 3);
  ExpectNothingLeft();
  EXPECT_TRUE(m_app->messages.empty());
}
