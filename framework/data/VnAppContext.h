#pragma once
// What documents read of the running program: the module number, the design
// code, the format version it writes, the user's initials, the calculation
// cancel mode, its document strings, and the few things a document asks of
// the windows above it (status text, the calculation's progress window, the
// main title, the document information, page setup and print windows,
// starting another program module), and the calculation running under a
// progress window.
//
// It is the one object through which the headless layers reach the program:
// a layer that needs more of the application than this (the beam statics'
// clipboard and report figures, the timber tables' colours and open tables)
// declares its own small hooks class, and the application object derives
// from it beside this one; the layer finds it here (FindAppHooks). The
// application object (CVnWinApp) installs itself at start-up, a test fixture
// installs its own context once; without one, a headless context answers,
// the requests to the windows do nothing and no layer has hooks.

#include <memory>
#include <string>

#include "framework/data/VnCalcProgress.h"
#include "framework/data/VnRunHold.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/Types.h"

class CDocTemplate;
class CVnDocument;
class CWnd;
class CZebDocument;

class CVnAppContext {
 public:
  // The programs' document format version.
  static constexpr int kFormatVersion = 622;
  // The design code of the Norwegian standard.
  static constexpr int kDesignCodeNS = 1;

  CVnAppContext() = default;
  virtual ~CVnAppContext();
  CVnAppContext(const CVnAppContext&) = delete;
  CVnAppContext& operator=(const CVnAppContext&) = delete;

  // --- The program's values ----------------------------------------------------
  // 15 the timber beam program, 14 the cross-section program.
  virtual int GetModuleNumber() const { return m_nModule; }
  virtual int GetDesignCode() const { return m_nDesignCode; }
  // The format version the program writes; a file with a greater one is
  // newer than the program.
  virtual int GetFileFormatVersion() const { return m_nFormatVersion; }
  // At most three characters.
  virtual std::string GetUserInitials() const { return m_strInitials; }
  // 0 no progress window, 1 a progress window without Cancel, 2 or more with.
  virtual int GetCalcCancelMode() const { return m_nCalcCancelMode; }
  // 0 unknown, 2 and 3 the Windows 9x versions, ... (the documents only ask
  // whether it is 2 or 3). None of them runs these programs: 0.
  virtual int GetWindowsVersion() const { return 0; }
  // TRUE for the program's own module number.
  virtual BOOL IsOwnModule(int module) const { return module == GetModuleNumber(); }
  // String 27012 "1043\nNorsk": the number (1043 when the table has none)
  // and the name.
  int GetLanguageId() const;
  std::string GetLanguageName() const;
  // The second line of string 27013: the full name of the design standards.
  std::string GetStandardName() const;

  // --- Document strings of the program's main template -------------------------
  // "Dokument" (27018).
  virtual void GetDocTypeName(std::string& text) const;
  // "vndok" (27017).
  virtual void GetDocName(std::string& text) const;
  // The type name, " (*", the extension and ")": "Dokument (*.vnf)"; for
  // every module "Dokument (*.vn?)".
  virtual void GetFilterName(std::string& text, BOOL ownModule) const;
  // The module's extension (BuildDocExtension), or ".vn?" for the documents
  // of every module.
  virtual void GetFilterExt(std::string& text, BOOL ownModule) const;
  // "QvintModul" and the module number.
  virtual void GetRegFileTypeId(std::string& text) const;
  // The application title (57344), a blank and the type name.
  virtual void GetRegFileTypeName(std::string& text) const;
  // TRUE while the File Open command's dialog runs: the filter strings are
  // then those of every module.
  virtual BOOL IsFileOpenDialogActive() const { return FALSE; }
  // The program's main document template.
  virtual CDocTemplate* GetFirstDocTemplate() const { return m_pFirstTemplate; }

  // --- Requests to the windows -------------------------------------------------
  // Shows a string in the status bar (cut at its last line break); with the
  // keep flag 1 the frame's last prompt id stays, with the repaint flag the
  // bar is painted at once. 0 without a main window.
  virtual LRESULT SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow);
  // The document's state changed (an edit, an undo or redo, results gone
  // or back): the status bar shows what the document says of its state
  // (CZebDocument::GetStatusTextId) anew, when the document is the active
  // one. Nothing in the base.
  virtual void OnDocumentStateChanged(CZebDocument* document);
  // The progress window of a calculation, or none (headless).
  virtual std::unique_ptr<CVnCalcProgress> CreateCalcProgress(BOOL cancellable);
  // The hold on the requests that could close or save a document while its
  // calculation runs (VnRunHold.h), or none (headless: nothing comes
  // between).
  virtual std::unique_ptr<CVnRunHold> HoldRequestsDuringRun();
  // The colours of the report: behind a value over its limit (the marked
  // fields of the tables) and of the drawing background, which follows such
  // a value again. The program's colour settings give them.
  virtual COLORREF GetMarkedFieldColor() { return 0xFF7FFF; }
  virtual COLORREF GetDrawBackgroundColor() { return 0xFFFFFF; }
  // The main window's title after the active document's title changed.
  virtual void UpdateMainTitle(int unused = 0);
  // The system-modal out-of-memory box; Cancel (offered when asked) ends the
  // program.
  virtual void ShowFatalMessage(BOOL offerCancel);
  // The document commands that open windows of the layers above.
  virtual void ShowDocumentInfo(CVnDocument* document);
  virtual void ShowPageSetup(CVnDocument* document);
  // Print with the print dialog, or (direct) on the default printer.
  virtual void PrintDocument(CVnDocument* document, BOOL direct);
  virtual void PrintPreviewDocument(CVnDocument* document);
  // Starts the program of another module with the file (its own executable,
  // never a shell); TRUE when a program was started.
  virtual BOOL StartModule(int module, const std::string& path);

  // --- The running calculation -------------------------------------------------
  // The progress window of the running calculation, registered while it
  // lives (registering or unregistering clears the cancel flag): every record
  // value change of the run lets one window message through, and a set
  // cancel flag then ends the run with the user exception.
  void BeginCalcProgress(CWnd* window) {
    m_pCalcProgressWindow = window;
    m_bCalcCancelled = FALSE;
  }
  void EndCalcProgress() { BeginCalcProgress(nullptr); }
  CWnd* GetCalcProgressWindow() const { return m_pCalcProgressWindow; }
  // The user's Cancel in the progress window.
  void CancelCalculation() { m_bCalcCancelled = TRUE; }
  void ClearCalcCancel() { m_bCalcCancelled = FALSE; }
  BOOL IsCalcCancelled() const { return m_bCalcCancelled; }

  // The context installed before this one, which answers again once this one
  // is released; none for the first.
  CVnAppContext* GetPreviousContext() const { return m_pPrevious; }

  // --- Values set at start-up (and by tests) ------------------------------------
  void SetModuleNumber(int module) { m_nModule = module; }
  void SetDesignCode(int code) { m_nDesignCode = code; }
  void SetFileFormatVersion(int version) { m_nFormatVersion = version; }
  void SetUserInitials(std::string initials) { m_strInitials = std::move(initials); }
  void SetCalcCancelMode(int mode) { m_nCalcCancelMode = mode; }
  void SetFirstDocTemplate(CDocTemplate* docTemplate) { m_pFirstTemplate = docTemplate; }

 private:
  int m_nModule = 0;
  int m_nDesignCode = kDesignCodeNS;
  int m_nFormatVersion = kFormatVersion;
  std::string m_strInitials;
  int m_nCalcCancelMode = 0;
  CDocTemplate* m_pFirstTemplate = nullptr;
  CWnd* m_pCalcProgressWindow = nullptr;
  BOOL m_bCalcCancelled = FALSE;
  // The context that was installed before this one (InstallAppContext).
  CVnAppContext* m_pPrevious = nullptr;

  friend void InstallAppContext(CVnAppContext* context);
  friend void ReleaseAppContext(CVnAppContext* context);
};

// The installed context, or the headless one.
CVnAppContext& GetAppContext();
// The context installed last, or none.
CVnAppContext* GetInstalledAppContext();
// Installs the context (the caller keeps it) over the one installed before,
// which answers again once this one is released.
void InstallAppContext(CVnAppContext* context);
// Uninstalls the context wherever it stands among the installed ones (its
// destructor does).
void ReleaseAppContext(CVnAppContext* context);

// The hooks of a layer above (a class the application object derives from
// beside CVnAppContext): those of the context installed last that has them
// (a test may install a context for one layer's hooks over another's), or
// none.
template <class Hooks>
Hooks* FindAppHooks() {
  for (CVnAppContext* context = GetInstalledAppContext(); context; context = context->GetPreviousContext())
    if (auto* hooks = dynamic_cast<Hooks*>(context)) return hooks;
  return nullptr;
}

// The document extension of a module: ".vn" followed by the module number as
// one lower-case base-36 digit (".vnf" for module 15, ".vne" for 14); ".vn"
// alone for a number outside 0-35.
std::string BuildDocExtension(int module);
// The short name of a design code: 1 "NS", 2 "EU", 3 "DIN", 4 "BSI", 5 "DS",
// 6 "SBN"; empty for any other.
std::string GetNormAbbreviation(int designCode);
