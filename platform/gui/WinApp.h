#pragma once
// The application object: one per program, built before the event loop. Main
// reads the command line (one document path; "--help" shows the usage line,
// any other word beginning with "-", and a second path, are refused with it
// and exit code 2; no display stops the program with a message and exit
// code 1), starts the windowing platform, InitInstance builds the program's
// windows, Run is the event loop with idle processing, ExitInstance tidies up
// and gives the exit code; a start that fails (InitInstance answers FALSE)
// ends the program with a non-zero exit code; ended by SIGTERM, SIGHUP or
// SIGINT it leaves no document lock files (LockCleanup.h). OnIdle(count)
// runs whenever the event queue has emptied: with count 0 first, then 1,
// 2, ... as long as it answers TRUE, and from 0 again
// after the next message. Count 0 brings the command states of the main
// window's bars and controls up to date (WM_IDLEUPDATECMDUI).
//
// The application installs the real message boxes and the event pump of the
// code without windows, and runs with the C numeric locale: numbers are
// localised by the program's own country settings only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/CmdTarget.h"
#include "platform/gui/Cursor.h"

class CCmdUI;
class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

namespace qv {
class AppImpl;
}

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;

  std::string m_pszAppName;  // the title of message boxes and windows
  std::string m_pszExeName;
  std::string m_lpCmdLine;  // the document path of the command line (empty: none)
  int m_nCmdShow = 1;
  CWnd* m_pMainWnd = nullptr;
  int m_nExitCode = 0;

  // Starts the platform (once per process): the Qt application, the C numeric
  // locale, message boxes and the event pump. Returns FALSE when it cannot.
  static BOOL InitPlatform(int argc, char** argv);
  // The text caret blinks for this long (ms) after the user's last key,
  // click or wheel turn and then stands still, as the desktop's caret does
  // (5000); a window left alone then repaints nothing.
  static void SetCaretBlinkTime(int ms);
  // The program: the command line, InitPlatform, InitInstance, Run;
  // ExitInstance also when InitInstance fails. Returns the exit code.
  int Main(int argc, char** argv);

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // The event loop; returns ExitInstance's code after a quit.
  virtual int Run();
  // TRUE while Run's event loop runs (a quit ends it).
  BOOL IsRunning() const;
  // Idle work; TRUE asks for more.
  virtual BOOL OnIdle(long lCount);
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  // The wait cursor, counted: shown from the first Begin to the last End.
  void BeginWaitCursor() { DoWaitCursor(1); }
  void EndWaitCursor() { DoWaitCursor(-1); }
  void RestoreWaitCursor() { DoWaitCursor(0); }
  // 1 adds a wait, -1 removes one, 0 shows the wait cursor again if waiting.
  virtual void DoWaitCursor(int nCode);
  int GetWaitCursorCount() const;

  HCURSOR LoadStandardCursor(UINT idc) const { return ::LoadStandardCursor(idc); }
  HCURSOR LoadCursor(UINT resourceId) const { return ::LoadAppCursor(resourceId); }

  // Platform code: a message or input arrived, so idle processing starts anew.
  void NoteActivityForIdle();
  // How many input events (mouse, keys, wheel, a window closed, activated
  // or deactivated) the program has had.
  long GetInputCount() const;

  // Shows a message box for the program (the message sink calls it); while
  // it is up, the prompt's help context is the box's string id + 0x30000.
  virtual int DoMessageBox(const std::string& prompt, UINT nType, UINT nIDPrompt);

  // Help (HelpViewer.h) from the program's help file (m_pszHelpFilePath).
  virtual BOOL WinHelp(std::uintptr_t dwData, UINT nCmd = 0x0001);
  // F1: the prompt's help while a message box with a string id is up; in a
  // dialog the platform makes itself (file, print, printer, colour, font),
  // the dialog's topic (its help id + 0x20000, CommandIds.h); otherwise
  // the focused window and its parents are asked in turn
  // (WM_COMMANDHELP, a nonzero answer when a window gave its help); when
  // none answers, the contents of the program's help.
  virtual void OnHelp();
  // The help context of the message box that is up (0: none).
  DWORD m_dwPromptContext = 0;

  // The program's files and settings.
  std::string m_strModuleFileName;  // the full path of the program file
  std::string m_pszHelpFilePath;    // the program file's path with ".HLP" for its extension
  std::string m_pszProfileName;     // the application's name in its profile key
  // Names the application profile: "Software\" + key + "\" + the profile name.
  void SetRegistryKey(std::string_view key);
  // Makes the recent-file list with nMaxMRU places and reads it from the
  // profile ("Recent File List", "File1" ...).
  void LoadStdProfileSettings(UINT nMaxMRU = 4);

  // Documents: the templates (the application owns them) and the recent files.
  std::unique_ptr<CDocManager> m_pDocManager;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;
  void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
  CDocTemplate* GetFirstDocTemplate() const;
  // Opens a document file through the templates; null when nothing opened.
  virtual CDocument* OpenDocumentFile(const char* lpszFileName);
  // Puts a path at the top of the recent-file list.
  virtual void AddToRecentFileList(const std::string& pathName);
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);

  // Asked before a command of the user's runs (a menu item, a tool-bar
  // button, an accelerator, an item of a context menu: SendUserCommand),
  // before a frame window that holds the focus closes and before the keys
  // make another document window active: the input the focused control
  // holds and has not stored yet is stored first. FALSE when the control
  // refused it (and said why): the command, the close or the switch does
  // not happen. The base has nothing to store.
  virtual BOOL CommitFocusedInput();
  int GetOpenDocumentCount() const;
  // The open or save dialog of the templates' filters; FALSE when cancelled.
  virtual BOOL DoPromptFileName(std::string& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                CDocTemplate* pTemplate);

  // The platform's handling of the standard application commands; the
  // program's message map binds them to their ids.
  void OnFileNew();
  void OnFileOpen();
  // The print set-up: the printer that printing and preview use from now on.
  void OnFilePrintSetup();
  // Opens recent file nID - ID_FILE_MRU_FILE1; a file that cannot be opened
  // leaves the list. FALSE when the place is empty.
  BOOL OnOpenRecentFile(UINT nID);
  void OnAppExit();
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

 private:
  std::unique_ptr<qv::AppImpl> m_pImpl;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();

// Gives a command of the user's to the window, once the application stored
// the focused control's pending input (CWinApp::CommitFocusedInput); FALSE
// when that input was refused and the command was not given. A window whose
// requests are held (CRequestHold: a calculation runs) gets it when the
// hold ends.
BOOL SendUserCommand(CWnd* pTarget, UINT nID);

// Shows the wait cursor while it exists.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();
};
