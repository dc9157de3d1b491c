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

#include "platform/base/HelpFile.h"
#include "platform/base/ProgramModules.h"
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
