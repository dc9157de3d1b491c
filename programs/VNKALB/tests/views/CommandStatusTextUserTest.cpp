// The status bar after the commands of a calculated design's list views
// that take its results: the load-case list's self-weight button (with the
// question whether the combinations keep the load case, answered Ja and
// Nei) and the combination list's "Generer kombinasjoner" with its dialog,
// each given as a user gives it: the button clicked, the message box and
// the dialog answered with a click on their buttons. When the command is
// done the bar says "Inndata er endret: resultatene er ikke beregnet.", and
// it still says so when the focus comes back to the button later (as a
// desktop gives it back once a message box or dialog has gone): a button has
// no prompt of its own, and "Trykk F1 for hjelp" there said the results
// were valid.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/ui/dialogs/KombGenererDial.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KombinasjonerKBListView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using namespace kalbro_user;

constexpr char kAnsweredProgram[] = "VNKALB";
constexpr char kInputChanged[] = "Inndata er endret: resultatene er ikke beregnet.";

// VNKALB whose message boxes show as they do for a user, each answered by
// a click on the button the test names.
class CAnsweredKalbro : public CRecordedProgram<CVnKalbroApp, CMainFrame> {
 public:
  std::string answer = "OK";
  int DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt) override {
    messages.push_back(prompt);
    OnNextModalWindow([this] {
      ProcessPendingEvents();
      EXPECT_TRUE(ClickActiveWindowButton(answer)) << answer << " in " << messages.back();
    });
    return CVnKalbroApp::DoMessageBox(prompt, nType, nIDPrompt);
  }
};

class CommandStatusTextUserTest : public ProgramTest<kAnsweredProgram> {
 protected:
  void SetUp() override {
    ProgramTest<kAnsweredProgram>::SetUp();
    m_app = std::make_unique<CAnsweredKalbro>();
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    CDialog::SetModalHook(nullptr);
    if (m_app) {
      if (CDocTemplate* main = m_app->GetMainDocTemplate())
        for (CDocument* document : main->GetDocuments()) document->SetModifiedFlag(FALSE);
      EndProgram(*m_app);
    }
    m_app.reset();
    ProgramTest<kAnsweredProgram>::TearDown();
  }
  // Modell -> Kalbro: two glulam spans of 6000 under snow, its ultimate and
  // serviceability combinations, in its window.
  void MakeDesign() {
    m_app->Frame()->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    ProcessPendingEvents();
    m_document = ActiveDocumentOf<CVnKalbroDoc>(m_app->Frame());
    ASSERT_NE(m_document, nullptr);
    m_frame = FrameOf(m_document);
    ASSERT_NE(m_frame, nullptr);
    m_model.SetDocument(m_document);
    CProLibProfil* profile = StandardProfil(*m_app, "//STD/NOR/TIM/R/GLUE", "115x450");
    ASSERT_NE(profile, nullptr);
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, profile));
    CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
    m_model.AddCombination(0, snow, 1.0, 1.0);
    m_model.AddCombination(1, snow, 1.0, 1.0);
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  // The upper pane's view after the command of the Data menu.
  template <typename View>
  View* Show(UINT command) {
    Command(m_frame, command);
    return Upper<View>(m_frame);
  }
  // A click on the button of the form, scrolled into sight (the upper pane
  // is lower than the list forms) as a user scrolls it.
  static void ClickButton(CWnd* form, int id) {
    CWnd* button = form ? form->GetDlgItem(id) : nullptr;
    ASSERT_NE(button, nullptr) << id;
    CRect shown, client;
    button->GetWindowRect(&shown);
    form->ScreenToClient(&shown);
    form->GetClientRect(&client);
    if (!client.PtInRect(shown.BottomRight())) {
      ASSERT_TRUE(SimulateThumbDrag(form, 1.0)) << "the form's scroll bar";
      ProcessPendingEvents();
    }
    SimulateClick(button, CPoint(5, 5));
    ProcessPendingEvents();
  }
  // The load-case list's self-weight button clicked; its caption says what
  // it does.
  void ClickSelfWeight(const std::string& caption) {
    auto* list = Show<CLasterKBListView>(32805);
    ASSERT_NE(list, nullptr);
    CWnd* button = list->GetDlgItem(CLasterKBListView::kSelfWeightButton);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetWindowText(), caption);
    ASSERT_NO_FATAL_FAILURE(ClickButton(list, CLasterKBListView::kSelfWeightButton));
  }
  // A combination of the self-weight case alone.
  void CombineSelfWeight() {
    auto* cases = dynamic_cast<CLasterKBList*>(m_model.Root()->GetModelList(BeamListIds::kLoadCases));
    ASSERT_NE(cases, nullptr);
    CEgenLastKBRec* selfWeight = cases->FindSelfWeightCase();
    ASSERT_NE(selfWeight, nullptr);
    ASSERT_NE(m_model.AddCombination(0, selfWeight, 1.2, 1.0), nullptr);
  }
  // The combination list's "Generer kombinasjoner", both its boxes ticked
  // (the ultimate and the serviceability combinations made), OK.
  void GenerateCombinations() {
    auto* list = Show<CKombinasjonerKBListView>(32806);
    ASSERT_NE(list, nullptr);
    bool asked = false;
    OnNextModalWindow([&] {
      asked = true;
      ProcessPendingEvents();
      CWnd* dialog = CWnd::GetActiveWindow();
      ASSERT_NE(dialog, nullptr);
      for (int box : {CKombGenererDial::kMakeUls, CKombGenererDial::kMakeSls}) {
        SimulateClick(dialog->GetDlgItem(box), CPoint(3, 4));
        ProcessPendingEvents();
      }
      EXPECT_TRUE(ClickActiveWindowButton("OK"));
    });
    ASSERT_NO_FATAL_FAILURE(ClickButton(list, CKombinasjonerKBListView::kGenerateButton));
    EXPECT_TRUE(asked) << "the dialog";
  }
  // The bar's text once the program is idle.
  std::string IdleStatus() {
    m_app->OnIdle(0);
    ProcessPendingEvents();
    return StatusBarText(m_app->Frame());
  }

  std::unique_ptr<CAnsweredKalbro> m_app;
  CVnKalbroDoc* m_document = nullptr;
  CLodvi3WaySplitter* m_frame = nullptr;
  CKalbroModelBuilder m_model;
};

}  // namespace

TEST_F(CommandStatusTextUserTest, TheBarSaysTheInputChangedAfterEveryButtonThatTookTheResults) {
  struct Case {
    const char* what;
    // Before the calculation: whether the self-weight case is there, and
    // whether a combination uses it.
    bool selfWeight;
    bool combined;
    // The command and the answer to its message box ("" for none).
    std::function<void()> give;
    const char* answer;
  };
  const std::vector<Case> cases = {
      {"Beregne egenvekt", false, false, [&] { ClickSelfWeight("Beregne egenvekt"); }, ""},
      {"Slett egenvekt", true, false, [&] { ClickSelfWeight("Slett egenvekt"); }, ""},
      {"Slett egenvekt, Ja", true, true, [&] { ClickSelfWeight("Slett egenvekt"); }, "Ja"},
      {"Slett egenvekt, Nei", true, true, [&] { ClickSelfWeight("Slett egenvekt"); }, "Nei"},
      {"Generer kombinasjoner, OK", true, false, [&] { GenerateCombinations(); }, ""},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(MakeDesign());
    if (step.selfWeight) {
      ASSERT_NO_FATAL_FAILURE(ClickSelfWeight("Beregne egenvekt"));
    }
    if (step.combined) {
      ASSERT_NO_FATAL_FAILURE(CombineSelfWeight());
    }
    m_app->answer = "OK";
    m_app->messages.clear();
    CalculateWithDesign(m_app->Frame());
    ASSERT_TRUE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone)
        << ::testing::PrintToString(m_app->messages);

    m_app->messages.clear();
    m_app->answer = step.answer;
    ASSERT_NO_FATAL_FAILURE(step.give());
    EXPECT_EQ(m_app->messages.size(), *step.answer ? 1u : 0u) << ::testing::PrintToString(m_app->messages);
    ASSERT_FALSE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) << "the results taken";
    EXPECT_EQ(IdleStatus(), kInputChanged) << "once the command is done";

    // The focus given to the form's list and back to the button, as a
    // desktop gives it back to the button late, after the message box or
    // dialog has gone and the command's texts have been shown.
    CWnd* button = GetFocusWindow();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetParent(), nullptr);
    std::vector<CSpreadControl*> grids = desktop_test::GridsIn(button->GetParent());
    ASSERT_FALSE(grids.empty());
    grids.front()->SetFocus();
    ProcessPendingEvents();
    button->SetFocus();
    ProcessPendingEvents();
    ASSERT_EQ(GetFocusWindow(), button);
    EXPECT_EQ(IdleStatus(), kInputChanged) << "with the focus back on the button";
  }
}
