#pragma once
// The ruler bar of a graphic frame: a bar the frame lays out beside its draw
// view, which it paints itself at the height of its font. The rulers share
// one font ("MS Sans Serif", 8 points; the system font when that cannot be
// made) and one marker pen (red, dotted), made by the first ruler and deleted
// by the last. A double click on a ruler asks the view for its options
// dialog. What a ruler draws is its kind's (HorzRuler.h).

#include "platform/gui/ControlBar.h"

class CDC;
class CFont;
class CFrameWnd;
class CPen;
class CVnDrawView;
struct TEXTMETRIC;

class CVnRuler : public CControlBar {
  DECLARE_DYNAMIC(CVnRuler)
  DECLARE_MESSAGE_MAP()

 public:
  // The view's options command, which a double click sends.
  static constexpr UINT kCmdOptions = 26073;

  CVnRuler();
  ~CVnRuler() override;

  // Makes the ruler a child window of the frame with the bar style and id;
  // it measures the frame's draw view and takes the shared font, which sets
  // its height. FALSE when the window cannot be made.
  virtual BOOL Create(CFrameWnd* pFrame, DWORD dwStyle, UINT nID);

  // The height for the font's metrics and the rectangle of the borders.
  virtual void CalcHeight(const CRect& rect, const TEXTMETRIC& tm) = 0;
  // The mouse moved in the view to (x, y), client points of the view.
  virtual void ShowMarker(UINT nFlags, int x, int y);
  // The view scrolled across or down (its device scroll position).
  virtual void OnViewScrolledX(int value);
  virtual void OnViewScrolledY(int value);
  virtual void DrawTicks(CDC* pDC);
  // Moves the position marker to the view's x (-1: none), drawn with the
  // raster operation; unless forced, nothing when it is there already.
  virtual void DrawMarker(CDC* pDC, int x, BOOL bForce, int nDrawMode);

  // Removes the marker from the screen (drawn once more, inverted).
  void HideMarker();
  // Forgets the marker without drawing (the screen no longer shows it).
  void ForgetMarker() { m_nMarker = -1; }
  int GetMarker() const { return m_nMarker; }

  CVnDrawView* GetView() const { return m_pView; }
  void SetView(CVnDrawView* pView) { m_pView = pView; }
  BOOL GetNegateLabels() const { return m_bNegateLabels; }
  void SetNegateLabels(BOOL bNegate) { m_bNegateLabels = bNegate; }
  int GetHeight() const { return m_nHeight; }
  int GetLeftOffset() const { return m_nLeftOffset; }
  CFont* GetFont() const { return m_pFont; }

  // The shared marker pen (none before the first ruler).
  static CPen* GetMarkerPen();
  // The font of the labels: Arial of 8 points on the screen.
  static BOOL MakeArialFont(CFont& font);

 protected:
  void OnSize(UINT nType, int cx, int cy) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  LRESULT OnSetFontMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetFontMessage(WPARAM wParam, LPARAM lParam);

  CFont* m_pFont = nullptr;
  int m_nMarker = -1;
  CVnDrawView* m_pView = nullptr;
  BOOL m_bNegateLabels = FALSE;
  int m_nHeight = 0;
  int m_nLeftOffset = 3;
};
