#pragma once
// Frame windows: a main window with a menu bar, tool bars, a status bar and
// docking panes around its client area (QMainWindow). A frame made by a
// document template creates its view from the create context and owns it;
// commands go to the active view (and its document) first, then to the frame,
// then to the application. The frame keeps its bar layout under a name in the
// application profile and gives its placement as the eleven numbers of a
// WINDOWPLACEMENT. Status texts come as WM_SETMESSAGESTRING: a string id
// (whose text up to the line break is the prompt) or, with id 0, a text.
//
// Frames made by a template are owned by the frame they live in (an MDI
// child by its MDI frame); the main window is owned by the program.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WindowPlacement.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Wnd.h"

class CControlBar;
class CDocument;
class CView;
class QMainWindow;
struct CCreateContext;

// Frame style: the document title is added to the caption.
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
// Let the platform choose a position or size.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Control-bar styles: where a bar may dock or sits, tool tips, prompts.
inline constexpr DWORD CBRS_LEFT = 0x1000;
inline constexpr DWORD CBRS_TOP = 0x2000;
inline constexpr DWORD CBRS_RIGHT = 0x4000;
inline constexpr DWORD CBRS_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0400;
inline constexpr DWORD CBRS_ALIGN_TOP = CBRS_TOP;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = CBRS_BOTTOM;
inline constexpr DWORD CBRS_ALIGN_LEFT = CBRS_LEFT;
inline constexpr DWORD CBRS_ALIGN_RIGHT = CBRS_RIGHT;

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
  DECLARE_MESSAGE_MAP()

 public:
  DWORD GetTargetKinds() const override { return CMessageTarget::kFrame; }
  CFrameWnd();
  ~CFrameWnd() override;

  static const RECT rectDefault;

  // Creates the frame: a top-level window, or, for a child frame, one inside
  // its parent. Sends WM_CREATE with the create context as the create
  // parameter; the base then creates the context's view.
  virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName,
                      DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                      CWnd* pParentWnd = nullptr, UINT nIDMenu = 0, CCreateContext* pContext = nullptr);
  // Creates the frame as a child window inside another window (the pane of a
  // splitter) for the document, with the id: the frame's own bars and views
  // live inside it (OnCreateClient makes the views; the context names the
  // document and its template). FALSE when the frame cannot be made.
  virtual BOOL CreateInsideWindow(CWnd* pParentWnd, UINT nID, CDocument* pDocument);
  // A key that sends the command to the frame while the focus is inside it
  // ("Alt+Down", "Ctrl+Shift+F2": the keys of a menu item's shortcut text).
  // FALSE for keys that cannot be read.
  BOOL AddAccelerator(UINT nID, const std::string& keys);
  // The frame this one is placed in when it lives inside a window of
  // another frame (a frame in a pane); null for top-level and MDI child
  // frames.
  virtual CFrameWnd* GetEnclosingFrame() const;
  // Creates the frame with the resources of an id: the title (the string of
  // the id up to its first line break), the menu and the icon of the id (a
  // main window's icon becomes the program's, shown by its dialogs too).
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

  // Views.
  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();
  // The frame whose view is active: the frame itself, an MDI frame its active child.
  virtual CFrameWnd* GetActiveFrame() { return this; }
  // Creates a view of the context's class as a child window with the id;
  // the frame owns it.
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
  // Makes a view active when none is, sends WM_INITIALUPDATE to every child
  // window and, with bMakeVisible, shows the frame.
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  // Shows the frame (-1: normally) and brings it to the front.
  virtual void ActivateFrame(int nCmdShow = -1);
  // Sets the caption from the document title (and the frame's number).
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  // Places the client window (the child with id AFX_IDW_PANE_FIRST) in the
  // client area.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // The frame's number among the frames of its document: -1 none, 0 shown
  // without a number.
  int m_nWindow = -1;

  // The frame takes over a window (a view, a child frame) and destroys the
  // object when the window goes.
  CWnd* AdoptWindow(std::unique_ptr<CWnd> pWnd);
  // Destroys the object of an adopted window (its window is already gone).
  void ReleaseOwnedWindow(CWnd* pWnd);

  // Bars.
  void EnableDocking(DWORD dwDockStyle);
  // Docks the bar at a dock bar (AFX_IDW_DOCKBAR_TOP ... RIGHT; 0 for the
  // bar's own side).
  void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0);
  // Shows or hides a bar (at once; the delay flag is ignored).
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
  CControlBar* GetControlBar(UINT nID) const;
  const std::vector<CControlBar*>& GetControlBars() const { return m_controlBars; }
  // The layout of the bars (places, visibility) in the application profile,
  // section profileName.
  void SaveBarState(const std::string& profileName) const;
  BOOL LoadBarState(const std::string& profileName);
  // Platform code: a bar was made on this frame, or is going.
  void AddControlBar(CControlBar* pBar);
  void RemoveControlBar(CControlBar* pBar);

  // The status bar, or null.
  virtual CWnd* GetMessageBar();
  void SetMessageText(const std::string& text);
  void SetMessageText(UINT nID);
  // The prompt of a command: its string up to the first line break.
  virtual void GetMessageString(UINT nID, std::string& rMessage) const;
  UINT m_nIDTracking = 0;
  UINT m_nIDLastMessage = 0;

  // Placement: shown state and normal rectangle.
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);

  // The menu bar shows the menu (kept by its owner; null for none).
  virtual BOOL SetMenu(CMenu* pMenu);
  CMenu* GetMenu() const { return m_pMenu; }
  // The frame's own menu (from LoadFrame), or null.
  CMenu* GetDefaultMenu() const { return m_pMenuDefault.get(); }

  // Files dropped on the frame come as WM_DROPFILES (wParam: a pointer to
  // the std::vector<std::string> of their paths).
  void DragAcceptFiles(BOOL bAccept = TRUE);

  // A frame that holds the focus closes (WM_CLOSE: its close box, the end
  // of the program) only once the focused control's pending input is
  // stored (CWinApp::CommitFocusedInput); a refused input keeps it open.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The active view (with its document), then the frame, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  // The frame's part of the routing: the active view (with its document),
  // then the frame itself. Frames that route to more panes override it.
  virtual BOOL OnFrameCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo);

  // Platform code.
  QMainWindow* GetMainWindowWidget() const;
  CFrameWnd* m_pOwnerFrame = nullptr;

 protected:
  // Before the window exists: the frame may change the creation values
  // (cx and cy: the size; CW_USEDEFAULT lets the platform choose). FALSE
  // stops the creation.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
  void OnClose() override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  void OnSetFocus(CWnd* pOldWnd) override;
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;
  // Builds the frame's widget (a QMainWindow inside the parent when there is
  // one); platform code.
  virtual QMainWindow* CreateFrameWidget(CWnd* pParentWnd, DWORD dwStyle);
  // The widget whose geometry and state are the frame's placement.
  virtual QWidget* GetPlacementWidget() const;

  virtual LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
  LRESULT OnDropFilesMessage(WPARAM wParam, LPARAM lParam);
  // Opens every dropped file through the application.
  virtual void OnDropFiles(const std::vector<std::string>& files);
  BOOL OnBarCheck(UINT nID);
  void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
  // The status bar's CAP, NUM and SCRL panes show their text while their
  // lock key is on.
  void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
  // Context help (57669, Shift+F1): the next click shows the help of what
  // it lands on (a window, a control, a menu item, a tool-bar button);
  // Escape ends the mode.
  void OnContextHelp();
  void OnUpdateContextHelp(CCmdUI* pCmdUI);

  CView* m_pViewActive = nullptr;
  std::unique_ptr<CMenu> m_pMenuDefault;
  CMenu* m_pMenu = nullptr;
  std::vector<CControlBar*> m_controlBars;
  std::vector<std::unique_ptr<CWnd>> m_ownedWindows;
  DWORD m_dwDockStyle = 0;
  std::string m_strTitle;

 private:
  // The show command GetWindowPlacement gives while an MDI child announces a
  // state change; -1 for the present one.
  void OverridePlacementShowCommand(int nCmdShow);
  struct FrameState;
  std::unique_ptr<FrameState> m_pFrame;
  friend class CMDIFrameWnd;
  friend class CMDIChildWnd;
};
