/*
 * Joins a control bar to a Qt dock widget: the dock supplies title, docking and floating, while
 * the bar's own window becomes its contents. Create must succeed before the other methods have an
 * effect; without a dock the bar counts as hidden, and sizing or showing it does nothing.
 */
#include "platform/gui/DockingBar.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>

IMPLEMENT_DYNAMIC(CDockingBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockingBar, CControlBar)
END_MESSAGE_MAP()

struct CDockingBar::DockState {
  // Turns null by itself when Qt deletes the dock, as happens when the main window, its parent,
  // goes first.
  QPointer<QDockWidget> dock;
};

CDockingBar::CDockingBar() : m_pDock(std::make_unique<DockState>()) {}

CDockingBar::~CDockingBar() {
  // Deletion waits for the event loop, so the bar may go while the dock is still handling an
  // event.
  if (m_pDock->dock) m_pDock->dock->deleteLater();
}

BOOL CDockingBar::Create(CWnd* pParentWnd, const std::string& title, DWORD dwStyle, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  QMainWindow* mw = frame ? frame->GetMainWindowWidget() : nullptr;
  // Refuses a parent without a main window widget, and a second Create on the same bar, before
  // anything is made.
  if (!mw || m_hWnd) return FALSE;
  auto* dock = new QDockWidget(QString::fromStdString(title), mw);
  // Qt's saved window layouts find a dock by its object name, so bars of one frame need different
  // ids.
  dock->setObjectName(QString("Bar%1").arg(nID));
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable);
  m_pDock->dock = dock;
  // The bar's own window is the inside of the dock; it is made (WM_CREATE)
  // before it moves there.
  if (!CWnd::Create(nullptr, title.c_str(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 160), pParentWnd, nID)) {
    delete dock;
    return FALSE;
  }
  dock->setWidget(GetWidget());
  AttachToFrame(frame, dwStyle);
  frame->DockControlBar(this, 0);
  // WS_VISIBLE governs the dock alone; the inner window is always created visible and appears or
  // disappears with it.
  dock->setVisible((dwStyle & WS_VISIBLE) != 0);
  // A docked pane starts 160 pixels high (or 200 wide at a side).
  if (dwStyle & (CBRS_LEFT | CBRS_RIGHT)) {
    mw->resizeDocks({dock}, {200}, Qt::Horizontal);
  } else {
    mw->resizeDocks({dock}, {160}, Qt::Vertical);
  }
  return TRUE;
}

void CDockingBar::GetInsideRect(CRect& rect) const { GetClientRect(&rect); }

void CDockingBar::SetDockedSize(int nPixels) {
  QDockWidget* dock = m_pDock->dock;
  auto* mw = dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
  if (!mw || nPixels <= 0) return;
  const Qt::DockWidgetArea area = mw->dockWidgetArea(dock);
  // At a side the size is a width, elsewhere a height.
  const bool side = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
  mw->resizeDocks({dock}, {nPixels}, side ? Qt::Horizontal : Qt::Vertical);
}

// isHidden tells only whether the dock itself was hidden, so a bar counts as visible even before
// its frame is shown.
BOOL CDockingBar::IsVisible() const { return m_pDock->dock && !m_pDock->dock->isHidden(); }

void CDockingBar::ShowBar(BOOL bShow) {
  if (m_pDock->dock) m_pDock->dock->setVisible(bShow != 0);
}

QWidget* CDockingBar::GetBarWidget() const { return m_pDock->dock; }
