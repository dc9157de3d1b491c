// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server): a new user's first own section.
// With a document's Geometri form in front (Data -> Geometri), Tverrsnitt ->
// Nytt egendefinert tverrsnitt asks the kind of the new user table
// ("Velg tabelltype") and the section's dimensions ("Firkant-profil"), each
// answered with OK. While a dialog shows, the help pane shows its help;
// when they have closed, the pane shows the help of the form in front
// again, as before the command (it was left empty).

#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnAuditFinding.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"

namespace {

constexpr UINT kTableKindDialog = 429;  // "Velg tabelltype"
constexpr UINT kRectangleDialog = 428;  // "Firkant-profil"

class DesktopNewSectionHelpTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
  }
};

}  // namespace

TEST_F(DesktopNewSectionHelpTest, AfterTheNewSectionsDialogsThePaneShowsTheFormInFront) {
  CMainFrame* main = m_app->Frame();
  ActivateWindow(main);
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmo3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  ClickMenuCommand(main, "Data", "Geometri");
  auto* geometry = dynamic_cast<CVnFormView*>(frame->GetTopView());
  ASSERT_NE(geometry, nullptr) << "the Geometri form in front";
  CHelpDockingWnd* pane = main->GetHelpWindow();
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetHelpInfo(), geometry->GetHelpSource()) << "the pane shows the form's help";

  std::vector<UINT> dialogs;
  std::vector<bool> paneShowedDialog;
  {
    CScopedHook hook(&CDialog::SetModalHook, [&](CDialog& dialog) {
      dialogs.push_back(dialog.GetTemplateId());
      paneShowedDialog.push_back(pane->GetFormId() == static_cast<int>(dialog.GetTemplateId()));
      SimulateClick(dialog.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    ClickMenuCommand(main, "Tverrsnitt", "Nytt egendefinert tverrsnitt");
  }
  ProcessPendingEvents();
  m_app->OnIdle(0);
  EXPECT_EQ(dialogs, (std::vector<UINT>{kTableKindDialog, kRectangleDialog}));
  EXPECT_EQ(paneShowedDialog, (std::vector<bool>{false, true}))
      << "the dimensions' help while they are asked";
  ASSERT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(frame)) << "the document's window in front";
  EXPECT_EQ(frame->GetTopView(), static_cast<CView*>(geometry)) << "its Geometri form";
  EXPECT_EQ(pane->GetHelpInfo(), geometry->GetHelpSource()) << "the pane shows the form's help again";
  EXPECT_EQ(pane->GetFormId(), geometry->GetFormId());
  std::vector<CVnAuditFinding> findings;
  pane->FindStaleHelp(findings);
  for (const CVnAuditFinding& finding : findings) ADD_FAILURE() << finding.place << ": " << finding.shown;
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}
