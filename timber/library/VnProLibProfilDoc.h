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

#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"

class CProLibProfilKjoringRec;

class CVnProLibProfilDoc : public CZebDocument {
  DECLARE_DYNCREATE(CVnProLibProfilDoc)

 public:
  // The module number of every profile-table document.
  static constexpr int kModule = 72;

  // A document with a new timber table run record.
  CVnProLibProfilDoc();
  ~CVnProLibProfilDoc() override;

  // --- The document ------------------------------------------------------------------------
  // The binary form, or with the ASCII flag the ASCII form: storing writes
  // the first line and every group; loading reads the lines, refuses the
  // file at its first unreadable line (message 22419 with its number, then
  // the silent user exception) and files the others.
  void Serialize(CArchive& ar) override;
  // A new table: the header of module 72, a user table.
  BOOL OnNewDocument() override;
  // With the ASCII flag: a new table's header (module 72, now, the user's
  // initials) and page settings, the lines filed into the empty tree, the
  // checks after loading, and the path of the file with ".tpr" (not added
  // to the recent files). Without it the framework's open.
  BOOL OnOpenDocument(const char* path) override;
  // Module 72 is the table documents' own.
  BOOL IsOwnModule() override;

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

  CProLibProfilKjoringRec* GetTableRoot() const;

 private:
  // The lines of an ASCII file read from the archive; refuses (message and
  // user exception) a file that is too large or has an unreadable line.
  std::vector<std::string> ReadCheckedLines(CArchive& ar);

  BOOL m_bAscii = FALSE;
};
