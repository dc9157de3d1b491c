// A calculation owns its document until it has ended. While it runs, its
// window lets the program's events through now and then; what reaches the
// program that way must neither close nor write the document under it. The
// design document of the snow beam, saved and then changed, is calculated
// from the tool bar with the window that offers "Avbryt"; a little way into
// the run the main window is asked to close: offscreen by its title bar's
// button, which the window system sends as a close, and on a real desktop
// through the window manager (the frame's close button, Alt+F4, a task
// bar's close). No question comes while the run lasts. The close cancels
// the run: the document is put back as after Avbryt, and then the save
// question comes (the status bar telling the cancel as the run's report
// shows, and after it): Ja writes the document as it was before the run (it
// opens again with the same records) and the program closes, Nei closes it
// without writing, Avbryt keeps all. A close or Fil -> Lukk posted to the
// main window waits for the run's end, the results computed. Ctrl+S saves
// nothing while the run lasts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/tests/DocumentFileBytes.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/EventPump.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

constexpr UINT kIdsRunNotDone = 5173;  // "Kunne ikke utføre beregning."
constexpr UINT kIdsCancelled = 27472;  // "Beregningen ble avbrutt."

// The run's event pump with the user's request given once, a little way
// into the run, and everything it posted handled at once, while the run
// still lasts (the program's own pump lets a round through only now and
// then, and the run may end before the next); whether a message box came
// after it while the run lasted.
class CRequestDuringRun : public CEventPump {
 public:
  static constexpr long kAtChange = 40;

  CRequestDuringRun(CEventPump* next, DesignProgram& app, std::function<void()> request)
      : m_pNext(next), m_app(app), m_request(std::move(request)) {}

  void PumpOneMessage() override {
    m_pNext->PumpOneMessage();
    if (m_bGiven) {
      m_bQuestionDuringRun = m_bQuestionDuringRun || m_app.messages.size() > m_nMessagesThen;
      return;
    }
    if (++m_nChanges < kAtChange) return;
    m_bGiven = true;
    m_nMessagesThen = m_app.messages.size();
    m_request();
    ProcessPendingEvents();
    m_bQuestionDuringRun = m_app.messages.size() > m_nMessagesThen;
  }

  CEventPump* m_pNext;
  DesignProgram& m_app;
  std::function<void()> m_request;
  long m_nChanges = 0;
  bool m_bGiven = false;
  size_t m_nMessagesThen = 0;
  bool m_bQuestionDuringRun = false;
};

class CloseDuringRunUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignDocumentWindowTest::SetUp();
    if (HasFatalFailure()) return;
    m_pGuiPump = GetEventPump();
    ASSERT_NE(m_pGuiPump, nullptr) << "the program's event pump";
  }
  void TearDown() override {
    if (m_pGuiPump) SetEventPump(m_pGuiPump);
    CancelModalWindowSteps();
    DesignDocumentWindowTest::TearDown();
  }

  // The snow beam's document saved to a file of its own and then changed;
  // the path.
  std::string SavedChangedBeam(const std::string& name) {
    OpenSnowBeamWindow(10.0);
    if (HasFatalFailure()) return {};
    const std::string path = Root() + "/" + name + ".vnf";
    SaveThroughFileMenu(m_app->Frame(), path);
    EXPECT_FALSE(m_document->IsModified()) << "saved";
    m_document->SetModifiedFlag(TRUE);
    m_app->SetCalcCancelMode(2);
    m_app->messages.clear();
    return path;
  }

  // Beregning from the tool bar with the request given during the run; the
  // program idle afterwards.
  void CalculateWith(CRequestDuringRun& user) {
    SetEventPump(&user);
    EXPECT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame())) << "the calculation dialog";
    SetEventPump(m_pGuiPump);
    ProcessPendingEvents();
    EXPECT_TRUE(user.m_bGiven) << "the run lasted until the request";
    EXPECT_FALSE(user.m_bQuestionDuringRun) << "no question while the run lasts";
  }

  // The program was closed: the fixture's pointers into it go.
  void Closed() {
    m_document = nullptr;
    m_frame = nullptr;
    m_second = nullptr;
  }

  // The program started anew, as the fixture starts it.
  void StartAgain() {
    EndProgram(*m_app);
    m_app = std::make_unique<DesignProgram>();
    ASSERT_TRUE(m_app->InitInstance());
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
  }

  // The saved and changed snow beam calculated, the main window asked to
  // close during the run by the request and the save question answered:
  // the run was cancelled and said so, the question came after it, and
  // the answer did what it says. The program runs afresh afterwards.
  void CloseDuringRun(const std::string& name, const std::function<void()>& request, int answer) {
    const std::string path = SavedChangedBeam(name);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<BYTE> before = StoredForm(*m_document);
    const DWORD flags = m_document->GetCalcFlags();
    const std::vector<char> file = ReadFileBytes(path);
    // The cancelled run says it was not done, as after Avbryt, and the
    // status bar tells the cancel meanwhile; then the close asks.
    m_app->answers = {IDOK, answer};
    std::vector<std::string> status;
    m_app->onMessage = [&](const std::string&) { status.push_back(StatusBarText(m_app->Frame())); };
    CRequestDuringRun user(m_pGuiPump, *m_app, request);
    CalculateWith(user);
    m_app->onMessage = nullptr;
    ASSERT_EQ(m_app->messages.size(), 2u);
    EXPECT_EQ(m_app->messages[0], LoadString(kIdsRunNotDone));
    EXPECT_EQ(status[0], LoadString(kIdsCancelled)) << "the status bar as the run's report shows";
    EXPECT_EQ(m_app->messages[1].rfind("Vil du lagre endringene i ", 0), 0u) << m_app->messages[1];
    if (answer == IDCANCEL) {
      ASSERT_NE(m_app->Frame(), nullptr) << "the program stays";
      EXPECT_EQ(StatusBarText(m_app->Frame()), LoadString(kIdsCancelled));
      EXPECT_TRUE(StoredForm(*m_document) == before) << "the run was cancelled: the document is put back";
      EXPECT_EQ(m_document->GetCalcFlags(), flags) << "no results";
      EXPECT_TRUE(m_document->IsModified());
      EXPECT_TRUE(ReadFileBytes(path) == file) << "nothing written";
      // The program goes on: the next run computes.
      m_app->messages.clear();
      EXPECT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame()));
      EXPECT_NE(m_document->GetCalcFlags(), 0u) << "the next run's results";
      m_document->OnCloseDocument();
      Closed();
      ProcessPendingEvents();
      return;
    }
    EXPECT_EQ(m_app->Frame(), nullptr) << "the program closed";
    Closed();
    if (answer == IDNO) {
      EXPECT_TRUE(ReadFileBytes(path) == file) << "nothing written";
    } else {
      // The file opens again with the records the document had before the
      // run.
      ASSERT_NO_FATAL_FAILURE(StartAgain());
      auto* reopened = dynamic_cast<CVnKalbroDoc*>(m_app->OpenDocumentFile(path.c_str()));
      ASSERT_NE(reopened, nullptr) << "the written file opens";
      EXPECT_TRUE(StoredForm(*reopened) == before) << "with the records it had before the run";
      reopened->OnCloseDocument();
      ProcessPendingEvents();
    }
    StartAgain();
  }

  CEventPump* m_pGuiPump = nullptr;
};

struct DesktopCloseCase {
  const char* what;
  DesktopClose way;
  int answer;
};

// The same on a real desktop, the main window's close asked for through
// the window manager.
class DesktopCloseDuringRunTest : public CloseDuringRunUserTest,
                                  public ::testing::WithParamInterface<DesktopCloseCase> {
 protected:
  void SetUp() override {
    CloseDuringRunUserTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
  }
};

const DesktopCloseCase kDesktopCloses[] = {
    {"TitleBarJa", DesktopClose::titleBarButton, IDYES},
    {"TitleBarNei", DesktopClose::titleBarButton, IDNO},
    {"AltF4Nei", DesktopClose::altF4, IDNO},
    {"TaskBarAvbryt", DesktopClose::taskBar, IDCANCEL},
};

}  // namespace

// The title bar's close button of the main window.
TEST_F(CloseDuringRunUserTest, AClosedMainWindowCancelsTheRunAndAsksAfterIt) {
  const struct {
    const char* what;
    int answer;
  } cases[] = {{"Ja", IDYES}, {"Nei", IDNO}, {"Avbryt", IDCANCEL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CloseDuringRun(
        std::string("lukk-") + c.what, [this] { SimulateCloseButton(m_app->Frame()); }, c.answer);
  }
}

// The title bar's close button (answered Ja and Nei), Alt+F4 and a task
// bar's close: the window manager asks the program to close its main
// window while the run lasts (the run waits a moment for the window
// manager's request, as a user's run goes on meanwhile).
TEST_P(DesktopCloseDuringRunTest, TheWindowManagersCloseWaitsForTheRun) {
  const DesktopCloseCase& c = GetParam();
  // The main window's title bar where the user sees it, below the
  // screen's top.
  m_app->Frame()->SetWindowPos(nullptr, 40, 60, 1100, 800, SWP_NOZORDER);
  ActivateWindow(m_app->Frame());
  ProcessPendingEvents();
  CloseDuringRun(
      c.what,
      [this, way = c.way] {
        EXPECT_TRUE(SimulateDesktopClose(m_app->Frame(), way));
        EXPECT_TRUE(ProcessEventsUntil([] { return GetAppContext().IsCalcCancelled() != FALSE; }, 5000))
            << "the window manager's close reached the program during the run";
      },
      c.answer);
}

INSTANTIATE_TEST_SUITE_P(Ways, DesktopCloseDuringRunTest, ::testing::ValuesIn(kDesktopCloses),
                         [](const ::testing::TestParamInfo<DesktopCloseCase>& info) {
                           return info.param.what;
                         });

// What is posted to the main window during the run comes after it: the run
// computes its results, then the close, or Fil -> Lukk, asks whether to save
// (Avbryt keeps all).
TEST_F(CloseDuringRunUserTest, APostedCloseWaitsForTheRunsEnd) {
  const struct {
    const char* what;
    UINT message;
    WPARAM command;
  } cases[] = {{"WM_CLOSE", WM_CLOSE, 0}, {"Fil -> Lukk", WM_COMMAND, ID_FILE_CLOSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = SavedChangedBeam(std::string("posted-") + (c.command ? "file-close" : "close"));
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<char> file = ReadFileBytes(path);
    m_app->answers = {IDCANCEL};
    CRequestDuringRun user(m_pGuiPump, *m_app, [&] { m_app->Frame()->PostMessage(c.message, c.command); });
    CalculateWith(user);
    EXPECT_EQ(m_app->messages.size(), 1u) << "the save question, after the run";
    ASSERT_NE(m_app->Frame(), nullptr);
    EXPECT_EQ(m_app->Frame()->MDIGetActive(), m_frame) << "the document's window stays";
    EXPECT_NE(m_document->GetCalcFlags(), 0u) << "the run computed its results";
    EXPECT_TRUE(ReadFileBytes(path) == file) << "nothing written";
    m_document->OnCloseDocument();
    Closed();
    ProcessPendingEvents();
  }
}

// Ctrl+S while the run's window has the focus writes nothing during the run.
TEST_F(CloseDuringRunUserTest, CtrlSDuringTheRunWritesNothingUnderIt) {
  const std::string path = SavedChangedBeam("ctrl-s");
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<char> file = ReadFileBytes(path);
  CRequestDuringRun user(m_pGuiPump, *m_app, [] { SimulateKey('S', kSimControl); });
  CalculateWith(user);
  EXPECT_TRUE(ReadFileBytes(path) == file) << "nothing written";
  EXPECT_NE(m_document->GetCalcFlags(), 0u) << "the run computed its results";
}
