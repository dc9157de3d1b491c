// VNKALB after its start: the main window's title, tool bar and picture, and
// its placement and bar layout kept from one run to the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/AboutDialog.h"
#include "framework/ui/tests/ProgramCommandLine.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/ui/tests/TimberProgramTestSupport.h"

namespace {

constexpr char kProgramName[] = "VNKALB";
using TestedKalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;
using KalbroTest = ProgramTest<kProgramName>;

}  // namespace

TEST_F(KalbroTest, MainWindowAfterTheStartHasItsTitleAndToolBar) {
  TestedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_TRUE(app.messages.empty());
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(frame->GetWindowText(), "Q-VINT Tre Kalbro");
  EXPECT_EQ(app.GetModuleNumber(), 15);
  EXPECT_EQ(app.GetDesignCode(), 1);
  EXPECT_EQ(app.GetFileFormatVersion(), 622);
  EXPECT_EQ(GetProgramStringTable(), "VNKALB");

  auto* bar = dynamic_cast<CToolBar*>(frame->GetControlBar(59392));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsVisible());
  ASSERT_EQ(bar->GetCount(), 28);
  EXPECT_EQ(bar->GetItemID(0), 57600u);
  EXPECT_EQ(bar->GetItemID(3), 0u) << "separator";
  EXPECT_EQ(bar->GetItemID(27), 57669u);
  EXPECT_EQ(bar->GetWindowText(), "Kontinuerlig bjelke");
  ASSERT_NE(frame->GetHelpWindow(), nullptr);
  EXPECT_TRUE(frame->GetHelpWindow()->IsVisible());
  EXPECT_NE(frame->GetControlBar(59393), nullptr);

  // The picture of the window: the tool bar's place holds its buttons' images.
  CWindowImage image;
  ASSERT_TRUE(image.Grab(frame));
  EXPECT_TRUE(CViewShots().Save(image, "VNKALB-main-window.png"));
  CRect window, tools;
  frame->GetWindowRect(&window);
  bar->GetWindowRect(&tools);
  tools.OffsetRect(-window.left, -window.top);
  ASSERT_GT(tools.Width(), 16 * 22);
  EXPECT_GT(image.CountColours(tools), 6) << "the button images are drawn";
  EXPECT_EQ(image.GetWidth(), window.Width());
  EndProgram(app);
}

TEST_F(KalbroTest, PlacementAndBarLayoutAreKeptFromOneRunToTheNext) {
  const CRect placed(60, 40, 860, 640);
  {
    TestedKalbro app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.Frame();
    WINDOWPLACEMENT wp;
    ASSERT_TRUE(frame->GetWindowPlacement(&wp));
    wp.rcNormalPosition = placed;
    wp.showCmd = SW_SHOWNORMAL;
    frame->SetWindowPlacement(&wp);
    frame->ShowControlBar(&frame->m_wndToolBar, FALSE, FALSE);
    frame->ShowControlBar(&frame->m_wndHelp, FALSE, FALSE);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.GetMainWnd(), nullptr) << "closed";
    EndProgram(app);
  }
  TestedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.Frame();
  WINDOWPLACEMENT wp;
  ASSERT_TRUE(frame->GetWindowPlacement(&wp));
  EXPECT_EQ(CRect(wp.rcNormalPosition), placed);
  EXPECT_FALSE(frame->m_wndToolBar.IsVisible());
  EXPECT_FALSE(frame->m_wndHelp.IsVisible());
  EXPECT_TRUE(frame->m_wndStatusBar.IsVisible());
  EndProgram(app);
}

// A new user who starts the program without a document finds no dead
// command: the enabled menu items and tool-bar buttons are exactly those that
// can act without a document, and each of them does. File New (and
// "&Statikk") makes a statics document in its window, File Open shows the
// file dialog, and the table commands act on the tables opened (hidden) at
// the start.
TEST_F(KalbroTest, WithoutADocumentEveryEnabledCommandActs) {
  TestedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  app.OnIdle(0);
  const std::set<UINT> enabled = EnabledCommands(app.Frame());
  EXPECT_EQ(enabled, (std::set<UINT>{26005, 26020, 26074, 26201, 26202, 26203, 26208, 31004, 32784, 57600,
                                     57601, 57606, 57664, 57665, 57669, 59392, 59393}));
  bool fileDialog = false;
  CFileDialog::SetResponder([&](CFileDialog&) {
    fileDialog = true;
    return IDCANCEL;
  });
  app.Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
  CFileDialog::SetResponder(nullptr);
  EXPECT_TRUE(fileDialog) << "File Open shows the file dialog";
  // File New asks for the model (dialog 501, the statics preset); the model
  // commands make their documents at once.
  const std::pair<UINT, const char*> makers[] = {{ID_FILE_NEW, "Statikk for kontinuerlig bjelke"},
                                                 {32784, "Statikk for kontinuerlig bjelke"},
                                                 {31004, "Dimensjonering av kalbro"}};
  for (const auto& [command, title] : makers) {
    SCOPED_TRACE(command);
    int asked = 0;
    CDialog::SetModalHook([&](CDialog& d) {
      ++asked;
      EXPECT_EQ(d.GetTemplateId(), 501u);
      d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    app.Frame()->SendMessage(WM_COMMAND, command, 0);
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ(asked, command == ID_FILE_NEW ? 1 : 0);
    CMDIChildWnd* child = app.Frame()->MDIGetActive();
    ASSERT_NE(child, nullptr) << "a document window opens";
    EXPECT_NE(child->GetWindowText().find(title), std::string::npos) << child->GetWindowText();
    child->SendMessage(WM_CLOSE);
  }
  std::set<UINT> others = enabled;
  for (UINT shown : {31004u, 32784u, 57600u, 57601u}) others.erase(shown);
  ExpectEveryCommandActs(app, app.Frame(), others, TableCommandActs(app, app.Frame()));
  EXPECT_TRUE(app.messages.empty());
  EndProgram(app);
}

// A file named on the command line that cannot be opened gives one message,
// in Norwegian, with its whole path and the cause; the start goes on to the
// main window.
TEST_F(KalbroTest, AFileOnTheCommandLineThatDoesNotOpenGivesOneMessageWithItsPath) {
  MakeCommandLineFiles(Root(), ".vnf", 15);
  WriteBytes(Root() + "/notat.vnf", std::string(4000, 'x'));
  struct Case {
    const char* name;
    std::string message;
  };
  const std::string root = Root() + "/";
  const Case cases[] = {
      {"ror.vnf", "Kan ikke åpne dokumentet.\n" + root + "ror.vnf\nHar ikke adgang til filen."},
      {"mappe.vnf", "Kan ikke åpne dokumentet.\n" + root + "mappe.vnf\nDette er en mappe, ikke en fil."},
      {"mangler.vnf", "Kan ikke åpne dokumentet.\n" + root + "mangler.vnf\nFilen ble ikke funnet."},
      {"notat.vnf", "Kan ikke åpne dokumentet.\n" + root + "notat.vnf\nDette er ikke en Q-VINT fil."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestedKalbro app;
    app.m_lpCmdLine = root + c.name;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.messages, std::vector<std::string>{c.message});
    ASSERT_NE(app.Frame(), nullptr);
    EXPECT_TRUE(app.Frame()->IsWindowVisible());
    EndProgram(app);
  }
}

TEST(KalbroPrograms, TheFamilysExecutablesAreFoundBesideThisOne) {
  std::string self = GetModuleFilePath();
  std::string folder = self.substr(0, self.find_last_of('/'));
  EXPECT_EQ(FindProgramExecutable("VNKALB"), folder + "/VNKALB");
}

// The about box shows every text whole, the program's standard name and
// purpose included.
TEST_F(KalbroTest, AboutBoxShowsEveryTextWhole) {
  TestedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CAboutDialog about;
  EXPECT_EQ(TextsCutInModalDialog(about, "VNKALB-about.png"), std::vector<std::string>{});
  EndProgram(app);
}

// A new user makes a statics document with File New, sees its window with
// the data tree and the menus "&Data" and "R&esultater", saves it, and opens
// it again.
TEST_F(KalbroTest, FileNewMakesAStaticsDocumentThatIsSavedAndOpenedAgain) {
  const std::string path = Root() + "/bjelke.vnf";
  {
    TestedKalbro app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.Frame();
    frame->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    // The model question: the statics ("&Lodvik") as preset.
    CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->GetWindowText().find("Statikk for kontinuerlig bjelke"), std::string::npos);
    auto* document = dynamic_cast<CBjelkeDocument*>(child->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    std::vector<std::string> menus;
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) menus.push_back(menu->GetMenuString(i, MF_BYPOSITION));
    EXPECT_NE(std::find(menus.begin(), menus.end(), "&Data"), menus.end());
    EXPECT_NE(std::find(menus.begin(), menus.end(), "R&esultater"), menus.end());
    // The picture: the tree pane shows its items with their images.
    CLodvieTreeControlView* tree = TreeViewOf(document);
    ASSERT_NE(tree, nullptr);
    CWindowImage image;
    ASSERT_TRUE(image.Grab(frame));
    EXPECT_TRUE(CViewShots().Save(image, "VNKALB-statics-document.png"));
    CWindowImage treeImage;
    ASSERT_TRUE(treeImage.Grab(tree));
    CRect all(0, 0, treeImage.GetWidth(), treeImage.GetHeight());
    EXPECT_GT(treeImage.CountColours(all), 4) << "texts and images are drawn";
    EXPECT_TRUE(document->OnSaveDocument(path.c_str()));
    EndProgram(app);
  }
  TestedKalbro app;
  app.m_lpCmdLine = path;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  CMDIChildWnd* child = app.Frame()->MDIGetActive();
  ASSERT_NE(child, nullptr);
  auto* document = dynamic_cast<CBjelkeDocument*>(child->GetActiveDocument());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetBeamRoot()->GetBeamKind(), 0);
  EXPECT_EQ(document->GetBeamRoot()->GetNodes()->GetRecordCount(), 1) << "the new model's first support";
  EndProgram(app);
}

namespace {

// The titles of the main window's menu bar.
std::vector<std::string> MenuBarTitles(CMainFrame* frame) {
  std::vector<std::string> titles;
  CMenu* menu = frame->GetMenu();
  for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
    titles.push_back(menu->GetMenuString(i, MF_BYPOSITION));
  return titles;
}

}  // namespace

// Without a document the menu bar is the same at every start, with the
// "Modell" menu: after a plain start, after a start whose command-line
// file does not open, and once the desktop has made the window active
// (with the standard table opened hidden meanwhile).
TEST_F(KalbroTest, TheMenuBarWithoutADocumentIsTheSameAtEveryStart) {
  const std::vector<std::string> expected = {"&Fil", "V&is", "&Modell", "&Tverrsnitt", "&Vindu", "&Hjelp"};
  for (const char* commandLine : {"", "mangler.vnf"}) {
    SCOPED_TRACE(commandLine);
    TestedKalbro app;
    if (*commandLine) app.m_lpCmdLine = Root() + "/" + commandLine;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(MenuBarTitles(app.Frame()), expected) << "at once";
    ActivateWindow(app.Frame());
    ProcessPendingEvents();
    EXPECT_EQ(MenuBarTitles(app.Frame()), expected) << "active";
    EXPECT_EQ(app.Frame()->MDIGetActive(), nullptr);
    EndProgram(app);
  }
}

// The main window fills the screen at the first start; later it opens as
// it was closed: maximised, or at its place.
TEST_F(KalbroTest, TheMainWindowOpensAsItWasLastClosedAndMaximisedTheFirstTime) {
  auto shown = [](CMainFrame* frame) {
    WINDOWPLACEMENT p;
    EXPECT_TRUE(frame->GetWindowPlacement(&p));
    return p;
  };
  const CRect placed(40, 30, 740, 530);
  {
    TestedKalbro app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(shown(app.Frame()).showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED)) << "the first start";
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
  }
  {
    TestedKalbro app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(shown(app.Frame()).showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED)) << "closed maximised";
    WINDOWPLACEMENT p = shown(app.Frame());
    p.showCmd = SW_SHOWNORMAL;
    p.rcNormalPosition = placed;
    app.Frame()->SetWindowPlacement(&p);
    app.Frame()->SendMessage(WM_CLOSE);
    EndProgram(app);
  }
  TestedKalbro app;
  ASSERT_TRUE(app.InitInstance());
  const WINDOWPLACEMENT p = shown(app.Frame());
  EXPECT_EQ(p.showCmd, static_cast<UINT>(SW_SHOWNORMAL)) << "closed at its place";
  EXPECT_EQ(CRect(p.rcNormalPosition), placed);
  EndProgram(app);
}
