#pragma once
// Views larger than their window: the view has a total size in logical units
// of its mapping mode (MM_TEXT pixels, or MM_LOMETRIC tenths of a millimetre
// with y growing upwards), shows scroll bars along the right and bottom edges
// when the total size does not fit the client area, and draws shifted by the
// scroll position (OnPrepareDC sets the mapping mode and moves the viewport
// origin). The scroll position is kept in device pixels; the bars step by
// the line size and the page size, the mouse wheel by three lines. In
// scale-to-fit mode the whole total size is mapped onto the client area and
// there are no bars.
//
// The client area leaves out the bars: GetClientRect and WM_SIZE give the
// part the view draws in.

#include <memory>

#include "platform/base/Size.h"
#include "platform/gui/View.h"

// Scroll-bar identifiers and codes (WM_HSCROLL, WM_VSCROLL: wparam low word
// the code, high word the thumb position).
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

// The mapping mode of a scale-to-fit view.
inline constexpr int MM_SCALETOFIT = -1;

class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)
  DECLARE_MESSAGE_MAP()

 public:
  static const SIZE sizeDefault;

  CScrollView();
  ~CScrollView() override;

  // The total size in logical units of the mapping mode (MM_TEXT or
  // MM_LOMETRIC; sizes are positive in both), the page and line steps (0:
  // a tenth of the total size, a tenth of the page).
  void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                      const SIZE& sizeLine = sizeDefault);
  // Maps the total size onto the whole client area, without scroll bars.
  void SetScaleToFitSize(SIZE sizeTotal);

  // The upper-left corner shown, in logical units (MM_LOMETRIC: y is 0 or
  // negative).
  CPoint GetScrollPosition() const;
  // The same in device pixels (0 or more).
  CPoint GetDeviceScrollPosition() const;
  // Scrolls so that the logical point is the upper-left corner shown (kept
  // within the scroll range).
  void ScrollToPosition(POINT pt);
  void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
  CSize GetTotalSize() const { return m_totalLog; }
  int GetMapMode() const { return m_nMapMode; }
  // The position and the largest position of a bar (device pixels).
  int GetScrollPos(int nBar) const;
  int GetScrollLimit(int nBar) const;
  // Whether a bar is shown.
  BOOL HasScrollBar(int nBar) const;
  // The thickness of a scroll bar, in pixels.
  int GetScrollBarExtent() const;
  // The window height at which the view, as wide as given, shows all of its
  // total height without a vertical bar (with the horizontal bar when it
  // needs one); 0 when any height shows all (scale to fit).
  virtual int GetHeightShowingAll(int windowWidth) const;

  // The mapping mode and, on the screen, the viewport origin at minus the
  // scroll position; in scale-to-fit mode the total size mapped onto the
  // client area.
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  // Scrolls by a device size, kept within the range of the bars shown;
  // with bDoScroll the window contents move. TRUE when the position changed.
  virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
  // A scroll-bar code: nScrollCode low byte for the horizontal bar, high
  // byte for the vertical one (0xFF: that bar does not move); nPos the thumb
  // position for the thumb codes.
  virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);

 protected:
  void OnSize(UINT nType, int cx, int cy) override;
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
  LRESULT OnHScrollMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnVScrollMessage(WPARAM wParam, LPARAM lParam);
  // Shows or hides the bars for the client size and sets their ranges;
  // a position beyond the new range is scrolled back.
  void UpdateBars();
  // Scrolls the contents to the device position.
  void ScrollToDevicePosition(POINT ptDev);

  int m_nMapMode = MM_TEXT;
  CSize m_totalLog;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;

 private:
  struct Bars;
  std::unique_ptr<Bars> m_pBars;
  CPoint m_ptScroll;  // device
  BOOL m_bInsideUpdate = FALSE;
};
