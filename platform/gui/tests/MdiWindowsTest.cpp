// The document windows of a main window: the menu bar shows the active
// document's menu, and the main window's own when no shown document window
// is active (a hidden one never gives its menu); a new window opens
// maximised when the active one is; closing the active window hands the
// activation to the one active before it, maximised when the closed one
// was, and leaves the others where they were.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Menus of the shared resources: the main window's own ("Tremenu") and a
// document's ("Profilvalg").
constexpr UINT kMainMenu = 370;
constexpr UINT kDocumentMenu = 371;

class MdiWindowsTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\TEST_32", "TEST");
    ASSERT_TRUE(LoadMenuResource(m_documentMenu, kDocumentMenu));
    ASSERT_TRUE(
        m_main.Create(nullptr, "Hoved", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, kMainMenu));
  }
  void TearDown() override {
    for (auto& child : m_children) {
      if (child->m_hWnd) child->DestroyWindow();
    }
    m_main.DestroyWindow();
    ProcessPendingEvents();
    ClearApplicationProfile();
    TempConfigHome::TearDown();
  }

  // The first title of the menu bar.
  std::string MenuTitle() {
    CMenu* menu = m_main.GetMenu();
    return menu && menu->GetMenuItemCount() > 0 ? menu->GetMenuString(0, MF_BYPOSITION) : std::string();
  }
  CMDIChildWnd* NewChild(const char* title, int show = SW_SHOWNORMAL) {
    m_children.push_back(std::make_unique<CMDIChildWnd>());
    CMDIChildWnd* child = m_children.back().get();
    if (!child->Create(nullptr, title, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &m_main))
      return nullptr;
    child->m_pSharedMenu = &m_documentMenu;
    child->ActivateFrame(show);
    ProcessPendingEvents();
    return child;
  }
  static bool Maximized(CMDIChildWnd* child) {
    WINDOWPLACEMENT p;
    return child->GetWindowPlacement(&p) && p.showCmd == static_cast<UINT>(SW_SHOWMAXIMIZED);
  }
  static CRect NormalPlace(CMDIChildWnd* child) {
    WINDOWPLACEMENT p;
    child->GetWindowPlacement(&p);
    return CRect(p.rcNormalPosition);
  }

  CMDIFrameWnd m_main;
  CMenu m_documentMenu;
  std::vector<std::unique_ptr<CMDIChildWnd>> m_children;
};

}  // namespace

// A document window opened and hidden again while the main window is not
// shown yet (a table opened hidden at the start, before the desktop made
// the main window active) leaves the main window's own menu; so does a
// hidden window the area makes current later.
TEST_F(MdiWindowsTest, AHiddenDocumentWindowNeverGivesTheMenuBarItsMenu) {
  EXPECT_EQ(MenuTitle(), "Tremenu");
  CMDIChildWnd* table = NewChild("pelmora.tpr");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(MenuTitle(), "Profilvalg") << "the shown document's menu";
  table->ShowWindow(SW_HIDE);
  ProcessPendingEvents();
  EXPECT_EQ(MenuTitle(), "Tremenu");
  EXPECT_EQ(m_main.MDIGetActive(), nullptr);

  m_main.ShowWindow(SW_SHOW);
  ActivateWindow(&m_main);
  ProcessPendingEvents();
  EXPECT_EQ(MenuTitle(), "Tremenu") << "the main window shown and active";
  m_main.GetMdiArea()->setActiveSubWindow(table->GetSubWindow());
  ProcessPendingEvents();
  EXPECT_EQ(MenuTitle(), "Tremenu") << "the hidden window made current";
  EXPECT_EQ(m_main.MDIGetActive(), nullptr);

  // A shown document gives its menu, and takes it away when it is hidden.
  CMDIChildWnd* document = NewChild("Bjelke");
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(MenuTitle(), "Profilvalg");
  document->ShowWindow(SW_HIDE);
  ProcessPendingEvents();
  EXPECT_EQ(MenuTitle(), "Tremenu");
}

// Three windows, the last one maximised: the windows opened after it open
// maximised; closing the active one makes the one active before it active
// and maximised, and leaves the other where it was, as the desktop's MDI
// windows do. A window closed while the windows are not maximised leaves
// them so.
TEST_F(MdiWindowsTest, ClosingTheActiveWindowKeepsTheOthersAsTheyWere) {
  m_main.ShowWindow(SW_SHOW);
  ActivateWindow(&m_main);
  ProcessPendingEvents();
  CMDIChildWnd* first = NewChild("A");
  CMDIChildWnd* second = NewChild("B");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const CRect firstPlace = NormalPlace(first);
  const CRect secondPlace = NormalPlace(second);
  EXPECT_NE(firstPlace.TopLeft(), secondPlace.TopLeft()) << "cascaded";
  EXPECT_FALSE(Maximized(second));
  second->MDIMaximize();
  ProcessPendingEvents();
  CMDIChildWnd* third = NewChild("C", -1);
  ASSERT_NE(third, nullptr);
  BOOL maximized = FALSE;
  EXPECT_EQ(m_main.MDIGetActive(&maximized), third);
  EXPECT_TRUE(maximized) << "opened maximised as the active one was";

  third->DestroyWindow();
  ProcessPendingEvents();
  EXPECT_EQ(m_main.MDIGetActive(&maximized), second) << "the one active before";
  EXPECT_TRUE(maximized);
  EXPECT_EQ(MenuTitle(), "Profilvalg");
  EXPECT_FALSE(Maximized(first));
  EXPECT_EQ(NormalPlace(first), firstPlace) << "the other stays where it was";

  second->DestroyWindow();
  ProcessPendingEvents();
  EXPECT_EQ(m_main.MDIGetActive(&maximized), first);
  EXPECT_TRUE(maximized);

  // Not maximised: the next one takes the activation as it is.
  first->MDIRestore();
  CMDIChildWnd* fourth = NewChild("D");
  ASSERT_NE(fourth, nullptr);
  EXPECT_FALSE(Maximized(fourth));
  fourth->DestroyWindow();
  ProcessPendingEvents();
  EXPECT_EQ(m_main.MDIGetActive(&maximized), first);
  EXPECT_FALSE(maximized);
  EXPECT_EQ(NormalPlace(first), firstPlace);

  // The last window gone, the main window's own menu.
  first->DestroyWindow();
  ProcessPendingEvents();
  EXPECT_EQ(m_main.MDIGetActive(), nullptr);
  EXPECT_EQ(MenuTitle(), "Tremenu");
}
