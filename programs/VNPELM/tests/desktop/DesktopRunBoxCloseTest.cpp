// VNPELM tried on a real desktop (an X server with a window manager, every
// click and key sent through the server), its message boxes shown as a user
// meets them: a sawn C24 member 48x198 of the standard table, far too weak
// for its load (My 300 kNm, more than any sawn section of the table takes), is
// calculated from Data -> Beregning with "Øke tverrsnittet ved behov", and
// the run says "Ingen tverrsnitt fra valgt dimensjonstabell holder" in a
// box. While that box waits, the user asks the window manager to close the
// main window (its title bar's close button, a task bar's close). The close
// is not lost: when the box and the run have ended, the save question comes
// as for any close, and its answer does what it says (Nei closes the
// program, Avbryt keeps it with the document).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"

namespace {

using BoxedPelmo = CBoxedProgram<CVnPelmoApp, CMainFrame>;

constexpr char kNoSectionHolds[] = "Ingen tverrsnitt fra valgt dimensjonstabell holder";
constexpr char kSaveQuestion[] = "Vil du lagre endringene i ";

struct CloseCase {
  const char* what;
  DesktopClose way;
  const char* answer;  // the save question's button
};

class DesktopRunBoxCloseTest : public PelmoAppTest, public ::testing::WithParamInterface<CloseCase> {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    // The program again, its message boxes shown.
    EndPelmo();
    auto boxed = std::make_unique<BoxedPelmo>();
    m_boxed = boxed.get();
    m_app = std::move(boxed);
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 40, 60, 1100, 820, SWP_NOZORDER);
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    if (m_boxed) m_boxed->answer = nullptr;
    PelmoAppTest::TearDown();
  }

  BoxedPelmo* m_boxed = nullptr;
};

const CloseCase kCloses[] = {
    {"TitleBarNei", DesktopClose::titleBarButton, "Nei"},
    {"TaskBarAvbryt", DesktopClose::taskBar, "Avbryt"},
};

}  // namespace

TEST_P(DesktopRunBoxCloseTest, ACloseWhileTheRunsBoxWaitsComesAfterIt) {
  const CloseCase& c = GetParam();
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_NO_FATAL_FAILURE(MakeSawnMember(document, 2, 300.0f));
  document->GetPelmoRoot()->GetCalculationList()->GetRecordAt(0)->SetBool(TRUE, CPelmoBerRec::kColAutoSizing);

  bool closeAsked = false;
  m_boxed->answer = [&] {
    const std::string shown = m_boxed->messages.back();
    if (shown.rfind(kSaveQuestion, 0) == 0) {
      EXPECT_TRUE(ClickActiveWindowButton(c.answer));
      return;
    }
    // The run's box waits: the main window is asked to close behind it.
    closeAsked = SimulateDesktopClose(m_app->Frame(), c.way) != FALSE;
    ProcessEvents(300);
    SimulateKey(VK_RETURN);
  };
  {
    CScopedHook hook(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    ClickMenuCommand(m_app->Frame(), "Data", "Beregning");
  }
  ProcessEventsUntil([&] { return m_boxed->messages.size() >= 2 || !m_app->Frame(); }, 5000);
  ProcessPendingEvents();
  EXPECT_TRUE(closeAsked) << "the window manager was asked to close the main window";
  ASSERT_GE(m_boxed->messages.size(), 1u);
  EXPECT_EQ(m_boxed->messages[0], kNoSectionHolds);
  ASSERT_EQ(m_boxed->messages.size(), 2u) << "the save question after the box and the run";
  EXPECT_EQ(m_boxed->messages[1].rfind(kSaveQuestion, 0), 0u) << m_boxed->messages[1];
  if (std::string(c.answer) == "Nei") {
    EXPECT_EQ(m_app->Frame(), nullptr) << "the program closed";
    return;
  }
  ASSERT_NE(m_app->Frame(), nullptr) << "the program stays";
  EXPECT_NE(NewDocument(), nullptr) << "and takes the user's commands";
}

INSTANTIATE_TEST_SUITE_P(Ways, DesktopRunBoxCloseTest, ::testing::ValuesIn(kCloses),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.what; });
