// The progress window of a calculation: the main window is disabled while it
// lives, the calculation dialog is registered as the run's progress window,
// its cancel sets the calculation-cancel flag at once (the document is put
// back after a cancel, so nothing is asked), and a whole calculation command
// of a document runs behind it and ends by the cancel.

#include <chrono>
#include <thread>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/VnCalcDialog.h"
#include "framework/ui/VnCalcProgressWindow.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/Button.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/UserInput.h"

namespace {

constexpr UINT kIdsCalculating = 27456;  // "Beregning pågår..."
constexpr UINT kIdsCalculated = 27457;   // "Beregning ferdig!"
constexpr UINT kIdsCancelled = 27472;    // "Beregningen ble avbrutt."

// What the run saw of the windows when it began.
struct CalcRunView {
  bool mainEnabled = true;
  CWnd* progress = nullptr;
  bool progressVisible = false;
  bool cancelShown = false;
};

// A document whose calculation changes a value of its run record at every
// step (so that window messages come through and a cancel ends the run); the
// test posts the progress window's cancel command when the run begins.
class CCalcTestDocument : public CShellTestDocument {
 public:
  static constexpr int kSteps = 150;
  bool postCancel = false;
  int stepsDone = 0;
  CalcRunView seen;
  std::vector<DWORD> calculated;

  CCalcTestDocument() { m_bAutoDelete = FALSE; }
  DWORD RunCalculation() override {
    CWnd* main = AfxGetMainWnd();
    seen.mainEnabled = main && main->IsWindowEnabled();
    seen.progress = GetAppContext().GetCalcProgressWindow();
    seen.progressVisible = seen.progress && seen.progress->IsWindowVisible();
    CWnd* cancel = seen.progress ? seen.progress->GetDlgItem(IDCANCEL) : nullptr;
    seen.cancelShown = cancel && (cancel->GetStyle() & WS_VISIBLE);
    if (postCancel && seen.progress)
      seen.progress->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    for (stepsDone = 0; stepsDone < kSteps; ++stepsDone) {
      GetKjoringRecord()->SetInt(1000 + stepsDone, CKjoringRecord::kPageNoStart);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 2;
  }
  void OnCalculated(DWORD result) override { calculated.push_back(result); }
};

class CalcProgressTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    m_app = std::make_unique<CRecordingFrameApp>();
    ASSERT_TRUE(m_app->InitInstance()) << (m_app->messages.empty() ? "" : m_app->messages[0]);
    m_main = m_app->GetMainWnd();
    ASSERT_NE(m_main, nullptr);
    GetAppContext().ClearCalcCancel();
  }
  void TearDown() override {
    GetAppContext().ClearCalcCancel();
    if (m_app) EndProgram(*m_app);
    m_app.reset();
    ShellTest::TearDown();
  }

  std::unique_ptr<CRecordingFrameApp> m_app;
  CWnd* m_main = nullptr;
};

}  // namespace

TEST_F(CalcProgressTest, TheMainWindowIsDisabledWhileTheProgressWindowLivesAndItsCancelSetsTheFlag) {
  struct Case {
    const char* what;
    BOOL cancellable;
    bool cancelled;
  };
  const Case cases[] = {
      {"cancellable: the button cancels at once", TRUE, true},
      {"not cancellable: Escape cancels at once", FALSE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(m_main->IsWindowEnabled());
    m_app->messages.clear();
    GetAppContext().CancelCalculation();  // left over from an earlier run
    {
      std::unique_ptr<CVnCalcProgress> progress = m_app->CreateCalcProgress(c.cancellable);
      auto* window = dynamic_cast<CVnCalcProgressWindow*>(progress.get());
      ASSERT_NE(window, nullptr);
      CVnCalcDialog* dialog = window->GetDialog();
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->IsWindow());
      EXPECT_FALSE(m_main->IsWindowEnabled());
      EXPECT_TRUE(dialog->IsWindowVisible());
      EXPECT_TRUE(dialog->IsWindowEnabled()) << "the progress window takes input";
      EXPECT_EQ(GetAppContext().GetCalcProgressWindow(), dialog);
      EXPECT_FALSE(GetAppContext().IsCalcCancelled()) << "registering clears the flag";
      auto* cancel = dynamic_cast<CButton*>(dialog->GetDlgItem(IDCANCEL));
      ASSERT_NE(cancel, nullptr);
      EXPECT_EQ((cancel->GetStyle() & WS_VISIBLE) != 0, c.cancellable != FALSE);

      if (c.cancellable)
        cancel->Click();
      else  // Escape
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      EXPECT_TRUE(m_app->messages.empty()) << "no question";
      EXPECT_EQ(GetAppContext().IsCalcCancelled() != FALSE, c.cancelled);
      EXPECT_EQ(dialog->IsWindow() != FALSE, !c.cancelled) << "a cancel closes the window";
      EXPECT_FALSE(m_main->IsWindowEnabled()) << "until the run ends";
    }
    EXPECT_TRUE(m_main->IsWindowEnabled());
    EXPECT_EQ(GetAppContext().GetCalcProgressWindow(), nullptr);
    GetAppContext().ClearCalcCancel();
  }
}

TEST_F(CalcProgressTest, TheProgressWindowEndsWellWhenTheMainWindowWentFirst) {
  std::unique_ptr<CVnCalcProgress> progress = m_app->CreateCalcProgress(TRUE);
  ASSERT_NE(GetAppContext().GetCalcProgressWindow(), nullptr);
  m_main->DestroyWindow();
  progress.reset();
  EXPECT_EQ(GetAppContext().GetCalcProgressWindow(), nullptr);
}

TEST_F(CalcProgressTest, TheMainWindowGetsTheFocusWhenTheProgressWindowHadIt) {
  std::unique_ptr<CVnCalcProgress> progress = m_app->CreateCalcProgress(TRUE);
  CVnCalcDialog* dialog = dynamic_cast<CVnCalcProgressWindow*>(progress.get())->GetDialog();
  dialog->GetDlgItem(IDCANCEL)->SetFocus();
  ASSERT_TRUE(CWnd::GetFocus() == dialog || dialog->IsChild(CWnd::GetFocus()));
  progress.reset();
  EXPECT_EQ(CWnd::GetFocus(), m_main);
}

TEST_F(CalcProgressTest, ACalculationCommandRunsBehindTheApplicationsProgressWindow) {
  struct Case {
    const char* what;
    int mode;
    bool postCancel;
    bool window;
    bool cancelShown;
    bool cancelled;
  };
  const Case cases[] = {
      {"mode 0: no window", 0, false, false, false, false},
      {"mode 1: a window without Cancel", 1, false, true, false, false},
      {"mode 1: Escape cancels", 1, true, true, false, true},
      {"mode 2: Cancel cancels at once", 2, true, true, true, true},
      {"mode 3: as mode 2", 3, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCalcTestDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetModifiedFlag(FALSE);
    const int before = doc.GetKjoringRecord()->GetInt(CKjoringRecord::kPageNoStart);
    m_app->SetCalcCancelMode(c.mode);
    m_app->messages.clear();
    m_app->frame->statusIds.clear();
    doc.postCancel = c.postCancel;

    doc.OnCalculateCommand();

    EXPECT_EQ(doc.seen.progress != nullptr, c.window);
    EXPECT_EQ(doc.seen.mainEnabled, !c.window) << "the main window is disabled behind the window";
    EXPECT_EQ(doc.seen.progressVisible, c.window);
    EXPECT_EQ(doc.seen.cancelShown, c.cancelShown);
    EXPECT_TRUE(m_app->messages.empty()) << "a cancel asks nothing";
    std::vector<UINT> status;
    for (UINT id : m_app->frame->statusIds)
      if (id == kIdsCalculating || id == kIdsCalculated || id == kIdsCancelled) status.push_back(id);
    // A cancelled run is not reported as done: it says it was cancelled,
    // before its report and after it.
    EXPECT_EQ(status, c.cancelled ? std::vector<UINT>({kIdsCalculating, kIdsCancelled, kIdsCancelled})
                                  : std::vector<UINT>({kIdsCalculating, kIdsCalculated}));
    EXPECT_EQ(doc.calculated, std::vector<DWORD>({c.cancelled ? 0u : 2u}));
    CKjoringRecord* root = doc.GetKjoringRecord();
    ASSERT_NE(root, nullptr);
    if (c.cancelled) {
      EXPECT_LT(doc.stepsDone, CCalcTestDocument::kSteps) << "the run stopped at the cancel";
      EXPECT_EQ(root->GetInt(CKjoringRecord::kPageNoStart), before) << "the run's changes are undone";
      EXPECT_FALSE(doc.IsModified());
    } else {
      EXPECT_EQ(doc.stepsDone, CCalcTestDocument::kSteps);
      EXPECT_EQ(root->GetInt(CKjoringRecord::kPageNoStart), 1000 + CCalcTestDocument::kSteps - 1);
    }
    EXPECT_TRUE(m_main->IsWindowEnabled());
    EXPECT_EQ(GetAppContext().GetCalcProgressWindow(), nullptr);
    EXPECT_FALSE(doc.IsCalculating());
    GetAppContext().ClearCalcCancel();
  }
}

// Without its cancel button the progress window, active, has no control to
// focus and holds the focus itself: its end gives the main window the
// focus back (and the keys the user goes on with reach it).
TEST_F(CalcProgressTest, TheMainWindowGetsTheFocusBackFromAnActiveProgressWindowWithoutItsButton) {
  ASSERT_TRUE(ActivateWindow(m_main));
  std::unique_ptr<CVnCalcProgress> progress = m_app->CreateCalcProgress(FALSE);
  CVnCalcDialog* dialog = dynamic_cast<CVnCalcProgressWindow*>(progress.get())->GetDialog();
  ASSERT_TRUE(ActivateWindow(dialog));
  ASSERT_EQ(CWnd::GetActiveWindow(), dialog);
  progress.reset();
  EXPECT_EQ(CWnd::GetActiveWindow(), m_main);
  EXPECT_EQ(CWnd::GetFocus(), m_main);
}

namespace {

// A window of the main window that counts the clicks and keys it is given.
class CInputCounter : public CWnd {
 public:
  int inputs = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_KEYDOWN:
      case WM_CHAR:
        ++inputs;
        break;
      default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

// While the progress window is up, a window of the main window hears
// nothing of the clicks, double clicks and keys given to it (a drawing that
// opens a dialog on a double click opens none); the progress window's own
// Avbryt still acts. Afterwards the window hears them again.
TEST_F(CalcProgressTest, NoWindowButTheProgressWindowTakesInputWhileItIsUp) {
  // A window in the main window, and a window of its own (as a tool
  // window of the program).
  CInputCounter counter, own;
  ASSERT_TRUE(counter.Create(AfxRegisterWndClass(CS_DBLCLKS).c_str(), "", WS_CHILD | WS_VISIBLE,
                             CRect(10, 10, 210, 110), m_main, 4711));
  ASSERT_TRUE(own.Create(AfxRegisterWndClass(CS_DBLCLKS).c_str(), "", WS_POPUP | WS_VISIBLE,
                         CRect(0, 0, 200, 100), nullptr, 0));
  ActivateWindow(m_main);
  auto giveInput = [&](CInputCounter& window) {
    SimulateMouseDoubleClick(&window, CPoint(50, 50));
    SimulateMousePress(&window, CPoint(60, 50));
    SimulateMouseRelease(&window, CPoint(60, 50));
    SimulateKeyStroke(&window, 'A');
    RunPendingEvents();
  };
  giveInput(counter);
  giveInput(own);
  ASSERT_GT(counter.inputs, 0) << "the window takes input before";
  ASSERT_GT(own.inputs, 0);
  {
    std::unique_ptr<CVnCalcProgress> progress = m_app->CreateCalcProgress(TRUE);
    CVnCalcDialog* dialog = dynamic_cast<CVnCalcProgressWindow*>(progress.get())->GetDialog();
    for (CInputCounter* window : {&counter, &own}) {
      window->inputs = 0;
      giveInput(*window);
      EXPECT_EQ(window->inputs, 0) << "no click or key reaches it";
    }
    auto* cancel = dynamic_cast<CButton*>(dialog->GetDlgItem(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    CRect rect;
    cancel->GetClientRect(&rect);
    SimulateMousePress(cancel, rect.CenterPoint());
    SimulateMouseRelease(cancel, rect.CenterPoint());
    RunPendingEvents();
    EXPECT_TRUE(GetAppContext().IsCalcCancelled()) << "Avbryt is clicked";
  }
  for (CInputCounter* window : {&counter, &own}) {
    window->inputs = 0;
    giveInput(*window);
    EXPECT_GT(window->inputs, 0) << "the window takes input again";
    window->DestroyWindow();
  }
}
