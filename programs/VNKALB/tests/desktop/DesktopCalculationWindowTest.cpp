// The calculation's window tried on a real desktop (an X server with a
// window manager, every key sent through the server): a design beam of 111
// spans and eight load cases, each with an ultimate and a serviceability
// combination, calculated from Data -> Beregning, its dialog ended with
// Return on OK. The calculation's window comes as soon as the run starts,
// shown on the screen with its Avbryt before the run's preparation (the
// record of what the run changes, which on such a beam takes its time) has
// begun, and the run then computes its results as before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

constexpr int kSpans = 111;
constexpr int kLoadCases = 8;

// The program, which notes as the calculation's window comes whether the
// run's preparation had begun (the document's record of the run's changes
// open), and whether the window is on the screen with its Avbryt once made.
class CWatchedWindowProgram : public DesignProgram {
 public:
  std::unique_ptr<CVnCalcProgress> CreateCalcProgress(BOOL cancellable) override {
    preparationBegun.push_back(document && document->GetUndoList()->IsJournalOpen());
    std::unique_ptr<CVnCalcProgress> progress = DesignProgram::CreateCalcProgress(cancellable);
    CWnd* window = GetCalcProgressWindow();
    CWnd* cancel = window ? window->GetDlgItem(IDCANCEL) : nullptr;
    shown.push_back(window && window->IsWindowVisible() && cancel && cancel->IsWindowVisible());
    return progress;
  }
  CZebDocument* document = nullptr;
  std::vector<bool> preparationBegun;
  std::vector<bool> shown;
};

class DesktopCalculationWindowTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignDocumentWindowTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    // The program again, watching its calculation's window.
    EndProgram(*m_app);
    auto watched = std::make_unique<CWatchedWindowProgram>();
    m_watched = watched.get();
    m_app = std::move(watched);
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
    ActivateWindow(m_app->Frame());
  }

  CWatchedWindowProgram* m_watched = nullptr;
};

}  // namespace

TEST_F(DesktopCalculationWindowTest, TheWindowComesBeforeTheRunsPreparation) {
  ASSERT_NO_FATAL_FAILURE(OpenLongBeamWindow(kSpans, kLoadCases));
  m_watched->document = m_document;
  bool asked = false;
  CDialog::SetModalHook([&](CDialog&) {
    asked = true;
    SimulateKey(VK_RETURN);
  });
  ClickMenuCommand(m_app->Frame(), "Data", "Beregning");
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  EXPECT_TRUE(asked) << "the calculation dialog";
  ASSERT_EQ(m_watched->preparationBegun.size(), 1u) << "one calculation window";
  EXPECT_FALSE(m_watched->preparationBegun[0]) << "the window came before the run's preparation";
  EXPECT_TRUE(m_watched->shown[0]) << "on the screen with its Avbryt";
  EXPECT_EQ(GetAppContext().GetCalcProgressWindow(), nullptr) << "gone with the run";
  EXPECT_NE(m_document->GetCalcFlags(), 0u) << "the run computed its results";
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}
