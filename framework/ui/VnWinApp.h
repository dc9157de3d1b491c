#pragma once
// The application base of every program of the family. It knows the
// program's identity (module number, design code, file format version), its
// directories and the user's initials, reads and writes the per-user
// settings (recent files, calculation-cancel mode), shows the splash bitmap,
// registers the data-group clipboard format, gives the document strings of
// the first template, the field and drawing colours, and keeps the drawing
// views' settings: it is the draw views' host (CVnDrawViewHost).
//
// Start-up (InitInstance): splash; wait cursor; the clipboard format
// "CF_VN_DATAGROUP"; the out-of-memory text; the start directory and the
// module directory (a missing one stops the program with its message); the
// per-user settings; InitInstanceExtra. A start that fails always says why.
//
// The application is the program's context of the documents (CVnAppContext):
// from its construction on the documents read the program's values and
// document strings from it, and ask it for the status text, the progress
// window of a calculation, the document information, print and preview.

#include <map>
#include <memory>
#include <string>

#include "framework/data/VnAppContext.h"
#include "framework/output/VnDrawViewData.h"
#include "framework/output/VnDrawViewHost.h"
#include "platform/base/GdiTypes.h"
#include "platform/gui/WinApp.h"

class CDocument;
class CFrameWnd;
class CSplashWnd;
class CVnMDIFrameWnd;
class CZebDocument;
struct CRuntimeClass;

class CVnWinApp : public CWinApp, public CVnAppContext, public CVnDrawViewHost {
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
  // The focused grid or edit (an edit box of a form, the edit of a combo
  // box) stores what the user typed or chose and has not stored yet, as it
  // does when the focus leaves it (0x8005); FALSE when it refused the value
  // (it said why, and kept the focus for a correction).
  BOOL CommitFocusedInput() override;

  // Hooks and answers of the program layers.
  virtual BOOL LoadUserSettings();
  virtual void SaveUserSettings();
  virtual BOOL InitInstanceExtra();
  virtual void ExitInstanceExtra();
  virtual void ShowHiddenInfo();
  // The active MDI child's document (a three-pane frame's tree document).
  virtual CDocument* GetActiveDocument();
  virtual int GetDocumentType(CDocument* pDocument);
  virtual void OnActivateChildFrame(CFrameWnd* pFrame, int* pnCmdShow);
  COLORREF GetDrawBackgroundColor() override;
  COLORREF GetDrawGuideLineColor() override;
  COLORREF GetMarkedFieldColor() override;
  virtual COLORREF GetHighlightColor();
  virtual COLORREF GetHelpBackgroundColor();
  virtual COLORREF GetReadOnlyFieldColor();
  virtual int GetFileVersionSchema(const std::string& programVersion);
  virtual UINT GetSplashBitmapId();

  // --- The context of the documents ------------------------------------------------
  // The program's identity, the document strings and the language come from
  // CVnAppContext; these answer from the application's windows.
  CDocTemplate* GetFirstDocTemplate() const override { return CWinApp::GetFirstDocTemplate(); }
  // A status-bar text of the active document through the main frame
  // (CVnMDIFrameWnd::SetDocumentText); 0 without a main window.
  LRESULT SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow) override;
  // To the main frame, which shows the active document's state anew once
  // the present message is handled.
  void OnDocumentStateChanged(CZebDocument* document) override;
  // The progress window of a calculation over the main window (the main
  // window is disabled while it lives).
  std::unique_ptr<CVnCalcProgress> CreateCalcProgress(BOOL cancellable) override;
  // The hold on the main window and every window in it while a calculation
  // runs; a close of the main window cancels the run and comes after it.
  std::unique_ptr<CVnRunHold> HoldRequestsDuringRun() override;
  // The system-modal error box of the out-of-memory text; Cancel (when
  // offered) ends the program at once.
  void ShowFatalMessage(BOOL bAllowCancel) override;
  // The document information dialog (913) of the document.
  void ShowDocumentInfo(CVnDocument* pDocument) override;
  // The page-setup sheet of the document's printout (CSideOppsettSheet).
  void ShowPageSetup(CVnDocument* pDocument) override;
  // Print and preview through the main frame's hidden print view.
  void PrintDocument(CVnDocument* pDocument, BOOL direct) override;
  void PrintPreviewDocument(CVnDocument* pDocument) override;

  // Program directory, user initials and family help file (after the main
  // frame exists).
  BOOL InitDirectories();
  // --- The host of the draw views ---------------------------------------------------
  // The first template whose frame and view classes are these.
  CDocTemplate* FindDocTemplate(const CRuntimeClass* pFrameClass,
                                const CRuntimeClass* pViewClass) const override;
  // The drawing views' settings by template resource id, kept for the run of
  // the program; the application owns them.
  CVnDrawViewData* LookupDrawViewData(UINT templateId) const override;
  void SetDrawViewData(UINT templateId, std::unique_ptr<CVnDrawViewData> data) override;
  // The main frame's tool bar; shown or hidden at once.
  CControlBar* GetMainToolBar() override;
  void ShowMainToolBar(BOOL bShow) override;
  // Without a colours dialog the views only repaint (VNM_COLORSCHANGED).
  void EditDrawColors() override;
  // The graphics options dialog (909): TRUE, and it runs on the options.
  BOOL CanEditDrawOptions() override;
  BOOL EditDrawOptions(CVnDrawOptions& options) override;

  int GetOptionFlags() const { return m_nOptionFlags; }
  BOOL GetOpenLastFile() const { return m_bOpenLastFile; }
  UINT GetDataGroupFormat() const { return m_nDataGroupFormat; }
  // "ZEBW DrawView", registered at the start.
  UINT GetDrawViewFormat() const { return m_nDrawViewFormat; }
  const std::string& GetStartDirectory() const { return m_strStartDirectory; }
  const std::string& GetModuleDirectory() const { return m_strModuleDirectory; }
  const std::string& GetProgramDirectory() const { return m_strProgramDirectory; }
  const std::string& GetFamilyHelpFile() const { return m_strFamilyHelpFile; }

  // The main frame; the application owns it.
  CVnMDIFrameWnd* GetMainFrameWnd() const { return m_pMainFrame.get(); }
  void SetMainFrame(std::unique_ptr<CVnMDIFrameWnd> pFrame);

 protected:
  void OnAppAbout();
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
  // Shows an error box of a start-up failure: the string of the id, or the
  // fallback text when the string tables lack it.
  static void ShowStartError(UINT nID, const char* fallback);

  int m_nOptionFlags;
  BOOL m_bOpenLastFile = TRUE;
  UINT m_nDataGroupFormat = 0;
  UINT m_nDrawViewFormat = 0;
  std::string m_strOutOfMemory;
  std::string m_strStartDirectory;
  std::string m_strModuleDirectory;
  std::string m_strProgramDirectory;
  std::string m_strFamilyHelpFile;

 private:
  std::map<UINT, std::unique_ptr<CVnDrawViewData>> m_drawViewData;
  std::unique_ptr<CSplashWnd> m_pSplash;
  std::unique_ptr<CVnMDIFrameWnd> m_pMainFrame;
};

// The application object, or null.
CVnWinApp* GetVnApp();
