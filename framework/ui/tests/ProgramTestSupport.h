#pragma once
// What the tests of a program need: the platform started once under the
// program's name (TestPlatform.h), the program's application with its message boxes recorded
// (each answered with its default button), and a fixture with its own
// settings folder.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/tests/ViewAuditSupport.h"
#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/Static.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/TestPlatform.h"
#include "platform/gui/tests/ViewShots.h"

// The program's application as it starts, with the message boxes recorded.
template <class TApp, class TFrame>
class CRecordedProgram : public TApp {
 public:
  std::vector<std::string> messages;
  // The answers of the next message boxes, in their order; the default
  // button's once they are used up.
  std::vector<int> answers;
  // Looks at the program as each message box shows, given its text.
  std::function<void(const std::string&)> onMessage;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT) override {
    messages.push_back(prompt);
    if (onMessage) onMessage(prompt);
    if (answers.empty()) return DefaultAnswer(nType);
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  TFrame* Frame() { return dynamic_cast<TFrame*>(this->GetMainWnd()); }
};

// The program's application with its message boxes shown as a user meets
// them (for the desktop tests): each is recorded and answered, once it is
// the active window, by the step given (Enter when none is).
template <class TApp, class TFrame>
class CBoxedProgram : public CRecordedProgram<TApp, TFrame> {
 public:
  std::function<void()> answer;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt) override {
    this->messages.push_back(prompt);
    OnNextModalWindow(answer ? answer : [] { SimulateKey(VK_RETURN); });
    return TApp::DoMessageBox(prompt, nType, nIDPrompt);
  }
};

// The titles of the frame's menu bar, without their "&".
inline std::vector<std::string> MenuBarTitles(CFrameWnd* frame) {
  std::vector<std::string> titles;
  CMenu* menu = frame ? frame->GetMenu() : nullptr;
  for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
    std::string title;
    for (char c : menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION))
      if (c != '&') title += c;
    titles.push_back(title);
  }
  return titles;
}

// A test with its own settings folder and the platform started as the
// program.
template <const char* ProgramName>
class ProgramTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureTestPlatform(ProgramName);
    m_viewAudit = std::make_unique<CScopedViewAudit>();
  }
  void TearDown() override {
    m_viewAudit.reset();
    TempConfigHome::TearDown();
  }

 private:
  // What the windows show is checked after every action of the test.
  std::unique_ptr<CScopedViewAudit> m_viewAudit;
};

namespace program_test_detail {

inline void CollectEnabled(CMenu* menu, std::set<UINT>& enabled) {
  for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu->GetSubMenu(i)) {
      CollectEnabled(sub, enabled);
      continue;
    }
    const UINT id = menu->GetMenuItemID(i);
    if (id != 0 && !(menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED)) enabled.insert(id);
  }
}

// The check mark the command's update handler gives it where the window
// routes it.
inline int CheckOf(CWnd* window, UINT id) {
  class CheckState : public CCmdUI {
   public:
    void SetCheck(int nCheck) override { check = nCheck; }
    int check = -1;
  } state;
  state.m_nID = id;
  state.DoUpdate(window, FALSE);
  return state.check;
}

}  // namespace program_test_detail

// The commands a user can give in the main window: the enabled items of its
// menus (as the idle update left them; the menu bar's shortcuts follow them)
// and the enabled buttons of its main tool bar.
inline std::set<UINT> EnabledCommands(CVnMDIFrameWnd* frame) {
  std::set<UINT> enabled;
  program_test_detail::CollectEnabled(frame->GetMenu(), enabled);
  if (auto* bar = dynamic_cast<CToolBar*>(frame->GetControlBar(AFX_IDW_TOOLBAR))) {
    for (int i = 0; i < bar->GetCount(); ++i) {
      if (bar->GetItemID(i) != 0 && bar->IsButtonEnabled(i)) enabled.insert(bar->GetItemID(i));
    }
  }
  return enabled;
}

// What the last command opened: a dialog (its template id), the print
// set-up, a file dialog (its filter).
struct CommandEffects {
  UINT dialogShown = 0;
  bool setupShown = false;
  bool fileDialogShown = false;
  std::string fileFilter;
};
using ProgramCommandActs = std::map<UINT, std::function<bool(const CommandEffects&)>>;

// Gives every command of the set as a user would (through the main window)
// and checks that each acts: the dialog it opens, the bar it shows or hides,
// the print set-up, the file dialog of File Open, or what the program says
// its own commands do; the exit command last, which closes the main window.
inline void ExpectEveryCommandActs(CWinApp& app, CVnMDIFrameWnd* frame, const std::set<UINT>& commands,
                                   const ProgramCommandActs& programActs = {}) {
  CommandEffects effects;
  CDialog::SetModalHook([&](CDialog& d) {
    effects.dialogShown = d.GetTemplateId();
    d.EndDialog(IDCANCEL);
  });
  CPrintDialog::SetResponder([&](CPrintDialog& d) {
    effects.setupShown = d.IsSetupOnly() != FALSE;
    return IDCANCEL;
  });
  CFileDialog::SetResponder([&](CFileDialog& d) {
    effects.fileDialogShown = d.m_bOpenFileDialog != FALSE;
    effects.fileFilter = d.m_strFilter;
    return IDCANCEL;
  });
  auto visible = [&](UINT id) {
    CControlBar* bar = id == 26020 ? frame->GetHelpWindow() : frame->GetControlBar(id);
    return bar && bar->IsVisible();
  };
  ProgramCommandActs acts = {
      {26005, [](const CommandEffects& e) { return e.dialogShown == 920; }},  // company data
      {57664, [](const CommandEffects& e) { return e.dialogShown == 900; }},  // about box
      {26074, [](const CommandEffects& e) { return e.dialogShown == 910; }},  // colours
      {ID_FILE_PRINT_SETUP, [](const CommandEffects& e) { return e.setupShown; }},
      {ID_FILE_OPEN, [](const CommandEffects& e) { return e.fileDialogShown; }},
  };
  for (const auto& [id, act] : programActs) acts[id] = act;
  for (UINT id : commands) {
    if (id == ID_APP_EXIT) continue;
    SCOPED_TRACE(id);
    effects = CommandEffects();
    if (id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == 26020) {
      const bool before = visible(id);
      frame->SendMessage(WM_COMMAND, id, 0);
      EXPECT_NE(visible(id), before) << "the bar shows or hides";
      frame->SendMessage(WM_COMMAND, id, 0);
      EXPECT_EQ(visible(id), before);
      continue;
    }
    if (id == ID_CONTEXT_HELP) {
      // The help pointer: on until Escape.
      frame->SendMessage(WM_COMMAND, id, 0);
      EXPECT_EQ(program_test_detail::CheckOf(frame, id), 1) << "the help pointer is on";
      ActivateWindow(frame);
      PressKey(VK_ESCAPE);
      EXPECT_EQ(program_test_detail::CheckOf(frame, id), 0) << "Escape ends it";
      continue;
    }
    auto act = acts.find(id);
    ASSERT_NE(act, acts.end()) << "a command nobody said what it does";
    frame->SendMessage(WM_COMMAND, id, 0);
    EXPECT_TRUE(act->second(effects)) << "the command acts";
  }
  CDialog::SetModalHook(nullptr);
  CPrintDialog::SetResponder(nullptr);
  CFileDialog::SetResponder(nullptr);
  if (commands.count(ID_APP_EXIT)) {
    frame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_EQ(app.GetMainWnd(), nullptr) << "Avslutt closes the main window";
  }
}

// Every text of the dialog's static controls shows whole: the size its text
// needs in the dialog's font fits the control. Returns the texts that do not.
inline std::vector<std::string> TextsCutInDialog(CDialog& dialog) {
  std::vector<std::string> cut;
  for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    auto* text = dynamic_cast<CStatic*>(child);
    if (!text) continue;
    const CSize needed = text->GetTextExtentNeeded();
    CRect room;
    text->GetClientRect(&room);
    if (needed.cx > room.Width() || needed.cy > room.Height())
      cut.push_back(text->GetWindowText() + " (" + std::to_string(needed.cx) + "x" +
                    std::to_string(needed.cy) + " in " + std::to_string(room.Width()) + "x" +
                    std::to_string(room.Height()) + ")");
  }
  return cut;
}

// Shows the dialog modally, notes the texts that do not show whole and a
// picture of it (saved under the name where CViewShots keeps pictures), and
// closes it.
inline std::vector<std::string> TextsCutInModalDialog(CDialog& dialog, const std::string& pictureName) {
  std::vector<std::string> cut;
  CViewShots shots;
  CDialog::SetModalHook([&](CDialog& d) {
    cut = TextsCutInDialog(d);
    CWindowImage picture;
    if (picture.Grab(&d)) shots.Save(picture, pictureName);
    d.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  CDialog::SetModalHook(nullptr);
  return cut;
}

// Fil -> Lagre clicked on the window's menu bar, as a user saves; the file
// dialog, when it comes, is answered with the path.
inline void SaveThroughFileMenu(CWnd* frame, const std::string& path) {
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  ASSERT_TRUE(ClickMenuBarItem(frame, "Fil"));
  ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
  ASSERT_TRUE(ClickOpenPopupItem("Lagre"));
  ProcessPendingEvents();
  CFileDialog::SetResponder(nullptr);
}

// Whether the window is seen in front within the main window, as a user
// sees it: wherever it lies, the picture of the main window shows the
// window's own picture (sampled on a grid over the window).
inline bool ShowsInFront(CWnd* main, CWnd* window) {
  CWindowImage whole, own;
  if (!main || !window || !whole.Grab(main) || !own.Grab(window)) return false;
  CRect outer, inner;
  main->GetWindowRect(&outer);
  window->GetWindowRect(&inner);
  const int w = own.GetWidth(), h = own.GetHeight();
  if (w < 8 || h < 8) return false;
  for (int y = h / 8; y < h; y += h / 8) {
    for (int x = w / 8; x < w; x += w / 8) {
      if (whole.GetPixel(inner.left - outer.left + x, inner.top - outer.top + y) != own.GetPixel(x, y))
        return false;
    }
  }
  return true;
}
