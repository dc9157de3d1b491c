// A timber beam design document left alone in the program's window: with
// the design computed, every kind of view the data tree opens (forms,
// tables, the graphic input, the result tables and diagrams, the
// utilisation graphics), the tree, the help pane and the status bar paint
// once and then stay still while the program's message loop runs with
// nothing to do: no paint, no row asked for, and next to no processor time.
// The program's executable, started with the document saved, uses next to
// no processor time either once its window is up.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/tests/IdleTestSupport.h"
#include "framework/ui/tests/ProgramIdleSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using IdleProgram = CIdleProgram<DesignProgram>;

class IdleWindowsTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    ProgramTest<kDesignWindowProgram>::SetUp();
    m_app = std::make_unique<IdleProgram>();
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
    // The caret of the field with the focus stands still soon.
    CWinApp::SetCaretBlinkTime(100);
  }
  void TearDown() override {
    CWinApp::SetCaretBlinkTime(5000);
    DesignWindowTest::TearDown();
  }
  IdleProgram& App() { return static_cast<IdleProgram&>(*m_app); }

  // GL32h, a glulam section, two spans of 6 m, 10 kN/m of class C in an
  // ultimate and a serviceability combination; computed with the design
  // as a user asks for it in "Beregninger".
  void BuildAndCalculate(CVnKalbroDoc* document) {
    m_model.SetDocument(document);
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
    CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
    m_model.AddCombination(0, snow, 1.0, 1.0);
    m_model.AddCombination(1, snow, 1.0, 1.0);
    kalbro_user::CalculateWithDesign(m_app->Frame());
  }

  void ExpectStill(const std::string& what) { App().ExpectStill(what); }

  CKalbroModelBuilder m_model;
};

TEST_F(IdleWindowsTest, EveryViewOfAComputedDesignStaysStillWhileNothingHappens) {
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  BuildAndCalculate(document);
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  CMainFrame* main = m_app->Frame();
  // The help pane and the status bar (with its lock-key panes) are shown.
  if (CHelpDockingWnd* help = main->GetHelpWindow(); help && !help->IsVisible())
    main->SendMessage(WM_COMMAND, 26020, 0);
  CControlBar* status = main->GetControlBar(AFX_IDW_STATUS_BAR);
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(status->IsVisible());
  ExpectStill("the document's first view");

  // Every kind of view the tree opens, in the upper pane and below it.
  CLodvi3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  std::vector<CTreeItemRef> items;
  std::function<void(const CTreeItemRef&)> walk = [&](const CTreeItemRef& item) {
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
      items.push_back(child);
      walk(child);
    }
  };
  walk(tree->GetRootItemRef());
  std::set<std::string> seen;
  for (const CTreeItemRef& item : items) {
    CVnChangeView* link = item.GetObject();
    if (!link || !link->GetViewClass()) continue;
    item.Select();
    ProcessPendingEvents();
    CView* top = frame->GetTopView();
    CView* bottom = frame->GetBottomView();
    std::string kinds = std::string(top ? top->GetRuntimeClass()->m_lpszClassName : "-") + " over " +
                        (bottom ? bottom->GetRuntimeClass()->m_lpszClassName : "-");
    if (!seen.insert(kinds).second) continue;
    ExpectStill(item.GetText() + ": " + kinds);
  }
  EXPECT_GE(seen.size(), 8u) << "the kinds of views tried";

  // The program left alone for a second uses next to no processor time.
  const IdleActivity second = App().RunIdle(1000);
  EXPECT_LT(second.processorSeconds, 0.05) << second.painted;
  EXPECT_EQ(second.paints, 0);
}

TEST_F(IdleWindowsTest, TheProgramLeftAloneWithADesignDocumentUsesNoProcessorTime) {
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  BuildAndCalculate(document);
  const std::string path = Root() + "/Bjelke.vnf";
  ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
  ExpectIdleWithDocument("VNKALB", path);
}

}  // namespace
