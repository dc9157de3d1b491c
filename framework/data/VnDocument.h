#pragma once
// The document base of both programs: the file header, the file it was read
// from, and the checks that decide whether this program may open a file.
//
// A project-book file begins with the header this class reads and writes:
//   file key       int32   format version + 1234567890 (1234568512 for 622)
//   magic line     text    "<This is a Q-VINT document>"
//   module         int32   program module that made the file (15, 14, ...)
//   design code    int32   1 NS, 2 EU, 3 DIN, 4 BSI, 5 DS, 6 SBN
//   language id    int32   1043
//   created, by    time stamp, text
//   saved, by      time stamp, text
//   contents       text
// Files of format version 0 (key exactly 1234567890) hold module, design code
// and language id as 16-bit values; the program always writes 32 bits. The
// body that follows is the calculation document's (ZebDocument.h).
//
// The platform's document (CDocument) carries the rest: path, title,
// modified flag, its views, and the open and save steps: a file is read whole
// through Serialize, and a save writes the whole file to a temporary file
// beside the target that replaces the target only when everything was
// written, so a failed save leaves the old file as it was.

#include <cstdint>
#include <exception>
#include <string>

#include "platform/base/Time.h"
#include "platform/gui/Document.h"

class CArchive;

class CVnDocument : public CDocument {
  DECLARE_SERIAL(CVnDocument)

 public:
  // The format version the programs write.
  static constexpr int kCurrentFormatVersion = 622;
  static constexpr std::int32_t kFileKeyBase = 1234567890;
  static constexpr const char* kMagicLine = "<This is a Q-VINT document>";

  CVnDocument() = default;
  ~CVnDocument() override;

  // --- Header -------------------------------------------------------------------
  // Reads or writes the header. Writing stamps the save time and the user's
  // initials first. Reading refuses a file that is not a document of the
  // family (27368), and, while the header is checked, a file of another
  // module or design code (after the question whether to start that
  // module's program); both end the load with the silent user exception.
  // The message and the questions name the file (FileRefusalText).
  // A header that names no program of the family or no design code is
  // damaged: refused with the archive exception of a wrong form (the
  // file message), without a question.
  void Serialize(CArchive& ar) override;
  // Reads only the header of a file (and what the calculation document reads
  // with it), with the module and design-code checks when asked; TRUE when
  // it was read and passed. A file that cannot be opened or read is
  // reported (61697).
  BOOL ReadFileHeader(const std::string& path, BOOL checkHeader);
  // TRUE when the header's module is this program's or the other program's
  // of the family, and its design code one of the six.
  BOOL NamesKnownProgram() const;
  // TRUE when this program may open the file's module; otherwise, for the
  // other program of the family, asks 27369 whether to start it (Yes starts
  // it), and answers FALSE.
  BOOL CheckModule();
  // The same for the design code (27370).
  BOOL CheckDesignCode();
  // Starts the program of the header's module with the file (never a
  // shell); nothing when the module is this program's own or has no program.
  void OpenWithShell();
  // The text of a refusal of the file being read, as the load-failure report
  // gives it: 61697 "Kan ikke åpne dokumentet.", the file's path and the
  // cause, each on its own line.
  std::string FileRefusalText(const std::string& cause) const;

  int GetFormatVersion() const { return m_nFormatVersion; }
  // The version (and its key) of the file being read; tests set it.
  void SetFormatVersion(int version);
  // Raises the version and key to the program's.
  void SetCurrentFormatVersion();
  std::int32_t GetFileKey() const { return m_nFileKey; }
  const std::string& GetMagicLine() const { return m_strMagic; }
  int GetModule() const { return m_nModule; }
  // The module the header names (a document of another module's kind, such
  // as a profile table, sets its own after the new header).
  void SetModule(int module) { m_nModule = module; }
  int GetDesignCode() const { return m_nDesignCode; }
  int GetLanguageId() const { return m_nLanguageId; }
  CTime GetCreated() const { return m_created; }
  const std::string& GetCreatedBy() const { return m_strCreatedBy; }
  CTime GetSaved() const { return m_saved; }
  const std::string& GetSavedBy() const { return m_strSavedBy; }
  const std::string& GetContents() const { return m_strContents; }
  // Sets the contents text (none empties it); does not mark the document
  // modified.
  void SetContents(const char* text) { m_strContents = text ? text : ""; }
  // The path of the file opened or header-read.
  const std::string& GetFilePath() const { return m_strFilePath; }
  BOOL IsHeaderOnly() const { return m_bHeaderOnly; }
  BOOL IsCheckingHeader() const { return m_bCheckHeader; }
  BOOL IsCalculating() const { return m_bCalculating; }

  // Texts of the document information: the module's display name (string
  // 27020 + module), the design code's short name, the language id.
  std::string GetModuleName() const;
  std::string GetDesignCodeName() const;
  std::string GetLanguageText() const;

  // --- Operations of the documents ---------------------------------------------
  // Lets the user confirm the calculation settings; FALSE cancels. TRUE.
  virtual BOOL ShowCalculationDialog();
  // Runs the calculation; the calculation flags gained (0: it failed). 0.
  virtual DWORD RunCalculation();
  // Told the result of the run. Nothing.
  virtual void OnCalculated(DWORD result);
  // The load flags every record of the file starts from: 0x01 for format
  // version 0 (16-bit integers). FALSE refuses the file; every version is
  // accepted.
  virtual BOOL GetArchiveFlags(DWORD& flags);
  // TRUE when the header's module is this program's.
  virtual BOOL IsOwnModule();

  // Sends a window message to the window of every view of the document in
  // view-list order, skipping the one given; the last answer.
  virtual LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam,
                                     CObject* exceptView = nullptr);
  // Tells every view but the sender (a view, or none) of a change: the
  // platform's update of all views, overridable by the documents.
  virtual void UpdateAllViews(CObject* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  // A list of the document gained or lost records: the views are told that
  // the tree's items changed (VNM_TREEITEMCHANGED), at once, or once when
  // the hold ends while they are held.
  void NotifyTreeItemsChanged();
  // While held (a calculation, which changes thousands of result lists),
  // the notices of NotifyTreeItemsChanged wait; ending the hold tells
  // whether one waits and forgets it.
  void HoldTreeItemNotices() { ++m_nTreeNoticeHolds; }
  BOOL EndTreeItemNoticeHold();

  // --- Steps of the platform's document --------------------------------------------
  // The platform's new document, then a new header stamped from the program.
  BOOL OnNewDocument() override;
  // Keeps the path in the file-path field, then the platform's open, which
  // reads the whole file through Serialize (and reports a failure).
  BOOL OnOpenDocument(const char* path) override;
  // The platform's save; a save that failed leaves the saved stamp as it was.
  BOOL OnSaveDocument(const char* path) override;
  // The platform's load-failure report, except that a file newer than the
  // program that a record refused (the archive exception of a bad schema)
  // is told with 27372 as the cause.
  void ReportSaveLoadException(const char* path, const std::exception* e, BOOL saving,
                               UINT promptId) override;

 protected:
  BOOL m_bCalculating = FALSE;

 private:
  // Makes the header of a new document from the program's values.
  void StampNewHeader();

  std::int32_t m_nFileKey = 0;
  std::string m_strMagic;
  int m_nModule = 0;
  int m_nDesignCode = 0;
  int m_nLanguageId = 0;
  CTime m_created;
  std::string m_strCreatedBy;
  CTime m_saved;
  std::string m_strSavedBy;
  std::string m_strContents;
  std::string m_strFilePath;
  BOOL m_bHeaderOnly = FALSE;
  BOOL m_bCheckHeader = TRUE;
  int m_nFormatVersion = kCurrentFormatVersion;
  int m_nTreeNoticeHolds = 0;
  BOOL m_bTreeNoticeWaiting = FALSE;

  friend class CZebDocument;
};

// The short date of the time (country settings), a blank, the time of day,
// and, when there are initials, a blank and the initials.
void FormatTimeStamp(CTime time, const std::string& initials, std::string& text);

// The document an archive reads or writes for (the archive's document
// pointer), or none when that is no document of the family.
CVnDocument* GetArchiveDocument(const CArchive& ar);
void SetArchiveDocument(CArchive& ar, CVnDocument* document);

// An integer of the document file: 32 bits, or, in files of format version 0
// (shortForm), 16 bits widened with their sign.
int ReadFileInt(CArchive& ar, bool shortForm);
