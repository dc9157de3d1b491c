#pragma once
// Control bars: tool bars, the status bar, dialog bars and docking panes,
// placed around a frame's client area. A bar belongs to the frame it was made
// on (its owner), updates its items at idle time through the owner's command
// routing, and sends its commands to the owner.

#include "platform/gui/FrameWnd.h"

class QWidget;

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
  DECLARE_MESSAGE_MAP()

 public:
  DWORD GetTargetKinds() const override { return CMessageTarget::kControlBar; }
  CControlBar();
  ~CControlBar() override;

  // Whether the bar is shown (its place in the frame, not its contents).
  virtual BOOL IsVisible() const;
  // Shows or hides the bar at once.
  virtual void ShowBar(BOOL bShow);
  // Brings the items up to date through the target's update handlers.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler);
  // Where the bar may dock (CBRS_ALIGN_ ... bits).
  void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
  DWORD GetDockStyle() const { return m_dwDockStyle; }
  DWORD GetBarStyle() const { return m_dwStyle; }
  CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
  // Paints the bar now.
  void RepaintNow();

  // Platform code: the widget the frame places (the bar itself, or the
  // dock widget around it).
  virtual QWidget* GetBarWidget() const;

  // The window text is also the bar's title (shown when it floats).
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;
  // Registers the bar with its frame (platform code of the bar kinds).
  void AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle);

  CFrameWnd* m_pDockSite = nullptr;
  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;
};
