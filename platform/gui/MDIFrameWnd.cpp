#include "platform/gui/MDIFrameWnd.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <string>

#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/SelectWindowDialog.h"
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
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateWindowNew)
ON_COMMAND_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + kMaxWindowListItems - 1, OnWindowListItem)
ON_UPDATE_COMMAND_UI_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + kMaxWindowListItems - 1,
                           OnUpdateWindowListItem)
ON_COMMAND(AFX_IDM_MORE_WINDOWS, OnWindowMore)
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

// The document windows a user can go to: shown, in the order they were made.
std::vector<CMDIChildWnd*> ShownChildren(const CMDIFrameWnd& frame) {
  std::vector<CMDIChildWnd*> shown;
  for (CMDIChildWnd* child : frame.GetChildFrames()) {
    QMdiSubWindow* sub = child->GetSubWindow();
    if (sub && !sub->isHidden()) shown.push_back(child);
  }
  return shown;
}

// Ctrl+F6 and Ctrl+Tab (with Shift backwards) go to the next document
// window, as the desktop's MDI programs do: taken before the focused
// control of a document window sees them, and before the document area's
// own handling, which only goes back and forth between the last two.
class NextWindowKeys : public QObject {
 public:
  NextWindowKeys(QObject* parent, HWND frame, QMdiArea* area)
      : QObject(parent), m_frame(frame), m_area(area) {}

  bool eventFilter(QObject* object, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
      return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    const bool ctrl = (ke->modifiers() & Qt::ControlModifier) != 0;
    const bool next = ke->key() == Qt::Key_F6 || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
    if (!ctrl || !next || (ke->modifiers() & Qt::AltModifier) || !InArea(object)) return false;
    if (type == QEvent::KeyPress) {
      const bool back = ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier);
      // The window the keys leave keeps what was typed in it: stored first,
      // or, when refused, the switch does not happen.
      CWinApp* app = AfxGetApp();
      if (!app || app->CommitFocusedInput()) {
        if (auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(m_frame))) frame->MDINext(back);
      }
    }
    e->accept();
    return true;
  }

 private:
  // The object is a widget of one of the area's document windows (or the
  // area itself): keys of dialogs and menus are theirs.
  bool InArea(QObject* object) const {
    if (!m_area || !object->isWidgetType()) return false;
    for (auto* w = static_cast<QWidget*>(object); w; w = w->parentWidget()) {
      if (w == m_area) return true;
      if (w->isWindow()) return false;
    }
    return false;
  }

  HWND m_frame;
  QPointer<QMdiArea> m_area;
};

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

// The main window coming back to the front (a message box or dialog ended,
// another program left) looks again at which document window is active:
// an activation change handled while a modal box waited may have found the
// window hidden for a moment, and the area does not tell it again.
class ActiveChildCheck : public QObject {
 public:
  ActiveChildCheck(QObject* parent, HWND frame) : QObject(parent), m_frame(frame) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) CMDIFrameWnd::PostActiveChildCheck(m_frame);
    return false;
  }

 private:
  HWND m_frame;
};

long g_userActions = 0;

// Counts what the user does on purpose (GetUserActionCount): a key or a
// mouse button pressed (a key a shortcut takes comes as no key press), the
// wheel turned. A key released, the mouse moved and windows coming and
// going are none of it: the release of the key that closed a message box
// reaches the window under it, and the box going moves the focus and the
// pointer's window without the user.
class UserActionCount : public QObject {
 public:
  explicit UserActionCount(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        ++g_userActions;
        break;
      default:
        break;
    }
    return false;
  }
};

// A document window takes its shape (the style's rounded corners) from a
// mask that the sub-window sets for a new size only in its own resize
// handling, after the windows inside it were laid out for that size. A
// window inside that paints at once while it is laid out (a ruler following
// its view, a status text) makes the toolkit paint all that waits through
// the old mask and forget the rest: the part the document window grew by
// would keep showing what lay there before (the area's grey). The mask goes
// as the size changes, before anything inside is laid out (an application
// filter sees the change first); the sub-window then sets the new one.
class SubWindowShape : public QObject {
 public:
  SubWindowShape(QObject* parent, QMdiArea* area) : QObject(parent), m_area(area) {}

  bool eventFilter(QObject* object, QEvent* e) override {
    if (e->type() != QEvent::Resize) return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(object);
    if (sub && m_area && sub->mdiArea() == m_area && !sub->mask().isEmpty()) sub->clearMask();
    return false;
  }

 private:
  QPointer<QMdiArea> m_area;
};

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() : m_pMdi(std::make_unique<MdiState>()) {}

CMDIFrameWnd::~CMDIFrameWnd() = default;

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
  mw->installEventFilter(new ActiveChildCheck(mw, self));
  qApp->installEventFilter(new SubWindowShape(area, area));
  qApp->installEventFilter(new UserActionCount(area));
  // An application filter sees the keys before the focused control; the
  // newest filter goes first, so it is put in front again whenever a
  // document window becomes active (the area installs its own when shown).
  auto* nextKeys = new NextWindowKeys(area, self, area);
  qApp->installEventFilter(nextKeys);
  QObject::connect(area, &QMdiArea::subWindowActivated, area, [self, nextKeys](QMdiSubWindow* sub) {
    qApp->installEventFilter(nextKeys);
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(self)))
      frame->OnChildActivated(ChildOf(sub));
  });
  return TRUE;
}

QMdiArea* CMDIFrameWnd::GetMdiArea() const { return m_pMdi->area; }

CRect CMDIFrameWnd::GetMDIClientRect() const {
  if (!m_pMdi->area) return CRect(0, 0, 0, 0);
  const QRect area = m_pMdi->area->viewport()->rect();
  return CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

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
  QMdiArea* area = m_pMdi->area;
  QMdiSubWindow* sub = child ? child->GetSubWindow() : nullptr;
  if (!sub || !area) return;
  // A maximized document window that is left is hidden for a moment while
  // it is shown normal behind the other: the toolkit would hand the focus
  // on from its control to the next one of that window (its tree), which
  // would then be its active view, and have the focus when it comes back.
  // The focus leaves it first; the window keeps the control it had.
  QMdiSubWindow* left = area->currentSubWindow();
  QWidget* focus = QApplication::focusWidget();
  if (left && left != sub && left->isMaximized() && focus && left->isAncestorOf(focus))
    area->setFocus(Qt::OtherFocusReason);
  area->setActiveSubWindow(sub);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
  std::vector<CMDIChildWnd*> children;
  for (const auto& owned : m_ownedWindows) {
    if (auto* child = dynamic_cast<CMDIChildWnd*>(owned.get()); child && child->m_hWnd)
      children.push_back(child);
  }
  return children;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetShownChildFramesByActivation() const {
  std::vector<CMDIChildWnd*> shown;
  if (!m_pMdi->area) return shown;
  // The area's history lists the most recent last.
  const QList<QMdiSubWindow*> history = m_pMdi->area->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    CMDIChildWnd* child = (*it)->isHidden() ? nullptr : ChildOf(*it);
    if (child && child->m_hWnd) shown.push_back(child);
  }
  return shown;
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* pChild) {
  // A hidden document window (a profile table kept hidden) that the area
  // makes current is no active one: its menu does not replace the frame's.
  if (pChild && (!pChild->GetSubWindow() || pChild->GetSubWindow()->isHidden())) pChild = nullptr;
  HWND handle = pChild ? pChild->m_hWnd : nullptr;
  if (handle != m_pMdi->lastActive) {
    auto* old = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(m_pMdi->lastActive));
    m_pMdi->lastActive = handle;
    if (old) {
      if (CView* view = old->GetActiveView()) view->OnActivateView(FALSE, nullptr, view);
    }
    if (pChild) {
      if (CView* view = pChild->GetActiveView()) view->OnActivateView(TRUE, view, nullptr);
    }
  }
  // The menu of the active document, or the frame's own without one.
  CMenu* menu = pChild && pChild->m_pSharedMenu ? pChild->m_pSharedMenu : GetDefaultMenu();
  if (menu != GetMenu()) SetMenu(menu);
}

long CMDIFrameWnd::GetUserActionCount() { return g_userActions; }

void CMDIFrameWnd::PostActiveChildCheck(HWND hFrame) {
  auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(hFrame));
  QMdiArea* area = frame ? frame->GetMdiArea() : nullptr;
  if (!area) return;
  QMetaObject::invokeMethod(
      area,
      [hFrame] {
        if (auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(hFrame));
            frame && !frame->IsDestroyPending())
          frame->OnChildActivated(frame->MDIGetActive());
      },
      Qt::QueuedConnection);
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

void CMDIFrameWnd::MDINext(BOOL bPrevious) {
  const std::vector<CMDIChildWnd*> shown = ShownChildren(*this);
  if (shown.size() < 2) return;
  auto at = std::find(shown.begin(), shown.end(), MDIGetActive());
  const size_t n = shown.size();
  size_t index = at == shown.end() ? 0 : static_cast<size_t>(at - shown.begin());
  index = bPrevious ? (index + n - 1) % n : (index + 1) % n;
  MDIActivate(shown[index]);
}

void CMDIFrameWnd::OnWindowNew() {
  CMDIChildWnd* active = MDIGetActive();
  CDocument* document = active ? active->GetActiveDocument() : nullptr;
  CDocTemplate* docTemplate = document ? document->GetDocTemplate() : nullptr;
  if (!docTemplate) return;
  CFrameWnd* frame = docTemplate->CreateNewFrame(document, active);
  if (!frame) return;
  docTemplate->InitialUpdateFrame(frame, document);
}

void CMDIFrameWnd::OnUpdateWindowNew(CCmdUI* pCmdUI) {
  CMDIChildWnd* active = MDIGetActive();
  CDocument* document = active ? active->GetActiveDocument() : nullptr;
  pCmdUI->Enable(document && document->GetDocTemplate());
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetWindowListChildren() const {
  std::vector<CMDIChildWnd*> listed = ShownChildren(*this);
  if (listed.size() <= kMaxWindowListItems) return listed;
  // As the desktop's MDI windows do: the active window, when it comes after
  // the places of the list, takes the last of them.
  CMDIChildWnd* active = MDIGetActive();
  const auto at = std::find(listed.begin(), listed.end(), active);
  if (active && at - listed.begin() >= static_cast<std::ptrdiff_t>(kMaxWindowListItems))
    listed[kMaxWindowListItems - 1] = active;
  listed.resize(kMaxWindowListItems);
  return listed;
}

namespace {

// A title as a menu item shows it: a "&" of its own shown as it is.
std::string MenuItemText(const std::string& title) {
  std::string escaped;
  for (char c : title) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

}  // namespace

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  if (pPopupMenu && !bSysMenu) {
    bool windowMenu = false;
    for (int i = 0; i < pPopupMenu->GetMenuItemCount(); ++i) {
      const UINT id = pPopupMenu->GetMenuItemID(i);
      if (id == ID_WINDOW_CASCADE || id == ID_WINDOW_TILE_HORZ || id == ID_WINDOW_ARRANGE) windowMenu = true;
    }
    if (windowMenu) {
      // The list of the last opening goes, with the separator before it.
      for (int i = pPopupMenu->GetMenuItemCount() - 1; i >= 0; --i) {
        const UINT id = pPopupMenu->GetMenuItemID(i);
        if (id >= AFX_IDM_FIRST_MDICHILD && id <= AFX_IDM_MORE_WINDOWS)
          pPopupMenu->DeleteMenu(static_cast<UINT>(i), MF_BYPOSITION);
      }
      const int count = pPopupMenu->GetMenuItemCount();
      if (count > 0 && (pPopupMenu->GetMenuState(static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR))
        pPopupMenu->DeleteMenu(static_cast<UINT>(count - 1), MF_BYPOSITION);
      const std::vector<CMDIChildWnd*> listed = GetWindowListChildren();
      if (!listed.empty()) pPopupMenu->AppendMenu(MF_SEPARATOR);
      for (size_t i = 0; i < listed.size(); ++i) {
        pPopupMenu->AppendMenu(MF_STRING, AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i),
                               "&" + std::to_string(i + 1) + " " + MenuItemText(listed[i]->GetWindowText()));
      }
      if (ShownChildren(*this).size() > kMaxWindowListItems)
        pPopupMenu->AppendMenu(MF_STRING, AFX_IDM_MORE_WINDOWS, LoadString(AFX_IDS_MORE_WINDOWS));
    }
  }
  CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMDIFrameWnd::OnWindowListItem(UINT nID) {
  const std::vector<CMDIChildWnd*> listed = GetWindowListChildren();
  const size_t index = nID - AFX_IDM_FIRST_MDICHILD;
  if (index < listed.size()) MDIActivate(listed[index]);
}

void CMDIFrameWnd::OnUpdateWindowListItem(CCmdUI* pCmdUI) {
  const std::vector<CMDIChildWnd*> listed = GetWindowListChildren();
  const size_t index = pCmdUI->m_nID - AFX_IDM_FIRST_MDICHILD;
  pCmdUI->Enable(index < listed.size());
  pCmdUI->SetCheck(index < listed.size() && listed[index] == MDIGetActive());
}

void CMDIFrameWnd::OnWindowMore() {
  const std::vector<CMDIChildWnd*> shown = ShownChildren(*this);
  std::vector<std::string> titles;
  std::vector<HWND> windows;
  int active = -1;
  for (CMDIChildWnd* child : shown) {
    if (child == MDIGetActive()) active = static_cast<int>(titles.size());
    titles.push_back(child->GetWindowText());
    windows.push_back(child->m_hWnd);
  }
  if (titles.empty()) return;
  CSelectWindowDialog dialog(std::move(titles), active, this);
  if (dialog.DoModal() != IDOK) return;
  const int chosen = dialog.GetChoice();
  // The window chosen, if it is still there after the dialog.
  if (chosen < 0 || chosen >= static_cast<int>(windows.size())) return;
  if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandle(windows[static_cast<size_t>(chosen)])))
    MDIActivate(child);
}

void CMDIFrameWnd::MDICascade() {
  if (!m_pMdi->area) return;
  // The active window comes last, in front of the others.
  std::vector<CMDIChildWnd*> children;
  for (CMDIChildWnd* child : GetChildFrames()) {
    QMdiSubWindow* sub = child->GetSubWindow();
    if (sub && !sub->isHidden() && !sub->isMinimized()) children.push_back(child);
  }
  CMDIChildWnd* active = MDIGetActive();
  std::stable_partition(children.begin(), children.end(),
                        [active](CMDIChildWnd* child) { return child != active; });
  // As the desktop's MDI cascades: each window a caption's height (and a
  // little) below and right of the one behind it, so that every title bar
  // shows; as many places down the diagonal as a third of the area's height
  // holds, and every window as large as fits in the area from the last of
  // them (no smaller than a window may be), so that the cascade begins
  // again at the top left corner after the last place.
  const QRect area = m_pMdi->area->viewport()->rect();
  const int step = m_pMdi->area->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
  int leastWidth = 1, leastHeight = 1;
  for (CMDIChildWnd* child : children) {
    const QSize least = child->GetSubWindow()->minimumSize();
    leastWidth = std::max(leastWidth, least.width());
    leastHeight = std::max(leastHeight, least.height());
  }
  int places = area.height() / (3 * step);
  places = std::min({places, (area.width() - leastWidth) / step, (area.height() - leastHeight) / step});
  places = std::max(places, 0);
  const int cx = std::max(area.width() - places * step, leastWidth);
  const int cy = std::max(area.height() - places * step, leastHeight);
  int i = 0;
  for (CMDIChildWnd* child : children) {
    const int at = (i % (places + 1)) * step;
    PlaceChild(child, at, at, cx, cy);
    if (CWnd::FromHandle(child->m_hWnd) == child) {
      if (QMdiSubWindow* sub = child->GetSubWindow()) sub->raise();
    }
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

void CMDIFrameWnd::OnSetFocus(CWnd* pOldWnd) {
  CMDIChildWnd* child = MDIGetActive();
  QWidget* widget = child ? child->GetWidget() : nullptr;
  if (!widget || !widget->isVisible() || !widget->isEnabled()) {
    CFrameWnd::OnSetFocus(pOldWnd);
    return;
  }
  // The control the document window had last, else the window itself.
  QWidget* target = widget->focusWidget();
  if (!target || !target->isVisible() || !target->isEnabled()) target = widget;
  target->setFocus(Qt::OtherFocusReason);
}

void CMDIFrameWnd::OnClose() { CFrameWnd::OnClose(); }

void CMDIFrameWnd::OnDestroy() {
  m_pMdi->lastActive = nullptr;
  CFrameWnd::OnDestroy();
}
