// VNKALB's windows as a user drives them with keys and clicks: list cells
// of a grid open on F4, Alt+Down and a click on their arrow; letters typed
// into a number cell are refused with a beep; the Vindu menu lists the
// document windows, "Nytt vindu" opens a second window on the document and
// Ctrl+F6 and Ctrl+Tab go through all windows in turn; "Send som E-mail..."
// hands the saved document to the desktop's mail program, and a failed
// hand-over is told with its cause; printing to a file offers the
// document's own name; "Hvordan bruke hjelp" and the context help show
// their help.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"

namespace {

using namespace kalbro_user;

constexpr char kWindowsProgram[] = "VNKALB";
// The "Kalbro" choice of the model question (dialog 501).
constexpr UINT kKalbroChoice = 2155;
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

  // The tree and the panes beside it fill the document window: the outer
  // split to the client's edges, the upper pane and the drawing below it to
  // the right edge and the drawing to the bottom.
  static void ExpectPanesFill(CLodvi3WaySplitter* frame) {
    CRect client;
    frame->GetClientRect(&client);
    CRect outer;
    frame->GetOuterSplitter().GetWindowRect(&outer);
    frame->ScreenToClient(&outer);
    EXPECT_EQ(outer, client) << "the tree and the panes beside it fill the window";
    CWnd* lower = frame->GetBottomFrame() ? static_cast<CWnd*>(frame->GetBottomFrame())
                                          : static_cast<CWnd*>(frame->GetBottomView());
    for (CWnd* pane : {static_cast<CWnd*>(frame->GetTopView()), lower}) {
      ASSERT_NE(pane, nullptr);
      CRect rect;
      pane->GetWindowRect(&rect);
      frame->ScreenToClient(&rect);
      EXPECT_GE(rect.right, client.right - 4) << pane->GetRuntimeClass()->m_lpszClassName;
    }
    CRect lowerRect;
    lower->GetWindowRect(&lowerRect);
    frame->ScreenToClient(&lowerRect);
    EXPECT_GE(lowerRect.bottom, client.bottom - 4) << "the drawing reaches the bottom";
  }

  // File New with the timber design ("Kalbro") chosen in the model question.
  BeamWindow NewDesign(CMainFrame* main) {
    CDialog::SetModalHook([](CDialog& d) {
      if (CWnd* kalbro = d.GetDlgItem(kKalbroChoice)) SimulateClick(kalbro, CPoint(3, 4));
      if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
      ProcessPendingEvents();
    });
    Command(main, ID_FILE_NEW);
    CDialog::SetModalHook(nullptr);
    return ActiveBeamWindow(main);
  }

  // "Nytt felt" of the active document window, its length typed and left
  // with Tab.
  static void NewSpan(CMainFrame* main, const char* length) {
    Command(main, CLodvieTreeControlView::kNewSpan);
    SimulateText(length);
    Key(VK_TAB);
  }

  // The state the command's update handler gives it where the main window
  // routes it.
  static CommandState StateOf(CWnd* main, UINT id) {
    CommandState state;
    state.m_nID = id;
    state.DoUpdate(main, FALSE);
    return state;
  }

  // A key as the window system delivers it: to an open menu first.
  static void MenuKey(UINT vk, UINT modifiers = 0) {
    PressKey(vk, modifiers);
    ProcessPendingEvents();
  }

  // Opens the main window's menu by its Alt key.
  static void OpenMenu(UINT altKey) {
    MenuKey(altKey, KEY_ALT);
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
  }

  // The items of the main window's menu opened by its Alt key, closed again.
  static std::vector<std::string> MenuItems(UINT altKey, std::string* checked = nullptr) {
    OpenMenu(altKey);
    std::vector<std::string> items = GetOpenPopupItems();
    if (checked) *checked = GetOpenPopupCheckedItem();
    MenuKey(VK_ESCAPE);
    MenuKey(VK_ESCAPE);
    EXPECT_TRUE(GetOpenPopupItems().empty()) << "the menu closed";
    return items;
  }

  // Pictures for looking at, when QV_VIEW_SHOTS names a folder: the
  // window (with its open menu), or the active window when none is given.
  static void Shot(CWnd* window, const char* name) {
    if (const char* dir = std::getenv("QV_VIEW_SHOTS")) {
      CWindowImage image;
      if (window ? image.Grab(window) : image.GrabActiveWindow())
        image.SaveAs(std::string(dir) + "/" + name + ".png");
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

  // Letters among the digits of a new span's length: each one beeps.
  const int beepsBefore = GetBeepCount();
  NewSpan(main, "6x0y00");
  EXPECT_EQ(GetBeepCount() - beepsBefore, 2) << "one beep for each refused letter";
  CLodviVnRec* root = window.document->GetBeamRoot();
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 1);
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(0)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  NewSpan(main, "6000");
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

  // A span typed in the second window shows at once in the first.
  auto geometryOf = [](CMDIChildWnd* child) {
    auto* frame = dynamic_cast<CLodvi3WaySplitter*>(child);
    if (!frame) return static_cast<CKnuteOpplKBAlfaView*>(nullptr);
    frame->SendMessage(WM_COMMAND, CLodvi3WaySplitter::kShowMainGeometry, 0);
    ProcessPendingEvents();
    return dynamic_cast<CKnuteOpplKBAlfaView*>(frame->GetTopView());
  };
  CKnuteOpplKBAlfaView* firstGeometry = geometryOf(first.frame);
  main->MDIActivate(second);
  ProcessPendingEvents();
  CKnuteOpplKBAlfaView* secondGeometry = geometryOf(second);
  ASSERT_NE(firstGeometry, nullptr);
  ASSERT_NE(secondGeometry, nullptr);
  ASSERT_NE(firstGeometry, secondGeometry) << "each window has its own views";
  NewSpan(main, "4500");
  ASSERT_EQ(first.document->GetBeamRoot()->GetBars()->GetRecordCount(), 1);
  EXPECT_EQ(firstGeometry->GetSpanGrid()->GetCellText(1, 1),
            secondGeometry->GetSpanGrid()->GetCellText(1, 1));
  EXPECT_NE(firstGeometry->GetSpanGrid()->GetCellText(1, 1).find("4500"), std::string::npos)
      << firstGeometry->GetSpanGrid()->GetCellText(1, 1);
  // The span's end support appears in both windows' support grids.
  EXPECT_FALSE(firstGeometry->GetSupportGrid()->GetCellText(2, 2).empty());
  EXPECT_EQ(firstGeometry->GetSupportGrid()->GetCellText(2, 2),
            secondGeometry->GetSupportGrid()->GetCellText(2, 2));
  EXPECT_TRUE(document->IsModified());

  // A second document: three windows.
  const BeamWindow other = NewStatics(main);
  ASSERT_NE(other.frame, nullptr);
  ASSERT_NE(other.document, first.document);

  std::string checked;
  const std::vector<std::string> items = MenuItems('V', &checked);
  for (const char* command : {"Nytt vindu", "Overlappet", "Side ved side", "Ordne ikoner"})
    EXPECT_TRUE(Contains(items, command)) << command;
  const std::vector<std::string> listed(items.end() - 3, items.end());
  EXPECT_EQ(listed,
            (std::vector<std::string>{"1 " + first.frame->GetWindowText(), "2 " + second->GetWindowText(),
                                      "3 " + other.frame->GetWindowText()}));
  EXPECT_EQ(checked, listed[2]) << "the active window is checked";
  main->MoveWindow(0, 0, 900, 600);
  ProcessPendingEvents();
  OpenMenu('V');
  Shot(main, "window-menu");
  MenuKey(VK_ESCAPE);
  MenuKey(VK_ESCAPE);

  // A window from the list, by its number.
  OpenMenu('V');
  MenuKey('1');
  EXPECT_TRUE(GetOpenPopupItems().empty());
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

  // Overlappet: the windows no longer maximised, one below the other, the
  // active one last, in front.
  Command(main, ID_WINDOW_CASCADE);
  BOOL maximized = TRUE;
  EXPECT_EQ(main->MDIGetActive(&maximized), second);
  EXPECT_FALSE(maximized);
  CRect a, b, c;
  first.frame->GetWindowRect(&a);
  other.frame->GetWindowRect(&c);
  second->GetWindowRect(&b);
  EXPECT_GT(c.top, a.top);
  EXPECT_GT(b.top, c.top);
  Shot(main, "window-cascade");

  // Closing the second window keeps the changed document with its first,
  // without a question.
  second->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(app.messages.empty());
  EXPECT_EQ(first.frame->GetActiveDocument(), document);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(first.frame->GetWindowText().find(":1"), std::string::npos) << first.frame->GetWindowText();
  EXPECT_EQ(MenuItems('V').size(), 4u + 2u);

  // Closing the last window asks to save: Ja, then Avbryt in the file
  // dialog keeps the window and the document.
  bool fileDialog = false;
  CFileDialog::SetResponder([&fileDialog](CFileDialog&) {
    fileDialog = true;
    return IDCANCEL;
  });
  first.frame->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  ASSERT_EQ(app.messages.size(), 1u);
  EXPECT_NE(app.messages[0].find(title), std::string::npos) << app.messages[0];
  EXPECT_TRUE(fileDialog);
  EXPECT_EQ(first.frame->GetActiveDocument(), document);
  EXPECT_EQ(MenuItems('V').size(), 4u + 2u) << "both documents' windows stay";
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
    // Written aside and renamed, so that the record the test waits for is
    // whole when it appears.
    fake << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record << ".part' && mv '"
         << record << ".part' '" << record << "'\n";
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
  ProcessEventsUntil(
      [&] { return std::filesystem::exists(record) && std::filesystem::file_size(record) > 0; }, 5000);
  ::setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(record);
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  EXPECT_EQ(args, (std::vector<std::string>{"--attach", window.document->GetPathName()}));
}

// "Send som E-mail..." when the hand-over fails: the user is told why, in
// Norwegian, once the desktop's mail command has ended: no mail program set
// up (xdg-email ends with 3), the command failed (another code), a signal
// ended it, or it could not be started at all. A command that succeeds
// says nothing.
TEST_F(WindowsAndListsUserTest, AFailedMailHandOverIsToldWithItsCause) {
  const std::string bin = Root() + "/bin";
  std::filesystem::create_directories(bin);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow window = NewStatics(main);
  ASSERT_NE(window.frame, nullptr);
  const std::string path = Root() + "/bjelke.kbj";
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  Command(main, ID_FILE_SAVE_AS);
  CFileDialog::SetResponder(nullptr);
  ASSERT_TRUE(std::ifstream(path).good()) << "saved";

  const std::string ran = Root() + "/ran";
  struct MailCase {
    const char* what;
    std::string script;  // the stand-in xdg-email
    std::string told;    // the message, empty for none
  };
  const std::vector<MailCase> cases = {
      {"no mail program set up", "exit 3",
       "bjelke.kbj kan ikke sendes som e-post: det er ikke satt opp noe e-postprogram.\n"
       "Velg et e-postprogram i skrivebordets innstillinger og prøv igjen."},
      {"the command failed", "exit 4",
       "bjelke.kbj kan ikke sendes som e-post: kommandoen xdg-email mislyktes (avslutningskode 4)."},
      {"a signal ended it", "kill -KILL $$",
       "bjelke.kbj kan ikke sendes som e-post: kommandoen xdg-email ble avbrutt (signal 9)."},
      {"the mail program took it", "exit 0", ""},
  };
  ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
  for (const MailCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(ran);
    {
      std::ofstream fake(bin + "/xdg-email");
      fake << "#!/bin/sh\n: > '" << ran << "'\n" << c.script << "\n";
    }
    ::chmod((bin + "/xdg-email").c_str(), 0755);
    app.messages.clear();
    ASSERT_EQ(StateOf(main, ID_FILE_SEND_MAIL).enabled, 1);
    Command(main, ID_FILE_SEND_MAIL);
    ProcessEventsUntil([&] { return !app.messages.empty(); }, c.told.empty() ? 1500 : 10000);
    EXPECT_TRUE(std::filesystem::exists(ran)) << "the command ran";
    if (c.told.empty()) {
      EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    } else {
      EXPECT_EQ(app.messages, std::vector<std::string>{c.told});
    }
  }

  // A command that cannot be started (its interpreter is missing) is told
  // at once.
  {
    std::ofstream fake(bin + "/xdg-email");
    fake << "#!/finnes/ikke/sh\nexit 0\n";
  }
  ::chmod((bin + "/xdg-email").c_str(), 0755);
  app.messages.clear();
  Command(main, ID_FILE_SEND_MAIL);
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(app.messages, std::vector<std::string>{"Kunne ikke starte e-postprogrammet for " +
                                                   window.document->GetPathName() + "."});
}

// "Skriv ut" to a file offers the document's own name with ".pdf" in the
// document's folder, not the file printed to last: a second document
// printed does not overwrite the first one's PDF. An untitled document is
// offered its title in the folder printed to last.
TEST_F(WindowsAndListsUserTest, PrintingToAFileOffersTheDocumentsOwnName) {
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  auto readAll = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  // A new document, saved as the path when one is given; printed to the
  // file the print dialog offers, which is returned.
  auto printNew = [&](const std::string& path) {
    const BeamWindow window = NewStatics(main);
    EXPECT_NE(window.frame, nullptr);
    if (!path.empty()) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      CFileDialog::SetResponder([path](CFileDialog& dialog) {
        dialog.SetPathName(path);
        return IDOK;
      });
      Command(main, ID_FILE_SAVE_AS);
      CFileDialog::SetResponder(nullptr);
      EXPECT_TRUE(std::ifstream(path).good()) << "saved";
    }
    std::string offered;
    CPrintDialog::SetResponder([&offered](CPrintDialog& dialog) {
      offered = dialog.GetOutputFileName();
      dialog.SetPdfOutput(offered);
      return IDOK;
    });
    Command(main, ID_FILE_PRINT);
    CPrintDialog::SetResponder(nullptr);
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    EXPECT_TRUE(std::ifstream(offered).good()) << offered;
    return std::make_pair(offered, window.document ? window.document->GetTitle() : std::string());
  };

  const std::string first = Root() + "/prosjekt A/bjelke.kbj";
  EXPECT_EQ(printNew(first).first, Root() + "/prosjekt A/bjelke.pdf");
  const std::string firstPdf = readAll(Root() + "/prosjekt A/bjelke.pdf");
  ASSERT_FALSE(firstPdf.empty());

  const std::string second = Root() + "/prosjekt B/takbjelke.v2.kbj";
  EXPECT_EQ(printNew(second).first, Root() + "/prosjekt B/takbjelke.v2.pdf");
  EXPECT_EQ(readAll(Root() + "/prosjekt A/bjelke.pdf"), firstPdf) << "the first PDF is left as it was";

  const auto [offered, title] = printNew("");
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(offered, Root() + "/prosjekt B/" + title + ".pdf");
}

// "Hvordan bruke hjelp" shows the help viewer's page on using the help.
// The context help (the tool-bar button, or Shift+F1) makes the next click
// show the help of what it lands on instead of acting on it, from the
// program's own help file: the supports table and the spans table their
// form's topic, the drawing below them its own, the tree the document
// window's, a tool-bar button its command's; in an open menu the item's
// underlined letter or Enter shows the item's topic. Every place has a
// topic: no message says one is missing. Escape closes an open menu first
// and then ends the mode without help.
TEST_F(WindowsAndListsUserTest, HelpOnHelpAndContextHelpShowTheirPages) {
  WindowsKalbro app;
  // The program's help file as it is built beside the program.
  const std::string module = GetModuleFilePath();
  app.m_pszHelpFilePath = module.substr(0, module.find_last_of('/')) + "/VNKALB.HLP";
  ASSERT_TRUE(std::filesystem::exists(app.m_pszHelpFilePath)) << app.m_pszHelpFilePath;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow window = NewStatics(main);
  ASSERT_NE(window.frame, nullptr);
  Command(window.frame, CLodvi3WaySplitter::kShowMainGeometry);
  auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(window.frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  constexpr DWORD kCommandHelp = 0x10000;
  bool fileDialog = false;
  CFileDialog::SetResponder([&fileDialog](CFileDialog&) {
    fileDialog = true;
    return IDCANCEL;
  });
  const size_t windows = main->GetChildFrames().size();
  auto* bar = dynamic_cast<CToolBar*>(main->GetControlBar(59392));
  ASSERT_NE(bar, nullptr);
  // Wide enough for all the tool bar's buttons.
  main->MoveWindow(0, 0, 1000, 700);
  ProcessPendingEvents();
  // A click on a tool-bar button, once the idle time gave it its state.
  auto clickButton = [&app, bar](UINT id) { ClickToolButton(app, bar, id); };
  auto inMode = [main] { return StateOf(main, ID_CONTEXT_HELP).check == 1; };

  EXPECT_EQ(StateOf(main, ID_HELP_USING).enabled, 1);
  Command(main, ID_HELP_USING);
  CHelpViewerState help = GetHelpViewerState();
  EXPECT_TRUE(help.visible);
  EXPECT_EQ(help.context, 26105u);
  EXPECT_EQ(help.topicTitle, "Hvordan bruke hjelp");
  EXPECT_NE(help.text.find("Shift+F1"), std::string::npos);
  Shot(nullptr, "help-on-help");
  CloseHelpViewer();
  ActivateWindow(main);

  // Shift+F1, then Escape: no help.
  EXPECT_EQ(StateOf(main, ID_CONTEXT_HELP).enabled, 1);
  MenuKey(VK_F1, KEY_SHIFT);
  EXPECT_TRUE(inMode()) << "the mode is on";
  MenuKey(VK_ESCAPE);
  EXPECT_FALSE(inMode());
  EXPECT_FALSE(GetHelpViewerState().visible);

  // The tool-bar button, then a click on the second support's cell of the
  // geometry form: the form's help, and the click does not move the grid's
  // active cell there. The same from the spans table.
  NewSpan(main, "6000");
  CSpreadControl* supports = geometry->GetSupportGrid();
  CSpreadControl* spans = geometry->GetSpanGrid();
  ClickCell(supports, 1, 1);
  const int activeRow = supports->GetActiveRow();
  for (CSpreadControl* table : {supports, spans}) {
    SCOPED_TRACE(table == supports ? "supports" : "spans");
    clickButton(ID_CONTEXT_HELP);
    EXPECT_TRUE(inMode()) << "the tool-bar button starts the mode";
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(table, 1, table == supports ? 2 : 1, &cell));
    SimulateClick(table, cell.CenterPoint());
    ProcessPendingEvents();
    help = GetHelpViewerState();
    EXPECT_TRUE(help.visible) << "the click showed help";
    EXPECT_EQ(help.context, static_cast<DWORD>(geometry->GetHelpId()));
    EXPECT_EQ(help.topicTitle, "Hovedgeometri");
    EXPECT_NE(help.text.find("Oppleggstabellen"), std::string::npos);
    EXPECT_EQ(supports->GetActiveRow(), activeRow) << "the click did not act";
    EXPECT_FALSE(inMode()) << "one click, then the mode ends";
    CloseHelpViewer();
    ActivateWindow(main);
  }

  // The drawing below the tables, the tree and the help pane: their own
  // topics.
  struct Place {
    CWnd* window;
    const char* title;
  };
  ASSERT_NE(window.frame->GetBottomView(), nullptr);
  ASSERT_NE(main->GetHelpWindow(), nullptr);
  const Place places[] = {{window.frame->GetBottomView(), "Grafisk inndata"},
                          {window.frame->GetTreeView(), "Dokumentvinduet"},
                          {main->GetHelpWindow()->GetPane(2), "Hjelpevinduet"}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.title);
    ASSERT_NE(place.window, nullptr);
    MenuKey(VK_F1, KEY_SHIFT);
    ASSERT_TRUE(inMode());
    CRect area;
    place.window->GetClientRect(&area);
    SimulateClick(place.window, CPoint(area.Width() - 5, area.Height() - 5));
    ProcessPendingEvents();
    help = GetHelpViewerState();
    EXPECT_TRUE(help.visible);
    EXPECT_EQ(help.topicTitle, place.title);
    CloseHelpViewer();
    ActivateWindow(main);
  }

  // Shift+F1, then a click on the tool bar's "Ny": its help, no new window;
  // the same for "Materialdata", which leaves the form as it is.
  for (const auto& [command, title] : {std::pair<UINT, const char*>{ID_FILE_NEW, "Fil, Ny"},
                                       std::pair<UINT, const char*>{32800, "Data, Materialdata"}}) {
    MenuKey(VK_F1, KEY_SHIFT);
    clickButton(command);
    help = GetHelpViewerState();
    EXPECT_EQ(help.context, kCommandHelp + command);
    EXPECT_EQ(help.topicTitle, title);
    EXPECT_EQ(main->GetChildFrames().size(), windows);
    EXPECT_EQ(window.frame->GetTopView(), static_cast<CView*>(geometry));
    CloseHelpViewer();
    ActivateWindow(main);
  }

  // The Fil menu open, Shift+F1, the underlined letter of "Lagre": its
  // help, and nothing is saved.
  OpenMenu('F');
  MenuKey(VK_F1, KEY_SHIFT);
  EXPECT_TRUE(inMode());
  EXPECT_FALSE(GetOpenPopupItems().empty()) << "the menu stays open";
  MenuKey('G');
  help = GetHelpViewerState();
  EXPECT_EQ(help.context, kCommandHelp + ID_FILE_SAVE);
  EXPECT_EQ(help.topicTitle, "Fil, Lagre");
  EXPECT_TRUE(GetOpenPopupItems().empty());
  EXPECT_FALSE(fileDialog) << "the document was not saved";
  EXPECT_FALSE(inMode());
  CloseHelpViewer();
  ActivateWindow(main);

  // Enter on the menu's first item ("Ny"): its help.
  OpenMenu('F');
  MenuKey(VK_F1, KEY_SHIFT);
  MenuKey(VK_RETURN);
  help = GetHelpViewerState();
  EXPECT_EQ(help.context, kCommandHelp + ID_FILE_NEW);
  EXPECT_EQ(main->GetChildFrames().size(), windows);
  CloseHelpViewer();
  ActivateWindow(main);

  // The Data menu's "Hovedgeometri" by its letter: its help, and the form
  // stays where it was.
  OpenMenu('D');
  MenuKey(VK_F1, KEY_SHIFT);
  MenuKey('H');
  help = GetHelpViewerState();
  EXPECT_EQ(help.context, kCommandHelp + CLodvi3WaySplitter::kShowMainGeometry);
  EXPECT_EQ(help.topicTitle, "Data, Hovedgeometri");
  CloseHelpViewer();
  ActivateWindow(main);

  // Escape closes the open menu and keeps the mode; the next ends it.
  OpenMenu('F');
  MenuKey(VK_F1, KEY_SHIFT);
  MenuKey(VK_ESCAPE);
  EXPECT_TRUE(GetOpenPopupItems().empty());
  EXPECT_TRUE(inMode());
  MenuKey(VK_ESCAPE);
  EXPECT_FALSE(inMode());
  EXPECT_FALSE(GetHelpViewerState().visible);
  EXPECT_FALSE(fileDialog);
  EXPECT_EQ(app.messages, std::vector<std::string>{}) << "no place without its topic";
}

// A command of the Vindu menu that arranges the document windows.
struct Arrangement {
  UINT command;
  const char* name;
};

}  // namespace

// Vindu -> Side ved side and Overlappet with two documents' windows, and
// a window resized by hand: the tree and the two panes on its right fill
// every window to its right and bottom edges, and the sections' table,
// which stretches with its view, reaches the right edge in the window's
// picture (no grey band is left).
TEST_F(WindowsAndListsUserTest, ThePanesFillTheirWindowAfterTilingCascadingAndResizing) {
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  const BeamWindow first = NewStatics(main);
  ASSERT_NE(first.frame, nullptr);
  const BeamWindow second = NewStatics(main);
  ASSERT_NE(second.frame, nullptr);
  // The sections' list, a table that stretches with its view.
  for (const BeamWindow& w : {first, second}) Command(w.frame, CLodvi3WaySplitter::kShowGeometries);
  // The panes' outer right and bottom edges, in the window's client
  // coordinates, against the client's size.
  auto expectFilled = [&](CLodvi3WaySplitter* frame, const std::string& when) {
    SCOPED_TRACE(when + ", " + frame->GetWindowText());
    CRect client;
    frame->GetClientRect(&client);
    ASSERT_GT(client.Width(), 100);
    ExpectPanesFill(frame);
    // The picture: the rightmost column of the client is no empty grey.
    CWindowImage image;
    ASSERT_TRUE(image.Grab(frame));
    CRect window;
    frame->GetWindowRect(&window);
    CRect clientOnScreen = client;
    frame->ClientToScreen(&clientOnScreen);
    const int x = clientOnScreen.right - window.left - 8;
    int grey = 0, rows = 0;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int y = clientOnScreen.top - window.top + 40; y < clientOnScreen.bottom - window.top - 10; y += 10) {
      ++rows;
      if (image.GetPixel(x, y) == face) ++grey;
    }
    EXPECT_LT(grey, rows / 2) << "the right edge of the picture shows the panes, not the grey behind them";
  };
  const Arrangement steps[] = {{ID_WINDOW_TILE_HORZ, "Side ved side"},
                               {ID_WINDOW_CASCADE, "Overlappet"},
                               {ID_WINDOW_TILE_VERT, "tiled vertically"},
                               {ID_WINDOW_TILE_HORZ, "Side ved side again"}};
  for (const Arrangement& step : steps) {
    Command(main, step.command);
    ProcessPendingEvents();
    for (const BeamWindow& w : {first, second}) expectFilled(w.frame, step.name);
    Shot(main, (std::string("panes-") + std::to_string(step.command)).c_str());
  }
  // A window made wider and narrower by hand.
  for (const int width : {1100, 500, 900}) {
    CRect rect;
    first.frame->GetWindowRect(&rect);
    first.frame->SetWindowPos(nullptr, 0, 0, width, 400, SWP_NOZORDER | SWP_NOMOVE);
    ProcessPendingEvents();
    expectFilled(first.frame, "resized to " + std::to_string(width));
  }
}

// Design documents' windows as a user arranges them, one window and two,
// from each state they may be in: maximised (as they open) and of their own
// size. "Side ved side", tiled vertically, "Overlappet" (where it is
// enabled) and "Ordne ikoner", each from that state, then the active
// window's border dragged smaller and larger. Each time the tree, the main
// geometry's form above and its drawing below fill every window to its
// right and bottom edges, and the screen shows every window that no other
// covers as it paints itself: no band of the area's grey where a window
// grew.
TEST_F(WindowsAndListsUserTest, TheScreenShowsEveryDocumentWindowToItsEdgesAfterEachArrangement) {
  WindowsKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  main->SetWindowPos(nullptr, 0, 0, 1100, 1000, SWP_NOZORDER);
  ProcessPendingEvents();
  auto check = [&](CLodvi3WaySplitter* frame, const std::string& when, bool uncovered) {
    SCOPED_TRACE(when + ", " + frame->GetWindowText());
    ExpectPanesFill(frame);
    // What the screen shows of the window against the window painted anew
    // (every third pixel), where no other window lies in front of it and
    // the document area shows it (a cascaded window may reach past the
    // area's lower edge).
    if (!uncovered) return;
    CWindowImage shown, painted;
    ASSERT_TRUE(shown.GrabShown(frame));
    ASSERT_TRUE(painted.Grab(frame));
    ASSERT_EQ(shown.GetWidth(), painted.GetWidth());
    ASSERT_EQ(shown.GetHeight(), painted.GetHeight());
    const CRect seen(shown.GetShownRect());
    int differences = 0;
    for (int y = 0; y < shown.GetHeight(); y += 3) {
      for (int x = 0; x < shown.GetWidth(); x += 3) {
        if (seen.PtInRect(CPoint(x, y)) && shown.GetPixel(x, y) != painted.GetPixel(x, y)) ++differences;
      }
    }
    EXPECT_EQ(differences, 0) << "the screen shows the window as it paints itself";
    if (const char* dir = std::getenv("QV_VIEW_SHOTS"); dir && differences > 0)
      shown.SaveAs(std::string(dir) + "/shown-" + std::to_string(differences) + ".png");
  };
  const Arrangement arrangements[] = {{ID_WINDOW_TILE_HORZ, "Side ved side"},
                                      {ID_WINDOW_TILE_VERT, "tiled vertically"},
                                      {ID_WINDOW_CASCADE, "Overlappet"},
                                      {ID_WINDOW_ARRANGE, "Ordne ikoner"}};
  for (const int count : {1, 2}) {
    for (const bool maximised : {true, false}) {
      const std::string start =
          std::to_string(count) + (count == 1 ? " window" : " windows") + (maximised ? ", maximised" : "");
      SCOPED_TRACE(start);
      // The windows of the case before go; the new ones open.
      for (CMDIChildWnd* old : main->GetChildFrames()) {
        if (dynamic_cast<CLodvi3WaySplitter*>(old)) Command(old, ID_FILE_CLOSE);
      }
      std::vector<CLodvi3WaySplitter*> frames;
      for (int i = 0; i < count; ++i) {
        const BeamWindow w = NewDesign(main);
        ASSERT_NE(w.frame, nullptr);
        auto* design = dynamic_cast<CVnKalbroDoc*>(w.document);
        ASSERT_TRUE(design && design->GetKalbroRoot() && design->GetKalbroRoot()->IsDesignModel())
            << "a design document";
        frames.push_back(w.frame);
      }
      auto toStart = [&] {
        CMDIChildWnd* active = main->MDIGetActive();
        if (maximised) {
          active->MDIMaximize();
        } else {
          for (CLodvi3WaySplitter* f : frames) f->MDIRestore();
        }
        ProcessPendingEvents();
      };
      for (const Arrangement& a : arrangements) {
        toStart();
        if (StateOf(main, a.command).enabled != 1) {
          EXPECT_TRUE(maximised && a.command == ID_WINDOW_CASCADE) << a.name << " is disabled";
          continue;
        }
        Command(main, a.command);
        // Tiled windows lie side by side; otherwise the active one is in
        // front of the others.
        const bool tiled = a.command == ID_WINDOW_TILE_HORZ || a.command == ID_WINDOW_TILE_VERT;
        for (CLodvi3WaySplitter* f : frames) check(f, a.name, tiled || f == main->MDIGetActive());
      }
      // The active window made smaller and larger by its border.
      toStart();
      auto* active = dynamic_cast<CLodvi3WaySplitter*>(main->MDIGetActive());
      ASSERT_NE(active, nullptr);
      if (maximised) active->MDIRestore();
      Command(main, ID_WINDOW_TILE_HORZ);
      for (const CSize by : {CSize(-300, -120), CSize(250, 100)}) {
        ASSERT_TRUE(SimulateBorderDrag(active, by));
        ProcessPendingEvents();
        for (CLodvi3WaySplitter* f : frames)
          check(f, "the border dragged by " + std::to_string(by.cx), f == active);
      }
    }
  }
}
