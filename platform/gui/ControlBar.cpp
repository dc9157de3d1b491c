#include "platform/gui/ControlBar.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
  if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

QWidget* CControlBar::GetBarWidget() const { return GetWidget(); }

BOOL CControlBar::IsVisible() const {
  QWidget* w = GetBarWidget();
  return w && !w->isHidden();
}

void CControlBar::ShowBar(BOOL bShow) {
  if (QWidget* w = GetBarWidget()) w->setVisible(bShow != 0);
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
  if (QWidget* w = GetBarWidget()) w->repaint();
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
