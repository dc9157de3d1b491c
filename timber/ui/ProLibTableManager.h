#pragma once
// How a timber program keeps its profile tables open beside its design
// documents: each table file is a document of the program's second template,
// shown in windows the user can hide. This is the application's side of it:
// the recent tables (the one standard table in "SisteProfiler", four user
// tables in "SisteSveisProfiler"), the table commands, activating, hiding
// and closing tables, the search for the standard table at start-up and for
// the tables a design document's profiles come from, and what is remembered
// when the program ends.
//
// The manager decides; the program (CProLibTableHost) opens, asks and shows.
// Message boxes go through the platform's message sink. The application
// offers its manager (CProLibAppHooks) to the table documents and their
// template, and as the open tables the design records search
// (CTimberAppHooks).

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "timber/library/ProLibOpenTables.h"

class CDocument;
class CProLibProfil;
class CProLibTableHost;
class CRecentFileList;
class CVnProLibProfilDoc;

class CProLibTableManager : public CProLibOpenTables {
 public:
  // Update hints to the views of the design documents: a table became the
  // current one; a table document is closing; a profile of a table came,
  // went or was renamed.
  static constexpr LPARAM kHintTableActivated = 32870;
  static constexpr LPARAM kHintTableClosing = 32869;
  static constexpr LPARAM kHintProfilesChanged = 32872;
  // Commands of the recent user tables ("Siste tverrsnitt").
  static constexpr UINT kFirstRecentTableCommand = 26217;
  static constexpr int kRecentUserTables = 4;

  explicit CProLibTableManager(CProLibTableHost& host);
  ~CProLibTableManager() override;
  CProLibTableManager(const CProLibTableManager&) = delete;
  CProLibTableManager& operator=(const CProLibTableManager&) = delete;

  // --- Recent tables ----------------------------------------------------------------------
  // Read from and written to the application profile.
  void LoadRecentTables();
  void SaveRecentTables();
  // Adds the path to the recent user tables (userTable) or makes it the
  // recent standard table.
  void AddToRecentTables(const std::string& path, BOOL userTable);
  CRecentFileList& GetRecentUserTables() { return *m_pRecentUser; }
  CRecentFileList& GetRecentStandardTable() { return *m_pRecentStandard; }
  // The first entry of each list (empty when there is none).
  std::string GetFirstRecentUserTable() const;
  std::string GetFirstRecentStandardTable() const;
  // Before the documents close at the end of the program: the open tables
  // in template order, each user table with a path to the recent user
  // tables, and the first table that is not a user table (when it has a
  // path) to the recent standard table; later ones are not remembered.
  void RememberOpenTables();

  // --- Hiding and activating --------------------------------------------------------------
  BOOL IsHidden() const { return m_bHidden; }
  // The program's preset before the first table opens.
  void SetHidden(BOOL hidden) { m_bHidden = hidden; }
  // Hints 32870 to the design documents, applies the hide setting to the
  // table's windows, and brings a design window forward. FALSE without a
  // table.
  BOOL ActivateTable(CVnProLibProfilDoc* table);
  // Hint 32869 to the design documents: the table is closing.
  BOOL BroadcastTableHint(CVnProLibProfilDoc* table);
  // Stores the setting and applies it to every table's windows; when hiding,
  // a design window comes forward.
  void HideProfilTables(BOOL hide);
  // A table the user opened: the tables are shown and its window becomes
  // the active one. FALSE without a table.
  BOOL ShowTable(CVnProLibProfilDoc* table);

  // --- Commands ---------------------------------------------------------------------------
  // "Ny" (26200): a new untitled table, activated.
  CVnProLibProfilDoc* OnNewTable();
  // "Åpne..." (26201): the file prompt, the chosen table opened and
  // activated; none on Cancel or when it could not be opened.
  CVnProLibProfilDoc* OnOpenTable();
  // "Siste tverrsnitt" (26217 + n): shows the tables, opens entry n of the
  // recent user tables (removed from the list when it cannot be opened) and
  // activates it.
  CVnProLibProfilDoc* OnOpenRecentSection(int n);
  // "Åpne eksisterende tverrsnitt" (26221): the first recent user table.
  CVnProLibProfilDoc* OnOpenSection();
  // Whether 26221 can act: a first recent user table, and no open table is a
  // user table.
  BOOL CanOpenSection();
  // "Lukk" (26202) where no table's window is the active one: the one open
  // table, or the one the user chooses of several, is closed as its own
  // "Lukk" closes it (asking first to save a changed table). FALSE when no
  // table was chosen.
  BOOL CloseChosenTable();

  // --- The searches -----------------------------------------------------------------------
  // The standard table: the first open table, else "pelmora.tpr" of the
  // program directory; when there is none the user may search for one
  // (22400), else is told that the designs cannot be changed (22401). TRUE
  // when a table is open at the end.
  BOOL OpenStandardTable();
  // Whether the design document's (without one, every design document's)
  // used profiles are in the open tables; when not, the recent user table
  // or "Egendef1.tpr" is tried, then the user may search (22402), else is
  // told (22403). Calls made by the check itself only ask the documents.
  BOOL CheckUsedProfiles(CDocument* design);
  // A new profile in a user table: the open user table's, else the recent
  // user table's or "Egendef1.tpr"'s, else a new table's. None when the
  // user cancels.
  CProLibProfil* NewUserProfil();
  // Reopens the recent standard table when it is there (start-up).
  CVnProLibProfilDoc* ReopenRecentStandardTable();

  // --- Questions --------------------------------------------------------------------------
  // Whether a table document of the path is open (the path made absolute
  // when the file is there).
  BOOL IsTableOpen(const std::string& path);
  // The first open table document that is a user table, or none.
  CVnProLibProfilDoc* FindOpenUserTable();
  // The path of the standard table and of the user table.
  std::string GetStandardTablePath();
  std::string GetUserTablePath();
  // The run records of the open tables (the design records' search).
  std::vector<CProLibProfilKjoringRec*> GetOpenTables() override;
  // The hint 32872 with the table's document to the design documents.
  void OnProfilesChanged(CProLibProfilKjoringRec* table) override;

  // --- The timber program's names of tables ----------------------------------------------
  // "Egendef", "Tabell med tverrsnitt", ".tpr", ".sd", "QvintModulTPR".
  static std::string GetTableDocName();
  static std::string GetTableDocTypeName();
  static std::string GetTableFilterExt();
  static std::string GetSecondFilterExt();
  // The type name, " (*", the extension and ")".
  static std::string GetTableFilterName();
  static std::string GetSecondFilterName();
  static std::string GetTableRegFileTypeId();
  // The application title, a blank and the type name.
  static std::string GetTableRegFileTypeName();

  CProLibTableHost& GetHost() { return m_host; }

 private:
  CVnProLibProfilDoc* OpenIfThere(const std::string& path);

  CProLibTableHost& m_host;
  std::unique_ptr<CRecentFileList> m_pRecentUser;
  std::unique_ptr<CRecentFileList> m_pRecentStandard;
  BOOL m_bHidden = FALSE;
  BOOL m_bCheckGuard = FALSE;
};

// The application's manager, or none.
CProLibTableManager* GetProLibTableManager();
