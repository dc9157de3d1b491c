/*
 * Ties a bar window to the frame that holds it. OnCreate, or a bar kind calling AttachToFrame,
 * stores the frame in m_pDockSite and registers the bar with it; idle updates and layout then go
 * through that pointer, until OnDestroy or the destructor takes the bar out again.
 * m_bPlacedByFrame marks the bars that the frame lays out beside its client window: showing or
 * hiding one makes the frame lay itself out anew, and WM_PAINT reaches DoPaint.
 */
#include "platform/gui/ControlBar.h"

#include <QWidget>

#include "platform/base/SysColors.h"
#include "platform/gui/Brush.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

// OnDestroy clears m_pDockSite, so this unregisters a bar that is still joined to its frame when
// the object goes.
CControlBar::~CControlBar() {
  if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

QWidget* CControlBar::GetBarWidget() const { return GetWidget(); }

BOOL CControlBar::IsVisible() const {
  QWidget* w = GetBarWidget();
  // isHidden tells of the bar's own state: a bar that was not hidden itself still counts as shown
  // while its frame is hidden.
  return w && !w->isHidden();
}

void CControlBar::ShowBar(BOOL bShow) {
  if (QWidget* w = GetBarWidget()) w->setVisible(bShow != 0);
  if (m_bPlacedByFrame && m_pDockSite) m_pDockSite->RecalcLayout();
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CControlBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
  if (message == WM_SETTEXT) {
    const char* text = reinterpret_cast<const char*>(lParam);
    if (QWidget* w = GetBarWidget()) w->setWindowTitle(QString::fromUtf8(text ? text : ""));
  }
  return r;
}

void CControlBar::RepaintNow() {
  QWidget* w = GetBarWidget();
  if (!w) return;
  // Inside a paint the bar is painted next instead.
  if (qv::IsPainting()) {
    w->update();
  } else {
    w->repaint();
  }
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  if (m_pDockSite && IsVisible()) OnUpdateCmdUI(m_pDockSite, static_cast<BOOL>(wParam));
  return 0;
}

void CControlBar::OnDestroy() {
  if (m_pDockSite) {
    m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
  }
  CWnd::OnDestroy();
}

void CControlBar::AttachToFrame(CFrameWnd* pFrame, DWORD dwStyle) {
  m_pDockSite = pFrame;
  m_dwStyle = dwStyle;
  if (pFrame) pFrame->AddControlBar(this);
}

int CControlBar::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // A bar made with CWnd::Create as a child of a frame, with its side
  // (CBRS_TOP or CBRS_BOTTOM) in its style, is laid out by the frame; the
  // platform's bar kinds place themselves.
  auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
  if (frame && (lpCreateStruct->style & WS_CHILD) && (lpCreateStruct->style & (CBRS_TOP | CBRS_BOTTOM))) {
    m_bPlacedByFrame = TRUE;
    AttachToFrame(frame, lpCreateStruct->style);
    // The frame makes room for it at once.
    frame->RecalcLayout();
  }
  return 0;
}

// With the default borders, bStretch and bHorz both set give 32767 by 2 (1 + 1 across); both clear
// give 12 by 0 (6 + 6).
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  CSize size(0, 0);
  if (bStretch && bHorz) size.cx = 32767;
  if (bStretch && !bHorz) size.cy = 32767;
  if (bHorz) {
    size.cy += m_cyTopBorder + m_cyBottomBorder;
  } else {
    size.cx += m_cxLeftBorder + m_cxRightBorder;
  }
  return size;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom) {
  m_cxLeftBorder = cxLeft;
  m_cyTopBorder = cyTop;
  m_cxRightBorder = cxRight;
  m_cyBottomBorder = cyBottom;
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL) const {
  rect.left += m_cxLeftBorder;
  rect.top += m_cyTopBorder;
  rect.right -= m_cxRightBorder;
  rect.bottom -= m_cyBottomBorder;
}

void CControlBar::DoPaint(CDC* pDC) {
  CRect rect;
  GetClientRect(&rect);
  CBrush face(GetSysColor(COLOR_BTNFACE));
  pDC->FillRect(&rect, &face);
}

void CControlBar::OnPaint() {
  // Bars that place themselves keep the painting of CWnd; DoPaint is for those the frame lays out.
  if (!m_bPlacedByFrame) {
    CWnd::OnPaint();
    return;
  }
  CPaintDC dc(this);
  DoPaint(&dc);
}
