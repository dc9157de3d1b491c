// The user's keys while a calculation runs, tried on a real desktop (an X
// server with a window manager, every key sent through the server). A
// design beam of many spans and load cases, saved and then given a span
// (Rediger -> Nytt felt, which leaves the new span's length in the spans
// table ready for typing), is calculated from Data -> Beregning: Return on
// the dialog's OK and at once a key of the main window or its document
// window, typed before the calculation's window came and read by the
// program once the run has begun. No key reaches the document while the
// run lasts: nothing is shown, asked, copied, pasted, undone or switched
// then, and each key acts when the run and its messages are over, as if
// typed then. Ctrl+S saves the document with the run's results (the file
// holds what the document holds then), Ctrl+O, Ctrl+P and Ctrl+N show
// their dialogs, Ctrl+F6 goes to the document's other window, F1 shows the
// help, Alt+F opens the Fil menu; Ctrl+Z and Ctrl+Y (Nytt felt undone
// first) undo or redo nothing (the run left no history: the spans stay),
// and Ctrl+C and Ctrl+V copy and paste nothing while the run lasts. The
// same for Ctrl+S and Ctrl+Z typed while the run lets the program's events
// through, the user having brought the main window to the front meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/tests/DocumentFileBytes.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/EventPump.h"
#include "platform/base/ProgramModules.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

using Clock = std::chrono::steady_clock;

// The long beam's spans and load cases.
constexpr int kSpans = 24;
constexpr int kLoadCases = 4;

// The size of a saved document's header, up to its saving stamp.
constexpr size_t kHeaderSize = 55;

// The run's event pump: it looks at what the windows show at every round
// the run lets through (now and then: the run changes thousands of values),
// and gives the user's hand once, a little way into the run.
class CWatchedRun : public CEventPump {
 public:
  static constexpr long kHandAtChange = 40;

  CWatchedRun(CEventPump* next, std::function<void()> look, std::function<void()> hand)
      : m_pNext(next), m_look(std::move(look)), m_hand(std::move(hand)) {}
  void PumpOneMessage() override {
    m_pNext->PumpOneMessage();
    if (++m_nChanges == kHandAtChange && m_hand) m_hand();
    const Clock::time_point now = Clock::now();
    if (now - m_lastLook < std::chrono::milliseconds(20)) return;
    m_lastLook = now;
    m_look();
  }

  CEventPump* m_pNext;
  std::function<void()> m_look;
  std::function<void()> m_hand;
  long m_nChanges = 0;
  Clock::time_point m_lastLook;
};

class DesktopKeysDuringRunTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignDocumentWindowTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    m_pGuiPump = GetEventPump();
    ASSERT_NE(m_pGuiPump, nullptr) << "the program's event pump";
    // The help file built beside the program, which F1 shows.
    const std::string module = GetModuleFilePath();
    m_app->m_pszHelpFilePath = module.substr(0, module.find_last_of('/')) + "/VNKALB.HLP";
  }
  void TearDown() override {
    if (m_pGuiPump) SetEventPump(m_pGuiPump);
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    CPrintDialog::SetResponder(nullptr);
    CancelModalWindowSteps();
    desktop_test::CloseOpenPopups();
    CloseHelpViewer();
    DesignDocumentWindowTest::TearDown();
  }

  // The long beam saved to a file of the name (m_path) and given a span
  // through Rediger -> Nytt felt. With a second window on the document when
  // asked (the first the active one).
  void SavedBeamWithNewSpan(const std::string& name, bool secondWindow = false) {
    OpenLongBeamWindow(kSpans, kLoadCases);
    if (HasFatalFailure()) return;
    if (secondWindow) {
      EXPECT_NE(OpenSecondWindow(), nullptr) << "Vindu -> Nytt vindu";
    }
    ActivateWindow(m_app->Frame());
    const std::string path = Root() + "/" + name + ".vnf";
    SaveThroughFileMenu(m_app->Frame(), path);
    EXPECT_FALSE(m_document->IsModified()) << "saved";
    ClickMenuCommand(m_app->Frame(), "Rediger", "Nytt felt");
    EXPECT_EQ(Spans(), kSpans + 1) << "the span added";
    EXPECT_TRUE(m_document->IsModified());
    KeepSpans();
    m_path = path;
    m_fileBefore = ReadFileBytes(path);
    SetClipboardText("før");
    m_app->messages.clear();
  }

  int Spans() const { return m_document->GetKalbroRoot()->GetBars()->GetRecordCount(); }
  // The length of the last span (mm).
  double LastSpanLength() const {
    CVnRecordList* bars = m_document->GetKalbroRoot()->GetBars();
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetRecordAt(bars->GetRecordCount() - 1));
    return span ? span->GetLength() : -1.0;
  }
  // The spans as they are before the run.
  void KeepSpans() {
    m_spans = Spans();
    m_lastSpanLength = LastSpanLength();
  }

  // Notes what shows now, and whether the run is still going on.
  void Note(const std::string& what) {
    const bool running = m_document && m_document->IsCalculating();
    m_seen.push_back(what);
    if (running) m_seenDuringRun.push_back(what);
  }
  bool Seen(const std::string& what) const {
    return std::find(m_seen.begin(), m_seen.end(), what) != m_seen.end();
  }

  // What a key could have done to the windows and the document, looked at
  // while the run lets events through.
  void Look() {
    if (!GetOpenPopupItems().empty()) Note("a menu");
    if (GetHelpViewerState().visible) Note("the help");
    if (!m_app->messages.empty()) Note("a message");
    if (GetClipboardText() != "før") Note("the clipboard");
    if (Spans() != m_spans || LastSpanLength() != m_lastSpanLength) Note("the spans");
    if (m_app->Frame()->MDIGetActive() != m_frame) Note("another window");
    if (ReadFileBytes(m_path) != m_fileBefore) Note("the file written");
  }

  // Data -> Beregning, its dialog ended with Return on OK; typed(), given
  // once the dialog is gone and the main window is in front again, types
  // the user's keys before the calculation's window comes, and hand(), a
  // little way into the run, while the run lets events through. The
  // dialogs, file and print dialogs that come meanwhile or afterwards are
  // noted and cancelled, and what the windows show is looked at every
  // round of the run. The program idle afterwards, the kept keys handed
  // on.
  void Calculate(const std::function<void()>& typed, const std::function<void()>& hand = {}) {
    bool asked = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
      if (dynamic_cast<CKalbrBerDial*>(&dialog) && !asked) {
        asked = true;
        SimulateKey(VK_RETURN);
        ProcessEventsUntil([this] { return CWnd::GetActiveWindow() == m_app->Frame(); }, 3000);
        if (typed) typed();
        return;
      }
      Note("dialog " + std::to_string(dialog.GetTemplateId()));
      dialog.EndDialog(IDCANCEL);
    });
    CFileDialog::SetResponder([this](CFileDialog&) {
      Note("the file dialog");
      return IDCANCEL;
    });
    CPrintDialog::SetResponder([this](CPrintDialog&) {
      Note("the print dialog");
      return IDCANCEL;
    });
    CWatchedRun run(
        m_pGuiPump, [this] { Look(); }, hand);
    SetEventPump(&run);
    ClickMenuCommand(m_app->Frame(), "Data", "Beregning");
    SetEventPump(m_pGuiPump);
    ProcessEvents(300);
    ProcessPendingEvents();
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    CPrintDialog::SetResponder(nullptr);
    EXPECT_TRUE(asked) << "the calculation dialog";
    EXPECT_GT(run.m_nChanges, CWatchedRun::kHandAtChange) << "the run let events through";
    EXPECT_FALSE(m_document->IsCalculating());
    EXPECT_NE(m_document->GetCalcFlags(), 0u) << "the run computed its results";
    EXPECT_TRUE(m_seenDuringRun.empty())
        << "while the run lasted: " << ::testing::PrintToString(m_seenDuringRun);
  }

  // The document saved by the key after the run: the file holds the
  // document as it is, the run's results included.
  void ExpectSavedAfterTheRun() {
    EXPECT_FALSE(m_document->IsModified()) << "saved";
    const std::vector<char> file = ReadFileBytes(m_path);
    EXPECT_TRUE(file != m_fileBefore) << "written";
    ASSERT_GT(file.size(), kHeaderSize);
    EXPECT_TRUE(std::vector<BYTE>(file.begin() + kHeaderSize, file.end()) == StoredForm(*m_document))
        << "the file holds the document with the run's results";
  }

  CEventPump* m_pGuiPump = nullptr;
  std::string m_path;
  std::vector<char> m_fileBefore;
  int m_spans = 0;
  double m_lastSpanLength = 0.0;
  std::vector<std::string> m_seen;
  std::vector<std::string> m_seenDuringRun;
};

struct KeyCase {
  const char* what;
  UINT vk;
  UINT modifiers;
  // What shows once the run is over (none: nothing is looked for).
  const char* after;
  // Nytt felt undone before the run (Rediger -> Angre), so that there is
  // something to redo.
  bool undone = false;
};

class DesktopKeyDuringRunTest : public DesktopKeysDuringRunTest,
                                public ::testing::WithParamInterface<KeyCase> {};

const KeyCase kKeys[] = {
    {"CtrlO", 'O', kSimControl, "the file dialog"},
    {"CtrlP", 'P', kSimControl, "the print dialog"},
    // Fil -> Ny's question for the calculation model.
    {"CtrlN", 'N', kSimControl, "dialog 501"},
    {"CtrlF6", VK_F6, kSimControl, "another window"},
    {"F1", VK_F1, 0, "the help"},
    {"AltF", 'F', kSimAlt, "a menu"},
    {"CtrlZ", 'Z', kSimControl, nullptr},
    {"CtrlY", 'Y', kSimControl, nullptr, true},
    {"CtrlC", 'C', kSimControl, nullptr},
    {"CtrlV", 'V', kSimControl, nullptr},
};

}  // namespace

// Ctrl+S typed as the run begins: the save comes after the run, and the
// file holds the document as the run left it, its results included.
TEST_F(DesktopKeysDuringRunTest, CtrlSSavesTheDocumentWithItsResultsAfterTheRun) {
  SavedBeamWithNewSpan("ctrl-s");
  ASSERT_FALSE(HasFatalFailure());
  Calculate([] { SimulateKeyAhead('S', kSimControl); });
  ExpectSavedAfterTheRun();
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}

// The main window brought to the front while the run lets events through
// (as a click on its title bar or a task bar brings it), then Ctrl+Z and
// Ctrl+S typed into it: nothing is undone, and the save comes after the
// run with its results.
TEST_F(DesktopKeysDuringRunTest, KeysTypedIntoTheMainWindowDuringTheRunComeAfterIt) {
  SavedBeamWithNewSpan("main-window-keys");
  ASSERT_FALSE(HasFatalFailure());
  bool fronted = false;
  Calculate({}, [&] {
    fronted = ActivateWindow(m_app->Frame()) != FALSE;
    SimulateKeyAhead('Z', kSimControl);
    SimulateKeyAhead('S', kSimControl);
  });
  EXPECT_TRUE(fronted) << "the main window came to the front during the run";
  EXPECT_EQ(Spans(), kSpans + 1) << "the new span stays";
  ExpectSavedAfterTheRun();
}

TEST_P(DesktopKeyDuringRunTest, TheKeyActsAfterTheRun) {
  const KeyCase& c = GetParam();
  SavedBeamWithNewSpan(c.what, c.vk == VK_F6);
  ASSERT_FALSE(HasFatalFailure());
  if (c.undone) {
    ClickMenuCommand(m_app->Frame(), "Rediger", "Angre");
    ASSERT_EQ(Spans(), kSpans) << "Nytt felt undone";
    KeepSpans();
  }
  // A close asks about the changed document: Avbryt keeps it.
  m_app->answers = {IDCANCEL};
  Calculate([&] { SimulateKeyAhead(c.vk, c.modifiers); });
  Look();
  if (c.after) {
    EXPECT_TRUE(Seen(c.after)) << c.after << " after the run; seen " << ::testing::PrintToString(m_seen);
  }
  // The run left no history to undo or redo.
  EXPECT_EQ(Spans(), m_spans) << "the spans stay";
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopKeyDuringRunTest, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.what; });
