// The framework's windows: the calculation window and its cancel modes, the
// document information, company data and about dialogs, the main frame's
// status texts, window arrangement and placement, and the help pane's split.

#include <functional>
#include <memory>
#include <string>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/data/settings/QvintIniFile.h"
#include "framework/ui/AboutDialog.h"
#include "framework/ui/DocumentInfoDialog.h"
#include "framework/ui/FirmaDataDialog.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnCalcDialog.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/Button.h"
#include "platform/gui/MDIChildWnd.h"

namespace {

class ShellWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
  }
};

}  // namespace

// Mode 0 has no window; mode 1 a window without "Avbryt" whose Escape
// cancels; mode 2 or more a window whose "Avbryt" cancels. A cancelled run
// puts its document back, so nobody is asked whether to risk the data.
TEST_F(ShellWindowTest, CalculationWindowCancelsByTheMode) {
  CShellTestApp app;
  app.m_pszAppName = "Q-VINT Tre Kalbro";
  EXPECT_EQ(CVnCalcDialog::CreateForMode(0), nullptr);

  GetAppContext().ClearCalcCancel();
  std::unique_ptr<CVnCalcDialog> unsafe = CVnCalcDialog::CreateForMode(1);
  ASSERT_NE(unsafe, nullptr);
  ASSERT_TRUE(unsafe->IsWindow());
  EXPECT_TRUE(unsafe->IsWindowVisible());
  EXPECT_FALSE(unsafe->GetDlgItem(IDCANCEL)->GetStyle() & WS_VISIBLE) << "no Cancel button";
  EXPECT_EQ(unsafe->GetDlgItemText(CVnCalcDialog::kTextId), "Beregning pågår...");
  EXPECT_EQ(unsafe->GetWindowText(), "Q-VINT Tre Kalbro");
  // Escape cancels at once and closes the window, without a question.
  unsafe->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  EXPECT_TRUE(app.messages.empty());
  EXPECT_TRUE(GetAppContext().IsCalcCancelled());
  EXPECT_FALSE(unsafe->IsWindow());

  for (int mode : {2, 3}) {
    GetAppContext().ClearCalcCancel();
    app.messages.clear();
    std::unique_ptr<CVnCalcDialog> safe = CVnCalcDialog::CreateForMode(mode);
    ASSERT_NE(safe, nullptr);
    auto* cancel = dynamic_cast<CButton*>(safe->GetDlgItem(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->GetStyle() & WS_VISIBLE);
    cancel->Click();
    EXPECT_TRUE(app.messages.empty()) << "no question";
    EXPECT_TRUE(GetAppContext().IsCalcCancelled());
    EXPECT_FALSE(safe->IsWindow());
  }
  GetAppContext().ClearCalcCancel();
}

// The dialog shows the document's own header: a new document of this
// program (module 15, design code NS, language 1043) stamped with the user's
// initials; OK stores the contents text and marks the document modified,
// Cancel changes nothing.
TEST_F(ShellWindowTest, DocumentInformationShowsTheHeaderAndStoresTheContents) {
  CShellTestApp app;
  app.SetUserInitials("ABC");
  CVnDocument document;
  ASSERT_TRUE(document.OnNewDocument());
  document.SetContents("Bjelke over tre felt");
  document.SetModifiedFlag(FALSE);
  std::vector<std::string> shown;
  CDialog::SetModalHook([&](CDialog& d) {
    for (int id : {23225, 23226, 23224, 23227, 23228, 23222}) shown.push_back(d.GetDlgItemText(id));
    d.GetDlgItem(23222)->SetWindowText("Ny beskrivelse\nmed to linjer");
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  });
  CDocumentInfoDialog dialog(&document);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(shown.size(), 6u);
  for (int i : {0, 1}) {
    EXPECT_EQ(shown[i].size(), std::string("01.02.2024 10:11:12 ABC").size()) << shown[i];
    EXPECT_EQ(shown[i].substr(shown[i].size() - 4), " ABC") << "stamped with the initials";
  }
  EXPECT_EQ(shown[2], "Kalbro");
  EXPECT_EQ(shown[3], "1043");
  EXPECT_EQ(shown[4], "NS");
  EXPECT_EQ(shown[5], "Bjelke over tre felt");
  EXPECT_EQ(document.GetContents(), "Ny beskrivelse\nmed to linjer");
  EXPECT_TRUE(document.IsModified());

  document.SetModifiedFlag(FALSE);
  CDialog::SetModalHook([](CDialog& d) {
    d.GetDlgItem(23222)->SetWindowText("forkastet");
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  });
  CDocumentInfoDialog cancelled(&document);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(document.GetContents(), "Ny beskrivelse\nmed to linjer");
  EXPECT_FALSE(document.IsModified());
}

TEST_F(ShellWindowTest, CompanyDataAreWrittenOnlyAfterOk) {
  CShellTestApp app;
  {
    CQvintIniFile settings;
    settings.WriteName("Gammelt navn");
  }
  auto run = [](int button, const char* name) {
    CDialog::SetModalHook([=](CDialog& d) {
      d.GetDlgItem(CFirmaDataDialog::kNameId)->SetWindowText(name);
      d.GetDlgItem(CFirmaDataDialog::kPhoneId)->SetWindowText("12345678");
      d.SendMessage(WM_COMMAND, MAKEWPARAM(button, 0), 0);
    });
    CFirmaDataDialog dialog;
    int result = dialog.DoModal();
    CDialog::SetModalHook(nullptr);
    return result;
  };
  std::string name;
  EXPECT_EQ(run(IDCANCEL, "Forkastet AS"), IDCANCEL);
  CQvintIniFile().ReadName(name);
  EXPECT_EQ(name, "Gammelt navn");
  EXPECT_EQ(run(IDOK, "Treverk AS"), IDOK);
  std::string phone;
  CQvintIniFile().ReadName(name);
  CQvintIniFile().ReadPhone(phone);
  EXPECT_EQ(name, "Treverk AS");
  EXPECT_EQ(phone, "12345678");
}

namespace {

class HiddenInfoApp : public CShellTestApp {
 public:
  int hiddenShown = 0;
  void ShowHiddenInfo() override { ++hiddenShown; }
};

}  // namespace

TEST_F(ShellWindowTest, AboutBoxNamesTheProgramAndHidesItsSecretBehindTwoCtrlDoubleClicks) {
  HiddenInfoApp app;
  std::map<int, std::string> texts;
  std::string caption;
  int shownAfterRightOnly = -1, shownAfterBoth = -1, shownAfterRightAgain = -1;
  CDialog::SetModalHook([&](CDialog& d) {
    caption = d.GetWindowText();
    for (int id = 23153; id <= 23159; ++id) texts[id] = d.GetDlgItemText(id);
    d.SendMessage(WM_RBUTTONDBLCLK, MK_CONTROL, 0);
    shownAfterRightOnly = app.hiddenShown;
    d.SendMessage(WM_LBUTTONDBLCLK, MK_CONTROL, 0);
    d.SendMessage(WM_RBUTTONDBLCLK, MK_CONTROL, 0);
    shownAfterBoth = app.hiddenShown;
    d.SendMessage(WM_RBUTTONDBLCLK, MK_CONTROL, 0);
    shownAfterRightAgain = app.hiddenShown;
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  });
  CAboutDialog about;
  EXPECT_EQ(about.DoModal(), IDOK);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(caption, "Om Q-VINT Tre Kalbro");
  EXPECT_EQ(texts[23153], "Q-VINT Tre");
  EXPECT_EQ(texts[23154], "Kalbro versjon 6.22");
  EXPECT_EQ(texts[23155], "Beregning og dimensjonering av kontinuerlig kalbro");
  EXPECT_EQ(texts[23156], "Modul nummer 15");
  EXPECT_EQ(texts[23157], "Norsk");
  EXPECT_EQ(texts[23158].rfind("Norsk Standard NS3490", 0), 0u);
  EXPECT_EQ(shownAfterRightOnly, 0);
  EXPECT_EQ(shownAfterBoth, 1);
  EXPECT_EQ(shownAfterRightAgain, 1) << "every right double-click clears the flag";
}

namespace {

class FrameWindowTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    m_app = std::make_unique<CShellTestApp>();
    auto frame = std::make_unique<CVnMDIFrameWnd>();
    ASSERT_TRUE(frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    m_frame = frame.get();
    m_app->SetMainFrame(std::move(frame));
    ASSERT_TRUE(m_frame->m_wndStatusBar.Create(m_frame));
    const UINT panes[] = {ID_SEPARATOR};
    ASSERT_TRUE(m_frame->m_wndStatusBar.SetIndicators(panes, 1));
    m_frame->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER);
    m_frame->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    m_frame->DestroyWindow();
    m_app.reset();
    ShellWindowTest::TearDown();
  }
  std::string Status() { return m_frame->m_wndStatusBar.GetPaneText(0); }

  std::unique_ptr<CShellTestApp> m_app;
  CVnMDIFrameWnd* m_frame = nullptr;
};

}  // namespace

TEST_F(FrameWindowTest, StatusTextsAreCutAtTheLastLineBreak) {
  // A prompt "text\ntip" shows its text.
  m_frame->SetMessageText(57600, 0, TRUE);
  EXPECT_EQ(Status(), "Opprett et nytt dokument");
  EXPECT_EQ(m_frame->m_nIDTracking, 57600u);
  // lParam 1 keeps the id the frame tracked.
  m_frame->SetMessageText(57601, 1, FALSE);
  EXPECT_EQ(Status(), "Åpne et eksisterende dokument");
  EXPECT_EQ(m_frame->m_nIDTracking, 57600u);
  // The status bar itself: two lines show the first, three the first two
  // (after the frame's own cut at the last line break).
  m_frame->m_wndStatusBar.SetWindowText("en\nto");
  EXPECT_EQ(Status(), "en");
  m_frame->m_wndStatusBar.SetWindowText("en\nto\ntre");
  EXPECT_EQ(Status(), "en\nto");
  std::string text = "fri tekst";
  m_frame->SetMessageText(0, reinterpret_cast<LPARAM>(text.c_str()), FALSE);
  EXPECT_EQ(Status(), "fri tekst");
}

TEST_F(FrameWindowTest, CascadeMovesDocumentWindowsWithoutResizingThemAndTileResizes) {
  std::vector<CVnMDIChildWnd*> children;
  for (int i = 0; i < 2; ++i) {
    auto child = std::make_unique<CVnMDIChildWnd>();
    ASSERT_TRUE(child->LoadFrame(0, WS_OVERLAPPEDWINDOW, m_frame));
    children.push_back(child.get());
    m_frame->AdoptWindow(std::move(child));
    children.back()->ActivateFrame();
  }
  CRect before[2];
  children[0]->GetSubWindow();
  const CRect sizes[2] = {CRect(10, 10, 210, 160), CRect(300, 200, 420, 290)};
  for (int i = 0; i < 2; ++i) {
    WINDOWPLACEMENT wp;
    children[static_cast<size_t>(i)]->GetWindowPlacement(&wp);
    wp.rcNormalPosition = sizes[i];
    wp.showCmd = SW_SHOWNORMAL;
    children[static_cast<size_t>(i)]->SetWindowPlacement(&wp);
  }
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_CASCADE, 0), 0);
  EXPECT_EQ(m_frame->GetRunningWindowCommand(), 0u) << "only while the command runs";
  for (int i = 0; i < 2; ++i) {
    WINDOWPLACEMENT wp;
    children[static_cast<size_t>(i)]->GetWindowPlacement(&wp);
    CRect r(wp.rcNormalPosition);
    EXPECT_EQ(r.Width(), sizes[i].Width()) << i;
    EXPECT_EQ(r.Height(), sizes[i].Height()) << i;
    before[i] = r;
  }
  EXPECT_NE(before[0].TopLeft(), before[1].TopLeft()) << "moved apart";
  m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_TILE_VERT, 0), 0);
  WINDOWPLACEMENT a, b;
  children[0]->GetWindowPlacement(&a);
  children[1]->GetWindowPlacement(&b);
  EXPECT_EQ(CRect(a.rcNormalPosition).Height(), CRect(b.rcNormalPosition).Height())
      << "tiling sizes them alike";
  EXPECT_NE(CRect(a.rcNormalPosition).Width(), sizes[0].Width());
}

// The stored placement: a minimised window comes back maximised when it was
// maximised before (flag 2), else restored; the start-up show command takes
// the stored one only when it is the normal one.
TEST_F(ShellWindowTest, StoredPlacementDecidesHowTheMainWindowComesBack) {
  struct Case {
    const char* stored;
    int startShow;
    int expectedShow;
    bool maximised;
  };
  const Case cases[] = {
      {"44,2,2,-1,-1,-1,-1,20,30,620,430", SW_SHOWNORMAL, SW_SHOWMAXIMIZED, true},
      {"44,0,2,-1,-1,-1,-1,20,30,620,430", SW_SHOWNORMAL, SW_RESTORE, false},
      {"44,0,1,-1,-1,-1,-1,20,30,620,430", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CAppUserFile file;
    ASSERT_TRUE(file.WriteWindowPlacementText(c.stored));
    CShellTestApp app;
    app.m_nCmdShow = c.startShow;
    auto frame = std::make_unique<CVnMDIFrameWnd>();
    ASSERT_TRUE(frame->LoadFrame(2, WS_OVERLAPPEDWINDOW));
    frame->RestoreWindowPlacement();
    EXPECT_EQ(app.m_nCmdShow, c.expectedShow);
    frame->ShowWindow(app.m_nCmdShow);
    EXPECT_EQ(frame->IsZoomed() != 0, c.expectedShow == SW_SHOWMAXIMIZED);
    WINDOWPLACEMENT wp;
    ASSERT_TRUE(frame->GetWindowPlacement(&wp));
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(20, 30, 620, 430));
    frame->DestroyWindow();
  }
}

TEST_F(FrameWindowTest, HelpPaneTakesTheStoredSplitOnceAndKeepsItsFieldLineOnResize) {
  // Rows 0 and 1 take the stored heights (at least 10); the last row takes
  // what is left of the pane.
  struct Case {
    const char* stored;
    int h0, h1;
  };
  const Case cases[] = {{"30;40,50", 30, 40}, {"5,100,20,999", 10, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CAppUserFile().WriteString(MakeSetupSectionName(1), "Deling", c.stored);
    CHelpDockingWnd help;
    ASSERT_TRUE(help.Create(m_frame, "Hjelpeinfo", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE8F0));
    help.MoveWindow(0, 0, 200, 300);
    auto rows = [&] {
      return std::vector<int>({help.GetRowHeight(0), help.GetRowHeight(1), help.GetRowHeight(2)});
    };
    const std::vector<int> before = rows();
    const int sum = before[0] + before[1] + before[2];
    ASSERT_GT(sum, 150);
    help.RestoreSplit();
    EXPECT_EQ(rows(), std::vector<int>({c.h0, c.h1, sum - c.h0 - c.h1}));
    // Only the first call applies it.
    CAppUserFile().WriteString(MakeSetupSectionName(1), "Deling", "70,70,70");
    help.RestoreSplit();
    EXPECT_EQ(help.GetRowHeight(0), c.h0);
    // Resizing keeps the field text's row; the sketch and the form text
    // share the rest in their proportions.
    const std::vector<int> split = rows();
    help.MoveWindow(0, 0, 200, 600);
    const std::vector<int> resized = rows();
    const int newSum = resized[0] + resized[1] + resized[2];
    EXPECT_GT(newSum, 2 * sum);
    EXPECT_EQ(resized[1], split[1]);
    const double shared = split[0] + split[2], newShared = newSum - split[1];
    EXPECT_NEAR(resized[0], split[0] * newShared / shared, 2.0);
    help.DestroyWindow();
    std::string text;
    CAppUserFile().ReadString(MakeSetupSectionName(1), "Deling", "", text);
    EXPECT_EQ(text, std::to_string(resized[0]) + "," + std::to_string(resized[1]) + "," +
                        std::to_string(resized[2]));
  }
}

namespace {

constexpr UINT kHelpPaneAct = WM_APP + 0x61;

// A help pane whose message runs the test's action inside the pane.
class CActingHelpPane : public CHelpDockingWnd {
 public:
  std::function<void()> act;

 protected:
  LRESULT OnAct(WPARAM, LPARAM) {
    if (act) act();
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CActingHelpPane, CHelpDockingWnd)
ON_MESSAGE(kHelpPaneAct, OnAct)
END_MESSAGE_MAP()

// What the frame below saw in its own OnDestroy.
struct HelpFrameDestroyNotes {
  int destroys = 0;
  bool paneStood = false;
};

// A main frame as the programs write theirs: the help pane a member, an
// OnDestroy of its own, no destructor code.
class CHelpPaneFrame : public CVnMDIFrameWnd {
 public:
  explicit CHelpPaneFrame(HelpFrameDestroyNotes& notes) : m_notes(notes) {}
  CActingHelpPane m_wndHelp;

 protected:
  void OnDestroy() override {
    ++m_notes.destroys;
    m_notes.paneStood = m_wndHelp.m_hWnd != nullptr && m_wndHelp.GetRowHeight(0) > 0;
    CVnMDIFrameWnd::OnDestroy();
  }

 private:
  HelpFrameDestroyNotes& m_notes;
};

}  // namespace

// The frame holding the help pane is freed while nothing of it is busy, or
// from within a message of the pane (its destruction waits for the message
// to return): either way the frame's own OnDestroy runs once, with the pane
// still standing, and the pane's OnDestroy then keeps the split as it was
// laid out.
TEST_F(FrameWindowTest, HelpPaneKeepsItsSplitWhenItsFrameIsFreedIdleOrFromWithinThePane) {
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy ? "freed from within the pane" : "freed idle");
    CAppUserFile().WriteString(MakeSetupSectionName(1), "Deling", "60,30");
    HelpFrameDestroyNotes notes;
    auto frame = std::make_unique<CHelpPaneFrame>(notes);
    ASSERT_TRUE(frame->LoadFrame(2, WS_OVERLAPPEDWINDOW));
    CActingHelpPane& help = frame->m_wndHelp;
    ASSERT_TRUE(help.Create(frame.get(), "Hjelpeinfo", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE8F0));
    help.MoveWindow(0, 0, 200, 300);
    help.RestoreSplit();
    const int sum = help.GetRowHeight(0) + help.GetRowHeight(1) + help.GetRowHeight(2);
    ASSERT_EQ(help.GetRowHeight(0), 60);
    ASSERT_EQ(help.GetRowHeight(1), 30);
    CAppUserFile().WriteString(MakeSetupSectionName(1), "Deling", "");
    if (busy) {
      bool wholeInside = false;
      help.act = [&] {
        frame.reset();
        wholeInside = help.m_hWnd != nullptr && help.GetRowHeight(0) == 60 && notes.destroys == 0;
      };
      help.SendMessage(kHelpPaneAct);
      EXPECT_TRUE(wholeInside) << "the pane stood, whole, until its message returned";
    } else {
      frame.reset();
    }
    EXPECT_EQ(notes.destroys, 1);
    EXPECT_TRUE(notes.paneStood) << "the frame's own OnDestroy ran before its children went";
    std::string text;
    CAppUserFile().ReadString(MakeSetupSectionName(1), "Deling", "", text);
    EXPECT_EQ(text, "60,30," + std::to_string(sum - 90));
  }
}

TEST_F(FrameWindowTest, HelpPaneFieldTextKeepsOneLineInALowPane) {
  // Without a stored split the rows start at 200, 20 and 80: a pane lower
  // than that squeezes the sketch and the form text, not the field's line.
  CAppUserFile().WriteString(MakeSetupSectionName(1), "Deling", "");
  CHelpDockingWnd help;
  ASSERT_TRUE(help.Create(m_frame, "Hjelpeinfo", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE8F0));
  help.MoveWindow(0, 0, 400, 140);
  const int h0 = help.GetRowHeight(0), h1 = help.GetRowHeight(1), h2 = help.GetRowHeight(2);
  EXPECT_EQ(h1, 20);
  EXPECT_NEAR(double(h0) / (h0 + h2), 200.0 / 280.0, 0.02);
  help.DestroyWindow();
}
