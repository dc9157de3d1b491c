#pragma once
// Tool bars: buttons with the images of a bitmap strip (one image per button,
// separators take none) and the ids of an array. A button sends its command to
// the bar's frame; its state comes from the command's update handler at idle
// time; its tool tip is the part of the command's string after the line break
// and its prompt in the status bar the part before. Tool bars are described
// in resources/toolbars:
//
//   TOOLBAR 2 16 15
//     BUTTON 57600
//     SEPARATOR
//   END
//
// with the bitmap of the same id (16 x 15 pixels per image).
//
// A bar made in a window that is no frame (a view's own navigation bar) is a
// plain child of that window, placed by MoveWindow: its buttons send their
// commands to that window, their states come from that window's command
// routing at idle time, and their prompts go to the frame of the top-level
// window.

#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Size.h"
#include "platform/gui/ControlBar.h"

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
  DECLARE_MESSAGE_MAP()

 public:
  CToolBar();
  ~CToolBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  // The tool-bar resource of the id: its buttons and its bitmap.
  BOOL LoadToolBar(UINT nIDResource);
  // The image strip: bitmap resource of the id.
  BOOL LoadBitmap(UINT nIDBitmap);
  // The buttons: command ids, ID_SEPARATOR (0) for a separator.
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  void SetSizes(CSize sizeButton, CSize sizeImage);

  int GetCount() const;
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  BOOL IsButtonEnabled(int nIndex) const;
  BOOL IsButtonChecked(int nIndex) const;
  std::string GetButtonToolTip(int nIndex) const;
  // The place of a button (or separator) in the bar's client area; an empty
  // rectangle for an index the bar does not have or does not show.
  void GetItemRect(int nIndex, CRect* lpRect) const;

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
  // The bar's size as laid out now (buttons and margins).
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) const;

 protected:
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;

 private:
  void Rebuild();
  void UpdateButtons(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
  std::vector<UINT> m_buttons;
  CSize m_sizeImage{16, 15};
  struct BarState;
  std::unique_ptr<BarState> m_pBar;
};
