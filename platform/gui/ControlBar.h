#pragma once
// Control bars: tool bars, the status bar, dialog bars and docking panes,
// placed around a frame's client area. A bar belongs to the frame it was made
// on (its owner), updates its items at idle time through the owner's command
// routing, and sends its commands to the owner.
//
// A bar the program paints itself (a ruler) is made with CWnd::Create as a
// child of its frame, with CBRS_TOP or CBRS_BOTTOM in its style. The frame
// lays it out above or below its client window, as wide as the client and as
// high as CalcFixedLayout says; WM_PAINT paints it through DoPaint.

#include "platform/base/Size.h"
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

  // --- Bars the program paints ------------------------------------------------
  // The size the bar takes: with bStretch the length of the side it lies
  // along (32767, cut to the frame's width by the layout), else 0, and the
  // borders across. Painted bars give their own height.
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
  // Paints the bar into the device context of its WM_PAINT: the base fills
  // the client area with the button face.
  virtual void DoPaint(CDC* pDC);
  // The borders inside the bar's edges, in pixels.
  void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
  // The client rectangle less the borders.
  void CalcInsideRect(CRect& rect, BOOL bHorz) const;
  // Whether the frame lays the bar out beside its client window (a bar
  // made with Create as a child of a frame).
  BOOL IsPlacedByFrame() const { return m_bPlacedByFrame; }

  // The window text is also the bar's title (shown when it floats).
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;
  // A bar made as a child of a frame joins the frame's bars.
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnPaint() override;
  void OnDestroy() override;
  // Registers the bar with its frame (platform code of the bar kinds).
  void AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle);

  CFrameWnd* m_pDockSite = nullptr;
  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;
  int m_cxLeftBorder = 6;
  int m_cyTopBorder = 1;
  int m_cxRightBorder = 6;
  int m_cyBottomBorder = 1;
  BOOL m_bPlacedByFrame = FALSE;
};
