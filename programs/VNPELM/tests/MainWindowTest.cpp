// VNPELM after its start: the main window's title and tool bar, and the
// layout of its bars kept though the program's texts name no key for it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/ui/AboutDialog.h"
#include "framework/ui/HiddenInfoDlg.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/ui/tests/TimberProgramTestSupport.h"

namespace {

constexpr char kProgramName[] = "VNPELM";
using TestedPelmo = CRecordedProgram<CVnPelmoApp, CMainFrame>;
using PelmoTest = ProgramTest<kProgramName>;

}  // namespace

TEST_F(PelmoTest, MainWindowAfterTheStartHasItsTitleAndToolBar) {
  TestedPelmo app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_TRUE(app.messages.empty());
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetWindowText(), "Q-VINT Tre Pelmora");
  EXPECT_EQ(app.GetModuleNumber(), 14);
  EXPECT_EQ(app.GetFileFormatVersion(), 622);
  std::string ext;
  app.GetFilterExt(ext, TRUE);
  EXPECT_EQ(ext, ".vne");
  auto* bar = dynamic_cast<CToolBar*>(frame->GetControlBar(59392));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetCount(), 22);
  CWindowImage image;
  ASSERT_TRUE(image.Grab(frame));
  EXPECT_TRUE(CViewShots().Save(image, "VNPELM-main-window.png"));
  EndProgram(app);
}

TEST_F(PelmoTest, BarLayoutIsKeptFromOneRunToTheNext) {
  {
    TestedPelmo app;
    ASSERT_TRUE(app.InitInstance());
    app.Frame()->ShowControlBar(&app.Frame()->m_wndStatusBar, FALSE, FALSE);
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
  }
  TestedPelmo app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_FALSE(app.Frame()->m_wndStatusBar.IsVisible());
  EXPECT_TRUE(app.Frame()->m_wndToolBar.IsVisible());
  EndProgram(app);
}

// Without a document every enabled command acts (the table of what each
// does is the framework's; see VNKALB's test).
TEST_F(PelmoTest, WithoutADocumentEveryEnabledCommandActs) {
  TestedPelmo app;
  ASSERT_TRUE(app.InitInstance());
  app.OnIdle(0);
  const std::set<UINT> enabled = EnabledCommands(app.Frame());
  EXPECT_EQ(enabled, (std::set<UINT>{26005, 26020, 26074, 26201, 26202, 26203, 26208, 57600, 57601, 57606,
                                     57664, 57665, 59392, 59393}));
  ProgramCommandActs acts = TableCommandActs(app, app.Frame());
  // File New opens a new cross-section document in its window.
  acts[57600] = [&app](const CommandEffects&) {
    CDocTemplate* main = app.GetMainDocTemplate();
    return main && main->GetDocuments().size() == 1;
  };
  ExpectEveryCommandActs(app, app.Frame(), enabled, acts);
  EndProgram(app);
}

// The about box shows every text whole, the program's standard name and
// purpose included.
TEST_F(PelmoTest, AboutBoxShowsEveryTextWhole) {
  TestedPelmo app;
  ASSERT_TRUE(app.InitInstance());
  CAboutDialog about;
  EXPECT_EQ(TextsCutInModalDialog(about, "VNPELM-about.png"), std::vector<std::string>{});
  EndProgram(app);
}

// The development team from the about box shows every line whole.
TEST_F(PelmoTest, TheDevelopmentTeamShowsEveryLineWhole) {
  TestedPelmo app;
  ASSERT_TRUE(app.InitInstance());
  UINT shown = 0;
  {
    CScopedHook hook(&CDialog::SetModalHook, [&shown](CDialog& dialog) {
      shown = dialog.GetTemplateId();
      dialog.EndDialog(IDOK);
    });
    app.ShowHiddenInfo();
  }
  EXPECT_EQ(shown, 500u);
  CHiddenInfoDlg team;
  EXPECT_EQ(TextsCutInModalDialog(team, "VNPELM-team.png"), std::vector<std::string>{});
  EndProgram(app);
}

// Without a document the menu bar is the same at every start, also once
// the desktop has made the window active with the standard table opened
// hidden meanwhile; the main window fills the screen at the first start
// and opens maximised again when it was closed so.
TEST_F(PelmoTest, TheMenuBarAtTheStartAndTheMainWindowMaximisedTheFirstTime) {
  const std::vector<std::string> expected = {"&Fil", "V&is", "&Tverrsnitt", "&Vindu", "&Hjelp"};
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    TestedPelmo app;
    ASSERT_TRUE(app.InitInstance());
    ActivateWindow(app.Frame());
    ProcessPendingEvents();
    std::vector<std::string> titles;
    CMenu* menu = app.Frame()->GetMenu();
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
      titles.push_back(menu->GetMenuString(i, MF_BYPOSITION));
    EXPECT_EQ(titles, expected);
    WINDOWPLACEMENT p;
    ASSERT_TRUE(app.Frame()->GetWindowPlacement(&p));
    EXPECT_EQ(p.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
  }
}
