// F1 in every dialog of VNPELM shows the dialog's own topic of the
// program's help file, not the contents: the dialogs of the main window
// (without and with a document), of the document's window and of the
// profile tables, the dialogs those open (colours, fonts, files), the
// hidden development team and the calculation's progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"
#include "framework/ui/VnCalcDialog.h"
#include "framework/ui/tests/DialogTopicsSupport.h"
#include "platform/gui/CommandIds.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

class PelmoDialogTopicsTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    m_app->m_pszHelpFilePath = BuiltHelpFile("VNPELM");
  }
  void TearDown() override {
    CloseHelpViewer();
    CancelModalWindowSteps();
    CDialog::SetModalHook(nullptr);
    PelmoAppTest::TearDown();
  }
  static void Send(CWnd* window, UINT id) {
    window->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
  // The page of the sheet shown, chosen with Ctrl+Page Down from the first.
  static void ChoosePage(int page) {
    for (int i = 0; i < page; ++i) SimulateKey(VK_NEXT, kSimControl);
    ProcessPendingEvents();
  }
};

}  // namespace

TEST_F(PelmoDialogTopicsTest, F1InEveryDialogShowsItsOwnTopic) {
  CMainFrame* main = m_app->Frame();
  ASSERT_NE(main, nullptr);
  const std::string help = BuiltHelpFile("VNPELM");
  auto command = [main](UINT id) { return [main, id] { Send(main, id); }; };
  std::vector<DialogOpening> dialogs = {
      {"Fil, Firmaopplysninger", 920, command(26005)},
      {"Hjelp, Om", 900, command(ID_APP_ABOUT)},
      {"the development team", 500, [this] { m_app->ShowHiddenInfo(); }},
      {"Vis, Farger", 910, command(26074)},
      {"Fil, Velg skriver", AFX_IDD_PRINTSETUP, command(ID_FILE_PRINT_SETUP)},
      {"Fil, Åpne", AFX_IDD_FILEOPEN, command(ID_FILE_OPEN)},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(help, dialogs));

  // A document of a member with its load case.
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  MakeSawnMember(document, 2);
  CPelmo3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  dialogs = {
      {"Data, Beregning", 131, command(CZebDocument::kCalculateCommand)},
      {"Fil, Innhold utskrift", 130, command(26001)},
      {"Fil, Dokumentinformasjon", 913, command(CZebDocument::kDocumentInfoCommand)},
      {"Fil, Lagre som", AFX_IDD_FILESAVE, command(ID_FILE_SAVE_AS)},
      {"Fil, Skriv ut", AFX_IDD_PRINT, command(ID_FILE_PRINT)},
      {"Materialdata, Ctrl+F1", 908,
       [frame] {
         Send(frame, CPelmo3WaySplitter::kShowMaterial);
         auto* material = dynamic_cast<CPelmoMatView*>(frame->GetTopView());
         ASSERT_NE(material, nullptr);
         material->GetDlgItem(CPelmoMatView::kGammaM)->SetFocus();
         ProcessPendingEvents();
         SimulateKey(VK_F1, kSimControl);
       }},
  };
  const char* pages[] = {"Sideoppsett", "Første side", "Siste side",   "Topptekst",
                         "Bunntekst",   "Skrift",      "Blanke linjer"};
  for (int page = 0; page < 7; ++page)
    dialogs.push_back({std::string("Fil, Utskriftsformat, ") + pages[page], static_cast<UINT>(901 + page),
                       command(ID_FILE_PAGE_SETUP), [page] { ChoosePage(page); }});
  dialogs.push_back({"Utskriftsformat, Hent mal", AFX_IDD_FILEOPEN, command(ID_FILE_PAGE_SETUP),
                     [] { ClickActiveWindowButton("Hent mal..."); }, true});
  dialogs.push_back({"Utskriftsformat, Lagre mal", AFX_IDD_FILESAVE, command(ID_FILE_PAGE_SETUP),
                     [] { ClickActiveWindowButton("Lagre mal..."); }, true});
  dialogs.push_back({"Utskriftsformat, Skrift, Rediger", AFX_IDD_FONT, command(ID_FILE_PAGE_SETUP),
                     [] {
                       ChoosePage(5);
                       ClickActiveWindowButton("Rediger...");
                     },
                     true});
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(help, dialogs));

  // The profile tables: a new user table, a profile list of it, a table
  // closed, and a new profile while the tables are hidden.
  Send(main, 26200);
  ASSERT_EQ(m_app->GetTableDocuments().size(), 2u);
  CVnProLibProfilDoc* table = m_app->GetTableDocuments().back();
  dialogs = {
      {"Tverrsnitt, Nytt egendefinert tverrsnitt", 429, command(26216)},
      {"a table's window closed", 351,
       [table] { CProLibTableWindows::GetDocumentWindows(table).front()->SendMessage(WM_CLOSE, 0, 0); }},
      {"Tverrsnitt, Lukk", 352,
       [this, main, frame] {
         main->MDIActivate(frame);
         ProcessPendingEvents();
         Send(main, 26202);
       }},
      {"Tverrsnitt, Nytt egendefinert tverrsnitt, the tables hidden", 428,
       [main, table] {
         // The table's window closed with "Skjul tabellen.", the kind of
         // the new profile's list chosen with OK.
         CDialog::SetModalHook([](CDialog& d) {
           const UINT button = d.GetTemplateId() == 351 ? 21534 : d.GetTemplateId() == 429 ? IDOK : 0;
           if (button) SimulateClick(d.GetDlgItem(static_cast<int>(button)), CPoint(3, 4));
           ProcessPendingEvents();
         });
         CProLibTableWindows::GetDocumentWindows(table).front()->SendMessage(WM_CLOSE, 0, 0);
         ProcessPendingEvents();
         Send(main, 26216);
         CDialog::SetModalHook(nullptr);
       }},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(help, dialogs));

  // The calculation's progress, which waits for nobody.
  CHelpFile file;
  ASSERT_EQ(file.Load(help), CHelpFile::Status::ok);
  {
    CVnCalcDialog progress(TRUE);
    CWindowEnd progressEnd{&progress};
    ActivateWindow(&progress);
    progress.GetDlgItem(IDCANCEL)->SetFocus();
    ProcessPendingEvents();
    ExpectTheDialogsOwnTopic(file, CVnCalcDialog::IDD, PressF1ForHelp());
  }
}
