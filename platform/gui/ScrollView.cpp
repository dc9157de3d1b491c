/*
 * Scrolls a view by a position in device pixels and maps its drawing to match. SetScrollSizes
 * converts the logical sizes to pixels, and UpdateBars turns them and the widget's size into bars,
 * ranges and a client area. A bar's action goes to the view as WM_HSCROLL or WM_VSCROLL, through
 * OnScroll and OnScrollBy to ScrollToDevicePosition, which stores m_ptScroll and moves the
 * contents; the wheel joins at OnScrollBy. OnPrepareDC then shifts the drawing by the same
 * position. In scale-to-fit mode there are no bars and the position stays at 0.
 */
#include "platform/gui/ScrollView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "platform/gui/ClientDC.h"
#include "platform/gui/DC.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_MESSAGE(WM_HSCROLL, OnHScrollMessage)
ON_MESSAGE(WM_VSCROLL, OnVScrollMessage)
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// Lines the mouse wheel scrolls per notch.
constexpr int kWheelLines = 3;
// The wheel movement that counts as one notch.
constexpr int kWheelDelta = 120;

// The scroll code of a slider action of a bar.
UINT CodeOfAction(int action) {
  // An action without a code of its own becomes SB_ENDSCROLL, for which OnScroll moves nothing.
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
      return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
      return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
      return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
      return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
      return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
      return SB_THUMBTRACK;
    default:
      return SB_ENDSCROLL;
  }
}

// Mouse movement over a bar is movement over the view's non-client area:
// the view hears WM_NCMOUSEMOVE with the bar's hit-test code and the screen
// point.
class BarMouseFilter : public QObject {
 public:
  BarMouseFilter(HWND view, UINT hitTest, QObject* parent)
      : QObject(parent), m_view(view), m_hitTest(hitTest) {}

  // The result is false in every case, so the bar still handles its own mouse movement. The view
  // is looked up by its handle each time, not kept as a pointer.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseMove) return false;
    const QPoint g = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    if (CWnd* view = CWnd::FromHandle(m_view))
      view->SendMessage(WM_NCMOUSEMOVE, m_hitTest, MAKELPARAM(g.x(), g.y()));
    return false;
  }

 private:
  HWND m_view;
  UINT m_hitTest;
};

}  // namespace

// The two bars: child widgets of the view's widget along its right and
// bottom edges. A bar's move is reported to the view as WM_HSCROLL or
// WM_VSCROLL; the view decides the position and the bar shows it.
struct CScrollView::Bars {
  // Index 0 is the horizontal bar and 1 the vertical one in all three arrays. The bars are
  // children of the view's widget and go with it; QPointer then turns null, so the destructor
  // deletes only a bar that still exists.
  QPointer<QScrollBar> bar[2];
  bool shown[2] = {false, false};
  // The largest scroll position in device pixels, 0 while the bar is not shown.
  int limit[2] = {0, 0};
};

CScrollView::CScrollView() : m_pBars(std::make_unique<Bars>()) {}

CScrollView::~CScrollView() {
  for (auto& bar : m_pBars->bar) delete bar.data();
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
  // Any mode other than MM_LOMETRIC is treated as MM_TEXT, where logical units are pixels and need
  // no conversion.
  m_nMapMode = nMapMode == MM_LOMETRIC ? MM_LOMETRIC : MM_TEXT;
  m_totalLog = CSize(std::abs(sizeTotal.cx), std::abs(sizeTotal.cy));
  CSize page(std::abs(sizePage.cx), std::abs(sizePage.cy));
  CSize line(std::abs(sizeLine.cx), std::abs(sizeLine.cy));
  m_totalDev = m_totalLog;
  m_pageDev = page;
  m_lineDev = line;
  if (m_nMapMode != MM_TEXT) {
    CClientDC dc(this);
    dc.SetMapMode(m_nMapMode);
    dc.LPtoDP(&m_totalDev);
    dc.LPtoDP(&m_pageDev);
    dc.LPtoDP(&m_lineDev);
    // The y axis of MM_LOMETRIC points upwards, so a converted height can be negative; the sizes
    // are kept positive.
    for (CSize* s : {&m_totalDev, &m_pageDev, &m_lineDev}) *s = CSize(std::abs(s->cx), std::abs(s->cy));
  }
  // A size of 0 asks for the default: a total of 1000 pixels gives a page of 100 and a line of 10.
  // A small total can still leave 0 here, which the scrolling code raises to 1.
  if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
  if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
  if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
  if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
  // Before the window exists the sizes are only stored; OnSize sets up the bars from them later.
  if (m_hWnd) {
    UpdateBars();
    Invalidate(TRUE);
  }
}

void CScrollView::SetScaleToFitSize(SIZE sizeTotal) {
  m_nMapMode = MM_SCALETOFIT;
  m_totalLog = CSize(std::abs(sizeTotal.cx), std::abs(sizeTotal.cy));
  m_totalDev = m_pageDev = m_lineDev = CSize(0, 0);
  if (m_hWnd) {
    // The old position must go first: OnPrepareDC does not shift the drawing in this mode, and the
    // scrolling methods no longer change the position.
    ScrollToDevicePosition(CPoint(0, 0));
    UpdateBars();
    Invalidate(TRUE);
  }
}

CPoint CScrollView::GetDeviceScrollPosition() const { return m_ptScroll; }

CPoint CScrollView::GetScrollPosition() const {
  CPoint pt = m_ptScroll;
  if (m_nMapMode == MM_LOMETRIC) {
    CClientDC dc(const_cast<CScrollView*>(this));
    dc.SetMapMode(m_nMapMode);
    dc.DPtoLP(&pt);
  } else if (m_nMapMode == MM_SCALETOFIT) {
    return CPoint(0, 0);
  }
  return pt;
}

void CScrollView::ScrollToPosition(POINT pt) {
  if (m_nMapMode == MM_SCALETOFIT) return;
  CPoint dev(pt);
  if (m_nMapMode == MM_LOMETRIC) {
    CClientDC dc(this);
    dc.SetMapMode(m_nMapMode);
    dc.LPtoDP(&dev);
  }
  // A direction without a bar has the limit 0, so its position is held at 0.
  dev.x = std::clamp<LONG>(dev.x, 0, std::max(GetScrollLimit(SB_HORZ), 0));
  dev.y = std::clamp<LONG>(dev.y, 0, std::max(GetScrollLimit(SB_VERT), 0));
  ScrollToDevicePosition(dev);
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
  nMapMode = m_nMapMode;
  sizeTotal = m_totalDev;
  sizePage = m_pageDev;
  sizeLine = m_lineDev;
}

int CScrollView::GetScrollPos(int nBar) const { return nBar == SB_HORZ ? m_ptScroll.x : m_ptScroll.y; }

// Any value other than SB_HORZ means the vertical bar.
int CScrollView::GetScrollLimit(int nBar) const {
  int i = nBar == SB_HORZ ? 0 : 1;
  return m_pBars->shown[i] ? m_pBars->limit[i] : 0;
}

BOOL CScrollView::HasScrollBar(int nBar) const { return m_pBars->shown[nBar == SB_HORZ ? 0 : 1]; }

int CScrollView::GetScrollBarExtent() const {
  const QWidget* widget = GetWidget();
  return widget ? widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                : QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// With a total of 500 by 800, a width of 400, edges of 4 and a bar of 16, the 500 exceed the 396
// left, so the horizontal bar is counted and the height is 800 + 16 + 4 = 820.
int CScrollView::GetHeightShowingAll(int windowWidth) const {
  if (m_nMapMode == MM_SCALETOFIT) return 0;
  const int extent = GetScrollBarExtent();
  // The window's own edges, beside the bars it shows now.
  int edges = 0;
  if (m_hWnd) {
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The client area leaves out the bars, so a horizontal bar shown now has to be taken off the
    // difference to leave the edges alone.
    edges = std::max<int>(window.Height() - client.Height() - (m_pBars->shown[0] ? extent : 0), 0);
  }
  // Without a vertical bar the whole width is the client's.
  const bool horizontal = m_totalDev.cx > windowWidth - edges;
  return m_totalDev.cy + (horizontal ? extent : 0) + edges;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (m_nMapMode == MM_SCALETOFIT) {
    CRect client;
    GetClientRect(&client);
    pDC->SetMapMode(MM_ANISOTROPIC);
    // An extent of 0 could not be used as a scale, so both extents are at least 1, also for an
    // empty total size or client area.
    pDC->SetWindowExt(std::max<LONG>(m_totalLog.cx, 1), std::max<LONG>(m_totalLog.cy, 1));
    pDC->SetViewportExt(std::max(client.Width(), 1), std::max(client.Height(), 1));
  } else {
    pDC->SetMapMode(m_nMapMode);
    // A printed page does not depend on where the window is scrolled.
    if (!pDC->IsPrinting()) pDC->SetViewportOrg(-m_ptScroll.x, -m_ptScroll.y);
  }
  CView::OnPrepareDC(pDC, pInfo);
}

// Only negative positions are corrected here; callers keep the position within the upper limit.
void CScrollView::ScrollToDevicePosition(POINT ptDev) {
  CPoint old = m_ptScroll;
  m_ptScroll = CPoint(std::max<LONG>(ptDev.x, 0), std::max<LONG>(ptDev.y, 0));
  for (int i = 0; i < 2; ++i) {
    if (QScrollBar* bar = m_pBars->bar[i]) {
      QSignalBlocker block(bar);
      bar->setValue(i == 0 ? m_ptScroll.x : m_ptScroll.y);
    }
  }
  // The contents move against the position: from 30 to 50 they go up by 20. The new position is
  // stored before this, so that painting the uncovered strip uses it.
  if (m_hWnd && old != m_ptScroll) ScrollWindow(old.x - m_ptScroll.x, old.y - m_ptScroll.y);
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
  if (m_nMapMode == MM_SCALETOFIT) return FALSE;
  CPoint pos = m_ptScroll;
  // A direction whose bar is hidden has nothing to scroll to.
  if (!m_pBars->shown[0]) sizeScroll.cx = 0;
  if (!m_pBars->shown[1]) sizeScroll.cy = 0;
  CPoint wanted(std::clamp<LONG>(pos.x + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ)),
                std::clamp<LONG>(pos.y + sizeScroll.cy, 0, GetScrollLimit(SB_VERT)));
  // FALSE also tells the caller that the view already stands at the end it was to move towards.
  if (wanted == pos) return FALSE;
  // With bDoScroll FALSE this is only a test of whether a scroll would move the view.
  if (bDoScroll) {
    ScrollToDevicePosition(wanted);
    UpdateWindow();
  }
  return TRUE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
  CSize by(0, 0);
  // Turns a code into a distance from the present position, not a new position; OnScrollBy keeps
  // the sum within the range. Thus SB_BOTTOM at position 20 with the limit 66 gives 46.
  auto step = [&](UINT code, int bar) -> LONG {
    const int i = bar == SB_HORZ ? 0 : 1;
    const LONG pos = i == 0 ? m_ptScroll.x : m_ptScroll.y;
    const LONG line = i == 0 ? m_lineDev.cx : m_lineDev.cy;
    const LONG page = i == 0 ? m_pageDev.cx : m_pageDev.cy;
    switch (code) {
      case SB_TOP:
        return -pos;
      case SB_BOTTOM:
        return GetScrollLimit(bar) - pos;
      case SB_LINEUP:
        return -std::max<LONG>(line, 1);
      case SB_LINEDOWN:
        return std::max<LONG>(line, 1);
      case SB_PAGEUP:
        return -std::max<LONG>(page, 1);
      case SB_PAGEDOWN:
        return std::max<LONG>(page, 1);
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        return static_cast<LONG>(nPos) - pos;
      default:
        return 0;
    }
  };
  // Each byte serves one bar. A page down of the horizontal bar arrives as 0xFF03: code 3 for it,
  // and 0xFF to leave the vertical one still.
  UINT horz = nScrollCode & 0xFF;
  UINT vert = (nScrollCode >> 8) & 0xFF;
  if (horz != 0xFF) by.cx = step(horz, SB_HORZ);
  if (vert != 0xFF) by.cy = step(vert, SB_VERT);
  return OnScrollBy(by, bDoScroll);
}

LRESULT CScrollView::OnHScrollMessage(WPARAM wParam, LPARAM) {
  OnScroll(MAKEWORD(LOWORD(wParam), 0xFF), HIWORD(wParam));
  return 0;
}

LRESULT CScrollView::OnVScrollMessage(WPARAM wParam, LPARAM) {
  OnScroll(MAKEWORD(0xFF, LOWORD(wParam)), HIWORD(wParam));
  return 0;
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
  if (m_nMapMode == MM_SCALETOFIT) return FALSE;
  // The wheel moves the vertical bar when it is shown, otherwise the horizontal one.
  int bar = m_pBars->shown[1] ? 1 : m_pBars->shown[0] ? 0 : -1;
  if (bar < 0) return FALSE;
  LONG line = std::max<LONG>(bar == 1 ? m_lineDev.cy : m_lineDev.cx, 1);
  // Turning the wheel forward gives a positive zDelta and scrolls back: one notch of 120 with a
  // line of 10 gives -10 * 3 = -30 pixels.
  LONG by = MulDiv(-zDelta, line, kWheelDelta) * kWheelLines;
  return OnScrollBy(bar == 1 ? CSize(0, by) : CSize(by, 0));
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_nMapMode == MM_SCALETOFIT) {
    // The scale follows the client size, so all of the contents change, not just the uncovered
    // part.
    Invalidate(TRUE);
    return;
  }
  UpdateBars();
}

void CScrollView::UpdateBars() {
  QWidget* widget = GetWidget();
  // SizeChanged at the end can lead back here through OnSize; the flag stops that inner call.
  if (!widget || m_bInsideUpdate) return;
  m_bInsideUpdate = TRUE;
  qv::WndImpl* impl = Impl();
  const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize full = widget->size();
  bool need[2] = {false, false};
  if (m_nMapMode != MM_SCALETOFIT) {
    // A bar takes room from the other direction: decide twice.
    for (int pass = 0; pass < 2; ++pass) {
      // In a widget of 200 by 100 with bars of 16, a total of 190 by 150 first needs only the
      // vertical bar. That leaves a width of 184, so the second pass adds the horizontal bar, and
      // the limits become 190 - 184 = 6 and 150 - 84 = 66.
      int width = full.width() - (need[1] ? extent : 0);
      int height = full.height() - (need[0] ? extent : 0);
      need[0] = m_totalDev.cx > width;
      need[1] = m_totalDev.cy > height;
    }
  }
  const int clientW = std::max(full.width() - (need[1] ? extent : 0), 0);
  const int clientH = std::max(full.height() - (need[0] ? extent : 0), 0);
  const int limits[2] = {std::max<int>(m_totalDev.cx - clientW, 0),
                         std::max<int>(m_totalDev.cy - clientH, 0)};
  for (int i = 0; i < 2; ++i) {
    QPointer<QScrollBar>& bar = m_pBars->bar[i];
    m_pBars->shown[i] = need[i];
    m_pBars->limit[i] = need[i] ? limits[i] : 0;
    if (!need[i]) {
      if (bar) bar->hide();
      continue;
    }
    // A bar is made when first needed and afterwards only hidden and shown, so its connection is
    // made once.
    if (!bar) {
      bar = new QScrollBar(i == 0 ? Qt::Horizontal : Qt::Vertical, widget);
      // A click on the bar leaves the keyboard focus where it is.
      bar->setFocusPolicy(Qt::NoFocus);
      HWND self = m_hWnd;
      bar->setMouseTracking(true);
      bar->installEventFilter(new BarMouseFilter(self, i == 0 ? HTHSCROLL : HTVSCROLL, bar));
      QScrollBar* raw = bar;
      const UINT message = i == 0 ? WM_HSCROLL : WM_VSCROLL;
      QObject::connect(raw, &QAbstractSlider::actionTriggered, raw, [self, raw, message, i](int action) {
        auto* view = dynamic_cast<CScrollView*>(CWnd::FromHandle(self));
        if (!view) return;
        // At this signal the slider position already holds the wanted place while the value is
        // still the old one. OnScroll uses it only for the thumb codes and works out the other
        // steps itself.
        const int wanted = raw->sliderPosition();
        view->SendMessage(message, MAKEWPARAM(static_cast<int>(CodeOfAction(action)), wanted), 0);
        // The bar shows the position the view took.
        raw->setSliderPosition(i == 0 ? view->m_ptScroll.x : view->m_ptScroll.y);
      });
    }
    QSignalBlocker block(bar.data());
    bar->setRange(0, limits[i]);
    bar->setPageStep(std::max(i == 0 ? clientW : clientH, 1));
    bar->setSingleStep(std::max<int>(i == 0 ? m_lineDev.cx : m_lineDev.cy, 1));
    // Each bar stops where the other begins, so the corner between them stays free.
    if (i == 0)
      bar->setGeometry(0, full.height() - extent, clientW, extent);
    else
      bar->setGeometry(full.width() - extent, 0, extent, clientH);
    bar->show();
    bar->raise();
  }
  // The strips the bars take from the client area must be set before SizeChanged reports the new
  // size.
  impl->m_insetRight = need[1] ? extent : 0;
  impl->m_insetBottom = need[0] ? extent : 0;
  // A position beyond the new range comes back into it.
  CPoint pos(std::min<LONG>(m_ptScroll.x, m_pBars->limit[0]),
             std::min<LONG>(m_ptScroll.y, m_pBars->limit[1]));
  if (pos != m_ptScroll) ScrollToDevicePosition(pos);
  // A new bar starts at 0 and setRange may have changed an old one's value, so both are set to the
  // view's position again.
  for (int i = 0; i < 2; ++i) {
    if (QScrollBar* bar = m_pBars->bar[i]) {
      QSignalBlocker block(bar);
      bar->setValue(i == 0 ? m_ptScroll.x : m_ptScroll.y);
    }
  }
  // The client area changed with the bars: the view hears its new size.
  impl->SizeChanged();
  m_bInsideUpdate = FALSE;
}
