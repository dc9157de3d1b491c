#pragma once
// The document of a profile table (module 72, files ".tpr"). Its normal form
// is the framework's document file: the header naming module 72, the
// calculation flags and the table's record tree (CTreProfilKjoringRec). The
// same tree is written to and read from the ASCII form ("!" comment lines,
// one ";"-separated line per profile, CR LF) while the ASCII flag is set;
// commands set it around one open, read or save, so Save always writes the
// binary form.
//
// An ASCII file is outside input: its size and line lengths are bounded and
// every line is checked before anything is filed; a line whose numbers do
// not scan refuses the whole file, naming its line number, and nothing of
// it is loaded.
//
// The table's commands (menu 173 of its window) follow its permissions: a
// standard table is neither saved nor changed unless the user allows
// editing, which makes it an edited standard table (kind 2). New profiles
// are inserted and then edited; a cancelled edit removes the profile again.
// Closing its window asks whether to close, save or only hide the table;
// the design documents are told before a table closes. Where the table
// needs a window (the input dialog, the table-type question, the closing
// question) it asks the virtual operations below, which the timber
// application's document class answers with its dialogs.

#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"

class CProLibProfil;
class CProLibProfilKjoringRec;
class CProLibProfilTabell;
class CVnProfilMDTemplate;

class CVnProLibProfilDoc : public CZebDocument {
  DECLARE_DYNCREATE(CVnProLibProfilDoc)
  DECLARE_MESSAGE_MAP()

 public:
  // The module number of every profile-table document.
  static constexpr int kModule = 72;
  // The hint the views get when the editing permission was switched.
  static constexpr LPARAM kHintEditingSwitched = 26210;
  // The answers of the closing question (dialog 351); 2 is Cancel.
  static constexpr int kCloseTable = 21532;
  static constexpr int kSaveAndCloseTable = 21533;
  static constexpr int kHideTable = 21534;
  static constexpr int kHideAndSaveTable = 21535;

  // A document with a new timber table run record.
  CVnProLibProfilDoc();
  ~CVnProLibProfilDoc() override;

  // --- The document ------------------------------------------------------------------------
  // The binary form, or with the ASCII flag the ASCII form: storing writes
  // the first line and every group; loading reads the lines, refuses the
  // file at its first unreadable line (message 22419 with its number, then
  // the silent user exception) and files the others.
  void Serialize(CArchive& ar) override;
  // A new table: the header of module 72, a user table; under a template
  // the document makes its first window.
  BOOL OnNewDocument() override;
  // With the ASCII flag: a new table's header (module 72, now, the user's
  // initials) and page settings, the lines filed into the empty tree, the
  // checks after loading, and the path of the file with ".tpr" (not added
  // to the recent files). Without it the framework's open.
  BOOL OnOpenDocument(const char* path) override;
  // Module 72 is the table documents' own.
  BOOL IsOwnModule() override;
  // A table is never calculated.
  BOOL CheckInput() override;
  // The closing question: close (after the framework's own question when
  // modified), save and close, hide every table (the document stays), or
  // cancel. Only the first two close.
  BOOL CanCloseFrame(CFrameWnd* frame) override;
  // The design documents are told first (hint 32869).
  void OnCloseDocument() override;
  // Not while the ASCII form is being saved (the document keeps its path);
  // otherwise the path without the program's recent documents, and, when
  // asked, the path among the recent tables.
  void SetPathName(const std::string& path, BOOL addToRecent = TRUE) override;

  // --- Profiles ----------------------------------------------------------------------------
  // A new profile in the table's user table: refused with a message in a
  // table that may not change; the user table (NewTableList, numbered) gets
  // a new profile (InsertNewProfil). None when nothing was made.
  virtual CProLibProfil* NewProfil();
  // Appends a new profile to the list as one undo action ("Sett inn") and
  // edits it; a cancelled edit removes it again as a second action
  // ("Slett"). The profile, or none.
  CProLibProfil* InsertNewProfil(CProLibProfilTabell* list);
  // Lets the user edit a new profile; TRUE when it is to stay. Here TRUE.
  virtual BOOL EditProfil(CProLibProfil* profile);
  // Removes the profile from the list as one undo action ("Slett"); FALSE
  // when it is not the list's.
  BOOL DeleteProfil(CProLibProfilTabell* list, CProLibProfil* profile);
  // The user table of the kind the user chooses, created in one undo action
  // ("Sett inn"): numbered, the one table of the kind ("/EGENK0" or
  // "/EGENL0"); not numbered, a new table each time. None when the table may
  // not change or the user cancels.
  virtual CProLibProfilTabell* NewTableList(BOOL numbered);
  // The kind of a new user table: 5 sawn timber ("Konstruksjonsvirke",
  // offered first) or 6 glulam; FALSE when the user cancels. Here 5.
  virtual BOOL AskTableKind(int& tableIndex);
  // The answer of the closing question; here 21532 (close).
  virtual int AskHowToClose(BOOL canSave);

  // --- Commands -------------------------------------------------------------------------------
  // Switches the editing permission with undo suspended, empties the undo
  // list and tells the views (hint 26210).
  void OnAllowEditing();
  // Writes the ASCII form under a name the framework's save dialog asks for
  // (".sd"); the document keeps its path.
  void OnSaveAscii();
  // Reads a chosen ASCII file into this table (existing profiles kept or
  // updated); the document is marked modified.
  void OnReadAscii();
  // "Lagre", "Lagre som...": only a table that may change is saved.
  void OnSaveTable();
  void OnSaveTableAs();
  void OnCloseTable();
  void OnNewTableList();
  void OnNewProfil();
  CVnProfilMDTemplate* GetProfilTemplate() const;

  // --- ASCII form ---------------------------------------------------------------------------
  void SetAsciiMode(BOOL ascii) { m_bAscii = ascii; }
  BOOL IsAsciiMode() const { return m_bAscii; }
  // A comment line is skipped (FALSE); any other line is filed.
  BOOL ParseLine(const std::string& line);
  // Reads an ASCII file into the open table: existing profiles of a line's
  // table and name are updated, others appended; the document is marked
  // modified. FALSE, with nothing read, when the file cannot be opened or is
  // refused.
  BOOL ReadAsciiFile(const std::string& path);
  // Writes the table in the ASCII form; the document keeps its path. FALSE
  // when the file could not be written.
  BOOL WriteAsciiFile(const std::string& path);
  // The 1-based number of the first line that cannot be read (a profile
  // line whose numbers do not scan, or a line too long), 0 when all can.
  static int FindUnreadableLine(const std::vector<std::string>& lines);
  // The path with its extension replaced by ".tpr".
  static std::string MakeTablePath(const std::string& path);
  // Whether the file is a document of the family whose header names the
  // table module (72); the header of a regular file alone is read, without
  // messages (a pipe or device is no table).
  static BOOL IsTableFile(const std::string& path);

  CProLibProfilKjoringRec* GetTableRoot() const;

  // A new table is proposed in the user's data folder (made when missing),
  // where the programs look for the user table.
  std::string GetProposedFileName() override;

 private:
  // The lines of an ASCII file read from the archive; refuses (message and
  // user exception) a file that is too large or has an unreadable line.
  std::vector<std::string> ReadCheckedLines(CArchive& ar);

  void OnUpdateSaveTable(CCmdUI* pCmdUI);
  void OnUpdateModifiable(CCmdUI* pCmdUI);
  void OnUpdateEditingAllowed(CCmdUI* pCmdUI);
  void OnUpdateAllowEditing(CCmdUI* pCmdUI);
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  void OnUpdateDisabled(CCmdUI* pCmdUI);
  void OnNoCommand();

  BOOL m_bAscii = FALSE;
};
