// The timber layers of a program's application and design document, on the
// framework's application (as the cross-section program has them): the
// clipboard formats of the tables, the default colours of both programs and
// the colours of sections, table documents taken as the program's own, the
// table template's names and new tables, a table file given to the program
// opened as a table, File New without a template of design documents, the
// problem messages of the timber checks, and the tables opened at start-up
// from the program directory.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"
#include "framework/ui/ZebWinApp.h"
#include "platform/base/AppProfile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/base/tests/TempConfigHome.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/tests/TestPlatform.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/ui/TreBasisDoc.h"
#include "timber/ui/TreWinApp.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/VnProfilMDTemplate.h"

namespace {

namespace fs = std::filesystem;

// A timber program on the framework's application, with a table template
// whose documents have no windows, its message boxes answered from a
// queue (else with their default button) and recorded.
class CTimberTestApp : public CVnTreWinApp<CZebWinApp> {
 public:
  // The colour count picks the default colour table: the tests use 29 for the beam program and 16
  // for the cross-section program. The template gets null for its frame and view classes, so a
  // table opens as a bare document and no window has to exist.
  explicit CTimberTestApp(int colours = 16) : CVnTreWinApp<CZebWinApp>(14, 1, 4) {
    m_nColorCount = colours;
    AddTableTemplate(
        std::make_unique<CVnProfilMDTemplate>(123, RUNTIME_CLASS(CVnProLibProfilDoc), nullptr, nullptr));
  }
  // Documents are closed here, while this class is still whole: a question asked during closing
  // still reaches the DoMessageBox below and its queues, which are destroyed only after this body.
  ~CTimberTestApp() override { CloseAllDocuments(TRUE); }
  // The prompt is recorded before an answer is looked for, so messages also holds prompts that
  // took their default button. Each queued answer serves one prompt: with {IDNO} queued and two
  // prompts, the first gets No and the second its default.
  int DoMessageBox(const std::string& prompt, UINT type, UINT) override {
    messages.push_back(prompt);
    if (answers.empty()) return DefaultAnswer(type);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Must be called before OpenTablesAtStart, which looks for the tables in this directory. The
  // tests pass it with a trailing backslash.
  void SetProgramDirectory(const std::string& directory) { m_strProgramDirectory = directory; }

  std::vector<std::string> messages;
  std::deque<int> answers;
};

// Each test builds its own application inside the temporary settings folder, so recent tables and
// settings do not carry over from one test to the next.
class TimberAppTest : public TempConfigHome {
 protected:
  void SetUp() override {
    TempConfigHome::SetUp();
    EnsureTestPlatform("VNPELM");
  }
};

// The state an update handler gives a command.
class CStateRecorder : public CCmdUI {
 public:
  // The base is still called, so the update runs as it would for a real command; the copy in
  // enabled is what the tests read. It starts FALSE, so a command that nobody enables reads as
  // disabled.
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    enabled = on;
  }
  void SetCheck(int check) override { checked = check; }
  BOOL enabled = FALSE;
  int checked = 0;
};

// Sends the update through the target's own command routing. As in MFC, TRUE asks for a command
// without a handler to be disabled, so FALSE may mean a handler that refused or no handler at all.
// The state is taken at the time of the call; ask again after changing the application.
CStateRecorder StateOf(CCmdTarget& target, UINT id) {
  CStateRecorder ui;
  ui.m_nID = id;
  ui.DoUpdate(&target, TRUE);
  return ui;
}

TEST_F(TimberAppTest, TheFourTableFormatsAreRegisteredByName) {
  CTimberTestApp app;
  // The order must follow TimberClipFormat, since the loop below casts its index to that type.
  const char* names[] = {"ZEBW TreBib Konstruksjonsvirke tabell", "ZEBW TreBib Konstruksjonsvirke",
                         "ZEBW TreBib Limtre tabell", "ZEBW TreBib Limtre"};
  for (int f = 0; f < 4; ++f) {
    const UINT id = app.GetTimberClipboardFormat(static_cast<TimberClipFormat>(f));
    EXPECT_NE(id, 0u);
    // Registering a name a second time gives the id it already has, so equal ids prove that the
    // application registered exactly this name.
    EXPECT_EQ(id, RegisterClipboardFormat(names[f]));
    EXPECT_EQ(GetTimberClipFormat(static_cast<TimberClipFormat>(f)), id) << "installed for the tables";
  }
  // The MIME type is the registered name in lower case, with hyphens for spaces, behind a fixed
  // prefix.
  EXPECT_EQ(ClipboardMimeType(app.GetTimberClipboardFormat(kClipGlulamTable)),
            "application/x-qvint-zebw-trebib-limtre-tabell");
}

TEST_F(TimberAppTest, DefaultColoursAndSectionColoursOfBothPrograms) {
  // The beam program's 29 colours (0x00BBGGRR), and where the sections'
  // colours are.
  CTimberTestApp beam(29);
  // Red is the lowest byte, so 0x0000FF is red and 0xFF0000 blue. The last pair asks for index 29,
  // one past the end of the 29 colours, which gives 0.
  const std::vector<std::pair<int, COLORREF>> beamColours = {
      {0, 0xC0C0C0},  {4, 0x808080},  {6, 0x0000FF},  {11, 0x800080}, {15, 0x004080}, {17, 0xFF0000},
      {19, 0x8080FF}, {24, 0x80FFFF}, {26, 0x80FFFF}, {27, 0xC0C0C0}, {28, 0x000000}, {29, 0}};
  for (const auto& [n, colour] : beamColours) EXPECT_EQ(beam.GetDefaultColor(n), colour) << n;
  // GetColour takes a role, not a table index. The fill role leads to index 26 here but to 1 in
  // the sixteen-colour table, where 26 does not exist; both hold the same light yellow, 0x80FFFF
  // being RGB(255, 255, 128).
  EXPECT_EQ(beam.GetColour(kColourSectionFill), 0x80FFFFu);     // 26 "Tre"
  EXPECT_EQ(beam.GetColour(kColourSectionShadow), 0xC0C0C0u);   // 27 "Skygge"
  EXPECT_EQ(beam.GetColour(kColourSectionOutline), 0x000000u);  // 28 "Omriss"
  EXPECT_EQ(beam.GetColour(kColourSketchLine), 0x808080u);      // 4
}

TEST_F(TimberAppTest, TheCrossSectionProgramKeepsItsOwnSixteenColours) {
  // Given as red, green, blue.
  const int rgb[16][3] = {{192, 192, 192}, {255, 255, 128}, {192, 192, 192}, {0, 0, 128},
                          {128, 0, 128},   {0, 0, 0},       {128, 128, 128}, {255, 128, 128},
                          {0, 0, 0},       {0, 0, 0},       {128, 128, 128}, {128, 128, 128},
                          {255, 0, 0},     {255, 0, 0},     {255, 255, 128}, {255, 255, 128}};
  CTimberTestApp section(16);
  for (int n = 0; n < 16; ++n)
    EXPECT_EQ(section.GetDefaultColor(n), RGB(rgb[n][0], rgb[n][1], rgb[n][2])) << n;
  // The first index past the table gives 0 instead of reading beyond it.
  EXPECT_EQ(section.GetDefaultColor(16), 0u);
  // The sketches' places in the short table: fill [1], shadow [2], outline
  // [5], dimension line [8], text [9], height line [10].
  EXPECT_EQ(section.GetColour(kColourSectionFill), RGB(255, 255, 128));
  EXPECT_EQ(section.GetColour(kColourSectionShadow), RGB(192, 192, 192));
  EXPECT_EQ(section.GetColour(kColourSectionOutline), RGB(0, 0, 0));
  // Grey is the value at [10]; the black at [8] would not match.
  EXPECT_EQ(section.GetColour(kColourSketchLine), RGB(128, 128, 128));
}

TEST_F(TimberAppTest, TableDocumentsAreTheProgramsOwn) {
  CTimberTestApp app;
  // 72 is the module number table documents carry, as a new table shows further down; 14 is the
  // number given to the base class in the constructor. The neighbouring 15 must be refused.
  EXPECT_TRUE(app.IsOwnModule(72));
  EXPECT_TRUE(app.IsOwnModule(14));
  EXPECT_FALSE(app.IsOwnModule(15));
}

TEST_F(TimberAppTest, TheTableTemplateNamesTablesAndTheirFiles) {
  CTimberTestApp app;
  CVnProfilMDTemplate* tables = app.GetTableTemplate();
  ASSERT_NE(tables, nullptr);
  struct Case {
    CDocTemplate::DocStringIndex index;
    BOOL ascii;
    std::string text;
  };
  const std::vector<Case> cases = {
      {CDocTemplate::docName, FALSE, "Egendef"},
      {CDocTemplate::filterName, FALSE, "Tabell med tverrsnitt (*.tpr)"},
      {CDocTemplate::filterExt, FALSE, ".tpr"},
      {CDocTemplate::filterName, TRUE, "Tabell med tverrsnitt (*.sd)"},
      {CDocTemplate::filterExt, TRUE, ".sd"},
      {CDocTemplate::regFileTypeId, FALSE, "QvintModulTPR"},
      {CDocTemplate::regFileTypeName, FALSE, LoadString(57344) + " Tabell med tverrsnitt"},
  };
  for (const Case& c : cases) {
    // The mode stays set on the template until changed, so each case sets it before asking. It
    // switches both the filter text and the extension between .tpr and .sd.
    tables->SetAsciiMode(c.ascii);
    std::string text;
    EXPECT_TRUE(tables->GetDocString(text, c.index));
    EXPECT_EQ(text, c.text);
  }
  // Back to the normal mode, so that the rest of the test does not run with the last case's
  // setting.
  tables->SetAsciiMode(FALSE);
  std::string fileNew;
  tables->GetDocString(fileNew, CDocTemplate::fileNewName);
  EXPECT_EQ(fileNew, "") << "File New never makes a table";

  // New tables: "Egendef1", "Egendef2", user tables.
  CVnProLibProfilDoc* first = app.CreateNewTable();
  // Made while the first is still open, so the title's number has to move on to 2.
  CVnProLibProfilDoc* second = app.CreateNewTable();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetTitle(), "Egendef1");
  EXPECT_EQ(second->GetTitle(), "Egendef2");
  EXPECT_TRUE(first->GetTableRoot()->IsUserTable());
  EXPECT_TRUE(first->GetTableRoot()->IsModifiable());
  // Being modifiable and having editing allowed are separate states: a new user table may be
  // changed, yet starts with editing off.
  EXPECT_FALSE(first->GetTableRoot()->IsEditingAllowed());
  EXPECT_EQ(first->GetModule(), 72);
}

TEST_F(TimberAppTest, ATableFileGivenToTheProgramOpensAsATable) {
  CTimberTestApp app;
  app.SetTablesHidden(TRUE);
  // As File Open, the command line or a drop give it: no table-open flag.
  CDocument* document = app.OpenDocumentFile(QV_STANDARD_TABLE);
  auto* table = dynamic_cast<CVnProLibProfilDoc*>(document);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetDocTemplate(), app.GetTableTemplate());
  EXPECT_EQ(table->GetTableRoot()->GetTableKind(), 0);
  EXPECT_TRUE(app.messages.empty());
  EXPECT_EQ(app.GetTableManager().GetFirstRecentStandardTable(),
            fs::path(QV_STANDARD_TABLE).lexically_normal())
      << "a standard table opened is the recent standard table";
  // Given again, the open table is the one.
  EXPECT_EQ(app.OpenDocumentFile(QV_STANDARD_TABLE), document);
  EXPECT_EQ(app.GetTableTemplate()->GetDocumentCount(), 1);

  // A design document without a template of design documents is told so.
  const std::string design = Root() + "/bjelke.vne";
  {
    // The writer lives on the stack, so it must not delete itself when closed. The block ends its
    // life before the application is given the file.
    CZebDocument writer(0);
    writer.m_bAutoDelete = FALSE;
    writer.OnNewDocument();
    ASSERT_TRUE(writer.OnSaveDocument(design.c_str()));
  }
  // The refusal gives null and one message naming the file. The count of 1 relies on the table
  // having opened without any message above.
  EXPECT_EQ(app.OpenDocumentFile(design.c_str()), nullptr);
  ASSERT_EQ(app.messages.size(), 1u);
  EXPECT_EQ(app.messages[0], FormatString(27106, {design}));
  // The refused file must not end up as a document of the table template, the only template there
  // is.
  EXPECT_EQ(app.GetTableTemplate()->GetDocumentCount(), 1);
}

TEST_F(TimberAppTest, FileNewNeedsATemplateOfDesignDocuments) {
  CTimberTestApp app;
  EXPECT_FALSE(StateOf(app, ID_FILE_NEW).enabled) << "only the tables' template";
  EXPECT_TRUE(StateOf(app, ID_FILE_OPEN).enabled) << "tables can be opened";
  EXPECT_TRUE(StateOf(app, 26201).enabled);
  EXPECT_TRUE(StateOf(app, 26203).enabled);
  EXPECT_FALSE(StateOf(app, 26208).enabled) << "no table open";
  app.SetTablesHidden(TRUE);
  EXPECT_FALSE(StateOf(app, 26200).enabled) << "no new table while the tables are hidden";
  app.SetTablesHidden(FALSE);
  EXPECT_TRUE(StateOf(app, 26200).enabled);
  app.CreateNewTable();
  EXPECT_TRUE(StateOf(app, 26208).enabled);
  EXPECT_EQ(StateOf(app, 26208).checked, 1) << "checked while the tables are shown";
}

TEST_F(TimberAppTest, TimberChecksProblemsHaveTheirMessages) {
  CVnTreBasisDoc<CZebDocument> document(0);
  document.m_bAutoDelete = FALSE;
  // Flag, index and the expected message id. The ids do not follow the order of the flags: 1 gives
  // 22417 while 2 gives 22413. The last three cases expect 0, for no message: flag 8 at index 1,
  // the unknown flag 64, and no flag.
  const struct {
    DWORD flag;
    int index;
    int id;
  } cases[] = {{1, 0, 22417},  {2, 0, 22413}, {4, 0, 22414}, {8, 0, 22415}, {16, 0, 22416},
               {32, 0, 22418}, {8, 1, 0},     {64, 0, 0},    {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(document.GetMessageId(c.flag, c.index), c.id) << c.flag << "/" << c.index;
  EXPECT_NE(LoadString(22418), "") << "the zero-length problem has its text";
  EXPECT_FALSE(document.CheckUsedProfiles());
}

TEST_F(TimberAppTest, AtStartTheStandardTableOfTheProgramDirectoryOpensHidden) {
  const fs::path programDir = Root() + "/qvint";
  fs::create_directories(programDir);
  fs::copy_file(QV_STANDARD_TABLE, programDir / "pelmora.tpr");
  CTimberTestApp app;
  app.SetProgramDirectory(programDir.string() + "\\");
  app.SetTablesHidden(TRUE);
  app.OpenTablesAtStart(FALSE);
  EXPECT_TRUE(app.messages.empty());
  ASSERT_EQ(app.GetTableDocuments().size(), 1u);
  // The directory was given with a backslash at its end, but the path must come out with the
  // platform's own separator.
  EXPECT_EQ(app.GetTableDocuments()[0]->GetPathName(), (programDir / "pelmora.tpr").string());
  EXPECT_TRUE(app.GetTableManager().IsHidden());
}

TEST_F(TimberAppTest, AProgramDirectoryWithoutTheTableGivesTheTwoMessagesAndTheProgramGoesOn) {
  CTimberTestApp app;
  // This directory is never created, so the table cannot be found there.
  app.SetProgramDirectory(Root() + "/tom\\");
  // One answer for two prompts: No goes to message 22400, and 22401 takes its default button.
  app.answers = {IDNO};
  app.OpenTablesAtStart(TRUE);
  EXPECT_EQ(app.messages, (std::vector<std::string>{LoadString(22400), LoadString(22401)}));
  EXPECT_TRUE(app.GetTableDocuments().empty());
}

TEST_F(TimberAppTest, RecentTablesAreKeptWithTheUserSettings) {
  // Set before the first application is made, so that saving and loading use the same place.
  SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNPELM_32", "VNPELM");
  {
    // The first application is gone before the second is made, so the paths read below can only
    // come from the stored settings.
    CTimberTestApp app;
    // The flag picks the list: TRUE for user tables, FALSE for standard tables. The files need not
    // exist, as only their paths are kept.
    app.GetTableManager().AddToRecentTables("/a/egen.tpr", TRUE);
    app.GetTableManager().AddToRecentTables("/a/pelmora.tpr", FALSE);
    app.SaveUserSettings();
  }
  CTimberTestApp app;
  ASSERT_TRUE(app.LoadUserSettings());
  EXPECT_EQ(app.GetTableManager().GetFirstRecentUserTable(), "/a/egen.tpr");
  EXPECT_EQ(app.GetTableManager().GetFirstRecentStandardTable(), "/a/pelmora.tpr");
  // The profile is set by a free function and outlives the application, so it is cleared for the
  // tests that follow.
  ClearApplicationProfile();
}

}  // namespace
