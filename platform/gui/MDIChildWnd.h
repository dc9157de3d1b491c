#pragma once
// A document frame inside the main window's client area (an MDI child). It
// shows its template's menu in the main window's menu bar while it is active.
// Its caption is the document title, with the frame's number when the
// document has several frames. A change between normal, minimised and
// maximised comes as WM_WINDOWPOSCHANGING, while the placement still gives
// the old show command, and WM_WINDOWPOSCHANGED. Made with WS_CHILD inside a
// window that is no MDI frame, it is a frame placed in that window.

#include "platform/gui/FrameWnd.h"
#include "platform/gui/MDIFrameWnd.h"

class CMDIFrameWnd;
class QMdiSubWindow;

// The buttons a document window shows for its state.
enum class DocumentWindowButton { kMinimize, kRestore };

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // Creates the child frame in the MDI frame (pParentWnd, else the
  // application's main window) with the menu of the template's id.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
  void MDIActivate();
  void MDIDestroy();
  void MDIMaximize();
  void MDIRestore();
  void ActivateFrame(int nCmdShow = -1) override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  // The caption is also the sub-window's.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A document frame in the main window is in no other frame; one placed
  // inside another window is in that window's frame.
  CFrameWnd* GetEnclosingFrame() const override {
    return m_pMDIFrame ? nullptr : CFrameWnd::GetEnclosingFrame();
  }
  // The menu shown in the main frame while this child is active (the
  // template's), or null for the main frame's own.
  CMenu* m_pSharedMenu = nullptr;

  // The least size of the frame's window (as GetWindowRect gives it; 0 for
  // no least width or height): the user's drag of the border stops there,
  // and the arrangement commands and moves of the program leave the window
  // no smaller. The sub-window around it adds its title and border.
  void SetMinTrackSize(CSize size);
  CSize GetMinTrackSize() const;

  // Platform code: the sub-window that holds the frame.
  QMdiSubWindow* GetSubWindow() const;
  // Platform code: the sub-window went from one of normal, minimised and
  // maximised to another: WM_WINDOWPOSCHANGING (GetWindowPlacement still
  // gives the old show command), then WM_WINDOWPOSCHANGED.
  void NotifyStateChange(int oldShowCommand, WINDOWPOS& pos);

 protected:
  QMainWindow* CreateFrameWidget(CWnd* pParentWnd, DWORD dwStyle) override;
  QWidget* GetPlacementWidget() const override;
  void PostNcDestroy() override;

 private:
  CMDIFrameWnd* m_pMDIFrame = nullptr;
  struct ChildState;
  std::unique_ptr<ChildState> m_pChild;
  friend class CMDIFrameWnd;
};

// Tests: clicks, as the user does, the document window's own button:
// maximised, among its buttons at the right end of the main window's menu
// bar; else on its title bar (minimise only). Through the X server when the
// tests' input goes there. FALSE when the window shows no such button.
BOOL ClickDocumentWindowButton(CMDIChildWnd* pFrame, DocumentWindowButton button);
