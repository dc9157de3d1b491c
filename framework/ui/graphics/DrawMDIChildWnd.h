#pragma once
// The frame of every graphic window: one draw view and up to five bars (a
// tool bar, a tool line, a status bar, a horizontal and a vertical ruler),
// each made by the frames derived from this one, none of them by this base.
// It has the commands that show and hide the bars, passes the mouse position
// of the view to the rulers' markers, repaints the rulers when the view
// scrolled, removes the cursor marks (the view's crosshair and the rulers'
// markers) when the mouse leaves the view and forgets them, undrawn, when the
// window changes between normal, minimised and maximised, and has the view
// store its settings when it closes. It may also be placed inside another
// window (the lower pane of a document window).

#include <memory>
#include <string>

#include "framework/output/VnDrawFrameHost.h"
#include "framework/ui/VnMDIChildWnd.h"

class CCmdUI;
class CControlBar;
struct CCreateContext;
class CVnRuler;
class CVnStatusBar;

class CDrawMDIChildWnd : public CVnMDIChildWnd, public CVnDrawFrameHost {
  DECLARE_DYNCREATE(CDrawMDIChildWnd)
  DECLARE_MESSAGE_MAP()

 public:
  // The ids of the status bar and the horizontal ruler.
  static constexpr UINT kStatusBarId = 59645;
  static constexpr UINT kHorzRulerId = 59644;
  static constexpr DWORD kStatusBarStyle = 0x50008200;
  static constexpr DWORD kRulerStyle = 0x2780;
  // The commands that show and hide the bars.
  static constexpr UINT kCmdToolBar = 26064;
  static constexpr UINT kCmdToolLine = 26065;
  static constexpr UINT kCmdStatusBar = 26066;
  static constexpr UINT kCmdRulers = 26067;

  CDrawMDIChildWnd();
  ~CDrawMDIChildWnd() override;

  // Derived frames make their draw view class here, as a child window; FALSE
  // in the base.
  virtual BOOL CreateDrawView(CCreateContext* pContext, UINT nID);

  // --- What the draw view asks of its frame ------------------------------------
  void SetView(CVnDrawView* pView) override;
  // Nothing in the base.
  void OnViewLButtonDown(UINT nFlags, int x, int y) override;
  void OnViewRButtonDown(UINT nFlags, int x, int y) override;
  // The rulers move their markers.
  void ShowCursorPosition(UINT nFlags, int x, int y) override;
  // The view's crosshair and the rulers' markers go from the screen.
  void HideCursorMarks() override;
  void RepaintHorzRuler(int value) override;
  void RepaintVertRuler(int value) override;
  CWnd* GetFrameToolBar() override;
  CWnd* GetFrameStatusBar() override;
  CWnd* GetHorzRuler() override;
  CWnd* GetVertRuler() override;

  // --- The bars -------------------------------------------------------------------
  // Makes the status bar (the one given, else a new one) in the frame; FALSE,
  // with none kept, when it cannot be made.
  BOOL CreateStatusBar(std::unique_ptr<CVnStatusBar> pBar = nullptr);
  // Makes the horizontal ruler (the one given, else a CHorzRuler) above the
  // view; FALSE, with none kept, when it cannot be made.
  BOOL CreateHorzRuler(std::unique_ptr<CVnRuler> pRuler = nullptr);
  // The height the bars above and below the view take together (those
  // shown); a frame lower than that and the view's least height cuts them.
  int GetBarsHeight() const;
  CVnDrawView* GetDrawView() const { return m_pView; }
  CVnStatusBar* GetStatusBar() const { return m_pStatusBar.get(); }
  CVnRuler* GetHorzRulerBar() const { return m_pHorzRuler.get(); }
  CVnRuler* GetVertRulerBar() const { return m_pVertRuler.get(); }

  // "-0" becomes "0" (a status text of "%.0f" for a small negative value);
  // every other text stays as it is.
  static void FixNegativeZero(std::string& text);
  // Whether a change of the window's show command (SW_...) from old to new
  // leaves the cursor marks off the screen, so that they must be forgotten.
  static BOOL ShowChangeForgetsMarks(int oldShowCmd, int newShowCmd);

 protected:
  void OnDestroy() override;
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;
  LRESULT OnPosChanging(WPARAM wParam, LPARAM lParam);
  LRESULT OnPosChanged(WPARAM wParam, LPARAM lParam);

  void OnToolBar();
  void OnUpdateToolBar(CCmdUI* pCmdUI);
  void OnToolLine();
  void OnUpdateToolLine(CCmdUI* pCmdUI);
  void OnStatusBar();
  void OnUpdateStatusBar(CCmdUI* pCmdUI);
  void OnRulers();
  void OnUpdateRulers(CCmdUI* pCmdUI);

  // Shows a hidden bar, hides a shown one, and lays the frame out again.
  void ToggleBar(CWnd* pBar);
  // The marks are off the screen: the crosshair and markers are forgotten.
  void ForgetCursorMarks();
  // Deletes the five bars.
  void DeleteBars();

  int m_nShowCmd = 0;
  std::unique_ptr<CControlBar> m_pToolBar;
  std::unique_ptr<CControlBar> m_pToolLine;
  std::unique_ptr<CVnStatusBar> m_pStatusBar;
  std::unique_ptr<CVnRuler> m_pHorzRuler;
  std::unique_ptr<CVnRuler> m_pVertRuler;
  CVnDrawView* m_pView = nullptr;
  // The window under the mouse at its last move.
  HWND m_hCursorWnd = nullptr;
};
