// Printing to PDF through the print loop, the clipboard's named formats and
// the message boxes answering for the code without windows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Font.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MessageBoxSink.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printable.h"
#include "platform/gui/PrinterDC.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/SplashWnd.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/GuiTestSupport.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

// The platform is set up once for the whole suite, not once per test. What lives outside a test
// body, such as the clipboard, the string table and the print set-up's orientation, therefore
// carries over to the next test, and a test that depends on such state has to set it or put it
// back itself.
class GuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
};

// A report of a fixed number of pages: "Side n av N" on each, in Arial, and
// the page loop stops after the last page, as the print player does.
class PagesReport : public CPrintable {
 public:
  explicit PagesReport(UINT pages) : m_pages(pages) {}
  // The page numbers in the order OnPrint was called, so a test sees skipped, repeated or surplus
  // pages and not just a count.
  std::vector<UINT> printed;
  bool began = false, ended = false;
  int dpi = 0;

  void OnBeginPrinting(CDC* pDC, CPrintInfo*) override {
    began = true;
    // Read here and not in OnPrint, so the test also shows that the device context already has the
    // printer's resolution when printing begins.
    dpi = pDC->GetDeviceCaps(LOGPIXELSY);
  }
  void OnPrepareDC(CDC*, CPrintInfo* pInfo) override {
    // The print loop asks this before it prints a page. With three pages, page 4 would get FALSE
    // here and never reach OnPrint.
    pInfo->m_bContinuePrinting = pInfo->m_nCurPage <= m_pages;
  }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    printed.push_back(pInfo->m_nCurPage);
    CFont font;
    LOGFONT lf;
    // A negative height asks for the character height without the internal leading. 12 points at
    // 600 dpi give 12 * 600 / 72 = 100, so lfHeight is -100.
    lf.lfHeight = -MulDiv(12, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    lf.SetFaceName("Arial");
    font.CreateFontIndirect(&lf);
    // The old font is kept and selected back at the end, because `font` is destroyed when this
    // method returns and must not still be selected in the device context then.
    CFont* old = pDC->SelectObject(&font);
    std::string text = "Side " + std::to_string(pInfo->m_nCurPage) + " av " + std::to_string(m_pages);
    pDC->TextOut(200, 200, text);
    pDC->Rectangle(100, 100, pDC->GetDeviceCaps(HORZRES) - 100, pDC->GetDeviceCaps(VERTRES) - 100);
    pDC->SelectObject(old);
    // The last page is announced only while it is being printed, so nothing can learn the page
    // count from the report before that.
    if (pInfo->m_nCurPage == m_pages) pInfo->SetMaxPage(m_pages);
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { ended = true; }

 private:
  UINT m_pages;
};

// Returns only what the tool writes to standard output; the exit code is not looked at. A program
// that cannot be started, or that takes more than 20 seconds, gives "(did not finish)", which then
// shows up in the messages of the expectations that use the text.
std::string RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(20000)) return "(did not finish)";
  return p.readAllStandardOutput().toStdString();
}

TEST_F(GuiTest, PdfPrintedHeadlessHasThePagesAndTheirText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::string path = dir.filePath("utskrift.pdf").toStdString();
  CPrinterDC dc;
  CPrinterPage page;  // A4, 600 dpi, 5 mm unprintable strips
  // Margins are in tenths of a millimetre: 50 is 5 mm.
  page.marginLeft = page.marginTop = page.marginRight = page.marginBottom = 50;
  ASSERT_TRUE(dc.CreatePdf(path, page));
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
  // 210 mm at 600 dpi is 4961 pixels, 5 mm 118 (the PDF page is laid out in whole points).
  EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALOFFSETX), 118, 1);
  EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 4961, 3);
  EXPECT_NEAR(dc.GetDeviceCaps(HORZRES),
              dc.GetDeviceCaps(PHYSICALWIDTH) - 2 * dc.GetDeviceCaps(PHYSICALOFFSETX), 1);
  // HORZSIZE is in millimetres and covers the printable width only: 210 - 2 * 5 = 200.
  EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 200);
  POINT offset{};
  // The older way to ask for the unprintable offset must agree with GetDeviceCaps; a result above
  // zero means the escape is supported.
  EXPECT_GT(dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 0);
  EXPECT_EQ(offset.x, dc.GetDeviceCaps(PHYSICALOFFSETX));
  CPrintInfo info;
  PagesReport report(3);
  EXPECT_EQ(PrintPages(report, info, dc, "Bjelke"), 3);
  EXPECT_TRUE(report.began);
  EXPECT_TRUE(report.ended);
  EXPECT_EQ(report.dpi, 600);
  EXPECT_EQ(report.printed, std::vector<UINT>({1, 2, 3}));
  EXPECT_EQ(dc.GetPageCount(), 3);

  std::string pdfinfo = RunTool("pdfinfo", {QString::fromStdString(path)});
  // Picks the value from a "Key:   value" line of the pdfinfo output: it skips the colon and the
  // padding and stops at the line end, so "Pages:           3" gives "3". A key that is not there
  // gives an empty string.
  auto field = [&](const std::string& key) {
    size_t at = pdfinfo.find(key + ":");
    if (at == std::string::npos) return std::string();
    size_t start = pdfinfo.find_first_not_of(' ', at + key.size() + 1);
    return pdfinfo.substr(start, pdfinfo.find('\n', start) - start);
  };
  EXPECT_EQ(field("Pages"), "3") << pdfinfo;
  EXPECT_EQ(field("Page size"), "595 x 842 pts (A4)") << pdfinfo;
  EXPECT_EQ(field("Title"), "Bjelke") << pdfinfo;
  // The final "-" makes pdftotext write to standard output, where RunTool reads it, instead of to
  // a file beside the PDF.
  std::string text = RunTool("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  size_t p1 = text.find("Side 1 av 3"), p2 = text.find("Side 2 av 3"), p3 = text.find("Side 3 av 3");
  ASSERT_NE(p1, std::string::npos) << text;
  ASSERT_NE(p2, std::string::npos) << text;
  ASSERT_NE(p3, std::string::npos) << text;
  EXPECT_LT(p1, p2);
  EXPECT_LT(p2, p3);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3) << "one form feed after each page";
}

// The range asked for is 2 to 9 but the report has 4 pages, so the loop starts at the range's
// first page and ends at the report's last: pages 2, 3 and 4, three in all.
TEST_F(GuiTest, PrintLoopStopsWhereThePrintableSaysAndHonoursThePageRange) {
  CRecordingDC dc(CDeviceCaps::Printer(2100, 2970, 300), TRUE);
  CPrintInfo info;
  // Without this flag the from and to pages do not count as a chosen range.
  info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
  info.m_pPD->m_pd.nFromPage = 2;
  info.m_pPD->m_pd.nToPage = 9;
  PagesReport report(4);
  EXPECT_EQ(PrintPages(report, info, dc, "x"), 3);
  EXPECT_EQ(report.printed, std::vector<UINT>({2, 3, 4}));
  const auto& rec = dc.GetRecording();
  EXPECT_EQ(std::count(rec.begin(), rec.end(), "StartPage"), 3);
  EXPECT_EQ(rec.back(), "EndDoc");
}

TEST_F(GuiTest, PrintDialogChoosesThePrinterAndThePageRange) {
  QTemporaryDir dir;
  std::string path = dir.filePath("valgt.pdf").toStdString();
  CPrintDialog dialog(FALSE);
  dialog.m_pd.nMinPage = 1;
  dialog.m_pd.nMaxPage = 9;
  dialog.SetPdfOutput(path);
  // Cancel first, then accept.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) QMetaObject::invokeMethod(w, "reject");
  });
  // DoModal blocks until the dialog closes, so the answer has to be queued before the call; the
  // zero timer fires inside the dialog's own event loop, when the dialog is the active modal
  // widget.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) QMetaObject::invokeMethod(w, "accept");
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // The page limits 1 to 9 only offer a range; accepting the dialog untouched still means all
  // pages.
  EXPECT_TRUE(dialog.PrintAll());
  std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(dc->IsPrinting());
  EXPECT_GT(dc->GetDeviceCaps(LOGPIXELSX), 0);
  CPrintInfo info;
  PagesReport report(2);
  EXPECT_EQ(PrintPages(report, info, *dc, "Valgt"), 2);
  // Finding the text in this file shows that the path given before the first DoModal outlived the
  // cancelled round and is the one the printer context writes to.
  std::string text = RunTool("pdftotext", {QString::fromStdString(path), "-"});
  EXPECT_NE(text.find("Side 2 av 2"), std::string::npos) << text;
}

// The print set-up is a dialog of its own in Norwegian: the printer, its
// paper and the orientation. The orientation chosen with OK stays for the
// session (the next set-up shows it, and the print dialog's printer takes
// it); Cancel changes nothing. Without an installed printer it says so.
TEST_F(GuiTest, PrintSetupChoosesTheSessionsPrinterAndOrientation) {
  SetProgramStringTable("VNKALB");
  // What the set-up dialog showed when it opened, noted before the test changes anything in it.
  struct Seen {
    std::string title, printer;
    bool printerEnabled = true;
    bool landscape = false;
    std::vector<std::string> buttons;
  };
  // Opens one set-up dialog, notes its state in `seen`, picks landscape if asked and closes it
  // with OK or Cancel. Capturing `seen` by reference works because the timer fires inside DoModal,
  // before this lambda returns.
  auto run = [](bool chooseLandscape, bool ok, Seen& seen) {
    QTimer::singleShot(0, [&seen, chooseLandscape, ok] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      seen.title = w->windowTitle().toStdString();
      auto* printer = w->findChild<QComboBox*>("Printer");
      auto* landscape = w->findChild<QRadioButton*>("Landscape");
      if (!printer || !landscape) return;
      seen.printer = printer->currentText().toStdString();
      seen.printerEnabled = printer->isEnabled();
      // Has to come before the radio button is set below, or it would report the test's own choice
      // instead of the orientation the session remembered.
      seen.landscape = landscape->isChecked();
      for (QAbstractButton* b : w->findChildren<QPushButton*>())
        seen.buttons.push_back(b->text().toStdString());
      if (chooseLandscape) landscape->setChecked(true);
      QMetaObject::invokeMethod(w, ok ? "accept" : "reject");
    });
    CPrintDialog setup(TRUE);
    EXPECT_TRUE(setup.IsSetupOnly());
    return setup.DoModal();
  };
  // Each run checks what the one before it left behind: landscape then Cancel, portrait still
  // shown then OK, landscape then OK, and last a look that finds landscape and cancels.
  Seen first, second, third;
  EXPECT_EQ(run(true, false, first), IDCANCEL);
  EXPECT_EQ(first.title, "Skriveroppsett");
  EXPECT_FALSE(first.landscape);
  EXPECT_EQ(first.buttons, (std::vector<std::string>{"OK", "Avbryt"}));
  // Depends on the machine: where printers are installed, the placeholder text and the disabled
  // list are not checked.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(first.printer, "Ingen skriver er installert");
    EXPECT_FALSE(first.printerEnabled);
  }
  EXPECT_EQ(run(false, true, second), IDOK);
  EXPECT_FALSE(second.landscape) << "the cancelled choice did not stay";
  EXPECT_EQ(run(true, true, third), IDOK);
  Seen fourth;
  EXPECT_EQ(run(false, false, fourth), IDCANCEL);
  EXPECT_TRUE(fourth.landscape) << "the choice stays for the session";
  CPrintDialog print(FALSE);
  CPrintDialog::SetResponder([](CPrintDialog&) { return IDOK; });
  EXPECT_EQ(print.DoModal(), IDOK);
  // The responder is shared by all print dialogs, so it has to go before the reset below, which
  // needs a real dialog to switch back to portrait.
  CPrintDialog::SetResponder(nullptr);
  ASSERT_NE(print.GetPrinter(), nullptr);
  EXPECT_EQ(print.GetPrinter()->pageLayout().orientation(), QPageLayout::Landscape);
  // Back to portrait for the other tests.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      if (auto* portrait = w->findChild<QRadioButton*>("Portrait")) portrait->setChecked(true);
      QMetaObject::invokeMethod(w, "accept");
    }
  });
  CPrintDialog reset(TRUE);
  EXPECT_EQ(reset.DoModal(), IDOK);
}

struct MimeCase {
  const char* name;
  const char* mime;
};

// The MIME type is a fixed prefix plus the name in lower case, with underscores, spaces and
// letters outside ASCII turned into hyphens. The ø in "Søylegeometrier" gives a single hyphen,
// "s-ylegeometrier", although it is two bytes in UTF-8.
TEST_F(GuiTest, NamedFormatsBecomeMimeTypes) {
  const MimeCase cases[] = {
      {"CF_VN_DATAGROUP", "application/x-qvint-cf-vn-datagroup"},
      {"ZEBW DrawView", "application/x-qvint-zebw-drawview"},
      {"ZEBW Lodmar Alle Søylegeometrier", "application/x-qvint-zebw-lodmar-alle-s-ylegeometrier"},
  };
  for (const MimeCase& c : cases) {
    UINT id = RegisterClipboardFormat(c.name);
    // Registered formats are numbered from 0xC000 up, as on Windows, which keeps them apart from
    // the predefined ones.
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat(c.name), id) << "the same name gives the same format";
    EXPECT_EQ(ClipboardMimeType(id), c.mime);
    EXPECT_EQ(GetClipboardFormatName(id), c.name);
  }
  // Names are compared without regard to case, so both spellings share one format.
  EXPECT_EQ(RegisterClipboardFormat("cf_vn_datagroup"), RegisterClipboardFormat("CF_VN_DATAGROUP"));
  EXPECT_NE(RegisterClipboardFormat("ZEBW DrawView"), RegisterClipboardFormat("CF_VN_DATAGROUP"));
}

TEST_F(GuiTest, ClipboardRoundTripOfANamedFormatAndText) {
  UINT format = RegisterClipboardFormat("CF_VN_DATAGROUP");
  UINT other = RegisterClipboardFormat("ZEBW Lodmar Materialdata");
  // Zero bytes at the start and in the middle, and values above 0x7F, would expose any step that
  // treats the data as text.
  std::vector<BYTE> bytes = {0, 1, 2, 0xFF, 0x80, 0, 42};
  {
    // The file and the data source are gone at the end of this block, before anything is read
    // back, so the clipboard has to hold the data independently of them.
    CSharedFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    COleDataSource source;
    source.CacheGlobalData(format, file);
    source.CacheText("a\tb\r\n");
    source.SetClipboard();
  }
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(other));
  COleDataObject data;
  ASSERT_TRUE(data.AttachClipboard());
  ASSERT_TRUE(data.IsDataAvailable(format));
  std::unique_ptr<CFile> file = data.GetFileData(format);
  ASSERT_NE(file, nullptr);
  // Four bytes more than were written: Read returning exactly 7 shows that nothing was added to
  // the data on its way through the clipboard.
  std::vector<BYTE> read(bytes.size() + 4);
  EXPECT_EQ(file->Read(read.data(), static_cast<UINT>(read.size())), bytes.size());
  read.resize(bytes.size());
  EXPECT_EQ(read, bytes);
  EXPECT_EQ(data.GetFileData(other), nullptr);
  EXPECT_EQ(data.GetText(), "a\tb\r\n");

  SetClipboardText("Bøyemoment");
  EXPECT_EQ(GetClipboardText(), "Bøyemoment");
  EXPECT_FALSE(IsClipboardFormatAvailable(format)) << "new contents replace the old";
  // Lines end with LF on the desktop and with CR LF in the programs.
  SetClipboardText("12\t34\r\n56\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("12\t34\n56\n"));
  QGuiApplication::clipboard()->setText("7\n8\r\n");
  // A lone LF gains a CR, while a CR LF already there is not doubled.
  EXPECT_EQ(GetClipboardText(), "7\r\n8\r\n");
}

// Answers the next message box with the button that has the text, or with a
// key, and notes what the box showed.
struct BoxDriver {
  // Used only when `key` is 0; a key takes precedence over the button text.
  std::string clickText;
  int key = 0;
  std::vector<std::string> buttons;
  std::string defaultButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;

  // Call this before the box opens, since the call that shows it blocks. The driver must live
  // until the box has closed, because the timer holds `this`. Button texts are appended, so each
  // box needs a fresh driver.
  void Arm() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      icon = box->icon();
      for (QAbstractButton* b : box->buttons()) buttons.push_back(b->text().toStdString());
      if (box->defaultButton()) defaultButton = box->defaultButton()->text().toStdString();
      if (key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        return;
      }
      for (QAbstractButton* b : box->buttons()) {
        if (b->text().toStdString() == clickText) b->click();
      }
    });
  }
};

// A message box never opens under the splash window, which stays on top: the
// splash goes first. And since idle work does not run while the box waits,
// the main window's tool-bar buttons take their command states before it: a
// button whose command nobody handles is disabled while the box is up.
TEST_F(GuiTest, MessageBoxClosesTheSplashAndUpdatesTheCommandStatesFirst) {
  SetProgramStringTable("VNKALB");
  CWinApp app;
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.LoadToolBar(2));
  frame.ShowWindow(SW_SHOW);
  app.m_pMainWnd = &frame;
  const int open = bar.CommandToIndex(57601);
  ASSERT_GE(open, 0);
  // The button starts out enabled, so finding it disabled later can only come from the update made
  // for the message box.
  ASSERT_TRUE(bar.IsButtonEnabled(open)) << "not updated yet";
  CSplashWnd splash;
  ASSERT_TRUE(splash.Create(4, 60000));
  ASSERT_TRUE(splash.IsWindowVisible());

  // Both flags start as true, the failing value, so the test also fails if the timer never gets to
  // look.
  bool splashDuringBox = true;
  bool buttonDuringBox = true;
  QTimer::singleShot(0, [&] {
    splashDuringBox = splash.IsWindow() != FALSE;
    buttonDuringBox = bar.IsButtonEnabled(open) != FALSE;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->buttons().front()->click();
  });
  EXPECT_EQ(MessageBox("Kan ikke åpne dokumentet.", MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_FALSE(splashDuringBox);
  EXPECT_FALSE(buttonDuringBox);
  // The application must not keep pointing at the frame once its window is destroyed.
  app.m_pMainWnd = nullptr;
  frame.DestroyWindow();
}

// One kind of message box, the way it is answered, and what it should show and return. `buttons`
// may be in any order, as the test sorts both sides.
struct BoxCase {
  UINT type;
  const char* click;  // button text, or null to press the key
  int key;
  int answer;
  std::vector<std::string> buttons;
  const char* defaultButton;
};

TEST_F(GuiTest, MessageBoxSinkShowsNorwegianButtonsAndReturnsTheAnswer) {
  ASSERT_NE(dynamic_cast<CMessageBoxSink*>(GetMessageSink()), nullptr) << "installed by the platform";
  // Without an MB_DEFBUTTON flag the first button is the default; MB_DEFBUTTON2 and MB_DEFBUTTON3
  // count in the order Ja, Nei, Avbryt. Return answers with the default button, whereas Escape
  // gives IDCANCEL even when OK is the default.
  const BoxCase cases[] = {
      {MB_OK | MB_ICONINFORMATION, "OK", 0, IDOK, {"OK"}, "OK"},
      {MB_OKCANCEL, "Avbryt", 0, IDCANCEL, {"OK", "Avbryt"}, "OK"},
      {MB_YESNO | MB_ICONQUESTION, "Nei", 0, IDNO, {"Ja", "Nei"}, "Ja"},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, "Ja", 0, IDYES, {"Ja", "Nei", "Avbryt"}, "Nei"},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, nullptr, Qt::Key_Return, IDCANCEL, {"Ja", "Nei", "Avbryt"}, "Avbryt"},
      {MB_YESNO | MB_DEFBUTTON2, nullptr, Qt::Key_Return, IDNO, {"Ja", "Nei"}, "Nei"},
      {MB_OKCANCEL, nullptr, Qt::Key_Escape, IDCANCEL, {"OK", "Avbryt"}, "OK"},
  };
  for (const BoxCase& c : cases) {
    BoxDriver driver;
    // A std::string cannot be made from a null pointer; the cases without a button text have a
    // key, so the empty text is never looked for.
    driver.clickText = c.click ? c.click : "";
    driver.key = c.key;
    driver.Arm();
    EXPECT_EQ(MessageBox("Lagre endringene?", c.type), c.answer) << c.type;
    std::vector<std::string> shown = driver.buttons;
    // The button order belongs to the desktop's style and is not part of what is tested, so both
    // lists are sorted before they are compared.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << c.type;
    EXPECT_EQ(driver.defaultButton, c.defaultButton) << c.type;
  }
  BoxDriver stop;
  stop.clickText = "OK";
  stop.Arm();
  MessageBox("Feil", MB_OK | MB_ICONERROR);
  EXPECT_EQ(stop.icon, QMessageBox::Critical);
}

// A message box is as wide as its title needs in the desktop's title bar:
// the program's name is never cut ("Q-VINT ...  Kalbro"), however short
// the message; a long message keeps the width its text asks for.
TEST_F(GuiTest, AMessageBoxShowsItsTitleAndItsTextWhole) {
  struct Case {
    const char* text;
    const char* caption;
  };
  const Case cases[] = {
      {"Feil", "Q-VINT Tre Kalbro"},
      {"Noen opplegg overlapper hverandre", "Q-VINT Tre Kalbro"},
      {"Noen felt har lengde null. Gi feltene en lengde før beregningen.", "Q-VINT Tre Pelmora"},
      {"OK?", "Q-VINT Tre Kalbro - Dimensjonering av kalbro.vnf"},
  };
  CViewShots shots;
  int shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ++shown;
    int width = 0;
    // Starts with a text in it, so a box that never appeared fails the comparison with the empty
    // list instead of passing it.
    std::vector<std::string> clipped = {"not shown"};
    std::string title;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      width = box->width();
      title = box->windowTitle().toStdString();
      // Width, title and clipped texts are taken while the box is still up; the click below closes
      // it.
      clipped = GetActiveWindowClippedTexts();
      CWindowImage picture;
      if (picture.GrabActiveWindow()) shots.Save(picture, "message-box-" + std::to_string(shown) + ".png");
      box->buttons().front()->click();
    });
    // Called directly and not through MessageBox, because the caption has to vary from case to
    // case.
    qv::ShowMessageBox(c.text, MB_OK | MB_ICONERROR, c.caption, nullptr);
    EXPECT_EQ(title, c.caption);
    EXPECT_EQ(clipped, std::vector<std::string>{});
    // Independently of how the room is reckoned: the title in bold and a
    // title bar's icon and close button at least.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The two font heights stand for the icon and the close button, each taken as about as wide as
    // the title text is high.
    EXPECT_GE(width, metrics.horizontalAdvance(QString::fromUtf8(c.caption)) + 2 * metrics.height());
  }
}

}  // namespace
