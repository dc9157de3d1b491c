#pragma once
// The application base of every program of the family. It knows the
// program's identity (module number, design code, file format version), its
// directories and the user's initials, reads and writes the per-user
// settings (recent files, calculation-cancel mode), shows the splash bitmap,
// registers the data-group clipboard format, gives the document strings of
// the first template, the field and drawing colours, and keeps the drawing
// views' settings.
//
// Start-up (InitInstance): splash; wait cursor; the clipboard format
// "CF_VN_DATAGROUP"; the out-of-memory text; the start directory and the
// module directory (a missing one stops the program with its message); the
// per-user settings; InitInstanceExtra. A start that fails always says why.

#include <map>
#include <memory>
#include <string>

#include "platform/base/GdiTypes.h"
#include "platform/gui/WinApp.h"

class CDocument;
class CFrameWnd;
class CSplashWnd;
class CVnDrawViewData;
class CVnMDIFrameWnd;
struct CRuntimeClass;

class CVnWinApp : public CWinApp {
  DECLARE_DYNAMIC(CVnWinApp)
  DECLARE_MESSAGE_MAP()

 public:
  // Mask of the option flags: the status bar shows a control's prompt when
  // it gets the focus.
  static constexpr int kOptionStatusPrompt = 4;

  CVnWinApp(int moduleNumber, int designCode, int optionFlags);
  ~CVnWinApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  // A copy of the path goes to the recent-file list.
  void AddToRecentFileList(const std::string& pathName) override;

  // Hooks and answers of the program layers.
  virtual BOOL LoadUserSettings();
  virtual void SaveUserSettings();
  virtual BOOL InitInstanceExtra();
  virtual void ExitInstanceExtra();
  virtual BOOL IsOwnModule(int moduleNumber);
  virtual void ShowHiddenInfo();
  // The active MDI child's document (a three-pane frame's tree document).
  virtual CDocument* GetActiveDocument();
  virtual int GetDocumentType(CDocument* pDocument);
  virtual void OnActivateChildFrame(CFrameWnd* pFrame, int* pnCmdShow);
  virtual void GetDocTypeName(std::string& text);
  // "Dokument (*.vnf)"; for all modules "Dokument (*.vn?)".
  virtual void GetFilterName(std::string& text, BOOL ownModule);
  virtual void GetDocName(std::string& text);
  // The program's extension (".vnf"), or ".vn?" for every module.
  virtual void GetFilterExt(std::string& text, BOOL ownModule);
  virtual void GetRegFileTypeId(std::string& text);
  virtual void GetRegFileTypeName(std::string& text);
  virtual COLORREF GetDrawBackgroundColor();
  virtual COLORREF GetDrawGuideLineColor();
  virtual COLORREF GetMarkedFieldColor();
  virtual COLORREF GetHighlightColor();
  virtual COLORREF GetHelpBackgroundColor();
  virtual COLORREF GetReadOnlyFieldColor();
  virtual int GetFileVersionSchema(const std::string& programVersion);
  virtual UINT GetSplashBitmapId();

  // Program directory, user initials and family help file (after the main
  // frame exists).
  BOOL InitDirectories();
  // The first template whose frame and view classes are these.
  CDocTemplate* FindDocTemplate(const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass) const;

  // The drawing views' settings by key; the application owns them.
  CVnDrawViewData* LookupDrawViewData(const void* key) const;
  template <class T>
  void SetDrawViewData(const void* key, std::unique_ptr<T> data) {
    StoreDrawViewData(key, data.release(), [](CVnDrawViewData* p) { delete static_cast<T*>(p); });
  }

  // A status-bar text through the main frame; 0 without a main window.
  LRESULT SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow);
  // The system-modal error box of the out-of-memory text; Cancel (when
  // offered) ends the program at once.
  void ShowFatalMessage(BOOL bAllowCancel);
  // String 27012 "1043\nNorsk": the number, the name.
  int GetLanguageId() const;
  std::string GetLanguageName() const;
  // The second line of string 27013: the full name of the design standards.
  std::string GetStandardName() const;

  int GetWindowsVersion() const { return m_nWindowsVersion; }
  int GetDesignCode() const { return m_nDesignCode; }
  int GetOptionFlags() const { return m_nOptionFlags; }
  int GetModuleNumber() const { return m_nModuleNumber; }
  int GetFileFormatVersion() const { return m_nFileFormatVersion; }
  void SetFileFormatVersion(int version) { m_nFileFormatVersion = version; }
  // The calculation-cancel mode: 0 no progress window, 1 a window without
  // Cancel, 2 or more with Cancel.
  int GetCancelCalculation() const { return m_nCancelCalculation; }
  BOOL GetOpenLastFile() const { return m_bOpenLastFile; }
  UINT GetDataGroupFormat() const { return m_nDataGroupFormat; }
  const std::string& GetStartDirectory() const { return m_strStartDirectory; }
  const std::string& GetModuleDirectory() const { return m_strModuleDirectory; }
  const std::string& GetProgramDirectory() const { return m_strProgramDirectory; }
  const std::string& GetFamilyHelpFile() const { return m_strFamilyHelpFile; }
  const std::string& GetUserInitials() const { return m_strUserInitials; }

  // The main frame; the application owns it.
  CVnMDIFrameWnd* GetMainFrameWnd() const { return m_pMainFrame.get(); }
  void SetMainFrame(std::unique_ptr<CVnMDIFrameWnd> pFrame);

 protected:
  void OnAppAbout();
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
  // Shows an error box of a start-up failure: the string of the id, or the
  // fallback text when the string tables lack it.
  static void ShowStartError(UINT nID, const char* fallback);

  int m_nWindowsVersion = 0;
  int m_nDesignCode;
  int m_nOptionFlags;
  int m_nModuleNumber;
  int m_nFileFormatVersion = 0;
  int m_nCancelCalculation = 0;
  BOOL m_bOpenLastFile = TRUE;
  UINT m_nDataGroupFormat = 0;
  std::string m_strOutOfMemory;
  std::string m_strStartDirectory;
  std::string m_strModuleDirectory;
  std::string m_strProgramDirectory;
  std::string m_strFamilyHelpFile;
  std::string m_strUserInitials;

 private:
  void StoreDrawViewData(const void* key, CVnDrawViewData* data, void (*deleter)(CVnDrawViewData*));
  struct DrawViewEntry {
    CVnDrawViewData* data;
    void (*deleter)(CVnDrawViewData*);
  };
  std::map<const void*, DrawViewEntry> m_drawViewData;
  std::unique_ptr<CSplashWnd> m_pSplash;
  std::unique_ptr<CVnMDIFrameWnd> m_pMainFrame;
};

// The application object, or null.
CVnWinApp* GetVnApp();
