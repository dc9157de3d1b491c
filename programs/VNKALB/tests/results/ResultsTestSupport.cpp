/*
 * Runs the whole program inside a test: SetUp starts the application, opens a document by command,
 * builds the beam in it and calculates it, and TearDown ends it again. Program() owns the
 * application, while m_app only points to it. Model changes go between BeginChange and EndChange,
 * with Calculate after them. The helpers drive windows by messages and simulated clicks, then
 * process pending events so that a test reads settled views.
 */
#include "programs/VNKALB/tests/results/ResultsTestSupport.h"

#include <memory>

#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/VnMessages.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

// One program per test: the application object lives for the test.
std::unique_ptr<ResultsProgram>& Program() {
  static std::unique_ptr<ResultsProgram> program;
  return program;
}

void ClickIn(CDialog& d, int id) {
  CWnd* control = d.GetDlgItem(id);
  ASSERT_NE(control, nullptr) << id;
  SimulateClick(control, CPoint(3, 4));
  ProcessPendingEvents();
}

}  // namespace

void DesignResultsTest::SetUp() {
  ProgramTest<kResultsProgramName>::SetUp();
  Program() = std::make_unique<ResultsProgram>();
  m_app = Program().get();
  ASSERT_TRUE(m_app->InitInstance());
  m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  m_app->Frame()->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
  CMDIChildWnd* child = m_app->Frame()->MDIGetActive();
  ASSERT_NE(child, nullptr);
  child->MDIMaximize();
  m_document = dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument());
  ASSERT_NE(m_document, nullptr);
  SetDocument(m_document);
  CProLibProfil* profile = StandardProfil(*m_app, "//STD/NOR/TIM/R/GLUE", "115x450");
  ASSERT_NE(profile, nullptr);
  BeginChange();
  SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  // The order follows the references: the beam takes the section, and the combination takes the
  // load case.
  CTreGeomKBRec* section = AddSection(30, profile);
  MakeBeam({6000.0, 6000.0}, section);
  m_case = AddUniformCase(3, 10.0);
  m_combination = AddCombination(0, m_case, 1.0, 1.0);
  SetLateralCheck(TRUE, 6000.0f);
  EndChange();
  Calculate();
  // Equality, not a bit test: an additional flag fails the setup as well.
  ASSERT_EQ(m_document->GetCalcFlags(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
}

void DesignResultsTest::TearDown() {
  CDialog::SetModalHook(nullptr);
  if (m_app) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    EndProgram(*m_app);
  }
  Program().reset();
  m_app = nullptr;
  ProgramTest<kResultsProgramName>::TearDown();
}

void DesignResultsTest::Calculate() {
  // SendMessage returns only after the command has been handled, so the hook that answers the
  // dialog must be set before it.
  CDialog::SetModalHook([&](CDialog& d) {
    auto* dialog = dynamic_cast<CKalbrBerDial*>(&d);
    ASSERT_NE(dialog, nullptr) << d.GetTemplateId();
    // A click toggles the box, so the state is read first: when a second run finds 3172 already
    // checked, it is left alone, and 1668 ends unchecked either way.
    if (d.IsDlgButtonChecked(1668)) ClickIn(d, 1668);
    if (!d.IsDlgButtonChecked(3172)) ClickIn(d, 3172);
    ClickIn(d, IDOK);
  });
  m_app->Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
}

void DesignResultsTest::BeginChange() { m_document->SendMessageToViews(VNM_BEGINCHANGE, 0, 0); }

void DesignResultsTest::EndChange() {
  m_document->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  ProcessPendingEvents();
}

CLodvieTreeControlView* DesignResultsTest::Tree() {
  for (CView* view : m_document->GetViews())
    if (auto* tree = dynamic_cast<CLodvieTreeControlView*>(view)) return tree;
  return nullptr;
}

C3WaySplitterFrame* DesignResultsTest::Frame() {
  CLodvieTreeControlView* tree = Tree();
  return tree ? dynamic_cast<C3WaySplitterFrame*>(tree->GetParentFrame()) : nullptr;
}

CTreeItemRef DesignResultsTest::FindItem(const std::string& text, const CTreeItemRef& from) {
  // A null from starts at the root; otherwise the search starts below from, which is not itself a
  // candidate.
  return FindTreeItem(from.IsNull() ? Tree()->GetRootItemRef() : from.GetChild(), text);
}

void DesignResultsTest::Select(const CTreeItemRef& item) {
  // A text that FindItem did not find stops here, but the assertion leaves only Select, and the
  // calling test runs on.
  ASSERT_FALSE(item.IsNull());
  item.Select();
  ProcessPendingEvents();
}

CommandState DesignResultsTest::StateOf(CCmdTarget* target, UINT id) {
  CommandState state;
  // The id must be set before DoUpdate, which routes the update by it.
  state.m_nID = id;
  state.DoUpdate(target, FALSE);
  return state;
}

void DesignResultsTest::Grab(CWnd* window, const std::string& name) const {
  CWindowImage image;
  ASSERT_TRUE(image.Grab(window));
  EXPECT_TRUE(m_shots.Save(image, name));
}
