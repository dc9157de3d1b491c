// "Nytt vindu" in VNPELM: a second window on the same cross-section
// document ("navn:1" and "navn:2"); a load case typed into one window's grid
// shows at once in the other's, every cell of it (the forces, and the
// load-duration class, Leff/L and zg its capacity record holds); the help
// pane explains the field of the window in front, whichever way it came in
// front (Ctrl+F6, the Vindu menu, a click); closing one window keeps the
// document without a question, closing the last asks to save.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/HelpAllView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoGridView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {

using SecondWindowTest = PelmoAppTest;

// The load-case grid the window shows in its upper pane.
CSpreadControl* LoadCaseGrid(CMDIChildWnd* window) {
  auto* frame = dynamic_cast<CPelmo3WaySplitter*>(window);
  if (!frame) return nullptr;
  frame->SendMessage(WM_COMMAND, CPelmo3WaySplitter::kShowLoadCases, 0);
  ProcessPendingEvents();
  auto* view = dynamic_cast<CPelmoGridView*>(frame->GetTopView());
  return view ? view->GetGrid() : nullptr;
}

// A number as a cell shows it (a decimal comma or point).
double SecondNumber(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return std::atof(text.c_str());
}

// What the first load case holds, in the order of the grid's columns 1-8:
// N, My, Mz, Vy, Vz, the load-duration class, Leff/L and zg.
std::vector<double> FirstLoadCase(CVnPelmoDoc* document) {
  auto* loadCase =
      dynamic_cast<CTreKapTverrRec*>(document->GetPelmoRoot()->GetLoadCaseList()->GetRecordAt(0));
  auto* capacity = loadCase ? loadCase->GetMemberCapacity() : nullptr;
  if (!capacity) return {};
  using T = CTreKapTverrRec;
  using S = CTreKapStavRec;
  return {loadCase->GetFloat(T::kColN),           loadCase->GetFloat(T::kColMy),
          loadCase->GetFloat(T::kColMz),          loadCase->GetFloat(T::kColVy),
          loadCase->GetFloat(T::kColVz),          static_cast<double>(capacity->GetInt(S::kColLoadClass)),
          capacity->GetFloat(S::kColLengthRatio), capacity->GetFloat(S::kColLoadHeight)};
}

}  // namespace

TEST_F(SecondWindowTest, EveryLoadCaseCellTypedInOneWindowShowsAtOnceInTheOther) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_NO_FATAL_FAILURE(MakeSawnMember(document, 0));
  CMainFrame* main = m_app->Frame();
  CMDIChildWnd* windows[2] = {main->MDIGetActive(), nullptr};
  main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  windows[1] = main->MDIGetActive();
  ASSERT_NE(windows[0], nullptr);
  ASSERT_NE(windows[1], windows[0]);
  CSpreadControl* grids[2] = {nullptr, LoadCaseGrid(windows[1])};
  main->MDIActivate(windows[0]);
  ProcessPendingEvents();
  grids[0] = LoadCaseGrid(windows[0]);
  ASSERT_NE(grids[0], nullptr);
  ASSERT_NE(grids[1], nullptr);

  struct Case {
    int column;  // of the grid; the index of the value in FirstLoadCase is one less
    const char* typed;
    double stored;
    int window;                   // where it is typed (0 the first, 1 the second)
    const char* shown = nullptr;  // a list cell's text; a number cell shows the number
  };
  const Case cases[] = {
      {1, "-12", -12.0, 0}, {2, "7", 7.0, 1},   {3, "2", 2.0, 0},
      {4, "3", 3.0, 1},     {5, "4", 4.0, 0},   {6, "C", 3.0, 0, "C Korttids"},
      {7, "2", 2.0, 0},     {8, "40", 40.0, 0}, {7, "0,7", 0.7, 1},
      {8, "-25", -25.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(grids[0]->GetCellText(c.column, 0)) + " typed in window " +
                 std::to_string(c.window + 1));
    std::vector<double> expected = FirstLoadCase(document);
    ASSERT_EQ(expected.size(), 8u);
    expected[static_cast<size_t>(c.column - 1)] = c.stored;
    main->MDIActivate(windows[c.window]);
    ProcessPendingEvents();
    CSpreadControl* typedIn = grids[c.window];
    typedIn->SetFocus();
    typedIn->GoToCell(c.column, 1);
    ProcessPendingEvents();
    SimulateText(c.typed);
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    // The record took the value, and nothing else of the case changed.
    const std::vector<double> stored = FirstLoadCase(document);
    ASSERT_EQ(stored.size(), expected.size());
    for (size_t i = 0; i < stored.size(); ++i)
      EXPECT_NEAR(stored[i], expected[i], 1e-6) << "column " << i + 1;
    // Both windows show it.
    for (CSpreadControl* grid : grids) {
      const std::string text = grid->GetCellText(c.column, 1);
      const char* where = grid == typedIn ? "where it was typed: " : "in the other window: ";
      if (c.shown)
        EXPECT_EQ(text, c.shown) << where;
      else
        EXPECT_NEAR(SecondNumber(text), c.stored, 1e-6) << where << text;
    }
  }
}

TEST_F(SecondWindowTest, TheHelpPaneExplainsTheFieldOfTheWindowInFront) {
  constexpr UINT kNText = 1236;       // "Normalkraft (pos. = strekk)"
  constexpr UINT kLengthText = 1264;  // "Forhold Leff/L (NS3470 tab. 19)"
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  ASSERT_NO_FATAL_FAILURE(MakeSawnMember(document, 0));
  CMainFrame* main = m_app->Frame();
  CHelpDockingWnd* help = main->GetHelpWindow();
  ASSERT_NE(help, nullptr);
  CMDIChildWnd* windows[2] = {main->MDIGetActive(), nullptr};
  main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  windows[1] = main->MDIGetActive();
  ASSERT_NE(windows[1], windows[0]);
  // Each window on the load cases, its grid's focus on a field of its own:
  // N in the first, Leff/L in the second.
  const int columns[2] = {1, 7};
  CTegneInfo* sources[2] = {};
  for (int i : {0, 1}) {
    main->MDIActivate(windows[i]);
    ProcessPendingEvents();
    CSpreadControl* grid = LoadCaseGrid(windows[i]);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(desktop_test::ClickCellText(grid, columns[i], 1));
    auto* form = dynamic_cast<CVnFormView*>(grid->GetParent());
    ASSERT_NE(form, nullptr);
    sources[i] = form->GetHelpSource();
    ASSERT_NE(sources[i], nullptr);
  }
  ASSERT_NE(sources[0], sources[1]);
  // The text of the pane's field row.
  auto fieldText = [help] {
    auto* view = dynamic_cast<CHelpAllView*>(help->GetPane(1));
    if (!view || !view->GetTextControl()) return std::string("(none)");
    view->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ProcessPendingEvents();
    return view->GetTextControl()->GetWindowText();
  };
  ASSERT_EQ(help->GetHelpInfo(), sources[1]);
  ASSERT_EQ(fieldText(), LoadString(kLengthText));

  struct Switch {
    const char* how;
    int to;
    // The field the pane explains: the window's grid's column, that column
    // still after a click on the tree of the window in front, and none when
    // the window comes in front with its tree focused (the form's own help).
    UINT field;
    std::function<void()> make;
  };
  auto ctrlF6 = [] { SimulateKey(VK_F6, kSimControl); };
  const Switch switches[] = {
      {"Ctrl+F6", 0, kNText, ctrlF6},
      {"Ctrl+F6", 1, kLengthText, ctrlF6},
      {"Vindu", 0, kNText, [&] { ChooseWindowFromMenu(main, windows[0]); }},
      {"Vindu", 1, kLengthText, [&] { ChooseWindowFromMenu(main, windows[1]); }},
      {"a click below the items of the window's tree", 0, kNText,
       [&] {
         CWnd* tree = dynamic_cast<CPelmo3WaySplitter*>(windows[0])->GetTreeView();
         CRect area;
         tree->GetClientRect(&area);
         SimulateClick(tree, CPoint(area.right - 4, area.bottom - 4));
       }},
      {"Ctrl+F6", 1, kLengthText, ctrlF6},
      {"Ctrl+F6 to the window whose tree has the focus", 0, 0, ctrlF6},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(std::string(s.how) + " to window " + std::to_string(s.to + 1));
    ASSERT_NO_FATAL_FAILURE(s.make());
    ProcessPendingEvents();
    m_app->OnIdle(0);
    ProcessPendingEvents();
    ASSERT_EQ(main->MDIGetActive(), windows[s.to]);
    EXPECT_EQ(help->GetHelpInfo(), sources[s.to]) << "the help of the window in front";
    EXPECT_EQ(fieldText(), s.field ? LoadString(s.field) : std::string());
  }
}

TEST_F(SecondWindowTest, NyttVinduShowsTheSameDocumentInASecondWindow) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CMainFrame* main = m_app->Frame();
  CMDIChildWnd* first = main->MDIGetActive();
  ASSERT_NE(first, nullptr);
  main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  CMDIChildWnd* second = main->MDIGetActive();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->GetActiveDocument(), static_cast<CDocument*>(document));
  const std::string title = document->GetTitle();
  EXPECT_EQ(first->GetWindowText().rfind(title + ":1", 0), 0u) << first->GetWindowText();
  EXPECT_EQ(second->GetWindowText().rfind(title + ":2", 0), 0u) << second->GetWindowText();

  // A load case typed in the second window.
  CSpreadControl* firstGrid = LoadCaseGrid(first);
  main->MDIActivate(second);
  ProcessPendingEvents();
  CSpreadControl* secondGrid = LoadCaseGrid(second);
  ASSERT_NE(firstGrid, nullptr);
  ASSERT_NE(secondGrid, nullptr);
  ASSERT_NE(firstGrid, secondGrid);
  secondGrid->SetFocus();
  secondGrid->GoToCell(1, 1);
  ProcessPendingEvents();
  SimulateText("-20");
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
  ASSERT_EQ(document->GetPelmoRoot()->GetLoadCaseList()->GetRecordCount(), 1);
  EXPECT_EQ(secondGrid->GetCellText(1, 1), firstGrid->GetCellText(1, 1));
  EXPECT_NE(firstGrid->GetCellText(1, 1).find("20"), std::string::npos) << firstGrid->GetCellText(1, 1);
  EXPECT_TRUE(document->IsModified());

  // Closing the second window: no question, the document stays.
  second->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->messages.empty());
  EXPECT_EQ(first->GetActiveDocument(), static_cast<CDocument*>(document));
  EXPECT_EQ(first->GetWindowText().find(":1"), std::string::npos) << first->GetWindowText();

  // Closing the last asks to save; Avbryt in the file dialog keeps it.
  bool fileDialog = false;
  CFileDialog::SetResponder([&fileDialog](CFileDialog&) {
    fileDialog = true;
    return IDCANCEL;
  });
  first->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  CFileDialog::SetResponder(nullptr);
  ASSERT_EQ(m_app->messages.size(), 1u);
  EXPECT_NE(m_app->messages[0].find(title), std::string::npos) << m_app->messages[0];
  EXPECT_TRUE(fileDialog);
  EXPECT_EQ(main->MDIGetActive(), first);
  EXPECT_EQ(first->GetActiveDocument(), static_cast<CDocument*>(document));
}
