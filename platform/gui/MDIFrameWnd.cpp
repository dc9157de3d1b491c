#include "platform/gui/MDIFrameWnd.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <algorithm>

#include "platform/gui/CmdUI.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/FrameWidget.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

struct CMDIFrameWnd::MdiState {
  QPointer<QMdiArea> area;
  HWND lastActive = nullptr;
};

namespace {

CMDIChildWnd* ChildOf(QMdiSubWindow* sub) {
  if (!sub || !sub->widget()) return nullptr;
  return dynamic_cast<CMDIChildWnd*>(CWnd::FromWidget(sub->widget()));
}

// Moves (and sizes) a child frame after telling it of the change; the child
// may keep its size or place by changing the flags.
void PlaceChild(CMDIChildWnd* child, int x, int y, int cx, int cy) {
  QMdiSubWindow* sub = child->GetSubWindow();
  if (!sub) return;
  WINDOWPOS pos;
  pos.hwnd = child->m_hWnd;
  pos.x = x;
  pos.y = y;
  pos.cx = cx;
  pos.cy = cy;
  pos.flags = SWP_NOZORDER | SWP_NOACTIVATE;
  HWND handle = child->m_hWnd;
  child->SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  if (CWnd::FromHandle(handle) != child) return;
  if (sub->isMaximized() || sub->isMinimized()) sub->showNormal();
  if (!(pos.flags & SWP_NOMOVE)) sub->move(pos.x, pos.y);
  if (!(pos.flags & SWP_NOSIZE)) sub->resize(std::max(pos.cx, 1), std::max(pos.cy, 1));
}

// The main window coming back to the front (after a dialog, a progress
// window or another program) gives the focus back to the active document
// window. Qt would otherwise give it to the first control of the main
// window's focus chain when the control that had it was disabled or hidden
// meanwhile, and the document window holding that control, another
// document's or a table's, would become the active one.
class ActivationFocus : public QObject {
 public:
  ActivationFocus(QObject* parent, HWND frame) : QObject(parent), m_frame(frame) {}

  bool eventFilter(QObject* object, QEvent* e) override {
    if (e->type() != QEvent::WindowActivate) return false;
    auto* window = qobject_cast<QWidget*>(object);
    QWidget* focus = window ? window->focusWidget() : nullptr;
    if (!window || (focus && focus->isVisible() && focus->isEnabled())) return false;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(m_frame));
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    QWidget* widget = child ? child->GetWidget() : nullptr;
    if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
    // The control the document window had last, else the window itself,
    // which hands the focus on to its active view.
    QWidget* target = widget->focusWidget();
    if (!target || !target->isVisible() || !target->isEnabled()) target = widget;
    target->setFocus(Qt::ActiveWindowFocusReason);
    return false;
  }

 private:
  HWND m_frame;
};

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() : m_pMdi(std::make_unique<MdiState>()) {}

CMDIFrameWnd::~CMDIFrameWnd() {
  if (m_hWnd) DestroyWindow();
}

QMainWindow* CMDIFrameWnd::CreateFrameWidget(CWnd* pParentWnd, DWORD dwStyle) {
  return CFrameWnd::CreateFrameWidget(pParentWnd, dwStyle & ~WS_CHILD);
}

BOOL CMDIFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*) {
  QMainWindow* mw = GetMainWindowWidget();
  if (!mw) return FALSE;
  auto* area = new QMdiArea(mw);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mw->setCentralWidget(area);
  m_pMdi->area = area;
  HWND self = m_hWnd;
  mw->installEventFilter(new ActivationFocus(mw, self));
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [self](QMdiSubWindow* sub) {
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(self)))
      frame->OnChildActivated(ChildOf(sub));
  });
  return TRUE;
}

QMdiArea* CMDIFrameWnd::GetMdiArea() const { return m_pMdi->area; }

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  CMDIChildWnd* child = m_pMdi->area ? ChildOf(m_pMdi->area->currentSubWindow()) : nullptr;
  // A hidden document window is no active one: neither its commands nor its
  // title reach the main window.
  if (child && child->GetSubWindow() && child->GetSubWindow()->isHidden()) child = nullptr;
  if (pbMaximized) {
    QMdiSubWindow* sub = child ? child->GetSubWindow() : nullptr;
    *pbMaximized = sub && sub->isMaximized();
  }
  return child;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
  if (child && child->GetSubWindow() && m_pMdi->area) m_pMdi->area->setActiveSubWindow(child->GetSubWindow());
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
  std::vector<CMDIChildWnd*> children;
  for (const auto& owned : m_ownedWindows) {
    if (auto* child = dynamic_cast<CMDIChildWnd*>(owned.get()); child && child->m_hWnd)
      children.push_back(child);
  }
  return children;
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* pChild) {
  HWND handle = pChild ? pChild->m_hWnd : nullptr;
  if (handle == m_pMdi->lastActive) return;
  auto* old = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(m_pMdi->lastActive));
  m_pMdi->lastActive = handle;
  if (old) {
    if (CView* view = old->GetActiveView()) view->OnActivateView(FALSE, nullptr, view);
  }
  if (pChild) {
    if (CView* view = pChild->GetActiveView()) view->OnActivateView(TRUE, view, nullptr);
  }
  // The menu of the active document, or the frame's own without one.
  CMenu* menu = pChild && pChild->m_pSharedMenu ? pChild->m_pSharedMenu : GetDefaultMenu();
  if (menu != GetMenu()) SetMenu(menu);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  // The active document frame first (its view, the view's document, the
  // frame), then this frame, then the application.
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnFrameCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::MDICascade() {
  if (!m_pMdi->area) return;
  QRect area = m_pMdi->area->viewport()->rect();
  int step = m_pMdi->area->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
  int cx = std::max(area.width() * 2 / 3, 100);
  int cy = std::max(area.height() * 2 / 3, 80);
  int i = 0;
  for (CMDIChildWnd* child : GetChildFrames()) {
    QMdiSubWindow* sub = child->GetSubWindow();
    if (!sub || sub->isHidden() || sub->isMinimized()) continue;
    int x = (i * step) % std::max(area.width() - cx, step);
    int y = (i * step) % std::max(area.height() - cy, step);
    PlaceChild(child, x, y, cx, cy);
    if (CWnd::FromHandle(child->m_hWnd) == child) sub->raise();
    ++i;
  }
}

void CMDIFrameWnd::MDITile(UINT nType) {
  if (!m_pMdi->area) return;
  std::vector<CMDIChildWnd*> shown;
  for (CMDIChildWnd* child : GetChildFrames()) {
    QMdiSubWindow* sub = child->GetSubWindow();
    if (sub && !sub->isHidden() && !sub->isMinimized()) shown.push_back(child);
  }
  if (shown.empty()) return;
  QRect area = m_pMdi->area->viewport()->rect();
  int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    if (nType & MDITILE_HORIZONTAL) {
      // One above the other, each the full width.
      int h = area.height() / n;
      PlaceChild(shown[static_cast<size_t>(i)], 0, i * h, area.width(), h);
    } else {
      // Side by side, each the full height.
      int w = area.width() / n;
      PlaceChild(shown[static_cast<size_t>(i)], i * w, 0, w, area.height());
    }
  }
}

void CMDIFrameWnd::MDIIconArrange() {
  if (!m_pMdi->area) return;
  QRect area = m_pMdi->area->viewport()->rect();
  int x = 0;
  for (CMDIChildWnd* child : GetChildFrames()) {
    QMdiSubWindow* sub = child->GetSubWindow();
    if (!sub || !sub->isMinimized()) continue;
    sub->move(x, area.height() - sub->height());
    x += sub->width();
  }
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
  switch (nID) {
    case ID_WINDOW_ARRANGE:
      MDIIconArrange();
      return TRUE;
    case ID_WINDOW_CASCADE:
      MDICascade();
      return TRUE;
    case ID_WINDOW_TILE_HORZ:
      MDITile(MDITILE_HORIZONTAL);
      return TRUE;
    case ID_WINDOW_TILE_VERT:
      MDITile(MDITILE_VERTICAL);
      return TRUE;
    default:
      return FALSE;
  }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

void CMDIFrameWnd::OnClose() { CFrameWnd::OnClose(); }

void CMDIFrameWnd::OnDestroy() {
  m_pMdi->lastActive = nullptr;
  CFrameWnd::OnDestroy();
}
