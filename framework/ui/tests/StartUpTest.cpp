// The start of a program through the framework: the order of the steps, a
// missing directory that stops the start with its message and a failing exit
// code, the command-line document, the recent files kept across a restart.

#include <sys/stat.h>

#include <filesystem>

#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/tests/ShellTestSupport.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Menu.h"
#include "platform/gui/RecentFileList.h"

namespace {

// Goes through Main instead of calling InitInstance directly, because only Main hands back the
// exit code a failed start has to give. The argument array is static, so its pointers stay valid
// however long the application keeps them. It ends in a null pointer as C requires, and the count
// of 1 means no document is named.
int RunMain(CShellTestApp& app) {
  static char name[] = "VNKALB";
  static char* argv[] = {name, nullptr};
  return app.Main(1, argv);
}

}  // namespace

TEST_F(ShellTest, StartRunsItsStepsInOrderAndShowsTheMainWindow) {
  ::setenv("QVINTUSER", "ABCDEF", 1);
  ::setenv("QVINTDIR", "/opt/qvint", 1);
  // Both variables are set before the application exists and removed once InitInstance has
  // returned. The checks below therefore also show that the values were taken during the start and
  // aren't looked up again later.
  CShellTestApp app;
  // The message is indexed only when there is one, so a failure without any message still prints
  // cleanly.
  ASSERT_TRUE(app.InitInstance()) << (app.messages.empty() ? "" : app.messages[0]);
  ::unsetenv("QVINTUSER");
  ::unsetenv("QVINTDIR");
  EXPECT_EQ(app.steps, (std::vector<std::string>{"settings", "extra", "templates", "main frame", "done"}));
  EXPECT_TRUE(app.messages.empty());
  ASSERT_NE(app.GetMainWnd(), nullptr);
  EXPECT_TRUE(app.GetMainWnd()->IsWindowVisible());
  EXPECT_EQ(app.GetMainWnd()->GetWindowText(), "Q-VINT Tre Kalbro");
  // Only the first three characters of the user name are kept: "ABCDEF" gives "ABC".
  EXPECT_EQ(app.GetUserInitials(), "ABC");
  // A backslash is appended even to a path written with forward slashes, and the help file name
  // follows it directly: "/opt/qvint" becomes "/opt/qvint\" and then "/opt/qvint\QVINT.HLP".
  EXPECT_EQ(app.GetProgramDirectory(), "/opt/qvint\\");
  EXPECT_EQ(app.GetFamilyHelpFile(), "/opt/qvint\\QVINT.HLP");
  EXPECT_EQ(app.GetModuleNumber(), 15);
  EXPECT_EQ(app.GetFileFormatVersion(), 622);
  EXPECT_EQ(app.GetCalcCancelMode(), 1) << "the default mode";
  EXPECT_NE(app.GetDataGroupFormat(), 0u);
  EXPECT_EQ(GetApplicationProfileKey(), "Software\\KVL\\QVINT\\Duvaru\\VNKALB_32\\VNKALB");
  EXPECT_EQ(EndProgram(app), 0);
  EXPECT_EQ(app.GetMainWnd(), nullptr) << "the main window goes at exit";
}

// A directory that cannot be found stops the start before the settings are
// read: its message, no window, and an exit code that says the start failed.
TEST_F(ShellTest, MissingDirectoryStopsTheStartWithItsMessage) {
  struct Case {
    const char* what;
    bool removeStartDirectory;
    const char* helpPath;
    UINT messageId;
  };
  // Each row breaks one directory lookup and leaves the other alone, so the message number tells
  // which of the two stopped the start.
  const Case cases[] = {
      {"the start directory is gone", true, nullptr, 27104},
      {"the program file has no directory", false, "VNKALB.HLP", 27105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.removeStartDirectory) {
      std::string gone = Path("gone");
      std::filesystem::create_directories(gone);
      // The process has to enter the directory before it is removed. It then stands in a directory
      // that no longer has a path, so asking for the current directory fails.
      ASSERT_EQ(::chdir(gone.c_str()), 0);
      std::filesystem::remove(gone);
    }
    CShellTestApp app;
    // Set before Main runs, since the start reads it. "VNKALB.HLP" has no directory part to take;
    // a null entry leaves the application's own value in place.
    if (c.helpPath) app.m_pszHelpFilePath = c.helpPath;
    int code = RunMain(app);
    // Go back before checking any result: a failing ASSERT leaves the test at once, and the next
    // case and later tests need a working directory that exists.
    ASSERT_EQ(::chdir(m_cwd.c_str()), 0);
    EXPECT_NE(code, 0);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0], LoadString(c.messageId));
    EXPECT_TRUE(app.steps.empty()) << "no settings, templates or main frame after the failure";
    EXPECT_EQ(app.GetMainWnd(), nullptr);
  }
}

TEST_F(ShellTest, CommandLineDocumentIsOpenedWithQuotesStripped) {
  std::string path = MakeDocument("bjelke.vnf", "fra kommandolinjen");
  std::string other = MakeDocument("siste.vnf", "siste fil");
  {
    // A first run leaves "siste.vnf" as the most recent file.
    CShellTestApp first;
    ASSERT_TRUE(first.InitInstance());
    first.AddToRecentFileList(other);
    // The first run must end before the next application starts, so that the list it leaves behind
    // is what the second run finds.
    EndProgram(first);
  }
  CShellTestApp app;
  // Quoted as a shell passes a path that may hold blanks; the path name checked below must come
  // out without the quotes.
  app.m_lpCmdLine = "\"" + path + "\"";
  ASSERT_TRUE(app.InitInstance()) << (app.messages.empty() ? "" : app.messages[0]);
  CDocTemplate* t = app.GetFirstDocTemplate();
  ASSERT_EQ(t->GetDocumentCount(), 1) << "the command line's file, not the most recent one";
  auto* doc = dynamic_cast<CShellTestDocument*>(t->GetDocuments()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Text(), "fra kommandolinjen");
  EXPECT_EQ(doc->GetPathName(), path);
  ASSERT_EQ(doc->GetViews().size(), 1u);
  EXPECT_TRUE(doc->GetViews()[0]->GetParentFrame()->IsKindOf(RUNTIME_CLASS(CVnMDIChildWnd)));
  EXPECT_EQ(app.GetMainWnd()->GetWindowText(), "Q-VINT Tre Kalbro - bjelke.vnf");
  EXPECT_EQ((*app.m_pRecentFileList)[0], path);
  EndProgram(app);

  // Without a command line the most recent file opens.
  CShellTestApp again;
  ASSERT_TRUE(again.InitInstance());
  ASSERT_EQ(again.GetFirstDocTemplate()->GetDocumentCount(), 1);
  // Opening the command line's file put it above "siste.vnf" in the list, so this start picks it
  // and not the file added in the first run.
  EXPECT_EQ(dynamic_cast<CShellTestDocument*>(again.GetFirstDocTemplate()->GetDocuments()[0])->Text(),
            "fra kommandolinjen");
  EndProgram(again);
}

TEST_F(ShellTest, RecentFilesAreKeptAcrossARestartAndMissingOnesDropOut) {
  std::vector<std::string> files;
  // One file more than the list holds, so that the oldest, "fil1.vnf", is pushed out.
  for (int i = 1; i <= 5; ++i) files.push_back(MakeDocument("fil" + std::to_string(i) + ".vnf", "x"));
  {
    CShellTestApp app;
    ASSERT_TRUE(app.InitInstance());
    for (const std::string& f : files) app.AddToRecentFileList(f);
    ASSERT_EQ(app.m_pRecentFileList->GetSize(), 4);
    EndProgram(app);
  }
  {
    CShellTestApp app;
    ASSERT_TRUE(app.InitInstance());
    const CRecentFileList& list = *app.m_pRecentFileList;
    // Newest first: after adding fil1 to fil5 the four places hold fil5, fil4, fil3 and fil2.
    EXPECT_EQ(list[0], files[4]);
    EXPECT_EQ(list[1], files[3]);
    EXPECT_EQ(list[2], files[2]);
    EXPECT_EQ(list[3], files[1]);
    EndProgram(app);
  }
  // The second newest file goes away: the others move up, the last place
  // keeps what the platform's own list had (nothing).
  std::filesystem::remove(files[3]);
  CShellTestApp app;
  ASSERT_TRUE(app.InitInstance());
  const CRecentFileList& list = *app.m_pRecentFileList;
  // With fil4 deleted the list closes up to fil5, fil3, fil2 and an empty place. fil1 doesn't come
  // back, having been pushed out in the first run.
  EXPECT_EQ(list[0], files[4]);
  EXPECT_EQ(list[1], files[2]);
  EXPECT_EQ(list[2], files[1]);
  EXPECT_EQ(list[3], "");
  EndProgram(app);
}

TEST_F(ShellTest, FileOpenOffersEveryModuleAndTheDocumentStringsFollowTheModule) {
  CShellTestApp app;
  std::string text;
  // FALSE gives the pattern that covers the documents of all modules, TRUE the one for this
  // module's own extension.
  app.GetFilterName(text, FALSE);
  EXPECT_EQ(text, "Dokument (*.vn?)");
  app.GetFilterName(text, TRUE);
  EXPECT_EQ(text, "Dokument (*.vnf)");
  app.GetDocName(text);
  EXPECT_EQ(text, "vndok");
  app.GetRegFileTypeId(text);
  EXPECT_EQ(text, "QvintModul15");
  app.GetRegFileTypeName(text);
  EXPECT_EQ(text, "Q-VINT Tre Kalbro Dokument");
  EXPECT_EQ(app.GetLanguageId(), 1043);
  EXPECT_EQ(app.GetLanguageName(), "Norsk");
  // rfind with position 0 matches only at the start, so this tests a prefix and leaves the rest of
  // the name open.
  EXPECT_EQ(app.GetStandardName().rfind("Norsk Standard NS3490", 0), 0u);
  EXPECT_TRUE(app.IsOwnModule(15));
  EXPECT_FALSE(app.IsOwnModule(14));
}

TEST_F(ShellTest, RecentFilesFillTheFileMenuAndDroppedOrChosenFilesOpen) {
  std::string a = MakeDocument("a.vnf", "A");
  std::string b = MakeDocument("b.vnf", "B");
  // The menu shortens paths relative to the current directory, so this must come before the idle
  // call that fills in the items.
  ASSERT_EQ(::chdir(Root().c_str()), 0);
  CShellTestApp app;
  ASSERT_TRUE(app.InitInstance());
  CFrameWnd* main = dynamic_cast<CFrameWnd*>(app.GetMainWnd());
  ASSERT_NE(main, nullptr);
  CMenu* file = main->GetMenu()->GetSubMenu(0);
  ASSERT_NE(file, nullptr);
  // The menu's recent file items are brought up to date in idle time; without this call the checks
  // would see their earlier state.
  app.OnIdle(0);
  EXPECT_TRUE(file->GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED) << "no recent file yet";

  app.AddToRecentFileList(a);
  app.AddToRecentFileList(b);
  app.OnIdle(0);
  std::vector<std::string> items;
  for (int i = 0; i < file->GetMenuItemCount(); ++i) {
    UINT id = file->GetMenuItemID(i);
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4)
      items.push_back(file->GetMenuString(i, MF_BYPOSITION));
  }
  EXPECT_EQ(items, (std::vector<std::string>{"&1 b.vnf", "&2 a.vnf"}))
      << "files of the current folder by name";

  // A file dropped on the main window opens.
  std::vector<std::string> dropped{a};
  // The message carries the address of the list of paths. SendMessage returns only after the
  // message is handled, so a local vector lives long enough.
  main->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&dropped), 0);
  ASSERT_EQ(app.GetFirstDocTemplate()->GetDocumentCount(), 1);
  EXPECT_EQ((*app.m_pRecentFileList)[0], a) << "an opened file goes to the top";
  // The first recent file (a.vnf) is open already and is not opened twice;
  // the second (b.vnf) opens.
  main->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1, 0), 0);
  EXPECT_EQ(app.GetFirstDocTemplate()->GetDocumentCount(), 1);
  // The drop moved a.vnf to the top, which leaves b.vnf in second place, one command number
  // further on.
  main->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1 + 1, 0), 0);
  ASSERT_EQ(app.GetFirstDocTemplate()->GetDocumentCount(), 2);
  EXPECT_EQ(dynamic_cast<CShellTestDocument*>(app.GetFirstDocTemplate()->GetDocuments()[1])->Text(), "B");
  // A recent file that went away leaves the list when chosen.
  std::filesystem::remove(a);
  // This file was never created, yet the list takes it; whether it exists matters only when it is
  // chosen.
  app.AddToRecentFileList(Path("borte.vnf"));
  // Emptied so that the count below covers this one command.
  app.messages.clear();
  main->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1, 0), 0);
  EXPECT_EQ(app.messages.size(), 1u);
  EXPECT_NE((*app.m_pRecentFileList)[0], Path("borte.vnf"));
  EndProgram(app);
}

TEST_F(ShellTest, CommandLineFileThatCannotBeReadIsReportedAndTheStartGoesOn) {
  CShellTestApp app;
  // Given without quotes, unlike the document test above: a bare path is accepted too.
  app.m_lpCmdLine = Path("finnes-ikke.vnf");
  ASSERT_TRUE(app.InitInstance());
  ASSERT_EQ(app.messages.size(), 1u);
  // Only the beginning is compared, so the message may go on after the fixed text.
  EXPECT_EQ(app.messages[0].rfind(LoadString(61697), 0), 0u);
  EXPECT_EQ(app.GetFirstDocTemplate()->GetDocumentCount(), 0);
  EXPECT_NE(app.GetMainWnd(), nullptr);
  EndProgram(app);
}
