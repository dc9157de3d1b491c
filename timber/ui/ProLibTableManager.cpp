/*
 * Decides which profile tables are opened, remembered, hidden and searched, while the host does
 * the opening, prompting and window work. The open documents are asked from the host afresh on
 * each call, so the state kept here is the two recent lists, the hide setting and the guard of the
 * profile check. Most ways of opening a table end in ActivateTable, which tells the design
 * documents and applies the hide setting. The searches go from open tables to remembered or
 * default files, and ask the user last.
 */
#include "timber/ui/ProLibTableManager.h"

#include "framework/data/VnAppContext.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/RecentFileList.h"
#include "timber/library/ProLibFolders.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/ui/ProLibAppHooks.h"
#include "timber/ui/ProLibTableHost.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

constexpr UINT kTableDocName = 22301;       // "Egendef"
constexpr UINT kTableDocTypeName = 22302;   // "Tabell med tverrsnitt"
constexpr UINT kStandardTableFile = 22303;  // "\pelmora.tpr"
constexpr UINT kUserTableFile = 22304;      // "Egendef1.tpr"
// "Programmet finner ingen tverrsnittsltabell. Ønsker du å søke ...?"
constexpr UINT kNoTableSearch = 22400;
// "Du har ingen tverrsnittstabell. Du kan beregne med eksisterende ..."
constexpr UINT kNoTable = 22401;
// "De tverrsnitt du har angitt finnes ikke på nåværende tverrsnittstabell. ..."
constexpr UINT kProfilesMissingSearch = 22402;
// "Det er fortsatt forskjell mellom tverrsnittstabell og tverrsnittsverdier. ..."
constexpr UINT kProfilesStillMissing = 22403;

// Sets a flag for a scope.
class CFlagScope {
 public:
  // The earlier value is kept rather than assuming FALSE, so nested scopes on one flag unwind
  // correctly.
  explicit CFlagScope(BOOL& flag) : m_flag(flag), m_previous(flag) { m_flag = TRUE; }
  ~CFlagScope() { m_flag = m_previous; }
  CFlagScope(const CFlagScope&) = delete;
  CFlagScope& operator=(const CFlagScope&) = delete;

 private:
  BOOL& m_flag;
  BOOL m_previous;
};

}  // namespace

// Gives null when the application has installed no hooks, so callers must test the result.
CProLibTableManager* GetProLibTableManager() {
  const CProLibAppHooks* hooks = FindAppHooks<CProLibAppHooks>();
  return hooks ? hooks->m_pTableManager : nullptr;
}

// The user list has four entries, matching the commands 26217 to 26220. The standard list has one,
// so its entry name needs no number.
CProLibTableManager::CProLibTableManager(CProLibTableHost& host)
    : m_host(host),
      m_pRecentUser(std::make_unique<CRecentFileList>(kFirstRecentTableCommand, "SisteSveisProfiler",
                                                      "SveisProfil%d", kRecentUserTables)),
      m_pRecentStandard(std::make_unique<CRecentFileList>(0, "SisteProfiler", "Profil", 1)) {}

CProLibTableManager::~CProLibTableManager() = default;

// --- Recent tables ------------------------------------------------------------------------------

void CProLibTableManager::LoadRecentTables() {
  m_pRecentUser->ReadList();
  m_pRecentStandard->ReadList();
}

void CProLibTableManager::SaveRecentTables() {
  m_pRecentUser->WriteList();
  m_pRecentStandard->WriteList();
}

void CProLibTableManager::AddToRecentTables(const std::string& path, BOOL userTable) {
  // An untitled table has no path and leaves both lists as they are.
  if (path.empty()) return;
  if (userTable)
    m_pRecentUser->Add(path);
  else
    m_pRecentStandard->Add(path);
}

std::string CProLibTableManager::GetFirstRecentUserTable() const {
  // The empty string stands for "no table"; callers test for it instead of asking for the size.
  return m_pRecentUser->GetSize() > 0 ? (*m_pRecentUser)[0] : std::string();
}

std::string CProLibTableManager::GetFirstRecentStandardTable() const {
  return m_pRecentStandard->GetSize() > 0 ? (*m_pRecentStandard)[0] : std::string();
}

void CProLibTableManager::RememberOpenTables() {
  BOOL firstStandardSeen = FALSE;
  for (CVnProLibProfilDoc* table : m_host.GetTableDocuments()) {
    CProLibProfilKjoringRec* root = table->GetTableRoot();
    const std::string& path = table->GetPathName();
    if (root && root->IsUserTable()) {
      if (!path.empty()) m_pRecentUser->Add(path);
      continue;
    }
    // Only the first table that is not a user table is remembered, also when
    // it has no path of its own.
    if (firstStandardSeen) continue;
    // A table without a root also takes this place. With a user table A, an untitled standard
    // table B and a saved standard table C, A is added, B uses up the place without adding
    // anything, and C is skipped.
    firstStandardSeen = TRUE;
    if (!path.empty()) m_pRecentStandard->Add(path);
  }
}

// --- Hiding and activating ------------------------------------------------------------------------

BOOL CProLibTableManager::ActivateTable(CVnProLibProfilDoc* table) {
  // Null is accepted so that the commands can pass on the result of a failed opening without a
  // test of their own.
  if (!table) return FALSE;
  m_host.SendHintToDesignDocuments(kHintTableActivated, table);
  // The second argument means "hide" in spite of the method's name: TRUE hides the frames.
  m_host.SetTableFramesVisible(table, m_bHidden);
  const std::vector<CDocument*> designs = m_host.GetDesignDocuments();
  if (!designs.empty()) m_host.RestoreMainDocFrame(designs.front());
  // Comes last because the menu lists visible windows, and the calls above may have changed which
  // those are.
  m_host.RefreshWindowMenu();
  return TRUE;
}

BOOL CProLibTableManager::BroadcastTableHint(CVnProLibProfilDoc* table) {
  if (!table) return FALSE;
  m_host.SendHintToDesignDocuments(kHintTableClosing, table);
  return TRUE;
}

void CProLibTableManager::HideProfilTables(BOOL hide) {
  m_bHidden = hide ? TRUE : FALSE;
  for (CVnProLibProfilDoc* table : m_host.GetTableDocuments()) m_host.SetTableFramesVisible(table, m_bHidden);
  // Hiding may have taken away the active window, so a design window has to take over. Showing
  // leaves the active window alone.
  if (m_bHidden) {
    const std::vector<CDocument*> designs = m_host.GetDesignDocuments();
    if (!designs.empty()) m_host.RestoreMainDocFrame(designs.front());
  }
  m_host.RefreshWindowMenu();
}

BOOL CProLibTableManager::ShowTable(CVnProLibProfilDoc* table) {
  if (!table) return FALSE;
  // Must come before bringing the window forward, as a hidden and disabled frame cannot serve as
  // the active one. It shows the other tables too and clears the stored hide setting.
  HideProfilTables(FALSE);
  m_host.BringTableForward(table);
  return TRUE;
}

// --- Commands ------------------------------------------------------------------------------------

CVnProLibProfilDoc* CProLibTableManager::OnNewTable() {
  CVnProLibProfilDoc* table = m_host.CreateNewTable();
  ActivateTable(table);
  return table;
}

CVnProLibProfilDoc* CProLibTableManager::OnOpenTable() {
  std::string path;
  if (!m_host.PromptForTableFile(path)) return nullptr;
  // TRUE sets the application's opening-from-dialog flag; the recent-table commands pass FALSE.
  CVnProLibProfilDoc* table = m_host.OpenTableFile(path, TRUE);
  ActivateTable(table);
  return table;
}

CVnProLibProfilDoc* CProLibTableManager::OnOpenRecentSection(int n) {
  // n counts from zero, so command 26217 gives 0 and 26220 gives 3. The range is tested before the
  // entry is read.
  if (n < 0 || n >= m_pRecentUser->GetSize() || (*m_pRecentUser)[n].empty()) return nullptr;
  // Done before the opening so that ActivateTable finds the hide setting off and leaves the new
  // table visible. The tables stay shown even if the opening fails.
  HideProfilTables(FALSE);
  // A copy, because the opening may change the list and entry n could then be another file.
  const std::string path = (*m_pRecentUser)[n];
  CVnProLibProfilDoc* table = m_host.OpenTableFile(path, FALSE);
  if (!table) {
    // The list may have changed meanwhile: the entry is looked up again.
    for (int i = 0; i < m_pRecentUser->GetSize(); ++i) {
      if ((*m_pRecentUser)[i] == path) {
        m_pRecentUser->Remove(i);
        // The loop must stop after the removal, since the entries behind it may have moved.
        break;
      }
    }
  }
  ActivateTable(table);
  return table;
}

// Unlike OnOpenRecentSection, this keeps the hide setting, so the table may open hidden, and a
// path that fails to open stays in the list.
CVnProLibProfilDoc* CProLibTableManager::OnOpenSection() {
  const std::string path = GetFirstRecentUserTable();
  if (path.empty()) return nullptr;
  CVnProLibProfilDoc* table = m_host.OpenTableFile(path, FALSE);
  ActivateTable(table);
  return table;
}

// The file itself is not looked for, so the command can be enabled and the opening still fail.
BOOL CProLibTableManager::CanOpenSection() {
  return !GetFirstRecentUserTable().empty() && !FindOpenUserTable();
}

BOOL CProLibTableManager::CloseChosenTable() {
  const std::vector<CVnProLibProfilDoc*> tables = m_host.GetTableDocuments();
  if (tables.empty()) return FALSE;
  int chosen = 0;
  if (tables.size() > 1) chosen = m_host.ChooseTable(tables);
  // Catches the -1 of a cancelled choice before it is used as an index.
  if (chosen < 0 || chosen >= static_cast<int>(tables.size())) return FALSE;
  tables[static_cast<size_t>(chosen)]->OnCloseTable();
  // TRUE means that a table was chosen; whether it really closed is not reported.
  return TRUE;
}

// --- The searches ---------------------------------------------------------------------------------

CVnProLibProfilDoc* CProLibTableManager::OpenIfThere(const std::string& path) {
  // A file that is not there is not offered to the opening, which would
  // report it before the search's own question.
  if (path.empty() || !m_host.FileExists(path)) return nullptr;
  return m_host.OpenTableFile(path, FALSE);
}

BOOL CProLibTableManager::OpenStandardTable() {
  std::vector<CVnProLibProfilDoc*> tables = m_host.GetTableDocuments();
  // Whatever table is open first will do, even a user table; its kind is not tested.
  CVnProLibProfilDoc* table = tables.empty() ? nullptr : tables.front();
  if (!table) {
    const std::string path = GetStandardTablePath();
    if (m_host.FileExists(path)) {
      table = m_host.OpenTableFile(path, TRUE);
      ActivateTable(table);
    }
  }
  if (table) return TRUE;
  if (MessageBox(kNoTableSearch, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    OnOpenTable();
    // The open documents are counted instead of using the command's result. A cancelled prompt or
    // a failed opening therefore falls through to the warning, as does the answer No.
    if (!m_host.GetTableDocuments().empty()) return TRUE;
  }
  MessageBox(kNoTable, MB_OK | MB_ICONWARNING);
  return FALSE;
}

// Calls itself after opening a table to repeat the check. The guard makes that inner call return
// at once with the documents' answer, so it neither opens files nor asks again, and the recursion
// goes one level deep.
BOOL CProLibTableManager::CheckUsedProfiles(CDocument* design) {
  BOOL ok = TRUE;
  if (design) {
    ok = m_host.CheckDocumentProfiles(design);
  } else {
    // The call stands before "&& ok" so that each document is checked even after an earlier one
    // has failed; the other order would skip the rest.
    for (CDocument* document : m_host.GetDesignDocuments()) ok = m_host.CheckDocumentProfiles(document) && ok;
  }
  if (m_bCheckGuard || ok) return ok;

  std::string candidate = GetFirstRecentUserTable();
  // A table that is already open took part in the check above, so opening it again could not help.
  // If the recent table is open and "Egendef1.tpr" exists unopened, the latter is tried.
  if (candidate.empty() || IsTableOpen(candidate) || !m_host.FileExists(candidate)) {
    candidate = GetUserTablePath();
    if (IsTableOpen(candidate) || !m_host.FileExists(candidate)) candidate.clear();
  }
  if (!candidate.empty()) {
    if (CVnProLibProfilDoc* table = m_host.OpenTableFile(candidate, FALSE)) {
      ActivateTable(table);
      // Ends with this block, so the guard is back to its earlier value before the user is asked.
      CFlagScope guard(m_bCheckGuard);
      ok = CheckUsedProfiles(design);
    }
  }
  if (ok) return ok;

  if (MessageBox(kProfilesMissingSearch, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // The result is not needed: the check is repeated even after Cancel, and then simply fails
    // again.
    OnOpenTable();
    CFlagScope guard(m_bCheckGuard);
    ok = CheckUsedProfiles(design);
    if (ok) return ok;
  }
  // Reached both when the user declines to search and when the table found did not settle the
  // difference.
  MessageBox(kProfilesStillMissing, MB_OK | MB_ICONWARNING);
  return ok;
}

CProLibProfil* CProLibTableManager::NewUserProfil() {
  // An open user table is used as it is, without activating it or changing the hide setting.
  if (CVnProLibProfilDoc* table = FindOpenUserTable()) return table->NewProfil();
  std::string candidate = GetFirstRecentUserTable();
  // The default path replaces an empty recent list only. A remembered file that is gone leads to a
  // new table, not to "Egendef1.tpr".
  if (candidate.empty()) candidate = GetUserTablePath();
  CVnProLibProfilDoc* table = OpenIfThere(candidate);
  if (!table) table = m_host.CreateNewTable();
  if (!table) return nullptr;
  // The design documents hear of the table before it gets its new profile.
  ActivateTable(table);
  return table->NewProfil();
}

CVnProLibProfilDoc* CProLibTableManager::ReopenRecentStandardTable() {
  CVnProLibProfilDoc* table = OpenIfThere(GetFirstRecentStandardTable());
  ActivateTable(table);
  return table;
}

// --- Questions -----------------------------------------------------------------------------------

BOOL CProLibTableManager::IsTableOpen(const std::string& path) {
  // Untitled tables have an empty path, so an empty argument would otherwise match one of them.
  if (path.empty()) return FALSE;
  // The comparison below is exact, so a relative path has to be made absolute first. FullPath is
  // applied only to a file that exists.
  const std::string full = m_host.FileExists(path) ? FullPath(path) : path;
  for (CVnProLibProfilDoc* table : m_host.GetTableDocuments()) {
    if (table->GetPathName() == full) return TRUE;
  }
  return FALSE;
}

CVnProLibProfilDoc* CProLibTableManager::FindOpenUserTable() {
  for (CVnProLibProfilDoc* table : m_host.GetTableDocuments()) {
    CProLibProfilKjoringRec* root = table->GetTableRoot();
    if (root && root->IsUserTable()) return table;
  }
  return nullptr;
}

std::string CProLibTableManager::GetStandardTablePath() {
  return JoinTablePath(m_host.GetStandardTableDirectory(), LoadString(kStandardTableFile));
}

std::string CProLibTableManager::GetUserTablePath() {
  return JoinTablePath(m_host.GetUserTableDirectory(), LoadString(kUserTableFile));
}

std::vector<CProLibProfilKjoringRec*> CProLibTableManager::GetOpenTables() {
  std::vector<CProLibProfilKjoringRec*> roots;
  for (CVnProLibProfilDoc* table : m_host.GetTableDocuments()) {
    // Documents without a root are left out, so positions here need not match those in the host's
    // list.
    if (CProLibProfilKjoringRec* root = table->GetTableRoot()) roots.push_back(root);
  }
  return roots;
}

void CProLibTableManager::OnProfilesChanged(CProLibProfilKjoringRec* table) {
  for (CVnProLibProfilDoc* document : m_host.GetTableDocuments()) {
    // The record is matched by identity, not by name or path. If no open document owns it, no hint
    // is sent.
    if (document->GetTableRoot() == table) {
      m_host.SendHintToDesignDocuments(kHintProfilesChanged, document);
      return;
    }
  }
}

// --- Names -----------------------------------------------------------------------------------------

std::string CProLibTableManager::GetTableDocName() { return LoadString(kTableDocName); }
std::string CProLibTableManager::GetTableDocTypeName() { return LoadString(kTableDocTypeName); }
std::string CProLibTableManager::GetTableFilterExt() { return ".tpr"; }
std::string CProLibTableManager::GetSecondFilterExt() { return ".sd"; }
// Gives "Tabell med tverrsnitt (*.tpr)" with the type name noted at the top.
std::string CProLibTableManager::GetTableFilterName() {
  return GetTableDocTypeName() + " (*" + GetTableFilterExt() + ")";
}
std::string CProLibTableManager::GetSecondFilterName() {
  return GetTableDocTypeName() + " (*" + GetSecondFilterExt() + ")";
}
std::string CProLibTableManager::GetTableRegFileTypeId() { return "QvintModulTPR"; }
std::string CProLibTableManager::GetTableRegFileTypeName() {
  return LoadString(AFX_IDS_APP_TITLE) + " " + GetTableDocTypeName();
}
