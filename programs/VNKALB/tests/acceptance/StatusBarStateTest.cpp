// The status bar over the documents a user has open, tried through VNKALB's
// windows: the program started with a design document given (as on the
// command line), another opened through Fil -> Åpne and a new one made
// with Modell -> Kalbro, the windows switched by the Vindu menu's list,
// Ctrl+F6 and Ctrl+Tab; in the calculated document a span added with "Nytt
// felt" with the length 0, a calculation that fails on it, a combination
// added, everything undone and redone from the Rediger menu, the span added
// again and calculated. Every time the bar says what the active document's
// results are: "Trykk F1 for hjelp" while they are valid, "Inndata er
// endret: resultatene er ikke beregnet." while an edit has taken them,
// "Resultatene er ikke beregnet." while none were computed; a calculation's
// own text stands until the next switch or edit.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

namespace fs = std::filesystem;
using namespace kalbro_user;

constexpr char kStatusProgramName[] = "VNKALB";
using Program = CRecordedProgram<CVnKalbroApp, CMainFrame>;

// What a document's results are, as the test knows them.
enum class BarResults { valid, taken, none };

class StatusBarStateTest : public ProgramTest<kStatusProgramName> {
 protected:
  void TearDown() override {
    End();
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    ProgramTest<kStatusProgramName>::TearDown();
  }
  // The program started in this process with fresh settings, with the
  // document given as on its command line (none: without one).
  void Start(const std::string& document = std::string()) {
    fs::remove_all(SettingsDir());
    m_app = std::make_unique<Program>();
    if (!document.empty()) m_app->m_lpCmdLine = document;
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    ProcessPendingEvents();
  }
  // Closed as a user closes it, its documents without asking.
  void End() {
    if (!m_app) return;
    if (CMainFrame* frame = m_app->Frame()) {
      if (CDocTemplate* main = m_app->GetMainDocTemplate())
        for (CDocument* document : main->GetDocuments()) document->SetModifiedFlag(FALSE);
      for (CDocument* table : m_app->GetTableDocuments()) table->SetModifiedFlag(FALSE);
      CDialog::SetModalHook([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
      frame->SendMessage(WM_CLOSE);
      CDialog::SetModalHook(nullptr);
    }
    EndProgram(*m_app);
    m_app.reset();
  }
  // Modell -> Kalbro: a new design document.
  CVnKalbroDoc* NewDesignDocument() {
    m_app->Frame()->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    ProcessPendingEvents();
    return ActiveDocument();
  }
  CVnKalbroDoc* ActiveDocument() { return ActiveDocumentOf<CVnKalbroDoc>(m_app->Frame()); }
  // Beregning from the menu, the timber design ticked in its dialog, OK.
  void Calculate() { CalculateWithDesign(m_app->Frame()); }
  // Fil -> Åpne with the file chosen in the file dialog.
  CVnKalbroDoc* OpenFromMenu(const std::string& path) {
    OpenThroughFileDialog(m_app->Frame(), path);
    return ActiveDocument();
  }
  void ChooseWindow(CVnKalbroDoc* document) { ChooseWindowFromMenu(m_app->Frame(), FrameOf(document)); }
  std::string Status() { return StatusBarText(m_app->Frame()); }
  // The bar says what the active document's results are, once the program
  // is idle; the document is the one expected, and its flags agree with
  // what the test knows of its results.
  void ExpectShown(CVnKalbroDoc* document, BarResults results, const std::string& when) {
    SCOPED_TRACE(when);
    m_app->OnIdle(0);
    ProcessPendingEvents();
    ASSERT_EQ(ActiveDocument(), document);
    const bool designed = (document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) != 0;
    ASSERT_EQ(designed, results == BarResults::valid) << "the results of " << document->GetTitle();
    const std::string expected = results == BarResults::valid ? LoadString(AFX_IDS_IDLEMESSAGE)
                                 : results == BarResults::taken
                                     ? "Inndata er endret: resultatene er ikke beregnet."
                                     : "Resultatene er ikke beregnet.";
    EXPECT_EQ(Status(), expected) << document->GetTitle();
  }

  std::unique_ptr<Program> m_app;
};

}  // namespace

TEST_F(StatusBarStateTest, TheBarSaysTheActiveDocumentsStateAfterEveryStartOpenSwitchEditUndoAndRedo) {
  // The document: two glulam spans of 6000 under snow, calculated, saved
  // as k1 and copied to k2.
  const std::string k1 = Root() + "/k1.vnf", k2 = Root() + "/k2.vnf";
  Start();
  ASSERT_FALSE(HasFatalFailure());
  {
    CVnKalbroDoc* made = NewDesignDocument();
    ASSERT_NE(made, nullptr);
    CKalbroModelBuilder model;
    model.SetDocument(made);
    CProLibProfil* profile = StandardProfil(*m_app, "//STD/NOR/TIM/R/GLUE", "115x450");
    ASSERT_NE(profile, nullptr);
    model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    model.MakeBeam({6000.0, 6000.0}, model.AddSection(30, profile));
    CLastKBRec* snow = model.AddUniformCase(3, 10.0);
    model.AddCombination(0, snow, 1.0, 1.0);
    model.AddCombination(1, snow, 1.0, 1.0);
    Calculate();
    ASSERT_TRUE(made->GetCalcFlags() & KalbroCalcFlags::kDesignDone)
        << ::testing::PrintToString(m_app->messages);
    ASSERT_TRUE(made->DoSave(k1.c_str()));
    fs::copy_file(k1, k2);
  }
  End();

  // Started with k1 given; k2 opened through Fil -> Åpne; a new document.
  Start(k1);
  ASSERT_FALSE(HasFatalFailure());
  CVnKalbroDoc* first = ActiveDocument();
  ASSERT_NE(first, nullptr);
  ExpectShown(first, BarResults::valid, "started with k1");
  CVnKalbroDoc* second = OpenFromMenu(k2);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  ExpectShown(second, BarResults::valid, "k2 opened");
  CVnKalbroDoc* fresh = NewDesignDocument();
  ASSERT_NE(fresh, nullptr);
  ExpectShown(fresh, BarResults::none, "a new document");

  struct Open {
    CVnKalbroDoc* document;
    BarResults results;
  };
  std::vector<Open> documents = {{first, BarResults::valid}, {second, BarResults::valid}, {fresh, BarResults::none}};
  auto resultsOf = [&](CVnKalbroDoc* document) {
    for (const Open& open : documents)
      if (open.document == document) return open.results;
    return BarResults::none;
  };
  // Every switch: by the Vindu list to each in turn, then Ctrl+F6 and
  // Ctrl+Tab round all three, forwards and back.
  auto switchAround = [&](const std::string& after) {
    SwitchWindowsAround(
        m_app->Frame(),
        {FrameOf(first), FrameOf(fresh), FrameOf(second), FrameOf(first), FrameOf(second), FrameOf(fresh)},
        [&](CDocument* shown, const std::string& how) {
          auto* document = dynamic_cast<CVnKalbroDoc*>(shown);
          ASSERT_NE(document, nullptr);
          ExpectShown(document, resultsOf(document), after + how);
        });
  };
  switchAround("opened");

  // In k1: a span added behind the end, its length typed as 0; the
  // calculation fails on it and says so until the next switch; a
  // combination added.
  ChooseWindow(first);
  Command(m_app->Frame(), CLodvieTreeControlView::kNewSpan);
  SimulateText("0");
  Key(VK_RETURN);
  documents[0].results = BarResults::taken;
  ExpectShown(first, BarResults::taken, "a span added");
  m_app->messages.clear();
  Calculate();
  EXPECT_FALSE(m_app->messages.empty()) << "the run's messages";
  m_app->OnIdle(0);
  ProcessPendingEvents();
  EXPECT_EQ(Status(), "Beregningen mislyktes.");
  switchAround("the failed run");
  ChooseWindow(first);
  Calculate();
  m_app->OnIdle(0);
  ProcessPendingEvents();
  EXPECT_EQ(Status(), "Beregningen mislyktes.");
  // Its name typed where the command leaves it, in the tree.
  Command(m_app->Frame(), CLodvieTreeControlView::kNewCombination);
  CEdit* name = TreeViewOf(first)->GetEditControl();
  ASSERT_NE(name, nullptr);
  name->SetFocus();
  Key('A', kSimControl);
  SimulateText("Vind");
  Key(VK_RETURN);
  ExpectShown(first, BarResults::taken, "a combination added after the failed run");
  switchAround("a combination added");

  // Undone from the Rediger menu: the combination's name, the combination,
  // the length, then the span, which gives the results back; the span
  // redone; undone again.
  ChooseWindow(first);
  for (const char* step : {"the name", "the combination", "the length"}) {
    ClickMenuCommand(m_app->Frame(), "Rediger", "Angre");
    ExpectShown(first, BarResults::taken, std::string(step) + " undone");
  }
  ClickMenuCommand(m_app->Frame(), "Rediger", "Angre");
  documents[0].results = BarResults::valid;
  ExpectShown(first, BarResults::valid, "the span undone");
  switchAround("the span undone");
  ChooseWindow(first);
  ClickMenuCommand(m_app->Frame(), "Rediger", "Gjenopprett");
  documents[0].results = BarResults::taken;
  ExpectShown(first, BarResults::taken, "the span redone");
  switchAround("the span redone");
  ChooseWindow(first);
  ClickMenuCommand(m_app->Frame(), "Rediger", "Angre");
  documents[0].results = BarResults::valid;
  ExpectShown(first, BarResults::valid, "the span undone again");
  switchAround("the span undone again");

  // The span added again, 5000 long: the calculation ends well, with the
  // design; the bar says so, or (once the summary the run opens has taken
  // the focus) that nothing is amiss.
  ChooseWindow(first);
  Command(m_app->Frame(), CLodvieTreeControlView::kNewSpan);
  SimulateText("5000");
  Key(VK_RETURN);
  ExpectShown(first, BarResults::taken, "the span added again");
  m_app->messages.clear();
  Calculate();
  documents[0].results = BarResults::valid;
  m_app->OnIdle(0);
  ProcessPendingEvents();
  const std::string after = Status();
  EXPECT_TRUE(after == "Beregning ferdig!" || after == LoadString(AFX_IDS_IDLEMESSAGE))
      << after << ::testing::PrintToString(m_app->messages);
  ASSERT_TRUE(first->GetCalcFlags() & KalbroCalcFlags::kDesignDone) << "the design results of the run";
  switchAround("computed again");
}
