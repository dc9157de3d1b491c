// The document windows of a main window: the menu bar shows the active
// document's menu, and the main window's own when no shown document window
// is active (a hidden one never gives its menu); a new window opens
// maximised when the active one is; closing the active window hands the
// activation to the one active before it, maximised when the closed one
// was, and leaves the others where they were. Cascading lays the windows
// down the diagonal inside the client area, and begins again at its corner
// when the diagonal is full. A document window that grows
// (tiled from maximised, resized) shows its inside on the screen to its new
// edges, also where a window inside paints at once as it is laid out.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/SelectWindowDialog.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Menus of the shared resources: the main window's own ("Tremenu") and a
// document's ("Profilvalg").
constexpr UINT kMainMenu = 370;
constexpr UINT kDocumentMenu = 371;

// A document window's client: filled with one colour, and painted at once
// whenever its size changes, as a ruler that follows its view is.
class ImmediatePane : public CWnd {
 public:
  static constexpr COLORREF kColour = RGB(0, 128, 0);

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    RECT all;
    GetClientRect(&all);
    dc.FillSolidRect(&all, kColour);
  }
  void OnSize(UINT nType, int cx, int cy) override {
    CWnd::OnSize(nType, cx, cy);
    Invalidate(FALSE);
    UpdateWindow();
  }
};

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

  // The share of the pane that the screen shows in its colour, looked at
  // every 10 pixels across and down; the picture is kept under the name in
  // the folder QV_VIEW_SHOTS names.
  static double ShownShare(CWnd* pane, std::string name) {
    CWindowImage shown;
    if (!shown.GrabShown(pane)) return 0;
    if (const char* dir = std::getenv("QV_VIEW_SHOTS")) {
      for (char& c : name) c = c == ' ' ? '-' : c;
      shown.SaveAs(std::string(dir) + "/mdi-" + name + ".png");
    }
    int points = 0, coloured = 0;
    for (int y = 2; y < shown.GetHeight(); y += 10) {
      for (int x = 2; x < shown.GetWidth(); x += 10) {
        ++points;
        if (shown.GetPixel(x, y) == ImmediatePane::kColour) ++coloured;
      }
    }
    return points ? static_cast<double>(coloured) / points : 0;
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

// More windows than the diagonal has places, one of them maximised and one
// with a least size: each window is laid a title bar's height (and a
// little) below and right of the one before, the active one last and in
// front, all of one size that fits in the client area from the last place
// and is no less than a window's least size; after the last place the
// cascade begins again at the corner.
TEST_F(MdiWindowsTest, CascadeFitsTheWindowsInTheAreaAndBeginsAgainAtTheCorner) {
  m_main.ShowWindow(SW_SHOW);
  ActivateWindow(&m_main);
  ProcessPendingEvents();
  const CRect area = m_main.GetMDIClientRect();
  ASSERT_GT(area.Height(), 300);
  // The main window's own windows, as a program's document windows are.
  std::vector<CMDIChildWnd*> windows;
  for (int i = 0; i < 14; ++i) {
    auto child = std::make_unique<CMDIChildWnd>();
    ASSERT_TRUE(child->Create(nullptr, ("D" + std::to_string(i)).c_str(), WS_CHILD | WS_OVERLAPPEDWINDOW,
                              CFrameWnd::rectDefault, &m_main));
    windows.push_back(child.get());
    m_main.AdoptWindow(std::move(child));
    windows.back()->ActivateFrame(SW_SHOWNORMAL);
    ProcessPendingEvents();
  }
  windows[3]->SetMinTrackSize(CSize(0, area.Height() / 2));
  windows[5]->MDIMaximize();
  m_main.MDIActivate(windows[1]);
  ProcessPendingEvents();
  m_main.SendMessage(WM_COMMAND, ID_WINDOW_CASCADE, 0);
  ProcessPendingEvents();

  // The cascade's order: the windows as they were made, the active one last.
  std::vector<CMDIChildWnd*> order;
  for (CMDIChildWnd* w : windows)
    if (w != windows[1]) order.push_back(w);
  order.push_back(windows[1]);
  EXPECT_EQ(m_main.MDIGetActive(), windows[1]);
  const CRect first = NormalPlace(order[0]);
  EXPECT_EQ(first.TopLeft(), CPoint(0, 0));
  const int step = NormalPlace(order[1]).left;
  EXPECT_GT(step, 10) << "a title bar's height";
  size_t places = 0;  // where the diagonal ends
  for (size_t i = 1; i < order.size() && !places; ++i)
    if (NormalPlace(order[i]).TopLeft() == CPoint(0, 0)) places = i;
  ASSERT_GT(places, 2u) << "the cascade began again at the corner";
  EXPECT_LT(places, order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE("window " + std::to_string(i) + " of the cascade");
    EXPECT_FALSE(Maximized(order[i]));
    const CRect place = NormalPlace(order[i]);
    const int at = static_cast<int>(i % places) * step;
    EXPECT_EQ(place.TopLeft(), CPoint(at, at));
    EXPECT_EQ(place.Size(), first.Size()) << "one size";
    EXPECT_TRUE(place.left >= area.left && place.top >= area.top && place.right <= area.right &&
                place.bottom <= area.bottom)
        << "in the area";
  }
  // The last place reaches the area's edge, and the size keeps the least.
  const CRect last = NormalPlace(order[places - 1]);
  EXPECT_TRUE(last.right == area.right || last.bottom == area.bottom);
  CRect inner;
  windows[3]->GetWindowRect(&inner);
  EXPECT_GE(inner.Height(), area.Height() / 2);
}

// Windows a user makes larger: from maximised to tiled beside another (the
// window first comes back to its smaller normal size, then takes its share
// of the area), by its border dragged, and maximised again. The screen shows
// the window's client to its new right and bottom edges every time, though
// the client paints at once while the document window is still being laid
// out.
TEST_F(MdiWindowsTest, AGrowingDocumentWindowIsShownToItsNewEdges) {
  m_main.ShowWindow(SW_SHOW);
  ActivateWindow(&m_main);
  ProcessPendingEvents();
  // Windows the main window knows as its document windows (it arranges them).
  auto open = [this](const char* title) {
    auto* child = static_cast<CMDIChildWnd*>(m_main.AdoptWindow(std::make_unique<CMDIChildWnd>()));
    EXPECT_TRUE(
        child->Create(nullptr, title, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &m_main));
    child->ActivateFrame(SW_SHOWNORMAL);
    ProcessPendingEvents();
    return child;
  };
  CMDIChildWnd* other = open("Annen");
  CMDIChildWnd* child = open("Bjelke");
  ASSERT_TRUE(other->m_hWnd && child->m_hWnd);
  ImmediatePane pane;
  ASSERT_TRUE(
      pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), child, AFX_IDW_PANE_FIRST));
  child->RecalcLayout();
  // Its size given: the window grows from the size it opened with.
  child->GetSubWindow()->setGeometry(20, 20, 300, 200);
  ProcessPendingEvents();
  EXPECT_EQ(ShownShare(&pane, "small"), 1.0) << "the small window shows its client";

  struct Step {
    const char* name;
    void (*act)(CMDIFrameWnd& main, CMDIChildWnd* child);
  } steps[] = {
      {"maximised", [](CMDIFrameWnd&, CMDIChildWnd* c) { c->MDIMaximize(); }},
      {"tiled from maximised", [](CMDIFrameWnd& m, CMDIChildWnd*) { m.MDITile(MDITILE_HORIZONTAL); }},
      {"made smaller by its border",
       [](CMDIFrameWnd&, CMDIChildWnd* c) { SimulateBorderDrag(c, CSize(-400, -150)); }},
      {"made larger by its border",
       [](CMDIFrameWnd&, CMDIChildWnd* c) { SimulateBorderDrag(c, CSize(300, 100)); }},
      {"maximised again", [](CMDIFrameWnd&, CMDIChildWnd* c) { c->MDIMaximize(); }},
      {"tiled vertically from maximised",
       [](CMDIFrameWnd& m, CMDIChildWnd*) { m.MDITile(MDITILE_VERTICAL); }},
  };
  QSize before = child->GetSubWindow()->size();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(m_main, child);
    ProcessPendingEvents();
    const QSize now = child->GetSubWindow()->size();
    EXPECT_NE(now, before) << "the window changed its size";
    before = now;
    CRect client, paneRect;
    child->GetClientRect(&client);
    pane.GetWindowRect(&paneRect);
    child->ScreenToClient(&paneRect);
    EXPECT_EQ(paneRect, client) << "the client fills the window";
    EXPECT_EQ(ShownShare(&pane, step.name), 1.0) << "the screen shows the client to its edges";
  }
  pane.DestroyWindow();
}

namespace {

// The main window with document windows whose menu has a "Vindu" popup with
// the window commands, as the programs' document menus have.
class WindowListTest : public MdiWindowsTest {
 protected:
  void SetUp() override {
    MdiWindowsTest::SetUp();
    auto popup = std::make_unique<CMenu>();
    ASSERT_TRUE(popup->CreatePopupMenu());
    popup->AppendMenu(MF_STRING, ID_WINDOW_NEW, "&Nytt vindu");
    popup->AppendMenu(MF_STRING, ID_WINDOW_CASCADE, "&Overlappet");
    popup->AppendMenu(MF_STRING, ID_WINDOW_TILE_HORZ, "&Side ved side");
    popup->AppendMenu(MF_STRING, ID_WINDOW_ARRANGE, "&Ordne ikoner");
    ASSERT_TRUE(m_windowMenu.CreateMenu());
    ASSERT_NE(m_windowMenu.AppendSubMenu(std::move(popup), "&Vindu"), nullptr);
    m_main.ShowWindow(SW_SHOW);
    ActivateWindow(&m_main);
    ProcessPendingEvents();
  }
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CancelModalWindowSteps();
    MdiWindowsTest::TearDown();
  }

  // Document windows "Dok 1" ... "Dok n" (one "&" in the last title), which
  // the main window owns as its document windows; those of before closed.
  void OpenWindows(int n) {
    for (CMDIChildWnd* child : m_windows) child->DestroyWindow();
    m_windows.clear();
    ProcessPendingEvents();
    for (int i = 1; i <= n; ++i) {
      const std::string title = i == n ? "Dok " + std::to_string(i) + " & co" : "Dok " + std::to_string(i);
      auto* child = static_cast<CMDIChildWnd*>(m_main.AdoptWindow(std::make_unique<CMDIChildWnd>()));
      ASSERT_TRUE(child->Create(nullptr, title.c_str(), WS_CHILD | WS_OVERLAPPEDWINDOW,
                                CFrameWnd::rectDefault, &m_main));
      child->m_pSharedMenu = &m_windowMenu;
      child->ActivateFrame(SW_SHOWNORMAL);
      m_windows.push_back(child);
    }
    ProcessPendingEvents();
  }
  static std::string Title(int i, int n) {
    return "Dok " + std::to_string(i + 1) + (i + 1 == n ? " & co" : "");
  }
  // The Vindu menu opened from the menu bar: its items and the checked one;
  // closed again unless it is to stay open.
  void OpenWindowMenu(std::vector<std::string>& items, std::string& checked, const char* shot = nullptr) {
    ASSERT_TRUE(ClickMenuBarItem(&m_main, "Vindu"));
    ProcessPendingEvents();
    items = GetOpenPopupItems();
    checked = GetOpenPopupCheckedItem();
    if (const char* dir = std::getenv("QV_VIEW_SHOTS"); dir && shot) {
      CWindowImage image;
      if (image.Grab(&m_main)) image.SaveAs(std::string(dir) + "/" + shot + ".png");
    }
  }
  static void CloseMenu() {
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    ProcessPendingEvents();
  }

  CMenu m_windowMenu;
  std::vector<CMDIChildWnd*> m_windows;
};

}  // namespace

// The Vindu menu lists the document windows after its commands: up to
// nine, all of them in the order they were opened; with more, the first
// nine, the active one always among them (in the ninth place when it comes
// later), and "Flere vinduer..." after them. The active one is checked.
TEST_F(WindowListTest, TheWindowMenuListsTheActiveWindowChecked) {
  struct Case {
    int windows;
    int active;
    // The windows listed, by their place in the order of opening.
    std::vector<int> listed;
  } cases[] = {
      {1, 0, {0}},
      {9, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {9, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {10, 9, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
      {10, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {10, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {12, 11, {0, 1, 2, 3, 4, 5, 6, 7, 11}},
      {12, 9, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
      {12, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.windows) + " windows, window " + std::to_string(c.active + 1) + " active");
    ASSERT_NO_FATAL_FAILURE(OpenWindows(c.windows));
    m_main.MDIActivate(m_windows[static_cast<size_t>(c.active)]);
    ProcessPendingEvents();
    ASSERT_EQ(m_main.MDIGetActive(), m_windows[static_cast<size_t>(c.active)]);

    std::vector<std::string> expected = {"Nytt vindu", "Overlappet", "Side ved side", "Ordne ikoner"};
    std::string expectedChecked;
    for (size_t place = 0; place < c.listed.size(); ++place) {
      const std::string item = std::to_string(place + 1) + " " + Title(c.listed[place], c.windows);
      expected.push_back(item);
      if (c.listed[place] == c.active) expectedChecked = item;
    }
    if (c.windows > 9) expected.push_back("Flere vinduer...");
    std::vector<std::string> items;
    std::string checked;
    const std::string shot = "window-menu-" + std::to_string(c.windows) + "-" + std::to_string(c.active + 1);
    ASSERT_NO_FATAL_FAILURE(OpenWindowMenu(items, checked, shot.c_str()));
    EXPECT_EQ(items, expected);
    EXPECT_EQ(checked, expectedChecked) << "the active window checked";
    ASSERT_FALSE(expectedChecked.empty());
    CloseMenu();
  }
}

// Twelve windows, the first active: "Flere vinduer..." shows every
// window's title, the active one chosen; a window beyond the ninth chosen
// there with OK becomes the active one, and the Vindu menu then lists it,
// checked, in the ninth place. Avbryt leaves the active window as it is.
TEST_F(WindowListTest, MoreWindowsChoosesAnyWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenWindows(12));
  m_main.MDIActivate(m_windows[0]);
  ProcessPendingEvents();
  std::vector<std::string> titles;
  int selected = -2;
  UINT dialogId = 0;
  bool ok = true;
  // The dialog as it opens (the hook), then as the user meets it (the
  // steps on the modal window shown).
  CDialog::SetModalHook([&](CDialog& dialog) {
    dialogId = dialog.GetTemplateId();
    auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(CSelectWindowDialog::kWindowList));
    if (!list) return;
    selected = list->GetCurSel();
    titles.clear();
    for (int i = 0; i < list->GetCount(); ++i) titles.push_back(list->GetText(i));
    CDialog* shown = &dialog;
    OnNextModalWindow([&, shown, list] {
      if (const char* dir = std::getenv("QV_VIEW_SHOTS")) {
        CWindowImage image;
        if (image.GrabActiveWindow()) image.SaveAs(std::string(dir) + "/select-window.png");
      }
      if (!ok) {
        SimulateClick(shown->GetDlgItem(IDCANCEL), CPoint(3, 4));
        return;
      }
      // The eleventh window clicked in the list, then OK.
      RECT item, client;
      ASSERT_NE(list->GetItemRect(10, &item), LB_ERR);
      list->GetClientRect(&client);
      ASSERT_LE(item.bottom, client.bottom) << "the eleventh window in sight";
      SimulateClick(list, CPoint(item.left + 4, (item.top + item.bottom) / 2));
      EXPECT_EQ(list->GetCurSel(), 10) << "the eleventh window clicked";
      SimulateClick(shown->GetDlgItem(IDOK), CPoint(3, 4));
    });
  });
  std::vector<std::string> items;
  std::string checked;
  ASSERT_NO_FATAL_FAILURE(OpenWindowMenu(items, checked));
  ASSERT_TRUE(ClickOpenPopupItem("Flere vinduer..."));
  ProcessPendingEvents();
  EXPECT_EQ(dialogId, static_cast<UINT>(CSelectWindowDialog::IDD));
  std::vector<std::string> every;
  for (int i = 0; i < 12; ++i) every.push_back(Title(i, 12));
  EXPECT_EQ(titles, every) << "every window's title";
  EXPECT_EQ(selected, 0) << "the active window chosen";
  EXPECT_EQ(m_main.MDIGetActive(), m_windows[10]) << "the window chosen is the active one";

  ASSERT_NO_FATAL_FAILURE(OpenWindowMenu(items, checked));
  EXPECT_EQ(checked, "9 Dok 11");
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[items.size() - 2], "9 Dok 11");
  // Avbryt: nothing changes.
  ok = false;
  selected = -2;
  ASSERT_TRUE(ClickOpenPopupItem("Flere vinduer..."));
  ProcessPendingEvents();
  EXPECT_EQ(selected, 10) << "the active window chosen";
  EXPECT_EQ(m_main.MDIGetActive(), m_windows[10]);
}
