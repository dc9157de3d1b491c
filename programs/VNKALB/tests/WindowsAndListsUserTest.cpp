// VNKALB's windows as a user drives them with keys and clicks: list cells
// of a grid open on F4, Alt+Down and a click on their arrow; letters typed
// into a number cell are refused with a beep; the Vindu menu lists the
// document windows, "Nytt vindu" opens a second window on the document and
// Ctrl+F6 and Ctrl+Tab go through all windows in turn; "Send som E-mail..."
// hands the saved document to the desktop's mail program; "Hvordan bruke
// hjelp" and the context help show their help.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"

namespace {

using namespace kalbro_user;

constexpr char kWindowsProgram[] = "VNKALB";
using WindowsKalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class WindowsAndListsUserTest : public ProgramTest<kWindowsProgram> {
 protected:
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    CancelModalWindowSteps();
    CloseHelpViewer();
    ProgramTest<kWindowsProgram>::TearDown();
  }

  // File New with the statics chosen in the model question.
  BeamWindow NewStatics(CMainFrame* main) {
    CDialog::SetModalHook([](CDialog& d) {
      if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
      ProcessPendingEvents();
    });
    Command(main, ID_FILE_NEW);
    CDialog::SetModalHook(nullptr);
    return ActiveBeamWindow(main);
  }

  // The state the command's update handler gives it where the main window
  // routes it.
  static CommandState StateOf(CWnd* main, UINT id) {
    CommandState state;
    state.m_nID = id;
    state.DoUpdate(main, FALSE);
    return state;
  }

  // The items of the main window's menu opened by its Alt key, closed again.
  static std::vector<std::string> MenuItems(UINT altKey, std::string* checked = nullptr) {
    Key(altKey, kSimAlt);
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    std::vector<std::string> items = GetOpenPopupItems();
    if (checked) *checked = GetOpenPopupCheckedItem();
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    return items;
  }

  static void Shot(CWnd* window, const char* name) {
    if (const char* dir = std::getenv("QV_VIEW_SHOTS")) {
      CWindowImage image;
      if (image.Grab(window)) image.SaveAs(std::string(dir) + "/" + name + ".png");
    }
  }
};

bool Contains(const std::vector<std::string>& items, const std::string& text) {
  return std::find(items.begin(), items.end(), text) != items.end();
}

// The support grid's "Oppl.type" column is a list cell: F4 opens it, and
// Alt+Down opens it instead of moving the data tree; a click on the arrow
// of another row's cell opens that one, and the item chosen with the keys
// is the support's type. Letters typed into the number cells of the spans
// grid are refused with a beep and the number stays as typed.
TEST_F(WindowsAndListsUserTest, ListCellsOpenOnTheirArrowF4AndAltDownAndNumberCellsRefuseLetters) {
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow window = NewStatics(main);
  ASSERT_NE(window.frame, nullptr);
  Command(window.frame, CLodvi3WaySplitter::kShowMainGeometry);
  auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(window.frame->GetTopView());
  ASSERT_NE(geometry, nullptr);

  // Letters among the digits of a span's length: each one beeps.
  const int beepsBefore = GetBeepCount();
  TypeInto(geometry->GetSpanGrid(), 1, 1, "6x0y00", VK_TAB);
  EXPECT_EQ(GetBeepCount() - beepsBefore, 2) << "one beep for each refused letter";
  CLodviVnRec* root = window.document->GetBeamRoot();
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 1);
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(0)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  TypeInto(geometry->GetSpanGrid(), 1, 2, "6000", VK_TAB);
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 2);

  CSpreadControl* supports = geometry->GetSupportGrid();
  const HTREEITEM treeItem = window.tree->GetTreeCtrl().GetSelectedItem();
  ClickCell(supports, 2, 1);
  Key(VK_F4);
  const std::vector<std::string> types = GetOpenPopupItems();
  ASSERT_GE(types.size(), 2u) << "F4 opens the list";
  Shot(main, "list-cell-f4");
  Key(VK_ESCAPE);
  EXPECT_TRUE(GetOpenPopupItems().empty());

  Key(VK_DOWN, kSimAlt);
  EXPECT_EQ(GetOpenPopupItems(), types) << "Alt+Down opens the list";
  EXPECT_EQ(window.tree->GetTreeCtrl().GetSelectedItem(), treeItem) << "the tree stays where it was";
  Key(VK_ESCAPE);
  Key(VK_ESCAPE);
  EXPECT_TRUE(GetOpenPopupItems().empty());

  // A click on the arrow of the second support's cell.
  const std::string before = supports->GetCellText(2, 2);
  const auto at = std::find(types.begin(), types.end(), before);
  ASSERT_NE(at, types.end()) << before;
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(supports, 2, 2, &cell));
  SimulateClick(supports, CPoint(cell.right - 4, cell.CenterPoint().y));
  ProcessPendingEvents();
  EXPECT_EQ(supports->GetActiveRow(), 2);
  ASSERT_EQ(GetOpenPopupItems(), types) << "a click on the arrow opens the list";
  // The next type down, taken with Enter.
  const std::string next = at + 1 != types.end() ? *(at + 1) : *(at - 1);
  Key(at + 1 != types.end() ? VK_DOWN : VK_UP);
  Key(VK_RETURN);
  EXPECT_TRUE(GetOpenPopupItems().empty());
  Key(VK_RETURN);
  EXPECT_EQ(supports->GetCellText(2, 2), next);

  // A click in the cell away from its arrow only moves there.
  ASSERT_TRUE(GetSpreadCellRect(supports, 2, 3, &cell));
  SimulateClick(supports, CPoint(cell.left + 4, cell.CenterPoint().y));
  ProcessPendingEvents();
  EXPECT_EQ(supports->GetActiveRow(), 3);
  EXPECT_TRUE(GetOpenPopupItems().empty());
}

// The Vindu menu: "Nytt vindu" opens a second window on the document
// ("navn:1" and "navn:2"), the menu lists both with the active one
// checked, Ctrl+F6 and Ctrl+Tab go through all three windows in turn
// (Shift backwards), "Overlappet" acts on the maximised windows, and
// closing one window of the document keeps the document open.
TEST_F(WindowsAndListsUserTest, TheWindowMenuListsTheWindowsAndItsCommandsAndKeysAct) {
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow first = NewStatics(main);
  ASSERT_NE(first.frame, nullptr);
  CDocument* document = first.document;

  EXPECT_EQ(StateOf(main, ID_WINDOW_NEW).enabled, 1);
  EXPECT_EQ(StateOf(main, ID_WINDOW_CASCADE).enabled, 1) << "Overlappet acts on a maximised window";
  Command(main, ID_WINDOW_NEW);
  CMDIChildWnd* second = main->MDIGetActive();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, static_cast<CMDIChildWnd*>(first.frame));
  EXPECT_EQ(second->GetActiveDocument(), static_cast<CDocument*>(document));
  const std::string title = document->GetTitle();
  EXPECT_EQ(first.frame->GetWindowText().rfind(title + ":1", 0), 0u) << first.frame->GetWindowText();
  EXPECT_EQ(second->GetWindowText().rfind(title + ":2", 0), 0u) << second->GetWindowText();

  // A second document: three windows.
  const BeamWindow other = NewStatics(main);
  ASSERT_NE(other.frame, nullptr);
  ASSERT_NE(other.document, first.document);

  std::string checked;
  const std::vector<std::string> items = MenuItems('V', &checked);
  for (const char* command : {"Nytt vindu", "Overlappet", "Side ved side", "Ordne ikoner"})
    EXPECT_TRUE(Contains(items, command)) << command;
  const std::vector<std::string> listed(items.end() - 3, items.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"1 " + first.frame->GetWindowText(), "2 " + second->GetWindowText(),
                                               "3 " + other.frame->GetWindowText()}));
  EXPECT_EQ(checked, listed[2]) << "the active window is checked";

  // A window from the list, by its number.
  Key('V', kSimAlt);
  ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
  Key('1');
  EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(first.frame));

  // Ctrl+F6 and Ctrl+Tab go forward through all three; with Shift back.
  Key(VK_F6, kSimControl);
  EXPECT_EQ(main->MDIGetActive(), second);
  Key(VK_TAB, kSimControl);
  EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(other.frame));
  Key(VK_F6, kSimControl);
  EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(first.frame));
  Key(VK_TAB, kSimControl | kSimShift);
  EXPECT_EQ(main->MDIGetActive(), static_cast<CMDIChildWnd*>(other.frame));
  Key(VK_F6, kSimControl | kSimShift);
  EXPECT_EQ(main->MDIGetActive(), second);

  // Overlappet: the windows no longer maximised, one below the other.
  Command(main, ID_WINDOW_CASCADE);
  BOOL maximized = TRUE;
  main->MDIGetActive(&maximized);
  EXPECT_FALSE(maximized);
  CRect a, b;
  first.frame->GetWindowRect(&a);
  second->GetWindowRect(&b);
  EXPECT_GT(b.top, a.top);
  Shot(main, "window-cascade");

  // Closing the second window keeps the document with its first.
  second->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  EXPECT_EQ(first.frame->GetActiveDocument(), document);
  EXPECT_EQ(first.frame->GetWindowText().find(":1"), std::string::npos) << first.frame->GetWindowText();
  EXPECT_EQ(MenuItems('V').size(), 4u + 2u);
}

// "Send som E-mail...": grey without a file or without the desktop's mail
// program; with both, the saved document goes to xdg-email as an
// attachment, its arguments given as they are (a name with blanks and a
// quote stays one argument).
TEST_F(WindowsAndListsUserTest, SendAsMailHandsTheSavedDocumentToTheDesktopsMailProgram) {
  const std::string bin = Root() + "/bin";
  std::filesystem::create_directories(bin);
  const std::string record = Root() + "/mail-args.txt";
  {
    std::ofstream fake(bin + "/xdg-email");
    fake << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record << "'\n";
  }
  ::chmod((bin + "/xdg-email").c_str(), 0755);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow window = NewStatics(main);
  ASSERT_NE(window.frame, nullptr);
  ::setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(StateOf(main, ID_FILE_SEND_MAIL).enabled, 0) << "no mail program";
  ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
  EXPECT_EQ(StateOf(main, ID_FILE_SEND_MAIL).enabled, 0) << "no file yet";

  const std::string path = Root() + "/bjelke 'A'.kbj";
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  Command(main, ID_FILE_SAVE_AS);
  ASSERT_TRUE(std::ifstream(path).good()) << "saved";
  EXPECT_EQ(StateOf(main, ID_FILE_SEND_MAIL).enabled, 1);
  window.document->SetModifiedFlag(TRUE);
  Command(main, ID_FILE_SEND_MAIL);
  EXPECT_FALSE(window.document->IsModified()) << "the changes were saved before sending";
  ProcessEventsUntil([&] { return std::filesystem::exists(record) && std::filesystem::file_size(record) > 0; },
                     5000);
  ::setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(record);
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  EXPECT_EQ(args, (std::vector<std::string>{"--attach", window.document->GetPathName()}));
}

// "Hvordan bruke hjelp" shows the help viewer's page on using the help;
// the context help (the tool-bar button, or Shift+F1) makes the next click
// show the help of what it lands on, and Escape ends the mode without help.
TEST_F(WindowsAndListsUserTest, HelpOnHelpAndContextHelpShowTheirPages) {
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow window = NewStatics(main);
  ASSERT_NE(window.frame, nullptr);

  EXPECT_EQ(StateOf(main, ID_HELP_USING).enabled, 1);
  Command(main, ID_HELP_USING);
  CHelpViewerState help = GetHelpViewerState();
  EXPECT_TRUE(help.visible);
  EXPECT_EQ(help.context, 26105u);
  EXPECT_EQ(help.topicTitle, "Hvordan bruke hjelp");
  EXPECT_NE(help.text.find("Shift+F1"), std::string::npos);
  CloseHelpViewer();
  ActivateWindow(main);

  // Shift+F1, then Escape: no help.
  EXPECT_EQ(StateOf(main, ID_CONTEXT_HELP).enabled, 1);
  Key(VK_F1, kSimShift);
  EXPECT_EQ(StateOf(main, ID_CONTEXT_HELP).check, 1) << "the mode is on";
  Key(VK_ESCAPE);
  EXPECT_EQ(StateOf(main, ID_CONTEXT_HELP).check, 0);
  EXPECT_FALSE(GetHelpViewerState().visible);

  // The tool-bar button, then a click on the data tree: the tree's help,
  // and the click does not act on the tree.
  Command(main, ID_CONTEXT_HELP);
  const HTREEITEM selected = window.tree->GetTreeCtrl().GetSelectedItem();
  CRect tree;
  window.tree->GetClientRect(&tree);
  SimulateClick(window.tree, CPoint(tree.Width() / 2, tree.Height() - 5));
  ProcessPendingEvents();
  help = GetHelpViewerState();
  EXPECT_TRUE(help.visible) << "the click showed help";
  EXPECT_EQ(window.tree->GetTreeCtrl().GetSelectedItem(), selected);
  EXPECT_EQ(StateOf(main, ID_CONTEXT_HELP).check, 0) << "one click, then the mode ends";
}

}  // namespace
