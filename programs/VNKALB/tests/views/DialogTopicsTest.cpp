// F1 in every dialog of VNKALB shows the dialog's own topic of the
// program's help file, not the contents: the dialogs of the main window
// (without a document, with a statics document and with a design
// document), of the documents' windows and of the profile tables, the
// dialogs those open (colours, fonts, files), the property dialogs of the
// graphic input, the values of a section of the result diagrams, the
// hidden development team and the calculation's progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/app/BjelkeApp.h"
#include "beam/ui/dialogs/EnkLastKBProp.h"
#include "beam/ui/dialogs/KnuteOpplKBProp.h"
#include "beam/ui/dialogs/StaMinMaxDialog.h"
#include "beam/ui/dialogs/StavVnProp.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/KombinasjonerKBListView.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/VnCalcDialog.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "framework/ui/tests/DialogTopicsSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

// Adds the help file, the clean-up of the help viewer and a model builder to the program fixture.
// The builder has no document until the test reaches its design document.
class DialogTopicsTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    // The path is set on the program object, which exists only after the base SetUp.
    m_app->m_pszHelpFilePath = BuiltHelpFile("VNKALB");
  }
  // The viewer and any waiting steps for modal windows are dealt with first, while the program
  // still runs. The documents are marked unchanged before the base TearDown, because that destroys
  // the program and a changed document could stop it with a question.
  void TearDown() override {
    CloseHelpViewer();
    CancelModalWindowSteps();
    if (m_app) {
      for (CDocument* document : m_app->GetMainDocTemplate()->GetDocuments())
        document->SetModifiedFlag(FALSE);
    }
    DesignWindowTest::TearDown();
  }
  // SendMessage waits for the command to finish. When the command opens a modal dialog, this
  // returns after the dialog has closed, so the keys for the dialog have to come from steps that
  // run meanwhile.
  void Command(CWnd* window, UINT id) {
    window->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
  // The page of the sheet shown, chosen with Ctrl+Page Down from the first.
  static void ChoosePage(int page) {
    // The number of key presses equals the page index: page 0 needs none, page 5 needs five. This
    // holds as long as the sheet opens on its first page.
    for (int i = 0; i < page; ++i) SimulateKey(VK_NEXT, kSimControl);
    ProcessPendingEvents();
  }

  CKalbroModelBuilder m_model;
};

}  // namespace

// The dialogs are checked in groups, one for each state of the program, and the state is built up
// between the groups: no document, a statics document, a design document, its results, the profile
// tables. The order matters, since later groups use the windows and records made earlier.
TEST_F(DialogTopicsTest, F1InEveryDialogShowsItsOwnTopic) {
  CMainFrame* main = m_app->Frame();
  ASSERT_NE(main, nullptr);
  // Nothing is sent while a list is built. The call returns a function that sends the command when
  // the dialog's turn comes, with the id held by value.
  auto command = [this, main](UINT id) { return [this, main, id] { Command(main, id); }; };
  // An entry holds a name for messages, the dialog's number, the way to open it and, where needed,
  // steps to take once it is open. The final true stands on the entries whose steps open a further
  // dialog on top of the first, as with the colour choice behind "Rediger...".
  std::vector<DialogOpening> dialogs = {
      {"Fil, Ny", 501, command(ID_FILE_NEW)},
      {"Fil, Firmaopplysninger", 920, command(26005)},
      {"Hjelp, Om", 900, command(ID_APP_ABOUT)},
      {"the development team", 500, [this] { m_app->ShowHiddenInfo(); }},
      {"Vis, Farger", 910, command(26074)},
      {"Vis, Farger, Rediger", AFX_IDD_COLOR, command(26074), [] { ClickActiveWindowButton("Rediger..."); },
       true},
      {"Fil, Velg skriver", AFX_IDD_PRINTSETUP, command(ID_FILE_PRINT_SETUP)},
      {"Fil, Åpne", AFX_IDD_FILEOPEN, command(ID_FILE_OPEN)},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(BuiltHelpFile("VNKALB"), dialogs));

  // A statics document with a span.
  Command(main, CBjelkeApp::kModelStaticsCommand);
  BeamWindow statics = ActiveBeamWindow(main);
  ASSERT_NE(statics.document, nullptr);
  // The new span waits for its length, and the Tab after the typed 5000 leaves the field, so the
  // dialogs below meet a beam with a span.
  Command(main, CLodvieTreeControlView::kNewSpan);
  SimulateText("5000");
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
  CLodvi3WaySplitter* frame = statics.frame;
  // The earlier list is replaced, not extended, so the dialogs already checked are not opened
  // again.
  dialogs = {
      {"Data, Beregning (statikk)", 220, command(CZebDocument::kCalculateCommand)},
      {"Fil, Innhold utskrift (statikk)", 221, command(26001)},
      {"Data, Snittinndeling", 212, command(CLodvi3WaySplitter::kSectionDivision)},
      {"Fil, Dokumentinformasjon", 913, command(CZebDocument::kDocumentInfoCommand)},
      {"Fil, Lagre som", AFX_IDD_FILESAVE, command(ID_FILE_SAVE_AS)},
      {"Fil, Skriv ut", AFX_IDD_PRINT, command(ID_FILE_PRINT)},
      {"Lastkombinasjoner, Generer kombinasjoner", 180,
       [this, frame] {
         // The generate button belongs to the combination list, so that view has to be on top
         // before the message is sent to it. The message is what a click on the button would send:
         // its id together with BN_CLICKED.
         Command(frame, CLodvi3WaySplitter::kShowCombinations);
         ASSERT_NE(dynamic_cast<CKombinasjonerKBListView*>(frame->GetTopView()), nullptr);
         frame->GetTopView()->SendMessage(
             WM_COMMAND, MAKEWPARAM(CKombinasjonerKBListView::kGenerateButton, BN_CLICKED), 0);
       }},
      {"Grafisk inndata, Alternativer", 909,
       [this, frame] {
         // The options command goes to the bottom view, not to the main window, so the geometry
         // has to be shown first and the view has to exist.
         Command(frame, CLodvi3WaySplitter::kShowMainGeometry);
         ASSERT_NE(frame->GetBottomView(), nullptr);
         Command(frame->GetBottomView(), 26073);
       }},
  };
  const char* pages[] = {"Sideoppsett", "Første side", "Siste side",   "Topptekst",
                         "Bunntekst",   "Skrift",      "Blanke linjer"};
  // The pages have consecutive numbers: page 0, "Sideoppsett", is 901 and page 6, "Blanke linjer",
  // is 907. The limit 7 must match the names above. The page is captured by value, because the
  // function runs after the loop has ended.
  for (int page = 0; page < 7; ++page)
    dialogs.push_back({std::string("Fil, Utskriftsformat, ") + pages[page], static_cast<UINT>(901 + page),
                       command(ID_FILE_PAGE_SETUP), [page] { ChoosePage(page); }});
  dialogs.push_back({"Utskriftsformat, Hent mal", AFX_IDD_FILEOPEN, command(ID_FILE_PAGE_SETUP),
                     [] { ClickActiveWindowButton("Hent mal..."); }, true});
  dialogs.push_back({"Utskriftsformat, Lagre mal", AFX_IDD_FILESAVE, command(ID_FILE_PAGE_SETUP),
                     [] { ClickActiveWindowButton("Lagre mal..."); }, true});
  dialogs.push_back({"Utskriftsformat, Skrift, Rediger", AFX_IDD_FONT, command(ID_FILE_PAGE_SETUP),
                     [] {
                       // Index 5 is "Skrift", the sixth page. The page is chosen first so that the
                       // click meets the button of that page.
                       ChoosePage(5);
                       ClickActiveWindowButton("Rediger...");
                     },
                     true});
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(BuiltHelpFile("VNKALB"), dialogs));

  // A design document with its beam, computed.
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  // BuildSnowBeam works through the builder, so the builder gets the document first.
  m_model.SetDocument(document);
  ASSERT_NE(BuildSnowBeam(m_model, 10.0), nullptr);
  CLodvi3WaySplitter* design = FrameOf(document);
  ASSERT_NE(design, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  // The function keeps a bare pointer to the dialog. The dialogs are locals of the test for that
  // reason: they must outlive the check that runs DoModal on them.
  auto modal = [](CDialog* dialog) { return [dialog] { dialog->DoModal(); }; };
  // Record 0 exists in each of the lists used here because the beam has just been built. Each
  // dialog is given its document before it is shown.
  CStavVnProp span(root->GetBars()->GetRecordAt(0), FALSE, design);
  span.SetVnDocument(document);
  CKnuteOpplKBProp support(root->GetNodes()->GetRecordAt(0), FALSE, design);
  support.SetVnDocument(document);
  // The beam's one load case is "Snø", so index 0 is that record and the unchecked cast holds.
  auto* snow = static_cast<CLastKBRec*>(root->GetLoadCases()->GetRecordAt(0));
  CEnkLastKBProp load(snow->GetLoads()->GetRecordAt(0), FALSE, design);
  load.SetVnDocument(document);
  dialogs = {
      {"Data, Beregning (Kalbro)", 506, command(CZebDocument::kCalculateCommand)},
      {"Fil, Innhold utskrift (Kalbro)", 221, command(26001)},
      {"Grafisk inndata, felt", CStavVnProp::kDialogId, modal(&span)},
      {"Grafisk inndata, opplegg", CKnuteOpplKBProp::kDialogId, modal(&support)},
      {"Grafisk inndata, last", CEnkLastKBProp::kDialogId, modal(&load)},
      {"Tverrsnittsgeometri, Endre", 427,
       [this, design, root] {
         // The geometry's form is brought to the top first, since the edit command is sent to that
         // view and the check in between proves that it is the right kind.
         design->ShowSource(root->GetGeometries()->GetRecordAt(0), 0);
         ProcessPendingEvents();
         ASSERT_NE(dynamic_cast<CTreGeometriKBView*>(design->GetTopView()), nullptr);
         Command(design->GetTopView(), CListOrItemView::kNavEdit);
       }},
      {"Materialdata, Ctrl+F1", 908,
       [this, design] {
         Command(design, CLodvi3WaySplitter::kShowMaterial);
         auto* material = dynamic_cast<CKalbrMaterView*>(design->GetTopView());
         ASSERT_NE(material, nullptr);
         // The key goes to the control with the focus, so the focus is set on a field of the
         // material form before Ctrl+F1 is pressed.
         material->GetDlgItem(CKalbrMaterView::kGammaM)->SetFocus();
         ProcessPendingEvents();
         SimulateKey(VK_F1, kSimControl);
       }},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(BuiltHelpFile("VNKALB"), dialogs));

  // The values of a section of the result diagrams, once computed.
  kalbro_user::CalculateWithDesign(main);
  // Made after the calculation, because the dialog shows values of its results.
  CStaMinMaxDialog section(m_model.PointAt(0, 1000.0), 0, 0, nullptr, design);
  section.SetVnDocument(document);
  dialogs = {{"Kurver for snittkrefter, et klikk", CStaMinMaxDialog::kDialogId, modal(&section)}};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(BuiltHelpFile("VNKALB"), dialogs));

  // The profile tables: a new user table, a profile list of it, a table
  // closed, and a new profile while the tables are hidden.
  Command(main, 26200);
  // With exactly two table documents open, the last one is taken as the table just made. The
  // entries below keep this pointer, so the table has to stay open through the whole group.
  ASSERT_EQ(m_app->GetTableDocuments().size(), 2u);
  CVnProLibProfilDoc* table = m_app->GetTableDocuments().back();
  dialogs = {
      {"Tverrsnitt, Nytt egendefinert tverrsnitt", 429, command(26216)},
      {"a table's window closed", 351,
       [table] { CProLibTableWindows::GetDocumentWindows(table).front()->SendMessage(WM_CLOSE, 0, 0); }},
      {"Tverrsnitt, Lukk", 352,
       [this, main, document] {
         // The design window is made active before the command, as the entry before this one
         // worked in a table's window.
         main->MDIActivate(FrameOf(document));
         ProcessPendingEvents();
         Command(main, 26202);
       }},
      {"Tverrsnitt, Nytt egendefinert tverrsnitt, the tables hidden", 428,
       [this, main, table] {
         // The table's window closed with "Skjul tabellen.", the kind of
         // the new profile's list chosen with OK.
         CDialog::SetModalHook([](CDialog& d) {
           // Dialog 351 gets a click on button 21534 and dialog 429 a click on OK. For 428, the
           // dialog under test, the value is 0 and nothing is clicked, so it stays open for F1.
           const UINT button = d.GetTemplateId() == 351 ? 21534 : d.GetTemplateId() == 429 ? IDOK : 0;
           if (button) SimulateClick(d.GetDlgItem(static_cast<int>(button)), CPoint(3, 4));
           ProcessPendingEvents();
         });
         // The window is looked up anew and the list must not be empty, so the entries above have
         // to leave the table's window open.
         CProLibTableWindows::GetDocumentWindows(table).front()->SendMessage(WM_CLOSE, 0, 0);
         ProcessPendingEvents();
         Command(main, 26216);
         // Reached when the dialog under test has closed, since Command waits for it. The hook is
         // therefore still in place while that dialog is shown.
         CDialog::SetModalHook(nullptr);
       }},
  };
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDialogShowsItsOwnTopic(BuiltHelpFile("VNKALB"), dialogs));

  // The calculation's progress, which waits for nobody.
  CHelpFile file;
  // Loaded here because this dialog is checked by a direct call instead of through a list.
  ASSERT_EQ(file.Load(BuiltHelpFile("VNKALB")), CHelpFile::Status::ok);
  {
    CVnCalcDialog progress(TRUE);
    // Declared after the dialog and so destroyed before it, while the dialog object still exists.
    CWindowEnd progressEnd{&progress};
    ActivateWindow(&progress);
    // The dialog is not run with DoModal, so the test itself makes it active and puts the focus
    // inside it; F1 then reaches this dialog and not the main window.
    progress.GetDlgItem(IDCANCEL)->SetFocus();
    ProcessPendingEvents();
    ExpectTheDialogsOwnTopic(file, CVnCalcDialog::IDD, PressF1ForHelp());
  }
}
