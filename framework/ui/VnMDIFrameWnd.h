#pragma once
// The framework's main window: the MDI frame with the main tool bar and the
// status bar (made by the program's main frame), the window placement kept in
// the per-user settings, the help commands, the status texts, a hidden print
// view that prints and previews every document, and the three brushes of the
// field colours.
//
// The status bar and the help pane follow the active document: each document
// keeps the last status text it gave of itself (a calculation's end, results
// gone invalid), and when another document's window becomes active the bar
// shows that document's text (the idle text for one that gave none) and the
// help pane the help of that window's form (nothing without one). Another
// window of the same document changes neither. With no document window left
// both show nothing of a document.

#include <map>
#include <memory>
#include <string>

#include "framework/output/VnPrintHost.h"
#include "framework/ui/VnStatusBar.h"
#include "framework/ui/VnToolBar.h"
#include "platform/gui/MDIFrameWnd.h"

class CBrush;
class CControlBar;
class CHelpDockingWnd;
class CVnPrintFile;
class CVnPrintView;

class CVnMDIFrameWnd : public CMDIFrameWnd, public CVnPrintHost {
  DECLARE_DYNCREATE(CVnMDIFrameWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CVnMDIFrameWnd();
  ~CVnMDIFrameWnd() override;

  // The caption shows only the text the application sets: the frame style
  // that adds the document title is taken away.
  BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
              const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, UINT nIDMenu = 0,
              CCreateContext* pContext = nullptr) override;

  // Printing: FALSE stops printing; the base sets the options to 0.
  BOOL GetPrintOptions(int& options) override;
  // The document's print stream, closed; the base makes none (nothing is
  // printed). The program's main frame lets the document's printout build
  // it.
  BOOL BuildPrintFile(CDocument* pDocument, std::unique_ptr<CVnPrintFile>& printFile) override;
  virtual CHelpDockingWnd* GetHelpWindow();
  virtual CControlBar* GetToolBar(int nBar);

  // Shows or hides a bar at once.
  void ShowBar(CControlBar* pBar, BOOL bShow);
  // The placement stored in the per-user settings ("Vindu"); a minimised
  // placement comes back maximised or restored, and it sets the start-up
  // show command when that is the normal one.
  void RestoreWindowPlacement();
  void SaveWindowPlacement();
  // The program main window's bars: the main tool bar (the bar resource,
  // titled with a string, docked at the top), the status bar with the
  // Caps, Num and Scroll Lock indicators, and the docking help pane at the
  // bottom; then the idle text. FALSE when a bar cannot be made.
  BOOL CreateMainBars(UINT nToolBarId, UINT nToolBarTitleId, CHelpDockingWnd& help);
  // The layout the program keeps from one run to the next: the window
  // placement, the bars' layout under the name (a name the string table
  // lacks falls back to "MainToolBar", so the layout is never kept under no
  // name) and the help pane's split.
  void RestoreMainLayout(UINT nBarStateNameId);
  void SaveMainLayout(UINT nBarStateNameId);
  // WM_SETMESSAGESTRING with the id (0: lParam is the text); with the repaint
  // flag the status bar is painted at once and the answer returned, else 0.
  LRESULT SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow);
  using CMDIFrameWnd::SetMessageText;
  // A text of the active document (what the application context is told:
  // a calculation's end, results gone invalid, a printout's progress):
  // shown now, and kept as the document's own text, which the bar shows
  // again whenever one of the document's windows becomes active. The other
  // texts (prompts of menus, buttons and fields, the idle text) are only
  // shown.
  LRESULT SetDocumentText(UINT nID, LPARAM lParam, BOOL bRepaintNow);
  // The text with the id shown as the document's own text once the
  // messages waiting now are handled, for the document window the window
  // lies in (the active one when none is given): when by then another
  // document's window is active, the text waits as its own document's text
  // instead.
  void PostMessageText(UINT nID, CWnd* pWindow = nullptr);
  // The message that carries a posted text (wparam the id, lparam the
  // document window it is for, or none).
  static constexpr UINT kPostedMessageText = WM_APP + 0x100;

  // Print (with the print dialog, or direct to the default printer) and
  // preview through the hidden print view (made on first use and pointed at
  // the document each time).
  void PrintDocument(CDocument* pDocument, BOOL direct = FALSE);
  void PrintPreviewDocument(CDocument* pDocument);
  // The hidden print view (WS_CHILD only, child id 59903) pointed at the
  // document; null when it cannot be made.
  CVnPrintView* CreatePrintView(CDocument* pDocument);
  CVnPrintView* GetPrintView() const { return m_pPrintView; }

  BOOL CreateFieldBrushes();
  BOOL DeleteFieldBrushes();
  HBRUSH GetHelpBackgroundBrush();
  HBRUSH GetReadOnlyFieldBrush();
  HBRUSH GetMarkedFieldBrush();
  // New brushes after a colour change, and the help pane repainted.
  void RefreshFieldColors();

  // The main title, the status bar and the help pane follow the active
  // document.
  void OnChildActivated(CMDIChildWnd* pChild) override;

  // The window-arrangement command that runs (57649-57652), else 0.
  UINT GetRunningWindowCommand() const { return m_nRunningWindowCommand; }

  CVnToolBar m_wndToolBar;
  CVnStatusBar m_wndStatusBar;

 protected:
  void OnDestroy() override;
  LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam) override;
  BOOL OnMDIWindowCmd(UINT nID) override;
  LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
  void OnUpdateCascade(CCmdUI* pCmdUI);
  void OnHelpSearch();
  void OnHelpContents();
  // "Hvordan bruke hjelp" (57668): the help topic on using the help.
  void OnHelpUsing();
  void OnUpdateProgramHelp(CCmdUI* pCmdUI);
  void OnHelpFamily();
  void OnUpdateHelpFamily(CCmdUI* pCmdUI);
  void OnHelpWindow();
  void OnUpdateHelpWindow(CCmdUI* pCmdUI);
  LRESULT OnPostedMessageText(WPARAM wParam, LPARAM lParam);

  // The status text of a document window: the string id, or 0 and the text.
  struct WindowText {
    UINT id = 0;
    std::string text;
  };
  // The text becomes the own text of the window's document, in each of its
  // windows.
  void KeepDocumentText(CWnd* pWindow, const WindowText& text);
  // The status bar and the help pane show the document of the window (the
  // window's own status text, the help of its form), unless the window
  // belongs to the document they show already.
  void FollowActiveDocument(CMDIChildWnd* pChild);
  void ShowHelpOfWindow(CWnd* pWindow);
  // Drops the texts of the document windows that are gone.
  void ForgetClosedWindows();

  UINT m_nRunningWindowCommand = 0;
  std::map<HWND, WindowText> m_windowTexts;
  // The document window whose document the status bar and help pane show.
  HWND m_hFollowedWindow = nullptr;
  CVnPrintView* m_pPrintView = nullptr;
  std::unique_ptr<CBrush> m_pHelpBackgroundBrush;
  std::unique_ptr<CBrush> m_pReadOnlyFieldBrush;
  std::unique_ptr<CBrush> m_pMarkedFieldBrush;
};
