#include "platform/gui/MDIChildWnd.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "platform/base/StringTable.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/DesktopInput.h"
#include "platform/gui/impl/FrameWidget.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
END_MESSAGE_MAP()

namespace {

// The show command of a sub-window's state.
int ShowCommandOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return SW_SHOWMINIMIZED;
  if (states & Qt::WindowMaximized) return SW_SHOWMAXIMIZED;
  return SW_SHOWNORMAL;
}

// Tells the frame of each change between normal, minimised and maximised:
// WM_WINDOWPOSCHANGING while its placement still gives the old show command,
// then WM_WINDOWPOSCHANGED with the new one. A document window shown,
// hidden or changing its state has the main window look again at which is
// the active one (a hidden one is none: it shows its own menu when no other
// is active), also where the area, not active itself, does not say so.
class StateFilter : public QObject {
 public:
  explicit StateFilter(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* object, QEvent* e) override {
    const QEvent::Type type = e->type();
    if ((type == QEvent::Hide || type == QEvent::Show || type == QEvent::WindowStateChange) &&
        object == parent()) {
      // Qt hides a sub-window for a moment when it changes its state, too
      // (and a message box may wait in between, a refused field's): the
      // main window looks once the events of the moment are done.
      auto* sub = static_cast<QMdiSubWindow*>(object);
      auto* frame = dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub->widget()));
      CMDIFrameWnd* main = frame ? frame->GetMDIFrame() : nullptr;
      if (main && main->m_hWnd) CMDIFrameWnd::PostActiveChildCheck(main->m_hWnd);
    }
    if (type != QEvent::WindowStateChange) return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(object);
    auto* frame = sub ? dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub->widget())) : nullptr;
    if (!frame || !sub) return false;
    // Qt may tell of one change twice: the frame hears of it once.
    const int oldCommand =
        m_last >= 0 ? m_last : ShowCommandOf(static_cast<QWindowStateChangeEvent*>(e)->oldState());
    const int newCommand = ShowCommandOf(sub->windowState());
    if (oldCommand == newCommand) return false;
    m_last = newCommand;
    WINDOWPOS pos;
    pos.hwnd = frame->m_hWnd;
    pos.x = sub->x();
    pos.y = sub->y();
    pos.cx = sub->width();
    pos.cy = sub->height();
    pos.flags = SWP_NOZORDER | SWP_NOACTIVATE;
    frame->NotifyStateChange(oldCommand, pos);
    return false;
  }

 private:
  int m_last = -1;
};

}  // namespace

struct CMDIChildWnd::ChildState {
  QPointer<QMdiSubWindow> sub;
  CSize minTrack{0, 0};
};

void CMDIChildWnd::NotifyStateChange(int oldShowCommand, WINDOWPOS& pos) {
  HWND self = m_hWnd;
  OverridePlacementShowCommand(oldShowCommand);
  SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  if (CWnd::FromHandle(self) != this) return;
  OverridePlacementShowCommand(-1);
  SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

CMDIChildWnd::CMDIChildWnd() : m_pChild(std::make_unique<ChildState>()) {}

CMDIChildWnd::~CMDIChildWnd() {
  if (m_pChild->sub) m_pChild->sub->deleteLater();
}

QMdiSubWindow* CMDIChildWnd::GetSubWindow() const { return m_pChild->sub; }

void CMDIChildWnd::SetMinTrackSize(CSize size) {
  size.cx = std::max<LONG>(size.cx, 0);
  size.cy = std::max<LONG>(size.cy, 0);
  if (size == m_pChild->minTrack) return;
  m_pChild->minTrack = size;
  QMdiSubWindow* sub = m_pChild->sub;
  QWidget* widget = GetWidget();
  if (!sub || !widget) return;
  // The sub-window's title and border: what it shows around the frame in
  // its normal state (maximised it shows neither).
  int frameWidth = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
  int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
  if (!sub->isMaximized() && !sub->isMinimized()) {
    const QMargins margins = sub->contentsMargins();
    frameWidth = std::max({frameWidth, margins.left(), margins.right(), margins.bottom()});
    title = std::max(title, margins.top());
  }
  widget->setMinimumSize(static_cast<int>(size.cx), static_cast<int>(size.cy));
  sub->setMinimumSize(size.cx > 0 ? static_cast<int>(size.cx) + 2 * frameWidth : 0,
                      size.cy > 0 ? static_cast<int>(size.cy) + title + frameWidth : 0);
}

CSize CMDIChildWnd::GetMinTrackSize() const { return m_pChild->minTrack; }

QMainWindow* CMDIChildWnd::CreateFrameWidget(CWnd* pParentWnd, DWORD dwStyle) {
  m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
  // A document frame placed inside another window is a frame there, without
  // a sub-window of the main window.
  if (!m_pMDIFrame && pParentWnd && (dwStyle & WS_CHILD))
    return CFrameWnd::CreateFrameWidget(pParentWnd, dwStyle);
  if (!m_pMDIFrame || !m_pMDIFrame->GetMdiArea()) return nullptr;
  auto* widget = new qv::FrameWidget(nullptr, Qt::Widget);
  // The sub-window, activated, gives the focus to the frame itself, which
  // hands it on to its active view (not to the first window inside it that
  // would take a click, a splitter).
  widget->setFocusPolicy(Qt::ClickFocus);
  QMdiSubWindow* sub = m_pMDIFrame->GetMdiArea()->addSubWindow(widget);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->hide();
  m_pChild->sub = sub;
  sub->installEventFilter(new StateFilter(sub));
  return widget;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
  if (!pParentWnd) {
    if (CWinApp* app = AfxGetApp()) pParentWnd = app->GetMainWnd();
  }
  if (!dynamic_cast<CMDIFrameWnd*>(pParentWnd)) return FALSE;
  std::string title = FirstLine(LoadString(nIDResource));
  // A document frame has no menu bar of its own: its menu is the template's.
  return Create(nullptr, title.c_str(), dwDefaultStyle | WS_CHILD, rectDefault, pParentWnd, 0, pContext);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
  QMdiSubWindow* sub = m_pChild->sub;
  if (!sub) return;
  if (QWidget* w = GetWidget(); w && w->isHidden()) w->show();
  switch (nCmdShow) {
    case SW_SHOWMAXIMIZED:
      sub->showMaximized();
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      sub->showMinimized();
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      sub->showNormal();
      break;
    case SW_HIDE:
      sub->hide();
      return;
    default:
      if (sub->isHidden()) sub->show();
      if (sub->isMinimized()) sub->showNormal();
      break;
  }
  if (m_pMDIFrame && m_pMDIFrame->GetMdiArea()) m_pMDIFrame->GetMdiArea()->setActiveSubWindow(sub);
  if (m_pMDIFrame) m_pMDIFrame->OnChildActivated(this);
}

void CMDIChildWnd::MDIActivate() {
  if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::MDIMaximize() {
  if (m_pChild->sub) m_pChild->sub->showMaximized();
}

void CMDIChildWnd::MDIRestore() {
  if (m_pChild->sub) m_pChild->sub->showNormal();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if (!bAddToTitle) return;
  std::string title = m_strTitle;
  if (CDocument* doc = GetActiveDocument()) {
    title = doc->GetTitle();
    if (m_nWindow > 0) title += ":" + std::to_string(m_nWindow);
  }
  SetWindowText(title);
  if (m_pChild->sub) m_pChild->sub->setWindowTitle(QString::fromStdString(title));
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = CFrameWnd::DefWindowProc(message, wParam, lParam);
  if (message == WM_SETTEXT && m_pChild->sub)
    m_pChild->sub->setWindowTitle(QString::fromStdString(GetWindowText()));
  return result;
}

QWidget* CMDIChildWnd::GetPlacementWidget() const { return m_pChild->sub; }

void CMDIChildWnd::PostNcDestroy() {
  if (QMdiSubWindow* sub = m_pChild->sub) {
    // The active document window going hands the activation on to the one
    // active before it, maximised when this one was, as the desktop's MDI
    // windows do: the others stay as they were. Not while the main window
    // itself goes.
    QMdiArea* area = sub->mdiArea();
    const bool mainGoing = !m_pMDIFrame || !m_pMDIFrame->m_hWnd || m_pMDIFrame->Impl()->m_destroying;
    QPointer<QMdiSubWindow> next;
    bool maximized = false;
    if (area && !mainGoing && !sub->isHidden() && area->currentSubWindow() == sub) {
      maximized = sub->isMaximized();
      const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
      for (auto it = history.rbegin(); it != history.rend() && !next; ++it) {
        if (*it != sub && !(*it)->isHidden()) next = *it;
      }
    }
    sub->hide();
    sub->deleteLater();
    m_pChild->sub = nullptr;
    if (next && area) {
      area->setActiveSubWindow(next);
      if (maximized && next) next->showMaximized();
    }
  }
  CFrameWnd::PostNcDestroy();  // the MDI frame destroys this object
}

BOOL ClickDocumentWindowButton(CMDIChildWnd* pFrame, DocumentWindowButton button) {
  QMdiSubWindow* sub = pFrame ? pFrame->GetSubWindow() : nullptr;
  if (!sub || sub->isHidden() || sub->isMinimized()) return FALSE;
  QWidget* target = nullptr;
  QRect rect;
  if (sub->isMaximized()) {
    // Maximised, the window's buttons stand in the menu bar's right corner.
    auto* main = sub->mdiArea() ? qobject_cast<QMainWindow*>(sub->mdiArea()->window()) : nullptr;
    QMenuBar* bar = main ? main->menuBar() : nullptr;
    target = bar ? bar->cornerWidget(Qt::TopRightCorner) : nullptr;
    if (!target || !target->isVisible()) return FALSE;
    QStyleOptionComplex option;
    option.initFrom(target);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    rect = target->style()->subControlRect(
        QStyle::CC_MdiControls, &option,
        button == DocumentWindowButton::kMinimize ? QStyle::SC_MdiMinButton : QStyle::SC_MdiNormalButton,
        target);
  } else {
    if (button != DocumentWindowButton::kMinimize) return FALSE;
    QStyleOptionTitleBar option;
    option.initFrom(sub);
    option.titleBarFlags = sub->windowFlags();
    option.titleBarState = static_cast<int>(sub->windowState());
    option.subControls = QStyle::SC_All;
    option.rect =
        QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
    target = sub;
    rect = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarMinButton, sub);
  }
  if (!rect.isValid()) return FALSE;
  const QPoint at = rect.center();
  if (qv::desktop::On()) {
    qv::desktop::Click(target, at, Qt::LeftButton, 1);
    return TRUE;
  }
  const QPointF global = target->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(target, &release);
  return TRUE;
}
