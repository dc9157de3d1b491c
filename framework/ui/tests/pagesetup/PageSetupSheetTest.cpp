// The page-setup sheet "Utskriftsformat" as a user meets it: opened on a
// document, its values go back unchanged with OK and not at all with Cancel,
// the standard layout and templates are loaded and saved from its first page
// (damaged ones refused), numbers out of their limits keep the page, the
// enable states follow the boxes, the font page redraws its sample, and a
// report printed after a change shows the new header and page-number prefix.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/data/BlankeRecord.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/settings/ProjectIniFile.h"
#include "framework/output/tests/PdfPrintSupport.h"
#include "framework/ui/pagesetup/BlankeLinjerPage.h"
#include "framework/ui/pagesetup/SideOppsettPage.h"
#include "framework/ui/pagesetup/SideOppsettSheet.h"
#include "framework/ui/pagesetup/SkriftPage.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/Button.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FontDialog.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"

namespace {

// Every page-layout value of a run record, for comparing.
std::string Describe(CKjoringRecord* run) {
  // The values are joined with '|' in a fixed order, so two records compare as two strings, and a
  // failing check prints the whole set. Numbers go through the stream's default format of six
  // significant digits, so a smaller difference would not show.
  std::ostringstream s;
  s << run->m_nLayoutFlags << '|' << run->m_fTopMargin << '|' << run->m_fBottomMargin << '|'
    << run->m_fLeftMargin << '|' << run->m_fRightMargin << '|' << run->m_fPenWidth1 << '|'
    << run->m_fPenWidth2 << '|' << run->m_nPageNoStart << '|' << run->m_strPageNoPrefix << '|'
    << run->m_strSignature << '|' << run->m_strHeaderDocHeading << '|' << run->m_strFooterText << '|'
    << run->m_strFirstPageDocHeading << '|' << run->m_strLastPageText << '|' << run->m_strHeaderProjectHeading
    << '|' << run->m_strFirstPageProjectHeading;
  // The fonts and, further down, the blank-line counts are appended in record order. Two rows that
  // changed places therefore change the string just as an edited row does.
  for (int i = 0; i < run->GetFonts().GetRecordCount(); ++i) {
    LOGFONT font;
    int size = 0;
    COLORREF colour = 0;
    static_cast<CSkriftRecord*>(run->GetFonts().GetRecordAt(i))->GetFont(font, size, colour);
    s << '|' << FormatFontEntry(font, size, colour);
  }
  for (int i = 0; i < run->GetBlankLines().GetRecordCount(); ++i)
    s << '|' << static_cast<CBlankeRecord*>(run->GetBlankLines().GetRecordAt(i))->GetCount();
  return s.str();
}

// Holds the application, which collects the message texts in its messages list, and one document
// whose run record has known values. A test goes through RunSheet, acts on the pages inside the
// steps, and afterwards looks at the answer, the run record and the modified flag.
class PageSetupSheetTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
    m_app = std::make_unique<CShellTestApp>();
    m_doc = std::make_unique<CShellTestDocument>();
    // The unique_ptr owns the document, so the document must not delete itself as well when it is
    // closed.
    m_doc->m_bAutoDelete = FALSE;
    CKjoringRecord* run = Run();
    // The defaults are loaded first, so that the values set below are the ones that remain. The
    // default top margin shows on the page as "10,0", which the test of the damaged templates
    // relies on.
    run->LoadDefaultPageSettings();
    // The two trailing spaces here and the line break in the next text are part of the values. An
    // exchange with the edit fields that trimmed or rejoined them would make Describe differ after
    // OK.
    run->m_strPageNoPrefix = "Side:  ";
    run->m_strFirstPageProjectHeading = "Prosjekt\r\nAndre linje";
    run->m_strFirstPageDocHeading = "Bjelke B1";
    run->m_strHeaderDocHeading = "B1";
    run->m_strLastPageText = "Slutt";
    run->m_fPenWidth2 = 0.5f;
    // Cleared after the assignments above, so that a set flag later in a test comes from the
    // sheet.
    m_doc->SetModifiedFlag(FALSE);
  }
  void TearDown() override {
    // The hook and the responders are static and hold lambdas that refer to a test's local
    // variables. They have to be gone before the next test runs.
    CPropertySheet::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    CFontDialog::SetResponder(nullptr);
    // The document goes before the application, the reverse of the order in SetUp.
    m_doc.reset();
    m_app.reset();
    ShellTest::TearDown();
  }
  // The record belongs to the document, and the pointer is good for as long as m_doc lives.
  CKjoringRecord* Run() const { return static_cast<CKjoringRecord*>(m_doc->GetRunRecord()); }

  // Opens the sheet on the document, shown and active, and runs the steps
  // as the user; a sheet the steps leave open is cancelled. The answer.
  int RunSheet(const std::function<void(CSideOppsettSheet&)>& steps) {
    // The hook is called while EditPageSetup has the sheet open, so the steps run in place of a
    // user. A failed ASSERT in the steps returns from the steps alone, and the cancel at the end
    // of the hook still closes the sheet.
    CPropertySheet::SetModalHook([&](CPropertySheet& s) {
      // The sheet has to be visible and active before the steps begin, because PressKey and
      // TypeText work on the window that has the focus.
      s.ShowWindow(SW_SHOW);
      ActivateWindow(&s);
      auto* sheet = dynamic_cast<CSideOppsettSheet*>(&s);
      ASSERT_NE(sheet, nullptr);
      steps(*sheet);
      // Steps that have already pressed OK or Cancel, or sent Enter or Escape with success, have
      // ended the dialog. A second button press is made just for a sheet that is still open.
      if (!s.IsDialogEnded()) s.PressButton(PSBTN_CANCEL);
    });
    const int answer = CSideOppsettSheet::EditPageSetup(m_doc.get());
    // The lambda refers to the steps of this call, so it must not stay set after the return.
    CPropertySheet::SetModalHook(nullptr);
    return answer;
  }
  static void Click(CWnd* page, int id) {
    // The cast gives null both for a missing control and for one that is not a button, and the id
    // in the message tells which one was asked for. The ASSERT leaves Click but not the calling
    // steps.
    auto* button = dynamic_cast<CButton*>(page->GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->Click();
  }
  std::string Template(const std::string& name, const std::string& text) {
    const std::string path = Path(name);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the path is handed on.
    std::ofstream(path) << text;
    return path;
  }
  static std::string FileText(const std::string& path) {
    // Reads the file to its end, line breaks included. A file that can't be opened gives an empty
    // string, not an error, so tests that need the file check that it is there.
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::unique_ptr<CShellTestApp> m_app;
  std::unique_ptr<CShellTestDocument> m_doc;
};

}  // namespace

TEST_F(PageSetupSheetTest, OkWithoutChangesLeavesEveryValueAndMarksTheDocumentModified) {
  const std::string before = Describe(Run());
  std::vector<std::string> captions;
  const int answer = RunSheet([&](CSideOppsettSheet& sheet) {
    EXPECT_EQ(sheet.GetTitle(), "Utskriftsformat");
    ASSERT_EQ(sheet.GetPageCount(), 7);
    for (int i = 0; i < 7; ++i) {
      captions.push_back(sheet.GetPage(i)->GetCaption());
      // Going through the pages makes their controls and moves the values into them and out again.
      // Without this, OK would prove little about the pages that had not been shown.
      ASSERT_TRUE(sheet.SetActivePage(i)) << i;
    }
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(captions, (std::vector<std::string>{"Sideoppsett", "Første side", "Siste side", "Topptekst",
                                                "Bunntekst", "Skrift", "Blanke linjer"}));
  EXPECT_EQ(Describe(Run()), before);
  // OK stores and marks the document even when no value differs. The flag was cleared in SetUp, so
  // the mark comes from this OK.
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(PageSetupSheetTest, TheKeyboardAloneGoesThroughTheSevenPagesAndChangesTheirValues) {
  // Kept so that the check at the end can demand that bit 0x40 is cleared and the other bits stay
  // as they were. If the bit were off at the start, the space key would set it and the check would
  // fail.
  const DWORD flags = static_cast<DWORD>(Run()->m_nLayoutFlags);
  const int answer = RunSheet([&](CSideOppsettSheet& sheet) {
    std::vector<int> visited;
    for (int i = 0; i < 7; ++i) {
      visited.push_back(sheet.GetActiveIndex());
      CWnd* page = sheet.GetActivePage();
      CWnd* focus = GetFocusWindow();
      ASSERT_NE(focus, nullptr) << i;
      EXPECT_EQ(focus->GetParent(), page) << "the page's first field has the focus, page " << i;
      if (i == 0) {
        // Top margin.
        EXPECT_EQ(focus->GetDlgCtrlID(), CSideOppsettPage::kTopMargin);
        // Selects the old number so that the typed text replaces it. The "15,5" with a decimal
        // comma is expected as 15.5 in the record.
        PressKey('A', KEY_CONTROL);
        TypeText("15,5");
      } else if (i == 1) {
        // "Firmanavn" off.
        EXPECT_EQ(focus->GetDlgCtrlID(), 23044);
        PressKey(VK_SPACE);
      } else if (i == 6) {
        // The second place gets 3 blank lines.
        EXPECT_EQ(focus->GetDlgCtrlID(), CBlankeLinjerPage::kPlaceList);
        // Down moves from the first place in the list to the second, and Tab goes on to the count
        // field. The 3 typed there belongs to record index 1, which is the one read at the end.
        PressKey(VK_DOWN);
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocusWindow()->GetDlgCtrlID(), CBlankeLinjerPage::kCount);
        PressKey('A', KEY_CONTROL);
        TypeText("3");
      }
      // Ctrl+Tab also leaves the page, so the value just typed has to be taken over here. The
      // seventh press goes from index 6 round to index 0.
      PressKey(VK_TAB, KEY_CONTROL);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "round to the first page again";
    // Enter works as OK from the first page, and the answer IDOK below confirms it.
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(answer, IDOK);
  EXPECT_FLOAT_EQ(Run()->m_fTopMargin, 15.5f);
  EXPECT_EQ(static_cast<DWORD>(Run()->m_nLayoutFlags), flags & ~0x40u);
  EXPECT_EQ(static_cast<CBlankeRecord*>(Run()->GetBlankLines().GetRecordAt(1))->GetCount(), 3);
}

TEST_F(PageSetupSheetTest, CancelAfterLoadingTheStandardLeavesTheDocumentAsItWas) {
  {
    // This object lives in its own block and is flushed, so the standard is stored before the
    // sheet opens. 33 differs from the default margin of 10, so "33,0" on the page must come from
    // the standard.
    CProjectIniFile standard;
    standard.SetRegistry(TRUE);
    standard.WriteTopMargin(33.0f);
    standard.WriteFooterText("Fra standarden");
    standard.Flush();
  }
  const std::string before = Describe(Run());
  std::string shown;
  const int answer = RunSheet([&](CSideOppsettSheet& sheet) {
    CPropertyPage* page = sheet.GetPage(0);
    Click(page, CSideOppsettPage::kLoadStandard);
    // Read while the sheet is still open, since the controls are gone once RunSheet returns.
    shown = page->GetDlgItemText(CSideOppsettPage::kTopMargin);
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_EQ(shown, "33,0") << "the page shows the standard";
  EXPECT_EQ(Describe(Run()), before);
  EXPECT_FALSE(m_doc->IsModified());
  // With OK the standard goes into the document.
  RunSheet([&](CSideOppsettSheet& sheet) {
    // The same click as in the cancelled round, now ended with OK. It shows that the unchanged
    // document above was due to Cancel and not to a standard that failed to load.
    Click(sheet.GetPage(0), CSideOppsettPage::kLoadStandard);
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_FLOAT_EQ(Run()->m_fTopMargin, 33.0f);
  EXPECT_EQ(Run()->m_strFooterText, "Fra standarden");
}

TEST_F(PageSetupSheetTest, ATemplateIsSavedAndLoadedAndSavingOverOneAsksFirst) {
  const std::string path = Path("mal.vqx");
  // The paths to be picked, one for each time the dialog opens. The responder takes the first and
  // removes it, and with an empty list it answers Cancel.
  std::vector<std::string> chosen = {path};
  CFileDialog::SetResponder([&](CFileDialog& d) {
    EXPECT_EQ(d.m_strDefExt, "vqx");
    EXPECT_EQ(d.m_strFileName, "*.vqx");
    EXPECT_TRUE(d.m_dwFlags & OFN_HIDEREADONLY);
    if (chosen.empty()) return IDCANCEL;
    d.SetPathName(chosen.front());
    chosen.erase(chosen.begin());
    return IDOK;
  });
  std::string afterLoad, savedAgain;
  RunSheet([&](CSideOppsettSheet& sheet) {
    CPropertyPage* page = sheet.GetPage(0);
    page->SetDlgItemText(CSideOppsettPage::kTopMargin, "42,0");
    Click(page, CSideOppsettPage::kSaveTemplate);
    ASSERT_TRUE(std::filesystem::exists(path));
    // A different number is put in between saving and loading, so "42,0" afterwards can only have
    // come from the file.
    page->SetDlgItemText(CSideOppsettPage::kTopMargin, "7,0");
    chosen = {path};
    Click(page, CSideOppsettPage::kLoadTemplate);
    afterLoad = page->GetDlgItemText(CSideOppsettPage::kTopMargin);
    // Saving over the file asks; No (the default) lets the user choose
    // again, and choosing nothing writes nothing.
    const std::string saved = FileText(path);
    // The page now differs from the file, so a save that went through would change the file's text
    // and be seen in the comparison below.
    page->SetDlgItemText(CSideOppsettPage::kTopMargin, "9,0");
    // One path for two openings of the dialog: the first picks the existing file, the question is
    // answered No, and the dialog opens again with the list empty, which is Cancel.
    chosen = {path};
    Click(page, CSideOppsettPage::kSaveTemplate);
    savedAgain = FileText(path);
    EXPECT_EQ(savedAgain, saved);
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(afterLoad, "42,0");
  // One message for the whole test: saving to a new file and loading it back ask nothing, and
  // saving over it asks once.
  ASSERT_EQ(m_app->messages.size(), 1u);
  EXPECT_NE(m_app->messages[0].find("mal.vqx finnes allerede"), std::string::npos) << m_app->messages[0];
  // The document headings are not in the template.
  EXPECT_EQ(FileText(path).find("Bjelke B1"), std::string::npos);
  EXPECT_NE(FileText(path).find("TopMargin=42"), std::string::npos);
}

TEST_F(PageSetupSheetTest, DamagedTemplatesAreRefusedWithAMessageAndChangeNothing) {
  // Each case pairs the text of a template with the key that the message must name. The values lie
  // outside what a template may hold: 5000 for a margin, 100000 for a blank-line count, and 0 in
  // the second field of a font entry, which is its size.
  const struct {
    const char* what;
    const char* text;
    const char* key;
  } cases[] = {
      {"a margin of 5000", "[PageLayout]\nTopMargin=5000\n", "TopMargin"},
      {"100000 blank lines", "[BlankLines]\nCount=7\nBlanks2=100000\n", "Blanks2"},
      {"a font size of 0", "[Fonts]\nCount=12\nFont1=0,0,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial\n", "Font1"},
  };
  const std::string before = Describe(Run());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The application is shared by the cases, so without this the count of one message would
    // include those of earlier cases.
    m_app->messages.clear();
    const std::string path =
        Template("skadet.vqx", std::string(c.text) + "[PageLayout]\nFooterText=Skadet\n");
    // Each case also has a valid footer text after the damaged value. It must not get in either,
    // since a template is taken as a whole or not at all.
    CFileDialog::SetResponder([&](CFileDialog& d) {
      d.SetPathName(path);
      return IDOK;
    });
    std::string shown;
    RunSheet([&](CSideOppsettSheet& sheet) {
      CPropertyPage* page = sheet.GetPage(0);
      Click(page, CSideOppsettPage::kLoadTemplate);
      shown = page->GetDlgItemText(CSideOppsettPage::kTopMargin);
      // The sheet is ended with OK and not Cancel, so a value that had slipped into the sheet's
      // copy would reach the document and show in Describe.
      sheet.PressButton(PSBTN_OK);
    });
    ASSERT_EQ(m_app->messages.size(), 1u);
    EXPECT_EQ(m_app->messages[0],
              std::string("Ugyldig verdi for «") + c.key + "».\nInnstillingene er ikke endret.");
    EXPECT_EQ(shown, "10,0");
    EXPECT_EQ(Describe(Run()), before);
  }
}

TEST_F(PageSetupSheetTest, ANumberOutsideItsLimitsKeepsThePageAndTheSheetAndStoresNothing) {
  const std::string before = Describe(Run());
  // The starting values are ones that fail the checks below, so steps that stop early can't pass
  // for a refused page.
  int pageAfterTab = -1, pageAfterOk = -1;
  BOOL endedAfterOk = TRUE;
  // The window pointers are kept beyond the life of the sheet. They are compared with each other
  // afterwards but must not be used to reach the windows.
  CWnd* focusAfterOk = nullptr;
  CWnd* field = nullptr;
  std::string standardAfterSave;
  RunSheet([&](CSideOppsettSheet& sheet) {
    CPropertyPage* page = sheet.GetPage(0);
    field = page->GetDlgItem(CSideOppsettPage::kTopMargin);
    PressKey('A', KEY_CONTROL);
    TypeText("5000");
    // 5000 is above the limit of 999, so the change of page is refused and the index stays 0. The
    // Enter after it meets the same number, and the sheet stays open with the focus back in the
    // field.
    PressKey(VK_TAB, KEY_CONTROL);
    pageAfterTab = sheet.GetActiveIndex();
    PressKey(VK_RETURN);
    endedAfterOk = sheet.IsDialogEnded();
    pageAfterOk = sheet.GetActiveIndex();
    focusAfterOk = GetFocusWindow();
    // "Lagre standard" writes nothing either.
    Click(page, CSideOppsettPage::kSaveStandard);
    // A separate object reads the standard back, so the check sees what was really stored and not
    // what the page shows.
    CProjectIniFile standard;
    standard.SetRegistry(TRUE);
    standard.ReadString("PageLayout", "TopMargin", "", standardAfterSave);
    sheet.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(pageAfterTab, 0);
  EXPECT_FALSE(endedAfterOk);
  EXPECT_EQ(pageAfterOk, 0);
  EXPECT_EQ(focusAfterOk, field);
  EXPECT_EQ(standardAfterSave, "");
  ASSERT_GE(m_app->messages.size(), 2u);
  // The first line of a message is compared, up to the line break. A message without a break is
  // compared whole, because find then gives npos and substr takes everything.
  for (const std::string& m : m_app->messages)
    EXPECT_EQ(m.substr(0, m.find('\n')), "Grensene for gyldige verdier er 0,0 og 999,0.");
  EXPECT_EQ(Describe(Run()), before);
}

TEST_F(PageSetupSheetTest, TheLineWidthAndTheTextsAreEnabledByTheirBoxes) {
  RunSheet([&](CSideOppsettSheet& sheet) {
    // The line width: while either frame box is checked.
    CPropertyPage* page = sheet.GetPage(0);
    auto* pageFrame = dynamic_cast<CButton*>(page->GetDlgItem(CSideOppsettPage::kPageFrame));
    auto* figureFrame = dynamic_cast<CButton*>(page->GetDlgItem(CSideOppsettPage::kFigureFrame));
    CWnd* width = page->GetDlgItem(CSideOppsettPage::kLineWidth);
    // The rows go through one box alone, neither, the other alone, both, and neither again. The
    // width must be enabled in the first, third and fourth.
    const struct {
      int page;
      int figure;
    } frames[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (const auto& f : frames) {
      // A box is clicked when its state differs from the wanted one. From {0, 1} to {1, 1} that is
      // the page box alone, and from {1, 1} to {0, 0} it is both.
      if ((pageFrame->GetCheck() != 0) != (f.page != 0)) pageFrame->Click();
      if ((figureFrame->GetCheck() != 0) != (f.figure != 0)) figureFrame->Click();
      EXPECT_EQ(width->IsWindowEnabled(), f.page || f.figure) << f.page << f.figure;
    }
    // The texts of pages 902 to 905.
    const struct {
      int page;
      int box;
      int text;
    } texts[] = {{1, 23045, 23046}, {1, 23047, 23049}, {1, 23042, 23043}, {2, 23137, 23136},
                 {3, 23059, 23060}, {3, 23056, 23057}, {4, 23072, 23073}};
    // Each row names a page by its index, the box, and the text field that follows it. The page is
    // made active before its controls are looked up.
    for (const auto& t : texts) {
      ASSERT_TRUE(sheet.SetActivePage(t.page));
      CPropertyPage* p = sheet.GetPage(t.page);
      auto* box = dynamic_cast<CButton*>(p->GetDlgItem(t.box));
      // The first round checks the state as it is found, the second the opposite one after a
      // click, so both are covered whatever the box starts with. The last click puts the box back.
      for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(p->GetDlgItem(t.text)->IsWindowEnabled(), box->GetCheck() != 0) << t.box;
        box->Click();
      }
    }
  });
}

TEST_F(PageSetupSheetTest, AFontChangedInTheFontDialogRedrawsTheSampleAndGoesIntoTheDocument) {
  std::vector<std::string> offered;
  CFontDialog::SetResponder([&](CFontDialog& d) {
    // Notes what the page offered before the answer overwrites it. "Arial 200" is a size in tenths
    // of a point, that is 20 points.
    offered.push_back(d.GetFaceName() + " " + std::to_string(d.GetSize()));
    d.m_lf.SetFaceName("Times New Roman");
    // The height goes with the size set below: 14 points at 96 dots per inch are 14 * 96 / 72 =
    // 18.67, rounded to 19, and negative for a character height. The 140 is the same 14 points in
    // tenths.
    d.m_lf.lfHeight = -19;
    d.m_lf.lfItalic = 1;
    d.m_cf.iPointSize = 140;
    d.m_cf.rgbColors = RGB(0, 0, 128);
    return IDOK;
  });
  std::vector<std::string> drawn;
  // Holds a yes or no and not a colour: 1 when the picture of the sample has more than two
  // colours, otherwise 0.
  COLORREF samplePixel = 0;
  RunSheet([&](CSideOppsettSheet& sheet) {
    ASSERT_TRUE(sheet.SetActivePage(5));
    auto* page = dynamic_cast<CSkriftPage*>(sheet.GetPage(5));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetSelection(), 0) << "the first text type";
    Click(page, CSkriftPage::kEdit);
    // The sample is checked twice. The recorded calls tell which font, colour and text are asked
    // for, and the picture of the control tells that something is visible in the window itself.
    CRecordingDC dc;
    dc.StartRecording();
    page->DrawSample(&dc, CRect(0, 0, 200, 40));
    drawn = dc.GetRecording();
    CWindowImage image;
    ASSERT_TRUE(image.Grab(page->GetDlgItem(CSkriftPage::kSample)));
    samplePixel = image.CountColours(CRect(0, 0, image.GetWidth(), image.GetHeight())) > 2 ? 1 : 0;
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(offered, std::vector<std::string>{"Arial 200"});
  auto has = [&](const std::string& part) {
    for (const std::string& call : drawn)
      if (call.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Times New Roman")) << ::testing::PrintToString(drawn);
  // RGB(0, 0, 128) from the responder, written in hex with red first, is 000080.
  EXPECT_TRUE(has("SetTextColor #000080")) << ::testing::PrintToString(drawn);
  EXPECT_TRUE(has("DrawText \"AaBbCc123\"")) << ::testing::PrintToString(drawn);
  EXPECT_EQ(samplePixel, 1u) << "the sample shows text";
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
  static_cast<CSkriftRecord*>(Run()->GetFonts().GetRecordAt(0))->GetFont(font, size, colour);
  EXPECT_EQ(std::string(font.FaceName()), "Times New Roman");
  EXPECT_EQ(size, 140);
  EXPECT_EQ(colour, RGB(0, 0, 128));
  EXPECT_EQ(font.lfItalic, 1);
}

TEST_F(PageSetupSheetTest, AReportPrintedAfterAChangeShowsTheNewHeaderAndPageNumberPrefix) {
  RunSheet([&](CSideOppsettSheet& sheet) {
    CPropertyPage* first = sheet.GetPage(0);
    first->SetDlgItemText(CSideOppsettPage::kPrefix, "Ark nr. ");
    // Page 0 is left here, with the new prefix in its field, and page 3 gets its controls before
    // they are looked up.
    ASSERT_TRUE(sheet.SetActivePage(3));
    CPropertyPage* header = sheet.GetPage(3);
    auto* box = dynamic_cast<CButton*>(header->GetDlgItem(23059));
    // The text field is enabled by this box, so the box is checked first if it is not already. An
    // unconditional click would turn it off when it was on.
    if (!box->GetCheck()) box->Click();
    header->SetDlgItemText(23060, "Lagerhall Nord");
    sheet.PressButton(PSBTN_OK);
  });
  CKjoringRecord* run = Run();
  // If the values did not reach the record, the test stops here, before a printed report could
  // hide where they were lost.
  ASSERT_EQ(run->m_strPageNoPrefix, "Ark nr. ");
  ASSERT_EQ(run->m_strHeaderProjectHeading, "Lagerhall Nord");
  // The report's set-up from the run record, as the report code makes it.
  CZebReportSetup setup;
  setup.flags = run->m_nLayoutFlags;
  setup.topMargin = run->m_fTopMargin;
  setup.bottomMargin = run->m_fBottomMargin;
  setup.leftMargin = run->m_fLeftMargin;
  setup.rightMargin = run->m_fRightMargin;
  setup.penWidth = run->m_fPenWidth1;
  setup.firstPageNumber = run->m_nPageNoStart;
  setup.pageNumberPrefix = run->m_strPageNoPrefix;
  setup.headerProjectHeading = run->m_strHeaderProjectHeading;
  setup.headerDocumentHeading = run->m_strHeaderDocHeading;
  setup.footerText = run->m_strFooterText;
  // Fonts and blank lines are copied in record order, because the report picks a font by number,
  // as SelectFont does below.
  for (int i = 0; i < run->GetFonts().GetRecordCount(); ++i) {
    CZebPrintFont f;
    static_cast<CSkriftRecord*>(run->GetFonts().GetRecordAt(i))->GetFont(f.font, f.size, f.color);
    setup.fonts.push_back(f);
  }
  for (int i = 0; i < run->GetBlankLines().GetRecordCount(); ++i)
    setup.blankLines.push_back(static_cast<CBlankeRecord*>(run->GetBlankLines().GetRecordAt(i))->GetCount());
  const std::string path = Path("rapport.pdf");
  const PdfPrintout printed = PrintReportToPdf(
      path,
      [&] {
        // The order matters: the setup is given before Open, text is written between Open and
        // Close, and the report is handed over closed.
        auto report = std::make_unique<CZebPrintFile>();
        report->SetReportSetup(setup);
        report->Open(nullptr, CVnPrintFile::targetMemory);
        report->SelectFont(9);
        report->WriteText("Innhold");
        report->Close();
        return report;
      },
      "Rapport");
  ASSERT_TRUE(printed.created);
  ASSERT_GE(printed.printed, 1);
  // The PDF is turned into plain text on standard output, so the test needs the pdftotext tool.
  // Its error output is dropped, and a run that gives no text fails the two checks below.
  const std::string text = CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
  EXPECT_NE(text.find("Lagerhall Nord"), std::string::npos) << text;
  EXPECT_NE(text.find("Ark nr. "), std::string::npos) << text;
}

TEST_F(PageSetupSheetTest, WithTheKeyboardATemplateIsSavedAndLoadedAndEscapeCancels) {
  const std::string path = Path("tastatur.vqx");
  // The same path answers both saving and loading. The file does not exist at the first save, so
  // no question about overwriting comes up.
  CFileDialog::SetResponder([&](CFileDialog& d) {
    d.SetPathName(path);
    return IDOK;
  });
  const std::string before = Describe(Run());
  std::string afterLoad;
  const int answer = RunSheet([&](CSideOppsettSheet& sheet) {
    CPropertyPage* page = sheet.GetPage(0);
    ASSERT_EQ(GetFocusWindow(), page->GetDlgItem(CSideOppsettPage::kTopMargin));
    PressKey('A', KEY_CONTROL);
    TypeText("25");
    // "L&agre mal..." and "Hent &mal..." by their letters.
    // (A button pressed by its letter clicks a moment later, as it shows
    // itself pressed.)
    PressKey('A', KEY_ALT);
    // Waits up to a second for the file, since the click has not yet happened when PressKey
    // returns.
    EXPECT_TRUE(ProcessEventsUntil([&] { return std::filesystem::exists(path); }, 1000));
    // The focus is put back into the margin field, so that the next keys don't go to another
    // control.
    page->GetDlgItem(CSideOppsettPage::kTopMargin)->SetFocus();
    PressKey('A', KEY_CONTROL);
    TypeText("30");
    PressKey('M', KEY_ALT);
    // The result of the wait is not looked at here, because the text is read next and compared at
    // the end. The 30 typed before differs from the saved 25, so the wait can't end before the
    // load.
    ProcessEventsUntil([&] { return page->GetDlgItemText(CSideOppsettPage::kTopMargin) == "25,0"; }, 1000);
    afterLoad = page->GetDlgItemText(CSideOppsettPage::kTopMargin);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(sheet.IsDialogEnded());
  });
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_EQ(afterLoad, "25,0");
  EXPECT_NE(FileText(path).find("TopMargin=25"), std::string::npos);
  EXPECT_EQ(Describe(Run()), before);
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(PageSetupSheetTest, TheDocumentsPageSetupCommandOpensTheSheet) {
  int opened = 0;
  // The hook is set directly, without RunSheet, because here the document's own command has to
  // open the sheet. TearDown takes the hook away.
  CPropertySheet::SetModalHook([&](CPropertySheet& s) {
    ++opened;
    EXPECT_EQ(s.GetTitle(), "Utskriftsformat");
    EXPECT_EQ(s.GetPageCount(), 7);
    s.PressButton(PSBTN_OK);
  });
  // Code 0 with no handler info asks for the command to be carried out and not just looked up. The
  // call returns after the sheet has closed, so the count and the flag can be checked at once.
  EXPECT_TRUE(m_doc->OnCmdMsg(ID_FILE_PAGE_SETUP, 0, nullptr, nullptr));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(m_doc->IsModified());
}
