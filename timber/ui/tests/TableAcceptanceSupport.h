#pragma once
// The profile tables of a timber program tried as a new user would, in the
// real program with a fresh settings folder: the standard table open and
// hidden at the start, "Tverrsnittstabeller" showing it, a new table
// "Egendef1" with a 48 x 198 profile saved as a table file and as ASCII and
// read back with equal profiles, and the table reopened from "Siste
// tverrsnitt" after a restart. Commands are given from the main window's
// menus as the idle update leaves them (an item the user sees disabled
// cannot be chosen); dialogs and fields get clicks and typed keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/tests/ProgramRunSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"
#include "timber/library/ProLibFolders.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/VelgTabellDlg.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace table_acceptance {

namespace fs = std::filesystem;

// The program as it starts, its message boxes answered from a queue (else
// with their default button) and recorded.
template <class TApp, class TFrame>
class CAnsweredProgram : public TApp {
 public:
  std::vector<std::string> messages;
  std::deque<int> answers;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT) override {
    messages.push_back(prompt);
    if (answers.empty()) return DefaultAnswer(nType);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  TFrame* Frame() { return dynamic_cast<TFrame*>(this->GetMainWnd()); }
};

// Chooses the command from the main window's menus: FALSE (nothing done)
// when the user does not see it enabled there.
template <class TApp>
BOOL Choose(TApp& app, CVnMDIFrameWnd* frame, UINT id) {
  app.OnIdle(0);
  if (!EnabledCommands(frame).count(id)) return FALSE;
  frame->SendMessage(WM_COMMAND, id, 0);
  ProcessPendingEvents();
  return TRUE;
}

// The text of the item of a command in the main window's menus.
inline std::string MenuText(CMenu* menu, UINT id) {
  for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu->GetSubMenu(i)) {
      const std::string text = MenuText(sub, id);
      if (!text.empty()) return text;
    } else if (menu->GetMenuItemID(i) == id) {
      return menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION);
    }
  }
  return std::string();
}

// A left click in the middle of a control of a shown window.
inline void ClickOn(CWnd* control) {
  ASSERT_NE(control, nullptr);
  CRect inside;
  control->GetClientRect(&inside);
  SimulateClick(control, inside.CenterPoint());
  ProcessPendingEvents();
}

// A modal dialog as the user sees it.
inline void ShowDialog(CDialog& dialog) {
  dialog.ShowWindow(SW_SHOW);
  ProcessPendingEvents();
}

// Clicks into a field, selects its text and types the new one (numbers with
// the decimal sign of the country settings), then Tab leaves it.
inline void TypeIntoField(CWnd* form, int id, std::string text, bool number) {
  auto* edit = dynamic_cast<CEdit*>(form->GetDlgItem(id));
  ASSERT_NE(edit, nullptr) << id;
  ClickOn(edit);
  edit->SetFocus();
  edit->SetSel(0, -1);
  if (number) CVnCountrySettings::Instance().LocalizeDecimalPoint(text);
  SimulateTextInto(edit, text);
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
}

// The profiles of the user table of sawn timber, as (name, h, b).
struct Profil {
  std::string name;
  float h, b;
  bool operator==(const Profil& o) const { return name == o.name && h == o.h && b == o.b; }
};
inline std::vector<Profil> UserProfiles(CVnProLibProfilDoc* table) {
  std::vector<Profil> profiles;
  CProLibProfilKjoringRec* root = table ? table->GetTableRoot() : nullptr;
  CProLibProfilTabell* list = root ? root->FindTableList(5) : nullptr;
  for (int i = 0; list && i < list->GetRecordCount(); ++i) {
    auto* p = dynamic_cast<C_Rekt_Tre_Profil*>(list->GetRecordAt(i));
    if (p) profiles.push_back({p->GetName(), p->GetHeight(), p->GetWidth()});
  }
  return profiles;
}

template <class TApp>
CVnProLibProfilDoc* FindTable(TApp& app, const std::string& fileName) {
  for (CVnProLibProfilDoc* table : app.GetTableDocuments()) {
    if (fs::path(table->GetPathName()).filename() == fileName) return table;
  }
  return nullptr;
}

template <class TApp>
bool AllTableWindows(TApp& app, bool shown) {
  bool any = false;
  for (CVnProLibProfilDoc* table : app.GetTableDocuments()) {
    for (CMDIChildWnd* window : CProLibTableWindows::GetDocumentWindows(table)) {
      any = true;
      if ((window->IsWindowVisible() != FALSE) != shown) return false;
      if ((window->IsWindowEnabled() != FALSE) != shown) return false;
    }
  }
  return any;
}

// The first run: the standard table, a new user table with one profile,
// saved as a table and as ASCII and read back. The user's table file is
// written into the user's data folder (its path returned).
template <class TProgram>
void MakeTheUsersTable(const std::string& program, std::string& tablePath) {
  CViewShots shots;
  TProgram app;
  ASSERT_TRUE(app.InitInstance());
  auto* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  frame->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  ProcessPendingEvents();
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();

  // The standard table is open, its window hidden and disabled.
  ASSERT_EQ(app.GetTableDocuments().size(), 1u);
  CVnProLibProfilDoc* standard = app.GetTableDocuments().front();
  EXPECT_EQ(fs::path(standard->GetPathName()).filename(), "pelmora.tpr");
  EXPECT_EQ(standard->GetTableRoot()->GetTableKind(), 0);
  EXPECT_TRUE(AllTableWindows(app, false)) << "hidden at the start";
  EXPECT_EQ(frame->MDIGetActive(), nullptr);

  // "Tverrsnittstabeller" shows it.
  ASSERT_TRUE(Choose(app, frame, 26208)) << MenuText(frame->GetMenu(), 26208);
  EXPECT_TRUE(AllTableWindows(app, true));
  EXPECT_EQ(frame->MDIGetActive(), CProLibTableWindows::GetDocumentWindows(standard).front());
  CWindowImage shown;
  ASSERT_TRUE(shown.Grab(frame));
  shots.Save(shown, program + "-standard-table.png");

  // "Ny" in "Tverrsnitt": a new table "Egendef1".
  ASSERT_TRUE(Choose(app, frame, 26200));
  ASSERT_EQ(app.GetTableDocuments().size(), 2u);
  CVnProLibProfilDoc* table = app.GetTableDocuments().back();
  EXPECT_EQ(table->GetTitle(), "Egendef1");
  CMDIChildWnd* window = frame->MDIGetActive();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window, CProLibTableWindows::GetDocumentWindows(table).front());

  // "Nytt egendefinert tverrsnitt": the kind in dialog 429, then the
  // dimensions in the profile's view of the table's window.
  std::vector<UINT> dialogs;
  CDialog::SetModalHook([&](CDialog& d) {
    dialogs.push_back(d.GetTemplateId());
    ShowDialog(d);
    EXPECT_EQ(d.GetCheckedRadioButton(21800, 21801), 21800) << "\"Konstruksjonsvirke\"";
    ClickOn(d.GetDlgItem(IDOK));
  });
  ASSERT_TRUE(Choose(app, frame, 26216));
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(dialogs, std::vector<UINT>{429});
  auto* splitter = dynamic_cast<CProLibProfil3WaySplitter*>(window);
  ASSERT_NE(splitter, nullptr);
  CView* item = splitter->GetTopView();
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->GetDlgItem(21700), nullptr) << "the profile's item view";
  TypeIntoField(item, 21732, "48x198", false);
  TypeIntoField(item, 21700, "0.198", true);
  TypeIntoField(item, 21704, "0.048", true);
  // The fields show what was typed.
  for (int id : {21732, 21700, 21704}) {
    ASSERT_NE(item->GetDlgItem(id), nullptr) << id;
    EXPECT_TRUE(item->GetDlgItem(id)->IsWindowVisible()) << id;
  }
  EXPECT_EQ(item->GetDlgItem(21732)->GetWindowText(), "48x198");
  const std::vector<Profil> made = UserProfiles(table);
  ASSERT_EQ(made, (std::vector<Profil>{{"48x198", 0.198f, 0.048f}}));
  CWindowImage edited;
  ASSERT_TRUE(edited.Grab(frame));
  shots.Save(edited, program + "-new-profile.png");

  // "Lagre": the file dialog proposes the table's name in the user's data
  // folder, where the table goes.
  const std::string folder = GetUserDataDirectory();
  fs::create_directories(folder);
  tablePath = folder + "Egendef1.tpr";
  std::string proposed, filter;
  CFileDialog::SetResponder([&](CFileDialog& d) {
    proposed = d.m_strFileName;
    filter = d.m_strFilter;
    d.SetPathName(tablePath);
    return IDOK;
  });
  ASSERT_TRUE(Choose(app, frame, 26204));
  EXPECT_EQ(proposed, tablePath);
  EXPECT_NE(filter.find("*.tpr"), std::string::npos) << filter;
  EXPECT_TRUE(fs::exists(tablePath));
  EXPECT_FALSE(table->IsModified());

  // "Lagre som ASCII..." waits for "Tillat editering" (22410 answered OK).
  app.OnIdle(0);
  EXPECT_EQ(EnabledCommands(frame).count(26206), 0u) << "not while editing is not allowed";
  app.answers = {IDOK};
  ASSERT_TRUE(Choose(app, frame, 26210));
  EXPECT_EQ(app.messages, std::vector<std::string>{LoadString(22410)});
  app.messages.clear();
  const std::string asciiPath = folder + "Egendef1.sd";
  CFileDialog::SetResponder([&](CFileDialog& d) {
    filter = d.m_strFilter;
    d.SetPathName(asciiPath);
    return IDOK;
  });
  ASSERT_TRUE(Choose(app, frame, 26206));
  EXPECT_NE(filter.find("*.sd"), std::string::npos) << filter;
  EXPECT_TRUE(fs::exists(asciiPath));
  EXPECT_EQ(table->GetPathName(), tablePath) << "the table keeps its own file";

  // "Åpne ASCII..." reads it back as a table of its own with equal profiles.
  ASSERT_TRUE(Choose(app, frame, 26203));
  CFileDialog::SetResponder(nullptr);
  ASSERT_EQ(app.GetTableDocuments().size(), 3u) << ::testing::PrintToString(app.messages);
  CVnProLibProfilDoc* reread = app.GetTableDocuments().back();
  EXPECT_EQ(UserProfiles(reread), made);

  // "Lukk" on the ASCII table, "Lukk tabellen." and No to saving it.
  CDialog::SetModalHook([&](CDialog& d) {
    EXPECT_EQ(d.GetTemplateId(), 351u);
    ShowDialog(d);
    ClickOn(d.GetDlgItem(21532));
  });
  app.answers = {IDNO, IDNO};
  app.messages.clear();
  EXPECT_TRUE(Choose(app, frame, 26202));
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(app.GetTableDocuments().size(), 2u);

  // "Avslutt": the table changed since (editing allowed) is offered for
  // saving; No keeps the file as saved.
  app.answers = {IDNO};
  app.messages.clear();
  ASSERT_TRUE(Choose(app, frame, ID_APP_EXIT));
  EXPECT_EQ(app.GetMainWnd(), nullptr);
  EXPECT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
  EndProgram(app);
}

// The second run: the table comes back from "Siste tverrsnitt" with its
// profile.
template <class TProgram>
void ReopenTheUsersTable(const std::string& program, const std::string& tablePath) {
  TProgram app;
  ASSERT_TRUE(app.InitInstance());
  auto* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  frame->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  ASSERT_NE(FindTable(app, "pelmora.tpr"), nullptr);
  if (app.GetTableManager().IsHidden()) {
    ASSERT_TRUE(Choose(app, frame, 26208)) << "the tables shown";
  }
  app.OnIdle(0);
  EXPECT_NE(MenuText(frame->GetMenu(), 26217).find("Egendef1"), std::string::npos)
      << MenuText(frame->GetMenu(), 26217);
  ASSERT_TRUE(Choose(app, frame, 26217));
  CVnProLibProfilDoc* table = FindTable(app, "Egendef1.tpr");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetPathName(), tablePath);
  EXPECT_EQ(UserProfiles(table), (std::vector<Profil>{{"48x198", 0.198f, 0.048f}}));
  EXPECT_EQ(frame->MDIGetActive(), CProLibTableWindows::GetDocumentWindows(table).front());
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(frame));
  CViewShots().Save(picture, program + "-reopened-table.png");
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  ASSERT_TRUE(Choose(app, frame, ID_APP_EXIT));
  EndProgram(app);
}

// A program directory (QVINTDIR) without the standard table: 22400 asks
// whether to look for it (No), 22401 says the program goes on without it.
template <class TProgram>
void StartWithoutTheStandardTable(const std::string& root) {
  const std::string empty = root + "/tom";
  fs::create_directories(empty);
  ::setenv("QVINTDIR", empty.c_str(), 1);
  {
    TProgram app;
    app.answers = {IDNO};
    const BOOL started = app.InitInstance();
    EXPECT_TRUE(started);
    EXPECT_EQ(app.messages, (std::vector<std::string>{LoadString(22400), LoadString(22401)}));
    EXPECT_TRUE(app.GetTableDocuments().empty());
    if (started) {
      auto* frame = app.Frame();
      ASSERT_NE(frame, nullptr);
      EXPECT_TRUE(frame->IsWindowVisible()) << "the program goes on";
      app.OnIdle(0);
      EXPECT_EQ(EnabledCommands(frame).count(26208), 0u) << "no table to show";
      EXPECT_TRUE(Choose(app, frame, ID_APP_EXIT));
      EndProgram(app);
    }
  }
  ::unsetenv("QVINTDIR");
}

// The window of a table, and whether it is the main window's active one.
inline CMDIChildWnd* TableWindow(CVnProLibProfilDoc* table) {
  const std::vector<CMDIChildWnd*> windows = CProLibTableWindows::GetDocumentWindows(table);
  return windows.empty() ? nullptr : windows.front();
}

// A new design document through "Ny" (the calculation model's question, if
// the program asks it, answered with OK); its window.
template <class TApp>
CMDIChildWnd* NewDesignWindow(TApp& app, CVnMDIFrameWnd* frame) {
  CDialog::SetModalHook([](CDialog& d) {
    ShowDialog(d);
    ClickOn(d.GetDlgItem(IDOK));
  });
  const BOOL chosen = Choose(app, frame, ID_FILE_NEW);
  CDialog::SetModalHook(nullptr);
  return chosen ? frame->MDIGetActive() : nullptr;
}

// "Åpne..." in "Tverrsnitt" with the file chosen in the file dialog.
template <class TApp>
BOOL OpenTableFromMenu(TApp& app, CVnMDIFrameWnd* frame, const std::string& path) {
  CFileDialog::SetResponder([&](CFileDialog& d) {
    d.SetPathName(path);
    return IDOK;
  });
  const BOOL chosen = Choose(app, frame, 26201);
  CFileDialog::SetResponder(nullptr);
  return chosen;
}

// What the screen shows of the window differs nowhere from the window
// painted anew: nothing of a window that went is left on it.
inline int StalePixels(CWnd* window) {
  ProcessPendingEvents();
  CWindowImage painted, shown;
  if (!painted.Grab(window) || !shown.GrabShown(window)) return -1;
  return painted.CountDifferences(shown, 8);
}

// Opening table files from "Tverrsnitt": with two design documents open,
// the second maximised and the tables hidden (a table the program opened
// by itself meanwhile stays hidden behind it), the standard table that is
// open already comes forward in the active window; the tables hidden again,
// the design window the user had is active and maximised again; a copy of
// the standard table opens in a window of its own in front; a design
// document, a file of no program and a file that cannot be read are
// refused with a message each, and the window the user had stays the
// active one. Cancel in the file dialog does nothing and says nothing.
template <class TProgram>
void OpenTablesFromTheMenu(const std::string& program, const std::string& root) {
  TProgram app;
  ASSERT_TRUE(app.InitInstance());
  auto* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  frame->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  ProcessPendingEvents();
  ASSERT_EQ(app.GetTableDocuments().size(), 1u);
  CVnProLibProfilDoc* standard = app.GetTableDocuments().front();
  ASSERT_TRUE(AllTableWindows(app, false)) << "hidden at the start";
  CMDIChildWnd* first = NewDesignWindow(app, frame);
  CMDIChildWnd* second = NewDesignWindow(app, frame);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  second->MDIMaximize();
  ProcessPendingEvents();
  app.messages.clear();

  // A table the program opens by itself while the tables are hidden (as the
  // search for a document's profiles does) stays out of sight: the
  // maximised window stays the active one.
  const std::string found = root + "/funnet.tpr";
  fs::copy_file(standard->GetPathName(), found);
  CVnProLibProfilDoc* searched = app.OpenProfilTable(found);
  ASSERT_NE(searched, nullptr);
  app.ActivateTable(searched);
  ProcessPendingEvents();
  BOOL maximized = FALSE;
  EXPECT_EQ(frame->MDIGetActive(&maximized), second);
  EXPECT_TRUE(maximized);
  EXPECT_TRUE(AllTableWindows(app, false));

  // The standard table, open already.
  ASSERT_TRUE(OpenTableFromMenu(app, frame, standard->GetPathName()));
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  ASSERT_EQ(app.GetTableDocuments().size(), 2u) << "not opened twice";
  EXPECT_EQ(frame->MDIGetActive(&maximized), TableWindow(standard));
  EXPECT_TRUE(maximized) << "in the place of the maximised window";
  EXPECT_TRUE(AllTableWindows(app, true));
  EXPECT_EQ(TableWindow(standard)->GetWindowText(), "pelmora.tpr");
  EXPECT_TRUE(first->IsWindowVisible() && second->IsWindowVisible());
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(frame));
  CViewShots().Save(picture, program + "-open-table.png");

  // "Tverrsnittstabeller" hides it: the window the user had is back.
  ASSERT_TRUE(Choose(app, frame, 26208));
  EXPECT_TRUE(AllTableWindows(app, false));
  EXPECT_EQ(frame->MDIGetActive(&maximized), second);
  EXPECT_TRUE(maximized);

  // A copy of the standard table: a table of its own, in front.
  const std::string copy = root + "/kopi.tpr";
  fs::copy_file(standard->GetPathName(), copy);
  ASSERT_TRUE(OpenTableFromMenu(app, frame, copy));
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  CVnProLibProfilDoc* copied = FindTable(app, "kopi.tpr");
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(frame->MDIGetActive(&maximized), TableWindow(copied));
  EXPECT_TRUE(maximized);
  EXPECT_EQ(TableWindow(copied)->GetWindowText(), "kopi.tpr");
  EXPECT_TRUE(AllTableWindows(app, true)) << "the tables shown";
  EXPECT_EQ(app.GetTableDocuments().size(), 3u);

  // Files that are no tables: each refused with its message; nothing opens
  // and the active window stays.
  const std::string design = root + "/bjelke.vne";
  WriteDocumentHeader(design, 14);
  const std::string text = root + "/notat.tpr";
  std::ofstream(text) << std::string(4, 'x') << std::string(200, ' ') << "Et notat, ingen tabell.\n";
  const std::string empty = root + "/tom.tpr";
  std::ofstream(empty).flush();
  const std::string locked = root + "/stengt.tpr";
  fs::copy_file(standard->GetPathName(), locked);
  fs::permissions(locked, fs::perms::none);
  const bool rootUser = ::geteuid() == 0;  // reads any file
  struct Refused {
    const char* what;
    std::string path;
    std::string message;
  };
  const std::vector<Refused> refused = {
      {"a design document", design, design + "\nDenne filen er ikke en tverrsnittstabell."},
      {"a file of no program", text, LoadString(61697) + "\n" + text + "\n" + LoadString(27368)},
      {"an empty file", empty, LoadString(61697)},
      {"a file that cannot be read", locked, LoadString(61697)},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    if (rootUser && r.path == locked) continue;
    app.messages.clear();
    ASSERT_TRUE(OpenTableFromMenu(app, frame, r.path));
    ASSERT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
    EXPECT_EQ(app.messages[0].rfind(r.message, 0), 0u) << app.messages[0];
    EXPECT_EQ(app.GetTableDocuments().size(), 3u);
    EXPECT_EQ(frame->MDIGetActive(), TableWindow(copied));
  }

  // Cancel: nothing.
  app.messages.clear();
  CFileDialog::SetResponder([](CFileDialog&) { return IDCANCEL; });
  ASSERT_TRUE(Choose(app, frame, 26201));
  CFileDialog::SetResponder(nullptr);
  EXPECT_TRUE(app.messages.empty());
  EXPECT_EQ(app.GetTableDocuments().size(), 3u);
  EXPECT_EQ(frame->MDIGetActive(), TableWindow(copied));
  EndProgram(app);
}

// "Lukk" in "Tverrsnitt": enabled while a table is open, also with the
// tables hidden. Where a table's window is the active one it closes that
// table; elsewhere the one open table closes, or of several the one the
// user chooses in the list (Cancel closes none). Nothing of a closed window
// stays painted.
template <class TProgram>
void CloseTablesFromTheMenu(const std::string& program, const std::string& root) {
  TProgram app;
  ASSERT_TRUE(app.InitInstance());
  auto* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  frame->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  ProcessPendingEvents();
  ASSERT_EQ(app.GetTableDocuments().size(), 1u);
  CVnProLibProfilDoc* standard = app.GetTableDocuments().front();
  const std::string standardPath = standard->GetPathName();
  CMDIChildWnd* design = NewDesignWindow(app, frame);
  ASSERT_NE(design, nullptr);
  design->MDIMaximize();
  app.messages.clear();

  // The one table, hidden: "Lukk" closes it without a question.
  std::vector<UINT> dialogs;
  CDialog::SetModalHook([&](CDialog& d) {
    dialogs.push_back(d.GetTemplateId());
    d.EndDialog(IDCANCEL);
  });
  ASSERT_TRUE(Choose(app, frame, 26202)) << "enabled with the tables hidden";
  CDialog::SetModalHook(nullptr);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(app.GetTableDocuments().empty());
  EXPECT_TRUE(app.messages.empty());
  EXPECT_EQ(frame->MDIGetActive(), design);
  app.OnIdle(0);
  EXPECT_EQ(EnabledCommands(frame).count(26202), 0u) << "no table to close";

  // Two tables, the design window active: the user chooses which closes.
  const std::string copy = root + "/kopi.tpr";
  fs::copy_file(standardPath, copy);
  ASSERT_TRUE(OpenTableFromMenu(app, frame, standardPath));
  ASSERT_TRUE(OpenTableFromMenu(app, frame, copy));
  ASSERT_EQ(app.GetTableDocuments().size(), 2u);
  frame->MDIActivate(design);
  ProcessPendingEvents();
  ASSERT_EQ(frame->MDIGetActive(), design);
  std::vector<std::string> listed;
  auto chooseSecond = [&](BOOL ok) {
    CDialog::SetModalHook([&listed, ok, program](CDialog& d) {
      ASSERT_EQ(d.GetTemplateId(), 352u);
      ShowDialog(d);
      auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(21537));
      ASSERT_NE(list, nullptr);
      listed.clear();
      for (int i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetText(i));
      CRect item;
      ASSERT_NE(list->GetItemRect(1, &item), LB_ERR);
      SimulateClick(list, item.CenterPoint());
      ProcessPendingEvents();
      CWindowImage picture;
      if (picture.GrabActiveWindow()) CViewShots().Save(picture, program + "-close-table-choice.png");
      ClickOn(d.GetDlgItem(ok ? IDOK : IDCANCEL));
    });
  };
  chooseSecond(FALSE);
  ASSERT_TRUE(Choose(app, frame, 26202));
  EXPECT_EQ(listed, (std::vector<std::string>{"pelmora.tpr", "kopi.tpr"}));
  EXPECT_EQ(app.GetTableDocuments().size(), 2u) << "Cancel closes none";
  chooseSecond(TRUE);
  ASSERT_TRUE(Choose(app, frame, 26202));
  CDialog::SetModalHook(nullptr);
  ASSERT_EQ(app.GetTableDocuments().size(), 1u);
  EXPECT_EQ(FindTable(app, "kopi.tpr"), nullptr) << "the one chosen closed";
  EXPECT_EQ(frame->MDIGetActive(), design);
  EXPECT_EQ(StalePixels(frame), 0);
  // The choice shows its texts whole.
  CVelgTabellDlg choice({"pelmora.tpr", "kopi.tpr"});
  EXPECT_EQ(TextsCutInModalDialog(choice, program + "-close-table-texts.png"), std::vector<std::string>{});

  // The table's window active: "Lukk" closes that table.
  CVnProLibProfilDoc* left = app.GetTableDocuments().front();
  frame->MDIActivate(TableWindow(left));
  ProcessPendingEvents();
  ASSERT_EQ(frame->MDIGetActive(), TableWindow(left));
  dialogs.clear();
  CDialog::SetModalHook([&](CDialog& d) {
    dialogs.push_back(d.GetTemplateId());
    d.EndDialog(IDCANCEL);
  });
  ASSERT_TRUE(Choose(app, frame, 26202));
  CDialog::SetModalHook(nullptr);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(app.GetTableDocuments().empty());
  EXPECT_EQ(frame->MDIGetActive(), design);
  EXPECT_EQ(StalePixels(frame), 0);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EndProgram(app);
}

}  // namespace table_acceptance
