// A cross-section document left alone in the program's window: with a
// section from the standard table, a load case and the check computed, each
// view of the document (the material and geometry forms with the section
// drawing and the profile tree, the load-case table, the result tables),
// the standard table's own window, the data tree, the help pane and the
// status bar paint once and then stay still while the program's message
// loop runs with nothing to do: no paint, no row asked for, next to no
// processor time. The program's executable, started with the document
// saved, uses next to no processor time either once its window is up.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/IdleTestSupport.h"
#include "framework/ui/tests/ProgramIdleSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"

namespace {

using IdlePelmo = CIdleProgram<TestedPelmo>;

class IdleWindowsTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    ProgramTest<kPelmoProgramName>::SetUp();
    m_app = std::make_unique<IdlePelmo>();
    ASSERT_TRUE(m_app->InitInstance());
    ProcessPendingEvents();
    // The caret of the field with the focus stands still soon.
    CWinApp::SetCaretBlinkTime(100);
  }
  void TearDown() override {
    CWinApp::SetCaretBlinkTime(5000);
    PelmoAppTest::TearDown();
  }
  IdlePelmo& App() { return static_cast<IdlePelmo&>(*m_app); }

  // A new document with the standard table's 48 x 198, 3 m long (buckling
  // lengths 3 m and 1 m, lateral-torsional 3 m), and a load case of
  // N = -20 kN, computed.
  CVnPelmoDoc* EnterAndCalculate() {
    m_app->ActivateTable(m_app->OpenProfilTable(QV_STANDARD_TABLE));
    CVnPelmoDoc* document = NewDocument();
    CPelmo3WaySplitter* frame = FrameOf(document);
    if (!frame) return nullptr;
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    auto* geometry = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
    if (!geometry || !DoubleClickSection(geometry, "48x198")) return nullptr;
    const std::pair<int, const char*> lengths[] = {{CTreGeometriView::kLength, "3000"},
                                                   {CTreGeometriView::kLengthY, "3000"},
                                                   {CTreGeometriView::kLengthZ, "1000"},
                                                   {CTreGeometriView::kLengthLt, "3000"}};
    for (const auto& [id, text] : lengths) {
      geometry->GetDlgItem(id)->SetFocus();
      SimulateKey('A', kSimControl);
      SimulateText(text);
      SimulateKey(VK_TAB);
    }
    ProcessPendingEvents();
    Command(document, CPelmo3WaySplitter::kShowLoadCases);
    CSpreadControl* grid = TopGrid(document);
    if (!grid) return nullptr;
    grid->SetFocus();
    grid->GoToCell(1, 1);
    SimulateText("-20");
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
    CScopedHook hook(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    Command(document, 26080);
    return document;
  }

  void ExpectStill(const std::string& what) { App().ExpectStill(what); }
};

}  // namespace

TEST_F(IdleWindowsTest, EveryViewOfAComputedSectionStaysStillWhileNothingHappens) {
  CVnPelmoDoc* document = EnterAndCalculate();
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  CMainFrame* main = m_app->Frame();
  if (CHelpDockingWnd* help = main->GetHelpWindow(); help && !help->IsVisible())
    main->SendMessage(WM_COMMAND, 26020, 0);
  CControlBar* status = main->GetControlBar(AFX_IDW_STATUS_BAR);
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(status->IsVisible());
  const struct {
    UINT command;
    const char* view;
  } views[] = {
      {CPelmo3WaySplitter::kShowMaterial, "material"},
      {CPelmo3WaySplitter::kShowGeometry, "geometry with the profile tree and the section drawing"},
      {CPelmo3WaySplitter::kShowLoadCases, "load cases"},
      {CPelmo3WaySplitter::kShowUtilisations, "utilisations"},
      {CPelmo3WaySplitter::kShowDetails, "details"},
      {CPelmo3WaySplitter::kShowStrengths, "design strengths"},
  };
  for (const auto& view : views) {
    Command(document, view.command);
    if (view.command == CPelmo3WaySplitter::kShowUtilisations) {
      ASSERT_NE(TopGrid(document), nullptr);
      EXPECT_FALSE(TopGrid(document)->GetCellText(3, 1).empty()) << "the case's utilisation";
    }
    ExpectStill(view.view);
  }
  // The standard table's window in front.
  ASSERT_FALSE(m_app->GetTableDocuments().empty());
  m_app->ActivateTable(m_app->GetTableDocuments().front());
  ProcessPendingEvents();
  ExpectStill("the profile table's window");

  // The program left alone for a second uses next to no processor time.
  const IdleActivity second = App().RunIdle(1000);
  EXPECT_LT(second.processorSeconds, 0.05) << second.painted;
  EXPECT_EQ(second.paints, 0);
}

TEST_F(IdleWindowsTest, TheProgramLeftAloneWithASectionDocumentUsesNoProcessorTime) {
  CVnPelmoDoc* document = EnterAndCalculate();
  ASSERT_NE(document, nullptr);
  const std::string path = Root() + "/Snitt.vne";
  ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
  ExpectIdleWithDocument("VNPELM", path);
}
