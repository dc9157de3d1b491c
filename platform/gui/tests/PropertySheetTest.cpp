// Property sheets: pages built when first shown, the leaving check that keeps
// a page, OK and Apply through every page built, Cancel, the Apply button
// following the pages' changes, and changing pages with the mouse and keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/gui/Button.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/GuiTestSupport.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

// Three pages: a number, a text (wider), a check box.
const char* kPages =
    "DIALOG 7101 \"Tall\"\n"
    "  RECT 0 0 180 80\n"
    "  CONTROL Static -1 \"&Antall:\" 6 8 40 10\n"
    "  CONTROL Edit 101 \"\" 50 6 40 12 TABSTOP\n"
    "  CONTROL Edit 102 \"\" 50 24 40 12 TABSTOP\n"
    "END\n"
    "DIALOG 7102 \"Tekst\"\n"
    "  RECT 0 0 220 100\n"
    "  CONTROL Edit 201 \"\" 6 6 120 12 TABSTOP\n"
    "  CONTROL Edit 202 \"\" 6 24 120 40 MULTILINE WANTRETURN TABSTOP\n"
    "END\n"
    "DIALOG 7103 \"Valg\"\n"
    "  RECT 0 0 120 60\n"
    "  CONTROL Button 301 \"&Merket\" 6 6 80 10 AUTOCHECKBOX TABSTOP\n"
    "  CONTROL Button 302 \"&Knapp\" 6 24 50 14 PUSHBUTTON TABSTOP\n"
    "END\n";

// Records what the sheet asks of a page, and answers as told.
class CLogPage : public CPropertyPage {
 public:
  // The id picks one of the templates in kPages and is read back through GetTemplateId() in
  // DoDataExchange. The log is held by reference, so it has to outlive the page.
  CLogPage(UINT id, std::vector<std::string>& log, const char* name)
      : CPropertyPage(id), m_log(log), m_name(name) {}

  BOOL OnInitDialog() override {
    Log("init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    Log("set");
    // The call is logged before the answer is chosen, so a refused activation shows in the log
    // too. A refusal returns without running the base class's part.
    return m_bRefuseSet ? FALSE : CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    Log("kill");
    return m_bRefuseKill ? FALSE : CPropertyPage::OnKillActive();
  }
  BOOL OnApply() override {
    Log("apply");
    return m_bRefuseApply ? FALSE : CPropertyPage::OnApply();
  }
  void OnReset() override { Log("reset"); }
  BOOL OnQueryCancel() override {
    Log("query");
    return !m_bRefuseCancel;
  }
  // One class serves all three templates, so the template id decides which control is exchanged:
  // 101 exists only in 7101 and 201 only in 7102. Page 7103 exchanges nothing.
  void DoDataExchange(CDataExchange* pDX) override {
    if (GetTemplateId() == 7101) DDX_Text(pDX, 101, m_nCount);
    if (GetTemplateId() == 7102) DDX_Text(pDX, 201, m_strText);
  }

  // The starting value is a single digit, and the typing test relies on that: one Backspace
  // empties the field.
  int m_nCount = 3;
  std::string m_strText = "start";
  // The refusal flags are read at the moment of the call, so a test can switch them while the
  // sheet is open.
  BOOL m_bRefuseKill = FALSE;
  BOOL m_bRefuseSet = FALSE;
  BOOL m_bRefuseApply = FALSE;
  BOOL m_bRefuseCancel = FALSE;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word of wParam is the control's id. The command is only noted here and still goes on
    // to the base class.
    if (LOWORD(wParam) == 302) Log("button");
    return CPropertyPage::OnCommand(wParam, lParam);
  }

 private:
  void Log(const char* what) { m_log.push_back(m_name + ":" + what); }
  std::vector<std::string>& m_log;
  std::string m_name;
};

// Answers every message box with its default button and keeps the texts.
class CBoxLog : public CMessageSink {
 public:
  // Installs itself as the message sink for its lifetime and puts the former one back when
  // destroyed, so nested logs must end in the reverse order of their creation.
  CBoxLog() : m_pOld(GetMessageSink()) { SetMessageSink(this); }
  ~CBoxLog() override { SetMessageSink(m_pOld); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    texts.push_back(text);
    // Answering at once keeps a refused value from stopping the test at a box that nobody closes.
    return DefaultAnswer(type);
  }
  std::vector<std::string> texts;

 private:
  CMessageSink* m_pOld;
};

class PropertySheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiPlatform();
    // Runs before each test, so the same template ids are added repeatedly in one process. A
    // failed assertion here keeps the test body from running.
    ASSERT_TRUE(CDialogTemplate::AddTemplates(kPages));
  }
  // The hook refers to locals of Run(), which are gone once it returns. Clearing it keeps a later
  // DoModal() from calling it.
  void TearDown() override { CPropertySheet::SetModalHook(nullptr); }

  // Runs the sheet with the steps of a user; a sheet the steps leave open is
  // cancelled. The sheet's answer.
  int Run(const std::function<void(CPropertySheet&)>& steps) {
    // The steps run inside DoModal(), so they work on a living sheet, and Run() returns only after
    // they are done.
    CPropertySheet::SetModalHook([&](CPropertySheet& sheet) {
      sheet.ShowWindow(SW_SHOW);
      sheet.SetActiveWindow();
      // Showing and activating take effect through events. They are handled first so that the
      // steps start with the sheet visible and active.
      ProcessPendingEvents();
      steps(sheet);
      // EndDialog() is called directly instead of clicking Cancel, so no query or reset entries
      // are added to the log that tests compare after Run().
      if (!sheet.IsDialogEnded()) sheet.EndDialog(IDCANCEL);
    });
    // The sheet lives only in this call while the pages belong to the fixture, so their values and
    // the log can still be checked afterwards. The order of AddPage() gives the page indexes 0, 1
    // and 2.
    CPropertySheet sheet(0);
    sheet.SetTitle("Oppsett");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    return sheet.DoModal();
  }
  // The id must belong to a button of the sheet, as the result of the cast is used without a
  // check.
  static void Click(CPropertySheet& sheet, int id) { dynamic_cast<CButton*>(sheet.GetDlgItem(id))->Click(); }
  // A click on a tab of the sheet's row.
  static void ClickTab(CPropertySheet& sheet, int index) {
    // The tab control's widget is the tab bar itself, so the rectangle of a tab is already in the
    // coordinates the simulated click takes.
    auto* tabs = qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
    QPoint centre = tabs->tabRect(index).center();
    SimulateClick(sheet.GetTabControl(), CPoint(centre.x(), centre.y()));
  }

  // Declared before the pages because they keep a reference to it: members are constructed in this
  // order and destroyed in the reverse one.
  std::vector<std::string> log;
  CLogPage a{7101, log, "a"};
  CLogPage b{7102, log, "b"};
  CLogPage c{7103, log, "c"};
};

}  // namespace

TEST_F(PropertySheetTest, PagesAreBuiltWhenFirstShownAndKeepTheirWindows) {
  Run([&](CPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), "Oppsett");
    EXPECT_TRUE(a.m_hWnd);
    EXPECT_FALSE(b.m_hWnd) << "not shown yet";
    EXPECT_FALSE(c.m_hWnd);
    auto* tabs = qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Tekst") << "the template's caption";
    // Every page has the size of the largest, every tab shows whole.
    CRect ra;
    // Measured while a is shown, then compared with b, whose template is the largest at 220 by 100
    // units against 180 by 80 for a.
    a.GetClientRect(&ra);
    EXPECT_TRUE(sheet.SetActivePage(1));
    CRect rb;
    b.GetClientRect(&rb);
    EXPECT_EQ(ra, rb);
    for (int i = 0; i < tabs->count(); ++i) EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << i;
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(sheet.GetActivePage(), &a);
  });
  // Opening gives a:init and a:set, going to page 1 gives a:kill, b:init and b:set, and going back
  // gives b:kill and a:set without a second a:init.
  const std::vector<std::string> expected = {"a:init", "a:set",  "a:kill", "b:init",
                                             "b:set",  "b:kill", "a:set"};
  EXPECT_EQ(log, expected) << "a page is built once; b was never left for c";
}

TEST_F(PropertySheetTest, ARefusedLeaveKeepsThePageAndOkKeepsTheSheetOpen) {
  int answer = Run([&](CPropertySheet& sheet) {
    a.m_bRefuseKill = TRUE;
    // The refusal has to hold on both ways of changing page, by call and by a click on a tab. The
    // click is the harder case, since the tab bar may already have moved its own selection.
    EXPECT_FALSE(sheet.SetActivePage(2));
    ClickTab(sheet, 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    auto* tabs = qobject_cast<QTabBar*>(sheet.GetTabControl()->GetWidget());
    EXPECT_EQ(tabs->currentIndex(), 0) << "the tab goes back";
    // The leaving check comes before the new page is built, so a refused change creates no window
    // for b.
    EXPECT_FALSE(b.m_hWnd);
    // OK puts the active page through the same leaving check, so its refusal keeps the sheet open
    // as well.
    Click(sheet, IDOK);
    EXPECT_FALSE(sheet.IsDialogEnded());
    a.m_bRefuseKill = FALSE;
    ClickTab(sheet, 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // A page that refuses to apply is shown, the sheet stays.
    a.m_bRefuseApply = TRUE;
    log.clear();
    Click(sheet, IDOK);
    EXPECT_FALSE(sheet.IsDialogEnded());
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // The active page b passes its check, then applying starts at page 0. The refusal of a stops
    // the round before b:apply, and a is activated so that the user sees which page refused.
    EXPECT_EQ(log, (std::vector<std::string>{"b:kill", "a:apply", "a:set"}));
    a.m_bRefuseApply = FALSE;
    log.clear();
    Click(sheet, IDOK);
  });
  EXPECT_EQ(answer, IDOK);
  // Page a is active after the refused attempt, so it is the one asked to leave. Applying then
  // follows page order, not the order of visits.
  EXPECT_EQ(log, (std::vector<std::string>{"a:kill", "a:apply", "b:apply"})) << "c was never built";
}

TEST_F(PropertySheetTest, ARefusedActivationKeepsThePageLeft) {
  Run([&](CPropertySheet& sheet) {
    c.m_bRefuseSet = TRUE;
    log.clear();
    EXPECT_FALSE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // Page c must be built before it can be asked to activate, hence c:init. By then a has already
    // been left, so it needs a new a:set to become active again.
    EXPECT_EQ(log, (std::vector<std::string>{"a:kill", "c:init", "c:set", "a:set"}));
    EXPECT_TRUE(a.IsWindowVisible());
  });
}

TEST_F(PropertySheetTest, ChangedPagesEnableApplyUntilApplied) {
  Run([&](CPropertySheet& sheet) {
    CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsWindowEnabled());
    a.SetModified(TRUE);
    EXPECT_TRUE(apply->IsWindowEnabled());
    sheet.SetActivePage(1);
    b.SetModified(TRUE);
    // The changed state is kept per page: clearing a must not disable the button while b is still
    // marked.
    a.SetModified(FALSE);
    EXPECT_TRUE(apply->IsWindowEnabled()) << "b still has changes";
    b.SetModified(FALSE);
    EXPECT_FALSE(apply->IsWindowEnabled());
    b.SetModified(TRUE);
    log.clear();
    Click(sheet, ID_APPLY_NOW);
    EXPECT_FALSE(sheet.IsDialogEnded());
    EXPECT_FALSE(apply->IsWindowEnabled());
    // Both built pages are applied, including a, which is not marked as changed. Since the sheet
    // stays open, the active page b is activated again after its leaving check.
    EXPECT_EQ(log, (std::vector<std::string>{"b:kill", "a:apply", "b:apply", "b:set"}));
  });
}

TEST_F(PropertySheetTest, CancelAsksTheActivePageAndResetsThePagesBuilt) {
  int answer = Run([&](CPropertySheet& sheet) {
    // Going straight to page 2 leaves b without a window, which the expected log below depends on.
    sheet.SetActivePage(2);
    c.m_bRefuseCancel = TRUE;
    log.clear();
    Click(sheet, IDCANCEL);
    EXPECT_FALSE(sheet.IsDialogEnded());
    c.m_bRefuseCancel = FALSE;
    log.clear();
    // Escape, wherever the focus is.
    c.GetDlgItem(301)->SetFocus();
    SimulateKey(VK_ESCAPE);
  });
  EXPECT_EQ(answer, IDCANCEL);
  // Only the active page c is asked, while the reset goes to the pages with a window, a and c.
  // There is no kill entry, so cancelling skips the leaving check.
  EXPECT_EQ(log, (std::vector<std::string>{"c:query", "a:reset", "c:reset"}));
}

TEST_F(PropertySheetTest, KeysChangeThePageThroughTheLeavingCheck) {
  Run([&](CPropertySheet& sheet) {
    // Simulated keys go to the window with the focus, so the walk starts from a field inside the
    // first page.
    a.GetDlgItem(101)->SetFocus();
    struct Step {
      UINT key;
      UINT modifiers;
      int page;
    } steps[] = {
        {VK_TAB, kSimControl, 1},
        {VK_NEXT, kSimControl, 2},
        {VK_TAB, kSimControl, 0},  // round to the first
        {VK_TAB, kSimControl | kSimShift, 2},
        {VK_PRIOR, kSimControl, 1},
    };
    // Each step starts on the page the step before it reached: 0, 1, 2, 0, 2, 1. The order of the
    // rows therefore matters, and the walk ends on b for the checks below.
    for (const Step& s : steps) {
      EXPECT_TRUE(SimulateKey(s.key, s.modifiers));
      EXPECT_EQ(sheet.GetActiveIndex(), s.page) << s.key << " " << s.modifiers;
      CWnd* focus = CWnd::GetFocus();
      ASSERT_NE(focus, nullptr);
      EXPECT_EQ(focus->GetParent(), sheet.GetActivePage()) << "the focus goes into the page shown";
    }
    b.m_bRefuseKill = TRUE;
    SimulateKey(VK_TAB, kSimControl);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    b.m_bRefuseKill = FALSE;
    // Enter in a field of several lines that wants it stays there; in a
    // one-line field it presses OK.
    b.GetDlgItem(202)->SetFocus();
    SimulateKey(VK_RETURN);
    EXPECT_FALSE(sheet.IsDialogEnded());
    b.GetDlgItem(201)->SetFocus();
    SimulateKey(VK_RETURN);
    EXPECT_TRUE(sheet.IsDialogEnded());
  });
}

TEST_F(PropertySheetTest, EnterOnAPushButtonOfAPagePressesIt) {
  Run([&](CPropertySheet& sheet) {
    sheet.SetActivePage(2);
    c.GetDlgItem(302)->SetFocus();
    log.clear();
    SimulateKey(VK_RETURN);
    EXPECT_FALSE(sheet.IsDialogEnded());
    // The exact comparison also shows that Enter did not act as OK, which would have added kill
    // and apply entries.
    EXPECT_EQ(log, std::vector<std::string>{"c:button"});
  });
}

TEST_F(PropertySheetTest, AValueTypedBeforeChangingPagesIsKeptAndABadOneKeepsThePage) {
  CBoxLog boxes;
  int answer = Run([&](CPropertySheet& sheet) {
    a.GetDlgItem(101)->SetFocus();
    // The field starts with "3". End and Backspace empty it, so typing gives "17" and not the old
    // digit joined with the new ones.
    SimulateKey(VK_END);
    SimulateKey(VK_BACK);
    SimulateText("17");
    SimulateKey(VK_TAB, kSimControl);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // Leaving the page has already moved the text into the member, without OK or Apply.
    EXPECT_EQ(a.m_nCount, 17);
    SimulateKey(VK_TAB, kSimControl | kSimShift);
    EXPECT_EQ(a.GetDlgItemText(101), "17") << "shown again when the page comes back";
    // "mange" cannot be read as a number, so the exchange fails during the leaving check. The
    // change is refused with one box, and the focus returns to the field at fault.
    a.SetDlgItemText(101, "mange");
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(boxes.texts.size(), 1u) << "the refused number is reported";
    EXPECT_EQ(CWnd::GetFocus(), a.GetDlgItem(101));
    a.SetDlgItemText(101, "5");
    Click(sheet, IDOK);
  });
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(a.m_nCount, 5);
}

TEST_F(PropertySheetTest, ASheetWithoutPagesOrWithAMissingTemplateIsNotShown) {
  CPropertySheet empty(0);
  // Both sheets fail before any window is made, and -1 keeps this apart from the answers IDOK and
  // IDCANCEL. No hook is set here, so DoModal() has to return by itself.
  EXPECT_EQ(empty.DoModal(), -1);
  CPropertyPage missing(7999);
  CPropertySheet sheet(0);
  sheet.AddPage(&missing);
  EXPECT_EQ(sheet.DoModal(), -1);
  EXPECT_FALSE(sheet.m_hWnd);
}

TEST_F(PropertySheetTest, TheButtonsAreNorwegianAndLieBelowThePages) {
  Run([&](CPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetDlgItem(IDOK)->GetWindowText(), "OK");
    EXPECT_EQ(sheet.GetDlgItem(IDCANCEL)->GetWindowText(), "Avbryt");
    EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW)->GetWindowText(), "&Bruk");
    CRect page, ok, cancel, apply, sheetRect;
    // Window rectangles are in screen coordinates, so those of the page, the buttons and the sheet
    // can be compared directly.
    a.GetWindowRect(&page);
    sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
    sheet.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
    sheet.GetDlgItem(ID_APPLY_NOW)->GetWindowRect(&apply);
    sheet.GetWindowRect(&sheetRect);
    EXPECT_GT(ok.top, page.bottom);
    EXPECT_LT(ok.right, cancel.left);
    EXPECT_LT(cancel.right, apply.left);
    EXPECT_LE(apply.right, sheetRect.right);
    CWindowImage image;
    ASSERT_TRUE(image.Grab(&sheet));
    CViewShots().Save(image, "qv-property-sheet.png");
  });
}
