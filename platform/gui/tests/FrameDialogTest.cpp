// Frames, bars, dialogs built from templates, menus from resources, the
// recent-file list and the splash window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/Resources.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Button.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/SplashWnd.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Each test runs with its own profile and no leftovers of another's. The base class sets up first
// and tears down last, so the profile is chosen and dropped again while the base's setup is still
// in force. Tests that need a program's string table pick one themselves and do not put it back;
// TearDown does that for them.
class FrameTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\TEST_32", "TEST");
  }
  void TearDown() override {
    ClearApplicationProfile();
    SetProgramStringTable("");
    TempConfigHome::TearDown();
  }
};

}  // namespace

// The text goes through ParseAll as a user would write it: a comment line, escaped quotes in the
// caption, words after the numbers as styles, and a control with the id -1. Then come texts that
// each break one rule of the format and have to be refused.
TEST(DialogTemplateText, ReadsDialogsAndRefusesMalformedLines) {
  const char* text =
      "# comment\n"
      "DIALOG 5 \"Tittel \\\"x\\\"\"\n"
      "  FONT 10 \"Arial\"\n"
      "  RECT 0 0 100 50\n"
      "  STYLE MODALFRAME CENTER\n"
      "  CONTROL Edit 7 \"\" 5 6 40 12 TABSTOP READONLY\n"
      "  CONTROL Static -1 \"&Navn:\" 1 2 3 4\n"
      "END\n";
  std::vector<CDialogTemplate> all;
  std::string error;
  ASSERT_TRUE(CDialogTemplate::ParseAll(text, all, &error)) << error;
  ASSERT_EQ(all.size(), 1u);
  const CDialogTemplate& t = all[0];
  EXPECT_EQ(t.m_nID, 5u);
  EXPECT_EQ(t.m_strCaption, "Tittel \"x\"");
  EXPECT_EQ(t.m_nPointSize, 10);
  EXPECT_EQ(t.m_rect, CRect(0, 0, 100, 50));
  EXPECT_TRUE(t.HasStyle("CENTER"));
  ASSERT_EQ(t.m_items.size(), 2u);
  // A control's four numbers are left, top, width and height, while CRect holds the edges: "5 6 40
  // 12" gives right 5 + 40 = 45 and bottom 6 + 12 = 18. The dialog's own RECT starts at 0 0, so
  // there the two readings look alike.
  EXPECT_EQ(t.m_items[0].m_rect, CRect(5, 6, 45, 18));
  EXPECT_TRUE(t.m_items[0].HasStyle("READONLY"));
  EXPECT_EQ(t.FindItem(-1)->m_strText, "&Navn:");

  const char* bad[] = {
      "DIALOG 1 \"a\"\n  RECT 0 0 1\nEND\n",                   // too few numbers
      "DIALOG 1 \"a\"\n  CONTROL Edit x \"\" 1 2 3 4\nEND\n",  // id not a number
      "DIALOG 1 \"a\n",                                        // text not closed
      "DIALOG 1 \"a\"\n  CONTROL Edit 2 \"\" 1 2 3 4\n",       // no END
      "  CONTROL Edit 2 \"\" 1 2 3 4\n",                       // outside a dialog
      "DIALOG 1 \"a\"\n  BUTTON 2\nEND\n",                     // unknown keyword
  };
  // Each bad text gets a fresh vector, so nothing parsed from the one before can influence the
  // result. The text itself is printed when it is accepted by mistake.
  for (const char* b : bad) {
    std::vector<CDialogTemplate> none;
    EXPECT_FALSE(CDialogTemplate::ParseAll(b, none, &error)) << b;
  }
}

TEST(DialogTemplateText, EveryCompiledDialogReads) {
  for (UINT id : {900u, 913u, 917u, 920u}) {
    CDialogTemplate t;
    EXPECT_TRUE(t.Load(id)) << id;
    EXPECT_EQ(t.m_nID, id);
  }
  // An id without a dialog has to fail, or the successes above would say little about what Load
  // found.
  CDialogTemplate none;
  EXPECT_FALSE(none.Load(1));
}

namespace {

// A dialog on template 920 with two of its fields tied to members. One member starts filled and
// the other empty, so a test can see the exchange in both directions: name travels to its field,
// phone comes back from its field.
class CCompanyDialog : public CDialog {
 public:
  CCompanyDialog() : CDialog(920) {}
  std::string name = "Treverk AS";
  std::string phone;
  // Counts the calls of OnInitDialog, so that a dialog initialised twice in one DoModal is
  // noticed.
  int initCount = 0;
  BOOL OnInitDialog() override {
    ++initCount;
    return CDialog::OnInitDialog();
  }
  // The same two lines serve both directions; pDX carries which one is meant. When the dialog
  // opens they fill the fields from the members, and when OK ends it they read the fields back
  // into the members.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 23138, name);
    DDX_Text(pDX, 23141, phone);
  }
};

}  // namespace

TEST_F(FrameTest, DialogBuiltFromItsTemplateExchangesDataAndEndsWithOk) {
  CCompanyDialog dialog;
  CSize base;
  std::string shownName;
  // The hook runs inside DoModal, while the dialog's windows exist. What the test wants to check
  // after the dialog has ended is therefore copied to locals here. An ASSERT that fails in the
  // hook leaves only the lambda, and the Click at its end is then skipped too.
  dialog.SetModalHook([&](CDialog& d) {
    // The controls exist with their ids and dialog-unit geometry.
    CDialogTemplate t;
    ASSERT_TRUE(t.Load(920));
    base = GetDialogBaseUnits(t);
    CWnd* edit = d.GetDlgItem(23138);
    ASSERT_NE(dynamic_cast<CEdit*>(edit), nullptr);
    CRect r;
    edit->GetWindowRect(&r);
    // Dialog units are a quarter of the base width across and an eighth of the base height down.
    // With a base of 8 x 16 the field of 169 x 12 units becomes 169 * 8 / 4 = 338 by 12 * 16 / 8 =
    // 24 pixels. The base is measured from the template, so the test does not depend on the font
    // found.
    EXPECT_EQ(r.Width(), MulDiv(169, base.cx, 4));
    EXPECT_EQ(r.Height(), MulDiv(12, base.cy, 8));
    EXPECT_NE(dynamic_cast<CButton*>(d.GetDlgItem(IDOK)), nullptr);
    shownName = d.GetDlgItem(23138)->GetWindowText();
    // Code without windows reaches the dialog from its control.
    CMessageTarget* target = d.GetDlgItem(23138);
    EXPECT_EQ(target->GetParentTarget(), static_cast<CMessageTarget*>(&d));
    EXPECT_EQ(target->GetParentTarget()->GetTargetKinds(), CMessageTarget::kDialog);
    EXPECT_EQ(target->GetTargetKinds(), 0u);
    // This has to come before the Click: OK reads the field into dialog.phone, which the test
    // checks after DoModal.
    d.GetDlgItem(23141)->SetWindowText("22 33 44 55");
    // The OK button ends the dialog through OnOK.
    dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
  });
  int result = dialog.DoModal();
  // The hook is shared by all dialogs and captures locals of this test by reference, so it must be
  // gone before the test returns.
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.initCount, 1);
  EXPECT_EQ(shownName, "Treverk AS");
  EXPECT_EQ(dialog.phone, "22 33 44 55");
  EXPECT_GT(base.cx, 0);
  EXPECT_FALSE(dialog.IsWindow()) << "a modal dialog's window goes when it ends";
}

namespace {

// A dialog whose paint handler draws a red block over one of its controls.
class CMarkedDialog : public CDialog {
 public:
  CMarkedDialog() : CDialog(920) {}
  int paints = 0;
  // The field is invalidated before the block is drawn on it. A repaint of the field is thus
  // pending when the red goes on, and the test that uses this dialog checks that the red is still
  // there once pending events have run.
  void OnPaint() override {
    ++paints;
    CPaintDC dc(this);
    CWnd* field = GetDlgItem(23141);
    field->Invalidate(TRUE);
    CClientDC on(field);
    CBrush red(RGB(255, 0, 0));
    CRect block(2, 2, 10, 8);
    on.FillRect(&block, &red);
  }
};

}  // namespace

// On the screen a dialog's paint handler runs when the dialog is shown or
// invalidated, and what it draws on a control stays in the picture; a
// repaint of the screen alone does not run it again.
TEST_F(FrameTest, ADialogPaintsOnItsControlsWhenShownAndWhenInvalidated) {
  CMarkedDialog dialog;
  // The counts start at -1, a value OnPaint cannot produce, so a hook that did not run fails the
  // checks instead of passing by chance.
  int shownPaints = -1, repaintPaints = -1, invalidatedPaints = -1;
  COLORREF shown = 0, invalidated = 0;
  dialog.SetModalHook([&](CDialog& d) {
    // Takes a picture of the dialog and reads one pixel of the block. The field's rectangle comes
    // in screen coordinates and is moved to the dialog's. The point 5 right and 4 down lies in the
    // block from (2, 2) to (10, 8), also when a border shifts the field's client area by up to 2
    // pixels.
    auto pixelOfBlock = [&d] {
      CWindowImage image;
      EXPECT_TRUE(image.Grab(&d));
      CRect field;
      d.GetDlgItem(23141)->GetWindowRect(&field);
      d.ScreenToClient(&field);
      return image.GetPixel(field.left + 5, field.top + 4);
    };
    d.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    shown = pixelOfBlock();
    shownPaints = dialog.paints;
    // This asks the Qt widget directly, past Invalidate, and so stands for a repaint of the screen
    // alone. The count has to stay at 1 here and go to 2 only with the Invalidate that follows.
    d.GetWidget()->repaint();
    ProcessPendingEvents();
    repaintPaints = dialog.paints;
    d.Invalidate();
    d.UpdateWindow();
    ProcessPendingEvents();
    invalidated = pixelOfBlock();
    invalidatedPaints = dialog.paints;
    // The hook has to end the dialog itself, as no user is there to do it; cancelling leaves the
    // fields unread.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  });
  dialog.DoModal();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(shownPaints, 1);
  EXPECT_EQ(shown, RGB(255, 0, 0));
  EXPECT_EQ(repaintPaints, 1);
  EXPECT_EQ(invalidatedPaints, 2);
  EXPECT_EQ(invalidated, RGB(255, 0, 0));
}

namespace {

// A document window of a size chosen before it is made.
class CSizedChild : public CMDIChildWnd {
 public:
  CSizedChild(int cx, int cy) : m_cx(cx), m_cy(cy) {}
  // Only the size is set. The position stays as the caller gave it, so that with rectDefault the
  // place is still the frame's to choose. The values go in before the base class sees the
  // structure.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    cs.cx = m_cx;
    cs.cy = m_cy;
    return CMDIChildWnd::PreCreateWindow(cs);
  }

 private:
  int m_cx, m_cy;
};

}  // namespace

// New document windows without a place of their own are cascaded from the
// active one, each within the main window's client area: one that would
// reach past it is cut, one that would start past its middle starts in the
// corner again.
TEST_F(FrameTest, NewDocumentWindowsAreCascadedWithinTheClientArea) {
  CMDIFrameWnd main;
  ASSERT_TRUE(main.Create(nullptr, "Hoved", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
  main.ShowWindow(SW_SHOW);
  ProcessPendingEvents();
  // The bounds are those of the MDI area's viewport, not of the main window, whose menu and frame
  // take room of their own. The check on the width makes sure that the second window, 300 wide and
  // one step in, fits uncut.
  const QRect client = main.GetMdiArea()->viewport()->rect();
  ASSERT_GT(client.width(), 400);
  struct Case {
    const char* name;
    int cx, cy;
  } cases[] = {{"the first", 300, 200},
               {"a second", 300, 200},
               {"one too wide for its place", client.width() - 10, 150},
               {"one too high for its place", 200, client.height() - 10}};
  std::vector<std::unique_ptr<CSizedChild>> children;
  std::vector<CRect> placed;
  for (const Case& c : cases) {
    children.push_back(std::make_unique<CSizedChild>(c.cx, c.cy));
    CSizedChild* child = children.back().get();
    ASSERT_TRUE(
        child->Create(nullptr, c.name, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &main));
    // A new window is placed relative to the active one, so each has to be active before the next
    // is created. Without this the steps of one, two and three checked below would not add up.
    child->ActivateFrame(SW_SHOWNORMAL);
    ProcessPendingEvents();
    WINDOWPLACEMENT p;
    ASSERT_TRUE(child->GetWindowPlacement(&p));
    placed.push_back(CRect(p.rcNormalPosition));
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_GE(placed[i].left, 0);
    EXPECT_GE(placed[i].top, 0);
    EXPECT_LE(placed[i].right, client.width());
    EXPECT_LE(placed[i].bottom, client.height());
  }
  EXPECT_EQ(placed[0].TopLeft(), CPoint(0, 0));
  // The step is measured from the second window, since a caption's height depends on the style in
  // use. With a step of 25 the third window starts at (50, 50); being 10 narrower than the client
  // area it would reach 40 past the right edge and is cut there, while its height of 150 stays.
  // The fourth starts at (75, 75) and is cut at the bottom in the same way.
  const int step = placed[1].left;
  EXPECT_GT(step, 10) << "a caption's height";
  EXPECT_EQ(placed[1].TopLeft(), CPoint(step, step));
  EXPECT_EQ(placed[1].Size(), CSize(300, 200));
  EXPECT_EQ(placed[2].TopLeft(), CPoint(2 * step, 2 * step));
  EXPECT_EQ(placed[2].right, client.width()) << "cut at the right edge";
  EXPECT_EQ(placed[2].Height(), 150);
  EXPECT_EQ(placed[3].TopLeft(), CPoint(3 * step, 3 * step));
  EXPECT_EQ(placed[3].bottom, client.height()) << "cut at the bottom";
  // The document windows go before the main window that holds them.
  for (auto& child : children) child->DestroyWindow();
  main.DestroyWindow();
}

// A main window disabled while another window of the program is active (a
// calculation's progress window) and coming back afterwards: the focus goes
// back to the control of the active document window that had it; and where
// that control is gone meanwhile, to the active document window, never to
// the first control of another document window, which would become the
// active one.
TEST_F(FrameTest, TheMainWindowComingBackKeepsTheActiveDocumentWindowAndItsFocus) {
  CMDIFrameWnd main;
  ASSERT_TRUE(main.Create(nullptr, "Hoved", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
  main.ShowWindow(SW_SHOW);
  CMDIChildWnd first, second;
  CEdit firstEdit, secondEdit;
  for (auto [child, edit, name] :
       {std::tuple{&first, &firstEdit, "Tabell"}, std::tuple{&second, &secondEdit, "Dok"}}) {
    ASSERT_TRUE(child->Create(nullptr, name, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, &main));
    child->ActivateFrame(SW_SHOWNORMAL);
    ASSERT_TRUE(
        edit->Create("Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 30), child, 100));
  }
  ProcessPendingEvents();
  // The round that keeps the control has to come first: the other destroys secondEdit, and no
  // later round could give it the focus again.
  for (const bool controlGoes : {false, true}) {
    SCOPED_TRACE(controlGoes ? "the control is gone" : "the control stays");
    ActivateWindow(&main);
    main.MDIActivate(&second);
    secondEdit.SetFocus();
    ProcessPendingEvents();
    ASSERT_EQ(CWnd::GetFocus(), &secondEdit);
    // The progress window comes up over the disabled main window.
    CFrameWnd progress;
    ASSERT_TRUE(progress.Create(nullptr, "Beregner", WS_OVERLAPPEDWINDOW, CRect(100, 100, 300, 200), &main));
    // The main window is disabled before the progress window is activated, the state a program is
    // in during a calculation.
    main.EnableWindow(FALSE);
    ActivateWindow(&progress);
    ProcessPendingEvents();
    // The control goes while the main window is disabled and in the background, so the place
    // remembered for the focus is out of date when the window comes back.
    if (controlGoes) secondEdit.DestroyWindow();
    // Enabled before the progress window goes, so that the main window can take the activation
    // again.
    main.EnableWindow(TRUE);
    progress.DestroyWindow();
    // The desktop activates the main window again.
    ActivateWindow(&main);
    ProcessPendingEvents();
    EXPECT_EQ(main.MDIGetActive(), &second);
    CWnd* focus = CWnd::GetFocus();
    if (controlGoes) {
      // Either the document window itself or something inside it may have the focus; firstEdit
      // would fail both. The test for null comes before IsChild, as there may be no focus window
      // at all.
      EXPECT_TRUE(focus == &second || (focus && second.IsChild(focus)));
    } else {
      EXPECT_EQ(focus, &secondEdit);
    }
  }
  first.DestroyWindow();
  second.DestroyWindow();
  main.DestroyWindow();
}

// Two ways out without OK: the window's close message, and the command IDCANCEL, which is what
// Escape sends in a dialog. The same dialog object is run twice, so DoModal also has to work again
// after it has ended once.
TEST_F(FrameTest, EscapeAndClosingCancelAModalDialog) {
  CCompanyDialog dialog;
  dialog.SetModalHook([](CDialog& d) { d.SendMessage(WM_CLOSE); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  dialog.SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  CDialog::SetModalHook(nullptr);
}

TEST(MenuResourceText, ReadsPopupsItemsShortcutsAndStates) {
  const char* text =
      "MENU 2\n"
      "  POPUP \"&Fil\"\n"
      "    ITEM 57600 \"&Ny\\tCtrl+N\"\n"
      "    SEPARATOR\n"
      "    ITEM 57616 \"Siste fil\" GRAYED\n"
      "    POPUP \"&Mer\"\n"
      "      ITEM 100 \"Ett\" CHECKED\n"
      "    END\n"
      "  END\n"
      "END\n";
  // This test does not use the fixture, so it has to start the GUI platform itself before it makes
  // menus.
  EnsureGuiPlatform();
  CMenu menu;
  std::string error;
  ASSERT_TRUE(ParseMenuResource(text, 2, menu, &error)) << error;
  ASSERT_EQ(menu.GetMenuItemCount(), 1);
  CMenu* file = menu.GetSubMenu(0);
  ASSERT_NE(file, nullptr);
  // The four are the item, the separator, the greyed item and the nested popup; a popup counts as
  // one entry whatever it holds.
  EXPECT_EQ(file->GetMenuItemCount(), 4);
  EXPECT_EQ(file->GetMenuItemID(0), 57600u);
  EXPECT_EQ(file->GetMenuItemID(1), 0u) << "separator";
  EXPECT_TRUE(file->GetMenuState(57616, MF_BYCOMMAND) & MF_GRAYED);
  // Searching by command goes down into nested popups: item 100 is two levels below the menu
  // asked.
  EXPECT_TRUE(menu.GetMenuState(100, MF_BYCOMMAND) & MF_CHECKED);
  QAction* newItem = file->GetQMenu()->actions()[0];
  // The part of the text after the tab becomes a working shortcut, not just a label.
  EXPECT_EQ(newItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  CMenu other;
  EXPECT_FALSE(ParseMenuResource(text, 3, other, &error)) << "no menu 3 in the text";
  CMenu broken;
  EXPECT_FALSE(ParseMenuResource("MENU 2\n  POPUP \"a\"\n    ITEM x \"b\"\n  END\nEND\n", 2, broken, &error));
}

TEST_F(FrameTest, RecentFileListKeepsFourNewestFirstAndShowsPathsInTheCurrentFolderShort) {
  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
  // Five paths go into four places, so /a/1.vnf, the oldest, drops out.
  for (const char* p : {"/a/1.vnf", "/a/2.vnf", "/a/3.vnf", "/a/4.vnf", "/a/5.vnf"}) list.Add(p);
  EXPECT_EQ(list[0], "/a/5.vnf");
  EXPECT_EQ(list[3], "/a/2.vnf");
  list.Add("/a/3.vnf");  // again: to the top, not twice
  EXPECT_EQ(list[0], "/a/3.vnf");
  EXPECT_EQ(list[1], "/a/5.vnf");
  EXPECT_EQ(list[2], "/a/4.vnf");
  EXPECT_EQ(list[3], "/a/2.vnf");

  std::string name;
  std::string cwd = GetCurrentDirectoryPrefix();
  // The folder's name is joined to the file without a slash, so the prefix has to end in one.
  // Adding this path pushes out /a/2.vnf and leaves here, 3, 5 and 4 in that order.
  list.Add(cwd + "here.vnf");
  ASSERT_TRUE(list.GetDisplayName(name, 0, cwd));
  EXPECT_EQ(name, "here.vnf");
  ASSERT_TRUE(list.GetDisplayName(name, 1, cwd));
  EXPECT_EQ(name, "/a/3.vnf");

  list.WriteList();
  // A second list with the same section and entry names has to find in the profile what the first
  // one wrote there.
  CRecentFileList read(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
  read.ReadList();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(read[i], list[i]);

  // The menu: the placeholder becomes one item per filled place.
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 57600, "&Ny");
  menu.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Siste fil");
  menu.AppendMenu(MF_STRING, 57665, "&Avslutt");
  CCmdUI ui;
  ui.m_pMenu = &menu;
  ui.m_nID = ID_FILE_MRU_FILE1;
  // The position of the placeholder in the menu, where the file items are to be put in.
  ui.m_nIndex = 1;
  list.UpdateMenu(&ui);
  // Three items less the placeholder plus four files make 6. The files take consecutive ids from
  // ID_FILE_MRU_FILE1, so the one at position 4 has that id + 3, and the item after them is only
  // moved down.
  ASSERT_EQ(menu.GetMenuItemCount(), 6);
  EXPECT_EQ(menu.GetMenuString(1, MF_BYPOSITION), "&1 here.vnf");
  EXPECT_EQ(menu.GetMenuString(2, MF_BYPOSITION), "&2 /a/3.vnf");
  EXPECT_EQ(menu.GetMenuItemID(4), ID_FILE_MRU_FILE1 + 3);
  EXPECT_EQ(menu.GetMenuItemID(5), 57665u);

  CRecentFileList empty(ID_FILE_MRU_FILE1, "Tom", "File%d", 4);
  CMenu menu2;
  menu2.CreatePopupMenu();
  menu2.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Siste fil");
  CCmdUI ui2;
  ui2.m_pMenu = &menu2;
  ui2.m_nID = ID_FILE_MRU_FILE1;
  empty.UpdateMenu(&ui2);
  EXPECT_EQ(menu2.GetMenuItemCount(), 1) << "an empty list keeps the placeholder";
  // The flag is set when Enable is called on the item, so the list has settled the placeholder's
  // state itself.
  EXPECT_TRUE(ui2.m_bEnableChanged);
}

TEST_F(FrameTest, SplashShowsAtOnceAndClosesItselfWithoutBlocking) {
  SetProgramStringTable("VNKALB");
  CSplashWnd splash;
  ASSERT_TRUE(splash.Create(4, 200));
  EXPECT_TRUE(splash.IsWindowVisible()) << "shown when Create returns";
  // The wait ends as soon as the window is gone; the 3000 ms are only a limit, far above the 200
  // ms the splash was asked to stay.
  EXPECT_TRUE(ProcessEventsUntil([&] { return !splash.IsWindow(); }, 3000));
  CSplashWnd none;
  EXPECT_FALSE(none.Create(999999, 200)) << "no such bitmap";
}

// A frame loaded from a resource id takes the icon of that id at every size
// drawn; a main window's icon is the program's, which its dialogs show. Each
// program has its own icon.
TEST_F(FrameTest, LoadedFrameTakesTheProgramsIconAtEverySize) {
  QIcon seen[2];
  const char* programs[] = {"VNKALB", "VNPELM"};
  for (int i = 0; i < 2; ++i) {
    SetProgramStringTable(programs[i]);
    std::vector<int> sizes;
    // The same id 2 is looked up for both programs; the name set just before decides whose
    // pictures are found.
    for (std::string_view png : FindIconResources(2)) {
      QImage image;
      ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()),
                                     "PNG"));
      EXPECT_EQ(image.width(), image.height());
      sizes.push_back(image.width());
    }
    // Sorted first, so that the order in which the pictures are stored does not matter.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256})) << programs[i];
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(2, WS_OVERLAPPEDWINDOW));
    seen[i] = frame.GetWidget()->windowIcon();
    EXPECT_FALSE(seen[i].isNull());
    EXPECT_EQ(seen[i].availableSizes().size(), 8);
    // Equal cache keys mean that the application has the very same icon, not one that merely looks
    // alike.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), seen[i].cacheKey());
    frame.DestroyWindow();
  }
  EXPECT_NE(seen[0].pixmap(32).toImage(), seen[1].pixmap(32).toImage());
  // The application's icon outlives the frame, so it is taken away again for the tests that
  // follow.
  QApplication::setWindowIcon(QIcon());
}

// The first frame saves its layout and is destroyed at the end of the inner block; a second one,
// built anew, then loads it. What comes back can thus only come from the saved state, not from a
// window still there.
TEST_F(FrameTest, PlacementAndBarLayoutComeBack) {
  SetProgramStringTable("VNKALB");
  CRect placed(40, 50, 640, 530);
  {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    ASSERT_TRUE(bar.LoadToolBar(2));
    EXPECT_EQ(bar.GetCount(), 28);
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    frame.ShowWindow(SW_SHOW);
    WINDOWPLACEMENT wp;
    // The placement is read first, so that the fields the test does not change keep valid values
    // when it is set again.
    ASSERT_TRUE(frame.GetWindowPlacement(&wp));
    wp.rcNormalPosition = placed;
    wp.showCmd = SW_SHOWNORMAL;
    ASSERT_TRUE(frame.SetWindowPlacement(&wp));
    frame.ShowControlBar(&status, FALSE, FALSE);
    frame.SaveBarState("Oppsett");
    ASSERT_TRUE(frame.GetWindowPlacement(&wp));
    EXPECT_EQ(CRect(wp.rcNormalPosition), placed);
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
  }
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  CStatusBar status;
  ASSERT_TRUE(status.Create(&frame));
  frame.ShowWindow(SW_SHOW);
  // A new status bar starts visible. This is checked before loading, so that its being hidden
  // afterwards is the work of LoadBarState.
  EXPECT_TRUE(status.IsVisible());
  ASSERT_TRUE(frame.LoadBarState("Oppsett"));
  EXPECT_FALSE(status.IsVisible()) << "the hidden status bar stays hidden";
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_FALSE(frame.LoadBarState("Ingen")) << "no layout under that name";
}

namespace {

// Has one command of each sort the update has to tell apart: 57600 with a handler only, 57603 with
// a handler and an update handler that disables it, while 57601 is not in its map.
class UpdateFrame : public CFrameWnd {
 public:
  void OnUpdateSave(CCmdUI* ui) { ui->Enable(FALSE); }
  // Does nothing when called; its entries in the message map are what count, since a command with
  // a handler has its button enabled.
  void OnCommandSeen() {}
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(UpdateFrame, CFrameWnd)
ON_COMMAND(57600, OnCommandSeen)
ON_COMMAND(57603, OnCommandSeen)
ON_UPDATE_COMMAND_UI(57603, OnUpdateSave)
END_MESSAGE_MAP()

}  // namespace

TEST_F(FrameTest, StatusBarShowsPromptsAndToolBarButtonsFollowTheirCommands) {
  SetProgramStringTable("VNKALB");
  UpdateFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.LoadToolBar(2));
  CStatusBar status;
  ASSERT_TRUE(status.Create(&frame));
  const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
  ASSERT_TRUE(status.SetIndicators(panes, 2));

  frame.SetMessageText(57600);
  // Only the first line of a command's string is the prompt, so the rest must not show in the
  // pane.
  EXPECT_EQ(status.GetPaneText(0), FirstLine(LoadString(57600)));
  frame.SetMessageText("fri tekst");
  EXPECT_EQ(status.GetPaneText(0), "fri tekst");
  EXPECT_EQ(bar.GetButtonToolTip(0), "Nytt");

  // Buttons and panes are brought up to date by this message, normally sent when the program is
  // idle. The test sends it itself, first to the frame and then to the windows in it, so that the
  // result does not depend on an idle moment.
  frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(57600))) << "has a handler";
  EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(57603))) << "its update handler disables it";
  EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(57601))) << "no handler anywhere";
  EXPECT_EQ(status.GetPaneText(1), "") << "an indicator without a handler shows nothing";
}

namespace {

// Records the commands in the order they arrive. A command sent twice shows as two entries, which
// a simple flag would hide.
class CountingFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  void OnNew() { commands.push_back(57600); }
  void OnDeeper() { commands.push_back(100); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CountingFrame, CFrameWnd)
ON_COMMAND(57600, OnNew)
ON_COMMAND(100, OnDeeper)
END_MESSAGE_MAP()

}  // namespace

TEST_F(FrameTest, AMenuItemSendsItsCommandOnceWhetherClickedOrReachedByItsShortcut) {
  const char* text =
      "MENU 2\n"
      "  POPUP \"&Fil\"\n"
      "    ITEM 57600 \"&Ny\\tCtrl+N\"\n"
      "    POPUP \"&Mer\"\n"
      "      ITEM 100 \"Dypere\\tCtrl+K\"\n"
      "    END\n"
      "  END\n"
      "END\n";
  CountingFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
  CMenu menu;
  std::string error;
  ASSERT_TRUE(ParseMenuResource(text, 2, menu, &error)) << error;
  ASSERT_TRUE(frame.SetMenu(&menu));
  frame.ShowWindow(SW_SHOW);
  // Shortcuts work only in the active window, so the frame is activated and given the focus, and
  // pending events are run, before any key is simulated.
  frame.GetWidget()->activateWindow();
  frame.SetFocus();
  ProcessPendingEvents();

  // The shortcuts, also of an item two menus down.
  SimulateKey('N', kSimControl);
  SimulateKey('K', kSimControl);
  EXPECT_EQ(frame.commands, std::vector<UINT>({57600, 100}));

  // Chosen in the open menu from the bar: one command, not one per menu.
  frame.commands.clear();
  QMenu* file = menu.GetSubMenu(0)->GetQMenu();
  auto* bar = frame.GetMainWindowWidget()->menuBar();
  // Opens the popup from the menu bar as a user would. The Return key is then sent to the open
  // popup itself, with its first item active, so the choice goes through the nested menus' own
  // handling.
  bar->setActiveAction(file->menuAction());
  ProcessPendingEvents();
  ASSERT_TRUE(file->isVisible());
  file->setActiveAction(file->actions()[0]);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(file, &enter);
  ProcessPendingEvents();
  EXPECT_EQ(frame.commands, std::vector<UINT>({57600}));
  frame.DestroyWindow();
}

// The lock keys' panes light while their lock is on: a Caps Lock pressed in
// the window turns the key state's toggle bit and the CAP pane on, a second
// press turns both off; Num Lock and Scroll Lock stay as they were.
TEST_F(FrameTest, LockKeyPanesShowTheToggleStateOfTheirKeys) {
  SetProgramStringTable("VNKALB");
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
  CStatusBar status;
  ASSERT_TRUE(status.Create(&frame));
  const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
  ASSERT_TRUE(status.SetIndicators(panes, 4));
  frame.ShowWindow(SW_SHOW);
  // Runs one idle update and joins the three lock panes into one text, so a single comparison
  // covers them all: with only Caps Lock on it is "CAP||".
  auto update = [&] {
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0);
    return status.GetPaneText(1) + "|" + status.GetPaneText(2) + "|" + status.GetPaneText(3);
  };
  // The lowest bit of the key state is the toggle, the bit 0x8000 tells whether the key is down.
  // The machine's locks may be on or off when the test starts, so what it expects is derived from
  // the state found.
  const bool capsAtStart = (GetKeyState(VK_CAPITAL) & 1) != 0;
  const bool numAtStart = (GetKeyState(VK_NUMLOCK) & 1) != 0;
  const std::string num = numAtStart ? "NUM" : "";
  const std::string scrl = (GetKeyState(VK_SCROLL) & 1) != 0 ? "SCRL" : "";
  EXPECT_EQ(update(), (capsAtStart ? "CAP" : "") + std::string("|") + num + "|" + scrl);

  SimulateWindowKey(&frame, VK_CAPITAL);
  EXPECT_EQ((GetKeyState(VK_CAPITAL) & 1) != 0, !capsAtStart);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 0x8000, 0) << "released again";
  EXPECT_EQ(update(), (capsAtStart ? "" : "CAP") + std::string("|") + num + "|" + scrl);
  EXPECT_EQ((GetKeyState(VK_NUMLOCK) & 1) != 0, numAtStart);

  // The second press also leaves Caps Lock as the test found it.
  SimulateWindowKey(&frame, VK_CAPITAL);
  EXPECT_EQ((GetKeyState(VK_CAPITAL) & 1) != 0, capsAtStart);
  EXPECT_EQ(update(), (capsAtStart ? "CAP" : "") + std::string("|") + num + "|" + scrl);
  frame.DestroyWindow();
}
