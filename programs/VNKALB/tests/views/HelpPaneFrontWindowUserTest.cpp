// The help pane shows the help of the document window in front, also after
// an undo in it of a change made in another window of the same document:
// a new section, load case or combination made in the second window
// (Rediger -> Nytt tverrsnitt, Nytt lasttilfelle, Ny kombinasjon), Ctrl+F6
// to the first window and Ctrl+Z there. The forms of the second window
// that follow the undo do not take the pane.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnAuditFinding.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

class HelpPaneFrontWindowUserTest : public DesignDocumentWindowTest {
 protected:
  static void Press(UINT key, UINT modifiers = 0) {
    SimulateKey(key, modifiers);
    ProcessPendingEvents();
  }
  // Whether a form of the window shows the help information.
  static bool HasFormOf(CWnd* window, const CTegneInfo* info) {
    for (CWnd* w = window->GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT)) {
      if (auto* form = dynamic_cast<CVnFormView*>(w); form && form->GetHelpSource() == info) return true;
      if (HasFormOf(w, info)) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(HelpPaneFrontWindowUserTest, AnUndoInTheFrontWindowLeavesThePaneWithItsHelp) {
  const struct {
    const char* name;
    UINT command;
  } cases[] = {
      {"Nytt tverrsnitt", CLodvieTreeControlView::kNewGeometry},
      {"Nytt lasttilfelle", CLodvieTreeControlView::kNewLoadCase},
      {"Ny kombinasjon", CLodvieTreeControlView::kNewCombination},
  };
  ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
  ASSERT_NE(OpenSecondWindow(), nullptr);
  CMainFrame* main = m_app->Frame();
  CHelpDockingWnd* pane = main->GetHelpWindow();
  ASSERT_NE(pane, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Activate(m_second);
    ASSERT_EQ(main->MDIGetActive(), m_second);
    const int steps = m_document->GetUndoList()->GetUndoCount();
    main->SendMessage(WM_COMMAND, c.command, 0);
    ProcessPendingEvents();
    // The new item's name is left as the program gives it.
    Press(VK_ESCAPE);
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1) << "made in the second window";
    Press(VK_F6, kSimControl);
    ASSERT_EQ(main->MDIGetActive(), m_frame) << "Ctrl+F6 to the first window";
    Press('Z', kSimControl);
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), steps) << "Ctrl+Z in the first window";
    EXPECT_FALSE(pane->GetHelpInfo() && HasFormOf(m_second, pane->GetHelpInfo()))
        << "the pane shows the help of form " << pane->GetFormId() << " of the window behind";
    std::vector<CVnAuditFinding> findings;
    pane->FindStaleHelp(findings);
    for (const CVnAuditFinding& finding : findings) ADD_FAILURE() << finding.place << ": " << finding.shown;
  }
}
