#pragma once
// What documents read of the running program: the module number, the design
// code, the format version it writes, the user's initials, the calculation
// cancel mode, its document strings, and the few things a document asks of
// the screen (status text, wait cursor, the calculation's progress window,
// the recent-file list, the main title, a file name to save under, starting
// another program module). The application object implements it and
// installs itself at start-up (SetAppContext); without one, a headless
// context with the values set into it answers, and the screen requests do
// nothing.

#include <memory>
#include <string>

#include "framework/data/VnCalcProgress.h"
#include "platform/base/Types.h"

class CVnDocument;
class CVnMultiDocTemplate;

class CVnAppContext {
 public:
  // The programs' document format version.
  static constexpr int kFormatVersion = 622;
  // The design code of the Norwegian standard.
  static constexpr int kDesignCodeNS = 1;

  CVnAppContext() = default;
  virtual ~CVnAppContext() = default;

  // --- The program's values ----------------------------------------------------
  virtual int GetModuleNumber() const { return m_nModule; }
  virtual int GetDesignCode() const { return m_nDesignCode; }
  // The format version the program writes; a file with a greater one is
  // newer than the program.
  virtual int GetFormatVersion() const { return m_nFormatVersion; }
  // At most three characters.
  virtual std::string GetUserInitials() const { return m_strInitials; }
  // 0 no progress window, 1 a progress window without Cancel, 2 or more with.
  virtual int GetCalcCancelMode() const { return m_nCalcCancelMode; }
  // 0 unknown, 2 and 3 the Windows 9x versions, ... (the documents only ask
  // whether it is 2 or 3).
  virtual int GetWindowsVersion() const { return 0; }
  // TRUE for the program's own module number.
  virtual BOOL IsOwnModule(int module) const { return module == GetModuleNumber(); }
  // The number on the first line of string 27012 (1043 when the table has
  // none).
  virtual int GetLanguageId() const;
  // The second line of string 27013.
  virtual std::string GetStandardName() const;

  // --- Document strings --------------------------------------------------------
  // "vndok" (27017).
  virtual std::string GetDocName() const;
  // "Dokument" (27018).
  virtual std::string GetDocTypeName() const;
  // The type name, " (*", the extension and ")".
  virtual std::string GetFilterName(BOOL ownModule) const;
  // BuildDocExtension of the module, or ".vn?" for the documents of every
  // module.
  virtual std::string GetFilterExt(BOOL ownModule) const;
  // "QvintModul" and the module number.
  virtual std::string GetRegFileTypeId() const;
  // The application title (57344), a blank and the type name.
  virtual std::string GetRegFileTypeName() const;
  // TRUE while the File Open command's dialog runs.
  virtual BOOL IsFileOpenDialogActive() const { return FALSE; }
  // The program's main document template.
  virtual CVnMultiDocTemplate* GetFirstDocTemplate() const { return m_pFirstTemplate; }

  // --- Requests to the screen ------------------------------------------------
  // Shows a string in the status bar at once.
  virtual void SetMessageText(UINT stringId) { static_cast<void>(stringId); }
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
  // The progress window of a calculation, or none (headless).
  virtual std::unique_ptr<CVnCalcProgress> CreateCalcProgress(BOOL cancellable);
  virtual void AddToRecentFileList(const std::string& path) { static_cast<void>(path); }
  virtual void UpdateMainTitle() {}
  // The system-modal out-of-memory box; Cancel (offered when asked) ends the
  // program.
  virtual void ShowFatalMessage(BOOL offerCancel) { static_cast<void>(offerCancel); }
  // Asks for the path to save a document under (the Save As dialog); FALSE
  // when the user cancels.
  virtual BOOL PromptSaveFileName(CVnDocument* document, std::string& path);
  // The document commands that open windows of the layers above.
  virtual void ShowDocumentInfo(CVnDocument* document) { static_cast<void>(document); }
  virtual void ShowPageSetup(CVnDocument* document) { static_cast<void>(document); }
  virtual void PrintDocument(CVnDocument* document) { static_cast<void>(document); }
  virtual void PrintPreviewDocument(CVnDocument* document) { static_cast<void>(document); }
  // Starts the program of another module with the file (see
  // StartModuleProgram); TRUE when a program was started.
  virtual BOOL StartModule(int module, const std::string& path);

  // --- Values set at start-up (and by tests) ------------------------------------
  void SetModuleNumber(int module) { m_nModule = module; }
  void SetDesignCode(int code) { m_nDesignCode = code; }
  void SetFormatVersion(int version) { m_nFormatVersion = version; }
  void SetUserInitials(std::string initials) { m_strInitials = std::move(initials); }
  void SetCalcCancelMode(int mode) { m_nCalcCancelMode = mode; }
  void SetFirstDocTemplate(CVnMultiDocTemplate* docTemplate) { m_pFirstTemplate = docTemplate; }

 private:
  int m_nModule = 0;
  int m_nDesignCode = kDesignCodeNS;
  int m_nFormatVersion = kFormatVersion;
  std::string m_strInitials;
  int m_nCalcCancelMode = 0;
  CVnMultiDocTemplate* m_pFirstTemplate = nullptr;
};

// The installed context, or the headless one.
CVnAppContext& GetAppContext();
// Installs the context (the caller keeps it); none restores the headless one.
void SetAppContext(CVnAppContext* context);

// The document extension of a module: ".vn" followed by the module number as
// one lower-case base-36 digit (".vnf" for module 15, ".vne" for 14); ".vn"
// alone for a number outside 0-35.
std::string BuildDocExtension(int module);
// The short name of a design code: 1 "NS", 2 "EU", 3 "DIN", 4 "BSI", 5 "DS",
// 6 "SBN"; empty for any other.
std::string GetNormAbbreviation(int designCode);

// The family's program of a module, as the name of its executable ("VNKALB"
// for 15, "VNPELM" for 14); empty for a module the family has no program for.
std::string GetModuleProgramName(int module);
// The path of the module's program: beside the running executable, or in
// the sibling folder of its own name (the build tree); empty when there is
// none.
std::string FindModuleProgram(int module);
// Starts the module's program with the file as its one argument (no shell),
// detached from this process; FALSE when the module has no program or it
// could not be started.
BOOL StartModuleProgram(int module, const std::string& path);
// Starts the program with the file (made absolute) as its one argument, in
// the file's folder, detached from this process; FALSE when it could not be
// started.
BOOL StartProgramWithFile(const std::string& program, const std::string& path);
