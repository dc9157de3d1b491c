/*
 * Draws a scale above the view and a marker that follows the mouse. DoPaint draws the bar, a
 * separator line and then the ticks; DrawTicks turns the view's visible world range into pixels
 * and passes the major and minor steps to ForEachTick. ShowMarker goes to DrawMarker, which
 * removes the old line by XOR and draws the new one, so m_nMarker must match what is on the
 * screen; DoPaint therefore resets it at its end. Ticks and marker share one mapping: ruler x is
 * view x plus m_nLeftOffset plus the vertical ruler's width.
 */
#include "framework/ui/graphics/HorzRuler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/output/DrawingValueFormat.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnFigure.h"
#include "framework/ui/graphics/DrawMDIChildWnd.h"
#include "platform/base/GdiConstants.h"
#include "platform/base/SysColors.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

IMPLEMENT_DYNAMIC(CHorzRuler, CVnRuler)

namespace {

// Calls tick(v, x) for the ticks of the step between the world's x0 and x1:
// values ceil(x0 / step) * step, ... up to floor(x1 / step) * step, counted by
// an integer index, at device x = (v - x0) * p truncated, plus the offset.
// At most one tick lies on a pixel: where the ticks are finer than the
// pixels, each pixel of the range gets one (its value is not a tick's, so it
// is given as NaN). Nothing for a range or step that is not finite.
template <typename Tick>
void ForEachTick(double x0, double x1, double step, double p, int offset, int width, Tick tick) {
  // The step test is negated so that a NaN step, for which any comparison is false, is turned away
  // together with zero and negative steps.
  if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(p))
    return;
  // With x0 = 12, x1 = 47 and step 10, first is 2 and last is 4, giving ticks at 20, 30 and 40.
  // With x1 = 17 first is 2 and last is 1, so no multiple lies in the range and nothing is drawn.
  const double first = std::ceil(x0 / step), last = std::floor(x1 / step);
  if (!std::isfinite(first) || !std::isfinite(last) || last < first) return;
  auto at = [&](double v) { return std::trunc((v - x0) * p); };
  // More ticks than pixels: walk the pixels instead, so the work is bounded by the width and not
  // by the tick count. For width 500 the loop runs at most from -1 to 501. The ends are clamped
  // while still doubles, because converting a double beyond the range of int is undefined.
  if (last - first + 1.0 > width + 1.0) {
    const double a = at(first * step), b = at(last * step);
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    const int from = static_cast<int>(std::max(std::min(a, b), -1.0));
    const int to = static_cast<int>(std::min(std::max(a, b), width + 1.0));
    for (int x = from; x <= to; ++x) tick(std::nan(""), x + offset);
    return;
  }
  // The branch above has taken the large counts, so n is at most width + 1 here.
  const long long n = static_cast<long long>(last - first) + 1;
  int previous = 0;
  for (long long k = 0; k < n; ++k) {
    // The value is computed from the index rather than by adding the step repeatedly, so rounding
    // errors do not build up along the ruler.
    const double v = (first + static_cast<double>(k)) * step;
    const double d = at(v);
    if (!std::isfinite(d)) continue;
    const int x = static_cast<int>(std::clamp(d, -1.0, width + 1.0)) + offset;
    // Two ticks that truncate to the same pixel are drawn once, with the first one's value. The k
    // > 0 test keeps the first tick from being compared with the initial 0 of previous.
    if (k > 0 && x == previous) continue;
    tick(v, x);
    previous = x;
  }
}

}  // namespace

CHorzRuler::CHorzRuler() = default;

// The width is the base class's answer; the height is replaced by the one CalcHeight stored when
// the font was set.
CSize CHorzRuler::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
  size.cy = m_nHeight;
  return size;
}

// A height of 13 with an internal leading of 3 gives 12 for a rectangle whose top and bottom are
// equal.
void CHorzRuler::CalcHeight(const CRect& rect, const TEXTMETRIC& tm) {
  m_nHeight = tm.tmHeight - tm.tmInternalLeading + 2 + rect.top - rect.bottom;
}

// Gives 0 when the parent is another kind of frame or the vertical ruler has no window, so callers
// can add the result without a check.
int CHorzRuler::VertRulerWidth() const {
  auto* frame = dynamic_cast<CDrawMDIChildWnd*>(GetParent());
  CWnd* vert = frame ? frame->GetVertRuler() : nullptr;
  if (!vert || !vert->m_hWnd) return 0;
  CRect r;
  vert->GetClientRect(&r);
  return r.Width();
}

void CHorzRuler::DoPaint(CDC* pDC) {
  CControlBar::DoPaint(pDC);
  CRect inside;
  GetClientRect(&inside);
  CalcInsideRect(inside, TRUE);
  CFont* oldFont = m_pFont ? pDC->SelectObject(m_pFont) : nullptr;
  if (const int vert = VertRulerWidth(); vert > 0) {
    CPen frameLine(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
    CPen* oldPen = pDC->SelectObject(&frameLine);
    // The line stands two pixels left of the view's x 0: with an offset of 3 and a vertical ruler
    // 20 wide it is at 21, and the view begins at 23.
    const int x = m_nLeftOffset + vert - 2;
    pDC->MoveTo(x, 0);
    pDC->LineTo(x, inside.Height() + 1);
    // The old pen goes back before frameLine is destroyed at the end of the block, since a GDI pen
    // must not be deleted while selected.
    pDC->SelectObject(oldPen);
  }
  DrawTicks(pDC);
  if (oldFont) pDC->SelectObject(oldFont);
  // The painting has erased the marker.
  ForgetMarker();
}

void CHorzRuler::DrawTicks(CDC* pDC) {
  if (!pDC || !m_pView || !m_pView->m_hWnd) return;
  CVnFigure* figure = m_pView->GetMainFigure();
  if (!figure) return;
  CRect viewClient;
  m_pView->GetClientRect(&viewClient);
  if (viewClient.IsRectEmpty()) return;
  CRect client;
  GetClientRect(&client);
  const int dx0 = VertRulerWidth();
  const CVnRect world = figure->ViewRectToWorld(m_pView->GetVisibleRect());
  const double x0 = world.p1.x, x1 = world.p2.x;
  const double span = std::fabs(x1 - x0);
  // Rejects an empty range and a NaN one before the division below.
  if (!(span > 0.0)) return;
  // Pixels per world unit: a view 800 pixels wide showing 200 units gives 4, so a tick 50 units
  // after x0 lies 200 pixels from the offset.
  const double p = viewClient.Width() / span;
  const int offset = m_nLeftOffset + dx0;
  const int width = viewClient.Width();

  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = pDC->SelectObject(&pen);
  // The size holds two steps for this one axis: cx is the major step and cy, used further down,
  // the minor one. A step of zero or less leaves out its ticks.
  const double major = m_pView->GetRulerSteps().cx;
  if (major > 0.0) {
    CFont labelFont;
    const std::string& format = m_pView->GetCoordinateFormat();
    CFont* oldFont = nullptr;
    UINT oldAlign = 0;
    int oldMode = 0;
    if (!format.empty()) {
      if (MakeArialFont(labelFont)) oldFont = pDC->SelectObject(&labelFont);
      oldAlign = pDC->SetTextAlign(TA_LEFT);
      oldMode = pDC->SetBkMode(TRANSPARENT);
    }
    ForEachTick(x0, x1, major, p, offset, width, [&](double v, int x) {
      pDC->MoveTo(x, client.top);
      pDC->LineTo(x, client.bottom);
      // A NaN value marks a tick that stands for a pixel and not for a multiple of the step, so it
      // gets a line but no label.
      if (format.empty() || std::isnan(v)) return;
      std::string label;
      // Negating changes the text alone; the tick stays at the x of the original value.
      if (FormatDrawingValue(format.c_str(), m_bNegateLabels ? -v : v, label)) pDC->TextOut(x + 2, 0, label);
    });
    // labelFont is local to this block, so it must be out of the DC before the block ends.
    if (!format.empty()) {
      pDC->SetBkMode(oldMode);
      pDC->SetTextAlign(oldAlign);
      if (oldFont) pDC->SelectObject(oldFont);
    }
  }
  const double minor = m_pView->GetRulerSteps().cy;
  if (minor > 0.0) {
    ForEachTick(x0, x1, minor, p, offset, width, [&](double, int x) {
      pDC->MoveTo(x, client.Height() / 2);
      pDC->LineTo(x, client.bottom);
    });
  }
  pDC->SelectObject(oldPen);
}

// Not forced, so a mouse move that leaves the marker on the same pixel draws nothing.
void CHorzRuler::ShowMarker(UINT, int x, int) {
  if (!m_hWnd) return;
  CClientDC dc(this);
  DrawMarker(&dc, x, FALSE, R2_XORPEN);
}

// Ticks and labels all shift with the view, so the whole ruler is invalidated, and UpdateWindow
// has it painted at once rather than when the queue is idle.
void CHorzRuler::OnViewScrolledX(int) {
  if (!m_hWnd) return;
  Invalidate(TRUE);
  UpdateWindow();
}

// XOR with the same pen twice restores the pixels, so the order matters: draw at the old m_nMarker
// to erase it, store the new position, then draw there. A view x of -1 means no marker and is not
// mapped; x 50 with an offset of 3 and a vertical ruler 20 wide becomes 73.
void CHorzRuler::DrawMarker(CDC* pDC, int x, BOOL bForce, int nDrawMode) {
  if (!pDC) return;
  const int marker = x == -1 ? -1 : x + m_nLeftOffset + VertRulerWidth();
  if (!bForce && marker == m_nMarker) return;
  CPen* pen = GetMarkerPen();
  CPen* oldPen = pen ? pDC->SelectObject(pen) : nullptr;
  const int oldMode = pDC->SetROP2(nDrawMode);
  CRect client;
  GetClientRect(&client);
  if (m_nMarker != -1) {
    pDC->MoveTo(m_nMarker, 0);
    pDC->LineTo(m_nMarker, client.bottom);
  }
  m_nMarker = marker;
  if (m_nMarker != -1) {
    pDC->MoveTo(m_nMarker, 0);
    pDC->LineTo(m_nMarker, client.bottom);
  }
  pDC->SetROP2(oldMode);
  if (oldPen) pDC->SelectObject(oldPen);
}
