#pragma once
// The status bar: a message pane (index 0, id ID_SEPARATOR) that shows the
// window text (prompts, the idle text), and indicator panes whose text (the
// string of their id, until SetPaneText or the update handler's SetText
// changes it) is shown while their update handler enables them.

#include <string>
#include <vector>

#include "platform/gui/ControlBar.h"

// Pane styles: a pane drawn without its sunken border.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
  DECLARE_MESSAGE_MAP()

 public:
  CStatusBar();
  ~CStatusBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
              UINT nID = AFX_IDW_STATUS_BAR);
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
  int GetCount() const { return static_cast<int>(m_panes.size()); }
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  BOOL SetPaneText(int nIndex, const std::string& text, BOOL bUpdate = TRUE);
  std::string GetPaneText(int nIndex) const;
  // SBPS_NOBORDERS or SBPS_NORMAL; FALSE for an index that is no pane.
  BOOL SetPaneStyle(int nIndex, UINT nStyle);
  UINT GetPaneStyle(int nIndex) const;

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
  // The height the bar needs for its panes' texts (and the length of the
  // side it lies along with bStretch).
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

 protected:
  // WM_SETTEXT shows the text in the message pane.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Pane {
    UINT id;
    std::string text;
    UINT style = SBPS_NORMAL;
  };
  std::vector<Pane> m_panes;
  struct BarState;
  std::unique_ptr<BarState> m_pBar;
};
