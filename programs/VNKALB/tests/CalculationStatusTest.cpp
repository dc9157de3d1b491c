// The calculation command as the user sees it around a run: the greyed
// "Beregning" button tells in its tool tip what the beam still lacks, and
// the status bar tells whether the run ended with results or failed, or
// did less than it was asked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace calculation_status {

constexpr char kProgramName[] = "VNKALB";
using Program = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class CalculationStatusTest : public ProgramTest<kProgramName> {
 protected:
  void SetUp() override {
    ProgramTest<kProgramName>::SetUp();
    m_program = std::make_unique<Program>();
    ASSERT_TRUE(App().InitInstance());
    App().Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    ProcessPendingEvents();
  }
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    if (m_program) EndProgram(*m_program);
    m_program.reset();
    ProgramTest<kProgramName>::TearDown();
  }
  Program& App() { return *m_program; }
  CVnKalbroDoc* NewDesignDocument() {
    App().Frame()->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    ProcessPendingEvents();
    CMDIChildWnd* child = App().Frame()->MDIGetActive();
    return child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
  }
  CProLibProfil* StandardProfil(const char* path, const char* name) {
    return ::StandardProfil(App(), path, name);
  }
  // A new design document of two 6 m spans on simple supports with the
  // standard glulam profile in GL32h, the builder on it.
  void NewTwoSpanBeam(const char* profile, CVnKalbroDoc*& document) {
    document = NewDesignDocument();
    ASSERT_NE(document, nullptr);
    m_model.SetDocument(document);
    CProLibProfil* glulam = StandardProfil("//STD/NOR/TIM/R/GLUE", profile);
    ASSERT_NE(glulam, nullptr);
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, glulam));
  }
  // The "Beregning" button of the main tool bar after the idle time has
  // given the buttons their states: enabled, and its tool tip.
  std::pair<bool, std::string> CalculateButton() {
    App().OnIdle(0);
    auto* bar = dynamic_cast<CToolBar*>(App().Frame()->GetControlBar(59392));
    if (!bar) return {false, "no tool bar"};
    const int index = bar->CommandToIndex(CZebDocument::kCalculateCommand);
    if (index < 0) return {false, "no button"};
    return {bar->IsButtonEnabled(index) != FALSE, bar->GetButtonToolTip(index)};
  }
  // Beregning from the menu, dialog 506 answered with OK.
  void Calculate() {
    CDialog::SetModalHook([&](CDialog& d) {
      EXPECT_NE(dynamic_cast<CKalbrBerDial*>(&d), nullptr);
      SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    App().Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    App().OnIdle(0);
  }
  std::string StatusText() {
    auto* bar = dynamic_cast<CStatusBar*>(App().Frame()->GetMessageBar());
    return bar ? bar->GetPaneText(0) : std::string("no status bar");
  }

  std::unique_ptr<Program> m_program;
  CKalbroModelBuilder m_model;
};

// As the beam is built up, the greyed button names the first thing it still
// lacks; once nothing lacks it is enabled with its own tip.
TEST_F(CalculationStatusTest, TheGreyedButtonSaysWhatTheBeamLacks) {
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  m_model.SetDocument(document);
  CProLibProfil* profile = StandardProfil("//STD/NOR/TIM/R/GLUE", "115x450");
  ASSERT_NE(profile, nullptr);
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  EXPECT_EQ(CalculateButton(), std::make_pair(false, LoadString(1802)))
      << "Det er ikke gitt inn noen opplegg eller felt.";
  m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, profile));
  EXPECT_EQ(CalculateButton(),
            std::make_pair(false, std::string("Det er ikke gitt inn noen lasttilfeller.")));
  CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
  EXPECT_EQ(CalculateButton(),
            std::make_pair(false, std::string("Det er ikke gitt inn noen kombinasjoner.")));
  m_model.AddCombination(0, snow, 1.0, 1.0);
  EXPECT_EQ(CalculateButton(), std::make_pair(true, std::string("Beregning")));
  // The load cases deleted: the button greys again and says so.
  m_model.Act([&] { document->GetKalbroRoot()->GetLoadCases()->RemoveAll(0, nullptr); });
  EXPECT_EQ(CalculateButton(),
            std::make_pair(false, std::string("Det er ikke gitt inn noen lasttilfeller.")));
}

// A run that fails (a span of length 0) shows its messages and then says in
// the status bar that the calculation failed.
TEST_F(CalculationStatusTest, TheStatusBarSaysWhetherTheRunFailedOrEnded) {
  CVnKalbroDoc* document = nullptr;
  ASSERT_NO_FATAL_FAILURE(NewTwoSpanBeam("115x450", document));
  // A third span added as a new row of the main geometry, its length not
  // given.
  CKnuteOpplKBInfo grid;
  grid.Init(m_model.Root());
  const int rows = m_model.Root()->GetNodes()->GetRecordCount();
  m_model.Act([&] { grid.InsertRecord(0, rows - 1, 0, nullptr); });
  ASSERT_EQ(m_model.Root()->GetBars()->GetRecordCount(), 3);
  m_model.Root()->ApplyStandardGeometryToSpan(2);
  CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
  m_model.AddCombination(0, snow, 1.0, 1.0);
  m_model.AddCombination(1, snow, 1.0, 1.0);
  ASSERT_TRUE(CalculateButton().first);

  App().messages.clear();
  Calculate();
  // The run's own messages, then the one of the failed run.
  ASSERT_GE(App().messages.size(), 2u);
  EXPECT_EQ(App().messages.front(), "Noen felt har lengde null. Gi feltene en lengde før beregningen.");
  EXPECT_EQ(App().messages.back(), "Kunne ikke utføre beregning.");
  EXPECT_EQ(StatusText(), "Beregningen mislyktes.");
  EXPECT_EQ(document->GetCalcFlags(), 0u);

  // The third span given its length: the run ends well and says so.
  m_model.Act([&] { grid.SetCellFloat(6000.0f, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  App().messages.clear();
  Calculate();
  EXPECT_TRUE(App().messages.empty()) << App().messages.front();
  EXPECT_NE(document->GetCalcFlags(), 0u);
  // The summary the run opens then shows its own prompts; the failure is
  // not told.
  EXPECT_NE(StatusText(), "Beregningen mislyktes.");
}

// Sizing with no table open: a glulam 115x270 far too small for its load,
// the standard table closed from Tverrsnitt -> Lukk, calculated from Data ->
// Beregning with "Tredimensjonering" and "Øke tverrsnitt ved behov" ticked.
// The run checks the section it has and says only that no table was open to
// search for another (not that no section of a table holds, as none was
// searched); the status bar says the same of the run, not that the sizing
// found no section that holds.
TEST_F(CalculationStatusTest, SizingWithNoTableOpenSaysNoTableWasOpen) {
  CVnKalbroDoc* document = nullptr;
  ASSERT_NO_FATAL_FAILURE(NewTwoSpanBeam("115x270", document));
  CLastKBRec* snow = m_model.AddUniformCase(3, 60.0);
  m_model.AddCombination(0, snow, 1.5, 1.5);
  m_model.AddCombination(1, snow, 1.0, 1.0);

  ClickMenuCommand(App().Frame(), "Tverrsnitt", "Lukk");
  ProcessPendingEvents();
  ASSERT_TRUE(App().GetTableDocuments().empty()) << "the table closed";
  bool asked = false;
  CDialog::SetModalHook([&](CDialog& d) {
    asked = true;
    for (int box : {CKalbrBerDial::kDesignBox, CKalbrBerDial::kSizingBox}) {
      SimulateClick(d.GetDlgItem(box), CPoint(3, 4));
      ProcessPendingEvents();
      EXPECT_TRUE(d.IsDlgButtonChecked(box)) << box;
    }
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  App().messages.clear();
  ClickMenuCommand(App().Frame(), "Data", "Beregning");
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  App().OnIdle(0);
  ASSERT_TRUE(asked) << "the calculation dialog";

  EXPECT_EQ(
      App().messages,
      (std::vector<std::string>{
          "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke etter andre dimensjoner."}));
  EXPECT_EQ(m_model.Span(0)->GetTreGeometry()->GetProfil()->GetName(), "115x270")
      << "no other section to take";
  EXPECT_TRUE(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) << "the section's check";
  EXPECT_GT(m_model.MemberResult(0)->GetMaxUtilisation(), 1.0f);
  EXPECT_EQ(StatusText(),
            "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke etter andre dimensjoner.");
}

}  // namespace calculation_status
