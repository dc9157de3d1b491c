#pragma once
// The places a user asks the context help about (Shift+F1 or the help
// button, then a click): every command of a menu bar and of the tool bars
// in a window, and the window a click lands on. Each has its help context
// (a command 0x10000 + its id; a window the first context it or a window
// around it names, as the click asks them); the program's help file, built
// beside the program, must have a topic for each.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/HelpFile.h"
#include "platform/base/ProgramModules.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/Wnd.h"

// The contexts asked about, each with what it stands for.
using HelpPlaces = std::map<DWORD, std::string>;

inline constexpr DWORD kCommandHelpBase = 0x10000;

// Every command of the menu and its submenus.
inline void AddMenuCommands(CMenu* menu, const std::string& where, HelpPlaces& places) {
  for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
    const std::string text = menu->GetMenuString(i, MF_BYPOSITION);
    if (CMenu* sub = menu->GetSubMenu(i)) {
      AddMenuCommands(sub, where + " > " + text, places);
      continue;
    }
    const UINT id = menu->GetMenuItemID(i);
    if (id != 0 && id != static_cast<UINT>(-1)) places.emplace(kCommandHelpBase + id, where + " > " + text);
  }
}

// Every button of every tool bar in the window and the windows in it.
inline void AddToolBarCommands(CWnd* window, const std::string& where, HelpPlaces& places) {
  if (!window) return;
  if (auto* bar = dynamic_cast<CToolBar*>(window)) {
    for (int i = 0; i < bar->GetCount(); ++i) {
      if (const UINT id = bar->GetItemID(i))
        places.emplace(kCommandHelpBase + id,
                       where + " > " + bar->GetWindowText() + " " + std::to_string(id));
    }
  }
  for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    AddToolBarCommands(child, where, places);
}

// The context a click in the window asks for: the first window, from it up
// through the windows around it, that names one for the point.
inline DWORD WindowHelpContext(CWnd* window) {
  for (CWnd* w = window; w; w = w->GetParent()) {
    if (const LRESULT context = w->SendMessage(WM_HELPHITTEST, 0, 0)) return static_cast<DWORD>(context);
  }
  return 0;
}

inline void AddWindowHelp(CWnd* window, const std::string& where, HelpPlaces& places) {
  if (window) places.emplace(WindowHelpContext(window), where);
}

// The main window's places: its menu bar and tool bars, the help pane's
// panes, and the items of the lists a menu grows (recent files and tables,
// the Vindu list's windows).
inline void AddMainWindowPlaces(CVnMDIFrameWnd* main, HelpPlaces& places) {
  ASSERT_NE(main, nullptr);
  AddMenuCommands(main->GetMenu(), "menu without a document", places);
  AddToolBarCommands(main, "main window", places);
  ASSERT_NE(main->GetHelpWindow(), nullptr);
  for (int pane = 0; pane < 3; ++pane)
    AddWindowHelp(main->GetHelpWindow()->GetPane(pane), "help pane " + std::to_string(pane), places);
  for (UINT id : {57616u, 57617u, 57618u, 57619u, 26217u, 26218u, 26219u, 26220u})
    places.emplace(kCommandHelpBase + id, "recent list " + std::to_string(id));
  for (UINT i = 0; i < 9; ++i)
    places.emplace(kCommandHelpBase + 0xFF00 + i, "Vindu, window " + std::to_string(i));
}

// A document window's places: its tree, and with every item of the tree
// selected in turn (of a long list, its first few) the views it shows and
// the tool bars in the window.
inline void AddDocumentWindowPlaces(C3WaySplitterFrame* frame, const std::string& kind, HelpPlaces& places,
                                    int listed = 1000) {
  ASSERT_NE(frame, nullptr);
  CTreeViewEx* tree = frame->GetTreeView();
  ASSERT_NE(tree, nullptr);
  AddWindowHelp(tree, kind + ": the tree", places);
  std::vector<CTreeItemRef> items;
  AppendItemsBelow(tree->GetRootItemRef(), listed, items);
  for (const CTreeItemRef& item : items) {
    item.Select();
    ProcessPendingEvents();
    const std::string where = kind + ": " + item.GetText();
    if (CView* top = frame->GetTopView())
      AddWindowHelp(top, where + " (" + top->GetRuntimeClass()->m_lpszClassName + ")", places);
    if (CView* bottom = frame->GetBottomView())
      AddWindowHelp(bottom, where + " below (" + bottom->GetRuntimeClass()->m_lpszClassName + ")", places);
    AddToolBarCommands(frame, where, places);
  }
}

// The standard table's window shown (Vis -> Tverrsnittstabeller) and made
// active: its menu bar's commands, and its tree's places (its first few
// items of each list).
inline void AddShownTablePlaces(CVnMDIFrameWnd* main, HelpPlaces& places) {
  main->SendMessage(WM_COMMAND, 26208, 0);
  ProcessPendingEvents();
  C3WaySplitterFrame* table = nullptr;
  for (CMDIChildWnd* child : main->GetChildFrames()) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
    if (frame && frame->GetWindowNumber() == 2 && frame->IsWindowVisible()) table = frame;
  }
  ASSERT_NE(table, nullptr);
  main->MDIActivate(table);
  ProcessPendingEvents();
  AddMenuCommands(main->GetMenu(), "menu of a table's window", places);
  AddDocumentWindowPlaces(table, "table", places, 3);
}

// The program's help file as it is built beside the program; each place
// has its topic (a window that names no context would have none).
inline void ExpectATopicForEveryPlace(const std::string& program, const HelpPlaces& places) {
  const std::string module = GetModuleFilePath();
  const std::string path = module.substr(0, module.find_last_of('/')) + "/" + program + ".HLP";
  CHelpFile file;
  ASSERT_EQ(file.Load(path), CHelpFile::Status::ok) << path << " line " << file.GetErrorLine();
  for (const auto& [context, where] : places) {
    EXPECT_NE(context, 0u) << where << ": no help context";
    EXPECT_NE(file.FindTopic(context), nullptr) << where << ": no topic " << std::hex << context;
  }
}
