// The commands of a table document: which of them act for each kind of
// table and editing permission, the editing switch that leaves no undo
// history, a new profile that the user cancels, and the five answers of the
// closing question. The windows the document asks (the closing question,
// the input dialog) are answered by the test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"
#include "timber/ui/ProLibAppHooks.h"
#include "timber/ui/ProLibTableHost.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

namespace fs = std::filesystem;

// A table document whose questions the test answers.
class CAnsweredTable : public CVnProLibProfilDoc {
 public:
  // These tables live on the stack or in the fixture, so the framework must not delete them when
  // they close.
  CAnsweredTable() { m_bAutoDelete = FALSE; }
  // Stands in for the input dialog: FALSE from m_keepEdit acts as the user's Cancel, upon which
  // NewProfil takes the new row out again.
  BOOL EditProfil(CProLibProfil* profile) override {
    m_edited.push_back(profile);
    return m_keepEdit;
  }
  // Notes whether saving was offered, so a test can check both the offer and, by the length of
  // m_canSave, that the question came exactly once.
  int AskHowToClose(BOOL canSave) override {
    m_canSave.push_back(canSave);
    return m_closeAnswer;
  }
  // A kind of 0 plays the cancelled question; NewProfil then returns null and inserts nothing.
  BOOL AskTableKind(int& tableIndex) override {
    tableIndex = m_tableKind;
    return m_tableKind != 0;
  }
  // Writes the kind straight into the root record, past the commands and their questions. Call it
  // after OnNewDocument and before the step whose result depends on the kind.
  void SetKind(int kind) { GetTableRoot()->SetInt(kind, CProLibProfilKjoringRec::kColTableKind); }

  BOOL m_keepEdit = TRUE;
  int m_closeAnswer = kCloseTable;
  int m_tableKind = 5;
  std::vector<CProLibProfil*> m_edited;
  std::vector<BOOL> m_canSave;
};

// A program with no table windows: it only records whether the tables were
// hidden.
class CWindowlessProgram : public CProLibTableHost {
 public:
  std::vector<CVnProLibProfilDoc*> GetTableDocuments() override { return m_tables; }
  std::vector<CDocument*> GetDesignDocuments() override { return {}; }
  BOOL CheckDocumentProfiles(CDocument*) override { return TRUE; }
  CVnProLibProfilDoc* OpenTableFile(const std::string&, BOOL) override { return nullptr; }
  CVnProLibProfilDoc* CreateNewTable() override { return nullptr; }
  BOOL PromptForTableFile(std::string&) override { return FALSE; }
  BOOL FileExists(const std::string&) override { return FALSE; }
  // Hints are kept in the order they arrive, without their table, so a test can compare the whole
  // list with what it expects.
  void SendHintToDesignDocuments(LPARAM hint, CVnProLibProfilDoc*) override { m_hints.push_back(hint); }
  void SetTableFramesVisible(CVnProLibProfilDoc*, BOOL) override {}
  void RestoreMainDocFrame(CDocument*) override {}
  void RefreshWindowMenu() override {}
  void BringTableForward(CVnProLibProfilDoc*) override {}
  int ChooseTable(const std::vector<CVnProLibProfilDoc*>&) override { return -1; }
  std::string GetStandardTableDirectory() override { return "/"; }
  std::string GetUserTableDirectory() override { return "/"; }

  // Not owned. The fixture lists its own m_table here; the tables that tests make locally are not
  // entered.
  std::vector<CVnProLibProfilDoc*> m_tables;
  std::vector<LPARAM> m_hints;
};

// The state an update handler gives a command.
struct CommandState {
  // Kept apart from enabled because a command without a handler would also read as not enabled,
  // and a missing handler would then pass for a disabled command.
  BOOL handled = FALSE;
  BOOL enabled = FALSE;
  int checked = 0;
};

// Takes the place of a menu item: what an update handler sets ends up in m_state instead of
// changing a control.
class CTableStateRecorder : public CCmdUI {
 public:
  void Enable(BOOL on) override { m_state.enabled = on; }
  void SetCheck(int check) override { m_state.checked = check; }
  CommandState m_state;
};

// Runs the target's own update handler for the command and returns what it set. The command itself
// is not carried out, so the table's state can be read repeatedly.
CommandState TableStateOf(CCmdTarget& target, UINT id) {
  CTableStateRecorder ui;
  ui.m_nID = id;
  ui.m_state.handled = ui.DoUpdate(&target, FALSE);
  return ui.m_state;
}

// The program of the tests: the cross-section program with its table
// manager.
class CTableDocumentContext : public CVnAppContext, public CProLibAppHooks {};

class TableDocumentTest : public ::testing::Test {
 protected:
  // The context gets its table manager and is installed before OnNewDocument, so the document
  // starts up inside a complete program.
  TableDocumentTest() : m_manager(m_program) {
    m_context.SetModuleNumber(14);
    m_context.m_pTableManager = &m_manager;
    InstallAppContext(&m_context);
    m_table.OnNewDocument();
    m_program.m_tables = {&m_table};
  }
  ~TableDocumentTest() override { ReleaseAppContext(&m_context); }

  // A table without any list counts as zero rows, which is what a refused first profile leaves
  // behind.
  int Rows() {
    CProLibProfilTabell* list = m_table.GetTableRoot()->FindTableList(-1);
    return list ? list->GetRecordCount() : 0;
  }

  // The order of these members matters: m_manager is built from m_program, and m_table, being
  // last, is destroyed first, while the manager and the program still exist.
  CAnsweringSink m_sink;
  CTableDocumentContext m_context;
  CWindowlessProgram m_program;
  CProLibTableManager m_manager;
  CAnsweredTable m_table;
};

TEST_F(TableDocumentTest, CommandsFollowTheTablesKindAndEditingPermission) {
  // Per command: enabled for (kind 0), (kind 1), (kind 2), (kind 2 with
  // editing allowed), in a modified table.
  const std::map<UINT, std::vector<BOOL>> expected = {
      {26202, {TRUE, TRUE, TRUE, TRUE}},      // Lukk
      {26204, {FALSE, TRUE, TRUE, TRUE}},     // Lagre
      {26205, {FALSE, TRUE, TRUE, TRUE}},     // Lagre som
      {26206, {FALSE, FALSE, FALSE, TRUE}},   // Lagre som ASCII
      {26207, {FALSE, FALSE, FALSE, TRUE}},   // Les inn ASCII i denne
      {26210, {TRUE, TRUE, TRUE, TRUE}},      // Tillat editering
      {26215, {FALSE, TRUE, TRUE, TRUE}},     // Ny tverrsnittsliste
      {26216, {FALSE, TRUE, TRUE, TRUE}},     // Nytt egendefinert tverrsnitt
      {57607, {FALSE, FALSE, FALSE, FALSE}},  // Skriv ut
      {57609, {FALSE, FALSE, FALSE, FALSE}},  // Forhåndsvisning
      {26001, {FALSE, FALSE, FALSE, FALSE}},  // Innhold utskrift
  };
  struct Column {
    int kind;
    BOOL editing;
  };
  // In the order of the states above, since states[c] is read with the same index. A further
  // column needs a further value in every row and a higher loop limit.
  const Column columns[] = {{0, FALSE}, {1, FALSE}, {2, FALSE}, {2, TRUE}};
  for (size_t c = 0; c < 4; ++c) {
    // A new table for each column, so that no kind or permission carries over from the one before.
    CAnsweredTable table;
    table.OnNewDocument();
    table.SetKind(columns[c].kind);
    if (columns[c].editing) table.GetTableRoot()->SetEditingAllowed(TRUE);
    // Without a change Lagre would be off in every column, and the effect of the kind would not
    // show.
    table.SetModifiedFlag(TRUE);
    for (const auto& [id, states] : expected) {
      const CommandState state = TableStateOf(table, id);
      EXPECT_TRUE(state.handled) << id;
      EXPECT_EQ(state.enabled, states[c]) << "command " << id << " in kind " << columns[c].kind
                                          << (columns[c].editing ? " with editing" : "");
    }
    EXPECT_EQ(TableStateOf(table, 26210).checked, columns[c].editing ? 1 : 0);
  }
  // Saving needs a change.
  m_table.SetModifiedFlag(FALSE);
  EXPECT_FALSE(TableStateOf(m_table, 26204).enabled);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(TableDocumentTest, SwitchingEditingLeavesNoUndoHistoryWhateverTheAnswer) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    CAnsweredTable table;
    table.OnNewDocument();  // a user table (kind 1)
    table.SetKind(1);
    // Gives the table something to undo; otherwise the empty history checked below would prove
    // nothing.
    table.NewProfil();
    ASSERT_GT(table.GetUndoList()->GetUndoCount(), 0);
    m_sink.m_texts.clear();
    m_sink.m_answers = {answer};
    table.OnAllowEditing();
    EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{LoadString(22410)});
    // The history goes even when the user cancels; only the kind and the permission depend on the
    // answer. OK turns kind 1 into kind 2 with editing allowed, Cancel leaves kind 1 without it.
    EXPECT_EQ(table.GetUndoList()->GetUndoCount(), 0);
    EXPECT_EQ(table.GetTableRoot()->GetTableKind(), answer == IDOK ? 2 : 1);
    EXPECT_EQ(table.GetTableRoot()->IsEditingAllowed(), answer == IDOK);
  }
  // Switching off in an edited table asks nothing and leaves it kind 2.
  CAnsweredTable edited;
  edited.OnNewDocument();
  edited.SetKind(2);
  edited.OnAllowEditing();
  ASSERT_TRUE(edited.GetTableRoot()->IsEditingAllowed());
  // Drops whatever switching on may have said, so the last check judges switching off alone.
  m_sink.m_texts.clear();
  edited.OnAllowEditing();
  EXPECT_FALSE(edited.GetTableRoot()->IsEditingAllowed());
  EXPECT_EQ(edited.GetTableRoot()->GetTableKind(), 2);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(TableDocumentTest, ACancelledNewProfilIsRemovedAgainAsASecondAction) {
  // Making the list beforehand and clearing the history leaves just the profile's own actions to
  // be counted.
  m_table.NewTableList(TRUE);  // the user table exists before
  m_table.GetUndoList()->Clear();
  const int rows = Rows();
  m_table.m_keepEdit = FALSE;
  EXPECT_EQ(m_table.NewProfil(), nullptr);
  ASSERT_EQ(m_table.m_edited.size(), 1u);
  EXPECT_EQ(Rows(), rows);
  CVnUndoList* undo = m_table.GetUndoList();
  // Cancelling adds a removal instead of undoing the insertion. With n rows at the start the count
  // goes n, n+1, n; one Undo takes back the removal, giving n+1, and the insertion is next in
  // line.
  EXPECT_EQ(undo->GetUndoCount(), 2) << "the insertion and the removal";
  EXPECT_EQ(undo->GetUndoNameId(), 27441u);  // "Slett"
  undo->Undo();
  EXPECT_EQ(Rows(), rows + 1);
  EXPECT_EQ(undo->GetUndoNameId(), 27440u);  // "Sett inn"
}

TEST_F(TableDocumentTest, NewProfilsGoIntoTheUserTableOfTheChosenKind) {
  struct Case {
    int kind;  // of table: 5 sawn timber, 6 glulam
    const char* path;
  };
  for (const Case& c : {Case{5, "//OPS/NOR/TIM/R/EGENK0"}, Case{6, "//OPS/NOR/TIM/R/EGENL0"}}) {
    CAnsweredTable table;
    table.OnNewDocument();
    table.m_tableKind = c.kind;
    CProLibProfil* first = table.NewProfil();
    CProLibProfil* second = table.NewProfil();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTablePath(), c.path);
    EXPECT_EQ(second->GetTable(), first->GetTable()) << "numbered: the one user table of the kind";
  }
  // Cancel in the table-kind question makes nothing.
  m_table.m_tableKind = 0;
  // Compared before and after, so the check does not depend on what the history already holds.
  const int actions = m_table.GetUndoList()->GetUndoCount();
  EXPECT_EQ(m_table.NewProfil(), nullptr);
  EXPECT_EQ(m_table.GetUndoList()->GetUndoCount(), actions);
}

// The refusal shows its message and leaves no trace: no row, no list with rows and no action to
// undo.
TEST_F(TableDocumentTest, AStandardTableRefusesNewProfils) {
  m_table.SetKind(0);
  EXPECT_EQ(m_table.NewProfil(), nullptr);
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{"Systemversjonen gjør ikke dette direkte"});
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(m_table.GetUndoList()->GetUndoCount(), 0);
}

TEST_F(TableDocumentTest, TheClosingQuestionClosesSavesOrHides) {
  const fs::path dir = fs::temp_directory_path() / ("qv_tabledoc_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    int answer;
    BOOL closes;
    BOOL saves;
    BOOL hides;
  };
  const Case cases[] = {
      {CVnProLibProfilDoc::kCloseTable, TRUE, FALSE, FALSE},
      {CVnProLibProfilDoc::kSaveAndCloseTable, TRUE, TRUE, FALSE},
      {CVnProLibProfilDoc::kHideTable, FALSE, FALSE, TRUE},
      {CVnProLibProfilDoc::kHideAndSaveTable, FALSE, TRUE, TRUE},
      {IDCANCEL, FALSE, FALSE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // One file per answer, so that its existence tells of this case alone.
    const fs::path file = dir / ("tabell" + std::to_string(c.answer) + ".tpr");
    CAnsweredTable table;
    table.OnNewDocument();
    table.NewProfil();
    table.SetPathName(file.string(), FALSE);
    table.SetModifiedFlag(FALSE);  // the framework's own question is not asked
    if (c.answer != CVnProLibProfilDoc::kCloseTable) table.SetModifiedFlag(TRUE);
    table.m_closeAnswer = c.answer;
    // The manager is shared by all cases, so a table hidden by an earlier answer must not count
    // for this one.
    m_manager.SetHidden(FALSE);
    m_sink.m_texts.clear();
    m_sink.m_answers = {IDNO};  // a further question would keep the changes unsaved

    // Only the two closing answers let the frame close. Hiding returns FALSE as Cancel does, but
    // also sets the manager's hidden state.
    EXPECT_EQ(table.CanCloseFrame(nullptr), c.closes);
    EXPECT_EQ(table.m_canSave, std::vector<BOOL>{TRUE}) << "a user table may be saved";
    EXPECT_EQ(fs::exists(file), c.saves);
    EXPECT_EQ(m_manager.IsHidden(), c.hides);
    if (c.saves) {
      EXPECT_FALSE(table.IsModified());
    }
    EXPECT_TRUE(m_sink.m_texts.empty()) << "no further question";
  }
  // A standard table offers no saving; its answer to save saves nothing.
  CAnsweredTable standard;
  standard.OnNewDocument();
  standard.SetKind(0);
  standard.SetPathName((dir / "standard.tpr").string(), FALSE);
  // Gives the saving answer although saving was not offered, to show that the kind also decides
  // when the answer is carried out.
  standard.m_closeAnswer = CVnProLibProfilDoc::kHideAndSaveTable;
  EXPECT_FALSE(standard.CanCloseFrame(nullptr));
  EXPECT_EQ(standard.m_canSave, std::vector<BOOL>{FALSE});
  EXPECT_FALSE(fs::exists(dir / "standard.tpr"));
  fs::remove_all(dir);
}

TEST_F(TableDocumentTest, TheDesignsAreToldBeforeATableCloses) {
  CAnsweredTable table;
  table.OnNewDocument();
  // The document object outlives this call only because CAnsweredTable turns automatic deletion
  // off.
  table.OnCloseDocument();
  EXPECT_EQ(m_program.m_hints, std::vector<LPARAM>{32869});
}

TEST_F(TableDocumentTest, OpenedAndSavedTablesAreRememberedByTheirKind) {
  m_table.SetPathName("/a/egen.tpr", TRUE);
  EXPECT_EQ(m_manager.GetFirstRecentUserTable(), "/a/egen.tpr");
  CAnsweredTable standard;
  standard.OnNewDocument();
  // The kind must be set before the path, since it decides which of the two lists the path goes
  // into.
  standard.SetKind(0);
  standard.SetPathName("/a/pelmora.tpr", TRUE);
  EXPECT_EQ(m_manager.GetFirstRecentStandardTable(), "/a/pelmora.tpr");
  EXPECT_EQ(m_manager.GetFirstRecentUserTable(), "/a/egen.tpr");
  CAnsweredTable quiet;
  quiet.OnNewDocument();
  // With FALSE the path is set without being remembered, so the first user table is still the
  // earlier one.
  quiet.SetPathName("/a/other.tpr", FALSE);
  EXPECT_EQ(m_manager.GetFirstRecentUserTable(), "/a/egen.tpr");
}

}  // namespace
