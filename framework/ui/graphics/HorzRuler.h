#pragma once
// The horizontal ruler above a draw view: major ticks labelled with their
// values in the world of the view's main figure (the view's coordinate format;
// negated when asked), minor ticks half as high, and a red dotted marker at the
// mouse's x, drawn inverted so that drawing it again removes it. At most one
// tick lies on a pixel, so a range far finer than the screen never hangs.

#include "framework/ui/graphics/VnRuler.h"

class CHorzRuler : public CVnRuler {
  DECLARE_DYNAMIC(CHorzRuler)

 public:
  CHorzRuler();

  // As wide as the frame gives, as high as the font asks.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void DoPaint(CDC* pDC) override;

  // The text's height without its internal leading, two pixels more, and the
  // rectangle's borders.
  void CalcHeight(const CRect& rect, const TEXTMETRIC& tm) override;
  void ShowMarker(UINT nFlags, int x, int y) override;
  void OnViewScrolledX(int value) override;
  void DrawTicks(CDC* pDC) override;
  void DrawMarker(CDC* pDC, int x, BOOL bForce, int nDrawMode) override;

 private:
  // The client width of the frame's vertical ruler (0 without one).
  int VertRulerWidth() const;
};
