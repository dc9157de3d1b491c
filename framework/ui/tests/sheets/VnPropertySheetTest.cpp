// The framework's property sheets: the page index the sheet tells its info,
// the order of a page's hooks when it is made, shown and left, the Apply
// button following the pages' modified marks, and a value typed into a page
// that survives a change of tabs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/sheets/VnPropertyInfo.h"
#include "framework/ui/sheets/VnPropertyPage.h"
#include "framework/ui/sheets/VnPropertySheet.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/PropertySheet.h"
#include "platform/gui/UserInput.h"

namespace {

// Two small pages with one edit field each. The label on the first is no tab stop, so the focus
// goes to edit 101 when the page is shown.
const char* kPages =
    "DIALOG 7201 \"Første\"\n"
    "  RECT 0 0 160 60\n"
    "  CONTROL Static -1 \"&Navn:\" 6 8 40 10\n"
    "  CONTROL Edit 101 \"\" 50 6 80 12 BORDER TABSTOP\n"
    "END\n"
    "DIALOG 7202 \"Andre\"\n"
    "  RECT 0 0 160 60\n"
    "  CONTROL Edit 201 \"\" 6 6 80 12 BORDER TABSTOP\n"
    "END\n";

// One list shared by the pages and the info, so the order of calls between different objects can
// be checked and not just the order within one. It lives as long as the program, and SetUp empties
// it.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Notes which of the two calls the sheet makes on its info. Both return 1, which is also the
// answer ApplyInfo is expected to pass on.
class CLogInfo : public CVnPropertyInfo {
 public:
  int Apply() override {
    Log().push_back("info apply");
    return 1;
  }
  int Commit() override {
    Log().push_back("info commit");
    return 1;
  }
};

class CLogSheet : public CVnPropertySheet {
 public:
  CLogSheet() { SetInfo(std::make_unique<CLogInfo>()); }
};

// A page that notes its hooks and exchanges its edit's text.
class CLogPage : public CVnPropertyPage {
 public:
  CLogPage(UINT id, int edit, const char* name) : CVnPropertyPage(id), m_nEdit(edit), m_name(name) {}
  void InitPageData() override { Note("init"); }
  void OnPageShown() override { Note("shown"); }
  void OnPageLeaving() override { Note("leaving"); }
  void OnPageLeft() override { Note("left"); }
  // The note comes before the exchange, so a refused attempt is in the log too. With m_bRefuse
  // set, Fail is called after DDX_Text has run, as for a page whose own check finds a bad value.
  void DoDataExchange(CDataExchange* pDX) override {
    Note(pDX->m_bSaveAndValidate ? "from controls" : "into controls");
    DDX_Text(pDX, m_nEdit, m_strText);
    if (pDX->m_bSaveAndValidate && m_bRefuse) pDX->Fail();
  }
  void Note(const std::string& what) { Log().push_back(m_name + " " + what); }

  int m_nEdit;
  std::string m_name;
  std::string m_strText = "a";
  BOOL m_bRefuse = FALSE;
};

class VnPropertySheetTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The pages are made from these templates by their number, so the templates must be known
    // before a sheet opens.
    ASSERT_TRUE(CDialogTemplate::AddTemplates(kPages));
    Log().clear();
  }
  void TearDown() override {
    CPropertySheet::SetModalHook(nullptr);
    ShellTest::TearDown();
  }
};

}  // namespace

TEST_F(VnPropertySheetTest, PageIndexZeroOnlyRemembersTheSheetAndAnyOtherApplies) {
  CLogSheet sheet;
  sheet.SetInfoNode(&sheet);
  EXPECT_EQ(sheet.GetInfo()->GetNode(), &sheet);
  // The sheet is not opened in this test. Index 0 gives the info its sheet and leaves the log
  // empty, while index 2 further down adds exactly one "info apply".
  sheet.SetPageIndex(0);
  EXPECT_EQ(sheet.GetInfo()->GetSheet(), &sheet);
  EXPECT_EQ(sheet.GetPageIndex(), 0);
  EXPECT_TRUE(Log().empty());
  sheet.SetPageIndex(2);
  EXPECT_EQ(sheet.GetPageIndex(), 2);
  EXPECT_EQ(Log(), std::vector<std::string>{"info apply"});
  EXPECT_EQ(sheet.ApplyInfo(), 1);
  EXPECT_EQ(Log().back(), "info commit");
  // Pages added through the sheet share its info.
  CLogPage page(7201, 101, "første");
  sheet.AddPage(&page);
  EXPECT_EQ(page.GetInfo(), sheet.GetInfo());
}

TEST_F(VnPropertySheetTest, TheHooksRunInOrderAndARefusedPageKeepsItsLeavingHooks) {
  CLogSheet sheet;
  CLogPage first(7201, 101, "første"), second(7202, 201, "andre");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  std::vector<std::string> opening, leaving, refused;
  CPropertySheet::SetModalHook([&](CPropertySheet& s) {
    // What is in the log now was written while DoModal opened the sheet. The log is taken and
    // emptied between the steps, so each list holds the hooks of one step.
    opening = Log();
    Log().clear();
    first.m_bRefuse = TRUE;
    // The refused page reads its controls and stops there, so neither the leaving hooks nor a hook
    // of the second page may appear. The same call succeeds once the refusal is lifted.
    EXPECT_FALSE(s.SetActivePage(1));
    refused = Log();
    Log().clear();
    first.m_bRefuse = FALSE;
    EXPECT_TRUE(s.SetActivePage(1));
    leaving = Log();
    s.PressButton(PSBTN_CANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // The values go into the controls twice, before and after InitPageData. The second time is what
  // brings values set in InitPageData onto the page.
  EXPECT_EQ(opening, (std::vector<std::string>{"første into controls", "første init", "første into controls",
                                               "første shown"}));
  EXPECT_EQ(refused, (std::vector<std::string>{"første from controls"})) << "nothing leaves a refused page";
  EXPECT_EQ(leaving, (std::vector<std::string>{"første from controls", "første leaving", "første left",
                                               "andre into controls", "andre init", "andre into controls",
                                               "andre shown"}));
}

TEST_F(VnPropertySheetTest, MarkingAPageModifiedEnablesApplyAndClearingItDisablesIt) {
  CLogSheet sheet;
  CLogPage first(7201, 101, "første");
  sheet.AddPage(&first);
  // The state of the Apply button at three moments: on opening, after the page is marked modified,
  // and after the mark is cleared.
  std::vector<BOOL> states;
  CPropertySheet::SetModalHook([&](CPropertySheet& s) {
    states.push_back(s.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
    EXPECT_EQ(first.SendMessage(VNM_SETMODIFIED, 1, 0), 0);
    states.push_back(s.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
    EXPECT_TRUE(first.IsPageModified());
    EXPECT_EQ(first.SendMessage(VNM_ISMODIFIED, 0, 0), 1);
    first.SendMessage(VNM_SETMODIFIED, 0, 0);
    states.push_back(s.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
    s.PressButton(PSBTN_CANCEL);
  });
  sheet.DoModal();
  EXPECT_EQ(states, (std::vector<BOOL>{FALSE, TRUE, FALSE}));
}

TEST_F(VnPropertySheetTest, AValueTypedBeforeChangingTabsIsKept) {
  CLogSheet sheet;
  CLogPage first(7201, 101, "første"), second(7202, 201, "andre");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  CPropertySheet::SetModalHook([&](CPropertySheet& s) {
    // Shown and active, so that the page's edit gets the focus and the keys below go to it.
    s.ShowWindow(SW_SHOW);
    ActivateWindow(&s);
    ASSERT_EQ(GetFocusWindow(), first.GetDlgItem(101)) << "the page's first field";
    PressKey('A', KEY_CONTROL);
    TypeText("Bjelke 1");
    // The focus is still in the field when the tab changes.
    PressKey(VK_TAB, KEY_CONTROL);
    // Leaving the page has read the field although the field had not lost the focus to another
    // control first.
    EXPECT_EQ(s.GetActiveIndex(), 1);
    EXPECT_EQ(first.m_strText, "Bjelke 1");
    // With two pages, the next one after index 1 is index 0, so this returns to the first page,
    // which must show the typed text again.
    PressKey(VK_TAB, KEY_CONTROL);
    EXPECT_EQ(first.GetDlgItemText(101), "Bjelke 1");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // The page is a local object of the test and outlives its window, so the text can still be read
  // after DoModal.
  EXPECT_EQ(first.m_strText, "Bjelke 1");
}
