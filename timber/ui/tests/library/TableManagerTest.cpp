// How a timber program keeps its profile tables, decided with a fake program
// around it: the search for the standard table at start-up, the search for
// the tables a design document's profiles come from (the recent user table,
// then "Egendef1.tpr" of the user's data folder, then the user's own
// search), a new profile in the user's table, the recent tables, and what is
// remembered when the program ends. The fake program has files, answers the
// file prompt from a queue and opens the tables it is told of; the message
// boxes are answered by the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/AppProfile.h"
#include "platform/base/StringTable.h"
#include "platform/gui/RecentFileList.h"
#include "timber/library/ProLibFolders.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/tests/TimberTestSupport.h"
#include "timber/ui/ProLibAppHooks.h"
#include "timber/ui/ProLibTableHost.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

// None of these paths needs to exist on disk, because the fake program looks them up in its own
// sets. kStandard and kEgendef must begin with kProgramDir and kUserDir, since the manager builds
// the paths from the directories and the tests compare whole strings.
constexpr const char* kProgramDir = "/program/";
constexpr const char* kUserDir = "/home/bruker/.local/share/qvint/";
constexpr const char* kStandard = "/program/pelmora.tpr";
constexpr const char* kEgendef = "/home/bruker/.local/share/qvint/Egendef1.tpr";
constexpr const char* kRecent = "/prosjekt/tabeller/bjelker.tpr";
constexpr const char* kOther = "/prosjekt/tabeller/annen.tpr";

// A fake timber program: its files, its table documents, design documents
// that need one table each, the file prompt's answers, and a log of what it
// was asked to do.
class CFakeProgram : public CProLibTableHost {
 public:
  // A file there that opens as a table of the kind.
  void AddTableFile(const std::string& path, int kind) {
    m_files.insert(path);
    m_tableFiles[path] = kind;
  }
  // A design document whose profiles are in the table of the path.
  CDocument* AddDesign(const std::string& neededTable) {
    m_designDocuments.push_back(std::make_unique<CZebDocument>());
    // The unique_ptr owns the document, so the document must not delete itself when it is closed.
    m_designDocuments.back()->m_bAutoDelete = FALSE;
    m_needs[m_designDocuments.back().get()] = neededTable;
    return m_designDocuments.back().get();
  }
  // Puts a table among the open ones without a log entry, as if it had been open before the test
  // began. An empty path leaves it untitled.
  CVnProLibProfilDoc* AddOpenTable(const std::string& path, int kind) {
    auto table = std::make_unique<CVnProLibProfilDoc>();
    table->m_bAutoDelete = FALSE;
    table->GetTableRoot()->SetInt(kind, CProLibProfilKjoringRec::kColTableKind);
    // FALSE keeps the path out of the recent tables, so a test that wants it there has to add it
    // with AddToRecentTables.
    if (!path.empty()) table->SetPathName(path, FALSE);
    m_tables.push_back(std::move(table));
    return m_tables.back().get();
  }
  // Counts entries equal to the whole text, so the log's wording and the strings in the tests have
  // to change together.
  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : m_log) n += e == entry;
    return n;
  }

  std::vector<CVnProLibProfilDoc*> GetTableDocuments() override {
    std::vector<CVnProLibProfilDoc*> tables;
    for (auto& t : m_tables) tables.push_back(t.get());
    return tables;
  }
  std::vector<CDocument*> GetDesignDocuments() override {
    std::vector<CDocument*> designs;
    for (auto& d : m_designDocuments) designs.push_back(d.get());
    return designs;
  }
  // A design is satisfied when one of the open tables has the path it needs. The log entry lets a
  // test count how often the manager asked.
  BOOL CheckDocumentProfiles(CDocument* document) override {
    m_log.push_back("check");
    for (auto& t : m_tables) {
      if (t->GetPathName() == m_needs[document]) return TRUE;
    }
    return FALSE;
  }
  CVnProLibProfilDoc* OpenTableFile(const std::string& path, BOOL) override {
    // Logged before the lookup, so an attempt that fails is seen in the log too.
    m_log.push_back("open " + path);
    auto it = m_tableFiles.find(path);
    if (it == m_tableFiles.end() || !m_files.count(path)) return nullptr;
    // Created without a path, so that the path is set a single time and with TRUE. The tests rely
    // on this call to bring an opened table into the manager's recent list.
    CVnProLibProfilDoc* table = AddOpenTable("", it->second);
    table->SetPathName(path, TRUE);  // as the template does: remembered
    return table;
  }
  CVnProLibProfilDoc* CreateNewTable() override {
    m_log.push_back("new");
    CVnProLibProfilDoc* table = AddOpenTable("", kTableKindUser);
    // A new table gets a title but no path, so GetPathName stays empty until it is saved.
    table->SetTitle("Egendef1");
    return table;
  }
  BOOL PromptForTableFile(std::string& path) override {
    m_log.push_back("prompt");
    // An empty string in the queue is a cancelled prompt and is used up; a queue that has run out
    // also counts as cancelled. A test that expects no prompt can therefore leave the queue empty.
    if (m_prompts.empty() || m_prompts.front().empty()) {
      if (!m_prompts.empty()) m_prompts.pop_front();
      return FALSE;
    }
    path = m_prompts.front();
    m_prompts.pop_front();
    return TRUE;
  }
  BOOL FileExists(const std::string& path) override { return m_files.count(path) ? TRUE : FALSE; }
  void SendHintToDesignDocuments(LPARAM hint, CVnProLibProfilDoc* table) override {
    // Written as "hint", the number and the table's path. In these tests 32870 goes with a table
    // that was opened, 32869 with BroadcastTableHint and with a table that closes.
    m_log.push_back("hint " + std::to_string(hint) + " " + table->GetPathName());
  }
  // The flag has the opposite sense of the method's name: TRUE hides the windows, and m_hidden
  // keeps it as it came.
  void SetTableFramesVisible(CVnProLibProfilDoc* table, BOOL hide) override { m_hidden[table] = hide; }
  void RestoreMainDocFrame(CDocument*) override { m_log.push_back("restore"); }
  void RefreshWindowMenu() override {}
  void BringTableForward(CVnProLibProfilDoc* table) override {
    m_log.push_back("forward " + table->GetPathName());
  }
  // Returns an index into the tables passed in; -1 means the choice was cancelled.
  int ChooseTable(const std::vector<CVnProLibProfilDoc*>& tables) override {
    m_log.push_back("choose " + std::to_string(tables.size()));
    return m_choice;
  }
  std::string GetStandardTableDirectory() override { return kProgramDir; }
  std::string GetUserTableDirectory() override { return kUserDir; }

  std::set<std::string> m_files;
  std::map<std::string, int> m_tableFiles;
  // Held by pointer so that a document keeps its address when the vector grows; m_needs, m_hidden
  // and the tests keep raw pointers to them.
  std::vector<std::unique_ptr<CVnProLibProfilDoc>> m_tables;
  std::vector<std::unique_ptr<CZebDocument>> m_designDocuments;
  std::map<CDocument*, std::string> m_needs;
  std::deque<std::string> m_prompts;
  int m_choice = -1;
  std::map<CVnProLibProfilDoc*, BOOL> m_hidden;
  std::vector<std::string> m_log;
};

// The program's hooks in these tests: the manager under test, installed
// while it lives.
class CManagerContext : public CVnAppContext, public CProLibAppHooks {
 public:
  explicit CManagerContext(CProLibTableManager* manager) {
    m_pTableManager = manager;
    InstallAppContext(this);
  }
};

class TableManagerTest : public ::testing::Test {
 protected:
  // The manager keeps working on the program it is given, so m_program is declared before
  // m_manager, and m_context, which points to the manager, comes last.
  TableManagerTest() : m_manager(m_program) {}

  // The texts of the message boxes, as string ids.
  std::vector<UINT> Messages() const {
    std::vector<UINT> ids;
    for (const std::string& text : m_sink.m_texts) {
      // A text that is none of the four stays in the list as 0, so an unexpected message box fails
      // the comparison instead of vanishing from it.
      UINT found = 0;
      for (UINT id : {22400u, 22401u, 22402u, 22403u}) {
        if (text == LoadString(id)) found = id;
      }
      ids.push_back(found);
    }
    return ids;
  }
  std::vector<std::string> Opened() const {
    std::vector<std::string> opened;
    for (const std::string& e : m_program.m_log) {
      // rfind with position 0 is a test for the prefix, and substr(5) cuts off "open " to leave
      // the path. This reads the fixture's own program; the tests with a program per case repeat
      // the loop on theirs.
      if (e.rfind("open ", 0) == 0) opened.push_back(e.substr(5));
    }
    return opened;
  }

  CAnsweringSink m_sink;
  CFakeProgram m_program;
  CProLibTableManager m_manager;
  CManagerContext m_context{&m_manager};
};

// One case of a search: the files there, the recent user table, the answers
// to the questions and the file prompt, and what the search should end with.
struct SearchCase {
  const char* name;
  std::vector<std::pair<std::string, int>> files;  // table files there (path, kind)
  std::string recentUser;
  std::deque<int> answers;
  std::deque<std::string> prompts;
  BOOL expected;
  std::vector<UINT> messages;
  // The paths the manager tried to open, in order, including those that did not open.
  std::vector<std::string> opened;
};

TEST_F(TableManagerTest, StandardTableIsOpenedFromTheProgramDirectoryOrSearchedFor) {
  // 22400 asks whether to search and 22401 follows when the program ends up without a table, so a
  // search that succeeds shows the first alone. In the last case the user picks kOther, which is
  // not among the files: the attempt is logged, nothing opens, and both messages appear.
  const std::vector<SearchCase> cases = {
      {"present", {{kStandard, 0}}, "", {}, {}, TRUE, {}, {kStandard}},
      {"missing, no search", {}, "", {IDNO}, {}, FALSE, {22400, 22401}, {}},
      {"missing, search finds one", {{kOther, 0}}, "", {IDYES}, {kOther}, TRUE, {22400}, {kOther}},
      {"missing, search cancelled", {}, "", {IDYES}, {""}, FALSE, {22400, 22401}, {}},
      {"missing, search picks no table", {}, "", {IDYES}, {kOther}, FALSE, {22400, 22401}, {kOther}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh program for each case, so that a table opened in one case does not count as open in
    // the next.
    CFakeProgram program;
    CProLibTableManager manager(program);
    CManagerContext context(&manager);
    for (const auto& [path, kind] : c.files) program.AddTableFile(path, kind);
    program.m_prompts = c.prompts;
    // The sink belongs to the fixture and is shared by the cases, so the texts of the case before
    // have to go.
    m_sink.m_texts.clear();
    m_sink.m_answers = c.answers;
    // Set before the table is opened, since the check below is that an opened table takes over the
    // setting.
    manager.SetHidden(TRUE);

    EXPECT_EQ(manager.OpenStandardTable(), c.expected);
    EXPECT_EQ(Messages(), c.messages);
    std::vector<std::string> opened;
    for (const std::string& e : program.m_log)
      if (e.rfind("open ", 0) == 0) opened.push_back(e.substr(5));
    EXPECT_EQ(opened, c.opened) << "a missing standard table is searched for, not opened";
    // An opened table is the current one and its windows take the hide
    // setting.
    for (auto& table : program.m_tables) {
      EXPECT_EQ(program.Count("hint 32870 " + table->GetPathName()), 1);
      EXPECT_TRUE(program.m_hidden[table.get()]);
    }
  }
}

TEST_F(TableManagerTest, AnOpenTableIsTheStandardTableWithoutSearching) {
  // It is enough that some table is open: this one is a user table in another folder, and still
  // nothing is opened or asked.
  m_program.AddOpenTable(kOther, kTableKindUser);
  EXPECT_TRUE(m_manager.OpenStandardTable());
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(TableManagerTest, ProfilesOfADesignAreLookedForInTheRecentThenTheUsersTable) {
  // A table that opens ends the search only if it has the profiles. In the Egendef1.tpr case that
  // table opens, but the design needs kRecent, so the question 22402 and, after the answer no,
  // 22403 still come. In "recent gone" the path is remembered but the file is not there, and no
  // attempt to open it is logged.
  const std::vector<SearchCase> cases = {
      // The design needs kRecent in every case.
      {"recent user table", {{kRecent, 1}}, kRecent, {}, {}, TRUE, {}, {kRecent}},
      {"Egendef1.tpr of the user's data folder",
       {{kEgendef, 1}},
       "",
       {IDNO},
       {},
       FALSE,
       {22402, 22403},
       {kEgendef}},
      {"recent gone, no search", {}, kRecent, {IDNO}, {}, FALSE, {22402, 22403}, {}},
      {"search finds it", {{kRecent, 1}}, "", {IDYES}, {kRecent}, TRUE, {22402}, {kRecent}},
      {"search cancelled", {}, "", {IDYES}, {""}, FALSE, {22402, 22403}, {}},
      {"recent opened but not enough, search finds it",
       {{kOther, 1}, {kRecent, 1}},
       kOther,
       {IDYES},
       {kRecent},
       TRUE,
       {22402},
       {kOther, kRecent}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    CFakeProgram program;
    CProLibTableManager manager(program);
    CManagerContext context(&manager);
    for (const auto& [path, kind] : c.files) program.AddTableFile(path, kind);
    // TRUE files the path among the user tables, FALSE among the standard tables. The list may
    // name files that do not exist.
    if (!c.recentUser.empty()) manager.AddToRecentTables(c.recentUser, TRUE);
    program.m_prompts = c.prompts;
    // The design's need is fixed to kRecent, so a case succeeds exactly when that table gets
    // opened.
    CDocument* design = program.AddDesign(kRecent);
    m_sink.m_texts.clear();
    m_sink.m_answers = c.answers;

    EXPECT_EQ(manager.CheckUsedProfiles(design), c.expected);
    EXPECT_EQ(Messages(), c.messages);
    std::vector<std::string> opened;
    for (const std::string& e : program.m_log)
      if (e.rfind("open ", 0) == 0) opened.push_back(e.substr(5));
    EXPECT_EQ(opened, c.opened);
  }
}

TEST_F(TableManagerTest, TheChecksOwnCallsOnlyAskTheDocuments) {
  // The recent table is opened once; the check made after it, with the guard
  // set, neither opens nor asks, though the profiles are still missing.
  m_program.AddTableFile(kOther, kTableKindUser);
  // The file is there on purpose: were Egendef1.tpr tried after the recent table had failed to
  // help, it would show up among the opened paths.
  m_program.AddTableFile(kEgendef, kTableKindUser);
  m_manager.AddToRecentTables(kOther, TRUE);
  CDocument* design = m_program.AddDesign(kRecent);
  m_sink.m_answers = {IDNO};
  EXPECT_FALSE(m_manager.CheckUsedProfiles(design));
  EXPECT_EQ(Opened(), std::vector<std::string>{kOther}) << "Egendef1.tpr is only the recent table's stand-in";
  // The sequence is: check, open kOther, check again, ask 22402, get the answer no, report 22403.
  // A third check would mean that opening a table had started the search anew.
  EXPECT_EQ(m_program.Count("check"), 2) << "the check before and the one after opening";
  EXPECT_EQ(Messages(), (std::vector<UINT>{22402, 22403}));
}

TEST_F(TableManagerTest, AllDesignsAreCheckedWhenNoneIsGivenAndAnOpenTableIsNotOpenedTwice) {
  m_program.AddTableFile(kRecent, kTableKindUser);
  // The table is both open and in the recent list, which is the situation where it could be opened
  // a second time.
  m_program.AddOpenTable(kRecent, kTableKindUser);
  m_manager.AddToRecentTables(kRecent, TRUE);
  m_program.AddDesign(kRecent);
  m_program.AddDesign(kOther);
  m_sink.m_answers = {IDNO};
  // The first design finds its table and the second does not; one design without its profiles
  // makes the whole answer FALSE. The question is asked once and not per design.
  EXPECT_FALSE(m_manager.CheckUsedProfiles(nullptr));
  EXPECT_TRUE(Opened().empty()) << "the recent table is open already";
  EXPECT_EQ(Messages(), (std::vector<UINT>{22402, 22403}));

  // Without design documents there is nothing to miss.
  CFakeProgram empty;
  CProLibTableManager manager(empty);
  m_sink.m_texts.clear();
  EXPECT_TRUE(manager.CheckUsedProfiles(nullptr));
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(TableManagerTest, UserTableInTheCurrentDirectoryIsNotTaken) {
  // "Egendef1.tpr" lies in the current directory only: it is not the user's
  // table.
  const std::string inCurrent = GetCurrentDirectoryPrefix() + "Egendef1.tpr";
  // The design needs this very file, so the check would succeed if the current directory were
  // searched; FALSE is what shows that it is not.
  m_program.AddTableFile(inCurrent, kTableKindUser);
  CDocument* design = m_program.AddDesign(inCurrent);
  m_sink.m_answers = {IDNO};
  EXPECT_FALSE(m_manager.CheckUsedProfiles(design));
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(m_manager.GetUserTablePath(), kEgendef);
}

TEST_F(TableManagerTest, NewUserProfilGoesIntoTheUsersTable) {
  // The cases go down the order of preference: an open user table, the recent one, Egendef1.tpr,
  // and a new table last. In the first case the later choices are available too, and still nothing
  // is opened.
  struct Case {
    const char* name;
    BOOL userTableOpen;
    std::string recentUser;
    BOOL egendefThere;
    std::vector<std::string> opened;
    int newTables;
  };
  const std::vector<Case> cases = {
      {"an open user table", TRUE, kRecent, TRUE, {}, 0},
      {"the recent user table", FALSE, kRecent, TRUE, {kRecent}, 0},
      {"Egendef1.tpr", FALSE, "", TRUE, {kEgendef}, 0},
      {"a new table", FALSE, "", FALSE, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFakeProgram program;
    CProLibTableManager manager(program);
    CManagerContext context(&manager);
    // Must be the first table added, because it is fetched with front() further down.
    program.AddOpenTable(kStandard, kTableKindStandard);
    if (c.userTableOpen) program.AddOpenTable(kOther, kTableKindUser);
    // This file is there in every case but is used only when it is in the recent list, as the
    // third case shows by opening Egendef1.tpr instead.
    program.AddTableFile(kRecent, kTableKindUser);
    if (c.egendefThere) program.AddTableFile(kEgendef, kTableKindUser);
    if (!c.recentUser.empty()) manager.AddToRecentTables(c.recentUser, TRUE);

    CProLibProfil* profile = manager.NewUserProfil();
    // The profile is used below to find its document, so a null result has to end the test here.
    ASSERT_NE(profile, nullptr);
    std::vector<std::string> opened;
    for (const std::string& e : program.m_log)
      if (e.rfind("open ", 0) == 0) opened.push_back(e.substr(5));
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(program.Count("new"), c.newTables);
    // The profile lies in a user table, never in the standard table.
    CVnProLibProfilDoc* standard = program.m_tables.front().get();
    EXPECT_NE(profile->GetDocument(), standard);
    auto* table = dynamic_cast<CVnProLibProfilDoc*>(profile->GetDocument());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->GetTableRoot()->IsUserTable());
  }
}

TEST_F(TableManagerTest, RecentTablesThatCannotBeOpenedLeaveTheList) {
  m_program.AddTableFile(kRecent, kTableKindUser);
  // Of the three remembered tables only kRecent has a file, so the other two are bound to fail
  // when they are chosen.
  m_manager.AddToRecentTables(kOther, TRUE);
  m_manager.AddToRecentTables(kRecent, TRUE);
  m_manager.AddToRecentTables(kEgendef, TRUE);  // newest first: Egendef, Recent, Other
  m_manager.SetHidden(TRUE);

  // Positions count from 0. Opening position 1 of Egendef, Recent, Other moves Recent to the front
  // and gives Recent, Egendef, Other.
  ASSERT_NE(m_manager.OnOpenRecentSection(1), nullptr);
  EXPECT_FALSE(m_manager.IsHidden()) << "opening a recent table shows the tables";
  // A reference to the manager's own list, so the checks below see it as it stands after each
  // call.
  CRecentFileList& recent = m_manager.GetRecentUserTables();
  ASSERT_EQ(recent[0], kRecent) << "the table opened is the newest";
  // The last entry is taken first: removing kOther leaves kEgendef at position 1 for the next
  // call.
  EXPECT_EQ(m_manager.OnOpenRecentSection(2), nullptr);  // kOther
  EXPECT_EQ(m_manager.OnOpenRecentSection(1), nullptr);  // kEgendef
  EXPECT_EQ(recent[0], kRecent) << "only the entries that failed are gone";
  EXPECT_EQ(recent[1], "");
  EXPECT_EQ(recent[2], "");
}

TEST_F(TableManagerTest, AtTheEndBothUserTablesAndTheFirstStandardTableAreRemembered) {
  // The order in which the tables are added decides the result. Each user table remembered goes in
  // front of the one before, so user2 ends up first, while for the standard table the first one
  // counts and the edited table after it changes nothing.
  m_program.AddOpenTable("/a/standard1.tpr", kTableKindStandard);
  m_program.AddOpenTable("/a/user1.tpr", kTableKindUser);
  m_program.AddOpenTable("/a/standard2.tpr", kTableKindEdited);
  m_program.AddOpenTable("/a/user2.tpr", kTableKindUser);
  m_program.AddOpenTable("", kTableKindUser);  // untitled: nothing to remember
  m_manager.RememberOpenTables();
  CRecentFileList& users = m_manager.GetRecentUserTables();
  EXPECT_EQ(users[0], "/a/user2.tpr");
  EXPECT_EQ(users[1], "/a/user1.tpr");
  EXPECT_EQ(users[2], "");
  EXPECT_EQ(m_manager.GetFirstRecentStandardTable(), "/a/standard1.tpr");

  // An untitled first standard table: no standard table is remembered.
  CFakeProgram program;
  CProLibTableManager manager(program);
  // The first standard table decides even without a path: the second has one but does not take its
  // place.
  program.AddOpenTable("", kTableKindStandard);
  program.AddOpenTable("/a/standard2.tpr", kTableKindStandard);
  manager.RememberOpenTables();
  EXPECT_EQ(manager.GetFirstRecentStandardTable(), "");
}

TEST_F(TableManagerTest, RecentTablesAreKeptInTheApplicationProfile) {
  const std::string settings = ::testing::TempDir() + "qv_tablemanager_" + std::to_string(::getpid());
  // The settings directory is moved before the profile is set and used, so the entries end up in a
  // directory of the test's own.
  setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  SetApplicationProfile("KVL\\QVINT\\Test", "Tabeller");
  m_manager.AddToRecentTables("/a/user1.tpr", TRUE);
  m_manager.AddToRecentTables("/a/user2.tpr", TRUE);
  m_manager.AddToRecentTables("/a/standard.tpr", FALSE);
  m_manager.SaveRecentTables();
  // The newest user table is stored under number 1. Standard tables have a section of their own
  // with a single entry.
  EXPECT_EQ(GetAppProfileString("SisteSveisProfiler", "SveisProfil1", ""), "/a/user2.tpr");
  EXPECT_EQ(GetAppProfileString("SisteSveisProfiler", "SveisProfil2", ""), "/a/user1.tpr");
  EXPECT_EQ(GetAppProfileString("SisteProfiler", "Profil", ""), "/a/standard.tpr");

  CFakeProgram program;
  // A second manager that was never told of a table, so what it returns can only come from the
  // stored settings.
  CProLibTableManager next(program);
  next.LoadRecentTables();
  EXPECT_EQ(next.GetFirstRecentUserTable(), "/a/user2.tpr");
  EXPECT_EQ(next.GetFirstRecentStandardTable(), "/a/standard.tpr");
  // The profile is given up before its directory is removed, so that later tests do not go on
  // using it.
  ClearApplicationProfile();
  std::filesystem::remove_all(settings);
}

TEST_F(TableManagerTest, OpenedTablesTakeTheHideSettingAndTheDesignsAreTold) {
  CDocument* design = m_program.AddDesign(kRecent);
  (void)design;
  m_program.AddTableFile(kRecent, kTableKindUser);
  m_manager.SetHidden(TRUE);
  m_program.m_prompts = {kRecent};
  // One call runs the whole course: the prompt gives kRecent, the table opens, takes the hide
  // setting, the designs get the hint once, and the main frame is restored once.
  CVnProLibProfilDoc* table = m_manager.OnOpenTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(m_program.m_hidden[table]) << "a table opened while hidden stays hidden";
  EXPECT_EQ(m_program.Count("hint 32870 " + std::string(kRecent)), 1);
  EXPECT_EQ(m_program.Count("restore"), 1);

  // The setting also reaches tables that are open already, not just those opened later.
  m_manager.HideProfilTables(FALSE);
  EXPECT_FALSE(m_program.m_hidden[table]);
  m_manager.BroadcastTableHint(table);
  EXPECT_EQ(m_program.Count("hint 32869 " + std::string(kRecent)), 1);

  // Opening a recent table remembers it; so does a standard table.
  EXPECT_EQ(m_manager.GetFirstRecentUserTable(), kRecent);
  EXPECT_TRUE(m_manager.IsTableOpen(kRecent));
  EXPECT_FALSE(m_manager.IsTableOpen(kOther));
}

// A table the user opened comes forward with every table shown, also while
// they were hidden; without a table nothing changes.
TEST_F(TableManagerTest, ATableTheUserOpenedIsShownInFront) {
  CVnProLibProfilDoc* standard = m_program.AddOpenTable(kStandard, kTableKindStandard);
  CVnProLibProfilDoc* user = m_program.AddOpenTable(kRecent, kTableKindUser);
  // Both tables are hidden first, so the checks below can show that the standard table becomes
  // visible too, although ShowTable is given only the user table.
  m_manager.HideProfilTables(TRUE);
  EXPECT_FALSE(m_manager.ShowTable(nullptr));
  EXPECT_TRUE(m_manager.IsHidden()) << "nothing opened: the tables stay hidden";
  EXPECT_EQ(m_program.Count("forward " + std::string(kRecent)), 0);

  EXPECT_TRUE(m_manager.ShowTable(user));
  EXPECT_FALSE(m_manager.IsHidden());
  EXPECT_FALSE(m_program.m_hidden[standard]);
  EXPECT_FALSE(m_program.m_hidden[user]);
  ASSERT_FALSE(m_program.m_log.empty());
  // Frames being shown leave no log entry, so this says that coming forward is the last thing the
  // program was asked to log.
  EXPECT_EQ(m_program.m_log.back(), "forward " + std::string(kRecent)) << "shown first, then in front";
}

// "Lukk" outside the tables' windows: the one open table closes without a
// choice; of several the one chosen closes, and none when the choice is
// cancelled. The design documents hear of the table that closes.
TEST_F(TableManagerTest, CloseTakesTheOneTableOrTheOneChosen) {
  // Without an open table the call answers FALSE; there is nothing to close or choose from.
  EXPECT_FALSE(m_manager.CloseChosenTable()) << "no table";
  // Unchanged tables: closing asks nothing.
  auto addUnchanged = [&](const char* path, int kind) {
    m_program.AddOpenTable(path, kind)->SetModifiedFlag(FALSE);
  };
  addUnchanged(kStandard, kTableKindStandard);
  EXPECT_TRUE(m_manager.CloseChosenTable());
  // The hint is the trace a closing leaves in this test, so it is what the checks count.
  EXPECT_EQ(m_program.Count("hint 32869 " + std::string(kStandard)), 1);
  EXPECT_EQ(m_program.Count("choose 1"), 0) << "one table: no choice";

  // The fake program goes on owning a table after it has closed, so the list is emptied by hand;
  // otherwise the next part would have three tables to choose from. The log is emptied so that the
  // counts start from zero.
  m_program.m_tables.clear();
  m_program.m_log.clear();
  addUnchanged(kStandard, kTableKindStandard);
  addUnchanged(kRecent, kTableKindUser);
  m_program.m_choice = -1;
  EXPECT_FALSE(m_manager.CloseChosenTable());
  EXPECT_EQ(m_program.Count("choose 2"), 1);
  EXPECT_EQ(m_program.Count("hint 32869 " + std::string(kStandard)) +
                m_program.Count("hint 32869 " + std::string(kRecent)),
            0)
      << "cancelled: none closes";
  // Index 1 is kRecent, the second table added, since the tables are offered in the order
  // GetTableDocuments returns them.
  m_program.m_choice = 1;
  EXPECT_TRUE(m_manager.CloseChosenTable());
  EXPECT_EQ(m_program.Count("hint 32869 " + std::string(kRecent)), 1);
  EXPECT_EQ(m_program.Count("hint 32869 " + std::string(kStandard)), 0);
}

TEST_F(TableManagerTest, OpenExistingSectionActsOnlyWithoutAnOpenUserTable) {
  EXPECT_FALSE(m_manager.CanOpenSection()) << "no recent user table";
  m_manager.AddToRecentTables(kRecent, TRUE);
  // The remembered path is enough: the file is not among the fake program's files, and the answer
  // is still TRUE.
  EXPECT_TRUE(m_manager.CanOpenSection());
  m_program.AddOpenTable(kStandard, kTableKindStandard);
  EXPECT_TRUE(m_manager.CanOpenSection()) << "a standard table is no user table";
  m_program.AddOpenTable(kOther, kTableKindUser);
  // An open user table turns the command off even though it is a different one from the table
  // remembered.
  EXPECT_FALSE(m_manager.CanOpenSection());
}

TEST(TableFolders, StandardTableLiesInTheProgramDirectoryOrTheInstalledDataFolder) {
  // The rule is to drop the program's name and the folder it lies in and add "share/qvint/":
  // "/usr/bin/VNPELM" leaves "/usr". The same rule takes the built program from
  // ".../programs/VNPELM/VNPELM" to ".../programs".
  EXPECT_EQ(GetInstalledDataDirectoryOf("/usr/bin/VNPELM"), "/usr/share/qvint/");
  EXPECT_EQ(GetInstalledDataDirectoryOf("/opt/qvint/bin/VNKALB"), "/opt/qvint/share/qvint/");
  EXPECT_EQ(GetInstalledDataDirectoryOf("/work/build/ci/programs/VNPELM/VNPELM"),
            "/work/build/ci/programs/share/qvint/")
      << "the built programs find the built table beside their folders";
  EXPECT_EQ(GetInstalledDataDirectoryOf(""), "");
  // A directory that is given comes back unchanged, backslashes included; only an empty one is
  // replaced by the installed data folder.
  EXPECT_EQ(GetStandardTableDirectory("C:\\QVINT\\"), "C:\\QVINT\\");
  EXPECT_EQ(GetStandardTableDirectory(""), GetInstalledDataDirectory());

  // Slashes and backslashes where the two parts meet become a single "/", whichever side they come
  // from. An empty directory adds none, so the name stays relative, and the root keeps its own.
  EXPECT_EQ(JoinTablePath("/opt/qvint\\", "\\pelmora.tpr"), "/opt/qvint/pelmora.tpr");
  EXPECT_EQ(JoinTablePath("/usr/share/qvint/", "\\pelmora.tpr"), "/usr/share/qvint/pelmora.tpr");
  EXPECT_EQ(JoinTablePath("", "Egendef1.tpr"), "Egendef1.tpr");
  EXPECT_EQ(JoinTablePath("/", "\\pelmora.tpr"), "/pelmora.tpr");
}

TEST(TableFolders, UsersDataFolderFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer hold once setenv has changed
  // the variable.
  const std::string keep = saved ? saved : "";
  // Repeated slashes at the end are reduced to one before "qvint/" is added.
  setenv("XDG_DATA_HOME", "/tmp/data//", 1);
  EXPECT_EQ(GetUserDataDirectory(), "/tmp/data/qvint/");
  // A relative value is passed over and the folder under the home directory is used. The home
  // directory differs between machines, so only the end is compared: "/.local/share/qvint/" is 20
  // characters long.
  setenv("XDG_DATA_HOME", "relativ", 1);
  EXPECT_EQ(GetUserDataDirectory().substr(GetUserDataDirectory().size() - 20), "/.local/share/qvint/");
  // A variable that was not set is removed again rather than left empty, so that the tests that
  // follow find the environment as it was.
  if (saved)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
