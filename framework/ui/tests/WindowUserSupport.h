#pragma once
// What a user does in a program's main window, for the tests that drive
// either program as a user: a command of a menu clicked, a document window
// chosen from the Vindu menu or switched to with the keys, a file opened
// through Fil -> Åpne, a tool-bar button clicked and Beregning given from
// it; and what the status bar says.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Document.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WinMessages.h"

// The first item of the menu bar's menu whose text holds the part, clicked.
inline void ClickMenuCommand(CWnd* main, const char* menu, const std::string& part) {
  ASSERT_TRUE(ClickMenuBarItem(main, menu));
  ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
  std::string item;
  for (const std::string& text : GetOpenPopupItems())
    if (item.empty() && text.find(part) != std::string::npos) item = text.substr(0, text.find('\t'));
  ASSERT_FALSE(item.empty()) << part << " in " << ::testing::PrintToString(GetOpenPopupItems());
  ASSERT_TRUE(ClickOpenPopupItem(item)) << item << " in " << ::testing::PrintToString(GetOpenPopupItems());
  ProcessPendingEvents();
}

// The document window brought in front from the Vindu menu's list, where
// it stands under its title ("1 p1.vne - Resultater").
inline void ChooseWindowFromMenu(CMDIFrameWnd* main, CMDIChildWnd* window) {
  const std::string title = window->GetWindowText();
  ASSERT_FALSE(title.empty()) << "a window without a name in the Vindu menu";
  ASSERT_TRUE(ClickMenuBarItem(main, "Vindu"));
  ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
  std::string item;
  for (const std::string& text : GetOpenPopupItems()) {
    const size_t blank = text.find(' ');
    if (blank != std::string::npos && text.substr(blank + 1) == title) item = text;
  }
  ASSERT_FALSE(item.empty()) << title << " in " << ::testing::PrintToString(GetOpenPopupItems());
  ASSERT_TRUE(ClickOpenPopupItem(item));
  ProcessPendingEvents();
  ASSERT_EQ(main->MDIGetActive(), window);
}

// The document windows switched in every way a user switches them: from
// the Vindu menu's list to each of the windows in turn, then with Ctrl+F6
// and with Ctrl+Tab, three steps forwards and three back (with Shift).
// After each switch `shown` is given the document of the window in front
// (after a key, the active window's, which must be there) and how it came
// in front (": Vindu -> k1.vnf", ": Ctrl+Tab with Shift step 2").
inline void SwitchWindowsAround(CMDIFrameWnd* main, const std::vector<CMDIChildWnd*>& windows,
                                const std::function<void(CDocument*, const std::string&)>& shown) {
  for (CMDIChildWnd* window : windows) {
    ChooseWindowFromMenu(main, window);
    CDocument* document = window->GetActiveDocument();
    shown(document, ": Vindu -> " + (document ? document->GetTitle() : window->GetWindowText()));
  }
  ActivateWindow(main);
  for (const UINT key : {VK_F6, VK_TAB}) {
    for (const UINT shift : {0u, kSimShift}) {
      for (int step = 0; step < 3; ++step) {
        SimulateKey(key, kSimControl | shift);
        ProcessPendingEvents();
        CMDIChildWnd* active = main->MDIGetActive();
        CDocument* document = active ? active->GetActiveDocument() : nullptr;
        ASSERT_NE(document, nullptr);
        shown(document, std::string(key == VK_F6 ? ": Ctrl+F6" : ": Ctrl+Tab") +
                            (shift ? " with Shift" : "") + " step " + std::to_string(step));
      }
    }
  }
}

// The document of the active document window when it is a Document; none
// otherwise.
template <typename Document>
Document* ActiveDocumentOf(CMDIFrameWnd* main) {
  CMDIChildWnd* active = main->MDIGetActive();
  return active ? dynamic_cast<Document*>(active->GetActiveDocument()) : nullptr;
}

// Fil → Åpne with the file chosen in the dialog, as a user opens it.
inline void OpenThroughFileDialog(CWnd* frame, const std::string& path) {
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  frame->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
  ProcessPendingEvents();
  CFileDialog::SetResponder(nullptr);
}

// The text of the main window's status bar (its message pane).
inline std::string StatusBarText(CFrameWnd* main) {
  auto* bar = dynamic_cast<CStatusBar*>(main->GetMessageBar());
  return bar ? bar->GetPaneText(0) : std::string("no status bar");
}

// A click on the tool-bar button of the command, once the idle time has
// given the buttons their states; the button must be there and enabled.
inline void ClickToolButton(CWinApp& app, CToolBar* bar, UINT id) {
  app.OnIdle(0);
  const int index = bar->CommandToIndex(id);
  ASSERT_GE(index, 0) << id;
  ASSERT_TRUE(bar->IsButtonEnabled(index)) << id;
  CRect rect;
  bar->GetItemRect(index, &rect);
  ASSERT_FALSE(rect.IsRectEmpty()) << id;
  SimulateClick(bar, rect.CenterPoint());
  ProcessPendingEvents();
}

// The same in the main window's own tool bar.
inline void ClickMainToolButton(CWinApp& app, CFrameWnd* main, UINT id) {
  auto* bar = dynamic_cast<CToolBar*>(main->GetControlBar(AFX_IDW_TOOLBAR));
  ASSERT_NE(bar, nullptr) << "the main tool bar";
  ClickToolButton(app, bar, id);
}

// Beregning from the main window's tool bar, the dialog it opens answered
// with its OK button; whether the dialog came.
inline bool CalculateFromToolBar(CWinApp& app, CFrameWnd* main) {
  bool asked = false;
  OnNextModalWindow([&] {
    asked = true;
    EXPECT_TRUE(ClickActiveWindowButton("OK"));
  });
  ClickMainToolButton(app, main, CZebDocument::kCalculateCommand);
  return asked;
}
