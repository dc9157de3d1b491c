// The calculation window's "Avbryt" tried on a real desktop (an X server
// with a window manager, every click and key sent through the server): with
// the setting that shows the window with its button (AvbrytBeregning 2),
// Beregning with the timber design is given from the tool bar and its
// dialog answered with OK. The run is made to last about a second (each
// value change of it waits a little, as a larger beam's run takes its
// time). The user cancels it where the window shows its button as the run
// begins: clicks on "Avbryt" at 0.15, 0.3, 0.45 and 0.6 s, or Escape. The
// first click (or Escape) ends the run before it is done; the document is
// put back as it was, without results, and the status bar says the
// calculation was cancelled, not "Beregning ferdig!".

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/EventPump.h"
#include "platform/base/StringTable.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr UINT kIdsCalculated = 27457;  // "Beregning ferdig!"
constexpr UINT kIdsCancelled = 27472;   // "Beregningen ble avbrutt."

// The run's event pump, each value change of the run made to wait a
// little; and the user's hand, which cancels the run where the window
// shows "Avbryt" as the run begins: a click there (or Escape) at 0.15 s of
// the run and every 0.15 s after, at most four times, while the window is
// up.
class CUserDuringRun : public CEventPump {
 public:
  enum class Way { click, escape };
  static constexpr auto kWaitPerChange = std::chrono::microseconds(500);
  static constexpr auto kFirstTry = std::chrono::milliseconds(150);
  static constexpr auto kBetweenTries = std::chrono::milliseconds(150);
  static constexpr int kTries = 4;

  CUserDuringRun(CEventPump* next, CWnd* main, Way way) : m_pNext(next), m_pMain(main), m_way(way) {}
  void PumpOneMessage() override {
    const Clock::time_point now = Clock::now();
    CWnd* window = GetAppContext().GetCalcProgressWindow();
    CWnd* cancel = window ? window->GetDlgItem(IDCANCEL) : nullptr;
    if (m_nChanges++ == 0) {
      m_start = now;
      // Where the button shows as the run begins.
      if (cancel) {
        CRect shown;
        cancel->GetWindowRect(&shown);
        m_button = shown.CenterPoint();
      }
    }
    m_end = now;
    m_pNext->PumpOneMessage();
    std::this_thread::sleep_for(kWaitPerChange);
    if (!cancel || !cancel->IsWindowVisible() || m_nTries >= kTries || now - m_start < kFirstTry ||
        now - m_start < kFirstTry + m_nTries * kBetweenTries)
      return;
    ++m_nTries;
    if (m_way == Way::click) {
      CPoint at = m_button;
      m_pMain->ScreenToClient(&at);
      SimulateClick(m_pMain, at);
    } else {
      SimulateKey(VK_ESCAPE);
    }
  }
  // How long the run lasted, from its first value change to its last.
  long long RunMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(m_end - m_start).count();
  }

  CEventPump* m_pNext;
  CWnd* m_pMain;
  Way m_way;
  Clock::time_point m_start, m_end;
  CPoint m_button;
  long m_nChanges = 0;
  int m_nTries = 0;
};

class DesktopCalculationCancelTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
    m_app->SetCalcCancelMode(2);
    m_pGuiPump = GetEventPump();
    ASSERT_NE(m_pGuiPump, nullptr) << "the program's event pump";
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    if (m_pGuiPump) SetEventPump(m_pGuiPump);
    CancelModalWindowSteps();
    DesignDocumentWindowTest::TearDown();
  }

  CEventPump* m_pGuiPump = nullptr;
};

}  // namespace

TEST_F(DesktopCalculationCancelTest, AvbrytByMouseCancelsTheRunAsEscapeDoes) {
  const struct {
    const char* what;
    CUserDuringRun::Way way;
  } cases[] = {{"clicks on Avbryt", CUserDuringRun::Way::click}, {"Escape", CUserDuringRun::Way::escape}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<BYTE> before = StoredForm(*m_document);
    const DWORD flags = m_document->GetCalcFlags();
    CUserDuringRun user(m_pGuiPump, m_app->Frame(), c.way);
    SetEventPump(&user);
    ASSERT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame())) << "the calculation dialog";
    ProcessEventsUntil([] { return GetAppContext().GetCalcProgressWindow() == nullptr; }, 20000);
    SetEventPump(m_pGuiPump);
    ProcessPendingEvents();
    ASSERT_GE(user.m_nTries, 1) << "the run lasted " << user.RunMilliseconds() << " ms";
    EXPECT_EQ(user.m_nTries, 1) << "the first try ended the run";
    EXPECT_TRUE(StoredForm(*m_document) == before) << "the document is put back";
    EXPECT_EQ(m_document->GetCalcFlags(), flags) << "no results";
    const std::string status = StatusBarText(m_app->Frame());
    EXPECT_NE(status, LoadString(kIdsCalculated));
    EXPECT_EQ(status, LoadString(kIdsCancelled));
    EXPECT_TRUE(m_app->Frame()->IsWindowEnabled());
    m_app->messages.clear();
  }
}
