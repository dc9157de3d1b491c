#pragma once
// The profile-library layer of a timber program's application: the profile
// tables open beside the design documents, each table file a document of the
// program's table template (CVnProfilMDTemplate) shown in windows the user
// can hide. It is written once over its base: the beam application in the
// beam program, the framework's application in the cross-section program.
//
// The decisions are the table manager's (CProLibTableManager); this layer is
// the program it works in: the templates and their documents, the file
// prompt, the windows. It adds the table commands of the menus "Tverrsnitt"
// and "Vis" (new, open, open ASCII, show the tables, the recent user
// tables), reads and writes the recent tables with the user settings, opens
// a table file given to the program (module 72 in its header) under the
// table template, and opens the tables at start-up.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDocument.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/WinApp.h"
#include "timber/TimberAppHooks.h"
#include "timber/library/ProLibFolders.h"
#include "timber/ui/ProLibAppHooks.h"
#include "timber/ui/ProLibDesignDocument.h"
#include "timber/ui/ProLibMessageMap.h"
#include "timber/ui/ProLibTableHost.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/VelgTabellDlg.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/VnProfilMDTemplate.h"

template <class Base>
class CVnProLibWinApp : public Base, public CProLibTableHost, public CTimberAppHooks, public CProLibAppHooks {
  DECLARE_MESSAGE_MAP()

 public:
  // Commands of the tables.
  static constexpr UINT kNewTable = 26200;
  static constexpr UINT kOpenTable = 26201;
  static constexpr UINT kCloseTable = 26202;
  static constexpr UINT kOpenAsciiTable = 26203;
  static constexpr UINT kShowTables = 26208;
  static constexpr UINT kFirstRecentTable = 26217;
  static constexpr UINT kLastRecentTable = 26220;

  template <class... Args>
  explicit CVnProLibWinApp(Args&&... args) : Base(std::forward<Args>(args)...), m_tables(*this) {
    // The manager keeps the table documents and is the design records' open
    // tables.
    this->m_pTableManager = &m_tables;
    this->m_pOpenTables = &m_tables;
  }

  // --- The application ---------------------------------------------------------------
  // The base's settings, then the recent tables.
  BOOL LoadUserSettings() override {
    if (!Base::LoadUserSettings()) return FALSE;
    m_tables.LoadRecentTables();
    return TRUE;
  }
  // The recent tables, then the base's settings.
  void SaveUserSettings() override {
    m_tables.SaveRecentTables();
    Base::SaveUserSettings();
  }
  // A table file (while a table is being opened, or a file whose header
  // names module 72) opens under the table template and, when the user
  // gave it, becomes the current table, shown in the active window; never
  // as a design document. Other files open as design documents, whose
  // profiles are then checked.
  CDocument* OpenDocumentFile(const char* path) override {
    const std::string file = StripQuotes(path ? path : "");
    if (m_bTableOpen || (!file.empty() && CVnProLibProfilDoc::IsTableFile(file))) {
      const BOOL given = !m_bTableOpen;
      CVnProLibProfilDoc* table = OpenTableDocument(file);
      if (given && m_tables.ActivateTable(table)) m_tables.ShowTable(table);
      return table;
    }
    if (!GetMainDocTemplate()) {
      // No template of design documents yet: the base would take the first
      // template, which is the tables'.
      if (file.empty() || !this->CheckDocumentFile(FullPath(file))) return nullptr;
      ::MessageBox(FormatString(FrameworkStrings::kCannotShowDocuments, {FullPath(file)}),
                   MB_OK | MB_ICONINFORMATION);
      return nullptr;
    }
    CDocument* document = Base::OpenDocumentFile(path);
    if (document) m_tables.CheckUsedProfiles(document);
    return document;
  }

  // --- The tables --------------------------------------------------------------------
  // The template of the design documents; the program supplies it.
  virtual CDocTemplate* GetMainDocTemplate() { return nullptr; }
  CVnProfilMDTemplate* GetTableTemplate() const { return m_pTableTemplate; }
  // Adds the table template to the program's templates and keeps it.
  void AddTableTemplate(std::unique_ptr<CVnProfilMDTemplate> tableTemplate) {
    m_pTableTemplate = tableTemplate.get();
    this->AddDocTemplate(std::move(tableTemplate));
  }
  CProLibTableManager& GetTableManager() { return m_tables; }
  // The tables start hidden or shown (the program's preset).
  void SetTablesHidden(BOOL hidden) { m_tables.SetHidden(hidden); }
  BOOL IsTableOpenFlagSet() const { return m_bTableOpen; }

  // Opens a file as a table (the table-open flag set around the opening).
  CVnProLibProfilDoc* OpenProfilTable(const std::string& path) { return OpenTableFile(path, FALSE); }
  BOOL ActivateTable(CVnProLibProfilDoc* table) { return m_tables.ActivateTable(table); }
  void HideProfilTables(BOOL hide) { m_tables.HideProfilTables(hide); }
  BOOL OpenStandardTable() { return m_tables.OpenStandardTable(); }
  BOOL CheckUsedProfiles(CDocument* design) { return m_tables.CheckUsedProfiles(design); }
  CProLibProfil* NewUserProfil() { return m_tables.NewUserProfil(); }

  // The start-up's last step: the recent standard table reopened, the
  // standard table opened (or searched for), the design documents' profiles
  // checked when the program asks for it and a table is open, and the
  // tables' windows hidden or shown as preset.
  void OpenTablesAtStart(BOOL checkUsedProfiles) {
    m_tables.ReopenRecentStandardTable();
    const BOOL standard = m_tables.OpenStandardTable();
    if (checkUsedProfiles && standard) m_tables.CheckUsedProfiles(nullptr);
    m_tables.HideProfilTables(m_tables.IsHidden());
  }

  // --- The program around the table manager ----------------------------------------
  std::vector<CVnProLibProfilDoc*> GetTableDocuments() override {
    std::vector<CVnProLibProfilDoc*> tables;
    if (!m_pTableTemplate) return tables;
    for (CDocument* document : m_pTableTemplate->GetDocuments()) {
      if (auto* table = dynamic_cast<CVnProLibProfilDoc*>(document)) tables.push_back(table);
    }
    return tables;
  }
  std::vector<CDocument*> GetDesignDocuments() override {
    CDocTemplate* main = GetMainDocTemplate();
    return main ? main->GetDocuments() : std::vector<CDocument*>();
  }
  BOOL CheckDocumentProfiles(CDocument* document) override {
    auto* design = dynamic_cast<CProLibDesignDocument*>(document);
    return design ? design->CheckUsedProfiles() : TRUE;
  }
  CVnProLibProfilDoc* OpenTableFile(const std::string& path, BOOL fromDialog) override {
    const BOOL wasOpening = m_bTableOpen;
    const BOOL wasFromDialog = this->m_bOpeningFromFileDialog;
    m_bTableOpen = TRUE;
    if (fromDialog) this->m_bOpeningFromFileDialog = TRUE;
    auto* table = dynamic_cast<CVnProLibProfilDoc*>(OpenDocumentFile(path.c_str()));
    this->m_bOpeningFromFileDialog = wasFromDialog;
    m_bTableOpen = wasOpening;
    return table;
  }
  CVnProLibProfilDoc* CreateNewTable() override {
    if (!m_pTableTemplate) return nullptr;
    const BOOL wasOpening = m_bTableOpen;
    m_bTableOpen = TRUE;
    auto* table = dynamic_cast<CVnProLibProfilDoc*>(m_pTableTemplate->OpenDocumentFile(nullptr, TRUE));
    m_bTableOpen = wasOpening;
    return table;
  }
  BOOL PromptForTableFile(std::string& path) override {
    path.clear();
    return this->DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE,
                                  m_pTableTemplate);
  }
  BOOL FileExists(const std::string& path) override { return Base::FileExists(path); }
  void SendHintToDesignDocuments(LPARAM hint, CVnProLibProfilDoc* table) override {
    for (CDocument* document : GetDesignDocuments()) {
      if (auto* design = dynamic_cast<CVnDocument*>(document))
        design->UpdateAllViews(nullptr, hint, table);
      else
        document->UpdateAllViews(nullptr, hint, table);
    }
  }
  void SetTableFramesVisible(CVnProLibProfilDoc* table, BOOL hide) override {
    CProLibTableWindows::SetFramesVisible(table, hide);
  }
  void RestoreMainDocFrame(CDocument* design) override {
    CProLibTableWindows::RestoreMainDocFrame(dynamic_cast<CMDIFrameWnd*>(this->GetMainWnd()), design);
  }
  // The window menu of the platform lists no windows: nothing to refresh.
  void RefreshWindowMenu() override {}
  void BringTableForward(CVnProLibProfilDoc* table) override { CProLibTableWindows::BringForward(table); }
  int ChooseTable(const std::vector<CVnProLibProfilDoc*>& tables) override {
    std::vector<std::string> names;
    for (CVnProLibProfilDoc* table : tables) names.push_back(table->GetTitle());
    CVelgTabellDlg dialog(std::move(names), this->GetMainWnd());
    return dialog.DoModal() == IDOK ? dialog.GetChoice() : -1;
  }
  // A table's window made while the tables are hidden stays hidden and
  // disabled: shown and taken away again it would take the active document
  // window's place.
  void OnActivateChildFrame(CFrameWnd* frame, int* show) override {
    Base::OnActivateChildFrame(frame, show);
    if (!frame || !show || !m_tables.IsHidden()) return;
    for (CVnProLibProfilDoc* table : GetTableDocuments()) {
      for (CMDIChildWnd* window : CProLibTableWindows::GetDocumentWindows(table)) {
        if (window != frame) continue;
        *show = SW_HIDE;
        frame->EnableWindow(FALSE);
        return;
      }
    }
  }
  std::string GetStandardTableDirectory() override {
    return ::GetStandardTableDirectory(this->GetProgramDirectory());
  }
  std::string GetUserTableDirectory() override { return GetUserDataDirectory(); }

 protected:
  // "Ny" (26200): a new table; while the tables are shown.
  void OnNewTable() { m_tables.OnNewTable(); }
  void OnUpdateNewTable(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_tables.IsHidden() && m_pTableTemplate); }
  // "Åpne..." (26201), "Åpne ASCII..." (26203): the table opened (or the
  // one of the file that is open already) is shown in the active window;
  // a file that is no table was refused with a message.
  void OnOpenTable() { m_tables.ShowTable(m_tables.OnOpenTable()); }
  void OnOpenAsciiTable() {
    if (m_pTableTemplate) m_pTableTemplate->SetAsciiMode(TRUE);
    CVnProLibProfilDoc* table = m_tables.OnOpenTable();
    if (m_pTableTemplate) m_pTableTemplate->SetAsciiMode(FALSE);
    m_tables.ShowTable(table);
  }
  void OnUpdateOpenTable(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pTableTemplate != nullptr); }
  // "Tverrsnittstabeller" (26208): shows or hides the tables; checked while
  // they are shown, enabled while a table is open.
  void OnShowTables() { m_tables.HideProfilTables(!m_tables.IsHidden()); }
  void OnUpdateShowTables(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!GetTableDocuments().empty());
    pCmdUI->SetCheck(m_tables.IsHidden() ? 0 : 1);
  }
  // "Lukk" (26202) where no table's window is the active one (a table's
  // window takes it itself): a table chosen of the open ones closes;
  // enabled while a table is open.
  void OnCloseTable() { m_tables.CloseChosenTable(); }
  void OnUpdateCloseTable(CCmdUI* pCmdUI) { pCmdUI->Enable(!GetTableDocuments().empty()); }
  // "Siste tverrsnitt" (26217-26220).
  BOOL OnOpenRecentTable(UINT id) {
    m_tables.ShowTable(m_tables.OnOpenRecentSection(static_cast<int>(id - kFirstRecentTable)));
    return TRUE;
  }
  void OnUpdateRecentTables(CCmdUI* pCmdUI) { m_tables.GetRecentUserTables().UpdateMenu(pCmdUI); }
  // File New makes a design document: without their template it cannot
  // act.
  void OnUpdateFileNew(CCmdUI* pCmdUI) { pCmdUI->Enable(GetMainDocTemplate() != nullptr); }

  // Opens the file as a table under the table template: one that is open
  // already is the one; a binary file must be a table (its header naming
  // the table module) and pass the document-file check.
  CVnProLibProfilDoc* OpenTableDocument(const std::string& file) {
    if (!m_pTableTemplate || file.empty()) return nullptr;
    const std::string full = FullPath(ToNativePath(file));
    for (CVnProLibProfilDoc* table : GetTableDocuments()) {
      if (table->GetPathName() == full) return table;
    }
    if (!m_pTableTemplate->IsAsciiMode()) {
      if (!CVnProLibProfilDoc::IsTableFile(full)) {
        RefuseNonTable(full);
        return nullptr;
      }
      if (!this->CheckDocumentFile(full)) return nullptr;
    }
    CWaitCursor wait;
    return dynamic_cast<CVnProLibProfilDoc*>(m_pTableTemplate->OpenDocumentFile(full.c_str(), TRUE));
  }
  // A file given as a table that is none is not opened, and the user is
  // told why: a document of the programs (a design document) is named as no
  // table; of any other file the reading of its header tells (it cannot be
  // read, it is no document of the programs).
  static void RefuseNonTable(const std::string& full) {
    CZebDocument header(0);
    header.m_bAutoDelete = FALSE;
    if (header.ReadFileHeader(full, FALSE))
      ::MessageBox(FormatString(kNotATable, {full}), MB_OK | MB_ICONEXCLAMATION);
  }

 private:
  // "%1\nDenne filen er ikke en tverrsnittstabell."
  static constexpr UINT kNotATable = 22405;

  static std::string StripQuotes(std::string path) {
    while (!path.empty() && path.front() == '"') path.erase(0, 1);
    while (!path.empty() && path.back() == '"') path.pop_back();
    return path;
  }

  CProLibTableManager m_tables;
  CVnProfilMDTemplate* m_pTableTemplate = nullptr;  // owned by the document manager
  BOOL m_bTableOpen = FALSE;
};

QV_BEGIN_TEMPLATE_MESSAGE_MAP(CVnProLibWinApp, Base)
ON_COMMAND(26200, OnNewTable)
ON_UPDATE_COMMAND_UI(26200, OnUpdateNewTable)
ON_COMMAND(26201, OnOpenTable)
ON_UPDATE_COMMAND_UI(26201, OnUpdateOpenTable)
ON_COMMAND(26202, OnCloseTable)
ON_UPDATE_COMMAND_UI(26202, OnUpdateCloseTable)
ON_COMMAND(26203, OnOpenAsciiTable)
ON_UPDATE_COMMAND_UI(26203, OnUpdateOpenTable)
ON_COMMAND(26208, OnShowTables)
ON_UPDATE_COMMAND_UI(26208, OnUpdateShowTables)
ON_COMMAND_EX_RANGE(26217, 26220, OnOpenRecentTable)
ON_UPDATE_COMMAND_UI(26217, OnUpdateRecentTables)
ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
END_MESSAGE_MAP()
