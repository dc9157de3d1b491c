// The context help of VNPELM has a topic for every place a user can click
// with the help pointer (Shift+F1): each command of the menu bar (without a
// document, with one, in a table's window) and of the tool bars (the
// program's and those of the forms), each window of the document window
// (the tree, every form and table it opens, the section drawing) and of a
// table's window, and the help pane. A user's clicks reach the topics of
// the forces table and of a tool-bar command, and an empty pane of a
// document window shows the document window's topic (a table window's
// empty pane the table's). The help names the program as the program names
// itself.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/HelpTopicsSupport.h"
#include "platform/base/HelpFile.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/ui/EmptyView.h"

namespace {

class PelmoHelpTopicsTest : public PelmoAppTest {
 protected:
  void TearDown() override {
    CloseHelpViewer();
    PelmoAppTest::TearDown();
  }
  static std::string HelpFilePath(const std::string& name) {
    const std::string module = GetModuleFilePath();
    return module.substr(0, module.find_last_of('/')) + "/" + name;
  }
  // Shift+F1 and a click into the window: the topic the help viewer shows.
  static CHelpViewerState HelpOfAClickInto(CMainFrame* main, CWnd* window) {
    ActivateWindow(main);
    PressKey(VK_F1, KEY_SHIFT);
    ProcessPendingEvents();
    CRect client;
    window->GetClientRect(&client);
    SimulateClick(window, client.CenterPoint());
    ProcessPendingEvents();
    const CHelpViewerState help = GetHelpViewerState();
    CloseHelpViewer();
    return help;
  }
  HelpPlaces m_places;
};

}  // namespace

TEST_F(PelmoHelpTopicsTest, EveryPlaceTheHelpPointerReachesHasATopic) {
  CMainFrame* main = m_app->Frame();
  AddMainWindowPlaces(main, m_places);

  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  AddDocumentWindowPlaces(FrameOf(document), "section", m_places);
  AddMenuCommands(main->GetMenu(), "menu of a document", m_places);

  AddShownTablePlaces(main, m_places);

  EXPECT_GT(m_places.size(), 80u) << "the places were found";
  ExpectATopicForEveryPlace("VNPELM", m_places);
}

// A new user presses Shift+F1 and clicks into the forces table: the
// topic of the forces; then Shift+F1 and the tool bar's "Beregning": its
// command's topic, and nothing is calculated.
TEST_F(PelmoHelpTopicsTest, ShiftF1AndAClickShowTheHelpOfTheTableAndOfTheButton) {
  const std::string module = GetModuleFilePath();
  m_app->m_pszHelpFilePath = module.substr(0, module.find_last_of('/')) + "/VNPELM.HLP";
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  Command(document, 32805);
  CSpreadControl* forces = TopGrid(document);
  ASSERT_NE(forces, nullptr);
  CMainFrame* main = m_app->Frame();
  ActivateWindow(main);

  PressKey(VK_F1, KEY_SHIFT);
  ProcessPendingEvents();
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(forces, 1, 1, &cell));
  SimulateClick(forces, cell.CenterPoint());
  ProcessPendingEvents();
  CHelpViewerState help = GetHelpViewerState();
  EXPECT_TRUE(help.visible);
  EXPECT_EQ(help.topicTitle, "Krefter");
  EXPECT_NE(help.text.find("lasttilfelle"), std::string::npos) << help.text;
  CWindowImage viewer;
  if (viewer.GrabActiveWindow()) m_shots.Save(viewer, "VNPELM-help-forces.png");
  CloseHelpViewer();
  ActivateWindow(main);

  auto* bar = dynamic_cast<CToolBar*>(main->GetControlBar(AFX_IDW_TOOLBAR));
  ASSERT_NE(bar, nullptr);
  m_app->OnIdle(0);
  const int index = bar->CommandToIndex(26080);
  ASSERT_GE(index, 0);
  CRect button;
  bar->GetItemRect(index, &button);
  PressKey(VK_F1, KEY_SHIFT);
  ProcessPendingEvents();
  const DWORD flags = document->GetCalcFlags();
  SimulateClick(bar, button.CenterPoint());
  ProcessPendingEvents();
  help = GetHelpViewerState();
  EXPECT_TRUE(help.visible);
  EXPECT_EQ(help.context, 0x10000u + 26080u);
  EXPECT_EQ(help.topicTitle, "Data, Beregning");
  EXPECT_EQ(document->GetCalcFlags(), flags) << "nothing calculated";
  EXPECT_EQ(m_app->messages, std::vector<std::string>{}) << "no place without its topic";
}

// A new document's window, before anything is chosen in its tree: its empty
// upper and lower panes show the topic of the document window. The
// standard table's window, shown from Vis: its empty pane shows the
// table's topic.
TEST_F(PelmoHelpTopicsTest, AnEmptyPaneShowsTheTopicOfTheWindowItIsIn) {
  m_app->m_pszHelpFilePath = HelpFilePath("VNPELM.HLP");
  CMainFrame* main = m_app->Frame();
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmo3WaySplitter* frame = FrameOf(document);
  for (CView* pane : {frame->GetTopView(), frame->GetBottomView()}) {
    ASSERT_NE(dynamic_cast<CEmptyView*>(pane), nullptr);
    const CHelpViewerState help = HelpOfAClickInto(main, pane);
    EXPECT_TRUE(help.visible);
    EXPECT_EQ(help.topicTitle, "Dokumentvinduet");
  }

  main->SendMessage(WM_COMMAND, 26208, 0);
  ProcessPendingEvents();
  C3WaySplitterFrame* table = nullptr;
  for (CMDIChildWnd* child : main->GetChildFrames()) {
    auto* candidate = dynamic_cast<C3WaySplitterFrame*>(child);
    if (candidate && candidate != frame && candidate->IsWindowVisible()) table = candidate;
  }
  ASSERT_NE(table, nullptr);
  main->MDIActivate(table);
  ProcessPendingEvents();
  ASSERT_NE(dynamic_cast<CEmptyView*>(table->GetTopView()), nullptr);
  EXPECT_EQ(HelpOfAClickInto(main, table->GetTopView()).topicTitle, "Tverrsnittstabell");
  EXPECT_EQ(m_app->messages, std::vector<std::string>{});
}

// The help files the program shows (its own and the family's) call it by
// the name it gives itself in its windows (the about box's "Pelmora"),
// never "Pelmo".
TEST_F(PelmoHelpTopicsTest, TheHelpCallsTheProgramByItsOwnName) {
  const std::string name = LoadString(1190);
  ASSERT_EQ(name, "Pelmora");
  const std::regex shortName(R"(\bPelmo\b)");
  for (const char* file : {"VNPELM.HLP", "QVINT.HLP"}) {
    SCOPED_TRACE(file);
    CHelpFile help;
    const std::string path = std::string(file) == "QVINT.HLP" ? QV_PROGRAMS_DIR "/../resources/help/QVINT.HLP"
                                                              : HelpFilePath(file);
    ASSERT_EQ(help.Load(path), CHelpFile::Status::ok) << path;
    EXPECT_FALSE(std::regex_search(help.GetTitle(), shortName)) << help.GetTitle();
    bool named = help.GetTitle().find(name) != std::string::npos;
    for (const CHelpTopic& topic : help.GetTopics()) {
      std::string all = topic.title + "\n" + topic.text;
      for (const std::string& keyword : topic.keywords) all += "\n" + keyword;
      EXPECT_FALSE(std::regex_search(all, shortName)) << topic.title << ":\n" << all;
      named = named || all.find(name) != std::string::npos;
    }
    EXPECT_TRUE(named) << "the help names the program";
  }
}
