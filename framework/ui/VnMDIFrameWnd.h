#pragma once
// The framework's main window: the MDI frame with the main tool bar and the
// status bar (made by the program's main frame), the window placement kept in
// the per-user settings, the help commands, the status texts, a hidden print
// view that prints and previews every document, and the three brushes of the
// field colours.
//
// The status bar and the help pane follow the active document. The bar's
// idle text, which stands whenever no prompt (of a menu item, a button, a
// field) and no text of a document's command (a calculation's end, a
// printout's progress) does, is what the active document says of the state
// of its results (CZebDocument::GetStatusTextId), "Trykk F1 for hjelp" when
// it says nothing. It is shown anew when another document window becomes
// active and after every edit, undo and redo of the active document, so a
// command's text stands only until the next of these. Until the user does
// something else (a key, a mouse button, the wheel) a command's text stands
// also against the prompts of the program's fields and cells: the focus
// coming back to a cell once the command's message box has gone (on a
// desktop only after the window manager gave the main window back, past the
// command's end) does not put the cell's prompt over what the command came
// to. The prompts of menus and tool bars, which the user's own pointing
// brings, show as always. The help pane shows
// the help of the active window's form (nothing without one); another
// window of the same document leaves it. With no document window left both
// show nothing of a document.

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
  // The help pane shows the help of the document window in front (the form
  // that holds the focus there, else its active or first form), as when
  // that window came to the front; nothing without one.
  void ShowHelpOfActiveWindow();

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
  // Nothing while a command's text stands (SetDocumentText) and the user
  // has done nothing since.
  LRESULT SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow);
  using CMDIFrameWnd::SetMessageText;
  // A text of a command of the active document (what the application
  // context is told: a calculation's progress and end, a printout's
  // progress), shown now; it stands until the idle text comes back.
  LRESULT SetDocumentText(UINT nID, LPARAM lParam, BOOL bRepaintNow);
  // The idle text: the string id the active document gives for its state,
  // else AFX_IDS_IDLEMESSAGE ("Trykk F1 for hjelp"). A document window
  // that is not the active one says nothing here.
  UINT GetIdleTextId();
  // The active document's state changed (an edit, an undo or redo): once
  // the messages waiting now are handled, the bar shows the idle text anew,
  // after the prompts the same user action shows on its way (a field's as
  // the focus moves on), unless a command's text came since (the
  // calculation the edit was stored for). Many changes in a row show it
  // once.
  void PostStateText();
  // The message that carries it.
  static constexpr UINT kPostedStateText = WM_APP + 0x100;
  // The message of a scheduled check of the views (CVnViewAudit::Schedule).
  static constexpr UINT kPostedViewAudit = WM_APP + 0x101;
  // The check of the views: TRUE when the bar shows the idle text now (no
  // prompt, no command's text, no new state text on its way), with the text
  // the active document's state gives it.
  BOOL GetExpectedIdleText(std::string& text);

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
  LRESULT OnPostedStateText(WPARAM wParam, LPARAM lParam);
  LRESULT OnPostedViewAudit(WPARAM wParam, LPARAM lParam);
  // Every command, then a check of the views once it is done (when on).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // Another document window became active: the bar shows the idle text of
  // its document, and the help pane the help of its form unless the window
  // belongs to the document the pane shows already.
  void FollowActiveDocument(CMDIChildWnd* pChild);
  void ShowHelpOfWindow(CWnd* pWindow);

  UINT m_nRunningWindowCommand = 0;
  // The document window whose document the status bar and help pane show.
  HWND m_hFollowedWindow = nullptr;
  // A state change waits to be shown; its message is on its way.
  BOOL m_bStateTextWanted = FALSE;
  // The user's action count when a command's text was shown, while that
  // text stands against the prompts (-1: none stands).
  long m_nDocumentTextActions = -1;
  BOOL m_bStateTextPosted = FALSE;
  CVnPrintView* m_pPrintView = nullptr;
  std::unique_ptr<CBrush> m_pHelpBackgroundBrush;
  std::unique_ptr<CBrush> m_pReadOnlyFieldBrush;
  std::unique_ptr<CBrush> m_pMarkedFieldBrush;
};
