#pragma once
// The main window of several documents (MDI): document frames live in its
// client area (QMdiArea) as child frames, one of them active. Commands go to
// the active child frame (its view, its document) before the main frame. The
// menu bar shows the active child's menu, or the main frame's own when no
// child is open; its Window menu lists the shown document windows, and
// Ctrl+F6 and Ctrl+Tab (Shift backwards) go through them all in turn.
// Arranging: cascade (moves the children down the diagonal, the active one
// last and in front, each as large as fits in the client area from the last
// place; each child is told by WM_WINDOWPOSCHANGING and may keep a smaller
// size), tile horizontally or vertically, arrange icons. The main frame owns its child
// frames.

#include <memory>
#include <vector>

#include "platform/gui/FrameWnd.h"

class CMDIChildWnd;
class QMdiArea;

// The position change a window is about to get (WM_WINDOWPOSCHANGING); the
// window may change the flags (SWP_NOSIZE keeps its size).
struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

// The commands of the window list at the end of the Window menu: the n-th
// listed document window is AFX_IDM_FIRST_MDICHILD + n. With more windows
// open than the list holds, "Flere vinduer..." follows it and offers every
// window in a dialog (CSelectWindowDialog).
inline constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
inline constexpr UINT kMaxWindowListItems = 9;
inline constexpr UINT AFX_IDM_MORE_WINDOWS = AFX_IDM_FIRST_MDICHILD + kMaxWindowListItems;
// The text of "Flere vinduer...".
inline constexpr UINT AFX_IDS_MORE_WINDOWS = 62350;

// MDITile kinds.
inline constexpr UINT MDITILE_VERTICAL = 0x0000;
inline constexpr UINT MDITILE_HORIZONTAL = 0x0001;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // The active child frame, or null (also when the active one is hidden).
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  // The child frames, in the order they were made.
  std::vector<CMDIChildWnd*> GetChildFrames() const;
  // The shown child frames, the one active most recently first.
  std::vector<CMDIChildWnd*> GetShownChildFramesByActivation() const;
  // The document windows the Window menu lists, in its order: the first
  // nine shown ones in the order they were made, the active one always
  // among them (in the ninth place when it comes later).
  std::vector<CMDIChildWnd*> GetWindowListChildren() const;
  // Activates the next (previous) shown document window, all in turn
  // (Ctrl+F6 and Ctrl+Tab, with Shift backwards).
  void MDINext(BOOL bPrevious = FALSE);
  void MDICascade();
  void MDITile(UINT nType);
  void MDIIconArrange();

  CFrameWnd* GetActiveFrame() override;
  CDocument* GetActiveDocument() override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;

  // The area the document windows lie in (the MDI client's), in the
  // coordinates of their placements (GetWindowPlacement); empty before the
  // client exists.
  CRect GetMDIClientRect() const;

  // Platform code: the client area, and the menu shown when no child is active.
  QMdiArea* GetMdiArea() const;
  // The document window now active (null: none); the main window shows its
  // menu (and a derived frame its title), told again whenever the
  // activation may have changed: the area's activation, a document window
  // shown, hidden or changing between normal, minimised and maximised, the
  // main window coming back to the front after a modal box. What it shows
  // comes from the area's active window each time, not from what was told
  // before.
  virtual void OnChildActivated(CMDIChildWnd* pChild);
  // How many times the user has pressed a key or a mouse button or turned
  // the wheel in the program's windows: a text meant to stand until he does
  // something else compares it.
  static long GetUserActionCount();
  // Platform code: OnChildActivated with the area's active window once the
  // events of the moment are handled (also those of a modal box's own loop).
  static void PostActiveChildCheck(HWND hFrame);

 protected:
  QMainWindow* CreateFrameWidget(CWnd* pParentWnd, DWORD dwStyle) override;
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
  void OnClose() override;
  void OnDestroy() override;
  // Window arrangement commands (57649-57652).
  virtual BOOL OnMDIWindowCmd(UINT nID);
  void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
  // The focus given to the main window goes on to the active document
  // window, as the desktop's MDI frame hands it on: to the control that had
  // it last there, else to the window (and so to its active view); without
  // a document window the main window keeps it.
  void OnSetFocus(CWnd* pOldWnd) override;
  // "Nytt vindu" (57648): another window on the active document, made by
  // the document's template; enabled when there is an active document.
  void OnWindowNew();
  void OnUpdateWindowNew(CCmdUI* pCmdUI);
  // The window list: a popup that holds the arrangement commands lists the
  // shown document windows after them (GetWindowListChildren), the active
  // one checked, and "Flere vinduer..." when there are more.
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
  void OnWindowListItem(UINT nID);
  void OnUpdateWindowListItem(CCmdUI* pCmdUI);
  // "Flere vinduer...": every shown document window's title in a dialog,
  // the active one chosen; the window chosen with OK becomes the active one.
  void OnWindowMore();

 private:
  struct MdiState;
  std::unique_ptr<MdiState> m_pMdi;
};
