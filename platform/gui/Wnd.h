#pragma once
// Windows: the base of every window, view, frame, dialog and control. A window
// has an id, a parent (child windows) or an owner (top-level windows), a text,
// visibility, an enabled state and the focus. Messages reach it through
// WindowProc: SendMessage calls it at once and returns the handler's answer,
// PostMessage queues the message on the event loop. The standard messages go
// to the virtual On... handlers; ON_MESSAGE entries of the message map and
// WM_COMMAND / WM_NOTIFY routing through OnCmdMsg come first.
//
// A window keeps a retained image of its client area: WM_PAINT handlers draw
// into it through CPaintDC, and drawing through a CClientDC (GetDC) at any
// other time changes the same image, so inverted rubber bands and crosshairs
// work as they did. The screen shows the image.

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "platform/base/MessageTarget.h"
#include "platform/base/Rect.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/GdiObject.h"
#include "platform/gui/WinMessages.h"

class CDC;
class CMenu;
class QImage;
class QWidget;

namespace qv {
class WndImpl;
}

// Class styles of a registered window class.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;

// RedrawWindow flags.
inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_NOERASE = 0x0020;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;

// SetWindowPos flags.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// GetWindow relations.
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  UINT id = 0;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  std::string lpszName;
  std::string lpszClass;
};

struct PAINTSTRUCT {
  CDC* hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint{};
};

// Registers a window class: class styles, cursor, background (a brush handle,
// or a system colour index + 1), and returns its name.
std::string AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr);

class CWnd : public CCmdTarget, public CMessageTarget {
  DECLARE_DYNAMIC(CWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The window of a handle, or null for a destroyed or unknown handle.
  static CWnd* FromHandle(HWND hWnd);
  // The window whose widget is this widget or holds it (platform code).
  static CWnd* FromWidget(QWidget* widget);

  // Creates the window: a child window (WS_CHILD) of pParentWnd, or a top-level
  // window owned by pParentWnd. Sends WM_CREATE (a -1 answer fails the
  // creation) and, for a visible window, shows it.
  virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  // Makes the window stand for an existing widget (a control built elsewhere):
  // the widget's events come as messages; what the handlers leave to
  // Default() the widget does itself.
  BOOL SubclassWidget(QWidget* widget, CWnd* pParentWnd, UINT nID);
  // This object (not yet a window) takes the place of the window of the
  // handle: the handle, the widget, the parent's child entry and the
  // children become its own, and the object that stood for the window is
  // left without a window. What the window's own control does by default
  // belongs to its widget and stays with it.
  BOOL SubclassWindow(HWND hWnd);
  // SubclassWindow on the parent's child with the id.
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  // Destroys the window: sends WM_DESTROY to it and then to its children,
  // destroys them, and ends with WM_NCDESTROY and PostNcDestroy. While the
  // window, or a window or widget inside it, handles an event or a message,
  // the window waits instead, as the toolkit's deleteLater does, and is
  // destroyed when the last of them returns: code still running in it (a
  // click in a grid that replaces the view holding the grid, a button that
  // closes its own dialog, a frame closed from its own close) never runs on
  // in a destroyed window. Meanwhile the window is hidden, takes no input,
  // timer, posted message or command, is no frame's active view, and is no
  // longer found among its parent's children by id; it goes with its parent
  // when that goes first, and is destroyed once. Outside any event (start-up,
  // tests driving windows step by step) it is destroyed at once. TRUE when
  // the window was destroyed or waits to be.
  virtual BOOL DestroyWindow();
  // Whether the window, or a window it lies in, waits for its destruction.
  BOOL IsDestroyPending() const;

  // Freeing the object (delete, an owner's unique_ptr) destroys its window
  // first, while the object is whole, as DestroyWindow does: every class's
  // OnDestroy runs, its children's too. The object, from then on the
  // platform's, goes when that destruction has ended and no code runs in
  // it: at once when nothing of the window is busy; while the window, or a
  // window or widget inside it, handles an event or a message, the window
  // waits and the object goes after it, never under the code that runs in
  // it. An object whose window is gone goes at once, or, while code still
  // runs in its last window, when that returns. An object not freed so (a
  // window on the stack, a member) has its window destroyed before it
  // ends: a modal dialog's when DoModal returns, a member child's with its
  // parent's, others by DestroyWindow. Destructors destroy no windows: in
  // a destructor the derived classes are gone, and their OnDestroy with
  // them. A debug build stops at an object freed with its window standing.
  static void operator delete(CWnd* p, std::destroying_delete_t);
  // The object's memory (also given back when a constructor throws). Out of
  // line, so that the compiler pairs a new of a window with the delete
  // above, not with the global one these call.
  static void* operator new(std::size_t size);
  static void operator delete(void* p);

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  // The window this one reports to (its owner, else its parent) and its kind,
  // for the code without windows (CMessageTarget).
  CMessageTarget* GetParentTarget() const override { return GetOwner(); }
  DWORD GetTargetKinds() const override { return 0; }
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default handling of the message being handled.
  LRESULT Default();
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // Identity and relations.
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* pWndNewParent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd);
  CWnd* GetTopLevelParent() const;
  // The direct child with the id.
  CWnd* GetDlgItem(int nID) const;
  // The first child or deeper descendant with the id.
  CWnd* GetDescendantWindow(int nID) const;
  // Whether the window is a child or deeper descendant of this one.
  BOOL IsChild(const CWnd* pWnd) const;
  CWnd* GetWindow(UINT nCmd) const;
  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);
  // The window class: the class word of a template control ("Edit",
  // "ComboBox", "msctls_updown32", ...), or the class name given to Create.
  std::string GetClassName() const;
  // Child windows ask this window for the text of their tool tips: when the
  // mouse rests on a child, the window gets WM_NOTIFY TTN_NEEDTEXT with the
  // child's handle in idFrom (TTF_IDISHWND) and a TOOLTIPTEXT to fill.
  BOOL EnableToolTips(BOOL bEnable = TRUE);
  BOOL IsWindow() const { return m_hWnd != nullptr; }

  // Text, visibility, enabled state, focus.
  void SetWindowText(std::string_view text);
  std::string GetWindowText() const;
  int GetWindowTextLength() const;
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  static CWnd* GetActiveWindow();
  CWnd* SetActiveWindow();

  // Position and size.
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(const RECT* r, BOOL bRepaint = TRUE) {
    MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint);
  }
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  // Centres the window over its owner (or the screen).
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  void BringWindowToTop();
  void GetClientRect(RECT* r) const;
  void GetWindowRect(RECT* r) const;
  void ClientToScreen(POINT* p) const;
  void ClientToScreen(RECT* r) const;
  void ScreenToClient(POINT* p) const;
  void ScreenToClient(RECT* r) const;

  // Painting.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(const RECT* r, BOOL bErase = TRUE);
  void ValidateRect(const RECT* r);
  // Paints the invalid part now.
  void UpdateWindow();
  BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  // Moves the client area's pixels and child windows by (dx, dy) and
  // invalidates (with erasing) the part uncovered.
  void ScrollWindow(int dx, int dy);
  // Stops (FALSE) or resumes (TRUE) showing changes on the screen.
  void SetRedraw(BOOL bRedraw = TRUE);
  BOOL GetUpdateRect(RECT* r, BOOL bErase = FALSE) const;
  // A device context on the client area; give it back with ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);
  CDC* BeginPaint(PAINTSTRUCT* ps);
  void EndPaint(const PAINTSTRUCT* ps);

  // Mouse capture, timers.
  CWnd* SetCapture();
  static CWnd* GetCapture();
  static BOOL ReleaseCapture();
  UINT SetTimer(UINT nIDEvent, UINT nElapse);
  BOOL KillTimer(UINT nIDEvent);

  // A popup menu at a screen point; the chosen command goes to this window
  // as WM_COMMAND.
  BOOL TrackPopupMenu(CMenu* pMenu, int x, int y);

  // Platform code: the widget that stands for the window, the image the
  // window keeps of its client area.
  QWidget* GetWidget() const;
  const QImage* GetRetainedImage() const;
  qv::WndImpl* Impl() const { return m_pImpl.get(); }

 protected:
  // Message handlers. Each default leaves the message to DefWindowProc.
  virtual int OnCreate(CREATESTRUCT* lpCreateStruct);
  virtual void OnDestroy();
  virtual void OnNcDestroy();
  // Called last when the window is gone; windows that delete themselves do it here.
  virtual void PostNcDestroy();
  virtual void OnSize(UINT nType, int cx, int cy);
  virtual void OnMove(int x, int y);
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(CDC* pDC);
  virtual void OnShowWindow(BOOL bShow, UINT nStatus);
  virtual void OnSetFocus(CWnd* pOldWnd);
  virtual void OnKillFocus(CWnd* pNewWnd);
  virtual void OnEnable(BOOL bEnable);
  virtual void OnClose();
  virtual void OnMouseMove(UINT nFlags, CPoint point);
  virtual void OnLButtonDown(UINT nFlags, CPoint point);
  virtual void OnLButtonUp(UINT nFlags, CPoint point);
  virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
  virtual void OnRButtonDown(UINT nFlags, CPoint point);
  virtual void OnRButtonUp(UINT nFlags, CPoint point);
  virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
  virtual void OnMButtonDown(UINT nFlags, CPoint point);
  virtual void OnMButtonUp(UINT nFlags, CPoint point);
  virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnContextMenu(CWnd* pWnd, CPoint pos);
  virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  virtual void OnCaptureChanged(CWnd* pWnd);
  virtual void OnTimer(UINT nIDEvent);
  virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  virtual LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

 private:
  // Destroys the window and its children now, whatever runs in them: a
  // window nothing of which is busy, a waiting window whose wait is over,
  // the children of a window destroyed, a window whose widget went. The
  // end of it frees an object handed over to the platform.
  BOOL DestroyNow();
  // The standard messages after the message map: those of the window itself
  // (creation, size, painting, focus, closing, timers, menus), then the mouse
  // and keyboard ones; FALSE for a message that is neither.
  BOOL DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL DispatchInputMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  friend class qv::WndImpl;
  std::unique_ptr<qv::WndImpl> m_pImpl;
};

// Tool-tip text requests (WM_NOTIFY from a window with tool tips enabled).
inline constexpr UINT TTN_NEEDTEXT = static_cast<UINT>(-520);
inline constexpr UINT TTF_IDISHWND = 0x0001;
struct TOOLTIPTEXT {
  NMHDR hdr;
  std::string szText;  // the text to show; empty shows nothing
  UINT uFlags = TTF_IDISHWND;
};

// Queues a quit for the event loop with the exit code.
void PostQuitMessage(int nExitCode);
// The key state of a virtual key: the high bit set while the key is down; for
// the lock keys (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) the low bit set while the
// lock is on.
short GetKeyState(int nVirtKey);
// A beep of the given kind.
BOOL MessageBeep(UINT uType);
// How many times the program beeped since it started (for checks).
int GetBeepCount();
