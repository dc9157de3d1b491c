// Help in the programs: a form's help source shown in the help pane as the
// focus moves, replaced by another form's and forgotten when it goes; the
// texts it gives the pane; the help menu's commands, enabled only with their
// help files; F1 where no window gives a topic of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/ui/HelpAlfaCView.h"
#include "framework/ui/HelpAlfaVView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/HelpGraphicView.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnCalcDialog.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/HelpFile.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

// The main window of a program with its help pane.
class CHelpMainFrame : public CVnMDIFrameWnd {
 public:
  CHelpDockingWnd m_help;
  BOOL m_bPane = TRUE;
  CHelpDockingWnd* GetHelpWindow() override { return m_bPane && m_help.m_hWnd ? &m_help : nullptr; }
};

class CHelpTestApp : public CShellTestApp {
 public:
  CHelpMainFrame* frame = nullptr;
  // The message boxes are shown as a user sees them (and noted).
  BOOL m_bRealBoxes = FALSE;
  int DoMessageBox(const std::string& prompt, UINT type, UINT promptId) override {
    if (!m_bRealBoxes) return CShellTestApp::DoMessageBox(prompt, type, promptId);
    messages.push_back(prompt);
    return CWinApp::DoMessageBox(prompt, type, promptId);
  }
  CHelpTestApp() {
    auto made = std::make_unique<CHelpMainFrame>();
    if (made->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE) &&
        made->m_help.Create(made.get(), "Hjelpeinfo", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE8F0)) {
      frame = made.get();
      SetMainFrame(std::move(made));
      frame->ShowWindow(SW_SHOW);
    }
  }
  ~CHelpTestApp() override {
    CloseHelpViewer();
    if (frame && frame->m_hWnd) frame->DestroyWindow();
    // The quit that closing the main window posts comes while this program
    // is there and its run loop is not running: it ends nothing. (Without
    // the program it would end every event loop started later at once, the
    // message boxes' among them.)
    ProcessPendingEvents();
  }
};

class HelpRoutingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
    m_app = std::make_unique<CHelpTestApp>();
    ASSERT_NE(m_app->frame, nullptr);
    m_programHelp = Path("VNKALB.HLP");
    m_app->m_pszHelpFilePath = m_programHelp;
    // The family's help file lies in the program directory.
    ::setenv("QVINTDIR", Root().c_str(), 1);
    m_app->InitDirectories();
  }
  void TearDown() override {
    ::unsetenv("QVINTDIR");
    m_app.reset();
    ProcessPendingEvents();
    ShellTest::TearDown();
  }
  void Write(const std::string& path, const char* text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    std::fclose(f);
  }
  BOOL Enabled(UINT id) {
    struct Probe : CCmdUI {
      BOOL enabled = FALSE;
      void Enable(BOOL on) override {
        enabled = on;
        m_bEnableChanged = TRUE;
      }
    } probe;
    probe.m_nID = id;
    probe.DoUpdate(m_app->frame, TRUE);
    return probe.enabled;
  }

  std::unique_ptr<CHelpTestApp> m_app;
  std::string m_programHelp;
};

// A help source that notes its sketches.
class CCountingInfo : public CTegneInfo {
 public:
  int m_nDrawn = 0;
  int m_nTitles = 0;
  void Draw(CWnd* pWnd) override {
    ++m_nDrawn;
    CTegneInfo::Draw(pWnd);
  }
  void ShowTitle(CWnd* pWnd) override {
    ++m_nTitles;
    CTegneInfo::ShowTitle(pWnd);
  }
};

TEST_F(HelpRoutingTest, TheFocusedFieldsHelpFollowsTheFormAndIsForgottenWithIt) {
  CHelpDockingWnd& pane = m_app->frame->m_help;
  ProcessPendingEvents();
  // The pane's rows: the sketch, the field text and the form text.
  auto text = [&](int row) {
    CWnd* view = pane.GetPane(row);
    CWnd* control = view ? view->GetDlgItem(919) : nullptr;
    return control ? control->GetWindowText() : std::string("<none>");
  };
  ASSERT_NE(dynamic_cast<CHelpGraphicView*>(pane.GetPane(0)), nullptr);
  ASSERT_NE(dynamic_cast<CHelpAlfaCView*>(pane.GetPane(1)), nullptr);
  ASSERT_NE(dynamic_cast<CHelpAlfaVView*>(pane.GetPane(2)), nullptr);
  auto geometry = std::make_unique<CCountingInfo>();
  // The form's first initialisation, then the focus moving between fields.
  ShowHelpInfo(geometry.get(), 919, 26040, 0, -1);
  EXPECT_EQ(pane.GetHelpInfo(), geometry.get());
  EXPECT_EQ(pane.GetFormId(), 919);
  EXPECT_EQ(geometry->GetHelpWindow(), &pane);
  EXPECT_EQ(text(2), LoadString(26040)) << "the form's text";
  EXPECT_GE(geometry->m_nDrawn, 1) << "the sketch";
  ShowHelpInfo(geometry.get(), 919, 57600, 57601, 57602);
  EXPECT_EQ(text(1), LoadString(57602)) << "the id the control reported";
  const int drawn = geometry->m_nDrawn, titles = geometry->m_nTitles;
  ShowHelpInfo(geometry.get(), 919, 57600, 57603, -1);
  EXPECT_EQ(pane.GetHelpInfo(), geometry.get()) << "the same source stays";
  EXPECT_EQ(geometry->GetTitleId(), 57600);
  EXPECT_EQ(geometry->GetControlId(), 57603);
  EXPECT_EQ(geometry->GetSubId(), -1);
  EXPECT_EQ(text(1), LoadString(57603)) << "no reported id: the control's";
  EXPECT_GT(geometry->m_nDrawn, drawn) << "the sketch shows the new field";
  EXPECT_EQ(geometry->m_nTitles, titles) << "the form's text stays as it is";
  // A resized pane draws its sketch again, to the new size.
  const int drawnBefore = geometry->m_nDrawn;
  CRect size;
  pane.GetClientRect(&size);
  pane.MoveWindow(0, 0, size.Width() - 20, size.Height() - 20);
  EXPECT_GT(geometry->m_nDrawn, drawnBefore);

  // Another form's source takes the pane; the first forgets it.
  auto loads = std::make_unique<CTegneInfo>();
  ShowHelpInfo(loads.get(), 927, 57601, 57602, -1);
  EXPECT_EQ(pane.GetHelpInfo(), loads.get());
  EXPECT_EQ(pane.GetFormId(), 927);
  EXPECT_EQ(geometry->GetHelpWindow(), nullptr);
  EXPECT_EQ(text(1), LoadString(57602));
  EXPECT_EQ(text(2), LoadString(57601));
  geometry.reset();
  EXPECT_EQ(pane.GetHelpInfo(), loads.get()) << "a source not shown goes quietly";

  // The form closes: the pane is empty, and repainting it touches nothing
  // that went (the sanitizers watch).
  loads.reset();
  EXPECT_EQ(pane.GetHelpInfo(), nullptr);
  EXPECT_EQ(pane.GetFormId(), 0);
  pane.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(text(2), "");

  // The pane told of none (the active document window has no form) shows
  // nothing, also when it showed nothing already.
  auto shown = std::make_unique<CTegneInfo>();
  pane.ShowHelpInfo(shown.get(), 927, 57601, 57602, -1);
  ASSERT_EQ(text(2), LoadString(57601));
  pane.ShowHelpInfo(nullptr, 0, 0, 0, -1);
  EXPECT_EQ(pane.GetHelpInfo(), nullptr);
  EXPECT_EQ(shown->GetHelpWindow(), nullptr);
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(text(2), "");
  pane.ShowHelpInfo(nullptr, 0, 0, 0, -1);
  EXPECT_EQ(pane.GetHelpInfo(), nullptr);

  // Without a source, or without a pane, nothing changes.
  ShowHelpInfo(nullptr, 919, 1, 2, 3);
  EXPECT_EQ(pane.GetHelpInfo(), nullptr);
  m_app->frame->m_bPane = FALSE;
  CTegneInfo quiet;
  ShowHelpInfo(&quiet, 919, 26040, 1001, -1);
  EXPECT_EQ(quiet.GetHelpWindow(), nullptr);
  EXPECT_EQ(pane.GetHelpInfo(), nullptr);
}

TEST_F(HelpRoutingTest, TheSourceGivesTheFormsAndTheFieldsTexts) {
  CWnd text;
  CWindowEnd textEnd{&text};
  ASSERT_TRUE(text.Create(nullptr, "", WS_OVERLAPPED, CRect(0, 0, 50, 20), nullptr, 0));
  CTegneInfo info;
  info.SetFocusInfo(57600, 57601, -1, nullptr);
  info.ShowTitle(&text);
  EXPECT_EQ(text.GetWindowText(), LoadString(57600));
  info.ShowText(&text);
  EXPECT_EQ(text.GetWindowText(), LoadString(57601)) << "no sub id: the control's text";
  info.SetFocusInfo(57600, 57601, 57603, nullptr);
  info.ShowText(&text);
  EXPECT_EQ(text.GetWindowText(), LoadString(57603));
  info.SetFocusInfo(987654, 0, 987655, nullptr);
  info.ShowTitle(&text);
  EXPECT_EQ(text.GetWindowText(), "") << "an id without a string gives no text";
}

TEST_F(HelpRoutingTest, TheHelpCommandsNeedTheirFilesAndOpenTheViewer) {
  for (UINT id : {26048u, 26050u, 57666u, 26051u}) EXPECT_FALSE(Enabled(id)) << id;
  Write(
      m_programHelp,
      "TITLE Kalbro\nTOPIC 0 Innhold\nKEYWORDS bjelke\nOm Kalbro.\nTOPIC 132001 Geometri\nKEYWORDS spenn\n");
  Write(ToNativePath(m_app->GetFamilyHelpFile()),
        "TITLE Q-VINT\nTOPIC 0 Q-VINT\nKEYWORDS familie\nProgrammene.\n");
  for (UINT id : {26048u, 26050u, 57666u, 26051u}) EXPECT_TRUE(Enabled(id)) << id;

  m_app->frame->SendMessage(WM_COMMAND, 57666);
  CHelpViewerState state = GetHelpViewerState();
  EXPECT_EQ(state.file, m_programHelp);
  EXPECT_EQ(state.context, 0u);
  EXPECT_EQ(state.topicTitle, "Innhold");
  m_app->frame->SendMessage(WM_COMMAND, 26048);
  state = GetHelpViewerState();
  EXPECT_EQ(state.mode, 2) << "the keyword search";
  EXPECT_EQ(state.list, std::vector<std::string>({"bjelke", "spenn"}));
  m_app->frame->SendMessage(WM_COMMAND, 26050);
  state = GetHelpViewerState();
  EXPECT_EQ(state.mode, 0) << "the topic of context 0";
  EXPECT_EQ(state.topicTitle, "Innhold");
  m_app->frame->SendMessage(WM_COMMAND, 26051);
  state = GetHelpViewerState();
  EXPECT_EQ(state.file, Root() + "/QVINT.HLP");
  EXPECT_EQ(state.topicTitle, "Q-VINT");
  EXPECT_TRUE(m_app->messages.empty());
}

TEST_F(HelpRoutingTest, F1WithoutATopicOfTheWindowShowsTheContentsOrSaysTheFileIsMissing) {
  CWnd field;
  CWindowEnd fieldEnd{&field};
  ASSERT_TRUE(
      field.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 20), m_app->frame, 7));
  field.SetFocus();
  ProcessPendingEvents();
  SimulateKey(VK_F1);
  ASSERT_EQ(m_app->messages.size(), 1u);
  // The help file by its name: the folder the program lies in is not the
  // user's business.
  EXPECT_EQ(m_app->messages[0], "Finner ikke hjelpefilen VNKALB.HLP.");
  Write(m_programHelp, "TOPIC 0 Innhold\nOm Kalbro.\n");
  field.SetFocus();
  SimulateKey(VK_F1);
  EXPECT_EQ(m_app->messages.size(), 1u);
  EXPECT_EQ(GetHelpViewerState().mode, 1);
  EXPECT_EQ(GetHelpViewerState().text, "Om Kalbro.");
}

// F1 on a message box, as a user presses it: the message's topic where the
// help has one; for a message without a topic of its own, the contents,
// with no further message. No text the user sees names the folder of the
// help file.
TEST_F(HelpRoutingTest, F1OnAMessageShowsItsTopicOrTheContentsWithoutAPath) {
  Write(m_programHelp,
        "TITLE Kalbro\nTOPIC 0 Innhold\nKEYWORDS bjelke\nOm Kalbro.\n"
        "TOPIC 223976 Ikke en Q-VINT-fil\nMeldingens hjelp.\n");
  ASSERT_EQ(LoadString(22413), "Kapasiteten er overskredet");
  ASSERT_EQ(LoadString(27368), "Dette er ikke en Q-VINT fil.");
  ASSERT_EQ(HID_BASE_PROMPT + 27368, 223976u);
  m_app->m_bRealBoxes = TRUE;
  struct Case {
    UINT prompt;
    int mode;  // of the viewer: 0 the topic, 1 the contents
    DWORD context;
  };
  const Case cases[] = {{22413, 1, 0}, {27368, 0, 223976}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    CloseHelpViewer();
    ProcessPendingEvents();
    m_app->messages.clear();
    CHelpViewerState shown;
    std::vector<std::string> boxTexts, furtherTexts;
    bool pressed = false;
    OnNextModalWindow([&] {
      boxTexts = GetActiveWindowTexts();
      // A message about the help, shown over the box, is read and closed.
      OnNextModalWindow([&] {
        furtherTexts = GetActiveWindowTexts();
        PressKey(VK_RETURN);
      });
      pressed = PressKey(VK_F1);
      ProcessEvents(50);
      shown = GetHelpViewerState();
      CancelModalWindowSteps();
    });
    MessageBox(c.prompt, MB_OK | MB_ICONEXCLAMATION);
    CancelModalWindowSteps();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(m_app->messages, std::vector<std::string>{LoadString(c.prompt)}) << "no message about the help";
    EXPECT_EQ(furtherTexts, std::vector<std::string>{});
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.mode, c.mode);
    EXPECT_EQ(shown.context, c.context);
    EXPECT_EQ(shown.shown, c.mode == 1 ? "Innhold\n\nOm Kalbro." : "Ikke en Q-VINT-fil\n\nMeldingens hjelp.");
    EXPECT_EQ(shown.title, c.mode == 1 ? "Kalbro - Innhold" : "Kalbro - Ikke en Q-VINT-fil");
    ASSERT_FALSE(boxTexts.empty());
    for (const auto* texts : {&boxTexts, &furtherTexts, &m_app->messages}) {
      for (const std::string& text : *texts) EXPECT_EQ(text.find(Root()), std::string::npos) << text;
    }
  }
}

TEST_F(HelpRoutingTest, TheCalculationWindowGivesTheTopicOfTheQuestionItAsks) {
  Write(m_programHelp, "TOPIC 0 Innhold\nTOPIC 131989 Beregning\nTOPIC 224068 Avbryte\n");
  CVnCalcDialog dialog(TRUE);
  ASSERT_TRUE(dialog.m_hWnd);
  EXPECT_TRUE(dialog.SendMessage(WM_COMMANDHELP));
  EXPECT_EQ(GetHelpViewerState().context, 0x20000u + 917) << "its own topic";
  // While the question whether to cancel (27460) is up.
  m_app->m_dwPromptContext = 0x30000 + 27460;
  EXPECT_TRUE(dialog.SendMessage(WM_COMMANDHELP));
  EXPECT_EQ(GetHelpViewerState().context, 0x30000u + 27460);
  EXPECT_EQ(dialog.m_nIDHelp, 917u) << "the help id comes back";
  m_app->m_dwPromptContext = 0;
  dialog.DestroyWindow();
}

TEST(ProgramHelpFilesTest, EachProgramsHelpFileReadsWithItsContentsAndTheSharedTopics) {
  const std::string folder = std::string(QV_TEST_DATA_DIR) + "/../../../../resources/help/";
  auto read = [](const std::string& path) {
    std::string text;
    EXPECT_EQ(ReadFileBounded(path, text, CHelpFile::kMaxFileSize), FileReadResult::ok) << path;
    return text;
  };
  const std::string common = read(folder + "common.hlp");
  for (const char* program : {"VNKALB", "VNPELM"}) {
    SCOPED_TRACE(program);
    CHelpFile file;
    ASSERT_TRUE(file.Parse(read(folder + program + ".head.hlp") + common)) << "line " << file.GetErrorLine();
    ASSERT_NE(file.FindTopic(0), nullptr);
    EXPECT_NE(file.FindTopic(0)->text.find("Dokumentvinduet"), std::string::npos);
    const auto keys = file.FindKeywords("f2");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].second->title, "Tastatur i treet");
  }
  CHelpFile family;
  ASSERT_TRUE(family.Parse(read(folder + "QVINT.HLP")));
  EXPECT_EQ(family.GetTitle(), "Q-VINT");
  EXPECT_NE(family.FindTopic(0), nullptr);
}

}  // namespace
