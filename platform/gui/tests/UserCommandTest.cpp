// A command of the user's (a menu item clicked or reached by its shortcut,
// a tool-bar button, an item of a context menu) and the close of a frame
// that holds the focus ask the application first to store the input the
// focused control holds; when the application answers that the input was
// refused, the command is not given and the frame stays. A context menu
// answered by a test's responder shows the states its update handlers give,
// as the menu a user opens does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/AppProfile.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// An application whose store of the focused input answers as told.
class CStoringApp : public CWinApp {
 public:
  BOOL CommitFocusedInput() override {
    ++asked;
    return stored;
  }
  BOOL stored = TRUE;
  int asked = 0;
};

class CommandFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  void OnNew() { commands.push_back(ID_FILE_NEW); }
  void OnOpen() { commands.push_back(ID_FILE_OPEN); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CommandFrame, CFrameWnd)
ON_COMMAND(ID_FILE_NEW, OnNew)
ON_COMMAND(ID_FILE_OPEN, OnOpen)
END_MESSAGE_MAP()

// A frame whose update handler tells whether Åpne acts now.
class UpdatingFrame : public CFrameWnd {
 public:
  std::vector<UINT> commands;
  BOOL openActs = FALSE;
  void OnNew() { commands.push_back(ID_FILE_NEW); }
  void OnOpen() { commands.push_back(ID_FILE_OPEN); }
  void OnSave() { commands.push_back(ID_FILE_SAVE); }
  void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(openActs); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(UpdatingFrame, CFrameWnd)
ON_COMMAND(ID_FILE_NEW, OnNew)
ON_COMMAND(ID_FILE_OPEN, OnOpen)
ON_COMMAND(ID_FILE_SAVE, OnSave)
ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateOpen)
END_MESSAGE_MAP()

class UserCommandTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureGuiPlatform();
    SetApplicationProfile("KVL\\QVINT\\Duvaru\\TEST_32", "TEST");
    SetProgramStringTable("VNKALB");
  }
  void TearDown() override {
    CMenu::SetPopupResponder(nullptr);
    ClearApplicationProfile();
    SetProgramStringTable("");
    TempConfigHome::TearDown();
  }
};

}  // namespace

TEST_F(UserCommandTest, CommandsAndTheCloseWaitForThePendingInputToBeStored) {
  CStoringApp app;
  CommandFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 400)));
  CMenu menu;
  std::string error;
  ASSERT_TRUE(ParseMenuResource("MENU 2\n  POPUP \"&Fil\"\n    ITEM 57600 \"&Ny\\tCtrl+N\"\n  END\nEND\n", 2,
                                menu, &error))
      << error;
  ASSERT_TRUE(frame.SetMenu(&menu));
  frame.EnableDocking(CBRS_ALIGN_ANY);
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
  ASSERT_TRUE(bar.LoadToolBar(2));
  frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
  frame.ShowWindow(SW_SHOW);
  frame.GetWidget()->activateWindow();
  frame.SetFocus();
  ProcessPendingEvents();
  CRect open;
  bar.GetItemRect(bar.CommandToIndex(ID_FILE_OPEN), &open);
  ASSERT_FALSE(open.IsRectEmpty());
  CMenu context;
  ASSERT_TRUE(context.CreatePopupMenu());
  context.AppendMenu(MF_STRING, ID_FILE_OPEN, "&Åpne");
  CMenu::SetPopupResponder([](const CMenu&, CPoint) { return static_cast<UINT>(ID_FILE_OPEN); });
  QMenu* file = menu.GetSubMenu(0)->GetQMenu();

  // Each way a user gives a command, as the store answers.
  auto everyWay = [&] {
    SimulateKey('N', kSimControl);
    frame.GetMainWindowWidget()->menuBar()->setActiveAction(file->menuAction());
    ProcessPendingEvents();
    file->setActiveAction(file->actions()[0]);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(file, &enter);
    ProcessPendingEvents();
    SimulateClick(&bar, open.CenterPoint());
    ProcessPendingEvents();
    context.TrackPopupMenu(0, 10, 10, &frame);
    ProcessPendingEvents();
  };
  app.stored = FALSE;
  everyWay();
  EXPECT_EQ(app.asked, 4);
  EXPECT_TRUE(frame.commands.empty()) << "a refused input stops every command";
  app.stored = TRUE;
  everyWay();
  EXPECT_EQ(app.asked, 8);
  EXPECT_EQ(frame.commands, (std::vector<UINT>{ID_FILE_NEW, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_OPEN}));

  // The frame's close: refused input keeps it, stored input lets it close.
  app.stored = FALSE;
  frame.SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  EXPECT_EQ(app.asked, 9);
  ASSERT_NE(frame.m_hWnd, nullptr) << "the frame stays";
  app.stored = TRUE;
  frame.SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  EXPECT_EQ(app.asked, 10);
  EXPECT_EQ(frame.m_hWnd, nullptr) << "the frame closed";
}

// The items of a context menu and of its sub-menu take their states from
// the owner's update handlers before a responder answers, as before a user
// sees them: an item whose handler says it cannot act, and one no window
// handles, are grey and choose nothing.
TEST_F(UserCommandTest, AResponderSeesTheStatesTheUpdateHandlersGive) {
  CStoringApp app;
  UpdatingFrame frame;
  ASSERT_TRUE(frame.Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 400)));
  CMenu context;
  ASSERT_TRUE(context.CreatePopupMenu());
  context.AppendMenu(MF_STRING, ID_FILE_NEW, "&Ny");
  context.AppendMenu(MF_STRING, ID_FILE_OPEN, "&Åpne");
  auto more = std::make_unique<CMenu>();
  ASSERT_TRUE(more->CreatePopupMenu());
  more->AppendMenu(MF_STRING, ID_FILE_SAVE, "&Lagre");
  more->AppendMenu(MF_STRING, ID_FILE_CLOSE, "L&ukk");
  ASSERT_NE(context.AppendSubMenu(std::move(more), "&Mer"), nullptr);
  std::vector<UINT> grey;
  UINT choice = ID_FILE_OPEN;
  CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) {
    grey.clear();
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_CLOSE})
      if (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) grey.push_back(id);
    return choice;
  });
  context.TrackPopupMenu(0, 10, 10, &frame);
  ProcessPendingEvents();
  EXPECT_EQ(grey, (std::vector<UINT>{ID_FILE_OPEN, ID_FILE_CLOSE}));
  EXPECT_TRUE(frame.commands.empty()) << "a grey item chooses nothing";

  frame.openActs = TRUE;
  context.TrackPopupMenu(0, 10, 10, &frame);
  choice = ID_FILE_CLOSE;
  context.TrackPopupMenu(0, 10, 10, &frame);
  choice = ID_FILE_SAVE;
  context.TrackPopupMenu(0, 10, 10, &frame);
  ProcessPendingEvents();
  EXPECT_EQ(grey, (std::vector<UINT>{ID_FILE_CLOSE}));
  EXPECT_EQ(frame.commands, (std::vector<UINT>{ID_FILE_OPEN, ID_FILE_SAVE}));
  frame.DestroyWindow();
}
