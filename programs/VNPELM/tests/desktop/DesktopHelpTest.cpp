// VNPELM's help tried on a real desktop (an X server with a window manager,
// every click and key sent through the server): F1 in the contents dialog of
// the report (Fil -> Innhold utskrift) opens the help beside the dialog, on
// the screen, so that the dialog's OK and Avbryt stay in sight and a click
// on Avbryt reaches the dialog while the help is open; the help shown in
// the maximised main window stays in front of it as the user clicks there.

#include <gtest/gtest.h>

#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/DialogTopicsSupport.h"
#include "framework/ui/tests/HelpWindowSupport.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SplashWnd.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"

namespace {

constexpr UINT kReportContents = 26001;  // Fil -> Innhold utskrift

class DesktopHelpTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    m_app->m_pszHelpFilePath = BuiltHelpFile("VNPELM");
  }
  void TearDown() override {
    CancelModalWindowSteps();
    CloseHelpViewer();
    ProcessPendingEvents();
    if (m_document) m_document->SetModifiedFlag(FALSE);
    PelmoAppTest::TearDown();
  }

  CVnPelmoDoc* m_document = nullptr;
};

}  // namespace

TEST_F(DesktopHelpTest, F1InTheReportsContentsDialogOpensTheHelpBesideItsButtons) {
  CSplashWnd::CloseAll();
  // The main window fills the screen, as at the program's first start: the
  // dialog comes in its middle.
  m_app->Frame()->ShowWindow(SW_SHOWMAXIMIZED);
  ProcessEventsUntil([this] { return m_app->Frame()->IsZoomed() != FALSE; }, 3000);
  m_document = NewDocument();
  ASSERT_NE(m_document, nullptr);
  ActivateWindow(m_app->Frame());
  ProcessEvents(300);

  bool asked = false;
  bool cancelReached = false;
  CHelpViewerState shown;
  OnNextModalWindow([&] {
    asked = true;
    CWnd* dialog = CWnd::GetActiveWindow();
    SimulateKey(VK_F1);
    ProcessEventsUntil(
        [] {
          const CHelpViewerState s = GetHelpViewerState();
          return s.visible && s.active && s.onTop;
        },
        3000);
    shown = GetHelpViewerState();
    // Where the dialog shows its Avbryt, the user's click reaches it.
    CWnd* cancel = dialog ? dialog->GetDlgItem(IDCANCEL) : nullptr;
    ASSERT_NE(cancel, nullptr);
    SimulateClick(cancel, CPoint(4, 4));
    cancelReached = ProcessEventsUntil([dialog] { return !dialog->IsWindowVisible(); }, 3000);
  });
  Command(m_document, kReportContents);
  ASSERT_TRUE(asked) << "the contents dialog was shown";
  EXPECT_TRUE(shown.visible && shown.active) << "F1 shows the help, active";
  EXPECT_EQ(shown.mode, 0) << "the dialog's own topic";
  EXPECT_FALSE(shown.coversWaiting) << "the help lies beside the dialog, not over its buttons";
  EXPECT_TRUE(shown.onScreen) << "and wholly on the screen";
  EXPECT_TRUE(cancelReached) << "a click on Avbryt closes the dialog while the help is open";
}

TEST_F(DesktopHelpTest, TheHelpStaysInFrontOfTheMaximisedMainWindowAsItIsClicked) {
  CSplashWnd::CloseAll();
  CWnd* main = m_app->Frame();
  main->ShowWindow(SW_SHOWMAXIMIZED);
  ProcessEventsUntil([main] { return main->IsZoomed() != FALSE; }, 3000);
  ActivateWindow(main);
  ProcessEvents(300);
  const CHelpViewerState shown = F1AndTheHelpInFront();
  ASSERT_TRUE(shown.visible && shown.active && shown.onTop) << "F1 shows the help in front, active";
  ExpectTheHelpInFrontAfterClicksInTheMainWindow(main);
}
