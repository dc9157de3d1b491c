#pragma once
// What the tests of both timber programs check of the profile tables'
// commands in the main window: "Åpne..." (26201) offers table files,
// "Åpne ASCII..." (26203) ASCII tables, "Lukk" (26202) closes the one table
// open (which the check then opens again), and "Tverrsnittstabeller" (26208)
// shows the hidden tables' windows (and hides them again).

#include <string>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/MDIChildWnd.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/VnProLibProfilDoc.h"

// Whether every window of every open table is shown (TRUE) or hidden.
template <class TApp>
bool TableWindowsShown(TApp& app, bool shown) {
  bool any = false;
  for (CVnProLibProfilDoc* table : app.GetTableDocuments()) {
    for (CMDIChildWnd* window : CProLibTableWindows::GetDocumentWindows(table)) {
      any = true;
      if ((window->IsWindowVisible() != FALSE) != shown) return false;
    }
  }
  return any;
}

template <class TApp>
ProgramCommandActs TableCommandActs(TApp& app, CVnMDIFrameWnd* frame) {
  return {
      {26201,
       [](const CommandEffects& e) {
         return e.fileDialogShown && e.fileFilter.find("Tabell med tverrsnitt (*.tpr)") != std::string::npos;
       }},
      {26203,
       [](const CommandEffects& e) {
         return e.fileDialogShown && e.fileFilter.find("Tabell med tverrsnitt (*.sd)") != std::string::npos;
       }},
      {26202,
       [&app, path = app.GetTableDocuments().empty()
                         ? std::string()
                         : app.GetTableDocuments().front()->GetPathName()](const CommandEffects&) {
         const bool closed = app.GetTableDocuments().empty();
         // The table opened again (hidden) for the commands after this one.
         if (!path.empty()) app.ActivateTable(app.OpenProfilTable(path));
         return closed;
       }},
      {26208,
       [&app, frame](const CommandEffects&) {
         const bool shown = !app.GetTableManager().IsHidden() && TableWindowsShown(app, true);
         frame->SendMessage(WM_COMMAND, 26208, 0);
         return shown && app.GetTableManager().IsHidden() && TableWindowsShown(app, false);
       }},
  };
}
