#pragma once
// The application base of the programs, above CVnWinApp: the whole start-up
// in the family's order (InitProgram), idle purging of removed records, the
// main-window title, opening a document only after its header was checked,
// the File New / Open / recent-file commands, company data and colours, and
// the array of user-configurable colours.
//
// InitProgram: the application profile (the registry key of a string id), the
// Windows profile and the recent-file list of 4 places; CZebWinApp::InitInstance
// (wait cursor, CVnWinApp::InitInstance, colours); the document templates; the
// main frame; the program directory and the user's initials; the file on the
// command line, else the most recent file; dropped files accepted; the main
// window shown.

#include <string>
#include <vector>

#include "framework/ui/VnWinApp.h"

class CZebWinApp : public CVnWinApp {
  DECLARE_DYNAMIC(CZebWinApp)
  DECLARE_MESSAGE_MAP()

 public:
  CZebWinApp(int moduleNumber, int designCode, int optionFlags);
  ~CZebWinApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL OnIdle(long lCount) override;
  // Strips enclosing double quotes, checks the file's header, and opens it
  // through the first template; null when nothing was opened.
  CDocument* OpenDocumentFile(const char* lpszFileName) override;

  virtual BOOL CanOpenRecentFile();
  // The main window's text: the application title, and " - " and the active
  // document's title when there is one.
  void UpdateMainTitle(int unused = 0) override;
  // TRUE while the File Open command's dialog runs.
  BOOL IsFileOpenDialogActive() const override { return m_bOpeningFromFileDialog; }
  virtual COLORREF GetColor(int n);
  virtual COLORREF GetDefaultColor(int n);

  // TRUE when the file can be found.
  static BOOL FileExists(const std::string& path);
  // Whether the file may be opened here: a temporary calculation document
  // reads the file's header with its checks (CVnDocument::ReadFileHeader): a
  // file that cannot be read or is no document of the family is reported, a
  // file of another module or design code asks whether to start that
  // module's program.
  virtual BOOL CheckDocumentFile(const std::string& path);
  void LoadColors();
  void SaveColors();
  void EditColors();
  // The draw views' colours command: EditColors.
  void EditDrawColors() override;

  int m_nColorCount = 0;
  int m_nFirstColorNameId = 0;
  std::vector<COLORREF> m_colors;
  BOOL m_bOpeningFromFileDialog = FALSE;

 protected:
  // The program's start-up in the family's order (see above); the program's
  // InitInstance calls it with the string id of its registry key.
  BOOL InitProgram(UINT nRegistryKeyId);
  // Hooks of InitProgram.
  virtual void RegisterDocTemplates();
  virtual BOOL CreateMainFrame();
  virtual void OnInitDone();

  void OnFileNew();
  void OnFileOpen();
  BOOL OnOpenRecentFile(UINT nID);
  void OnFirmData();
  void OnColors();
  void OnAppExit();
  // The print set-up (57606): the printer of the session.
  void OnFilePrintSetup();
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  // File New and Open act only through a document template: without one
  // (no document window to show a document in) they are disabled.
  void OnUpdateDocumentCommand(CCmdUI* pCmdUI);
  // The colours command edits the program's configurable colours: disabled
  // while the program has none.
  void OnUpdateColors(CCmdUI* pCmdUI);
};
